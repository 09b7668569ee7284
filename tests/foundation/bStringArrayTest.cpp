#include <gtest/gtest.h>

#include "foundation/bStringArray.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"

TEST(PathSplitter, SegmentsDepthAndRest) {
  bStringArray path("a/b/c", "/");
  EXPECT_EQ(path.seg, (std::vector<String>{"a", "b", "c"}));
  EXPECT_EQ(path.at(0), "a");
  EXPECT_EQ(path.depth(), 2);
  EXPECT_EQ(path.toStr(), "a/b/c");
  auto rest = path.restAfter(0);
  EXPECT_EQ(rest->seg, (std::vector<String>{"b", "c"}));
  EXPECT_EQ(rest->depth(), 1);
  EXPECT_EQ(rest->toStr(), "b/c");
  EXPECT_EQ(path.restAfter(-1)->toStr(), "a/b/c");
  EXPECT_EQ(path.restAfter(1)->toStr(), "c");
}

TEST(PathSplitter, EmptySegments) {
  struct Case {
    const char* text;
    std::vector<String> segments;
    const char* joined;
  };
  const Case cases[] = {
      {"a/b/", {"a", "b"}, "a/b"},
      {"a//b", {"a", "", "b"}, "a//b"},
      {"/a", {"", "a"}, "/a"},
      {"a//", {"a"}, "a"},
      {"", {}, ""},
      {"///", {}, ""},
  };
  for (const auto& c : cases) {
    bStringArray path(c.text, "/");
    EXPECT_EQ(path.seg, c.segments) << c.text;
    EXPECT_EQ(path.toStr(), c.joined) << c.text;
    EXPECT_EQ(path.depth(), Integer(c.segments.size()) - 1) << c.text;
  }
}

TEST(PathSplitter, OutsideTheSegments) {
  bStringArray path("index/page", "/");
  EXPECT_EQ(path.at(-1), "");
  EXPECT_EQ(path.at(path.depth() + 1), "");
  auto last = path.restAfter(path.depth());
  EXPECT_EQ(last->depth(), -1);
  EXPECT_EQ(last->toStr(), "");
  EXPECT_EQ(last->lastDel, "");

  bStringArray empty;
  EXPECT_EQ(empty.depth(), -1);
  EXPECT_EQ(empty.at(0), "");
  EXPECT_EQ(empty.restAfter(-1)->toStr(), "");
  EXPECT_EQ(empty.restAfter(0)->depth(), -1);
}

TEST(PathSplitter, DividingAgainReplacesTheSegments) {
  bStringArray path("a/b", "/");
  path.divide("x;y;z", ";");
  EXPECT_EQ(path.depth(), 2);
  EXPECT_EQ(path.toStr(), "x;y;z");
}

TEST(PathSplitter, DumpsToTheTrace) {
  auto list = make<ListBox>();
  trace::putplace = list;
  trace::PUTTRACEOFF = false;
  bStringArray path("top/mid/leaf", "/");
  trace::putplace = nullptr;
  ASSERT_EQ(list->RowCount(), 4);
  EXPECT_EQ(list->List(0), "PATH has 3 items:");
  EXPECT_EQ(list->List(1), "top/");
  EXPECT_EQ(list->List(2), "   mid/");
  EXPECT_EQ(list->List(3), "      leaf/");
}
