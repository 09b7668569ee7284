#include "editing/uiField.h"

#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

namespace {
// The one conversion to whole pixels of the frame and the text offsets, so that moveTo and
// recalcIntern agree.
Integer whole(double v) {
  return Integer(std::round(v));
}
}  // namespace

Ref<uiField> uiField::create(const Ref<ActionnABLE>& boss, const Ref<someParams>& params, Integer width,
                             Integer height, Integer maxLength, const Ref<textMetrics>& label, Integer hue) {
  Ref<uiField> f = make<uiField>();
  f->constructField(boss, params, width, height, maxLength, label, hue);
  return f;
}

void uiField::constructField(const Ref<ActionnABLE>& b, const Ref<someParams>& params, Integer width,
                             Integer height, Integer maxLength, const Ref<textMetrics>& lbl, Integer hue) {
  calcMoveToFromTopPlease = true;
  singleLineOnly = true;
  selectOnOpeningStyle = 1;
  boss = b;
  bounds_uiField = make<bRect>();
  loc = make<bPoint>(0, 0);
  constructorInit();
  align = 1;
  fieldMaximumWidth = width;
  fieldMaximumLength = maxLength;
  fldHeight = height;
  Ref<textPresenter> t = make<textPresenter>();
  t->wrap = false;
  t->width = double(width);
  t->singleLineOnly = true;
  t->becomesWith(String(), params);
  changeSrc(t);
  marge = 3;
  label = lbl;
  setHue(hue);
  if (label) {
    colors[5] = label->tColor;
    colors[6] = mathAndGraphics::HSB(label->tColor, 0, -30, 30);
  }
}

void uiField::setHue(Integer hue) {
  colors[0] = mathAndGraphics::HSB(hue, 20, 50);
  colors[1] = mathAndGraphics::HSB(hue, 20, 80);
  colors[2] = mathAndGraphics::HSB(hue, 3, 97);
  colors[3] = mathAndGraphics::HSB(hue, 20, 20);
  colors[4] = mathAndGraphics::HSB(10, 30, 100);
  colors[5] = colors[3];
  colors[6] = colors[0];
}

Integer uiField::fldWidth() {
  return whole(bounds_uiField->w());
}

Integer uiField::verticalInset() const {
  return Integer(std::floor(double(fldHeight - Integer(topH) - 2 * marge) / 2.0));
}

bool uiField::isTemporary() {
  return true;
}

void uiField::recalcIntern() {
  uiTextEditor::recalcIntern();
  const bool wraps = src && src->wrap;
  const double y = wraps ? topY - marge : topY - marge - verticalInset();
  bounds_uiField->becomes(double(whole(topX - marge)), double(whole(y)), double(whole(topW + 2 * marge)),
                          double(fldHeight));
}

void uiField::moveTo(double x, double y) {
  if (!calcMoveToFromTopPlease) {
    uiTextEditor::moveTo(x, y);
    return;
  }
  // The editor's figures of the text as it stands give the ascent and the height.
  uiTextEditor::recalcIntern();
  const bool wraps = src && src->wrap;
  const double down = wraps ? double(whole(topA + marge)) : double(whole(verticalInset() + topA + marge));
  loc->becomes(x + marge, y + down);
  recalcIntern();
}

void uiField::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = whole(bounds_uiField->x()), y = whole(bounds_uiField->y());
  const Integer w = whole(bounds_uiField->w()), h = whole(bounds_uiField->h());
  drawBorder(ev, view, finder, x, y, w, h);
  if (!inactif) drawInside(ev, view, finder, x, y, w, h);
}

void uiField::drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&, Integer x,
                         Integer y, Integer w, Integer h) {
  if (beStaticText) {
    view->setForeColor(colors[6]);
    view->setPen(1);
    view->drawRect(x, y, w, h, 0, false);
  } else if (!withoutBorder) {
    view->setForeColor(inEdition ? colors[3] : colors[0]);
    view->fillRect(x, y, w, h, 0, false);
    view->setForeColor(colors[1]);
    view->fillRect(x + 1, y + 1, w - 1, h - 1, 0, false);
    // In edition the inside is the edition halo: pure white whatever the hue.
    view->setForeColor(inEdition ? Color(0xFFFFFF) : colors[2]);
    view->fillRect(x + 2, y + 2, w - 3, h - 3, 0, false);
    if (withErrors) {
      view->setForeColor(colors[4]);
      view->fillRect(x + 4, y + 4, w - 8, h - 8, 0, false);
    }
  }
  drawInfo(ev, view, x, whole(y + h / 2.0));
  Ref<bGContext> ctx = view->Context();
  lastCx = ctx ? ctx->sx : 0;
  lastCy = ctx ? ctx->sy : 0;
  if (Ref<textMetrics> l = label) {
    l->tColor = inactif ? colors[6] : colors[5];
    l->draw(view, x, y - 3, 0, 0);
  }
}

void uiField::drawInside(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                         Integer x, Integer y, Integer w, Integer h) {
  if (!beStaticText) {
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, w, h, 0, false);
    }
    uiTextEditor::draw(ev, view, nullptr);
    return;
  }
  const bool printing = view->forPrinting;
  view->forPrinting = true;
  uiTextEditor::draw(ev, view, nullptr);
  view->forPrinting = printing;
}

void uiField::drawInfo(const Ref<uiEvent>&, const Ref<bGraphics>& view, Integer x, Integer middle) {
  Ref<Picture> pic = infopic;
  if (!pic) return;
  view->drawPicture(pic, double(x - pic->Width() - 1), double(middle - pic->Height() / 2));
}

void uiField::tellBoss(const Ref<uiEvent>& ev, const String& command) {
  if (Ref<ActionnABLE> b = boss.lock()) b->action(ev, selfRef(this), Variant(command));
}

void uiField::keyTab(const Ref<uiEvent>& ev) {
  tellBoss(ev, "TAB");
}

bool uiField::keyDown(const Ref<uiEvent>& ev, const String& key) {
  if (uiTextEditor::keyDown(ev, key)) return true;
  if (dontPropagate) return false;
  const Integer code = key.empty() ? 0 : Asc(key);
  if (code == 9) {
    keyTab(ev);
  } else if (code == 13 || code == 10 || code == 3) {
    tellBoss(ev, "ENTER");
  } else if (code == 27) {
    tellBoss(ev, "ESC");
    endEditing(ev);
  }
  return true;
}

bool uiField::focusGetting(const Ref<uiEvent>& ev) {
  const bool accepted = uiTextEditor::focusGetting(ev);
  if (accepted && src) {
    chBegin->setCH(1);
    chEnd->setCH(src->length() + 1);
    chEnd->inactive = false;
  }
  return accepted;
}

void uiField::setInactivate(const Ref<uiEvent>& ev, bool value) {
  if (inEdition && value) {
    trace::put("uiField.inactivate ends the edit of " + codeName);
    if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->activateEditor(ev, nullptr, true);
  }
  inactif = value;
}
