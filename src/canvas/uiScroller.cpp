/*
 * Paints a bar in three parts and turns presses and drags along it into scrolling of a responder.
 * Drawing has the responder supply the thumb's figures through the helper, and the hit test reads
 * them back from there, so it depends on an earlier drawing. A press fixes the zone; the drags
 * after it keep that zone and refresh only the mouse position. Positions along the bar go through
 * coord and setCoord with the orientation, so one body serves both axes.
 */
#include "canvas/uiScroller.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

namespace {
// Does nothing when the event is nil or its canvas is gone.
void cursorOnStage(const Ref<uiEvent>& ev, const Ref<MouseCursor>& c) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(c);
}
}  // namespace

uiScroller::uiScroller(const Ref<scrollABLE>& r, Integer lessEnd, Integer moreEnd, Integer o) {
  resp = r;
  // Clamped because it serves as a coordinate index from here on: 7 becomes 1, -2 becomes 0.
  orientation = std::max<Integer>(0, std::min<Integer>(1, o));
  loc = make<bPoint>(0, 0);
  wh = make<bPoint>(0, 0);
  bounds = make<bRect>(loc, wh);
  middle = make<bPoint>(0, 0);
  margeArrows[0] = make<bPoint>(0, 0);
  margeArrows[0]->setCoord(orientation, double(lessEnd));
  margeArrows[1] = make<bPoint>(0, 0);
  margeArrows[1]->setCoord(orientation, double(moreEnd));
  btnXY = make<bPoint>(0, 0);
  btnWH = make<bPoint>(0, 0);
  helper = make<scrollMetrics>();
  btnRect = make<bRect>(btnXY, btnWH);
}

Integer uiScroller::m0() const {
  return toInteger(margeArrows[0]->coord(orientation));
}

Integer uiScroller::m1() const {
  return toInteger(margeArrows[1]->coord(orientation));
}

Integer uiScroller::length() const {
  return toInteger(wh->coord(orientation));
}

void uiScroller::setBounds(Integer x, Integer y, Integer w, Integer h) {
  // The points are changed in place because bounds was built over these same objects; new points
  // in loc or wh would leave it behind.
  loc->becomes(double(x), double(y));
  wh->becomes(double(w), double(h));
}

void uiScroller::resize(Integer w, Integer h) {
  wh->becomes(double(w), double(h));
}

void uiScroller::setColors(Color c0, Color c1, Color c2, Color c3) {
  colors[0] = c0;
  colors[1] = c1;
  colors[2] = c2;
  colors[3] = c3;
}

bool uiScroller::currentlyHidden() {
  return hideWhenFull && helper->tDim == helper->sDim;
}

void uiScroller::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Cleared ahead of the early returns, so a request counts as served even when nothing gets
  // painted.
  waitForRedraw = false;
  if (wh->xi() == 0 || wh->yi() == 0 || !view) return;
  Ref<scrollABLE> r = actualResp(ev);
  if (!r) return;
  // The track length goes in before the responder is asked: a bar of 200 with ends of 16 has a
  // track of 168.
  helper->sDim = length() - m0() - m1();
  r->getScrollData(helper, orientation);
  // Leaving before the background also skips the finder fill, so a hidden bar cannot be hit.
  if (currentlyHidden()) return;
  if (view->graphics()) {
    // Kept for locateMouse, which has no view at hand when the mouse calls come.
    keepCtxX = toInteger(view->sx());
    keepCtxY = toInteger(view->sy());
  }
  drawBackground(ev, view, finder);
  const Integer along = orientation;
  btnWH->becomes(wh);
  btnWH->setCoord(along, m0());
  btnXY->becomes(loc);
  drawBtnLess(ev, view, nullptr);
  btnWH->setCoord(along, m1());
  btnXY->setCoord(along, loc->coord(along) + length() - m1());
  drawBtnMore(ev, view, nullptr);
  // The thumb is drawn one pixel longer at both ends than its figures say: with m0 16, tStart 10
  // and tDim 30 it starts at 25 and is 32 long.
  btnWH->setCoord(along, helper->tDim + 2);
  btnXY->setCoord(along, loc->coord(along) + m0() + helper->tStart - 1);
  drawThumb(ev, view, nullptr);
}

void uiScroller::drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  const double x = loc->x, y = loc->y, w = wh->x, h = wh->y;
  // Three nested fills leave one-pixel lines: for a width of 16 the outline is at 0 and 15, the
  // face covers 1 to 13 and colour 2 shows at 14.
  view->setForeColor(colors[3]);
  view->fillRect(x, y, w, h, 0, false);
  view->setForeColor(colors[2]);
  view->fillRect(x + 1, y + 1, w - 2, h - 2, 0, false);
  view->setForeColor(colors[0]);
  view->fillRect(x + 1, y + 1, w - 3, h - 3, 0, false);
  if (finder) {
    // One find colour covers the whole bar. The parts are told apart by position in locate, so
    // draw hands their steps a nil finder.
    finder->setFindColor(selfRef(this));
    finder->fillRect(x, y, w, h, 0, false);
  }
}

