/*
 * Ties an elasticker to its record and to a place in the page's text, and draws it as a small tab
 * at the anchor and a wide one in the margin. A new one goes through create, prepareNew and
 * linkStuff in that order; linkStuff takes colour, plan link and anchor from the record, or stores
 * its own there, and then makes the margin tab. The anchor's line gives the page position, the
 * reset call gives the margin position, and draw joins the two when the caret is on that line. In
 * a menu deltaDraw shows only the wide tab, and mouse events go to the menu given to answersTo.
 */
#include "workshop/manuscript/plixElasticker.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "foundation/bVeil.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "menus/menuPopup.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "store/pColor.h"
#include "store/pTextLocator.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"
#include "workshop/manuscript/plixElastiSider.h"
#include "workshop/manuscript/plixPage.h"

namespace {
// Whether a part drawn at that place would show on the view or on the picking picture; two units around
// for the pen and the rounding to pixels.
bool elasInSight(const Ref<bGraphics>& view, const Ref<bGraphics>& finder, double x, double y, double w,
                 double h) {
  // A missing picture counts as out of sight, so either argument may be null.
  const auto on = [&](const Ref<bGraphics>& g) { return g && g->inView(x - 2, y - 2, w + 4, h + 4); };
  return on(view) || on(finder);
}
}  // namespace

Ref<plixElasticker> plixElasticker::create(const Ref<qelView>& view) {
  auto e = make<plixElasticker>();
  e->ConstructorInit();
  e->myView = view;
  e->PRIVmyColor->c = mathAndGraphics::HSB(210, 70, 70);
  return e;
}

// Unlike the free kind it gets no colour here and stays black until setMyColor is called. A null
// plan item leaves it untied.
Ref<plixElasticker> plixElasticker::create(const Ref<qelView>& view, const Ref<ddID>& planItem) {
  auto e = make<plixElasticker>();
  e->ConstructorInit();
  e->myView = view;
  if (planItem) e->elastiPlanID->becomes(planItem);
  return e;
}

// Both create functions run this before anything else, since the other methods use attach, loc,
// menubounds and elastiPlanID without making them. The fresh elastiPlanID has to read as number 0
// for isTied to say no.
void plixElasticker::ConstructorInit() {
  category = 2;
  dontSelect = true;
  PRIVmyColor = make<pColor>(Color(0x000000));
  loc = make<bPoint>(0, 0);
  menubounds = make<bRect>(0, 0, 0, 0);
  attach = make<pTextLocator>();
  alterEgo = make<plixElastiSP>();
  alterEgo->realElasticker = selfRef(this);
  elastiPlanID = make<ddID>();
}

// Sets the page and its text but does not link an existing anchor to that text; linkPage does.
// With a null locator the anchor stays as it was, as for the elastickers made for the menu.
void plixElasticker::prepareNew(const Ref<plixPage>& onPage, const Ref<textLocator>& where) {
  page = onPage;
  src = onPage && onPage->myEditor ? onPage->myEditor->src : nullptr;
  if (where) stickOnPage(where);
}

void plixElasticker::stickOnPage(const Ref<textLocator>& where) {
  if (!where) return;
  attach->becomes(where);
  // Located again from its character at the page's next drawing.
  attach->needChar2Loc();
  // Works from the line position the anchor holds now, so that the tab has a place before the next
  // drawing.
  recalcLoc();
}

void plixElasticker::linkPage(const Ref<plixPage>& onPage) {
  page = onPage;
  src = onPage && onPage->myEditor ? onPage->myEditor->src : nullptr;
  attach->linkToText(src);
}

// Only the height follows the anchor: x stays 0 because the tab hangs on the left edge of the
// page, which draw adds. Without a page the last location is kept.
void plixElasticker::recalcLoc() {
  Ref<plixPage> p = page.lock();
  if (!attach || !p) return;
  loc->becomes(0, attach->y + double(p->margeY));
}

