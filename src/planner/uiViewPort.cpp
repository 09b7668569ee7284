/*
 * Shows a larger sprite, the responder, through a scrollable window. The responder is drawn into
 * two off-screen pictures, one to look at and one of find colours, and draw() copies both to the
 * caller's graphics, reusing them while nothing they depend on has changed. Both pictures share
 * one context whose offsets are the scroll position: 0 at the start of the content and negative
 * further on, down to scrollMax. Bars, wheel and dragging all end in scrollTo(), and a redraw is
 * asked for only when it reports a move. The limits come from the last draw(), so scrolling has no
 * room before the first one.
 */
#include "planner/uiViewPort.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "canvas/btnScroller.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "graphics/clippingCache.h"
#include "platform/Dictionary.h"

namespace {
void setCursor(const Ref<uiEvent>& ev, const Ref<MouseCursor>& c) {
  if (!ev) return;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(c);
}
}  // namespace

// The order matters: the arrow length is set before the bar is built from it, and the bar exists
// before setHue() and resize() pass it their colours and size.
Ref<uiViewPort> uiViewPort::create(const Ref<uiSprite>& responder, Integer width, Integer height,
                                   Integer arrowLength) {
  auto v = make<uiViewPort>();
  v->scrollArrowHeight = arrowLength;
  v->bgCol = mathAndGraphics::HSB(102, 29, 93);
  v->construScrollers();
  v->resp = responder;
  v->keepCtx = make<bGContext>();
  v->setHue(102);
  v->resize(width, height);
  return v;
}

void uiViewPort::construScrollers() {
  auto bar = make<btnScroller>(Ref<scrollABLE>(selfRef(this)), scrollArrowHeight, scrollArrowHeight, 1, "v");
  bar->hideWhenFull = true;
  // The bar's thickness is taken from its background picture; without one, scrolSize keeps its
  // value.
  if (bar->picFond && bar->picFond->pic) scrolSize = bar->picFond->pic->Width();
  scrollers[1] = bar;
  // There is no horizontal bar, which is why each use of scrollers[0] is guarded.
  scrollers[0] = nullptr;
}

void uiViewPort::resize(Integer width, Integer height) {
  viewRect->setW(width);
  viewRect->setH(height);
  if (!viewCache) {
    viewCache = make<clippingCache>(width, height);
    viewCache->prepareContextClean();
    findCache = make<clippingCache>(width, height);
    // With a single context, one change of offset moves the visible picture and the find picture
    // together; otherwise the mouse would find sprites where they are not shown.
    findCache->shareContext(viewCache->ctx);
  } else {
    // New pictures; the shared context keeps its offsets.
    viewCache->resize(width, height);
    findCache->resize(width, height);
    findCache->shareContext(viewCache->ctx);
  }
  viewPort->becomes(width, height);
  if (scrollers[1]) scrollers[1]->resize(scrolSize, height);
  if (scrollers[0]) scrollers[0]->resize(Integer(viewRect->w()), scrolSize);
}

// Places the bars, whereas resize() only sets their size. The vertical one sits along the right
// edge: at x = 10 with a width of 200 and a bar 15 wide, it goes to 196.
void uiViewPort::moveTo(Integer x, Integer y) {
  viewRect->setX(x);
  viewRect->setY(y);
  if (auto& v = scrollers[1]) v->loc->becomes(x + viewRect->w() - v->wh->x + 1, y);
  if (auto& h = scrollers[0]) h->loc->becomes(x, y + viewRect->h() - h->wh->y + 1);
}

void uiViewPort::setHue(Integer h) {
  colors[0] = mathAndGraphics::HSB(h, 20, 50);
  colors[1] = mathAndGraphics::HSB(h, 20, 80);
  colors[2] = mathAndGraphics::HSB(h, 3, 95);
  colors[3] = mathAndGraphics::HSB(h, 20, 20);
  for (auto& bar : scrollers)
    if (bar) bar->setColors(colors[0], colors[1], colors[2], colors[3]);
  colors[4] = mathAndGraphics::HSB(214, 80, 75);
}

Ref<bRect> uiViewPort::getBounds() {
  // The same object is refilled and returned on each call, so a caller that holds on to it sees
  // later changes.
  bounds->becomes(viewRect);
  return bounds;
}

Integer uiViewPort::sx() const {
  return viewCache && viewCache->ctx ? viewCache->ctx->sx : 0;
}

Integer uiViewPort::sy() const {
  return viewCache && viewCache->ctx ? viewCache->ctx->sy : 0;
}

void uiViewPort::drawBackOfViewPort(const Ref<uiEvent>&) {
  findCache->clean(Color(0xFFFFFF));
  // Without a master finder the cache's own table would hold the viewport and keep it alive.
  if (!findCache->BVG->isFinder()) return;
  findCache->BVG->setFindColor(selfRef(this));
  // The shared context shifts what is drawn by the scroll offset, so the fill starts at its
  // opposite to cover the visible window: at sy = -120 it begins at 120. The content drawn
  // afterwards covers it, and a spot without content finds the viewport.
  findCache->BVG->fillRect(-sx(), -sy(), viewRect->w(), viewRect->h(), 0, false);
}

