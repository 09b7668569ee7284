// The pop-up menu: placement, the press and release cycle, the shield, keys, scrolling, closing, and its
// text items and section lines.
#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textUtils.h"
#include "graphics/textMetrics.h"
#include "menuSupport.h"
#include "menus/popSystem.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

using namespace menusTest;
using testSupport::ManualClock;

namespace {
// The frame's origin after show, for a frame of the given size asked at a point.
struct Placement {
  double w, h, askX, askY, previousTop, x, y;
};
}  // namespace

TEST(MenuPopup, KeepsTheFrameInsideTheCanvas) {
  MenuStage s;
  const std::vector<Placement> cases = {
      {200, 300, 700, 500, 999, 584, 284},    // pushed left and up, 16 pixels from the edges
      {200, 300, 5, 100, 999, 16, 100},       // pushed right to the margin
      {900, 300, 50, 100, 999, 50, 100},      // wider than the canvas: keeps its x
      {200, 900, 100, 300, 999, 100, 16},     // taller than the canvas, first opening: top at the margin
      {200, 900, 100, 300, -200, 100, -200},  // taller and scrolled before: reopens scrolled
      {200, 300, 100.9, 50.7, 999, 100, 50},  // whole pixels
  };
  for (const Placement& c : cases) {
    Ref<menuPopup> m = menuPopup::create();
    m->outBounds->becomes(0, c.previousTop, c.w, c.h);
    m->show(s.canvas->eventDraw, make<bPoint>(c.askX, c.askY));
    EXPECT_EQ(m->outBounds->x(), c.x) << c.askX << "," << c.askY;
    EXPECT_EQ(m->outBounds->y(), c.y) << c.askX << "," << c.askY;
    EXPECT_EQ(m->bounds->x(), c.x + 10);
    EXPECT_EQ(m->bounds->y(), c.y + 4);
  }
}

TEST(MenuPopup, AnEmptyMenuHasATenPixelContent) {
  Ref<menuPopup> m = menuPopup::create();
  m->prepare(make<uiList>(), nullptr, nullptr);
  EXPECT_EQ(m->bounds->w(), 10);
  EXPECT_EQ(m->bounds->h(), 10);
  EXPECT_EQ(m->outBounds->w(), 30);
  EXPECT_EQ(m->outBounds->h(), 18);
}

TEST(MenuPopup, TheContentIsTheUnionOfTheStackedEntries) {
  MenuStage s;
  Filling f = s.fill();
  auto a = f.text("Copy");
  auto b = f.text("A much longer label");
  f.section();
  s.open();
  Ref<menuPopup> m = s.menu();
  EXPECT_EQ(m->bounds->w(), b->getBounds()->w());
  // A last section line reaches 4.5 pixels below its band.
  EXPECT_DOUBLE_EQ(m->bounds->h(), a->getBounds()->h() + b->getBounds()->h() + 9 + 4.5);
  EXPECT_DOUBLE_EQ(m->outBounds->w(), m->bounds->w() + 20);
}

TEST(MenuPopup, AQuickClickKeepsTheMenuOpenAndALaterClickOutsideClosesItWithoutReachingThePage) {
  MenuStage s;
  Filling f = s.fill();
  f.text("One");
  f.text("Two");
  s.open();
  EXPECT_TRUE(s.shown());
  EXPECT_TRUE(s.receiver->outcomes.empty());
  s.log.clear();
  // Outside the menu, over the opener and over the empty page: both are covered by the shield.
  EXPECT_FALSE(s.canvas->deliverMouseDown(120, 110));
  s.canvas->deliverMouseUp(120, 110);
  EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{"nil"}));
  EXPECT_FALSE(s.canvas->thePopup);
  EXPECT_TRUE(s.log.presses().empty());
  // Closed: the next press reaches the page again and opens the menu anew.
  s.redraw();
  s.open();
  EXPECT_TRUE(s.shown());
  EXPECT_EQ(s.receiver->outcomes.size(), 1u);
}

TEST(MenuPopup, AnOpeningPressHeldThreeSecondsClosesWithoutAChoice) {
  MenuStage s;
  s.fill().text("One");
  ManualClock clock(50'000'000);
  s.canvas->deliverMouseDown(110, 110);
  clock.set(53'000'001);
  s.canvas->deliverMouseUp(110, 110);
  EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{"nil"}));
  EXPECT_FALSE(s.canvas->thePopup);
}