// The middle of the right edge is kept as the starting point of the joining line. A tab at 10, 40
// of size 100 by 20 gives 110 and 50.
void plixElasticker::reset(double x, double y, double w, double h) {
  sideRight = x + w;
  sideMiddle = y + h / 2;
  if (sideKick) sideKick->reset(x, y, w, h);
}

void plixElasticker::movePage(const Ref<uiEvent>& ev) {
  if (Ref<plixPage> p = page.lock()) p->moveCaret(ev, attach);
}

Color plixElasticker::myColor() const {
  return PRIVmyColor->c;
}

// Changes the colour inside the shared object rather than replacing the object: linkStuff put that
// same object in the record, which therefore follows.
void plixElasticker::setMyColor(Color c) {
  PRIVmyColor->c = c;
  if (veil)
    veil->prepare(c, 80);
  else
    veil = make<bVeil>(c, 80);
}

bool plixElasticker::isTied() const {
  return elastiPlanID && elastiPlanID->no != 0;
}

// Page and text must be set before this, or the anchor is neither clamped nor located. For each
// key, a stored value of the expected type replaces the member; otherwise the member itself goes
// into the record, so later changes made in place reach it.
void plixElasticker::linkStuff() {
  qelObject::linkStuff();
  if (stuff) {
    if (Ref<pColor> c = stuff->at("COLOR", Variant(PRIVmyColor)).objectAs<pColor>())
      PRIVmyColor = c;
    else
      stuff->setAt("COLOR", Variant(PRIVmyColor));
    if (Ref<ddID> id = stuff->at("PLANID", Variant(elastiPlanID)).objectAs<ddID>())
      elastiPlanID = id;
    else
      stuff->setAt("PLANID", Variant(elastiPlanID));
    // A plan identifier without a live dd takes the one of the elasticker's own identifier. An
    // elasticker without an identifier skips this.
    if (privID && !elastiPlanID->dd.lock()) elastiPlanID->dd = privID->dd;
    if (Ref<pTextLocator> stored = stuff->at("CARET").objectAs<pTextLocator>()) {
      attach = stored;
      // Positions run from 1 to one past the last character. In a text of 10 characters a stored
      // 500 becomes 11 and a stored 0 becomes 1.
      attach->linkToText(src);
      // A damaged file may anchor it outside its text, where the caret could never reach it.
      if (src) attach->setCH(std::clamp<Integer>(attach->ch, 1, src->length() + 1));
      attach->needChar2Loc();
    } else {
      stuff->setAt("CARET", Variant(attach));
    }
  }
  // Comes after the anchor may have been replaced by the stored one.
  recalcLoc();
  // Made last, because its constructor reads the owner's colour and the text at the anchor. Until
  // then there is no margin tab, which is why reset, getBounds and draw test for it.
  sideKick = make<plixElastiSider>(selfRef(this));
  veil = make<bVeil>(PRIVmyColor->c, 80);
}

Ref<pClassID> plixElasticker::myKind() {
  if (!kind) kind = make<pClassID>("mELS");
  return kind;
}

// Refreshes the size from the margin tab and keeps the position, which the menu layout sets.
Ref<bRect> plixElasticker::getBounds() {
  if (sideKick)
    menubounds->becomes(menubounds->x(), menubounds->y(), sideKick->dimension->x, sideKick->dimension->y);
  return menubounds;
}