void uiViewPort::drawContent(const Ref<uiEvent>& ev, const Ref<uiSprite>& responder,
                             const Ref<bGraphics>& finder, bool keep) {
  ++contentDrawings;
  findCache->shareFindcolors(finder);
  // The finder picture's identifiers go into a table of the viewport's own, then into the finder's.
  Ref<Dictionary> own = keep ? make<Dictionary>() : nullptr;
  // The table is swapped before the background and the content are drawn, so that it also records
  // the viewport's own find colour.
  if (own) findCache->BVG->idALL = own;
  if (drawGround) drawGround();
  drawBackOfViewPort(ev);
  if (responder) responder->draw(ev, viewCache->BVG, findCache->BVG);
  keptIdentifiers_.clear();
  if (!own) return;
  // The finder's table is put back before the copying, so later drawings register there directly.
  findCache->BVG->idALL = finder->idALL;
  for (Integer i = 0; i < own->Count(); ++i) {
    const Variant key = own->Key(i);
    const Ref<Object> target = own->valueAt(i).objectValue();
    finder->idALL->setValue(key, Variant(target));
    // Only weak references are kept, so that the reusable picture does not prolong the life of the
    // sprites it shows.
    keptIdentifiers_.emplace_back(key, WeakRef<Object>(target));
  }
}

bool uiViewPort::enterKeptIdentifiers(const Ref<bGraphics>& finder) const {
  for (const auto& [key, target] : keptIdentifiers_) {
    Ref<Object> alive = target.lock();
    // A vanished target makes the kept picture unusable. Entries already copied stay in the
    // finder's table, and draw() then redraws the content.
    if (!alive) return false;
    finder->idALL->setValue(key, Variant(alive));
  }
  return true;
}

void uiViewPort::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // locateMouse() needs the offsets of the surrounding view, which it reads from this copy.
  if (view && view->Context()) keepCtx->becomes(view->Context());
  Ref<uiSprite> r = resp.lock();
  // Kept only on the screen's frames, which draw both pictures and hand the finder its table.
  const bool keep = describeContent && r && view && !view->forPrinting && finder && finder->idALL &&
                    viewCache->picBuffer && findCache->picBuffer;
  std::vector<int64_t> state;
  if (keep) {
    // describeContent must put in the state whatever changes the look of the content; a change it
    // leaves out would show the old picture.
    describeContent(state);
    // The pictures themselves and the offsets they were drawn at.
    state.insert(state.end(), {int64_t(reinterpret_cast<intptr_t>(viewCache->picBuffer.get())),
                               int64_t(reinterpret_cast<intptr_t>(findCache->picBuffer.get())), sx(), sy(),
                               int64_t(viewCache->width), int64_t(viewCache->height)});
  }
  // The identifiers are entered last, only once the state matches. Any scroll changes sx() or sy()
  // in the state, so it forces a new drawing.
  if (!(keep && kept_ && state == keptState_ && enterKeptIdentifiers(finder))) {
    drawContent(ev, r, finder, keep);
    kept_ = keep;
    keptState_ = std::move(state);
  }
  Ref<bRect> world = r ? r->getBounds() : nullptr;
  const Integer ww = world ? Integer(world->w()) : 0;
  const Integer wh = world ? Integer(world->h()) : 0;
  worldPort->becomes(ww, wh);
  // The limit is the window minus the content, never above 0: a window of 300 over a content of
  // 1000 gives -700, over a content of 200 it gives 0, which means no scrolling.
  scrollMax->becomes(std::min<Integer>(0, viewPort->xi() - ww), std::min<Integer>(0, viewPort->yi() - wh));
  if (view && viewCache->picBuffer) view->drawCache(viewCache->picBuffer, viewRect->x(), viewRect->y());
  if (finder && findCache->picBuffer) finder->drawCache(findCache->picBuffer, viewRect->x(), viewRect->y());
  // The bars come after the pictures, which would cover them, and after worldPort is set, which
  // getScrollData() reads.
  if (scrollers[0]) scrollers[0]->draw(ev, view, finder);
  if (scrollers[1]) scrollers[1]->draw(ev, view, finder);
}

// Sets the offsets without checking any limit; that is left to the callers. The result tells them
// whether a redraw is needed.
bool uiViewPort::scrollTo(Integer x, Integer y) {
  if (!viewCache || !viewCache->ctx) return false;
  Ref<bGContext>& c = viewCache->ctx;
  if (x == c->sx && y == c->sy) return false;
  c->sx = x;
  c->sy = y;
  return true;
}

