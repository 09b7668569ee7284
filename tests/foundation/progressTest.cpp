/*
 * Drives the progress functions with a display that records each text it is given. The display,
 * the message and the total are globals shared by all calls: progressInit sets the display,
 * progressStart sets the message and total, progressRun shows a step and progressStop lets the
 * display go. Start and run do nothing unless a display is set, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "foundation/progress.h"

using namespace progress;

namespace {
struct Display : progressShowable {
  std::vector<String> shown;
  void setText(const String& text) override { shown.push_back(text); }
};
}  // namespace

class Progress : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // Stopping drops the display but keeps message and total, so those two are cleared by hand to
    // keep tests apart.
    progressStop();
    theProgressMess.clear();
    theProgressToReach = 0;
  }
  Ref<Display> display = make<Display>();
};

TEST_F(Progress, KnownTotalShowsDotsAndPercent) {
  progressInit(display);
  progressStart("Reading", 200);
  struct Case {
    Integer n;
    const char* shown;
  };
  // The bar has one dot plus one for each full 5%, up to 20: 50 of 200 is 25%, so six dots. Steps
  // beyond the total stay at 100%.
  for (auto c : std::vector<Case>{{0, "Reading.0%"},
                                  {9, "Reading..5%"},  // 4.5 rounds up to 5: two dots start at 5
                                  {50, "Reading......25%"},
                                  {189, "Reading....................95%"},
                                  {200, "Reading....................100%"},
                                  {400, "Reading....................100%"}}) {
    progressRun(c.n);
    EXPECT_EQ(display->shown.back(), c.shown) << c.n;
  }
  EXPECT_EQ(display->shown.front(), "Reading");
  EXPECT_EQ(theProgressMess, "Reading");
}

TEST_F(Progress, NoTotalGrowsTheMessageByADot) {
  progressInit(display);
  // The second round would end with six dots if progressStart did not replace the grown message.
  for (Integer total : {-1, 0}) {
    progressStart("Saving", total);
    progressRun(10);
    progressRun(11);
    progressRun(12);
    EXPECT_EQ(display->shown.back(), "Saving...");
  }
  progressStart("Writing", 100);
  EXPECT_EQ(display->shown.back(), "Writing");
  progressRun(-1);  // a negative step counts as one without a total
  EXPECT_EQ(display->shown.back(), "Writing.");
  progressRun(50);  // the grown message stays until the next start
  EXPECT_EQ(display->shown.back(), "Writing." + String(11, '.') + "50%");
}

TEST_F(Progress, NothingHappensWithoutADisplay) {
  progressStart("Reading", 200);
  progressRun(50);
  EXPECT_EQ(theProgressMess, "");
  EXPECT_EQ(theProgressToReach, 0);

  progressInit(display);
  progressStart("Reading", 200);
  progressStop();
  progressRun(50);
  progressStart("Other", 10);
  EXPECT_EQ(display->shown, std::vector<String>{"Reading"});
  EXPECT_EQ(theProgressMess, "Reading");  // kept after the stop
  EXPECT_EQ(theProgressToReach, 200);
}

TEST_F(Progress, OneDisplayAtATime) {
  progressInit(display);
  // Nil does not remove the current display; progressStop does that.
  progressInit(nullptr);
  EXPECT_TRUE(theProgressDisplay == display);
  auto second = make<Display>();
  progressInit(second);
  EXPECT_TRUE(theProgressDisplay == second);
  progressStart("Loading", -1);
  EXPECT_TRUE(display->shown.empty());
  EXPECT_EQ(second->shown, std::vector<String>{"Loading"});
}

TEST_F(Progress, TheDocumentWindowsTaskSequence) {
  progressInit(display);
  progressStart("Opening", -1);
  progressStart("Opening", 4);
  for (Integer i = 1; i <= 4; ++i) progressRun(i);
  // The empty text wipes the display. It has to come before the stop, after which nothing more is
  // shown.
  progressStart("", -1);
  progressStop();
  EXPECT_EQ(display->shown,
            (std::vector<String>{"Opening", "Opening", "Opening......25%", "Opening...........50%",
                                 "Opening................75%", "Opening....................100%", ""}));
  EXPECT_FALSE(theProgressDisplay);
}
