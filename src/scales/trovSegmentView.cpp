/*
 * Keeps a band of zones end to end and hangs the page's items above it, each at a fraction of one
 * zone's width. The band's order lives in order_, a list of weak references kept apart from the
 * content; zones() tidies it and gives the members now on the page. A layout places the zones
 * first, which sets the line's length, and then the items from the zones' bounds. Items name their
 * zone by store number, so loading, copying and pasting have to mend the order and the anchors
 * before the page is laid out.
 */
#include "scales/trovSegmentView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "canvas/btnTool.h"
#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undos.h"
#include "framework/view/trovHandle.h"
#include "graphics/paintStyle.h"
#include "scales/globScale.h"
#include "scales/scaleValues.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentLine.h"
#include "scales/trovSegmentZone.h"
#include "scales/undoScaleLine.h"
#include "store/ddID.h"
#include "store/pClassID.h"

using generalUtils::MU;

namespace {
// The colours new zones take in turn.
constexpr Color scaleZonePalette[] = {Color(0xBFD7EA), Color(0xF4D6A0), Color(0xC8E6C0),
                                      Color(0xE8C4D8), Color(0xD9D2F0), Color(0xF2E8A8)};
}  // namespace

Ref<qelObject> trovSegmentView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, "ZOSG")) {
    Ref<trovSegmentZone> zone = trovSegmentZone::create();
    zone->myView = selfRef(this);
    return zone;
  }
  return trovScaleView::newAnyObject(code);
}

std::vector<Ref<trovSegmentZone>> trovSegmentView::zones() {
  // Asked first: the page's build reads the order from its stored list, which the tidying then keeps.
  const Ref<qelList>& objects = content().objects();
  orderTidy();
  std::unordered_set<const trovSegmentZone*> onPage;
  for (const Ref<uiSprite>& s : objects->spList)
    if (auto z = cast<trovSegmentZone>(s)) onPage.insert(z.get());
  std::vector<Ref<trovSegmentZone>> out;
  out.reserve(onPage.size());
  // order_ may also hold zones that are away from the page, so each is checked against the content
  // before it counts as part of the band.
  for (const auto& w : order_)
    if (Ref<trovSegmentZone> z = w.lock(); z && onPage.count(z.get())) out.push_back(z);
  return out;
}

void trovSegmentView::orderTidy() {
  // A zone that left the page (deleted, or its insertion undone) keeps its place out of the band while
  // an undo or a redo may bring it back there; zones the order lacks are appended in content order.
  std::unordered_map<const trovSegmentZone*, bool> onPage;
  // False means not yet met in order_. The first meeting sets it, so a second entry is dropped,
  // and what is still false at the end is appended. With order_ A, B, A, X (X away) and content B,
  // A, C, the result is A, B, X, C.
  for (const Ref<uiSprite>& s : content().objects()->spList)
    if (auto z = cast<trovSegmentZone>(s)) onPage.emplace(z.get(), false);
  std::unordered_set<const trovSegmentZone*> away;
  std::vector<WeakRef<trovSegmentZone>> kept;
  for (const auto& w : order_) {
    Ref<trovSegmentZone> z = w.lock();
    if (!z) continue;
    auto found = onPage.find(z.get());
    if (found == onPage.end()) {
      if (away.insert(z.get()).second) kept.push_back(z);
      continue;
    }
    if (found->second) continue;
    found->second = true;
    kept.push_back(z);
  }
  for (const Ref<uiSprite>& s : content().objects()->spList)
    if (auto z = cast<trovSegmentZone>(s))
      if (!onPage[z.get()]) {
        onPage[z.get()] = true;
        kept.push_back(z);
      }
  order_ = std::move(kept);
}

