/*
 * Checks the graph behind the plan: how its width is split into five zones, which zone an x falls
 * in, and how its strip and five section texts are placed, drawn and edited. The tests take the
 * graph from the page's thePlan and read its measures directly, or draw it on a surface and look
 * at pixels and click targets. The zone edges carry most of it, since the columns, the texts and
 * the zone lookup must agree on them.
 */
#include "workshop/lists/plixPlan.h"

#include <gtest/gtest.h>

#include "workshop/lists/planSupport.h"
#include "workshop/workshopSupport.h"

namespace {

using planTest::Plan;
using PlanGraph = Plan;

// The five zones take 4, 4, 9, 4 and 4 shares of the width, 25 in all: 500 / 25 is 20 a share,
// hence 80 and 180. Each text is set in by 5 on both sides, so the first starts at -245 and is 70
// wide.
TEST_F(PlanGraph, ZonesSplitTheWidthFourNineFour) {
  Ref<plixPlan> g = page->thePlan;
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->totWidth, 500);
  const std::array<double, 5> widths{80, 80, 180, 80, 80};
  const std::array<double, 6> edges{-250, -170, -90, 90, 170, 250};
  const std::array<double, 5> textLeft{-245, -165, -85, 95, 175};
  const std::array<double, 5> textWidth{70, 70, 170, 70, 70};
  for (Integer i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const size_t k = size_t(i);
    EXPECT_DOUBLE_EQ(g->colWidth[k], widths[k]);
    EXPECT_DOUBLE_EQ(g->zoneEdge(i), edges[k]);
    EXPECT_DOUBLE_EQ(g->myEditor[k]->loc->x, textLeft[k]);
    EXPECT_DOUBLE_EQ(g->textColWidth(i), textWidth[k]);
    EXPECT_DOUBLE_EQ(g->myEditor[k]->src->width, textWidth[k]);
  }
  // There is one edge more than there are zones; index 5 is the right end of the graph.
  EXPECT_DOUBLE_EQ(g->zoneEdge(5), edges[5]);
}

// An x beyond either end falls in the outermost zone: -1000 gives 0 and 1000 gives 4.
TEST_F(PlanGraph, ABoundaryBelongsToTheZoneOnItsLeft) {
  const struct {
    double x;
    Integer zone;
  } cases[] = {{-170, 0}, {-1000, 0}, {-169.9, 1}, {90, 2}, {170, 3}, {170.1, 4}, {1000, 4}};
  for (const auto& c : cases) EXPECT_EQ(page->thePlan->whichZone(c.x), c.zone) << c.x;
}

TEST_F(PlanGraph, TheStripStandsAboveTheSectionTexts) {
  Ref<plixPlan> g = page->thePlan;
  EXPECT_DOUBLE_EQ(globElastikers::siderH, 18);
  EXPECT_DOUBLE_EQ(g->yEchelle(), -33);
  for (const auto& part : g->myEditor) EXPECT_DOUBLE_EQ(part->loc->y, 53);
  // The graph does not follow a move; zone edges and items are measured from its place at 0, 0.
  g->moveTo(300, -400);
  EXPECT_DOUBLE_EQ(g->loc->x, 0);
  EXPECT_DOUBLE_EQ(g->loc->y, 0);
  EXPECT_TRUE(g->dontSelect);
  EXPECT_TRUE(g->dropAcceptable(nullptr));
}

// A true answer means the Tab was used up inside the graph. On the last text it is false and
// lastEdited returns to 0, so the next entry begins with the first text.
TEST_F(PlanGraph, TabRunsThroughTheFiveSectionTextsThenLeavesThem) {
  Ref<plixPlan> g = page->thePlan;
  g->lastEdited = 3;
  EXPECT_TRUE(g->keyDown(ev, "\t"));
  EXPECT_EQ(g->lastEdited, 4);
  EXPECT_EQ(g->hasEditor(), Ref<uiEditor>(g->myEditor[4]));
  EXPECT_FALSE(g->keyDown(ev, "\t"));
  EXPECT_EQ(g->lastEdited, 0);
  EXPECT_FALSE(g->keyDown(ev, "a"));

  // hasEditor corrects lastEdited itself as well as the editor it returns: -3 becomes 0 and 9
  // becomes 4.
  const struct { Integer given, clamped; } cases[] = {{-3, 0}, {9, 4}, {2, 2}};
  for (const auto& c : cases) {
    g->lastEdited = c.given;
    EXPECT_EQ(g->hasEditor(), Ref<uiEditor>(g->myEditor[size_t(c.clamped)])) << c.given;
    EXPECT_EQ(g->lastEdited, c.clamped);
  }
}

TEST_F(PlanGraph, AnEmptyZoneNameLeavesItsZoneOneColour) {
  Ref<plixPlan> g = page->thePlan;
  const double top = g->yEchelle();
  // Counts the pixels that differ from the zone's colour, which are those of its label. The sample
  // keeps 2 away from the top and bottom of the strip, 18 high, and from the zone's left edge.
  auto labelPixels = [&](const workshopTest::Surface& s, Integer zone) {
    Integer other = 0;
    const double left = g->zoneEdge(zone) + 2;
    for (double y = top + 2; y < top + 16; ++y)
      for (double x = left; x < left + 60; ++x) other += s.at(x, y) != globPlan::sectionColor[size_t(zone)];
    return other;
  };
  workshopTest::Surface named;
  g->draw(ev, named.g, named.finder);
  globPlan::sectionName[1] = "";
  workshopTest::Surface blank;
  g->draw(ev, blank.g, blank.finder);
  EXPECT_GT(labelPixels(named, 1), 0);
  EXPECT_EQ(labelPixels(blank, 1), 0);
  EXPECT_GT(labelPixels(blank, 0), 0);
}

// 120 is the least height of the section columns; beyond it the longest text sets the height for
// all five.
TEST_F(PlanGraph, OneLongSectionTextMakesEveryColumnAsTall) {
  Ref<plixPlan> g = page->thePlan;
  EXPECT_DOUBLE_EQ(g->sectionHeight(), 120);
  String longText;
  for (Integer i = 0; i < 40; ++i) longText += "word ";
  g->myEditor[0]->src->becomesWith(longText, globPlan::sty);
  // Wrapping at the column's width of 70 must be set before the text is measured, or it would not
  // run over many lines.
  g->myEditor[0]->src->setWrapAndWidth(g->textColWidth(0), true);
  g->myEditor[0]->recalcIntern();
  const double s = g->sectionHeight();
  ASSERT_GT(s, 120);
  workshopTest::Surface surface(1000, 1400, 500, 200);
  g->draw(ev, surface.g, surface.finder);
  // Strip 18, gap 10, text height, gap 10: a text height of 300 would give 338.
  EXPECT_DOUBLE_EQ(g->bounds->h(), 18 + 10 + s + 10);
  // The fifth column answers clicks as deep as the first one's text reaches.
  const Ref<qelTextObjectPart> last = g->myEditor[4];
  EXPECT_EQ(surface.objectAt(last->topX + 5, last->topY + s - 2), static_cast<CLKIDactivable*>(last.get()));
  EXPECT_NE(surface.objectAt(last->topX + 5, last->topY + s + 2), static_cast<CLKIDactivable*>(last.get()));
}

}  // namespace
