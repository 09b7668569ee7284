/*
 * Keeps a page of one line with items standing along it by value: points in rows above the bar,
 * spans in rows below. Edits seldom lay out at once; they note that a whole layout is owed or that
 * one item changed, and layoutIfOwed settles this before the page is drawn or its bounds are
 * computed. A whole layout goes from the line's range and end parts to the ticks, then the items,
 * then the title, each step reading what the one before placed. It also keeps the packed rows, so
 * that a few changed items can be placed again alone; when that fails, the whole layout runs
 * instead. Drags and length changes write into the items and the line, with the former state held
 * for undo.
 */
#include "scales/trovScaleView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undos.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Beep.h"
#include "platform/Date.h"
#include "scales/globScale.h"
#include "scales/keptRows.h"
#include "scales/scaleValues.h"
#include "scales/trovNumericItem.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentLine.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeItem.h"
#include "scales/trovTimeline.h"
#include "scales/undoScaleLine.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"
#include "store/pTextPresenter.h"
#include "study/document/globTROV.h"
#include "text/textPresenter.h"

using generalUtils::MU;

// The two class codes decide what newAnyObject and newItem build, which ticks are drawn, which
// buttons are shown and how an insertion is named for undo.
trovScaleView::trovScaleView(const String& lineClass, const String& itemClass)
    : lineClassCode(lineClass), itemClassCode(itemClass) {
  keepsUnbuiltEntries = true;
}

// --- Objects

Ref<trovScaleLine> trovScaleView::line() {
  // The first line in list order is the page's line. A further one in the content gets no layout
  // here, and callers have to cope with null when there is none.
  for (const Ref<uiSprite>& s : content().objects()->spList)
    if (Ref<trovScaleLine> l = cast<trovScaleLine>(s)) return l;
  return nullptr;
}

std::vector<Ref<trovScaleItem>> trovScaleView::items() {
  std::vector<Ref<trovScaleItem>> out;
  for (const Ref<uiSprite>& s : content().objects()->spList)
    if (Ref<trovScaleItem> i = cast<trovScaleItem>(s)) out.push_back(i);
  return out;
}

// A code equal to the page's line or item code gets the matching kind of object, with myView set
// before it is handed out; other codes go to the base view. A line code that is neither TILI nor
// NULI makes a segment line, and an item code that is neither TIIT nor NUIT a plain scale item.
Ref<qelObject> trovScaleView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, lineClassCode)) {
    Ref<trovScaleLine> made;
    if (sameText(lineClassCode, "TILI"))
      made = trovTimeline::create();
    else if (sameText(lineClassCode, "NULI"))
      made = trovNumericLine::create();
    else
      made = trovSegmentLine::create();
    made->myView = selfRef(this);
    return made;
  }
  if (code && sameText(code->k4, itemClassCode)) {
    Ref<trovScaleItem> made = newItem();
    made->myView = selfRef(this);
    return made;
  }
  return trovView::newAnyObject(code);
}

Ref<trovScaleItem> trovScaleView::newItem() {
  if (sameText(itemClassCode, "TIIT")) return trovTimeItem::create();
  if (sameText(itemClassCode, "NUIT")) return trovNumericItem::create();
  return trovScaleItem::create();
}

void trovScaleView::loadDefaultContent() {
  // A page that already has its line is left alone, so a second call adds no second line.
  if (line()) return;
  Ref<qelObject> made = newAnyObject(make<pClassID>(lineClassCode));
  if (!made) return;
  newIDforObject(made);
  contentObjectInsert(made, -1);
  layoutLater();
}

void trovScaleView::linkLoadedContent() {
  layoutLater();
}

// Two ways to the same title: the first function reads the stored records and gives nullopt when
// they cannot tell, the second asks the built line. Both fall back on the base view's title when
// the line's own is blank.
String trovScaleView::myInsideTitle() {
  return content().answer<String>(
      [this]() -> std::optional<String> {
        // A page not built yet names itself from its line's record: listing the index builds no page.
        Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
        if (!store || !content().contentID) return std::nullopt;
        for (Integer i = 0; i <= content().contentID->uBound(); ++i) {
          Ref<ddID> id = content().contentID->get(store, i);
          if (!id) continue;
          auto bag = make<ddStuff>();
          bag->setGather(id);
          auto code = bag->at("CLASS").objectAs<pClassID>();
          if (!code || !sameText(code->k4, lineClassCode)) continue;
          auto title = bag->at("USER-TITLE").objectAs<pTextPresenter>();
          // A record without a title part is not the same as a blank title: here the question
          // stays open, while a blank text gives the base view's title.
          if (!title) return std::nullopt;
          const String text = title->xtractData("");
          return Trim(text).empty() ? trovView::myInsideTitle() : text;
        }
        return std::nullopt;
      },
      [this] {
        if (Ref<trovScaleLine> l = line())
          if (l->titlePart && !Trim(l->titlePart->text()).empty()) return l->titlePart->text();
        return trovView::myInsideTitle();
      });
}

bool trovScaleView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  const bool segments = sameText(lineClassCode, "ZOLI");
  myButtons = globTROV::createSharedButtonsList(
      myButtons, chrome, globTROV::globBtnReference(segments ? "segmentView" : "scaleView"));
  return true;
}