void uiScroller::drawBtnLess(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  drawAnyPlainButton(view);
}

void uiScroller::drawBtnMore(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  drawAnyPlainButton(view);
}

void uiScroller::drawThumb(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  drawAnyPlainButton(view);
}

// Paints whatever btnXY and btnWH describe, so both must be set before the call. The face starts
// two pixels in, which leaves the shade line at the left and top, opposite to the background's.
void uiScroller::drawAnyPlainButton(const Ref<bGraphics>& g) {
  const double bx = btnXY->x, by = btnXY->y, bw = btnWH->x, bh = btnWH->y;
  g->setForeColor(colors[3]);
  g->fillRect(bx, by, bw, bh, 0, false);
  g->setForeColor(colors[1]);
  g->fillRect(bx + 1, by + 1, bw - 2, bh - 2, 0, false);
  g->setForeColor(colors[2]);
  g->fillRect(bx + 2, by + 2, bw - 3, bh - 3, 0, false);
}

void uiScroller::locateMouse(const Ref<uiEvent>& ev) {
  if (orientation == 0)
    mouse = toInteger(ev->mousex - loc->x - keepCtxX);
  else
    mouse = toInteger(ev->mousey - loc->y - keepCtxY);
  isOver = ev->sp.get() == this;
}

// With m0 16, tStart 10 and tDim 30, a is 27, b is 55 and mid is 41: 28 to 54 hit the thumb, 27 is
// a page before and 55 a page after. The ends are tested first, so they win over the thumb.
void uiScroller::locate(const Ref<uiEvent>&) {
  const Integer L = length();
  const Integer a = m0() + helper->tStart + 1;
  const Integer b = a + helper->tDim - 2;
  const Integer mid = toInteger((a + b) / 2.0);
  middle->setCoord(orientation, mid);
  if (mouse < m0() - 1)
    zone = 1;
  else if (mouse > L - m1() + 1)
    zone = 2;
  else if (a < mouse && mouse < b)
    zone = 3;
  else if (mouse > mid)
    zone = 5;
  else
    zone = 4;
}

bool uiScroller::mouseDown(const Ref<uiEvent>& ev) {
  locateMouse(ev);
  locate(ev);
  // Already past, so the drag call below makes the first step at once.
  waitBetween = Microseconds() - 1;
  mouseStart = mouse;
  mouseDrag(ev, ev);
  return true;
}

void uiScroller::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& now) {
  locateMouse(now);
  switch (zone) {
    case 1:
    case 2:
    case 4:
    case 5: {
      const double clock = Microseconds();
      // Off the bar the repeat only pauses; it resumes when the pointer returns with the button
      // still down.
      if (!isOver || clock < waitBetween) return;
      waitBetween = clock + 100000;
      scrollRelative(now, zone == 1 || zone == 4 ? -1 : 1);
      break;
    }
    case 3: {
      cursorOnStage(now, theCursorUTILS::cursTraine);
      const Integer d = mouse - mouseStart;
      if (d == 0) return;
      // Moved along each time, so d is the distance since the last handled drag: from 40 to 43 and
      // then 45 gives 3, then 2.
      mouseStart = mouse;
      scrollDirect(now, helper->moveThumbBy(d));
      break;
    }
    default:
      break;
  }
  mustRedraw(now, 0);
}

void uiScroller::mouseMove(const Ref<uiEvent>& ev) {
  locateMouse(ev);
  locate(ev);
  if (zone == 3)
    cursorOnStage(ev, theCursorUTILS::cursMain);
  else if (zone == 1 || zone == 2)
    cursorOnStage(ev, theCursorUTILS::cursDoigt);
  else
    cursorOnStage(ev, theCursorUTILS::cursJusteIci);
}

void uiScroller::mouseLeave(const Ref<uiEvent>&) {}

void uiScroller::mustRedraw(const Ref<uiEvent>& ev, Integer n) {
  uiSprite::mustRedraw(ev, n);
  waitForRedraw = true;
}

// Looked up at each use: an owner that has gone, like one never given, makes the bar fall back on
// the canvas's present world.
Ref<scrollABLE> uiScroller::actualResp(const Ref<uiEvent>& ev) {
  if (Ref<scrollABLE> r = resp.lock()) return r;
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (stage && stage->theWorld) return cast<scrollABLE>(stage->theWorld);
  return nullptr;
}

// The zone picks lines or pages and the direction only gives the sign, so zone must be current
// when this is called.
void uiScroller::scrollRelative(const Ref<uiEvent>& ev, Integer direction) {
  Ref<scrollABLE> r = actualResp(ev);
  if (!r) return;
  if (zone == 1 || zone == 2)
    r->scrollDeltaLine(ev, helper, direction, orientation);
  else if (zone == 4 || zone == 5)
    r->scrollDeltaPage(ev, helper, direction, orientation);
  mustRedraw(ev, 0);
}

void uiScroller::scrollDirect(const Ref<uiEvent>& ev, double viewStart) {
  if (Ref<scrollABLE> r = actualResp(ev)) r->scrollDirectThumb(ev, viewStart, orientation);
}