// Rebuilds order_ from the numbers stored with the line, then gives the line the callback that
// writes them back. Stored numbers 7, 9, 3 on a page holding zones 3, 7 and 8 give 7, 3, 8: 9 is
// unknown and 8 was not listed. A zone without a number cannot be matched and is appended too.
void trovSegmentView::orderFromLine() {
  order_.clear();
  Ref<trovScaleLine> l = line();
  auto segments = cast<trovSegmentLine>(l);
  if (segments && segments->zoneOrder) {
    std::unordered_map<Integer, Ref<trovSegmentZone>> byNumber;
    for (const Ref<uiSprite>& s : content().objects()->spList)
      if (auto z = cast<trovSegmentZone>(s))
        if (z->pID()) byNumber.emplace(z->pID()->no, z);
    // Unknown numbers are dropped; the zones the list misses are appended by orderTidy.
    for (Integer i = 0; i <= segments->zoneOrder->uBound(); ++i) {
      auto found = byNumber.find(segments->zoneOrder->get(i));
      if (found != byNumber.end()) order_.push_back(found->second);
    }
  }
  orderTidy();
  if (segments) {
    // Held weakly because the line, which belongs to the page, keeps this callback; a strong
    // reference would tie the two in a cycle.
    WeakRef<trovSegmentView> me = selfRef(this);
    segments->zoneNumbers = [me]() {
      std::vector<Integer> numbers;
      if (Ref<trovSegmentView> page = me.lock())
        for (const Ref<trovSegmentZone>& z : page->zones())
          if (z->pID()) numbers.push_back(z->pID()->no);
      return numbers;
    };
  }
}

void trovSegmentView::loadDefaultContent() {
  // Asked before the base call, which may add the line; afterwards a new page could not be told
  // from a loaded one.
  const bool fresh = !line();
  trovScaleView::loadDefaultContent();
  orderFromLine();
  if (!fresh) return;
  // A new page gets its line and three empty zones.
  for (Integer k = 0; k < 3; ++k) {
    Ref<trovSegmentZone> zone = trovSegmentZone::create();
    zone->myView = selfRef(this);
    // The number comes before the insertion, as items and the stored order know a zone by it.
    newIDforObject(zone);
    giveNextColour(zone);
    contentObjectInsert(zone, 0);
    order_.push_back(zone);
  }
  layoutLater();
}

void trovSegmentView::linkLoadedContent() {
  trovScaleView::linkLoadedContent();
  orderFromLine();
  // New zones carry on from the number loaded: after four, the next takes the fifth colour.
  nextColour_ = Integer(order_.size());
  // A zone keeps the colour its record holds; one whose record holds none takes the colour of its place.
  for (size_t k = 0; k < order_.size(); ++k)
    if (Ref<trovSegmentZone> z = order_[k].lock(); z && z->colourByOrder)
      z->takeColour(scaleZonePalette[k % std::size(scaleZonePalette)]);
}

void trovSegmentView::giveNextColour(const Ref<trovSegmentZone>& zone) {
  // The turn wraps round the palette of six, so the seventh zone has the first colour again.
  if (zone) zone->takeColour(scaleZonePalette[size_t(nextColour_++) % std::size(scaleZonePalette)]);
}

void trovSegmentView::contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) {
  trovScaleView::contentPostProcessing(objs, inserted);
  orderTidy();
  // After a removal the items keep the number of their lost zone, so that undoing the deletion
  // gives the zone its items back.
  if (inserted) anchorStrays(objs);
}