// --- Layout

namespace {
// Marks the page as laying out until the scope ends, however it ends.
struct layingNow {
  bool& flag;
  explicit layingNow(bool& f) : flag(f) { flag = true; }
  ~layingNow() { flag = false; }
  // A copy would clear the flag in its own destructor while the layout is still running.
  layingNow(const layingNow&) = delete;
  layingNow& operator=(const layingNow&) = delete;
};
}  // namespace

void trovScaleView::internalChange(const Ref<uiEvent>& ev, const Variant& cause) {
  trovView::internalChange(ev, cause);
  // A change told by one of the items (a part typed into, a selection) is that item's alone.
  if (Ref<trovScaleItem> item = cause.isObject() ? cast<trovScaleItem>(cause.objectValue()) : nullptr)
    layoutItemLater(item);
  else
    layoutLater();
  // Nothing has been laid out yet at this point; the redraw leads to drawVisible, which settles
  // what is owed.
  if (ev) mustRedraw(ev, 0);
}

void trovScaleView::layoutItemLater(const Ref<trovScaleItem>& item) {
  // A few at once; beyond that the whole layout is as quick.
  constexpr size_t mostChanged = 16;
  // Single changes are worth noting only while there are kept rows to change. With 16 items noted,
  // the next call asks for the whole layout, even if its item is already among them.
  if (!packingKept_ || changedItems_.size() >= mostChanged) {
    layoutLater();
    return;
  }
  for (const WeakRef<trovScaleItem>& w : changedItems_)
    if (w.lock() == item) return;
  // Held weakly, so a note does not keep a removed item alive; layoutChangedItems gives up when it
  // meets one that is gone.
  changedItems_.push_back(item);
}

void trovScaleView::contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) {
  trovView::contentPostProcessing(objs, inserted);
  layoutLater();
}

void trovScaleView::contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) {
  trovView::contentPostAbsorbing(copies);
  layoutLater();
}

void trovScaleView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  // An item that showed its parts while selected or edited folds them once it is neither: closing an
  // editor tells the page nothing.
  for (const WeakRef<trovScaleItem>& w : partsShownItems_)
    if (Ref<trovScaleItem> i = w.lock(); i && !showsParts(*i)) layoutItemLater(i);
  // Has to come after the check for items to fold, which may add to the changed ones, and before
  // the stems, which would otherwise be drawn for outdated places.
  layoutIfOwed();
  // The stems first: a flag of a higher row is drawn over the stems that pass behind it.
  if (view)
    for (const Ref<uiSprite>& s : content().objects()->spList)
      if (Ref<trovScaleItem> i = cast<trovScaleItem>(s)) i->drawStem(view);
  trovView::drawVisible(ev, view, finder);
}

void trovScaleView::layoutIfOwed() {
  // No layout while objects are being dragged: measureItem sets dragDX and dragDY to zero, and
  // toolSelectDragEnd still needs them to find the row of the drop. What is owed stays noted until
  // a later call.
  if (dragObjects && dragObjects->uBound() >= 0) return;
  // The cheap way first. If it gives up, the whole layout is owed and follows at once.
  if (!layoutOwed_ && !changedItems_.empty() && !layoutChangedItems()) layoutOwed_ = true;
  if (layoutOwed_) layoutScale();
}

void trovScaleView::recalcBoundsInternal() {
  layoutIfOwed();
  trovView::recalcBoundsInternal();
}

void trovScaleView::layoutScale() {
  // A call made from inside a running layout, for instance when something asks for bounds, returns
  // here. It leaves layoutOwed_ as it is, so a request is not lost.
  if (laying_) return;
  const layingNow laying{laying_};
  // Cleared before the work starts, so that whatever is asked for during the layout counts as new.
  // The kept packing is dropped too: if there is no line, or the items cannot be kept, no outdated
  // rows remain in use.
  layoutOwed_ = false;
  changedItems_.clear();
  packingKept_ = false;
  Ref<trovScaleLine> l = line();
  if (!l) return;
  layoutZones(l);
  double first = 0, last = 1;
  // readRange gives an error key, empty on success. On failure the line keeps its former first and
  // last, but rangeValid is false, so there are no ticks and the items are spread evenly.
  l->errorKey = l->readRange(first, last);
  l->rangeValid = l->errorKey.empty();
  if (l->rangeValid) {
    l->first = first;
    l->last = last;
  }
  const double x0 = l->left(), len = l->length(), t = l->thickness(), y = l->axisY();
  // The parts under the ends: the first at the left end, the last ending at the right end.
  const double under = y + t / 2 + 30;
  if (Ref<qelTextObjectPart> p = l->firstPart()) {
    // Centring needs the part's present width, so it is measured before it is moved.
    p->recalcIntern();
    p->moveTo(uiTextEditor::centredLeft(x0, p->topW, 0), under + p->topA);
    p->recalcIntern();
  }
  if (Ref<qelTextObjectPart> p = l->lastPart()) {
    p->recalcIntern();
    p->moveTo(uiTextEditor::centredLeft(x0 + len, p->topW, 0), under + p->topA);
    p->recalcIntern();
    if (Ref<qelTextObjectPart> u = l->unitPartAfterLast()) {
      u->recalcIntern();
      u->moveTo(p->topX + p->topW + 6, under + u->topA);
      u->recalcIntern();
    }
  }
  // The unit once, after the last number.
  if (Ref<trovNumericLine> numbers = cast<trovNumericLine>(l); numbers && numbers->unitPart) {
    Ref<qelTextObjectPart> lastPart = l->lastPart();
    const Ref<qelTextObjectPart>& unit = numbers->unitPart;
    unit->recalcIntern();
    // The last number is centred on the line's end, so half its width lies beyond it. With the end
    // at 500 and a number 40 wide, the unit starts at 500 + 20 + 6 = 526.
    unit->moveTo(x0 + len + (lastPart ? lastPart->topW / 2 : 0) + 6, under + unit->topA);
    unit->recalcIntern();
  }
  // While the handle is being dragged, a layout leaves it at the dragged length and not at the
  // line's real one; a draggedLength of 0 means no such drag.
  if (l->endHandle) l->endHandle->moveTo(x0 + (l->draggedLength > 0 ? l->draggedLength : len), y - t / 2);
  layoutTicks(l);
  std::vector<Ref<trovScaleItem>> list = items();
  layoutItems(l, list);
  if (packingKept_) {
    // What the kept rows were computed from. layoutChangedItems compares all three with the
    // present state and gives up on a difference.
    keptAxis_ = keptAxisOf(l, l->first, l->last);
    keptLine_ = l.get();
    keptSprites_ = content().objects()->spList.size();
  }
  // The title above the highest flag.
  double top = y - t / 2 - 20;
  for (const Ref<trovScaleItem>& i : list)
    if (i->box) top = std::min(top, i->box->y());
  placeTitleAndBounds(l, top);
}

