// ddNumberMap.h: identifier numbers near 0 in plain arrays, the others in a hash map, one map to callers.

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "store/ddNumberMap.h"

namespace {
// Every number of the map with its value, as forEach gives them.
std::map<Integer, int> contents(const ddNumberMap<int>& m) {
  std::map<Integer, int> out;
  m.forEach([&](Integer number, int value) { out[number] = value; });
  return out;
}
}  // namespace

TEST(ddNumberMap, NumbersNearAndFarAnswerAlike) {
  // Numbers as a store issues them, the ends of the range, 0, and numbers far out met before the near
  // ones reach them (a damaged file, then a long run of new identifiers).
  const std::vector<Integer> numbers = {0,  INT_MIN, INT_MAX, INT_MIN + 1, -5000, 5000, -1,   1,
                                        -2, 2,       -1024,   1025,        -17,   3000, -3000};
  ddNumberMap<int> m;
  std::map<Integer, int> expected;
  for (size_t i = 0; i < numbers.size(); ++i) {
    bool added = false;
    m.get(numbers[i], added) = int(i) + 1;
    EXPECT_TRUE(added) << numbers[i];
    expected[numbers[i]] = int(i) + 1;
  }
  // A run that takes the arrays past the numbers kept far out: each stays one entry with its value.
  for (Integer n = 1; n <= 3500; ++n) {
    bool added = false;
    int& value = m.get(-n, added);
    if (added) value = 10000 + n;
    EXPECT_EQ(added, !expected.count(-n)) << -n;
    expected.emplace(-n, value);
  }
  EXPECT_EQ(m.size(), expected.size());
  EXPECT_EQ(contents(m), expected);
  for (const auto& [number, value] : expected) {
    ASSERT_TRUE(m.find(number)) << number;
    EXPECT_EQ(*m.find(number), value) << number;
  }
  EXPECT_FALSE(m.find(-3501));
  EXPECT_FALSE(m.find(4));

  // Removing answers nothing afterwards, wherever the number was kept; a missing one changes nothing.
  for (Integer n : {0, INT_MIN, INT_MAX, -5000, -3000, -1, 1025, 7}) {
    m.erase(n);
    expected.erase(n);
    EXPECT_FALSE(m.find(n)) << n;
  }
  EXPECT_EQ(m.size(), expected.size());
  EXPECT_EQ(contents(m), expected);
}

TEST(ddNumberMap, EqualityIgnoresWhereANumberIsKept) {
  // The same numbers put in the opposite order: one map keeps -4000 far out, the other in its array.
  ddNumberMap<int> a, b;
  bool added = false;
  a.get(-4000, added) = 7;
  for (Integer n = 1; n <= 1500; ++n) a.get(-n, added) = 1;
  for (Integer n = 1; n <= 1500; ++n) b.get(-n, added) = 1;
  b.get(-4000, added) = 7;
  EXPECT_TRUE(a == b);
  b.get(-4000, added) = 8;
  EXPECT_FALSE(a == b);
  b.erase(-4000);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(ddNumberMap<int>() == ddNumberMap<int>());
}