void trovSegmentView::contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) {
  trovScaleView::contentPostAbsorbing(copies);
  orderFromLine();
  // A copy of a whole band keeps its order and its items' anchors, whatever numbers the copies took.
  std::vector<WeakRef<trovSegmentZone>> copiedOrder;
  for (const Ref<qelObject>& o : copies) {
    // These are the copies listed by contentCloneUpdate. The list is taken out and cleared, since
    // a later copy of this line would otherwise start from it instead of from the page's order.
    if (Ref<trovSegmentLine> l = cast<trovSegmentLine>(o); l && !l->copiedZones.empty()) {
      copiedOrder = std::move(l->copiedZones);
      l->copiedZones.clear();
    }
    if (Ref<trovScaleItem> i = cast<trovScaleItem>(o)) {
      // The copied zones have their numbers by now, so the temporary link to the zone becomes a
      // number. It is then let go, because contentCloneUpdate prefers it to the number.
      if (Ref<trovSegmentZone> z = i->copiedZone.lock(); z && z->pID()) i->zoneNumber = z->pID()->no;
      i->copiedZone.reset();
    }
  }
  if (!copiedOrder.empty()) {
    order_ = std::move(copiedOrder);
    orderTidy();
  }
  // Comes after the links are turned into numbers; done earlier, it would take items that
  // travelled with their own zone for strays.
  anchorStrays(copies);
}

void trovSegmentView::contentCloneUpdate() {
  // Copying from this page, the copies take the copies of this page's zones; copying copies (a template's
  // list), the copies of what those held.
  if (content().contentCloning) {
    auto copyOf = [&](const Ref<trovSegmentZone>& z) {
      return z ? cast<trovSegmentZone>(content().contentCloneReplace(z)) : nullptr;
    };
    std::unordered_map<Integer, Ref<trovSegmentZone>> byNumber;
    for (const auto& w : order_)
      if (Ref<trovSegmentZone> z = w.lock(); z && z->pID()) byNumber.emplace(z->pID()->no, z);
    for (Integer k = 0; k < content().contentCloning->Count(); ++k) {
      const Ref<Object> copy = content().contentCloning->valueAt(k).objectValue();
      if (Ref<trovScaleItem> i = cast<trovScaleItem>(copy)) {
        // An item still holding a link names its zone by it; any other is looked up by its number
        // among this page's zones.
        Ref<trovSegmentZone> source = i->copiedZone.lock();
        if (!source)
          if (auto found = byNumber.find(i->zoneNumber); found != byNumber.end()) source = found->second;
        i->copiedZone = copyOf(source);
      } else if (Ref<trovSegmentLine> l = cast<trovSegmentLine>(copy)) {
        // A copy of the list, not a reference, since the next line clears the one it may come
        // from.
        std::vector<WeakRef<trovSegmentZone>> from = l->copiedZones.empty() ? order_ : l->copiedZones;
        l->copiedZones.clear();
        for (const auto& w : from)
          if (Ref<trovSegmentZone> z = copyOf(w.lock())) l->copiedZones.push_back(z);
      }
    }
  }
  trovScaleView::contentCloneUpdate();
}

void trovSegmentView::anchorStrays(const std::vector<Ref<qelObject>>& objs) {
  // A pasted or copied item whose zone is not on the page is anchored to the zone at the same place,
  // else to the first.
  std::vector<Ref<trovSegmentZone>> band = zones();
  if (band.empty()) return;
  std::unordered_map<Integer, bool> onPage;
  for (const Ref<trovSegmentZone>& z : band)
    if (z->pID()) onPage.emplace(z->pID()->no, true);
  for (const Ref<qelObject>& o : objs)
    if (Ref<trovScaleItem> i = cast<trovScaleItem>(o); i && !onPage.count(i->zoneNumber)) {
      // zoneIndex is the place the item's zone last had in a band. In a band of three, 2 gives the
      // third zone, while 5 or a negative index gives the first. The fraction in place->x is left
      // alone, so the item stands equally far along its new zone.
      const size_t at = i->zoneIndex >= 0 && size_t(i->zoneIndex) < band.size() ? size_t(i->zoneIndex) : 0;
      if (band[at]->pID()) i->zoneNumber = band[at]->pID()->no;
      i->zoneIndex = Integer(at);
    }
}