void plixElasticker::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<plixPage> p = page.lock();
  if (!p || !view) return;
  const double w = double(globElastikers::tinyWidth), h = 14;
  // A third of the tab sticks out to the left of the page: with a width of 12 it starts 4 before
  // the edge.
  const double x = loc->x + p->bounds->x() - w / 3;
  const double y = loc->y + p->bounds->y() + (attach->h - 14) / 2;
  Ref<qelTextObjectPart> editor = p->myEditor;
  if (editor && editor->chBegin && attach->y == editor->chBegin->y) {
    // The caret stands on the anchor's line: a right-angled line joins the margin tab to the page tab.
    const double xm = sideRight + std::abs(sideRight - x) / 2;
    const double ym = editor->topY + attach->y + 7;
    // Entry 0 is unused; the four corners follow as x, y pairs. The bend xm lies right of the
    // margin tab whichever side the page tab is on: with sideRight 100, an x of 140 gives 120 and
    // an x of 80 gives 110.
    titligne = {0, sideRight, sideMiddle, xm, sideMiddle, xm, ym, x, ym};
    const double left = std::min({sideRight, xm, x}), right = std::max({sideRight, xm, x});
    const double top = std::min(sideMiddle, ym), bottom = std::max(sideMiddle, ym);
    // The line is not painted for picking, so only the view counts here.
    if (elasInSight(view, nullptr, left, top, right - left, bottom - top)) {
      view->setForeColor(globElastikers::borderColor);
      view->setPen(1);
      view->drawLine(titligne[1], titligne[2], titligne[3], titligne[4], true);
      view->drawLine(titligne[3], titligne[4], titligne[5], titligne[6], true);
      view->drawLine(titligne[5], titligne[6], titligne[7], titligne[8], true);
    }
  }
  if (elasInSight(view, finder, x - 1, y - 1, w + 2, 16)) {
    if (veil) veil->draw(view, x, y, w, h);
    if (finder) {
      // A click on the small tab goes to the handle, which picks the elasticker up, and not to the
      // elasticker itself.
      finder->setFindColor(alterEgo);
      finder->fillRect(x, y, w, h, 0, false);
    }
    view->setForeColor(globElastikers::borderColor);
    view->setPen(1);
    view->drawRect(x - 1, y - 1, w + 2, 16, 0, false);
  }
  // Most of a long stack of margin tabs stands out of the window: those neither read their text nor draw.
  if (sideKick && elasInSight(view, finder, sideKick->loc->x, sideKick->loc->y, sideKick->dimension->x,
                              sideKick->dimension->y))
    sideKick->draw(ev, view, finder);
}

// The place in the menu, set when the menu was laid out, is relative to the content rectangle. The
// selected item is shifted 12 to the right.
void plixElasticker::deltaDraw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                               const Ref<bGraphics>& finder, const Ref<bRect>& content, const Ref<bPoint>&,
                               Color, bool selected) {
  if (!sideKick || !content) return;
  const double x = menubounds->x() + content->x() + (selected ? 12 : 0);
  sideKick->drawAt(ev, view, finder, x, menubounds->y() + content->y(), true);
}

void plixElasticker::answersTo(const Ref<menuPopup>& menu) {
  resp = menu;
}

// Without a live menu a press is handled as for any other object; the other mouse events below are
// then dropped.
bool plixElasticker::mouseDown(const Ref<uiEvent>& ev) {
  Ref<menuPopup> menu = resp.lock();
  return menu ? menu->mouseDown(ev) : qelObject::mouseDown(ev);
}

void plixElasticker::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<menuPopup> menu = resp.lock()) menu->mouseEnter(ev);
}

void plixElasticker::mouseLeave(const Ref<uiEvent>& ev) {
  if (Ref<menuPopup> menu = resp.lock()) menu->mouseLeave(ev);
}

void plixElasticker::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<menuPopup> menu = resp.lock()) menu->mouseUp(evClick, evNow);
}

// Events marked still are dropped here and in mouseMove, before the menu sees them.
void plixElasticker::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (evNow && evNow->still) return;
  if (Ref<menuPopup> menu = resp.lock()) menu->mouseDrag(evClick, evNow);
}

void plixElasticker::mouseMove(const Ref<uiEvent>& ev) {
  if (ev && ev->still) return;
  if (Ref<menuPopup> menu = resp.lock()) menu->mouseMove(ev);
}