// Only the limit in the direction of travel is applied. With a limit of -700, an offset of -650
// moved by -100 stops at -700, and -30 moved by +100 stops at 0. A zero delta leaves the offset as
// it is.
Integer uiViewPort::clampAxis(Integer offset, Integer delta, Integer most) {
  if (delta < 0) return std::max(most, offset + delta);
  if (delta > 0) return std::min<Integer>(0, offset + delta);
  return offset;
}

bool uiViewPort::scrollBy(Integer dx, Integer dy) {
  return scrollTo(clampAxis(sx(), dx, scrollMax->xi()), clampAxis(sy(), dy, scrollMax->yi()));
}

// The bar counts from 0 upwards, so the offset changes sign: sy = -120 is reported as 120.
// scrollDirectThumb() makes the opposite change.
void uiViewPort::getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) {
  if (!metrics) return;
  if (orientation == 0)
    metrics->worldChanged(0, worldPort->x, -sx(), viewRect->w());
  else
    metrics->worldChanged(0, worldPort->y, -sy(), viewRect->h());
}

void uiViewPort::scrollDirectThumb(const Ref<uiEvent>& ev, double position, Integer orientation) {
  const bool moved =
      orientation == 0 ? scrollTo(-Integer(position), sy()) : scrollTo(sx(), -Integer(position));
  if (moved) mustRedraw(ev, 0);
}

void uiViewPort::scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>&, Integer count,
                                 Integer orientation) {
  const bool across = orientation == 0;
  // A positive count goes further into the content, which means a lower offset: two lines of 20
  // give -40.
  const Integer d = -Integer(count * (across ? stepScroll->x : stepScroll->y));
  if (across ? scrollBy(d, 0) : scrollBy(0, d)) mustRedraw(ev, 0);
}

void uiViewPort::scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                                 Integer orientation) {
  // A page is five line steps, whatever the height of the window.
  scrollDeltaLine(ev, metrics, count * 5, orientation);
}

// Takes off the surrounding view's offset and the window's corner, then the scroll offset. A mouse
// at 250, with a view offset of 10 and a window at 40, is at 200 in the window; with sy = -120
// that is 320 in the content.
void uiViewPort::locateMouse(const Ref<uiEvent>& ev) {
  if (!ev) return;
  const Integer px = Integer(ev->mousex - keepCtx->sx - viewRect->x());
  const Integer py = Integer(ev->mousey - keepCtx->sy - viewRect->y());
  inMouseX = px - sx();
  inMouseY = py - sy();
}

bool uiViewPort::mouseDown(const Ref<uiEvent>& ev) {
  // The offsets at the press are the base of the whole drag.
  ox = sx();
  oy = sy();
  setCursor(ev, theCursorUTILS::cursPris);
  if (Ref<uiSprite> r = resp.lock()) r->action(ev, selfRef(this), Variant("mDOWN"));
  return true;
}

void uiViewPort::mouseDrag(const Ref<uiEvent>& press, const Ref<uiEvent>& now) {
  if (Ref<uiSprite> r = resp.lock()) r->action(now, selfRef(this), Variant("mDRAG"));
  // The responder hears of every drag event, even one marked still, which scrolls nothing.
  if (!press || !now || now->still) return;
  // The distance is measured from the press and added to the offsets saved there, so successive
  // events do not add up and returning to the start restores the old position.
  const Integer dx = Integer(now->mousex - press->mousex);
  const Integer dy = Integer(now->mousey - press->mousey);
  const auto limit = [](Integer v, Integer most) {
    // std::clamp needs its lower bound not to exceed the upper one, hence the minimum with 0.
    return std::clamp<Integer>(v, std::min<Integer>(most, 0), 0);
  };
  if (scrollTo(limit(ox + dx, scrollMax->xi()), limit(oy + dy, scrollMax->yi()))) {
    setCursor(now, theCursorUTILS::cursPris);
    mustRedraw(now, 0);
  }
}

void uiViewPort::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& now) {
  if (Ref<uiSprite> r = resp.lock()) r->action(now, selfRef(this), Variant("mUP"));
}

void uiViewPort::mouseEnter(const Ref<uiEvent>& ev) {
  setCursor(ev, theCursorUTILS::cursPrends);
  if (Ref<uiSprite> r = resp.lock()) r->action(ev, selfRef(this), Variant("mENTER"));
}

bool uiViewPort::mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  // A notch of the wheel moves as far as a press on an arrow of the bar.
  const int64_t across = -int64_t(dx) * stepScroll->xi(), down = -int64_t(dy) * stepScroll->yi();
  // The products are made in 64 bits, then cut to half the range of Integer, which leaves
  // clampAxis() room to add the current offset without overflowing.
  const auto bounded = [](int64_t v) {
    return Integer(std::clamp<int64_t>(v, std::numeric_limits<Integer>::min() / 2,
                                       std::numeric_limits<Integer>::max() / 2));
  };
  if (scrollBy(bounded(across), bounded(down))) mustRedraw(ev, 0);
  return true;
}
