#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "foundation/readAhead.h"

namespace {
// Objects apart in memory, each pointing to another, as the lists walked this way hold them.
struct node {
  int value;
  std::unique_ptr<int> next;
};

std::vector<std::unique_ptr<node>> nodes(int count) {
  std::vector<std::unique_ptr<node>> out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::make_unique<node>(node{i, std::make_unique<int>(10 * i)}));
  return out;
}
}  // namespace

TEST(readAhead, ForEachVisitsWhatAPlainLoopVisitsInOrderAndTouchesOnlyThePlacesAhead) {
  // Empty, shorter than every distance, as long as one, and long; a distance of 0 touches the item visited.
  for (int count : {0, 1, 3, 4, 5, 12, 1000}) {
    SCOPED_TRACE(count);
    std::vector<std::unique_ptr<node>> list = nodes(count);
    std::vector<int> plain;
    for (const auto& n : list) plain.push_back(n->value + *n->next);
    std::vector<int> visited, near, far, here;
    readAhead::forEach(
        std::span(list),
        [&](std::size_t i) {
          // What the steps asked for so far: never an item behind the one visited.
          EXPECT_EQ(far.size(), std::min<std::size_t>(list.size() > 4 ? list.size() - 4 : 0, i + 1));
          visited.push_back(list[i]->value + *list[i]->next);
        },
        readAhead::step{4,
                        [&](const std::unique_ptr<node>& n) {
                          far.push_back(n->value);
                          return n.get();
                        }},
        readAhead::step{1,
                        [&](const std::unique_ptr<node>& n) {
                          near.push_back(n->value);
                          return std::array<const void*, 2>{n->next.get(), nullptr};
                        }},
        readAhead::step{0, [&](const std::unique_ptr<node>& n) {
                          here.push_back(n->value);
                          return static_cast<const void*>(nullptr);
                        }});
    EXPECT_EQ(visited, plain);
    // Each step is given every item from its distance on, once each, in order.
    auto from = [&](int first) {
      std::vector<int> out;
      for (int v = first; v < count; ++v) out.push_back(v);
      return out;
    };
    EXPECT_EQ(far, from(4));
    EXPECT_EQ(near, from(1));
    EXPECT_EQ(here, from(0));
  }
}

TEST(readAhead, InWavesGivesEveryItemToEachTouchInTurnAndVisitsNothingElse) {
  for (int count : {0, 1, 7, 300}) {
    SCOPED_TRACE(count);
    std::vector<std::unique_ptr<node>> list = nodes(count);
    std::vector<int> order;
    readAhead::inWaves(
        std::span(list),
        [&](const std::unique_ptr<node>& n) {
          order.push_back(n->value);
          return n.get();
        },
        [&](const std::unique_ptr<node>& n) {
          order.push_back(-1 - n->value);
          return n->next.get();
        });
    std::vector<int> expected;
    for (int v = 0; v < count; ++v) expected.push_back(v);
    for (int v = 0; v < count; ++v) expected.push_back(-1 - v);
    EXPECT_EQ(order, expected);
  }
}

TEST(readAhead, AskingForNilOrFreedMemoryReadsNothing) {
  // Asking is never a read: the address checker sees none, whatever the address.
  readAhead::ask(nullptr);
  const int* gone = nullptr;
  {
    auto held = std::make_unique<int>(3);
    gone = held.get();
  }
  readAhead::ask(gone);
  readAhead::ask(std::array<const void*, 2>{gone, nullptr});
  SUCCEED();
}