TEST(MenuPopup, AReleaseAfterADragChoosesTheActiveEntryUnderThePointer) {
  struct Case {
    const char* where;
    String outcome;
  };
  const std::vector<Case> cases = {{"row", "Two"},         {"left margin", "Two"}, {"right margin", "Two"},
                                   {"section", "nil"},     {"top margin", "nil"},  {"outside", "nil"},
                                   {"inactive row", "nil"}};
  for (const Case& c : cases) {
    MenuStage s;
    Filling f = s.fill();
    f.text("One");
    auto two = f.text("Two");
    auto line = f.section();
    auto off = f.text("Off");
    off->inactif = true;
    // Press on the opener, drag into the menu and release there.
    s.canvas->deliverMouseDown(110, 110);
    s.redraw();
    Ref<menuPopup> m = s.menu();
    auto [x, y] = s.rowPoint(two);
    const String where = c.where;
    if (where == "left margin") x = Integer(m->outBounds->x() + 2);
    if (where == "right margin") x = Integer(m->outBounds->x() + m->outBounds->w() - 3);
    if (where == "section") y = Integer(m->bounds->y() + line->y);
    if (where == "top margin") y = Integer(m->outBounds->y() + 2);
    if (where == "outside") x = Integer(m->outBounds->x() + m->outBounds->w() + 40);
    if (where == "inactive row") std::tie(x, y) = s.rowPoint(off);
    s.canvas->deliverMouseMove(x, y);
    s.canvas->deliverMouseUp(x, y);
    EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{c.outcome})) << c.where;
    EXPECT_FALSE(s.canvas->thePopup) << c.where;
  }
}

TEST(MenuPopup, ADragOfSixPixelsIsNotFarEnough) {
  MenuStage s;
  s.fill().text("One");
  s.canvas->deliverMouseDown(110, 110);
  s.redraw();
  s.canvas->deliverMouseMove(116, 116);
  s.canvas->deliverMouseUp(116, 116);
  EXPECT_TRUE(s.shown());
  EXPECT_TRUE(s.receiver->outcomes.empty());
  EXPECT_FALSE(s.menu()->hasDragEnough);
}

TEST(MenuPopup, InTheWaitingStateHoverSelectsAndAClickOnAnEntryChoosesIt) {
  MenuStage s;
  Filling f = s.fill();
  auto one = f.text("One");
  f.text("Two");
  s.open();
  uiDriver::Driver d(s.canvas);
  uiDriver::Found found = d.byLabel("One");
  ASSERT_TRUE(found);
  EXPECT_EQ(found.sprite, Ref<uiSprite>(one));
  auto [x, y] = d.clickPoint(found);
  d.moveTo(x, y);
  EXPECT_EQ(s.menu()->currentSelected, Ref<menuPopupable>(one));
  // The hovered row shows the selection band across most of it.
  d.redraw();
  EXPECT_GT(d.probe(found).share(s.menu()->backSelectColor), 0.5);
  d.click(found);
  EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{"One"}));
}

TEST(MenuPopup, ArrowKeysStepThroughEveryEntryAndReturnReportsTheSelection) {
  struct Case {
    std::vector<String> keys;  // with a redraw after each
    String reported;
  };
  const String up = Chr(30), down = Chr(31), ret = Chr(13);
  const std::vector<Case> cases = {
      {{up, ret}, "section"},  // n - 2 with nothing selected: the section line before "Last"
      {{down, ret}, "One"},    // the first entry
      {{up, up, ret}, "Two"},  // from n - 2 back one
      {{down, down, down, down, down, ret}, "One"},  // wraps after the last entry
      {{ret}, "nil"},                                // nothing selected
      {{Chr(10)}, "nil"},                            // line feed closes as Return does
  };
  for (const Case& c : cases) {
    MenuStage s;
    Filling f = s.fill();
    f.text("One");
    f.text("Two");
    f.section();
    f.text("Last");
    s.open();
    for (const String& k : c.keys) {
      s.canvas->deliverKey(k);
      s.redraw();
    }
    EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{c.reported})) << c.keys.size();
  }
}

TEST(MenuPopup, KeysTheMenuLeavesAloneOrTakesWithoutClosing) {
  MenuStage s;
  s.fill().text("One");
  s.open();
  Ref<menuPopup> m = s.menu();
  // Escape goes on to the next receiver.
  EXPECT_FALSE(m->keyDown(s.canvas->eventDraw, Chr(27)));
  EXPECT_TRUE(s.shown());
  // Tab the client does not take: consumed, menu stays.
  EXPECT_TRUE(m->keyDown(s.canvas->eventDraw, Chr(9)));
  EXPECT_TRUE(s.shown());
  EXPECT_EQ(s.receiver->keys, (std::vector<String>{Chr(9)}));
  // Tab the client takes: closes without a choice.
  s.receiver->takesTab = true;
  m->currentSelected = m->thisItem(0);
  EXPECT_TRUE(m->keyDown(s.canvas->eventDraw, Chr(9)));
  EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{"nil"}));
}

