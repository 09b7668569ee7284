#include "menus/menuMatrix.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "menus/menuServices.h"
#include "menus/pseudoListable.h"
#include "platform/Wait.h"

Ref<menuMatrix> menuMatrix::create(const Ref<ActionnABLE>& responder, Integer viewWidth, Integer viewHeight,
                                   Integer columns, Integer cellWidth, Integer cellHeight, Integer in,
                                   Integer gap) {
  auto grid = make<menuMatrix>();
  grid->construct(responder, viewWidth, viewHeight, columns, cellWidth, cellHeight, in, gap);
  return grid;
}

void menuMatrix::construct(const Ref<ActionnABLE>& responder, Integer viewWidth, Integer viewHeight,
                           Integer columns, Integer cellWidth, Integer cellHeight, Integer in, Integer gap) {
  // The cell arithmetic divides by the column count: at least one.
  nbCols = std::max<Integer>(columns, 1) - 1;
  inset = in;
  worldPort = make<bPoint>(0, 0);
  scrollMax = make<bPoint>(0, 0);
  viewRect = make<bRect>(0, 0, 0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  construScrollers();
  resp = responder;
  theBossDrawEverything = cast<pseudoListable>(responder) != nullptr;
  cellPort = make<bPoint>(0, 0);
  selected = -1;
  oldSel = -1;
  keepCtx = make<bGContext>();
  setHue(210);
  menuLook = true;
  scaleCellContent = false;
  inactiveVeil = make<bVeil>(Color(0xF0F0F0), 70);
  interGrid = gap;
  resize(viewWidth, viewHeight, cellWidth, cellHeight);
  pseudoCTX = make<bGContext>();
  pseudoFinder = make<bGraphics>();
}

void menuMatrix::construScrollers() {
  Ref<scrollABLE> me = cast<scrollABLE>(selfRef(this));
  scrollers[1] = make<uiScroller>(me, 16, 16, 1);
  scrollers[1]->hideWhenFull = true;
  scrollers[0] = make<uiScroller>(me, 16, 16, 0);
  scrollers[0]->hideWhenFull = true;
  scrolSize = 10;
}

void menuMatrix::setHue(Integer hue) {
  colors[0] = mathAndGraphics::HSB(hue, 20, 50);
  colors[1] = mathAndGraphics::HSB(hue, 20, 80);
  colors[2] = mathAndGraphics::HSB(hue, 3, 95);
  colors[3] = mathAndGraphics::HSB(hue, 20, 20);
  for (size_t i = 0; i < 4; ++i) {
    for (const Ref<uiScroller>& bar : scrollers)
      if (bar) bar->colors[i] = colors[i];
    Wait::backgroundYield();
  }
  colors[4] = mathAndGraphics::HSB(54, 80, 100);
}

void menuMatrix::resize(Integer viewWidth, Integer viewHeight, Integer cellWidth, Integer cellHeight) {
  const Integer m = 2 * inset;
  viewRect->setW(viewWidth + m);
  viewRect->setH(viewHeight + m);
  if (!viewCache) {
    viewCache = make<clippingCache>(viewWidth, viewHeight);
    viewCache->prepareContextClean();
  } else {
    viewCache->resize(viewWidth, viewHeight);
  }
  viewPort->becomes(viewWidth, viewHeight);
  if (scrollers[1]) scrollers[1]->resize(scrolSize, viewHeight + m);
  Integer columns = nbCols + 1, room = viewWidth;
  if (columns > 1)
    room = viewWidth - nbCols * interGrid;
  else
    columns = 1;
  Integer cw = cellWidth;
  if (cw < 1) cw = Integer(std::floor(double(room) / columns));
  if (room < columns * cw && scrollers[0]) scrollers[0]->resize(Integer(viewRect->w()), scrolSize);
  Integer ch = cellHeight;
  if (ch < 1) ch = cw;
  cellPort->becomes(cw, ch);
  if (!cellCache)
    cellCache = make<clippingCache>(cw, ch);
  else
    cellCache->resize(cw, ch);
  moveScrollers();
}

void menuMatrix::moveScrollers() {
  if (!viewRect) return;
  const Integer x = Integer(viewRect->x()), y = Integer(viewRect->y());
  if (Ref<uiScroller> v = scrollers[1]) v->loc->becomes(x + viewRect->w() - v->wh->x, y);
  if (Ref<uiScroller> h = scrollers[0]) h->loc->becomes(x, y + viewRect->h() - h->wh->y);
}

void menuMatrix::moveTo(Integer x, Integer y) {
  if (!viewRect) return;
  viewRect->setX(x - inset);
  viewRect->setY(y - inset);
  moveScrollers();
}

double menuMatrix::width() {
  return viewRect->w();
}

double menuMatrix::height() {
  return viewRect->h();
}

Ref<bRect> menuMatrix::getBounds() {
  bounds->becomes(viewRect);
  return bounds;
}

void menuMatrix::setActivate(bool active) {
  inactif = !active;
  if (!active) selected = -1;
}

void menuMatrix::prepare(const Ref<uiList>& list, Integer selection) {
  if (list) {
    for (Integer i = 0; i <= list->uBound(); ++i) {
      addBlindly(list->getBlindly(i));
      Wait::backgroundYield();
    }
  }
  oldSel = selected;
  selected = selection;
}

void menuMatrix::prepare(Integer selection) {
  oldSel = selected;
  selected = selection;
}

Color menuMatrix::drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface) {
  const Integer x = Integer(viewRect->x()), y = Integer(viewRect->y());
  const Integer w = Integer(viewRect->w()), h = Integer(viewRect->h());
  if (surface) {
    surface->setForeColor(colors[0]);
    surface->fillRect(x, y, w, h, 0, false);
    surface->setForeColor(colors[1]);
    surface->fillRect(x + 1, y + 1, w - 1, h - 1, 0, false);
    surface->setForeColor(colors[2]);
    surface->fillRect(x + 2, y + 2, w - 3, h - 3, 0, false);
  }
  drawInfo(ev, surface, x, y);
  return colors[2];
}

