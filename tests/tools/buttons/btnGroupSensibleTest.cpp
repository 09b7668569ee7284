// The narrow-hiding group: below its threshold width it shows only its kept buttons, closed up against
// the right margin, and above it all of them again in their added order.

#include "tools/buttons/btnGroupSensible.h"

#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// The study window's right-hand row: true marks the optional ones.
const bool kOptional[] = {false, true, true, true, false, false, false, false,
                          false, true, true, true, false, false, false, false};
constexpr size_t kCount = sizeof(kOptional) / sizeof(kOptional[0]);

class NarrowGroup : public Buttons {
 protected:
  Ref<btnGroupSensible> group = make<btnGroupSensible>(-1, 0, 3, 3);
  std::vector<Ref<Plate>> plates;

  void SetUp() override {
    group->setMarges(16, 1);
    group->thresholdWidth = 1000;
  }
  void fill(size_t flags) {
    for (size_t i = 0; i < kCount; ++i) {
      plates.push_back(make<Plate>(20 + Integer(i % 3) * 4, 24, Color(0x102030 + uint32_t(i) * 8)));
      group->addButton(plates.back(), true);
      if (i < flags) group->lastIsFacultatif(kOptional[i]);
    }
  }
  // The plates the finder shows, in the order of their left edges, with their boxes.
  std::vector<size_t> shown(std::vector<uiDriver::Box>* boxes = nullptr) {
    std::vector<std::pair<Integer, size_t>> seen;
    for (size_t i = 0; i < plates.size(); ++i) {
      uiDriver::Box b = driver->boundsOf(plates[i]);
      if (!b.empty()) seen.push_back({b.x, i});
    }
    std::sort(seen.begin(), seen.end());
    std::vector<size_t> out;
    for (auto [x, i] : seen) {
      out.push_back(i);
      if (boxes) boxes->push_back(driver->boundsOf(plates[i]));
    }
    return out;
  }
  static std::vector<size_t> kept() {
    std::vector<size_t> out;
    for (size_t i = 0; i < kCount; ++i)
      if (!kOptional[i]) out.push_back(i);
    return out;
  }
  static std::vector<size_t> all() {
    std::vector<size_t> out;
    for (size_t i = 0; i < kCount; ++i) out.push_back(i);
    return out;
  }
  // Shown buttons touch (each covers the one pixel its left neighbour overlaps) and the last ends at the
  // right margin.
  void expectClosedUpAtMargin(Integer canvasWidth) {
    std::vector<uiDriver::Box> boxes;
    shown(&boxes);
    ASSERT_FALSE(boxes.empty());
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].x, boxes[i - 1].right()) << i;
    EXPECT_EQ(boxes.back().right(), canvasWidth - 16);
  }
};
}  // namespace

TEST_F(NarrowGroup, TheThresholdIsStrictBothWays) {
  fill(kCount);
  openRow(group);
  resize(1100);
  EXPECT_EQ(shown(), all());
  struct Step {
    Integer width;
    bool narrow;
  };
  const Step steps[] = {{1000, false}, {999, true}, {1000, true}, {1001, false}, {1000, false}, {999, true}};
  for (const Step& s : steps) {
    resize(s.width);
    EXPECT_EQ(group->montrerQuandPetit, s.narrow) << s.width;
    EXPECT_EQ(shown(), s.narrow ? kept() : all()) << s.width;
    expectClosedUpAtMargin(s.width);
  }
}

TEST_F(NarrowGroup, AWindowOpenedNarrowShowsOnlyTheKeptButtonsFromItsFirstDraw) {
  fill(kCount);
  open(false);
  canvas->setBounds(0, 0, 800, H);
  front = make<uiLayer>();
  front->setSpriteVisible(group);
  canvas->theInterface = front;
  driver->redraw();
  EXPECT_TRUE(group->montrerQuandPetit);
  EXPECT_EQ(shown(), kept());
  expectClosedUpAtMargin(800);
}

TEST_F(NarrowGroup, AClickWhereAHiddenButtonWasReachesThePageUnderIt) {
  fill(kCount);
  openRow(group);
  resize(1100);
  const uiDriver::Box undo = driver->boundsOf(plates[2]);
  ASSERT_FALSE(undo.empty());
  Ref<toolsTest::Block> under = block("under", 0, 0, 1100, H);
  resize(999);
  // The undo plate stood 101 px further left at the wider canvas; seek its old place at the new width.
  const Integer x = undo.centreX() - 101, y = undo.centreY();
  EXPECT_EQ(driver->at(x, y), Ref<uiSprite>(under));
  use(theTools::theToolSelecting);
  driver->click(x, y);
  ASSERT_EQ(selected().size(), 1u);
  EXPECT_EQ(selected()[0], under.get());
}

TEST_F(NarrowGroup, AShortFlagListTreatsTheRestAsKept) {
  fill(4);
  openRow(group);
  resize(900);
  EXPECT_EQ(group->facultatifs.size(), kCount);
  std::vector<size_t> expected = {0};
  for (size_t i = 4; i < kCount; ++i) expected.push_back(i);
  EXPECT_EQ(shown(), expected);
  expectClosedUpAtMargin(900);
}

TEST_F(NarrowGroup, TwentySwitchesLeaveTheButtonsAtTheMargin) {
  fill(kCount);
  openRow(group);
  for (int i = 0; i < 20; ++i) resize(i % 2 == 0 ? 900 : 1200);
  // The twentieth switch was to the wide mode.
  EXPECT_EQ(shown(), all());
  expectClosedUpAtMargin(1200);
  const Integer wide = group->width();
  resize(900);
  expectClosedUpAtMargin(900);
  resize(1200);
  EXPECT_EQ(group->width(), wide);
}
