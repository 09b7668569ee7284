/*
 * Keeps the geometry and the look of a scale's line: where it starts, how long and thick it is,
 * and how values map to places on it. loc gives the left end and the axis, lineSize the length and
 * thickness, and linking replaces both with points bound to the record. The page's layout sets the
 * range, the ticks and the error key, which xOf, valueAt and draw then read. Other kinds of line
 * add their parts through makeParts, linkOwnStuff, emptyCopy and copyOwnParts.
 */
#include "scales/trovScaleLine.h"

#include <algorithm>
#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/theCursorUTILS.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "scales/globScale.h"
#include "scales/trovScaleView.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"

namespace {
constexpr Color lineBarColour{0x3A4A6A};
constexpr Color lineErrorColour{0xC01818};
}  // namespace

// Infinity and NaN give the default length and not a limit, and clamp alone would let NaN through.
// A length of 20 becomes 100.
double trovScaleLine::saneLength(double v) {
  if (!std::isfinite(v)) return 800;
  return std::clamp(v, 100.0, 100000.0);
}

// Works as saneLength does: 0.2 becomes 1, 500 becomes 200, and NaN becomes 12.
double trovScaleLine::saneThickness(double v) {
  if (!std::isfinite(v)) return 12;
  return std::clamp(v, 1.0, 200.0);
}

Ref<trovScaleLine> trovScaleLine::create() {
  auto line = make<trovScaleLine>();
  line->makeParts();
  return line;
}

void trovScaleLine::makeParts() {
  category = 1;
  // With the default length of 800 the line runs from -400 to 400, centred on 0.
  loc = make<bPoint>(-400, 0);
  titlePart = qelTextObjectPart::create(nullptr, nullptr);
  titlePart->resp = selfRef(this);
  titlePart->singleLineOnly = true;
  dontClip = true;
  // The bar's colour, which the style panel changes and the record keeps.
  paintInfo = make<paintStyle>();
  paintInfo->set(lineBarColour, lineBarColour, 1, false, false);
  // The handle belongs to the line, and what it reports arrives in action.
  endHandle =
      make<trovHandle>(selfRef(this), 6, 12, 2, theCursorUTILS::cursMainOuverte, theCursorUTILS::cursTraine);
}

Color trovScaleLine::barColour() const {
  // Without a fill the bar takes the line colour, and without that the default of tickColour.
  if (paintInfo && paintInfo->fillColor) return paintInfo->fillColor->c;
  return tickColour();
}

Color trovScaleLine::tickColour() const {
  return paintInfo && paintInfo->drawColor ? paintInfo->drawColor->c : lineBarColour;
}

Ref<uiEditor> trovScaleLine::hasEditor() {
  return titlePart;
}

Ref<pClassID> trovScaleLine::myKind() {
  if (!kind) kind = make<pClassID>("ZOLI");
  return kind;
}

void trovScaleLine::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  // Whatever an older file says, the line stays off the clipboard.
  dontClip = true;
  // loc becomes the stored point itself, so moveTo writes straight into the record.
  loc = stuff->boundAs<pPoint>("POSITION", [&] { return make<pPoint>(loc->x, loc->y); });
  // Each coordinate is repaired on its own: an x of 2000000 returns to -400 while a sound y stays.
  if (!std::isfinite(loc->x) || std::abs(loc->x) > 1e6) loc->x = -400;
  if (!std::isfinite(loc->y) || std::abs(loc->y) > 1e6) loc->y = 0;
  storedSize_ = stuff->boundAs<pPoint>("LINESIZE", [&] { return make<pPoint>(lineSize->x, lineSize->y); });
  // Corrected in the stored point before lineSize takes it over, so length() and thickness() give
  // allowed values from then on.
  storedSize_->x = saneLength(storedSize_->x);
  storedSize_->y = saneThickness(storedSize_->y);
  lineSize = storedSize_;
  globTROV::linkTitleEditor(stuff, titlePart, 0, 0, 18, 2, "explicTitrePage");
  // Last, so that a derived kind finds the place, the size and the title already linked.
  linkOwnStuff();
}

Ref<qelObject> trovScaleLine::clone() {
  // emptyCopy is virtual, so the copy is of this line's own kind although clone is written only
  // here.
  Ref<trovScaleLine> copy = emptyCopy();
  copy->becomes(selfRef(this));
  return copy;
}

void trovScaleLine::becomes(const Ref<qelObject>& other) {
  qelObject::becomes(other);
  Ref<trovScaleLine> line = cast<trovScaleLine>(other);
  // The base's share is copied in any case; the rest needs another scale line as its source.
  if (!line || line.get() == this) return;
  copyPart(titlePart, line->titlePart, selfRef(this));
  // A new point, since the source's may be bound to its record.
  lineSize = make<bPoint>(line->length(), line->thickness());
  copyOwnParts(line);
}

double trovScaleLine::xOf(double v) const {
  // Until a range reads, every value falls on the left end; the test also keeps the division from
  // a span of zero.
  if (!rangeValid || !(last > first)) return left();
  // Not clamped: on a line from -400, 800 long, with the range 0 to 10, the value 5 gives 0 and
  // the value 12 gives 560, beyond the right end.
  return left() + (v - first) / (last - first) * length();
}