TEST(MenuPopup, ArrowKeysOnAMenuWithoutEntriesDoNothing) {
  MenuStage s;
  s.open();
  ASSERT_TRUE(s.shown());
  for (const String& k : {Chr(30), Chr(31)}) {
    EXPECT_TRUE(s.menu()->keyDown(s.canvas->eventDraw, k));
    EXPECT_FALSE(s.menu()->currentSelected);
  }
  EXPECT_TRUE(s.shown());
  EXPECT_TRUE(s.receiver->outcomes.empty());
}

TEST(MenuPopup, TheWheelGoesOnToThePageAndTheMenuStays) {
  MenuStage s;
  auto one = s.fill().text("One");
  s.open();
  const double top = s.menu()->outBounds->y();
  auto [x, y] = s.rowPoint(one);
  s.log.clear();
  s.canvas->deliverMouseWheel(x, y, 0, 3);
  EXPECT_EQ(s.log.count("world.wheel"), 1u);
  EXPECT_EQ(s.menu()->outBounds->y(), top);
}

TEST(MenuPopup, MovesInTheTopStripScrollATallMenuDownToTheMargin) {
  MenuStage s;
  Filling f = s.fill();
  for (int i = 0; i < 60; ++i) f.text("Entry " + Str(i));
  s.open();
  Ref<menuPopup> m = s.menu();
  ASSERT_GT(m->outBounds->h(), 600);
  m->moveBy(s.canvas->eventDraw, -20, 1);
  ASSERT_EQ(m->outBounds->y(), -4);
  // Entering the strip scrolls nothing; the moves in it do.
  s.redraw();
  s.canvas->deliverMouseMove(Integer(m->outBounds->x() + 40), 15);
  ASSERT_EQ(m->outBounds->y(), -4);
  std::vector<double> tops;
  for (int i = 0; i < 4; ++i) {
    // The frames redraw between moves, so the strip follows the menu.
    s.redraw();
    s.canvas->deliverMouseMove(Integer(m->outBounds->x() + 40), 15);
    tops.push_back(m->outBounds->y());
  }
  EXPECT_EQ(tops, (std::vector<double>{2, 8, 14, 16}));
  EXPECT_EQ(m->bounds->y(), 20);
  // The bottom strip, deep: the last entry cannot rise above the bottom margin.
  for (int i = 0; i < 40; ++i) {
    s.redraw();
    s.canvas->deliverMouseMove(Integer(m->outBounds->x() + 40), 599);
  }
  EXPECT_EQ(m->outBounds->y() + m->outBounds->h(), 584);
}

TEST(MenuPopup, ScrollStepsGrowWithTheDepthIntoTheStrip) {
  MenuStage s;
  Filling f = s.fill();
  for (int i = 0; i < 60; ++i) f.text("Entry " + Str(i));
  s.open();
  Ref<menuPopup> m = s.menu();
  const std::vector<std::pair<double, double>> depths = {{15, 6}, {14, 12}, {13, 36}, {10, 36},
                                                         {9, 48}, {6, 72},  {4, 144}, {-50, 144}};
  Ref<uiEvent> ev = s.canvas->eventOver;
  for (auto [y, step] : depths) {
    m->outBounds->setY(-200);
    ev->mousey = y;
    m->checkScrollNeeded(ev);
    EXPECT_EQ(m->outBounds->y(), -200 + step) << y;
  }
}

TEST(MenuPopup, HidePopClosesTheShownMenuOnceAndLeavesOtherPopupsAlone) {
  MenuStage s;
  // Nothing shown: nothing happens.
  popSystem::hidePop(s.canvas->eventDraw);
  auto one = s.fill().text("One");
  s.open();
  s.menu()->currentSelected = one;
  popSystem::hidePop(s.canvas->eventDraw);
  EXPECT_EQ(s.receiver->outcomes, (std::vector<String>{"nil"}));
  EXPECT_FALSE(s.canvas->thePopup);
  // A second close of the same opening reports nothing.
  s.menu()->hide(s.canvas->eventDraw);
  EXPECT_EQ(s.receiver->outcomes.size(), 1u);
  auto other = make<canvasTest::Box>("tip", &s.log, 0, 0, 10, 10);
  s.canvas->showPopup(other);
  popSystem::hidePop(s.canvas->eventDraw);
  EXPECT_EQ(s.canvas->thePopup, Ref<uiSprite>(other));
}