// The numbers of the line that the items' places depend on, compared exactly with keptAxis_. If
// measureItem or placeInRow comes to read another property of the line, it has to be added here,
// or changed items would be placed among rows that no longer fit.
std::vector<double> trovScaleView::keptAxisOf(const Ref<trovScaleLine>& l, double first, double last) {
  return {first, last, l->left(), l->length(), l->thickness(), l->axisY()};
}

// Takes the upper edge of the highest item, so the items must have their places first. With top at
// 100 and a title 20 high, the title's upper edge comes to 100 - 14 - 20 = 66.
void trovScaleView::placeTitleAndBounds(const Ref<trovScaleLine>& l, double top) {
  const double x0 = l->left(), len = l->length(), t = l->thickness(), y = l->axisY();
  if (l->titlePart) {
    l->titlePart->recalcIntern();
    l->titlePart->moveTo(uiTextEditor::centredLeft(x0 + len / 2, l->titlePart->topW, len),
                         top - 14 - l->titlePart->topH + l->titlePart->topA);
    l->titlePart->recalcIntern();
  }
  // The line's bounds hold all it draws: the bar, the ticks and their labels, the end's arrow, the parts
  // under the ends and the title.
  auto whole = make<bRect>(x0, y - t / 2, len + t * 1.2 + 1, t + 10 + 2 * 14 + 2);
  if (Ref<trovHandle> h = l->endHandle) whole->addRect(h->bounds);
  // A part without width or height still counts as 1 by 1 at its place.
  for (const Ref<qelTextObjectPart>& p :
       {l->titlePart, l->firstPart(), l->lastPart(), l->unitPartAfterLast()})
    if (p) whole->addRect(make<bRect>(p->topX, p->topY, std::max(p->topW, 1.0), std::max(p->topH, 1.0)));
  l->bounds->becomes(whole->x(), whole->y(), whole->w(), whole->h());
}