double trovScaleLine::valueAt(double x) const {
  if (!rangeValid || !(last > first)) return first;
  const double v = first + (x - left()) / length() * (last - first);
  // On the same line x 0 gives 5, while x 600 gives 12.5 and is brought back to 10. The test above
  // makes sure of first < last, which clamp relies on.
  return std::clamp(v, first, last);
}

String trovScaleLine::readRange(double& firstValue, double& lastValue) {
  // A line without bounds of its own counts in distances from its left end, so its range reads
  // without error.
  firstValue = 0;
  lastValue = length();
  return String();
}

Ref<bRect> trovScaleLine::getBounds() {
  return bounds;
}

void trovScaleLine::moveTo(double x, double y) {
  if (!loc) loc = make<bPoint>(0, 0);
  loc->becomes(x, y);
}

void trovScaleLine::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  // The page lays itself out again at every change of a part, not only when its editor closes.
  if (Ref<qelView> view = myView.lock()) view->internalChange(ev, Variant(Ref<Object>(selfRef(this))));
  mustRedraw(ev, 0);
}

void trovScaleLine::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  // Only the line's own handle is listened to; a nil sender or another sprite is passed over.
  if (!sender || sender != Ref<uiSprite>(endHandle)) return;
  // The page does what the handle's press, drag and release mean.
  if (Ref<qelView> view = myView.lock()) view->action(ev, selfRef(this), command);
}

bool trovScaleLine::isPagesLine() {
  Ref<trovScaleView> page = cast<trovScaleView>(myView.lock());
  // Outside a scale page, or without a view, there is no other line to prefer, so the line counts
  // as the one in use.
  return !page || page->line().get() == this;
}

void trovScaleLine::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!isPagesLine()) return;
  const double x0 = left(), len = length(), t = thickness(), y = axisY();
  // The axis runs through the middle of the bar: at y 0 with thickness 12 the bar covers -6 to 6.
  const double top = y - t / 2;
  const bool apart = globScale::drawnApart(*this, view);
  if (finder && !flyAround && drawsBar()) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x0, top - 2, len, t + 4, 0, false);
  }
  if (view) {
    view->setForeColor(errorKey.empty() ? barColour() : Color(0xF6DADA));
    if (drawsBar()) view->fillRect(x0, top, len, t, 0, false);
    view->setPen(1);
    view->setForeColor(tickColour());
    // Only the ticks in view are drawn: a long line holds thousands.
    auto shown = [&](const tick& k) { return !view->c || view->inView(k.x - 40, top, 80, t + 40); };
    for (const tick& k : ticks) {
      if (!shown(k)) continue;
      // longer wins over labelled, and a tick with neither is the shortest.
      const double h = k.longer ? 14 : (k.labelled ? 8 : 4);
      view->drawLine(k.x, top + t, k.x, top + t + h, true);
    }
    if (!ticks.empty()) {
      // Set before the widths are measured, since stringWidth depends on the current font.
      view->textSettings(globScale::itmSty ? globScale::itmSty->tFont : String(), 10, false, false, false);
      for (const tick& k : ticks) {
        if (k.label.empty() || !shown(k)) continue;
        const double w = view->stringWidth(k.label, false);
        // Centred under the tick: a label 30 wide at x 100 starts at 85. The ascent is added
        // because the text is placed by its baseline.
        view->drawString(k.label, k.x - w / 2, top + t + 10 + view->textAscent(), -999);
        if (!k.under.empty()) {
          const double u = view->stringWidth(k.under, false);
          view->drawString(k.under, k.x - u / 2, top + t + 10 + view->textHeight() + view->textAscent(),
                           -999);
        }
      }
    }
    if (!errorKey.empty()) {
      view->setForeColor(lineErrorColour);
      // The letters are no larger than the bar is thick, so that the message stays inside it: a
      // thickness of 6 gives size 6.
      view->textSettings(globScale::itmSty ? globScale::itmSty->tFont : String(), std::min(10.0, t), true,
                         false, false);
      const String message = generalUtils::MU(errorKey);
      const double w = view->stringWidth(message, false);
      // Centred in the bar: a message 200 wide on a line from -400 to 400 starts at -100.
      view->drawString(message, x0 + (len - w) / 2, top + (t + view->textAscent()) / 2 - 1, -999);
    }
    if (todayX) {
      view->setForeColor(Color(0xE02020));
      view->setPen(1);
      view->drawLine(*todayX, top - 16, *todayX, top + t + 16, true);
    }
    if (isSelected && !flyAround && !apart) winFactory::drawSelectionHalo(view, x0, top, len, t, 3);
  }
  // Outside the test on view, so that the parts also reach the finder in a pass without a view.
  globScale::drawPart(ev, view, finder, titlePart, apart, true, 4, 2, Color(0xFFFFFF));
  for (const Ref<qelTextObjectPart>& part : {firstPart(), lastPart()})
    globScale::drawPart(ev, view, finder, part, apart, true, 2, 2, Color(0xFFFFFF));
  // Drawn last, so that the handle lies over the bar and the parts at the right end.
  if (endHandle && !apart) endHandle->draw(ev, view, finder);
}
