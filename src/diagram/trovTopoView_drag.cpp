// The diagram page while objects are dragged: links follow their boxes at each step, a dragged link takes
// its boxes along, the box under the pointer proposes and at the drop takes the free link ends it covers.
// Also the new box of a double click, the order of a selection brought to the front and the handles drawn
// above every object.

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/kindCast.h"
#include "foundation/pointBuckets.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undoDrag.h"
#include "graphics/bGraphics.h"
#include "tools/toolSelect.h"

namespace {

// The box that leads a drag of the select tool: the one under the pointer at the press. Nil for any other
// drag, and outside a mouse drag, where the tool holds no picked object.
Ref<trovBox> topoDragLeader(const Ref<uiEvent>& ev) {
  Ref<toolSelect> tool = ev ? cast<toolSelect>(ev->target) : nullptr;
  return tool ? cast<trovBox>(tool->pickObj) : nullptr;
}

// Edges count as inside.
bool topoDragCovers(const Ref<trovBox>& box, const Ref<bPoint>& p) {
  Ref<bRect> b = box->getBounds();
  return b && p && b->contains(p->x, p->y);
}

}  // namespace

bool trovTopoView::linkToolIsCurrent() {
  if (!theLinkTool) return false;
  Ref<uiSprite> link = theLinkTool();
  return link && theTools::curTool() == link;
}

// --- Dragging

void trovTopoView::toolSelectDragAddObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) {
  trovView::toolSelectDragAddObject(ev, obj);
  Ref<trovLink> link = cast<trovLink>(obj);
  if (!link) return;
  // Through the core's step itself: a box brought along pulls nothing further in.
  for (size_t e = 0; e < 2; ++e)
    if (link->linkedObjectRef[e]) trovView::toolSelectDragAddObject(ev, link->linkedObjectRef[e]);
}

// The links a drag reaches. Every link that is not dragged and hangs on no dragged box stays as it is
// through the drag, its free ends too: the steps leave it alone, and its free ends are looked up by place.
struct trovTopoView::dragReach {
  struct link {
    Ref<trovLink> link;
    // Its place in the content as the drag began: the drop takes ends in content order.
    size_t at = 0;
  };
  // The links not dragged that hang on a dragged box: they follow it at each step.
  std::vector<Ref<trovLink>> followers;
  // The dragged links with a free end, which moves with the drag.
  std::vector<link> flyingFree;
  // The other links with a free end, each end's place in stillAt by its number in stillEnds.
  std::vector<link> stillEnds;
  pointBuckets stillAt;
  // The links whose proposal flags may be set.
  std::vector<Ref<trovLink>> proposing;
  // The links of the lists above whose free end lies inside the box's bounds, each once, in content order.
  std::vector<Ref<trovLink>> freeEndsUnder(const Ref<trovBox>& box) const {
    std::vector<link> found;
    if (Ref<bRect> b = box ? box->getBounds() : nullptr; b && !b->undefined()) {
      const double x0 = b->x(), x1 = b->x() + b->w(), y0 = b->y(), y1 = b->y() + b->h();
      for (size_t tag :
           stillAt.inside(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)))
        if (found.empty() || found.back().link != stillEnds[tag].link) found.push_back(stillEnds[tag]);
    }
    const size_t still = found.size();
    found.insert(found.end(), flyingFree.begin(), flyingFree.end());
    std::inplace_merge(found.begin(), found.begin() + std::ptrdiff_t(still), found.end(),
                       [](const link& a, const link& b) { return a.at < b.at; });
    std::vector<Ref<trovLink>> links;
    links.reserve(found.size());
    for (const link& l : found) links.push_back(l.link);
    return links;
  }
};

