// The position index of a styled text: the paragraph lengths with a Fenwick tree over them, so that
// finding the paragraph of a position and the text's length cost O(log n) instead of a walk.
//
// It is trusted only while nothing can have changed behind it: the global change count is the one it
// was stamped at and chops has the size and storage it was built over. The text's own edits report
// the paragraphs they change and re-stamp it; a change made any other way makes it rebuild.
#include <algorithm>
#include <exception>

#include "text/textObj.h"

namespace {
// Held by nothing but the list it is in, and so are its runs: changing it changes no other paragraph.
bool heldOnce(const Ref<paragObj>& p) {
  if (!p) return true;
  if (p.shared().use_count() != 1) return false;
  for (const Ref<textString>& r : p->tString)
    if (r.shared().use_count() != 1) return false;
  return true;
}
}  // namespace

textObj::positionIndex& textObj::indexData() const {
  if (!index_) index_ = std::make_unique<positionIndex>();
  return *index_;
}

bool textObj::indexCurrent() const {
  if (!index_) return false;
  const positionIndex& x = *index_;
  return x.valid && x.stamp == textChangeCount && x.data == static_cast<const void*>(chops.data()) &&
         x.size == chops.size() && x.lengths.size() == chops.size();
}

void textObj::contentChanged() const {
  if (!index_) return;
  index_->valid = false;
  if (index_->depth > 0) index_->trusted = false;
}

void textObj::rebuildIndex() const {
  positionIndex& x = indexData();
  x.lengths.resize(chops.size());
  for (size_t i = 0; i < chops.size(); ++i) x.lengths[i] = chops[i] ? chops[i]->length() : 0;
  x.treeStale = true;
  x.touchedFrom = x.touchedTo = 0;
  x.stamp = textChangeCount;
  x.data = chops.data();
  x.size = chops.size();
  x.valid = true;
}

void textObj::syncIndex() const {
  positionIndex& x = indexData();
  bool finishing = x.depth == 0;
  bool ok = x.trusted && x.valid && x.lengths.size() == chops.size();
  for (size_t k = x.touchedFrom; ok && k < x.touchedTo; ++k) ok = heldOnce(chops[k]);
  if (!ok) {
    x.trusted = false;
    if (finishing)
      x.valid = false;
    else
      rebuildIndex();
    return;
  }
  for (size_t k = x.touchedFrom; k < x.touchedTo; ++k) {
    Integer L = chops[k] ? chops[k]->length() : 0;
    if (!x.treeStale) x.tree.add(k, int64_t(L) - x.lengths[k]);
    x.lengths[k] = L;
  }
  x.touchedFrom = x.touchedTo = 0;
  x.stamp = textChangeCount;
  x.data = chops.data();
  x.size = chops.size();
}

const textObj::positionIndex& textObj::currentIndex() const {
  positionIndex& x = indexData();
  if (x.depth > 0)
    syncIndex();
  else if (!indexCurrent())
    rebuildIndex();
  if (x.treeStale) {
    x.tree.build(x.lengths);
    x.treeStale = false;
  }
  return x;
}

int64_t textObj::startOf(size_t i) const {
  if (walked()) {
    int64_t sum = 0;
    for (size_t k = 0; k < i && k < chops.size(); ++k) sum += chops[k] ? chops[k]->length() : 0;
    return sum;
  }
  return currentIndex().tree.sum(i);
}

Integer textObj::length() const {
  return Integer(std::clamp<int64_t>(startOf(chops.size()) - 1, 0, INT32_MAX));
}

Integer textObj::findChop(Integer& position) const {
  if (chops.empty()) {
    position = -1;
    return -1;
  }
  if (walked()) {
    // As the index answers: the first paragraph whose end reaches the position, else the last one.
    int64_t before = 0;
    size_t k = 0;
    for (; k + 1 < chops.size(); ++k) {
      const Integer L = chops[k] ? chops[k]->length() : 0;
      if (double(before + L) >= double(position)) break;
      before += L;
    }
    position = Integer(int64_t(position) - before);
    return Integer(k);
  }
  const positionIndex& x = currentIndex();
  size_t n = x.lengths.size();
  // The most paragraphs from the first whose lengths add up to less than the position.
  int64_t before = 0;
  size_t pos = x.tree.countBelow(double(position), &before);
  int64_t rest = int64_t(position) - before;
  // Past the end, the last paragraph holds the position.
  if (pos == n) {
    --pos;
    rest += x.lengths[pos];
  }
  position = Integer(rest);
  return Integer(pos);
}

bool textObj::indexMatchesWalk() const {
  int64_t total = 0;
  bool any = false;
  for (const Ref<paragObj>& p : chops) {
    if (!p) continue;
    total += p->length();
    any = true;
  }
  if (length() != (any ? Integer(std::clamp<int64_t>(total - 1, 0, INT32_MAX)) : 0)) return false;
  // Every paragraph start, the positions around it and the end.
  int64_t start = 0;
  for (size_t i = 0; i < chops.size(); ++i) {
    Integer L = chops[i] ? chops[i]->length() : 0;
    for (int64_t q : {start, start + 1, start + L, start + L + 1}) {
      if (q > INT32_MAX) continue;
      Integer walked = Integer(q), indexed = Integer(q);
      Integer wi = -1;
      for (size_t k = 0; k < chops.size(); ++k) {
        Integer Lk = chops[k] ? chops[k]->length() : 0;
        if (walked <= Lk || k + 1 == chops.size()) {
          wi = Integer(k);
          break;
        }
        walked -= Lk;
      }
      if (findChop(indexed) != wi || indexed != walked) return false;
    }
    start += L;
  }
  return true;
}

textObj::editScope::editScope(const textObj& t) : t_(t) {
  positionIndex& x = t_.indexData();
  if (x.depth++ > 0) return;
  x.trusted = true;
  x.touchedFrom = x.touchedTo = 0;
  if (!t_.indexCurrent()) t_.rebuildIndex();
}

textObj::editScope::~editScope() {
  positionIndex& x = t_.indexData();
  // An edit broken off by an exception may have changed more than it reported.
  if (std::uncaught_exceptions() > 0) x.trusted = false;
  if (--x.depth > 0) return;
  t_.syncIndex();
}

void textObj::indexReplaced(size_t at, size_t removed, size_t inserted) {
  positionIndex& x = indexData();
  if (x.depth == 0 || !x.trusted || at > x.lengths.size()) {
    contentChanged();
    return;
  }
  removed = std::min(removed, x.lengths.size() - at);
  if (removed != inserted) {
    x.lengths.erase(x.lengths.begin() + long(at), x.lengths.begin() + long(at + removed));
    x.lengths.insert(x.lengths.begin() + long(at), inserted, 0);
    x.treeStale = true;
  }
  auto moved = [&](size_t k, bool upper) {
    if (k < at || (upper && k == at)) return k;
    if (k >= at + removed) return k + inserted - removed;
    return upper ? at + inserted : at;
  };
  if (x.touchedFrom == x.touchedTo) {
    x.touchedFrom = at;
    x.touchedTo = at + inserted;
  } else {
    x.touchedFrom = std::min(moved(x.touchedFrom, false), at);
    x.touchedTo = std::max(moved(x.touchedTo, true), at + inserted);
  }
}

void textObj::indexMutating(size_t at) {
  positionIndex& x = indexData();
  if (x.depth > 0 && at < chops.size() && !heldOnce(chops[at])) x.trusted = false;
}
