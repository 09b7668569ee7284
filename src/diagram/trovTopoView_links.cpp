// The diagram page's links: finding their boxes again by store number, following boxes that change,
// copying them with their boxes, and undoing the drags of their ends and of the boxes they hang on.

#include <algorithm>
#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "diagram/undoLink.h"
#include "foundation/bPoint.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoStyle.h"
#include "platform/Dictionary.h"
#include "store/ddID.h"

bool trovTopoView::isLinkObject(const Ref<qelObject>& obj) {
  return bool(cast<trovLink>(obj));
}

namespace {
// The object as a T, nil when it is none. The plain boxes and links of a copy are told apart without a
// search of their class trees, which a copy would make twice for each of its objects.
template <class T>
Ref<T> copyAs(const Ref<Object>& object) {
  const Object* held = object.get();
  if (!held) return nullptr;
  if (typeid(*held) == typeid(T)) return Ref<T>(std::static_pointer_cast<T>(object.shared()));
  if (typeid(*held) == typeid(trovBox) || typeid(*held) == typeid(trovLink)) return nullptr;
  return cast<T>(object);
}

// What a re-placing of a link reads back of its own earlier placing: the ends, their hooks and places on
// their boxes, and the axis it chose.
struct linkPlacement {
  std::array<double, 12> at{};
  std::array<Integer, 4> choice{};
  bool operator==(const linkPlacement&) const = default;
};

linkPlacement placementOf(const trovLink& link) {
  linkPlacement p;
  for (size_t e = 0; e < 2; ++e) {
    const trovFoot& f = *link.foot[e];
    p.at[6 * e] = f.loc->x;
    p.at[6 * e + 1] = f.loc->y;
    p.at[6 * e + 2] = link.pCentLoc[e]->x;
    p.at[6 * e + 3] = link.pCentLoc[e]->y;
    p.at[6 * e + 4] = link.xyFoot[e]->x;
    p.at[6 * e + 5] = link.xyFoot[e]->y;
    p.choice[e] = f.hookIndex;
  }
  p.choice[2] = link.spatialSensibility;
  p.choice[3] = link.spatialConfig;
  return p;
}
}  // namespace

void trovTopoView::reasignTopoLinkObj() {
  const std::vector<Ref<uiSprite>>& objects = content().objects()->spList;
  // Where each store number stands in the content, in content order (a damaged page may hold one number
  // twice).
  std::unordered_map<Integer, std::vector<size_t>> where;
  for (size_t i = 0; i < objects.size(); ++i)
    if (auto o = cast<qelObject>(objects[i]))
      if (o->privID) where[o->privID->no].push_back(i);
  static const std::vector<size_t> none;
  auto placesOf = [&](Integer number) -> const std::vector<size_t>& {
    if (number == 0) return none;
    auto found = where.find(number);
    return found == where.end() ? none : found->second;
  };
  for (const Ref<uiSprite>& s : objects) {
    Ref<trovLink> link = cast<trovLink>(s);
    if (!link) continue;
    // The objects that name an end, in content order; at one object end 0 is looked at before end 1.
    const std::vector<size_t>& at0 = placesOf(link->linkedObjectRefID[0]);
    const std::vector<size_t>& at1 = placesOf(link->linkedObjectRefID[1]);
    // Once a re-placing leaves the link as it found it, the next ones do too, until an end changes box.
    bool settled = false;
    auto examine = [&](size_t e, size_t place) {
      if (link->linkedObjectRefID[e] == 0) return;
      auto o = cast<qelObject>(objects[place]);
      if (!o || !o->privID || o->privID->no != link->linkedObjectRefID[e]) return;
      if (Ref<trovBox> box = cast<trovBox>(o)) {
        if (link->linkedObjectRef[e] != box) settled = false;
        link->linkedObjectRef[e] = box;
      } else {
        trace::put("reasignTopoLinkObj: a link end names an object that is not a box; the end is freed");
        link->linkedObjectRefID[e] = 0;
        link->linkedObjectRef[e] = nullptr;
        settled = false;
      }
    };
    // The link is re-placed after every object, with snapping. Between two objects that name an end
    // nothing changes but the link's own choice of axis, which the placement may turn back and forth when
    // the two ends overlap: from the second re-placing on it repeats with a period of at most two, so k
    // re-placings in a row give what three or two of them give, by the parity of k.
    // A re-placing puts the ends on their boxes, then draws the rest of the link from them. Of the rest,
    // the ends' placing reads only the ends' last places: the ends are placed as often as before, and the
    // rest is drawn once, from the ends as they end up.
    bool endsPlaced = false;
    auto placeTimes = [&](size_t k) {
      const size_t r = k <= 3 ? k : (k % 2 == 0 ? 2 : 3);
      for (size_t i = 0; i < r && !settled; ++i) {
        const linkPlacement before = placementOf(*link);
        link->recalcFootPositions(true);
        for (size_t e = 0; e < 2; ++e) link->xyFoot[e]->becomes(link->foot[e]->loc);
        endsPlaced = true;
        settled = placementOf(*link) == before;
      }
    };
    const size_t end = objects.size();
    size_t i0 = 0, i1 = 0;
    placeTimes(std::min(at0.empty() ? end : at0[0], at1.empty() ? end : at1[0]));
    while (i0 < at0.size() || i1 < at1.size()) {
      const size_t here = std::min(i0 < at0.size() ? at0[i0] : end, i1 < at1.size() ? at1[i1] : end);
      if (i0 < at0.size() && at0[i0] == here) examine(0, at0[i0++]);
      if (i1 < at1.size() && at1[i1] == here) examine(1, at1[i1++]);
      const size_t next = std::min(i0 < at0.size() ? at0[i0] : end, i1 < at1.size() ? at1[i1] : end);
      // The re-placing after this object and after each one up to the next that names an end.
      placeTimes(next - here);
    }
    if (endsPlaced || readingContent_) link->recalcAllOtherPositions();
  }
}