void trovScaleView::layoutTicks(const Ref<trovScaleLine>& l) {
  // The ticks follow from the range, the line's place and length and the parts under its ends: a change
  // of an item leaves them as they were.
  Ref<qelTextObjectPart> firstShown = l->firstPart(), lastShown = l->lastPart();
  // A missing end part gives -1, which no measured width equals, so adding or removing an empty
  // part is noticed too.
  std::vector<double> key{l->rangeValid ? 1.0 : 0.0,
                          l->first,
                          l->last,
                          l->left(),
                          l->length(),
                          l->axisY(),
                          firstShown ? firstShown->topW : -1,
                          lastShown ? lastShown->topW : -1};
  if (key == ticksKey_ && l.get() == ticksLine_) return;
  ticksKey_ = std::move(key);
  ticksLine_ = l.get();
  // Emptied before the test of the range, so that a range that no longer reads leaves no old ticks
  // or mark of today behind.
  l->ticks.clear();
  l->todayX.reset();
  if (!l->rangeValid || sameText(lineClassCode, "ZOLI")) return;
  const bool timeline = l->isTimeline();
  auto style = make<textStyle>();
  style->set(globScale::itmSty ? globScale::itmSty->tFont : String(), 10, false, false, false, Color(0));
  auto widthOf = [&](const String& text) {
    auto label = make<textMetrics>(text, style);
    return double(label->width);
  };
  // The widest label of a step: those of the two ends and of a few values between stand for all of them.
  auto widest = [&](const scaleValues::step& s) {
    double w = 0;
    for (double f : {0.0, 0.37, 0.5, 0.73, 1.0})
      w = std::max(w, widthOf(scaleValues::tickLabel(s, l->first + f * (l->last - l->first), timeline)));
    return w;
  };
  // The measuring function is passed and not a width, because how wide the labels are depends on
  // the step being tried.
  l->step = scaleValues::chooseStep(timeline, l->first, l->last, l->length(), widest);
  // Only the ticks in view of some window would need drawing; the line is at most 100,000 units long, so
  // the count of its labelled ticks stays within what the step allows.
  const double x0 = l->left(), len = l->length();
  const double span = l->last - l->first;
  // Straight proportion: with a range of 0 to 10 on a line starting at 100 and 500 long, the value
  // 4 stands at 100 + 0.4 * 500 = 300.
  auto xOf = [&](double v) { return x0 + (v - l->first) / span * len; };
  // No tick label where the first and last parts stand.
  Ref<qelTextObjectPart> firstPart = l->firstPart(), lastPart = l->lastPart();
  // With the line starting at 0 and a first part 40 wide, labels may begin at 24. One 30 wide
  // centred on 35 would begin at 20 and is left out; centred on 40 it begins at 25 and stays.
  const double freeLeft = firstPart ? x0 + firstPart->topW / 2 + 4 : x0 - 1;
  const double freeRight = lastPart ? x0 + len - lastPart->topW / 2 - 4 : x0 + len + 1;
  for (double v : scaleValues::ticks(l->step, l->first, l->last, false)) {
    trovScaleLine::tick k;
    k.x = xOf(v);
    const String label = scaleValues::tickLabel(l->step, v, timeline);
    const double w = widthOf(label);
    const bool underPart = (firstPart && k.x - w / 2 < freeLeft) || (lastPart && k.x + w / 2 > freeRight);
    // A tick under a part keeps its mark, longer than a minor one, without its label.
    k.label = underPart ? String() : label;
    k.labelled = true;
    // Zero on a number line gets the longer mark. The tolerance is there because a computed tick
    // may miss exact zero by a rounding error.
    k.longer = !timeline && std::abs(v) < 1e-12;
    // A month step shows the year under January.
    if (timeline && !underPart && l->step.in == scaleValues::unit::months &&
        scaleValues::valueDate(v).month == 1)
      k.under = scaleValues::tickLabel({scaleValues::unit::years, 1, 0}, v, true);
    l->ticks.push_back(k);
  }
  if (l->step.minor > 0 && l->step.minorValue() / span * len >= 4)
    for (double v : scaleValues::ticks(l->step, l->first, l->last, true)) {
      trovScaleLine::tick k;
      k.x = xOf(v);
      l->ticks.push_back(k);
    }
  if (timeline) {
    auto today = make<Date>();
    const double now =
        scaleValues::dateValue({double(today->Year()), Integer(today->Month()), Integer(today->Day())});
    if (now >= l->first && now <= l->last) l->todayX = xOf(now);
  }
}

// A part being edited counts even when its item is not selected. drawVisible asks again before
// each drawing, to find items that may fold.
bool trovScaleView::showsParts(const trovScaleItem& i) {
  return i.isSelected || (i.titlePart && i.titlePart->inEdition) || (i.beginPart && i.beginPart->inEdition) ||
         (i.endPart && i.endPart->inEdition) || (i.descriptionPart && i.descriptionPart->inEdition);
}

// Works out the item's state, its place along the line and its size, and returns the box to pack.
// The height on the page is left at 0, because it depends on the row and on the tallest box of its
// kind; placeInRow sets it afterwards. evenX is used only when the range does not read.
scaleValues::box trovScaleView::measureItem(const Ref<trovScaleLine>& l, trovScaleItem& i, double evenX) {
  const std::optional<double> begin = i.beginValue(), end = i.endValue();
  const double x0 = l->left(), len = l->length();
  auto xOf = [&](double v) { return x0 + (v - l->first) / (l->last - l->first) * len; };
  i.partsShown = showsParts(i);
  // An item without a begin value waits at the left end of the line.
  i.parked = !begin.has_value();
  i.endBeforeBegin = begin && end && *end < *begin;
  i.outside = 0;
  i.openEnd = false;
  i.lineY = l->axisY();
  double ax = x0, ex = x0;
  // An end equal to the begin or before it makes no span: such an item is placed as a point at its
  // begin.
  i.isSpan = begin && end && *end > *begin && l->rangeValid;
  if (!l->rangeValid) {
    ax = ex = evenX;
    i.isSpan = false;
  } else if (begin) {
    ax = xOf(*begin);
    ex = i.isSpan ? xOf(*end) : ax;
    if (*begin < l->first) i.outside = -1;
    // On a line from 0, 500 long, for the range 0 to 100, a span from 80 to 130 starts at 400, is
    // cut from 650 to 500 and gets an open end, with outside 1. A span that leaves the range on
    // both sides keeps -1.
    if ((i.isSpan ? *end : *begin) > l->last) i.outside = i.outside ? i.outside : 1;
    // Drawn at the nearer end, a span clipped with an open end.
    if (ax < x0) ax = x0;
    if (ax > x0 + len) ax = x0 + len;
    if (ex > x0 + len) {
      ex = x0 + len;
      i.openEnd = i.isSpan;
    }
    if (ex < x0) ex = x0;
    if (!i.isSpan && i.outside) ex = ax;
  }
  i.anchorX = ax;
  i.spanEndX = ex;
  // Placed at the origin just to learn the size; placeInRow calls placeParts again with the real
  // place.
  Ref<bPoint> size = i.placeParts(0, 0);
  scaleValues::box b;
  b.left = ax;
  // For packing, a span takes up its whole length even when its parts are narrower, so that no
  // other box is put over its bar. The item's own box below holds the parts' size alone.
  b.width = std::max(size->x, i.isSpan ? ex - ax : 0.0);
  // The row asked for is the one toolSelectDragEnd stored in place.
  b.preferred = Integer(i.place ? i.place->y : 0);
  b.value = begin.value_or(0);
  b.number = i.pID() ? i.pID()->no : 0;
  i.box->becomes(ax, 0, size->x, size->y);
  i.dragDX = 0;
  i.dragDY = 0;
  return b;
}

