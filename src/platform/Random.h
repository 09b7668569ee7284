#pragma once

#include <cstdint>
#include <random>

#include "platform/Object.h"

// The framework's Random: one generator that tests can seed.
class Random {
 public:
  static Random& shared();
  static void seed(uint32_t s) { shared().gen_.seed(s); }
  // A whole number from a to b, both included.
  Integer InRange(Integer a, Integer b);
  // A Double from 0 (included) to 1 (excluded).
  double Number();
  std::mt19937& generator() { return gen_; }

 private:
  std::mt19937 gen_{std::random_device{}()};
};