void trovTopoView::adjustBoxLinkPos(const Ref<trovBox>& box, bool relink) {
  if (!box) return;
  if (pendingLinkRecalc_) {
    bool& again = (*pendingLinkRecalc_)[box.get()];
    again = again || relink;
    return;
  }
  const std::vector<Ref<uiSprite>> objects = content().objects()->spList;
  for (const Ref<uiSprite>& s : objects)
    if (Ref<trovLink> link = cast<trovLink>(s))
      if (link->linkedObjectRef[0] == box || link->linkedObjectRef[1] == box) link->recalcIntern(relink);
}

void trovTopoView::withLinksRecalcAtEnd(const std::function<void()>& change) {
  // A change inside another one leaves the recalculation to the outer one.
  if (pendingLinkRecalc_) {
    change();
    return;
  }
  std::unordered_map<const trovBox*, bool> pending;
  {
    struct endOfBatch {
      std::unordered_map<const trovBox*, bool>*& slot;
      ~endOfBatch() { slot = nullptr; }
    } batch{pendingLinkRecalc_};
    pendingLinkRecalc_ = &pending;
    change();
  }
  if (pending.empty()) return;
  const std::vector<Ref<uiSprite>> objects = content().objects()->spList;
  for (const Ref<uiSprite>& s : objects)
    if (Ref<trovLink> link = cast<trovLink>(s)) {
      bool touched = false, relink = false;
      for (const Ref<trovBox>& end : link->linkedObjectRef)
        if (auto it = pending.find(end.get()); end && it != pending.end()) {
          touched = true;
          relink = relink || it->second;
        }
      if (touched) link->recalcIntern(relink);
    }
}

// --- Copies

void trovTopoView::contentCloneRegister(const Ref<qelObject>& source, const Ref<qelObject>& copy) {
  trovView::contentCloneRegister(source, copy);
  if (currentTitleBox && source.get() == static_cast<qelObject*>(currentTitleBox.get()))
    if (Ref<trovBox> box = cast<trovBox>(copy)) box->iWillBeTheTitle = true;
}

void trovTopoView::contentCloneUpdate() {
  // The copies are walked in the table's order, without a list of its keys made first.
  if (content().contentCloning)
    for (Integer i = 0; i < content().contentCloning->Count(); ++i) {
      Ref<trovLink> link = copyAs<trovLink>(content().contentCloning->valueAt(i).objectValue());
      if (!link) continue;
      for (size_t i = 0; i < 2; ++i)
        if (link->linkedObjectRef[i])
          link->linkedObjectRef[i] = copyAs<trovBox>(content().contentCloneHeld(link->linkedObjectRef[i]));
      if (copiedLinks_)
        copiedLinks_->push_back(link);
      else
        link->recalcIntern(true);
    }
  trovView::contentCloneUpdate();
}