std::shared_ptr<trovTopoView::dragReach> trovTopoView::dragReachNow(std::vector<linkEndState>* freeEnds) {
  auto reach = std::make_shared<dragReach>();
  const std::vector<Ref<uiSprite>>& objects = content().objects()->spList;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Told from the boxes by its kind alone, and held only when it is kept: the walk meets every object
    // of the page.
    trovLink* link = kindCast<trovLink>(objects[i].get());
    if (!link) continue;
    auto held = [&] { return Ref<trovLink>(std::static_pointer_cast<trovLink>(objects[i].shared())); };
    if (link->footFlewOverByBox[0] || link->footFlewOverByBox[1]) reach->proposing.push_back(held());
    const bool free[2] = {!link->linkedObjectRef[0], !link->linkedObjectRef[1]};
    if (!free[0] && !free[1]) {
      if (!link->flyAround && (link->linkedObjectRef[0]->flyAround || link->linkedObjectRef[1]->flyAround))
        reach->followers.push_back(held());
      continue;
    }
    const Ref<trovLink> kept = held();
    if (freeEnds)
      for (Integer end = 0; end < 2; ++end)
        if (free[end]) freeEnds->push_back(endStateOf(kept, end));
    if (link->flyAround) {
      reach->flyingFree.push_back({kept, i});
      continue;
    }
    if ((!free[0] && link->linkedObjectRef[0]->flyAround) ||
        (!free[1] && link->linkedObjectRef[1]->flyAround))
      reach->followers.push_back(kept);
    for (size_t end = 0; end < 2; ++end)
      if (free[end]) {
        reach->stillAt.add(link->foot[end]->loc->x, link->foot[end]->loc->y, reach->stillEnds.size());
        reach->stillEnds.push_back({kept, i});
      }
  }
  return reach;
}

std::shared_ptr<trovTopoView::dragReach> trovTopoView::dragReachOfDrag() {
  return dragReach_ ? dragReach_ : dragReachNow();
}

void trovTopoView::toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>& start,
                                        const Ref<bPoint>& current, double dx, double dy,
                                        const Ref<qelObject>& grabbed) {
  // A pointer that reports no position moves nothing; the objects stay where the last step put them.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  trovView::toolSelectDragDuring(ev, start, current, dx, dy, grabbed);
  if (dragObjects->uBound() < 0) return;
  // The links that hang on a dragged box follow it; the dragged ones moved whole, and the others stay
  // where they are.
  for (const Ref<trovLink>& link : dragReachOfDrag()->followers)
    if (!link->flyAround) link->recalcIntern(false);
  showNewLinkPossibilities(ev);
}

void trovTopoView::showNewLinkPossibilities(const Ref<uiEvent>& ev) {
  Ref<trovBox> leader = topoDragLeader(ev);
  if (!leader) return;
  std::shared_ptr<dragReach> reach = dragReachOfDrag();
  for (const Ref<trovLink>& link : reach->proposing) link->footFlewOverByBox = {false, false};
  reach->proposing.clear();
  // Only a link with a free end under the box may propose.
  for (const Ref<trovLink>& link : reach->freeEndsUnder(leader)) {
    // One proposal per link at most, end 0 first.
    link->footFlewOverByBox[0] = !link->linkedObjectRef[0] && topoDragCovers(leader, link->xyFoot[0]);
    link->footFlewOverByBox[1] =
        !link->footFlewOverByBox[0] && !link->linkedObjectRef[1] && topoDragCovers(leader, link->xyFoot[1]);
    if (link->footFlewOverByBox[0] || link->footFlewOverByBox[1]) reach->proposing.push_back(link);
  }
}