TEST(MenuPopupText, MeasuresItsRowFromTheLabelThePictureAndTheInterline) {
  struct Case {
    Integer interline;
    bool picture;
  };
  for (const Case& c : {Case{2, false}, Case{5, false}, Case{3, true}}) {
    auto bag = make<someParams>(
        std::initializer_list<Variant>{"font", "Verdana", "size", Integer(12), "interln", c.interline});
    Ref<Picture> pic = c.picture ? Picture::create(16, 16, 32) : nullptr;
    auto item = make<menuPopupText>(pic, "Copy", 40, "C", bag);
    Ref<textMetrics> label = textUtils::getTextMetrics("Copy", "Verdana", 12, true, false);
    Ref<bRect> r = item->getBounds();
    EXPECT_EQ(r->x(), 0);
    EXPECT_EQ(r->y(), 40);
    EXPECT_EQ(r->w(), c.picture ? label->width + 18 : label->width);
    EXPECT_EQ(r->h(), (c.picture ? std::max<Integer>(16, label->height) : label->height) + c.interline);
    EXPECT_DOUBLE_EQ(item->myYtxt, 40 + label->ascent + c.interline / 2.0);
  }
}

TEST(MenuPopupText, StoresTheMissingStyleDefaultsIntoTheSharedBag) {
  auto bag = make<someParams>();
  auto item = make<menuPopupText>(nullptr, "Paste", 0, "V", bag);
  EXPECT_EQ(bag->Lookup("font", "").stringValue(), generalUtils::theFontSystem);
  EXPECT_EQ(bag->Lookup("size", 0).integerValue(), 12);
  EXPECT_TRUE(bag->Lookup("bold", false).booleanValue());
  EXPECT_EQ(bag->Lookup("color", Color(1)).colorValue(), Color(0));
  EXPECT_EQ(bag->Lookup("interln", 0).integerValue(), 2);
  EXPECT_FALSE(bag->HasKey("colorInactif"));
  EXPECT_TRUE(item->byKeydown("v"));
  EXPECT_FALSE(item->byKeydown("W"));
  EXPECT_FALSE(item->isDeactivated());
}

TEST(MenuPopupSection, IsANineHighBandThePointerNeverFinds) {
  auto line = make<menuPopupSection>();
  line->y = 24.5;
  Ref<bRect> r = line->getBounds();
  EXPECT_EQ(r->y(), 24.5);
  EXPECT_EQ(r->w(), 0);
  EXPECT_EQ(r->h(), 9);
  EXPECT_TRUE(line->isDeactivated());
  EXPECT_FALSE(line->byKeydown(""));
}

TEST(MenuPopupText, DrawsTheSelectedBandTheYellowMarkAndNothingInTheFinderWhenInactive) {
  MenuStage s;
  Filling f = s.fill();
  auto chosen = f.text("Chosen");
  auto before = f.text("Before");
  auto off = f.text("Off");
  f.style->setValue("colorInactif", Color(0xFF0000));
  before->wasSelected = true;
  off->inactif = true;
  s.open();
  Ref<menuPopup> m = s.menu();
  m->currentSelected = chosen;
  s.redraw();
  const Integer left = Integer(m->outBounds->x()), right = Integer(m->outBounds->x() + m->outBounds->w());
  auto rowY = [&](const Ref<menuPopupText>& t) { return s.rowPoint(t).second; };
  // The band runs one pixel short of the frame on each side.
  EXPECT_EQ(s.viewPixel(left + 1, rowY(chosen)), m->backSelectColor);
  EXPECT_EQ(s.viewPixel(right - 2, rowY(chosen)), m->backSelectColor);
  EXPECT_NE(s.viewPixel(left, rowY(chosen)), m->backSelectColor);
  EXPECT_EQ(s.viewPixel(left + 1, rowY(before)), mathAndGraphics::HSB(58, 69, 90));
  // Hit areas: the active rows across the whole frame, the inactive row left to the menu.
  EXPECT_EQ(s.canvas->locateInFinder(left, rowY(chosen)), Ref<uiSprite>(chosen));
  EXPECT_EQ(s.canvas->locateInFinder(right - 1, rowY(before)), Ref<uiSprite>(before));
  EXPECT_EQ(s.canvas->locateInFinder(left + 20, rowY(off)), Ref<uiSprite>(m));
  EXPECT_EQ(s.canvas->locateInFinder(700, 500), Ref<uiSprite>(m->shield));
}