bool trovTopoView::laysOutCopiedBoxLater(const Ref<trovBox>& box) {
  if (!copiedBoxes_ || !box) return false;
  copiedBoxes_->push_back(box);
  return true;
}

bool trovTopoView::withCopiedLinksPlacedAtEnd(const std::function<bool()>& insert, bool placeAtEnd) {
  if (copiedLinks_) return insert();
  std::vector<Ref<trovLink>> links;
  std::vector<Ref<trovBox>> boxes;
  bool done = false;
  {
    // Whatever happens, no box is left waiting for a layout that would never come.
    struct endOfInsert {
      std::vector<Ref<trovLink>>*& linkSlot;
      std::vector<Ref<trovBox>>*& boxSlot;
      std::vector<Ref<trovBox>>& waiting;
      ~endOfInsert() {
        linkSlot = nullptr;
        boxSlot = nullptr;
        for (const Ref<trovBox>& box : waiting) box->layoutWaitsForPage = false;
      }
    } ending{copiedLinks_, copiedBoxes_, boxes};
    copiedLinks_ = &links;
    copiedBoxes_ = &boxes;
    done = insert();
  }
  if (!placeAtEnd) return done;
  // A layout depends on the box's state and place only, not on the layouts before it: laid out once,
  // where it ends up, a copy is what laying it out when cloned, bound and moved made of it.
  for (const Ref<trovBox>& box : boxes) box->recalcIntern();
  // Translating a placed link with its boxes gives what placing it there gives, the hooks being fixed on
  // their box: placed once, where it ends up. An end on a box without hooks goes back to its place inside
  // the box first: the link and its box were moved by offsets rounded apart, which would shift it there.
  for (const Ref<trovLink>& link : links) {
    for (size_t e = 0; e < 2; ++e)
      if (const Ref<trovBox>& box = link->linkedObjectRef[e];
          box && !box->hasHooks() && link->foot[e]->hookIndex < 1)
        link->foot[e]->moveLocation(box);
    link->recalcIntern(true);
  }
  return done;
}

// The copies a cut or a copy puts on the clipboard keep the state of their sources: nothing draws them
// there, and a paste lays out and places its own copies of them where these go.
bool trovTopoView::clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  return withCopiedLinksPlacedAtEnd([&] { return trovView::clipCopy(ev, clip); }, false);
}

bool trovTopoView::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  return withCopiedLinksPlacedAtEnd([&] { return trovView::clipCut(ev, clip); }, false);
}

bool trovTopoView::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  return withCopiedLinksPlacedAtEnd([&] { return trovView::clipPaste(ev, clip); });
}

bool trovTopoView::clipDuplicate(const Ref<uiEvent>& ev) {
  return withCopiedLinksPlacedAtEnd([&] { return trovView::clipDuplicate(ev); });
}

void trovTopoView::contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) {
  trovView::contentPostAbsorbing(copies);
  for (const Ref<qelObject>& o : copies)
    if (Ref<trovBox> box = cast<trovBox>(o))
      if (box->iWillBeTheTitle) boxTitleDefine(box);
}

// --- Undo

Ref<undoContext> trovTopoView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  if (Ref<undoLink> r = cast<undoLink>(record)) return undoLNK(ev, r);
  if (cast<undoStyle>(record)) {
    Ref<undoContext> reverse;
    withLinksRecalcAtEnd([&] { reverse = trovView::undo(ev, record); });
    return reverse;
  }
  return trovView::undo(ev, record);
}

Ref<undoLink> trovTopoView::undoLNK(const Ref<uiEvent>& ev, const Ref<undoLink>& record) {
  if (!record) return nullptr;
  auto reverse = make<undoLink>(Ref<undoABLE>(selfRef(this)));
  reverse->snapThis(record->theLink);
  record->putBack();
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
  return reverse;
}

trovTopoView::linkEndState trovTopoView::endStateOf(const Ref<trovLink>& link, Integer end) {
  const size_t e = size_t(end);
  linkEndState s;
  s.link = link;
  s.end = end;
  s.box = link->linkedObjectRef[e];
  s.hook = link->foot[e]->hookIndex;
  s.x = link->foot[e]->loc->x;
  s.y = link->foot[e]->loc->y;
  s.fx = link->pCentLoc[e]->x;
  s.fy = link->pCentLoc[e]->y;
  return s;
}

