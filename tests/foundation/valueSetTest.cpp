/*
 * Checks valueSet against a std::set given the same values, then checks the floating-point values
 * that compare in unusual ways. In both, add tells whether the value was new.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

#include "foundation/valueSet.h"

TEST(valueSet, HoldsEachValueOnceAsASetOfTheSameValuesDoes) {
  // Whole numbers close together (the edges of objects on a grid), their halves and random values, each
  // added several times, beside a std::set.
  std::mt19937 random(5);
  // Only 1001 whole numbers for thousands of draws, so many adds are repeats and must return
  // false.
  std::uniform_int_distribution<int> pick(-500, 500);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  valueSet values;
  std::set<double> plain;
  for (int i = 0; i < 20000; ++i) {
    const double v = i % 3 == 0 ? double(pick(random)) : i % 3 == 1 ? pick(random) / 2.0 : any(random);
    EXPECT_EQ(values.add(v), plain.insert(v).second) << v;
  }
  EXPECT_EQ(values.size(), plain.size());
  for (double v : plain) EXPECT_TRUE(values.has(v)) << v;
  EXPECT_FALSE(values.has(0.25));
  values.clear();
  EXPECT_EQ(values.size(), 0u);
  // The std::set was not cleared, so it still supplies a value that was held before.
  EXPECT_FALSE(values.has(*plain.begin()));
  EXPECT_TRUE(values.add(*plain.begin()));
}

TEST(valueSet, ZeroAndMinusZeroAreOneValueAndNoNumberIsEverHeld) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  valueSet values;
  EXPECT_TRUE(values.add(0.0));
  EXPECT_FALSE(values.add(-0.0));
  EXPECT_TRUE(values.has(-0.0));
  // NaN equals nothing, itself included: each add reports it as new, yet it is not stored.
  EXPECT_TRUE(values.add(nan));
  EXPECT_TRUE(values.add(nan));
  EXPECT_FALSE(values.has(nan));
  EXPECT_TRUE(values.add(inf));
  EXPECT_TRUE(values.add(-inf));
  EXPECT_FALSE(values.add(inf));
  // The three are zero and the two infinities.
  EXPECT_EQ(values.size(), 3u);
}
