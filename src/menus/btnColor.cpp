#include "menus/btnColor.h"

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuServices.h"
#include "platform/Modal.h"

btnColor::btnColor(const Ref<ActionnABLE>& responder, Integer side, const Ref<textMetrics>& lbl, Integer hue)
    : btnTool(PictureButtonOnly{}, responder, "colorBtn", false, nullptr, 0) {
  tempLoc = make<bPoint>(0, 0);
  fastResponse = true;
  width = side;
  height = side;
  menuServices::registerTexts();
  prompt = generalUtils::MU(menuServices::colorPromptKey);
  label = lbl;
  setHue(hue);
}

void btnColor::setHue(Integer hue) {
  colors[0] = mathAndGraphics::HSB(hue, 20, 50);
  colors[1] = mathAndGraphics::HSB(hue, 20, 80);
  colors[2] = mathAndGraphics::HSB(hue, 3, 97);
  colors[3] = mathAndGraphics::HSB(hue, 20, 20);
}

Integer btnColor::delta(Integer) {
  return 0;
}

void btnColor::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const Integer x = loc ? loc->xi() : 0, y = loc ? loc->yi() : 0, w = width, h = height;
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x, y, w, h, 0, false);
  }
  if (!view) return;
  if (pressed) menuServices::drawSelectionHalo(view, x, y, w, h, 3);
  drawAll(view, x, y, w, h);
  drawInfo(ev, view, x, y + h / 2);
}

void btnColor::drawAll(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h) {
  if (!g) return;
  g->setForeColor(colors[0]);
  g->fillRect(x, y, w, h, 0, false);
  g->setForeColor(colors[1]);
  g->fillRect(x + 1, y + 1, w - 1, h - 1, 0, false);
  if (!inactif && curColor) {
    g->setForeColor(curColor->c);
    g->fillRect(x + 2, y + 2, w - 4, h - 4, 0, false);
  } else {
    g->setForeColor(colors[2]);
    g->fillRect(x + 2, y + 2, w - 4, h - 4, 0, false);
    if (!inactif) {
      g->setForeColor(colors[3]);
      g->setPen(1);
      g->drawLine(x + 2, y + 2, x + w - 3, y + h - 3, true);
      g->drawLine(x + w - 3, y + 2, x + 2, y + h - 3, true);
    }
  }
  if (label) {
    label->setForecolor(inactif ? colors[0] : colors[3]);
    label->draw(g, x, y - 3, 0, 0);
  }
}

void btnColor::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  // The picker starts from the colour shown, black when there is none.
  Color chosen = curColor ? curColor->c : Color(0x000000);
  if (!Modal::responder().selectColor(prompt, chosen, chosen)) {
    trace::put("User didn't choose a NEW color finally :-(");
    return;
  }
  curColor = make<bColor>(chosen);
  if (Ref<ActionnABLE> r = resp.lock()) r->action(ev, selfRef(this), Variant("COLORSELECTED"));
}