void trovTopoView::endStatePut(const linkEndState& s) {
  const size_t e = size_t(s.end);
  s.link->foot[e]->moveTo(s.x, s.y);
  if (!s.box) {
    s.link->footDetach(s.end);
    return;
  }
  s.link->foot[e]->hookIndex = s.hook;
  s.link->footAttach(s.end, s.box);
  s.link->pCentLoc[e]->x = s.fx;
  s.link->pCentLoc[e]->y = s.fy;
}

void trovTopoView::linkEndsFreeFrom(const std::vector<Ref<qelObject>>& removed) {
  std::unordered_set<const qelObject*> gone;
  for (const Ref<qelObject>& o : removed)
    if (cast<trovBox>(o)) gone.insert(o.get());
  if (gone.empty()) return;
  std::erase_if(removedBoxEnds_, [](const auto& entry) { return !entry.first.lock(); });
  std::unordered_map<const trovBox*, size_t> entryOf;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    Ref<trovLink> link = cast<trovLink>(s);
    if (!link) continue;
    bool freed = false;
    for (Integer end = 0; end < 2; ++end) {
      Ref<trovBox> box = link->linkedObjectRef[size_t(end)];
      if (!box || !gone.count(box.get())) continue;
      auto [at, fresh] = entryOf.try_emplace(box.get(), removedBoxEnds_.size());
      if (fresh) removedBoxEnds_.emplace_back(box, std::vector<linkEndState>());
      linkEndState kept = endStateOf(link, end);
      // The entry names the box; the state holding it too would keep a box the undo history let go.
      kept.box = nullptr;
      removedBoxEnds_[at->second].second.push_back(kept);
      link->footDetach(end);
      freed = true;
    }
    if (freed) link->recalcIntern(false);
  }
}

void trovTopoView::linkEndsGiveBackTo(const std::vector<Ref<qelObject>>& inserted) {
  if (removedBoxEnds_.empty()) return;
  std::unordered_set<const uiSprite*> onPage;
  for (const Ref<uiSprite>& s : content().objects()->spList) onPage.insert(s.get());
  for (const Ref<qelObject>& o : inserted) {
    Ref<trovBox> box = cast<trovBox>(o);
    if (!box) continue;
    auto entry = std::find_if(removedBoxEnds_.begin(), removedBoxEnds_.end(),
                              [&](const auto& e) { return e.first.lock() == box; });
    if (entry == removedBoxEnds_.end()) continue;
    for (linkEndState s : entry->second) {
      // Only an end still free on a link still on the page: anything else came after, and stays.
      if (!onPage.count(s.link.get()) || s.link->linkedObjectRef[size_t(s.end)]) continue;
      s.box = box;
      endStatePut(s);
      s.link->recalcIntern(false);
    }
    removedBoxEnds_.erase(entry);
  }
}

void trovTopoView::toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked) {
  dragReach_ = nullptr;
  trovView::toolSelectDragBegin(ev, picked);
  if (!cancelDrag || dragObjects->uBound() < 0) return;
  std::erase_if(dragLinkEnds_, [](const auto& entry) { return !entry.first.lock(); });
  // Only a free end can be taken by the drop of a box.
  std::vector<linkEndState> free;
  dragReach_ = dragReachNow(&free);
  if (!free.empty()) dragLinkEnds_.emplace_back(cancelDrag, std::move(free));
}

Ref<undoDrag> trovTopoView::undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) {
  std::vector<linkEndState> kept;
  auto entry = std::find_if(dragLinkEnds_.begin(), dragLinkEnds_.end(),
                            [&](const auto& e) { return e.first.lock() == record; });
  if (entry != dragLinkEnds_.end()) kept = entry->second;
  // The same ends as they stand now, for the reverse record.
  std::vector<linkEndState> now;
  now.reserve(kept.size());
  for (const linkEndState& s : kept) now.push_back(endStateOf(s.link, s.end));

  Ref<undoDrag> reverse = trovView::undoDRG(ev, record);
  for (const linkEndState& s : kept) endStatePut(s);
  const std::vector<Ref<uiSprite>> objects = content().objects()->spList;
  for (const Ref<uiSprite>& s : objects)
    if (Ref<trovLink> link = cast<trovLink>(s)) link->recalcIntern(false);
  if (reverse && !now.empty()) {
    std::erase_if(dragLinkEnds_, [](const auto& e) { return !e.first.lock(); });
    dragLinkEnds_.emplace_back(reverse, std::move(now));
  }
  return reverse;
}
