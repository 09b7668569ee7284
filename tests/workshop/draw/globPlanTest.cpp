/*
 * Checks the shared drawing settings that initGlobPlan fills: the sizes, the text style, and the
 * names, prefixes and colours of the five sections. They are static, so a test picks the language
 * first and then calls initGlobPlan itself.
 */
#include "workshop/draw/globPlan.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "support/testSupport.h"

namespace {

class PlanSettings : public ::testing::Test {
 protected:
  // The language is a global that another test may have changed, so it is set to 0 before each
  // test.
  PlanSettings() { generalUtils::theApplicationLanguage = 0; }
};

TEST_F(PlanSettings, StartUpGivesAUsableGraphAndFiveDistinctZones) {
  globPlan::initGlobPlan();
  EXPECT_DOUBLE_EQ(globPlan::planWidth, 540);
  EXPECT_DOUBLE_EQ(globPlan::margeX, 5);
  EXPECT_DOUBLE_EQ(globPlan::minSectionH, 120);
  ASSERT_TRUE(globPlan::sty);
  EXPECT_EQ(globPlan::sty->Value("size").integerValue(), 10);
  EXPECT_EQ(globPlan::sty->Value("font").stringValue(), generalUtils::theFontSystem);
  EXPECT_EQ(globPlan::sectionName,
            (std::array<String, 5>{"Opening", "Trigger", "Events", "Resolution", "Ending"}));
  EXPECT_EQ(globPlan::sectionPrefix, (std::array<String, 5>{"1-", "2-", "3-", "4-", "5-"}));
  std::set<Integer> colours;
  for (Integer i = 0; i < 5; ++i) {
    const Color c = globPlan::sectionColor[size_t(i)];
    // The hues are 72 degrees apart: 0, 72, 144, 216 and 288, which divides the full circle of 360
    // evenly.
    EXPECT_EQ(c, mathAndGraphics::HSB(72 * i, 35, 95));
    colours.insert(Integer(c.value));
  }
  // A set drops duplicates, so five entries prove that no two sections share a colour.
  EXPECT_EQ(colours.size(), 5u);
}

TEST_F(PlanSettings, TheZoneNamesFollowTheProgramsLanguage) {
  generalUtils::theApplicationLanguage = 1;
  globPlan::initGlobPlan();
  EXPECT_EQ(globPlan::sectionName, (std::array<String, 5>{"Situation initiale", "Élément déclencheur",
                                                          "Péripéties", "Dénouement", "Situation finale"}));
}

}  // namespace
