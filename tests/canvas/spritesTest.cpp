// Identifier colours, sprites and sprite lists.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/clkIDmanagement.h"
#include "canvas/uiList.h"
#include "canvasSupport.h"
#include "foundation/trace.h"
#include "foundation/traceCapture.h"
#include "platform/ListBox.h"
#include "support/testSupport.h"

using namespace canvasTest;
using testSupport::Restore;

namespace {
// Packs the three parts with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Nothing is
// masked, so each part has to stay within 0..255.
Color rgb(int r, int g, int b) {
  return Color(uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}
}  // namespace

TEST(IdentifierColours, FirstColoursOfAFreshCounterAndTheWrap) {
  // The counter is static state shared by every sprite, and the colours expected below are
  // absolute, so the test has to start from 0.
  Restore<Integer> counter(clkIDmanagement::idNextUnique, 0);
  EXPECT_EQ(clkIDmanagement::clkidUnique(), rgb(0, 0, 11));
  EXPECT_EQ(clkIDmanagement::clkidUnique(), rgb(0, 0, 22));
  EXPECT_EQ(clkIDmanagement::clkidUnique(), rgb(0, 0, 33));
  struct Case {
    Integer before;
    Color next;
  };
  // The step is 11. 16777211 + 11 is 16777222, which wraps past 2^24 to 6. 16777205 lands on 2^24
  // itself, which would be black, and 16777204 on white, so both give 1. The last two show the
  // carry into the higher bytes: 256 * 300 is 76800, or 1 * 65536 + 44 * 256.
  for (Case c : {Case{16777211, rgb(0, 0, 6)}, Case{16777205, rgb(0, 0, 1)}, Case{16777204, rgb(0, 0, 1)},
                 Case{65536 - 11, rgb(1, 0, 0)}, Case{256 * 300 - 11, rgb(1, 44, 0)}}) {
    clkIDmanagement::idNextUnique = c.before;
    EXPECT_EQ(clkIDmanagement::clkidUnique(), c.next) << c.before;
  }
  // After 1 comes 12: the counter carries on from the colour handed out.
  clkIDmanagement::idNextUnique = 16777205;
  clkIDmanagement::clkidUnique();
  EXPECT_EQ(clkIDmanagement::clkidUnique(), rgb(0, 0, 12));
}

TEST(IdentifierColours, NeverBlackOrWhiteOverAWholeCycle) {
  Restore<Integer> counter(clkIDmanagement::idNextUnique, 0);
  // Every colour of the cycle, once.
  for (Integer i = 0; i < clkIDmanagement::maxIDpossible; ++i) {
    // ASSERT stops at the first bad colour, where EXPECT could print a failure for each of a great
    // many turns.
    Color c = clkIDmanagement::clkidUnique();
    ASSERT_NE(c.value, 0u) << i;
    ASSERT_NE(c.value, 0xFFFFFFu) << i;
  }
}

TEST(IdentifierColours, ASpriteKeepsItsColourUntilRenewed) {
  Restore<Integer> counter(clkIDmanagement::idNextUnique, 0);
  auto s = make<uiSprite>();
  // A new sprite takes no colour until one is asked for. 0 can mark that state because the counter
  // does not hand out black.
  EXPECT_EQ(s->CLKcolor.value, 0u);
  Color first = s->activeColor(false);
  EXPECT_EQ(first, rgb(0, 0, 11));
  EXPECT_EQ(s->activeColor(false), first);
  // Passing true draws a new colour and stores it in place of the old one; passing false draws one
  // just when the sprite has none.
  EXPECT_EQ(s->activeColor(true), rgb(0, 0, 22));
  EXPECT_EQ(s->CLKcolor, rgb(0, 0, 22));
}

TEST(IdentifierColours, AfterTheWrapAColourHeldByALiveSpriteIsSkipped) {
  Restore<Integer> counter(clkIDmanagement::idNextUnique, 0);
  auto a = make<uiSprite>(), b = make<uiSprite>();
  EXPECT_EQ(a->activeColor(false), rgb(0, 0, 11));
  // With the counter back at 0 (as once it has gone round), the next colour would be 11 again: a holds
  // it, so it is skipped.
  clkIDmanagement::idNextUnique = 0;
  EXPECT_EQ(b->activeColor(false), rgb(0, 0, 22));
  EXPECT_NE(a->activeColor(false), b->activeColor(false));
  // A sprite that goes lets its colour go.
  Color held = a->CLKcolor;
  // The colour was copied out first, since the sprite is gone after this. This was its last
  // reference, so its hold on the colour ends here.
  a.reset();
  EXPECT_FALSE(clkIDmanagement::isHeld(held));
  clkIDmanagement::idNextUnique = 0;
  EXPECT_EQ(clkIDmanagement::clkidUnique(), held);
  // A renewed colour is let go too.
  Color old = b->CLKcolor;
  // b holds 22. Moving the counter far from there keeps the renewed colour apart from the old one,
  // so the two checks below cannot be about the same colour.
  clkIDmanagement::idNextUnique = 1000;
  b->activeColor(true);
  EXPECT_FALSE(clkIDmanagement::isHeld(old));
  EXPECT_TRUE(clkIDmanagement::isHeld(b->CLKcolor));
}

TEST(SpriteList, AddingInsertingAndRemoving) {
  auto list = make<uiList>();
  auto a = make<uiSprite>(), b = make<uiSprite>(), c = make<uiSprite>(), s = make<uiSprite>();
  // uBound is the highest index, not a count, so an empty list answers -1.
  EXPECT_EQ(list->uBound(), -1);
  EXPECT_FALSE(list->get(0));
  list->add(a);
  // A second add of the same sprite is ignored, while addBlindly below skips that check and stores
  // it twice.
  list->add(a);
  EXPECT_EQ(list->uBound(), 0);
  list->addBlindly(a);
  EXPECT_EQ(list->uBound(), 1);
  EXPECT_EQ(list->getBlindly(1), a);

  list->removeAll();
  for (auto& x : {a, b, c}) list->add(x);
  // The front is the highest index. Moving a out of index 0 shifts b and c down by one, giving b,
  // c, a.
  list->addFront(a);  // from index 0 to the front
  EXPECT_EQ(list->has(a), 2);
  EXPECT_EQ(list->has(b), 0);
  list->addFront(s);  // a new one is simply appended
  EXPECT_EQ(list->has(s), 3);
  EXPECT_EQ(list->has(make<uiSprite>()), -1);
  EXPECT_FALSE(list->get(-1));
  EXPECT_FALSE(list->get(list->uBound() + 1));

  list->removeAll();
  list->add(a);
  list->add(b);
  // An index past the end appends: 5 in a list of two becomes 2.
  list->insert(5, c);
  EXPECT_EQ(list->has(c), 2);
  list->insert(0, s);
  EXPECT_EQ(list->has(s), 0);
  EXPECT_EQ(list->has(a), 1);
  // The list was s, a, b, c; c now stands at both ends, five entries in all.
  list->insert(-3, c);  // a negative index counts as 0, no duplicate check
  EXPECT_EQ(list->getBlindly(0), c);
  EXPECT_EQ(list->uBound(), 4);

  list->remove(make<uiSprite>());
  EXPECT_EQ(list->uBound(), 4);
  // Only the copy at index 0 goes, which leaves s, a, b, c.
  list->remove(c);  // the first entry holding it
  EXPECT_EQ(list->uBound(), 3);
  list->removeBlindly(0);
  EXPECT_EQ(list->getBlindly(0), a);
  list->replaceBlindly(0, s);
  EXPECT_EQ(list->getBlindly(0), s);
  // Outside the list the unchecked forms do nothing.
  list->removeBlindly(99);
  list->replaceBlindly(-1, a);
  EXPECT_FALSE(list->getBlindly(99));
  EXPECT_EQ(list->uBound(), 2);

  // The sprite given was not in the list, yet one entry remains afterwards.
  list->removeAllBut(make<uiSprite>());
  EXPECT_EQ(list->uBound(), 0);
  auto other = make<uiList>();
  other->add(a);
  other->add(b);
  list->becomes(other);
  ASSERT_EQ(list->uBound(), 1);
  EXPECT_EQ(list->get(1), b);
  list->add(c);
  EXPECT_EQ(other->uBound(), 1);  // the arrays are not shared
}

TEST(SpriteList, SortingByKeys) {
  TraceCapture traces;
  auto list = make<uiList>();
  auto A = make<uiSprite>(), B = make<uiSprite>(), C = make<uiSprite>();
  // The list starts as B, A, C, so keys b, a, c pair with the entries by position and not by name.
  for (auto& x : {B, A, C}) list->add(x);
  std::vector<String> keys{"b", "a", "c"};
  list->sortWith(keys);
  EXPECT_EQ(list->get(0), A);
  EXPECT_EQ(list->get(1), B);
  EXPECT_EQ(list->get(2), C);
  // The keys are reordered along with the sprites, so the two stay parallel after the call.
  EXPECT_EQ(keys, (std::vector<String>{"a", "b", "c"}));

  // The list is now A, B, C with keys 3, -1, 2, so the order becomes B, C, A.
  std::vector<double> numbers{3, -1, 2};
  list->sortWith(numbers);
  EXPECT_EQ(list->get(0), B);
  EXPECT_EQ(list->get(1), C);
  EXPECT_EQ(list->get(2), A);
  EXPECT_EQ(numbers, (std::vector<double>{-1, 2, 3}));

  std::vector<String> two{"x", "y"};
  // Two keys for three entries cannot be paired: the call leaves a trace and changes neither the
  // list nor the keys.
  list->sortWith(two);
  EXPECT_TRUE(traces.has("SortWith ERROR: keys.qty <> list.qty!!!"));
  EXPECT_EQ(list->get(0), B);
  EXPECT_EQ(two, (std::vector<String>{"x", "y"}));

  // NaN keys go last and nothing breaks.
  std::vector<double> odd{std::nan(""), 1, 0};
  // NaN compares false with everything, which a plain less-than sort does not tolerate. B carries
  // it here and has to end last.
  list->sortWith(odd);
  EXPECT_EQ(list->get(2), B);

  auto empty = make<uiList>();
  std::vector<String> none;
  empty->sortWith(none);
  EXPECT_EQ(empty->uBound(), -1);
}

TEST(SpriteList, DrawsAndFramesBackToFrontAndTheFrontChildOwnsTheOverlap) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  auto list = make<uiList>();
  auto back = make<Box>("back", &log, 10, 10, 60, 60, Color(0xFF0000));
  auto front = make<Box>("front", &log, 40, 40, 60, 60, Color(0x00FF00));
  // The order of adding sets the depth: index 0 is drawn first and lies at the back. The point 50,
  // 50 is in both boxes, 20, 20 in the back one alone.
  list->add(back);
  list->add(front);
  world->setSpriteVisible(list);
  stage.canvas->theWorld = world;
  stage.redraw();
  EXPECT_EQ(stage.viewPixel(50, 50), Color(0x00FF00));
  EXPECT_EQ(stage.viewPixel(20, 20), Color(0xFF0000));
  // The finder picture holds identifier colours instead of visible ones. Passing false matters,
  // since a renewed colour would no longer match what was drawn.
  EXPECT_EQ(stage.finderPixel(50, 50), front->activeColor(false));
  log.clear();
  stage.click(50, 50);
  EXPECT_EQ(log.presses(), (std::vector<String>{"front.down", "front.up"}));
  log.clear();
  stage.click(20, 20);
  EXPECT_EQ(log.presses(), (std::vector<String>{"back.down", "back.up"}));

  // A child that empties its list while the pass runs ends the pass, nothing read past the end.
  struct Emptier : public uiSprite {
    // A plain pointer, because the list already holds a counted reference to this sprite and one
    // back would make a cycle.
    uiList* owner = nullptr;
    void nextFrame(const Ref<uiEvent>&) override { owner->removeAll(); }
  };
  auto emptier = make<Emptier>();
  emptier->owner = list.get();
  // At index 0 it runs before the two boxes, so the empty log below shows that neither was reached
  // after the list was cleared.
  list->insert(0, emptier);
  log.clear();
  list->nextFrame(stage.canvas->eventDraw);
  EXPECT_EQ(list->uBound(), -1);
  EXPECT_TRUE(log.calls.empty());
}
