#pragma once
// Points with a number each, kept by the square of a grid they fall in, so that the points inside a
// rectangle are found by looking at the squares the rectangle covers rather than at every point. A point
// that is not a finite number lies in no rectangle and is not kept.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class pointBuckets {
 public:
  // Squares of `side` world units; a side that is not a positive finite number takes 256.
  explicit pointBuckets(double side = 256);

  void add(double x, double y, std::size_t tag);
  void clear();
  std::size_t size() const { return count_; }

  // The tags of the points inside the rectangle from (left, top) to (right, bottom), edges included, in
  // the order they were added. A rectangle whose sides are not numbers holds none.
  std::vector<std::size_t> inside(double left, double top, double right, double bottom) const;

 private:
  struct point {
    double x, y;
    std::size_t tag;
    std::size_t order;
  };
  double side_;
  std::size_t count_ = 0;
  std::unordered_map<std::uint64_t, std::vector<point>> squares_;
  std::int64_t squareOf(double v) const;
  static std::uint64_t keyOf(std::int64_t column, std::int64_t row);
};
