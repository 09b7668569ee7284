#include "scales/keptRows.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace scaleValues {

namespace {
// The highest preferred row a box keeps, as packRows clamps it.
constexpr Integer keptHighestPreferred = 1000;
// Beyond this many rows tried a box, a change is packed again whole: rows piled high make each box try
// them all.
constexpr size_t keptTriesABox = 8;

bool keptSameKey(const box& a, const box& b) {
  return !packedBefore(a, b) && !packedBefore(b, a);
}

// The place of a box's key in entries kept in the packing's order.
std::vector<keptRows::entry>::iterator keptFind(std::vector<keptRows::entry>& list, const box& key) {
  return std::lower_bound(list.begin(), list.end(), key,
                          [](const keptRows::entry& e, const box& k) { return packedBefore(e.b, k); });
}
}  // namespace

void keptRows::clear() {
  order_.clear();
  rows_.clear();
  byId_.clear();
}

void keptRows::build(std::vector<entry>& entries, double gap) {
  clear();
  gap_ = gap;
  // Put in the packing's order once: packRows then finds them in order, and the kept order is this one.
  std::vector<size_t> sorted(entries.size());
  for (size_t k = 0; k < sorted.size(); ++k) sorted[k] = k;
  std::sort(sorted.begin(), sorted.end(),
            [&](size_t a, size_t b) { return packedBefore(entries[a].b, entries[b].b); });
  std::vector<box> boxes;
  boxes.reserve(entries.size());
  for (size_t k : sorted) boxes.push_back(entries[k].b);
  packRows(boxes, gap);
  order_.reserve(entries.size());
  for (size_t k = 0; k < sorted.size(); ++k) {
    entries[sorted[k]].b.row = boxes[k].row;
    order_.push_back(entries[sorted[k]]);
  }
  byId_.reserve(order_.size());
  for (size_t k = 0; k < order_.size(); ++k) {
    const entry& e = order_[k];
    // Two boxes of one key have no order of their own: such a packing is not kept.
    if ((k > 0 && keptSameKey(order_[k - 1].b, e.b)) || !byId_.emplace(e.id, e.b).second ||
        std::isnan(e.b.left) || std::isnan(e.b.width)) {
      clear();
      return;
    }
    if (size_t(e.b.row) >= rows_.size()) rows_.resize(size_t(e.b.row) + 1);
    rows_[size_t(e.b.row)].push_back(e);
  }
}