void trovScaleView::placeInRow(const Ref<trovScaleLine>& l, trovScaleItem& i, double rowHeight) {
  const double top = l->axisY() - l->thickness() / 2, bottom = l->axisY() + l->thickness() / 2 + 50;
  // With the axis at 200, a thickness of 20, rows 40 high and a box of 30, a point in row 0 gets y
  // 190 - 20 - 40 + 10 = 140 and in row 1 gets 100: boxes of a row share their lower edge. Spans
  // count downwards: row 0 at 260 + 10 = 270, row 1 at 310.
  const double by = i.isSpan ? bottom + double(i.row) * rowHeight + 10
                             : top - 20 - double(i.row + 1) * rowHeight + (rowHeight - i.box->h());
  i.box->becomes(i.anchorX, by, i.box->w(), i.box->h());
  i.loc->becomes(i.box->x(), i.box->y());
  i.placeParts(i.box->x(), i.box->y());
}

void trovScaleView::layoutItems(const Ref<trovScaleLine>& l, const std::vector<Ref<trovScaleItem>>& list) {
  itemsLaidOut += list.size();
  partsShownItems_.clear();
  keptItems_.clear();
  keptIds_.clear();
  const double x0 = l->left(), len = l->length();
  // While the range does not read, the items' ranks in value order spread them evenly.
  std::unordered_map<const trovScaleItem*, double> evenly;
  if (!l->rangeValid) {
    std::vector<std::pair<double, const trovScaleItem*>> order;
    order.reserve(list.size());
    // Items without a value sort before all others, and the stable sort leaves equal ones in list
    // order.
    for (const Ref<trovScaleItem>& i : list) order.emplace_back(i->beginValue().value_or(-INFINITY), i.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each item gets the middle of an equal share: four items on a line from 0, 400 long, stand at
    // 50, 150, 250 and 350.
    for (size_t k = 0; k < order.size(); ++k)
      evenly[order[k].second] = x0 + len * (double(k) + 0.5) / double(order.size());
  }
  std::vector<scaleValues::keptRows::entry> points, spans;
  keptItems_.reserve(list.size());
  keptIds_.reserve(list.size());
  for (const Ref<trovScaleItem>& i : list) {
    const scaleValues::box b = measureItem(l, *i, l->rangeValid ? 0 : evenly[i.get()]);
    if (i->partsShown) partsShownItems_.push_back(i);
    // An item's index in keptItems_ is its id in the packed rows; keptIds_ leads back from the
    // item to it. The ids hold until the next whole layout.
    const size_t id = keptItems_.size();
    keptItems_.push_back(i);
    keptIds_.emplace(i.get(), id);
    (i->isSpan ? spans : points).push_back({b, id});
  }
  // Each kind's rows, one box height apart, the highest box making the height.
  auto pack = [&](keptKind& kind, std::vector<scaleValues::keptRows::entry>& boxes, double extra) {
    kind.rows.build(boxes);
    // atTallest counts the boxes that share the greatest height: 30, 42 and 42 give 42 and 2.
    // layoutChangedItems needs the count to know when the last of them is gone and the rows would
    // have to shrink.
    kind.tallest = 0;
    kind.atTallest = 0;
    for (const scaleValues::keptRows::entry& e : boxes) {
      const double h = keptItems_[e.id].lock()->box->h();
      if (h > kind.tallest) {
        kind.tallest = h;
        kind.atTallest = 0;
      }
      if (h == kind.tallest) ++kind.atTallest;
    }
    kind.rowHeight = kind.tallest + 2 * globScale::margY + 4 + extra;
    // A second pass, because the row height is known only after all boxes of the kind have been
    // seen.
    for (const scaleValues::keptRows::entry& e : boxes) {
      Ref<trovScaleItem> i = keptItems_[e.id].lock();
      i->row = e.b.row;
      placeInRow(l, *i, kind.rowHeight);
    }
  };
  pack(keptPoints_, points, 0);
  pack(keptSpans_, spans, 10);
  // Kept for the changes of a few items, when both packings could be.
  packingKept_ =
      l->rangeValid && keptPoints_.rows.size() == points.size() && keptSpans_.rows.size() == spans.size();
}

// Returns false when the whole layout is needed instead. It may do so halfway, with boxes, counts
// and rows already altered; that does no harm as long as the caller then runs layoutScale, which
// rebuilds them all.
bool trovScaleView::layoutChangedItems() {
  std::vector<WeakRef<trovScaleItem>> changed;
  changed.swap(changedItems_);
  Ref<trovScaleLine> l = line();
  // A different number of sprites means that something was added or removed since the rows were
  // kept.
  if (!packingKept_ || laying_ || !l || l.get() != keptLine_ || !l->rangeValid ||
      content().objects()->spList.size() != keptSprites_)
    return false;
  double first = 0, last = 1;
  // The range is read afresh into locals, so a change of the line's ends is noticed without
  // touching the line.
  if (!l->readRange(first, last).empty() || keptAxisOf(l, first, last) != keptAxis_) return false;
  std::vector<Ref<trovScaleItem>> list;
  for (const WeakRef<trovScaleItem>& w : changed) {
    Ref<trovScaleItem> i = w.lock();
    if (!i || !keptIds_.count(i.get()) || i->myView.lock().get() != this) return false;
    list.push_back(i);
  }
  const layingNow laying{laying_};
  // Each changed item measured again, taken out of the rows of the form it had and put in those of the
  // form it has; a box higher than the rows, or the highest one gone, changes every row's height.
  std::vector<size_t> outPoints, outSpans;
  std::vector<scaleValues::keptRows::entry> inPoints, inSpans;
  for (const Ref<trovScaleItem>& i : list) {
    const size_t id = keptIds_[i.get()];
    // The former form and height have to be read before measureItem, which overwrites both.
    const bool wasSpan = keptSpans_.rows.has(id);
    keptKind& from = wasSpan ? keptSpans_ : keptPoints_;
    const double oldHeight = i->box->h();
    const scaleValues::box b = measureItem(l, *i, 0);
    keptKind& to = i->isSpan ? keptSpans_ : keptPoints_;
    const double height = i->box->h();
    if (height > to.tallest) return false;
    // Counted in before the old height is counted out. The single tallest box, measured again at
    // the same height, goes from 1 to 2 and back to 1; the other way round it would reach 0 and
    // force a whole layout for nothing.
    if (height == to.tallest) ++to.atTallest;
    if (oldHeight == from.tallest && --from.atTallest == 0) return false;
    (wasSpan ? outSpans : outPoints).push_back(id);
    (i->isSpan ? inSpans : inPoints).push_back({b, id});
  }
  std::vector<std::pair<size_t, Integer>> movedPoints, movedSpans;
  // If the points are changed and the spans then fail, the points' rows stay changed until the
  // whole layout builds them anew.
  if (!keptPoints_.rows.change(outPoints, inPoints, movedPoints, &rowsTried) ||
      !keptSpans_.rows.change(outSpans, inSpans, movedSpans, &rowsTried))
    return false;
  // measureItem left the changed boxes at y 0, so they too have to be named in these lists to get
  // their height back.
  for (auto [moved, kind] : {std::pair{&movedPoints, &keptPoints_}, std::pair{&movedSpans, &keptSpans_}})
    for (const auto& [id, row] : *moved) {
      Ref<trovScaleItem> i = keptItems_[id].lock();
      if (!i) return false;
      i->row = row;
      placeInRow(l, *i, kind->rowHeight);
      ++itemsLaidOut;
    }
  // The items showing their parts, which fold them once neither selected nor edited.
  for (const Ref<trovScaleItem>& i : list) {
    auto at = std::find_if(partsShownItems_.begin(), partsShownItems_.end(),
                           [&](const WeakRef<trovScaleItem>& w) { return w.lock() == i; });
    if (i->partsShown && at == partsShownItems_.end()) partsShownItems_.push_back(i);
    if (!i->partsShown && at != partsShownItems_.end()) partsShownItems_.erase(at);
  }
  // The title above the highest flag, which stands in the highest row of points.
  double top = l->axisY() - l->thickness() / 2 - 20;
  if (const size_t rows = keptPoints_.rows.rowCount(); rows > 0)
    for (const scaleValues::keptRows::entry& e : keptPoints_.rows.row(rows - 1))
      if (Ref<trovScaleItem> i = keptItems_[e.id].lock()) top = std::min(top, i->box->y());
  placeTitleAndBounds(l, top);
  return true;
}

// --- Items

Ref<trovScaleItem> trovScaleView::addItemAt(const Ref<uiEvent>& ev, double x, double y) {
  // The range, the step and the axis read below must be up to date.
  layoutIfOwed();
  Ref<trovScaleLine> l = line();
  if (!l) return nullptr;
  Ref<trovScaleItem> item = newItem();
  item->myView = selfRef(this);
  newIDforObject(item);
  // A place under the axis makes a span, with an end as well; one above it makes a point.
  const bool below = y > l->axisY();
  if (l->rangeValid && item->beginPart) {
    // Snapped to the minor tick, else to the labelled one.
    const double unit = l->step.minor > 0 ? l->step.minorValue() : l->step.value();
    double v = l->valueAt(x);
    if (l->step.in == scaleValues::unit::days || l->step.in == scaleValues::unit::months)
      v = scaleValues::nearestCalendarPlace(l->step.in, v);
    else if (unit > 0)
      v = std::round(v / unit) * unit;
    v = std::clamp(v, l->first, l->last);
    item->beginPart->changeSrcData(l->writeValue(v));
    if (below) {
      // One labelled step long, but not past the line's end. In a range up to 10 with a step of 2,
      // a begin of 9 ends at 10; a begin of 10 would leave no length, so it ends at 12, outside
      // the range.
      double e = std::min(v + l->step.value(), l->last);
      if (e <= v) e = v + l->step.value();
      // A span of whole years ends on the last year it covers.
      String endText = l->writeValue(e);
      if (l->isTimeline() && l->step.in == scaleValues::unit::years)
        endText = scaleValues::writeDate(e - 1, true);
      item->endPart->changeSrcData(endText);
    }
  }
  const String label = sameText(itemClassCode, "NUIT") ? MU("undoNumItem") : MU("undoTimeItem");
  actionInsert(ev, item, label);
  anchorNewItem(item, x);
  // Not put off until the next drawing: the editor opened below works on an item that already has
  // its place.
  layoutScale();
  selectClear(ev);
  openEditor(ev, item, false, false);
  if (ev) mustRedraw(ev, 0);
  return item;
}

void trovScaleView::placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) {
  trovView::placeNewObject(ev, obj);
}

