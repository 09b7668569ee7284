/*
 * Lays out members along a cursor, renduX and renduY, and draws them through two graphics of its
 * own, BGV and BGF, that share the origin held in ctxDraw. Adding a member places it and moves the
 * cursor on; newLine starts the next row. Each draw works out the origin from the surface's size,
 * then draws the members in list order, holding back one that asks to be in front.
 */
#include "canvas/btnGroup.h"

#include <algorithm>

#include "canvas/btnTool.h"
#include "canvas/inFrontAskable.h"
#include "canvas/uiButton.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "graphics/bGraphics.h"
#include "menus/menuMatrix.h"
#include "platform/Strings.h"

btnGroup::btnGroup(Integer mx, Integer my, Integer ax, Integer ay)
    : BGF(make<bGraphics>()),
      BGV(make<bGraphics>()),
      ctxDraw(make<bGContext>()),
      margeX(mx),
      margeY(my),
      alignX(ax),
      alignY(ay) {}

// The right edge is noted before the gap is added, so the width has no trailing gap. Two buttons
// 20 wide with a margeX of 4 end at 20 and 44: the width is 44 and the cursor stands at 48. The
// button's delta shifts the button alone, not the cursor.
void btnGroup::addButton(const Ref<uiButton>& b, bool addToList) {
  b->moveTo(renduX + b->delta(0), renduY + b->delta(1));
  if (addToList) addBlindly(b);
  renduX += b->width;
  biggestHeight = std::max(biggestHeight, b->height);
  biggestWidth = std::max(biggestWidth, renduX);
  renduX += margeX;
}

Ref<btnTool> btnGroup::createButton(const Ref<ActionnABLE>& responder, const String& kind, bool toggle,
                                    bool noInactiveIcon, const String& iconName) {
  auto b = make<btnTool>(responder, kind, iconName, toggle, noInactiveIcon, nullptr);
  addButton(b, true);
  return b;
}

void btnGroup::addSpace(Integer w) {
  renduX += w + margeX;
}

// The nested group gets the cursor as its outer margins, which become its origin when it is
// aligned left and top. Its size is read now, so it must be filled before it is added.
void btnGroup::addPanel(const Ref<btnGroup>& g) {
  g->outMargeX = renduX;
  g->outMargeY = renduY;
  addBlindly(g);
  renduX += g->width() + margeX;
  biggestHeight = std::max(biggestHeight, g->height());
}

void btnGroup::addField(const Ref<uiField>& f) {
  if (!f->calcMoveToFromTopPlease)
    f->moveTo(double(renduX) + f->marge, renduY + f->fldHeight / 2.0);
  else
    f->moveTo(double(renduX), double(renduY));
  addBlindly(f);
  renduX += f->fldWidth() + margeX;
  biggestHeight = std::max(biggestHeight, f->fldHeight);
}

void btnGroup::addMatrix(const Ref<menuMatrix>& m) {
  m->moveTo(renduX + m->inset, renduY + m->inset);
  addBlindly(m);
  renduX = toInteger(renduX + m->width() + margeX);
  biggestHeight = toInteger(std::max(double(biggestHeight), m->height()));
}

// With a tallest member of 24, a minHeight of 10 and a margeY of 6, the cursor goes down by 30.
void btnGroup::newLine(Integer minHeight) {
  renduX = 0;
  renduY += std::max(minHeight, biggestHeight) + margeY;
  biggestHeight = 0;
}

Integer btnGroup::height() {
  return renduY + biggestHeight - margeY;
}

Integer btnGroup::width() {
  return biggestWidth;
}

void btnGroup::setMarges(Integer outX, Integer outY) {
  outMargeX = outX;
  outMargeY = outY;
}

void btnGroup::prepareCtx(Integer w, Integer h) {
  switch (alignX) {
    case 1:
      ctxDraw->sx = outMargeX;
      break;
    case 2:
      // A group 100 wide on a surface of 300 starts at 150 - 50 = 100.
      ctxDraw->sx = toInteger(w / 2.0 - width() / 2.0);
      break;
    case 3:
      ctxDraw->sx = w - outMargeX - width();
      break;
    default:
      break;
  }
  switch (alignY) {
    case 1:
      ctxDraw->sy = outMargeY;
      break;
    case 2:
      ctxDraw->sy = toInteger(h / 2.0 - height() / 2.0);
      break;
    case 3:
      ctxDraw->sy = h - outMargeY - height();
      break;
    default:
      break;
  }
}

// Remembers the cursor's x and the last index, so that later members can be replaced.
void btnGroup::fixedPartHere() {
  fixedPartX = renduX;
  fixedPartTot = uBound();
}

void btnGroup::fixedPartClean() {
  renduX = fixedPartX;
  const Integer n = uBound() - fixedPartTot;
  // The followers move down after each removal, so the same index is removed n times: with a last
  // fixed index of 2 and an upper bound of 5, index 3 goes three times.
  for (Integer i = 0; i < n; ++i) removeBlindly(fixedPartTot + 1);
}

void btnGroup::fixedPartAdd(const Ref<uiList>& list, Integer spaceWidth) {
  fixedPartClean();
  // A null list leaves just the fixed part.
  if (!list) return;
  for (Integer i = 0; i <= list->uBound(); ++i) {
    auto tool = cast<btnTool>(list->getBlindly(i));
    if (tool)
      addButton(tool, true);
    else
      addSpace(spaceWidth);
  }
}

void btnGroup::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (dontShowAtAll) return;
  drawPrepare(ev, view, finder);
  drawVisible(ev, BGV, BGF);
}

void btnGroup::drawPrepare(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  // Must come before the surface's context is added, as it assigns the offsets and would overwrite
  // the sum.
  prepareCtx(view->width(), view->height());
  ctxDraw->add(view->Context());
  BGV->use(view, ctxDraw);
  BGF->use(finder, ctxDraw);
}

void btnGroup::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // A member may change the list while it draws: the index is checked at every step.
  Ref<uiSprite> inFront;
  for (Integer i = 0; i <= uBound(); ++i) {
    Ref<uiSprite> s = getBlindly(i);
    if (!s) continue;
    Ref<inFrontAskable> asking = cast<inFrontAskable>(s);
    // Only the first member that asks is held back; further ones are drawn in their turn.
    if (asking && asking->asksToBeInFront() && !inFront)
      inFront = s;
    else
      s->draw(ev, view, finder);
  }
  if (inFront) inFront->draw(ev, view, finder);
}

// A sprite that is not a member leaves none asking.
void btnGroup::bringToFront(const Ref<uiSprite>& sprite) {
  for (Integer i = 0; i <= uBound(); ++i)
    if (Ref<inFrontAskable> asking = cast<inFrontAskable>(getBlindly(i)))
      asking->setAskingToBeInFront(getBlindly(i) == sprite);
}
