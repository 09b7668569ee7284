/*
 * Keeps sprites in a vector whose order is the drawing order, and passes draws and frames along
 * it. Searches compare pointers, and index arguments are checked against uBound, so an empty list
 * needs no special case. Children may change the list while it is being walked, so the loops check
 * the size again at each step and hold a reference to the child they call.
 */
#include "canvas/uiList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/trace.h"
#include "platform/Strings.h"

void uiList::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // The count is taken once; a child that changes the list meanwhile cannot make the pass read past it.
  const size_t n = spList.size();
  for (size_t i = 0; i < n && i < spList.size(); ++i) {
    Ref<uiSprite> child = spList[i];
    if (child) child->draw(ev, view, finder);
  }
}

void uiList::drawSkipping(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                          skipTest skip, const void* data) {
  childrenDrawn = 0;
  const size_t n = spList.size();
  for (size_t i = 0; i < n && i < spList.size(); ++i) {
    // A plain pointer is enough for the test because the list still holds the child; skip must
    // therefore not change the list.
    const uiSprite* at = spList[i].get();
    if (!at || skip(*at, data)) continue;
    // The reference is taken before the call, as the child may remove itself from the list while
    // drawing.
    Ref<uiSprite> child = spList[i];
    ++childrenDrawn;
    child->draw(ev, view, finder);
  }
}

void uiList::nextFrame(const Ref<uiEvent>& ev) {
  const size_t n = spList.size();
  // Children added during the pass wait for the next frame. If A of A, B, C removes itself, index
  // 1 is then C, and B waits too.
  for (size_t i = 0; i < n && i < spList.size(); ++i) {
    Ref<uiSprite> child = spList[i];
    if (child) child->nextFrame(ev);
  }
}

void uiList::add(const Ref<uiSprite>& s) {
  // Nil counts as an entry like any other: it is added once, and the drawing loops pass over it.
  if (has(s) < 0) spList.push_back(s);
}

Integer uiList::uBound() const {
  // Converted to Integer before subtracting, so an empty list gives -1 and not a huge unsigned
  // number.
  return Integer(spList.size()) - 1;
}

void uiList::remove(const Ref<uiSprite>& s) {
  Integer i = has(s);
  // Only the first match goes; a duplicate made by addBlindly stays.
  if (i >= 0) spList.erase(spList.begin() + i);
}

void uiList::addBlindly(const Ref<uiSprite>& s) {
  spList.push_back(s);
}

Integer uiList::has(const Ref<uiSprite>& s) const {
  for (size_t i = 0; i < spList.size(); ++i)
    if (spList[i].get() == s.get()) return Integer(i);
  return -1;
}

void uiList::removeAll() {
  spList.clear();
}

void uiList::removeAllBut(const Ref<uiSprite>& s) {
  spList.assign(1, s);
}

Ref<uiSprite> uiList::get(Integer i) const {
  if (i < 0 || i > uBound()) return nullptr;
  return spList[size_t(i)];
}

void uiList::becomes(const Ref<uiList>& other) {
  if (other.get() == this) return;
  spList = other->spList;
}

void uiList::insert(Integer i, const Ref<uiSprite>& s) {
  if (i > uBound()) {
    spList.push_back(s);
    return;
  }
  // On an empty list insert(-5, s) arrives here, since -5 is not above -1, and the clamped
  // position 0 is also the end.
  spList.insert(spList.begin() + std::max<Integer>(0, i), s);
}

void uiList::removeBlindly(Integer i) {
  if (i >= 0 && i <= uBound()) spList.erase(spList.begin() + i);
}

Ref<uiSprite> uiList::getBlindly(Integer i) const {
  return get(i);
}

void uiList::replaceBlindly(Integer i, const Ref<uiSprite>& s) {
  if (i >= 0 && i <= uBound()) spList[size_t(i)] = s;
}

namespace {
bool keyLess(const String& a, const String& b) {
  return compareText(a, b) < 0;
}
// NaN sorts last, so that the order stays a strict one.
bool keyLess(double a, double b) {
  // Testing a first makes two NaN keys equal, so they keep their order.
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}
}  // namespace

template <class K>
void uiList::sortByKeys(std::vector<K>& keys) {
  // Checked before anything moves, because the sort uses one index for both arrays.
  if (Integer(keys.size()) - 1 != uBound()) {
    trace::put("SortWith ERROR: keys.qty <> list.qty!!!");
    return;
  }
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Sorts positions, not entries: keys 3, 1, 2 give the order 1, 2, 0, so sprites A, B, C become
  // B, C, A.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keyLess(keys[a], keys[b]); });
  std::vector<K> sortedKeys;
  std::vector<Ref<uiSprite>> sorted;
  sortedKeys.reserve(keys.size());
  sorted.reserve(keys.size());
  for (size_t k : order) {
    // Moving a key out is possible only now that comparing is over, and each position occurs once
    // in order.
    sortedKeys.push_back(std::move(keys[k]));
    sorted.push_back(spList[k]);
  }
  keys = std::move(sortedKeys);
  spList = std::move(sorted);
}

void uiList::sortWith(std::vector<String>& keys) {
  sortByKeys(keys);
}

void uiList::sortWith(std::vector<double>& keys) {
  sortByKeys(keys);
}

void uiList::addFront(const Ref<uiSprite>& s) {
  // A sprite not yet in the list passes through remove untouched and is simply added.
  remove(s);
  spList.push_back(s);
}