bool trovScaleView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  // Only a double click that hit no sprite makes an item; the others go to the base view.
  if (ev && !ev->sp) {
    auto at = make<bPoint>(ev->mousex, ev->mousey);
    ui::mouse2world(at, ctx);
    addItemAt(ev, at->x, at->y);
    return true;
  }
  return trovView::toolDoubleClicEdit(ev);
}

bool trovScaleView::clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip) return false;
  Ref<trovScaleItem> selected;
  // An upper bound of 0 means exactly one selected object. With several selected, a picture goes
  // into a new item.
  if (content().selection && content().selection->uBound() == 0)
    selected = cast<trovScaleItem>(content().selection->getObj(0));
  if (clip->cPic) {
    // A picture goes into the one selected item, else into a new item.
    if (!selected) {
      Ref<bPoint> at = getDefaultLocationForObject(ev);
      selected = addItemAt(ev, at ? at->x : 0, at ? at->y : -100);
      if (!selected) return false;
      undos::doMerge(ev);
    }
    selected->picturePart->changeSrcData(clip->cPic);
    selected->picturePart->automaticScaling(toInteger(selected->modeAndScale->x), selected->modeAndScale->y);
    selected->picturePart->recalcIntern();
    layoutLater();
    mustRedraw(ev, 0);
    return true;
  }
  // A clipboard that also carries objects is not taken as text; false leaves it to the caller.
  if (!clip->cString.empty() && clip->cObj.empty()) {
    // A text makes a new item titled with it.
    Ref<bPoint> at = getDefaultLocationForObject(ev);
    Ref<trovScaleItem> item = addItemAt(ev, at ? at->x : 0, at ? at->y : -100);
    if (!item) return false;
    // The title becomes a single line. Each break character turns into its own space, so a
    // carriage return with a line feed leaves two.
    String title = ReplaceAll(ReplaceAll(clip->cString, "\r", " "), "\n", " ");
    item->titlePart->changeSrcData(Trim(title));
    item->titlePart->recalcIntern();
    layoutLater();
    mustRedraw(ev, 0);
    return true;
  }
  return false;
}