Ref<trovSegmentZone> trovSegmentView::addZone(const Ref<uiEvent>& ev) {
  layoutIfOwed();
  std::vector<Ref<trovSegmentZone>> list = zones();
  Ref<trovSegmentZone> after;
  // An upper bound of 0 means exactly one selected object. It is read here because the selection
  // is cleared further down.
  if (content().selection && content().selection->uBound() == 0)
    after = cast<trovSegmentZone>(content().selection->getObj(0));
  Ref<trovSegmentZone> zone = trovSegmentZone::create();
  zone->myView = selfRef(this);
  giveNextColour(zone);
  newIDforObject(zone);
  actionInsert(ev, zone, MU("undoNewZone"));
  // After the selected zone, else at the end.
  order_.erase(std::remove_if(order_.begin(), order_.end(),
                              [&](const WeakRef<trovSegmentZone>& w) { return w.lock() == zone; }),
               order_.end());
  // Any entry the insertion made for the new zone has just been taken out, so it ends with a
  // single place. With A, B, C and A selected, the new zone N gives A, N, B, C.
  auto at = std::find_if(order_.begin(), order_.end(),
                         [&](const WeakRef<trovSegmentZone>& w) { return after && w.lock() == after; });
  order_.insert(at == order_.end() ? order_.end() : at + 1, zone);
  // Laid out before the editor opens, so that the zone already has its place and bounds.
  layoutScale();
  selectClear(ev);
  openEditor(ev, zone, false, false);
  if (ev) mustRedraw(ev, 0);
  return zone;
}

void trovSegmentView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (Ref<btnTool> button = cast<btnTool>(sender); button && sameText(button->kind, "ico ADDZONE")) {
    addZone(ev);
    return;
  }
  if (Ref<trovSegmentZone> zone = cast<trovSegmentZone>(sender)) {
    const String what = command.stringValue();
    // Keeps the distance between the press and the zone's right edge, so the edge does not jump to
    // the pointer. A zone at 100, 80 wide, pressed at 183 gives 3; with the pointer at 203 the
    // width proposed to saneWidth is 203 - 3 - 100 = 100.
    if (sameText(what, "mDown")) handleGrab_ = pagePointerX(ev) - (zone->bounds->x() + zone->zoneSize->x);
    const double proposed = trovSegmentZone::saneWidth(pagePointerX(ev) - handleGrab_ - zone->bounds->x());
    if (sameText(what, "mDrag")) {
      // While dragging, the width is held apart and zoneSize keeps the old one, which the release
      // still needs for its comparison and its undo record.
      zone->draggedWidth = proposed;
      layoutScale();
      mustRedraw(ev, 0);
    } else if (sameText(what, "mUP")) {
      zone->draggedWidth = 0;
      // A release at the old width leaves no undo step. Otherwise the record must be snapped
      // before zoneSize changes, or it would hold the new width.
      if (proposed != zone->zoneSize->x) {
        auto record = make<undoScaleLine>(Ref<undoABLE>(selfRef(this)));
        record->snapView(ev, selfRef(this));
        record->undoDescription = MU("undoResize");
        record->snapOf(line(), *this);
        undos::doAdd(ev, record);
        zone->zoneSize->x = proposed;
      }
      layoutScale();
      mustRedraw(ev, 0);
    }
    return;
  }
  trovScaleView::action(ev, sender, command);
}

void trovSegmentView::applyLineLength(const Ref<trovScaleLine>& l, double newLength) {
  // Every zone in proportion, each at least its least width.
  const double before = l->length();
  // From 300 to 450, zones of 100 and 200 become 150 and 300. The test keeps a line without length
  // from dividing by zero.
  if (before > 0)
    for (const Ref<trovSegmentZone>& z : zones())
      z->zoneSize->x = trovSegmentZone::saneWidth(z->zoneSize->x * newLength / before);
  // Adds the widths up again: where saneWidth has altered one, the line's length follows the zones
  // and not newLength.
  layoutZones(l);
}