void menuMatrix::drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface) {
  const Color inside = drawBorder(ev, surface);
  if (viewCache) viewCache->clean(inside);
}

void menuMatrix::drawInfo(const Ref<uiEvent>&, const Ref<bGraphics>& surface, Integer x, Integer y) {
  if (infopic && surface) surface->drawPicture(infopic, x - infopic->Width(), y);
}

Integer menuMatrix::lastIndex() {
  if (theBossDrawEverything) {
    Ref<pseudoListable> boss = cast<pseudoListable>(resp.lock());
    return boss ? boss->totalItems(selfRef(this)) : -1;
  }
  return uBound();
}

void menuMatrix::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<menuMatrix> me = selfRef(this);
  Ref<pseudoListable> boss = theBossDrawEverything ? cast<pseudoListable>(resp.lock()) : nullptr;
  if (theBossDrawEverything && !boss) return;
  const Integer last = boss ? boss->totalItems(me) : uBound();
  if (!boss && (!cellCache || cellCache->bad)) return;
  if (!viewCache || !view) return;
  // An inactive grid cannot be hit: it uses no finder for the rest of the draw.
  Ref<bGraphics> hit = inactif ? nullptr : finder;
  if (hit) {
    Ref<CLKIDactivable> owner = me;
    if (boss && scrollers[1] && boss->willUseTheFinder(me)) owner = scrollers[1];
    hit->setFindColor(owner);
    hit->fillRect(viewRect, 0, false);
  }
  if (Ref<bGContext> vc = view->Context())
    keepCtx->becomes(vc);
  else
    keepCtx = make<bGContext>();
  pseudoCTX->becomesAdd(keepCtx, viewCache->ctx);
  pseudoFinder->use(hit, pseudoCTX);
  const Integer cw = Integer(cellPort->x), ch = Integer(cellPort->y);
  const Integer px = Integer(viewRect->x() + inset), py = Integer(viewRect->y() + inset);
  drawBackground(ev, view);
  const double left = -viewCache->ctx->sx, top = -viewCache->ctx->sy;
  const double right = left + viewCache->width, bottom = top + viewCache->height;
  if (boss) boss->drawPrepare(me, last, ev, view);
  Integer x = 0, y = 0, col = 0, maxX = 0;
  for (Integer i = 0; i <= last; ++i) {
    const bool visible = left <= x + cw && x <= right && top <= y + ch && y <= bottom;
    if (visible) {
      if (boss) {
        boss->drawItem(me, i, last, x, y, ev, viewCache->BVG, pseudoFinder);
      } else if (Ref<uiSprite> cell = getBlindly(i)) {
        if (Ref<bRect> b = cell->getBounds())
          cellCache->prepareContextViewAll(b, scaleCellContent);
        else
          cellCache->prepareContextClean();
        cellCache->clean(menuLook && i == selected ? colors[4] : Color(0xFFFFFF));
        cell->draw(ev, cellCache->BVG, nullptr);
        viewCache->BVG->drawPicture(cellCache->picBuffer, x, y);
        if (!menuLook && i == selected) menuServices::drawSelectionHalo(viewCache->BVG, x, y, cw, ch, 0);
      }
    }
    if (i < last) {
      ++col;
      if (col > nbCols) {
        x = 0;
        y += ch + interGrid;
        col = 0;
      } else {
        x += cw + interGrid;
        maxX = std::max(maxX, x);
      }
    }
    Wait::backgroundYield();
  }
  worldPort->becomes(maxX + cw, y + ch);
  scrollMax->becomes(std::min<double>(0, viewPort->x - (maxX + cw)),
                     std::min<double>(0, viewPort->y - (y + ch)));
  if (!checkScrollAfterDrawDONE) {
    trace::put("DOING checkScrollAfterDrawDONE=FALSE once......");
    checkScrollAfterDrawDONE = true;
    if (checkScrollNeeded()) {
      trace::put("? ? ? recursive DRAW");
      draw(ev, view, hit);
      return;
    }
  }
  view->drawPicture(viewCache->picBuffer, px, py);
  if (!inactif) {
    for (const Ref<uiScroller>& bar : scrollers)
      if (bar) bar->draw(ev, view, finder);
  } else {
    inactiveVeil->draw(view, px, py, viewCache->width, viewCache->height);
  }
}

