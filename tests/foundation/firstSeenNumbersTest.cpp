#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "foundation/firstSeenNumbers.h"

TEST(firstSeenNumbers, NumbersAsAMapOfFirstSightingsDoesWhateverTheRoomAskedAtFirst) {
  // Objects apart in memory and side by side (the places of one array), each met several times in a random
  // order, nil among them; the table asked for no room, too little or enough.
  std::vector<std::unique_ptr<int>> apart;
  for (int i = 0; i < 3000; ++i) apart.push_back(std::make_unique<int>(i));
  std::vector<char> side(3000);
  std::vector<const void*> objects{nullptr};
  for (int i = 0; i < 3000; ++i) {
    objects.push_back(apart[size_t(i)].get());
    objects.push_back(&side[size_t(i)]);
  }
  std::mt19937 random(9);
  std::uniform_int_distribution<size_t> pick(0, objects.size() - 1);
  std::vector<const void*> list;
  for (int i = 0; i < 20000; ++i) list.push_back(objects[pick(random)]);
  for (size_t room : {size_t(0), size_t(10), list.size()}) {
    SCOPED_TRACE(room);
    firstSeenNumbers numbers(room);
    std::unordered_map<const void*, uint32_t> plain;
    for (const void* o : list)
      EXPECT_EQ(numbers.numberOf(o), plain.try_emplace(o, uint32_t(plain.size())).first->second);
    EXPECT_EQ(numbers.size(), plain.size());
    // Asked again, every object keeps its number.
    for (const auto& [o, n] : plain) EXPECT_EQ(numbers.numberOf(o), n);
    EXPECT_EQ(numbers.size(), plain.size());
  }
}