void trovSegmentView::layoutZones(const Ref<trovScaleLine>& l) {
  // The zones end to end from the line's left end, the band centred on the axis; their widths make the
  // line's length, whatever the file said.
  double x = l->left();
  const double y = l->axisY();
  for (const Ref<trovSegmentZone>& z : zones()) {
    z->placeAt(x, y - z->zoneSize->y / 2);
    // Advances by the width the zone was placed with, read from its bounds rather than from
    // zoneSize.
    x += z->bounds->w();
  }
  const double total = x - l->left();
  // A band without width leaves the length as it was, and a very narrow one still gives 30.
  if (total > 0) l->lineSize->x = std::max(total, 30.0);
}

void trovSegmentView::layoutItems(const Ref<trovScaleLine>& l, const std::vector<Ref<trovScaleItem>>& list) {
  itemsLaidOut += list.size();
  std::vector<Ref<trovSegmentZone>> band = zones();
  std::unordered_map<Integer, size_t> byNumber;
  for (size_t k = 0; k < band.size(); ++k)
    if (band[k]->pID()) byNumber.emplace(band[k]->pID()->no, k);
  // y grows downward, so the smallest value is the highest edge; the flags start above the tallest
  // zone.
  double bandTop = l->axisY() - l->thickness() / 2;
  for (const Ref<trovSegmentZone>& z : band) bandTop = std::min(bandTop, z->bounds->y());
  std::vector<scaleValues::box> boxes;
  for (const Ref<trovScaleItem>& i : list) {
    // An item whose zone is missing (deleted, until the deletion is undone) stands on the zone at its
    // zone's place, else on the first; it keeps its own zone.
    Ref<trovSegmentZone> zone;
    if (auto found = byNumber.find(i->zoneNumber); found != byNumber.end()) {
      zone = band[found->second];
      // Remembered while the zone is there, so that the item can stand at the same place in the
      // band once it is gone.
      i->zoneIndex = Integer(found->second);
    } else if (!band.empty()) {
      zone = band[i->zoneIndex >= 0 && size_t(i->zoneIndex) < band.size() ? size_t(i->zoneIndex) : 0];
    }
    const double zx = zone ? zone->bounds->x() : l->left();
    const double zw = zone ? zone->bounds->w() : l->length();
    // Here an item is a point flag on its zone, so the marks for spans, shown parts and places out
    // of range are all cleared.
    i->partsShown = false;
    i->isSpan = false;
    i->parked = false;
    i->outside = 0;
    // In a zone at 200, 120 wide, a place of 0.25 gives 230. A fraction outside 0 to 1 is held at
    // the zone's edge.
    i->anchorX = zx + std::clamp(i->place->x, 0.0, 1.0) * zw;
    i->spanEndX = i->anchorX;
    i->lineY = bandTop;
    // Placed at the origin just to learn the size; the parts are placed again below, once the row
    // is known.
    Ref<bPoint> size = i->placeParts(0, 0);
    i->box->becomes(i->anchorX, 0, size->x, size->y);
    scaleValues::box b;
    b.left = i->anchorX;
    b.width = size->x;
    b.preferred = Integer(i->place->y);
    b.value = i->anchorX;
    b.number = i->pID() ? i->pID()->no : 0;
    boxes.push_back(b);
  }
  // Fills in each box's row. The boxes were added in the order of the list, so the same index
  // serves both afterwards.
  scaleValues::packRows(boxes);
  double rowH = 0;
  for (const Ref<trovScaleItem>& i : list) rowH = std::max(rowH, i->box->h());
  rowH += 2 * globScale::margY + 4;
  for (size_t k = 0; k < list.size(); ++k) {
    trovScaleItem& i = *list[k];
    i.row = boxes[k].row;
    // Rows climb from 16 above the band, and each box rests on the bottom of its row. With bandTop
    // 400, rowH 40 and a box 30 high, row 0 puts its top at 354 and its bottom at 384; row 1 puts
    // the top at 314.
    const double by = bandTop - 16 - (i.row + 1) * rowH + (rowH - i.box->h());
    i.box->becomes(i.anchorX, by, i.box->w(), i.box->h());
    i.loc->becomes(i.box->x(), i.box->y());
    i.placeParts(i.box->x(), i.box->y());
    i.dragDX = 0;
    i.dragDY = 0;
  }
}

