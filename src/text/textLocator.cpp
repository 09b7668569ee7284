/*
 * Copies, moves and prints a place in a text, and notes in pleaseRefresh which side was set last;
 * a later setCH or setXY replaces the earlier request.
 */
#include "text/textLocator.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

textLocator::textLocator(const Ref<textLocator>& other) {
  becomes(other);
}

void textLocator::becomes(const Ref<textLocator>& other) {
  const textLocator& o = *other;
  ch = o.ch;
  h = o.h;
  inactive = o.inactive;
  pgiNo = o.pgiNo;
  src = o.src;
  wrapLine = o.wrapLine;
  x = o.x;
  y = o.y;
  peekTxStyle = o.peekTxStyle;
  peekPgStyle = o.peekPgStyle;
}

void textLocator::becomes(const Ref<textLocator>& other, const Ref<textPresenter>& text) {
  becomes(other);
  // The call above leaves pleaseRefresh alone and copies other's src, so both are settled after
  // it.
  pleaseRefresh = other->pleaseRefresh;
  src = text;
}

void textLocator::dump() {
  trace::put(toStr());
}

// Leaves pleaseRefresh as it was, so a move asks for no recomputing of ch.
void textLocator::moveBy(double dx, double dy) {
  x += dx;
  y += dy;
}

String textLocator::toStr() const {
  return "CHLOC:[    " + Str(ch) + "    ] " + String(inactive ? "True" : "False") + " " +
         (peekTxStyle ? peekTxStyle->toStr() : String("PEEK=NIL"));
}

void textLocator::setCH(Integer position) {
  ch = position;
  pleaseRefresh = 1;
}

void textLocator::setXY(double px, double py) {
  x = px;
  y = py;
  pleaseRefresh = 2;
}

void textLocator::needChar2Loc() {
  pleaseRefresh = 1;
}