bool trovScaleView::keyDown08127delete(const Ref<uiEvent>& ev, const String& key, Integer code) {
  // A line is never deleted, nor a further one a file holds: their selection is dropped with a beep, the
  // rest goes.
  std::vector<Ref<trovScaleLine>> lines;
  // Gathered first and removed afterwards, because removing from the selection while walking its
  // list would disturb the walk.
  if (content().selection)
    for (const Ref<uiSprite>& s : content().selection->spList)
      if (Ref<trovScaleLine> l = cast<trovScaleLine>(s)) lines.push_back(l);
  if (!lines.empty()) {
    beep();
    for (const Ref<trovScaleLine>& l : lines) {
      l->setSelected(false);
      content().selection->remove(l);
    }
    // Nothing but lines was selected: the key counts as handled although nothing was deleted.
    if (content().selection->uBound() < 0) return true;
  }
  return trovView::keyDown08127delete(ev, key, code);
}

// --- Drags

void trovScaleView::toolSelectDragEnd(const Ref<uiEvent>& ev) {
  // A dragged item takes the row nearest where it was dropped.
  Ref<trovScaleLine> l = line();
  if (l && dragObjects)
    for (Integer k = 0; k <= dragObjects->uBound(); ++k) {
      Ref<trovScaleItem> i = cast<trovScaleItem>(dragObjects->getObj(k));
      if (!i || !i->place) continue;
      const double dy = i->dragDY;
      if (dy == 0 && i->dragDX == 0) continue;
      const double rowH = i->box->h() + 2 * globScale::margY + 4;
      // Rows of points count upwards while y grows downwards, hence the sign. With rows of 40, a
      // point in row 1 dragged up by 85 moves round(2.125) = 2 rows, to row 3; dragged down by 85
      // it would reach -1 and is held at 0.
      const double rows = std::round((i->isSpan ? dy : -dy) / rowH);
      i->place->y = std::clamp(double(i->row) + rows, 0.0, 1000.0);
    }
  trovView::toolSelectDragEnd(ev);
  // Called directly, without the test for a drag in layoutIfOwed. The offsets have been read by
  // now, so the layout may clear them.
  layoutScale();
  mustRedraw(ev, 0);
}

