/*
 * Both kinds of draw advance the same generator, so their order decides the values after seeding.
 */
#include "platform/Random.h"

#include <utility>

Random& Random::shared() {
  static Random r;
  return r;
}

Integer Random::InRange(Integer a, Integer b) {
  // The distribution requires a <= b; (6, 1) draws from 1 to 6.
  if (b < a) std::swap(a, b);
  std::uniform_int_distribution<Integer> d(a, b);
  return d(gen_);
}

double Random::Number() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}
