/*
 * Reorders, removes and inserts entries in the flat vector spList, whose end is the front. Single
 * moves search for the entry and push it to the end, while the bulk operations make one pass with
 * a set of addresses or with sorted indexes. Bringing a group to the front is left to its objects,
 * each of which is handed this list.
 */
#include "framework/objects/qelList.h"

#include <algorithm>

#include "foundation/kindCast.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "platform/Strings.h"

void qelList::dump(const String& prefix) {
  trace::put(prefix + "<qelList> count=" + Str(uBound() + 1));
  // Runs over a copy, so an object's dump may change the list without upsetting the loop.
  for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(spList))
    if (auto obj = cast<qelObject>(s)) obj->dump(prefix + prefix);
  trace::put(prefix + "<end>");
}

// A list's entries are of a few kinds, each a page object through one path only: the kind is asked once.
Ref<qelObject> qelList::getObj(Integer i) const {
  return kindCast<qelObject>(get(i));
}

Ref<qelObject> qelList::getObjBlindly(Integer i) const {
  return kindCast<qelObject>(getBlindly(i));
}

void qelList::orderToFront(const Ref<qelList>& group) {
  if (!group) return;
  // A copy: the group may be this very list, whose order changes on the way.
  const std::vector<Ref<uiSprite>> members = group->spList;
  Ref<qelList> self = selfRef(this);
  for (const Ref<uiSprite>& s : members)
    if (auto obj = cast<qelObject>(s)) obj->orderToFront(self);
}

void qelList::orderToFrontInList(const Ref<qelObject>& obj) {
  moveToEnd(obj);
}

bool qelList::moveToEnd(const Ref<uiSprite>& s) {
  Integer i = has(s);
  if (i < 0) return false;
  // Keeps the object alive through the erase; s may itself refer to the slot being erased.
  Ref<uiSprite> held = spList[size_t(i)];
  spList.erase(spList.begin() + i);
  spList.push_back(held);
  return true;
}

void qelList::eraseListed(std::vector<Ref<uiSprite>>& items,
                          const std::unordered_set<const uiSprite*>& gone) {
  // The entries that stay keep their relative order.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const Ref<uiSprite>& s) { return gone.count(s.get()) > 0; }),
              items.end());
}

// The set holds bare addresses, so it is of use only while objs keeps the objects alive.
std::unordered_set<const uiSprite*> qelList::pointersOf(const std::vector<Ref<qelObject>>& objs) {
  std::unordered_set<const uiSprite*> out;
  out.reserve(objs.size());
  for (const Ref<qelObject>& o : objs)
    if (o) out.insert(o.get());
  return out;
}

void qelList::removeMany(const std::vector<Ref<qelObject>>& objs) {
  if (objs.empty()) return;
  eraseListed(spList, pointersOf(objs));
}

void qelList::addNew(const Ref<qelObject>& obj) {
  if (obj) spList.push_back(obj);
}

void qelList::insertManyAt(const std::vector<Ref<qelObject>>& objs, const std::vector<Integer>& at) {
  // Entries of the longer vector without a partner are ignored.
  const size_t n = std::min(objs.size(), at.size());
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  // Sorts positions rather than objects, so each object stays paired with its index.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return at[a] < at[b]; });
  std::vector<Ref<uiSprite>> merged;
  merged.reserve(spList.size() + n);
  // Counts the old entries already moved over. With [A, B, C], X at 1 and Y at 3: A moves, X lands
  // at 1, B fills place 2, Y lands at 3 and C follows, giving [A, X, B, Y, C].
  size_t kept = 0;
  for (size_t i : order) {
    // An index past the end appends, as one insertion does.
    while (Integer(merged.size()) < at[i] && kept < spList.size())
      merged.push_back(std::move(spList[kept++]));
    merged.push_back(objs[i]);
  }
  for (; kept < spList.size(); ++kept) merged.push_back(std::move(spList[kept]));
  spList = std::move(merged);
}
