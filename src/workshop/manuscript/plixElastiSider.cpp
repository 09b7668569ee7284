/*
 * Draws the margin tab of an elasticker and answers clicks on it and on the small page tab. A tab
 * tied to a plan item takes its look and text from that item at each drawing, while a free one
 * keeps a short extract read at its anchor. In the margin, reset places the tab and draw refreshes
 * the extract before drawAt; a menu calls drawAt directly with its own position. Both classes hold
 * the elasticker weakly, because it owns them, and lock it before use.
 */
#include "workshop/manuscript/plixElastiSider.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bVeil.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "store/pTextLocator.h"
#include "study/document/plixDocument.h"
#include "study/records/globElastikers.h"
#include "text/textObj.h"
#include "text/textPresenter.h"
#include "tools/qelToolUtils.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"

plixElastiSider::plixElastiSider(const Ref<plixElasticker>& owner) : resp(owner) {
  dimension = make<bPoint>(0, 0);
  loc = make<bPoint>(0, 0);
  // The owner lends only its hue; saturation and brightness are fixed, so the fill is pale
  // whatever the elasticker's colour. It is worked out once, here.
  const Color c = owner ? owner->myColor() : Color(0x000000);
  myColor = HSV(c.Hue(), 0.12, 1.0);
  myDarkColor = globElastikers::borderColor;
  recalcExtract();
}

void plixElastiSider::reset(double x, double y, double w, double h) {
  loc->becomes(x, y);
  dimension->becomes(w, h);
}

// Leaves the old extract in place when the owner is gone, is tied, or has an anchor without a
// text. The text of a tied one is fetched in drawAt.
void plixElastiSider::recalcExtract() {
  Ref<plixElasticker> e = resp.lock();
  if (!e || e->isTied() || !e->attach) return;
  if (Ref<textPresenter> text = e->attach->src.lock()) extract = text->peekAt(e->attach->ch, 50);
}

void plixElastiSider::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  recalcExtract();
  drawAt(ev, view, finder, loc->x, loc->y, false);
}

void plixElastiSider::drawAt(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                             double x, double y, bool inMenu) {
  Ref<plixElasticker> e = resp.lock();
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  Ref<plixPlanView> plan = doc ? cast<plixPlanView>(doc->planView) : nullptr;
  if (!e || !plan || !view) return;
  const double W = dimension->x, H = dimension->y;
  Ref<plixElastiPlan> item;
  if (e->isTied()) {
    // When the plan no longer holds the item, the index is negative and the tab is drawn like a
    // free one, with the extract it last had.
    const Integer at = plan->findThisElasID(e->elastiPlanID);
    if (at >= 0) item = cast<plixElastiPlan>(plan->content().objects()->getBlindly(at));
  }
  double L = H;
  if (item) {
    L = double(item->widthNum);
    item->drawDecor(view, x, y, W, H);
    view->backColor = Color(0xFFFFFF);
  } else {
    view->setForeColor(myColor);
    view->backColor = myColor;
    view->fillRect(x, y, W - H, H, 0, false);
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(x + W - H, y, H, H, 0, false);
    if (e->veil) e->veil->draw(view, x + W - H, y, H, H);
    view->setPen(1);
    view->setForeColor(myDarkColor);
    view->drawRect(x, y, W, H, 0, false);
  }
  // The picking colour decides who gets the click: in a menu the elasticker, which passes it on to
  // the menu, and in the margin this tab, which moves the caret.
  if (finder) {
    if (inMenu)
      finder->setFindColor(e);
    else
      finder->setFindColor(selfRef(this));
    finder->fillRect(x, y, W, H, 0, false);
  }
  // A free elasticker in the menu has no anchor yet, so there are no words to show.
  if (inMenu && !item) return;
  view->setForeColor(Color(0x000000));
  view->textSettings(globElastikers::fontName, double(globElastikers::fontSize), false, false, false);
  const double d = (H - view->textHeight()) / 2;
  const double base = y + view->textAscent() + d - 1;
  // L is the width kept free of text: the item's number on the left, or the square of side H on
  // the right. With W 200, H 20 and a margin of 4, a free text starts at 4 and is 174 wide, ending
  // 2 before the square. With a number width of 30 it starts at 36 and is 164 wide, ending at the
  // right edge.
  const double boxW = W - L - globElastikers::marg - 2, boxH = H - d - 1;
  if (item) {
    // A quiet item shows its decor without text, but it has been painted for picking above and can
    // still be clicked.
    if (item->quiet) return;
    Ref<textPresenter> text = item->myEditor ? item->myEditor->src : nullptr;
    if (text) extract = text->xtractData("");
    view->drawStringCropped(extract, x + globElastikers::marg + L + 2, base, boxW, boxH);
  } else {
    view->drawStringCropped(extract, x + globElastikers::marg, base, boxW, boxH);
  }
}

bool plixElastiSider::mouseDown(const Ref<uiEvent>& ev) {
  if (Ref<plixElasticker> e = resp.lock()) e->movePage(ev);
  return true;
}

bool plixElastiSP::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<plixEditView> view = canvas ? cast<plixEditView>(canvas->theWorld) : nullptr;
  // This strong reference keeps the elasticker alive through its removal from the page, so that it
  // can still be handed to the tool.
  Ref<plixElasticker> e = realElasticker.lock();
  if (!view || !e) return false;
  view->actionRemove(ev, e, generalUtils::MU("delElas"));
  view->toolForce(ev, qelToolUtils::theToolElasticker);
  view->setFloatSticker(e);
  mustRedraw(ev, 0);
  return false;
}