void trovScaleView::toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked) {
  trovView::toolSelectDragBegin(ev, picked);
  // Taken after the base call, which sets up the drag's undo record. The state is tied to that
  // record, so undoDRG can find it again.
  if (cancelDrag) dragStates_.emplace_back(cancelDrag, snapDragState());
}

trovScaleView::dragState trovScaleView::snapDragState() {
  dragState state;
  for (const Ref<trovScaleItem>& i : items())
    if (i->place) state.places.push_back({i, i->place->x, i->place->y, i->zoneNumber});
  return state;
}

// Puts the stored values back without laying out; the caller has to do that. Items that have gone
// since are passed over.
void trovScaleView::giveDragState(const dragState& state) {
  for (const dragState::itemPlace& p : state.places)
    if (Ref<trovScaleItem> i = p.item.lock(); i && i->place) {
      i->place->x = p.x;
      i->place->y = p.y;
      i->zoneNumber = p.zone;
    }
}

Ref<undoDrag> trovScaleView::undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) {
  // Taken before the base view undoes anything: this is the state that the reverse record must
  // bring back.
  dragState now = snapDragState();
  Ref<undoDrag> back = trovView::undoDRG(ev, record);
  for (const auto& [kept, state] : dragStates_)
    if (kept.lock() == record) {
      giveDragState(state);
      break;
    }
  if (back) dragStates_.emplace_back(back, std::move(now));
  // States whose undo record no longer exists are dropped, so the list does not grow with every
  // drag.
  dragStates_.erase(std::remove_if(dragStates_.begin(), dragStates_.end(),
                                   [](const auto& entry) { return entry.first.expired(); }),
                    dragStates_.end());
  layoutScale();
  return back;
}

// --- The line's handle and its undo

double trovScaleView::pagePointerX(const Ref<uiEvent>& ev) {
  if (!ev) return 0;
  // From the pixels the event keeps: the canvas may have turned its mouse place into world units already.
  auto at = make<bPoint>(ev->privMx, ev->privMy);
  ui::mouse2world(at, ctx);
  return at->x;
}

void trovScaleView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  Ref<trovScaleLine> l = cast<trovScaleLine>(sender);
  // Handle commands count only for the page's own line; those of other sprites go to the base
  // view.
  if (!l || sender != Ref<uiSprite>(line())) {
    trovView::action(ev, sender, command);
    return;
  }
  const String what = command.stringValue();
  // Where the handle was grabbed stays under the pointer: a press and release in place change nothing.
  if (sameText(what, "mDown")) handleGrab_ = pagePointerX(ev) - (l->left() + l->length());
  const double proposed = trovScaleLine::saneLength(pagePointerX(ev) - handleGrab_ - l->left());
  if (sameText(what, "mDrag")) {
    // During the drag only the handle moves; the line's stored length stays as it was, so the
    // snapshot taken on release holds the old one.
    l->draggedLength = proposed;
    if (l->endHandle) l->endHandle->moveTo(l->left() + proposed, l->axisY() - l->thickness() / 2);
    mustRedraw(ev, 0);
  } else if (sameText(what, "mUP")) {
    // Reset first, so that the next layout puts the handle at the line's real length.
    l->draggedLength = 0;
    resizeLine(ev, l, proposed);
  }
}

void trovScaleView::resizeLine(const Ref<uiEvent>& ev, const Ref<trovScaleLine>& l, double newLength) {
  if (!l || newLength == l->length()) {
    layoutLater();
    return;
  }
  auto record = make<undoScaleLine>(Ref<undoABLE>(selfRef(this)));
  record->snapView(ev, selfRef(this));
  record->undoDescription = MU("undoResizeLINE");
  // The snapshot has to precede applyLineLength, or undo would give back the new length.
  record->snapOf(l, *this);
  undos::doAdd(ev, record);
  applyLineLength(l, newLength);
  layoutScale();
  mustRedraw(ev, 0);
}

void trovScaleView::applyLineLength(const Ref<trovScaleLine>& l, double newLength) {
  l->lineSize->x = trovScaleLine::saneLength(newLength);
}

Ref<undoContext> trovScaleView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  if (Ref<undoScaleLine> r = cast<undoScaleLine>(record)) {
    Ref<trovScaleLine> l = r->line;
    if (!l) return nullptr;
    auto reverse = make<undoScaleLine>(Ref<undoABLE>(selfRef(this)));
    reverse->snapREDO(r);
    reverse->undoDescription = r->undoDescription;
    // The present state is recorded before giveBack overwrites it, which makes the returned record
    // the redo of this undo.
    reverse->snapOf(l, *this);
    r->giveBack(*this);
    layoutScale();
    mustRedraw(ev, 0);
    return reverse;
  }
  Ref<undoContext> back = trovView::undo(ev, record);
  layoutLater();
  return back;
}