bool keptRows::change(const std::vector<size_t>& out, std::vector<entry> in,
                      std::vector<std::pair<size_t, Integer>>& moved, size_t* steps) {
  moved.clear();
  // The boxes taken away, by their kept keys.
  std::vector<box> gone;
  std::unordered_map<size_t, bool> outIds;
  for (size_t id : out) {
    auto found = byId_.find(id);
    if (found == byId_.end() || !outIds.emplace(id, true).second) return false;
    gone.push_back(found->second);
  }
  for (const entry& e : in)
    if (std::isnan(e.b.left) || std::isnan(e.b.width) || (byId_.count(e.id) && !outIds.count(e.id)))
      return false;
  if (gone.empty() && in.empty()) return true;
  std::sort(in.begin(), in.end(), [](const entry& a, const entry& b) { return packedBefore(a.b, b.b); });
  // A box put in on the key of one kept, or of another put in, has no order of its own.
  for (size_t k = 0; k < in.size(); ++k) {
    if (k > 0 && keptSameKey(in[k - 1].b, in[k].b)) return false;
    auto at = keptFind(order_, in[k].b);
    if (at != order_.end() && keptSameKey(at->b, in[k].b) && !outIds.count(at->id)) return false;
  }
  // The first place the change touches: the packing before it stands.
  box first = in.empty() ? gone.front() : in.front().b;
  for (const box& g : gone)
    if (packedBefore(g, first)) first = g;
  const size_t start = size_t(keptFind(order_, first) - order_.begin());
  // Each row's end just before that place, as it was and as it becomes.
  std::vector<double> was(std::max(rows_.size(), size_t(keptHighestPreferred) + 1), -INFINITY);
  for (size_t r = 0; r < rows_.size(); ++r) {
    auto at = keptFind(rows_[r], first);
    if (at != rows_[r].begin()) was[r] = std::prev(at)->b.left + std::prev(at)->b.width;
  }
  std::vector<double> now = was;
  // The rows whose ends differ between the two packings, each once.
  std::vector<size_t> apart;
  size_t tries = 0;
  const size_t mostTries = 4096 + keptTriesABox * order_.size();
  auto grow = [&](size_t r) {
    while (r >= was.size()) {
      was.push_back(-INFINITY);
      now.push_back(-INFINITY);
    }
  };
  auto settle = [&](size_t r) {
    if (was[r] != now[r] && std::find(apart.begin(), apart.end(), r) == apart.end()) apart.push_back(r);
  };
  // A row free in both packings for a box stays free for every box after it, whose left edges are no
  // smaller: it no longer tells the packings apart.
  auto forget = [&](double left) {
    apart.erase(
        std::remove_if(apart.begin(), apart.end(),
                       [&](size_t r) { return was[r] == now[r] || std::max(was[r], now[r]) <= left - gap_; }),
        apart.end());
  };
  // The lowest row at or after the preferred one where the last box ends at least the gap before.
  auto rowFor = [&](const box& b) -> long {
    size_t r = size_t(std::clamp<Integer>(b.preferred, 0, keptHighestPreferred));
    for (;; ++r) {
      if (++tries > mostTries) return -1;
      grow(r);
      if (now[r] <= b.left - gap_) return long(r);
    }
  };
  // The walk: the kept boxes from the first place touched, the boxes put in among them, until nothing
  // is left to put in or take away and every row ends where it ended before.
  std::vector<std::pair<size_t, Integer>> walked;  // place in order_, new row
  size_t p = start, nextIn = 0, goneLeft = gone.size();
  std::vector<Integer> inRows(in.size(), 0);
  while (true) {
    if (goneLeft == 0 && nextIn == in.size()) {
      forget(p < order_.size() ? order_[p].b.left : INFINITY);
      if (apart.empty()) break;
    }
    const bool takeIn = nextIn < in.size() && (p >= order_.size() || packedBefore(in[nextIn].b, order_[p].b));
    if (takeIn) {
      const long r = rowFor(in[nextIn].b);
      if (r < 0) break;
      now[size_t(r)] = in[nextIn].b.left + in[nextIn].b.width;
      settle(size_t(r));
      inRows[nextIn++] = Integer(r);
      continue;
    }
    if (p >= order_.size()) break;
    const entry& e = order_[p];
    const size_t oldRow = size_t(e.b.row);
    was[oldRow] = e.b.left + e.b.width;
    settle(oldRow);
    if (outIds.count(e.id)) {
      --goneLeft;
      ++p;
      continue;
    }
    const long r = rowFor(e.b);
    if (r < 0) break;
    now[size_t(r)] = e.b.left + e.b.width;
    settle(size_t(r));
    if (Integer(r) != e.b.row) walked.emplace_back(p, Integer(r));
    ++p;
  }
  if (steps) *steps += tries;
  if (tries > mostTries || goneLeft > 0 || nextIn < in.size()) {
    clear();
    return false;
  }
  // The kept boxes whose row changed move from row to row.
  auto takeFromRow = [&](const box& b) {
    std::vector<entry>& list = rows_[size_t(b.row)];
    auto at = keptFind(list, b);
    if (at != list.end() && keptSameKey(at->b, b)) list.erase(at);
  };
  auto putInRow = [&](const entry& e) {
    if (size_t(e.b.row) >= rows_.size()) rows_.resize(size_t(e.b.row) + 1);
    std::vector<entry>& list = rows_[size_t(e.b.row)];
    list.insert(keptFind(list, e.b), e);
  };
  for (const auto& [place, row] : walked) {
    entry& e = order_[place];
    takeFromRow(e.b);
    e.b.row = row;
    byId_[e.id].row = row;
    putInRow(e);
    moved.emplace_back(e.id, row);
  }
  // Those taken away, then those put in.
  for (const box& g : gone) {
    takeFromRow(g);
    auto at = keptFind(order_, g);
    if (at != order_.end() && keptSameKey(at->b, g)) {
      byId_.erase(at->id);
      order_.erase(at);
    }
  }
  for (size_t k = 0; k < in.size(); ++k) {
    entry e = in[k];
    e.b.row = inRows[k];
    order_.insert(keptFind(order_, e.b), e);
    byId_[e.id] = e.b;
    putInRow(e);
    moved.emplace_back(e.id, e.b.row);
  }
  while (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
  return true;
}

}  // namespace scaleValues
