#pragma once
// A small holder of one Integer list and one Double list (pixel points, world points, or any numbers).

#include <vector>

#include "platform/Object.h"

class bPolygon : public Object {
 public:
  bPolygon() = default;
  explicit bPolygon(std::vector<Integer> a) : pix(std::move(a)) {}
  explicit bPolygon(std::vector<double> a) : pts(std::move(a)) {}

  std::vector<Integer> pix;
  std::vector<double> pts;
};