Integer menuMatrix::locateMouse(const Ref<uiEvent>& ev) {
  const Integer mx = Integer(ev->mousex - keepCtx->sx - viewRect->x() - inset);
  const Integer my = Integer(ev->mousey - keepCtx->sy - viewRect->y() - inset);
  const double pitchX = cellPort->x + interGrid, pitchY = cellPort->y + interGrid;
  if (pitchX <= 0 || pitchY <= 0) return -1;
  const Integer column = Integer((mx - viewCache->ctx->sx) / pitchX);
  const Integer row = Integer((my - viewCache->ctx->sy) / pitchY);
  // Only cells of the grid: not the pixels right of the last column, nor below the last item.
  if (column < 0 || column > nbCols || row < 0) return -1;
  const Integer index = row * (nbCols + 1) + column;
  return index <= lastIndex() ? index : -1;
}

bool menuMatrix::mouseDown(const Ref<uiEvent>& ev) {
  oldSel = selected;
  selected = locateMouse(ev);
  if (theBossDrawEverything) {
    if (Ref<ActionnABLE> r = resp.lock()) r->action(ev, selfRef(this), Variant("mDown"));
  } else if (selected != oldSel) {
    mustRedraw(ev, 0);
  }
  return true;
}

void menuMatrix::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (evNow->still) return;
  selected = locateMouse(evNow);
  if (selected < 0) {
    selected = oldSel;
    mustRedraw(evNow, 0);
  } else if (selected != oldSel) {
    mustRedraw(evNow, 0);
  }
}

void menuMatrix::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  selected = locateMouse(evNow);
  if (selected < 0) selected = oldSel;
  mustRedraw(evNow, 0);
  checkScrollNeeded(evNow);
  // Only a cell of the grid is reported.
  if (selected < 0 || selected > lastIndex()) return;
  if (Ref<ActionnABLE> r = resp.lock()) r->action(evNow, selfRef(this), Variant("MATRIX"));
}

void menuMatrix::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursDoigt);
}

bool menuMatrix::mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY) {
  if (ev->sp.get() == this) {
    if (scrollBy(-4 * deltaX, -4 * deltaY)) mustRedraw(ev, 0);
    return true;
  }
  trace::put("MOUSEWHEEL is over something else than me! (a menuMatrix)");
  return false;
}

bool menuMatrix::scrollTo(Integer offsetX, Integer offsetY) {
  if (!viewCache || !viewCache->ctx) return false;
  Ref<bGContext> c = viewCache->ctx;
  if (c->sx == offsetX && c->sy == offsetY) return false;
  c->sx = offsetX;
  c->sy = offsetY;
  return true;
}