void trovSegmentView::placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) {
  trovScaleView::placeNewObject(ev, obj);
}

void trovSegmentView::anchorNewItem(const Ref<trovScaleItem>& item, double x) {
  std::vector<Ref<trovSegmentZone>> band = zones();
  // Going from left to right, the first zone whose right end lies beyond x is taken. A point left
  // of the band therefore falls to the first zone at fraction 0, and one right of it to the last
  // zone at 1.
  for (const Ref<trovSegmentZone>& zone : band)
    if (zone->pID() && (zone == band.back() || x < zone->bounds->x() + zone->bounds->w())) {
      item->zoneNumber = zone->pID()->no;
      item->place->x = std::clamp((x - zone->bounds->x()) / std::max(zone->bounds->w(), 1.0), 0.0, 1.0);
      return;
    }
}

trovScaleView::dragState trovSegmentView::snapDragState() {
  dragState state = trovScaleView::snapDragState();
  state.order = order_;
  return state;
}

void trovSegmentView::giveDragState(const dragState& state) {
  trovScaleView::giveDragState(state);
  order_ = state.order;
  // Zones may have come or gone since the state was taken, so the order given back is matched with
  // the content again.
  orderTidy();
}

void trovSegmentView::toolSelectDragEnd(const Ref<uiEvent>& ev) {
  // A dragged zone goes where its middle was dropped; a dragged item is anchored to the zone under it.
  std::vector<Ref<trovSegmentZone>> band = zones();
  if (dragObjects)
    for (Integer k = 0; k <= dragObjects->uBound(); ++k) {
      Ref<qelObject> o = dragObjects->getObj(k);
      if (Ref<trovSegmentZone> z = cast<trovSegmentZone>(o)) {
        const double middle = z->bounds->x() + z->bounds->w() / 2;
        std::vector<WeakRef<trovSegmentZone>> others;
        for (const Ref<trovSegmentZone>& other : band)
          if (other != z) others.push_back(other);
        // Goes before the first zone whose middle lies further right. With A, B and C each 100
        // wide from 0, A dropped with its middle at 160 passes B's 150 but not C's 250, giving B,
        // A, C.
        size_t at = 0;
        for (; at < others.size(); ++at) {
          Ref<trovSegmentZone> other = others[at].lock();
          if (other && middle < other->bounds->x() + other->bounds->w() / 2) break;
        }
        others.insert(others.begin() + Integer(at), z);
        order_ = std::move(others);
        // Read again so that a further dragged zone is put into the order just made, not the one
        // before the drag.
        band = zones();
      } else if (Ref<trovScaleItem> i = cast<trovScaleItem>(o)) {
        // The box's left edge is the item's anchor. A zone includes its left edge but not its
        // right, so a point on a shared edge belongs to the right-hand zone; an item dropped
        // outside the band keeps its old anchor.
        const double x = i->box->x();
        for (const Ref<trovSegmentZone>& zone : band)
          if (x >= zone->bounds->x() && x < zone->bounds->x() + zone->bounds->w() && zone->pID()) {
            i->zoneNumber = zone->pID()->no;
            i->place->x = std::clamp((x - zone->bounds->x()) / std::max(zone->bounds->w(), 1.0), 0.0, 1.0);
          }
      }
    }
  // Left to the end so that the base finds the new order and anchors already set.
  trovScaleView::toolSelectDragEnd(ev);
}

Ref<undoContext> trovSegmentView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  Ref<undoContext> back = trovScaleView::undo(ev, record);
  // The base's undo may have brought zones back or taken them away, so the order is tidied before
  // the layout reads it.
  orderTidy();
  layoutScale();
  return back;
}