void trovTopoView::toolSelectDragEnd(const Ref<uiEvent>& ev) {
  Ref<trovBox> leader = topoDragLeader(ev);
  Ref<undoDrag> record = cancelDrag;
  // A drag that ends where it began leaves the history: its drop takes no end either, so that nothing
  // changes that undo could not give back.
  bool moved = false;
  for (Integer i = 0; i <= dragObjects->uBound() && !moved; ++i)
    if (Ref<qelObject> o = dragObjects->getObj(i); o && o->loc && size_t(i) < originX.size())
      moved = o->loc->x != originX[size_t(i)] || o->loc->y != originY[size_t(i)];
  // Taken while the dragged objects are still marked as such.
  std::shared_ptr<dragReach> reach = dragReachOfDrag();
  dragReach_ = nullptr;
  trovView::toolSelectDragEnd(ev);
  if (!leader) return;

  for (const Ref<trovLink>& link : reach->proposing) link->footFlewOverByBox = {false, false};
  std::unordered_set<const trovLink*> took[2];
  for (const Ref<trovLink>& link : moved ? reach->freeEndsUnder(leader) : std::vector<Ref<trovLink>>()) {
    Integer end = -1;
    if (!link->linkedObjectRef[0] && topoDragCovers(leader, link->foot[0]->loc))
      end = 0;
    else if (!link->linkedObjectRef[1] && topoDragCovers(leader, link->foot[1]->loc))
      end = 1;
    if (end < 0) continue;
    link->footAttach(end, leader);
    link->recalcIntern(true);
    took[end].insert(link.get());
  }

  // The drag's record gives back, of the free ends it noted at the start, those this drop took.
  auto entry = std::find_if(dragLinkEnds_.begin(), dragLinkEnds_.end(),
                            [&](const auto& e) { return record && e.first.lock() == record; });
  if (entry == dragLinkEnds_.end()) return;
  std::erase_if(entry->second,
                [&](const linkEndState& st) { return !took[size_t(st.end)].count(st.link.get()); });
  if (entry->second.empty()) dragLinkEnds_.erase(entry);
}

// --- New boxes

bool trovTopoView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  if (!ev) return false;
  if (!ev->sp) {
    placeNewBox(ev);
    return true;
  }
  return trovView::toolDoubleClicEdit(ev);
}

Ref<trovBox> trovTopoView::placeNewBox(const Ref<uiEvent>& ev) {
  Ref<trovBox> box = trovBox::create(selfRef(this), "rect");
  placeNewObject(ev, box);
  if (content().objects()->spList.size() == 1 &&
      content().objects()->spList[0].get() == static_cast<uiSprite*>(box.get()))
    boxTitleDefine(box);
  return box;
}

// --- Order and handles

void trovTopoView::selectionToFront(const Ref<qelList>& list) {
  if (!list) return;
  // A copy: the list may be the selection, and the order of content changes on the way.
  const std::vector<Ref<uiSprite>> members = list->spList;
  std::unordered_set<const uiSprite*> inList, boxesInList;
  for (const Ref<uiSprite>& s : members) {
    inList.insert(s.get());
    if (cast<trovBox>(s)) boxesInList.insert(s.get());
  }
  std::vector<Ref<trovLink>> joined;
  if (!boxesInList.empty())
    for (const Ref<uiSprite>& s : content().objects()->spList) {
      Ref<trovLink> link = cast<trovLink>(s);
      if (!link || inList.count(s.get())) continue;
      if (boxesInList.count(link->linkedObjectRef[0].get()) ||
          boxesInList.count(link->linkedObjectRef[1].get()))
        joined.push_back(link);
    }
  for (const Ref<uiSprite>& s : members)
    if (Ref<trovBox> box = cast<trovBox>(s)) box->orderToFront(content().objects());
  for (const Ref<uiSprite>& s : members)
    if (Ref<trovLink> link = cast<trovLink>(s)) link->orderToFront(content().objects());
  for (const Ref<trovLink>& link : joined) link->orderToFront(content().objects());
}

void trovTopoView::drawHandles(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                               const Ref<bGraphics>& finder) {
  // A printed page shows no handles.
  if (view && view->forPrinting) return;
  for (const Ref<uiSprite>& s : content().selection->spList)
    if (Ref<trovBox> box = cast<trovBox>(s)) box->drawHandles(ev, view, finder);
}
