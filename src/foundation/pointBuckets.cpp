#include "foundation/pointBuckets.h"

#include <algorithm>
#include <cmath>

namespace {
// Far enough for any page, small enough that a column and a row share one key.
constexpr double pointBucketsReach = 1.0e9;
}  // namespace

pointBuckets::pointBuckets(double side) : side_(std::isfinite(side) && side > 0 ? side : 256) {}

std::int64_t pointBuckets::squareOf(double v) const {
  return std::int64_t(std::floor(std::clamp(v / side_, -pointBucketsReach, pointBucketsReach)));
}

std::uint64_t pointBuckets::keyOf(std::int64_t column, std::int64_t row) {
  return (std::uint64_t(column) << 32) ^ (std::uint64_t(row) & 0xffffffffu);
}

void pointBuckets::add(double x, double y, std::size_t tag) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  squares_[keyOf(squareOf(x), squareOf(y))].push_back({x, y, tag, count_});
  ++count_;
}

void pointBuckets::clear() {
  squares_.clear();
  count_ = 0;
}

std::vector<std::size_t> pointBuckets::inside(double left, double top, double right, double bottom) const {
  std::vector<point> found;
  if (!(left <= right) || !(top <= bottom) || count_ == 0) return {};
  auto take = [&](const std::vector<point>& square) {
    for (const point& p : square)
      if (p.x >= left && p.x <= right && p.y >= top && p.y <= bottom) found.push_back(p);
  };
  const std::int64_t c0 = squareOf(left), c1 = squareOf(right), r0 = squareOf(top), r1 = squareOf(bottom);
  // A rectangle over more squares than are filled looks at the filled ones instead.
  const double covered = (double(c1 - c0) + 1) * (double(r1 - r0) + 1);
  if (covered > double(squares_.size())) {
    for (const auto& [key, square] : squares_) take(square);
  } else {
    for (std::int64_t c = c0; c <= c1; ++c)
      for (std::int64_t r = r0; r <= r1; ++r)
        if (auto at = squares_.find(keyOf(c, r)); at != squares_.end()) take(at->second);
  }
  std::sort(found.begin(), found.end(), [](const point& a, const point& b) { return a.order < b.order; });
  std::vector<std::size_t> tags;
  tags.reserve(found.size());
  for (const point& p : found) tags.push_back(p.tag);
  return tags;
}
