#pragma once
// Running sums over a list of entries that one changed entry updates (a Fenwick tree): the sum of the
// first i entries and the most entries from the first whose sum stays below a value, each in O(log n).

#include <cstddef>
#include <cstdint>
#include <vector>

struct sumTree {
  std::vector<int64_t> t;  // t[k] sums the entries (k - lowbit(k), k]

  template <class T>
  void build(const std::vector<T>& v) {
    t.assign(v.size() + 1, 0);
    for (size_t k = 1; k <= v.size(); ++k) {
      t[k] += int64_t(v[k - 1]);
      const size_t up = k + (k & (~k + 1));
      if (up <= v.size()) t[up] += t[k];
    }
  }
  void add(size_t i, int64_t delta) {
    for (size_t k = i + 1; k < t.size(); k += k & (~k + 1)) t[k] += delta;
  }
  int64_t sum(size_t i) const {
    int64_t s = 0;
    for (size_t k = i < size() ? i : size(); k > 0; k -= k & (~k + 1)) s += t[k];
    return s;
  }
  // The largest i whose sum(i) is below v (entries are never negative); that sum goes into below.
  size_t countBelow(double v, int64_t* below = nullptr) const {
    const size_t n = size();
    size_t step = 1;
    while (step * 2 <= n) step *= 2;
    size_t pos = 0;
    int64_t acc = 0;
    for (; n > 0 && step > 0; step /= 2) {
      if (pos + step <= n && double(acc + t[pos + step]) < v) {
        pos += step;
        acc += t[pos];
      }
    }
    if (below) *below = acc;
    return pos;
  }
  size_t size() const { return t.empty() ? 0 : t.size() - 1; }
};