bool menuMatrix::scrollBy(Integer dx, Integer dy) {
  if (!viewCache || !viewCache->ctx) return false;
  const Integer sx = viewCache->ctx->sx, sy = viewCache->ctx->sy;
  auto step = [](Integer now, Integer d, double most) {
    if (d < 0) return std::max(Integer(most), now + d);
    if (d > 0) return std::min<Integer>(0, now + d);
    return now;
  };
  return scrollTo(step(sx, dx, scrollMax->x), step(sy, dy, scrollMax->y));
}

bool menuMatrix::checkScrollNeeded() {
  if (!viewCache || !viewCache->ctx) return false;
  if (worldPort->y <= viewPort->y) {
    if (scrollTo(0, 0)) {
      trace::put("WOOOPS! content is smaller than viewer, scroll back to (0,0)");
      return true;
    }
  }
  if (selected < 0) return false;
  const Integer columns = nbCols + 1;
  const double cw = cellPort->x, ch = cellPort->y;
  const Integer x0 = Integer((selected % columns) * (cw + interGrid)), x1 = Integer(x0 + cw);
  const Integer y0 = Integer((selected / columns) * (ch + interGrid)), y1 = Integer(y0 + ch);
  const Integer left = -viewCache->ctx->sx, top = -viewCache->ctx->sy;
  const Integer right = left + viewCache->width, bottom = top + viewCache->height;
  const Integer dx = x0 < left ? left - x0 : right < x1 ? right - x1 : 0;
  const Integer dy = y0 < top ? top - y0 : bottom < y1 ? bottom - y1 : 0;
  if (dx != 0 || dy != 0) return scrollBy(dx, dy);
  return false;
}

bool menuMatrix::keyMove(const Ref<uiEvent>& ev, Integer code) {
  if (inactif) return false;
  // Counting the items may hand the selection back to the owner's chosen item: it is read after.
  const Integer last = lastIndex();
  if (last < 0) return false;
  const Integer row = nbCols + 1;
  const double rowHeight = cellPort->y + interGrid;
  const Integer page = row * std::max<Integer>(1, rowHeight > 0 ? Integer(viewPort->y / rowHeight) : 1);
  const Integer from = selected;
  Integer to = from;
  switch (code) {
    case 30:
      to = from < 0 ? last : from - row;
      break;
    case 31:
      to = from < 0 ? 0 : from + row;
      break;
    case 11:
      to = from < 0 ? 0 : from - page;
      break;
    case 12:
      to = from < 0 ? 0 : from + page;
      break;
    case 1:
      to = 0;
      break;
    case 4:
      to = last;
      break;
    default:
      return false;
  }
  to = std::clamp<Integer>(to, 0, last);
  if (to == from) return true;
  oldSel = from;
  selected = to;
  checkScrollNeeded();
  if (ev) mustRedraw(ev, 0);
  if (Ref<ActionnABLE> r = resp.lock()) r->action(nullptr, selfRef(this), Variant("MATRIX"));
  return true;
}

void menuMatrix::checkScrollNeeded(const Ref<uiEvent>& ev) {
  if (checkScrollNeeded() && ev) mustRedraw(ev, 0);
}

void menuMatrix::scrollDirectThumb(const Ref<uiEvent>& ev, double viewStart, Integer orientation) {
  if (!viewCache || !viewCache->ctx) return;
  const Integer offset = Integer(-viewStart);
  const bool moved =
      orientation == 0 ? scrollTo(offset, viewCache->ctx->sy) : scrollTo(viewCache->ctx->sx, offset);
  if (moved) mustRedraw(ev, 0);
}

void menuMatrix::getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) {
  if (!metrics || !viewCache || !viewCache->ctx) return;
  if (orientation == 0)
    metrics->worldChanged(0, worldPort->x, -viewCache->ctx->sx, viewPort->x);
  else
    metrics->worldChanged(0, worldPort->y, -viewCache->ctx->sy, viewPort->y);
}

void menuMatrix::scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>&, Integer direction,
                                 Integer orientation) {
  const bool moved = orientation == 0 ? scrollBy(Integer(-direction * (cellPort->x + interGrid)), 0)
                                      : scrollBy(0, Integer(-direction * (cellPort->y + interGrid)));
  if (moved) mustRedraw(ev, 0);
}

void menuMatrix::scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer direction,
                                 Integer orientation) {
  scrollDeltaLine(ev, metrics, 5 * direction, orientation);
}
