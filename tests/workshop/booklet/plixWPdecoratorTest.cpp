// The writing-process table files each task under the step its step field names.

#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "study/records/LiDBcolorPalette.h"
#include "workshop/booklet/plixWPdecorator.h"
#include "workshop/lists/plixWPstep.h"
#include "workshop/workshopSupport.h"

namespace {

// A list whose index is laid out by a plixWPdecorator. Records are filed by the text of their "z6
// phase" field, and step(k) gives the step that collects them.
class StepFiling : public workshopTest::Lists {
 protected:
  Ref<plixLiDBView> view;
  Ref<plixWPdecorator> deco;

  void SetUp() override {
    Lists::SetUp();
    view = listView("", "zon6");
    deco = plixWPdecorator::create(view, view->paperZone, {"z6 tache", "z6 date", "z6 fait"}, {320, 130, 28},
                                   0, "z6 phase");
    // The decorator has to be in place before showIndex, since filed() arranges the records
    // through it.
    view->stkDecorator = deco;
  }
  Ref<plixWPstep> step(Integer k) { return cast<plixWPstep>(deco->steps[size_t(k)]); }
  // The step each record stands under after an arrangement, 0 for none.
  std::vector<Integer> filed() {
    view->showIndex();
    deco->arrange();
    std::vector<Integer> where;
    for (Integer i = 0; i <= view->stack->content->uBound(); ++i) {
      Integer found = 0;
      // Records are matched by reference. The loop runs on after a match, so a record standing
      // under two steps would be reported under the higher one.
      for (Integer k = 1; k <= 6; ++k)
        for (const Ref<qelRecord>& r : step(k)->content)
          if (r == recordAt(view, i)) found = k;
      where.push_back(found);
    }
    return where;
  }
};

TEST_F(StepFiling, TheSixStepsAreMadeWithTheirNumbersNamesAndTheViewsPalette) {
  // Seven slots for six steps: slot 0 stays null, so that a step's number is also its index.
  ASSERT_EQ(deco->steps.size(), 7u);
  EXPECT_EQ(deco->steps[0], nullptr);
  for (Integer k = 1; k <= 6; ++k) {
    ASSERT_TRUE(step(k)) << k;
    EXPECT_EQ(step(k)->no, k);
    EXPECT_EQ(step(k)->number, Str(k));
    EXPECT_EQ(step(k)->name, generalUtils::MU("WP" + Str(k)));
    EXPECT_EQ(step(k)->palette, view->palette());
  }
}

TEST_F(StepFiling, OnlyAStepTextReadAsOneToSixFilesItsTask) {
  // The text is read as a number and its fraction dropped: "2.5" files under 2 and "6.9" under 6,
  // while "0.5" becomes 0 and files nowhere. A leading space is accepted; text without a number
  // counts as 0.
  const struct {
    const char* text;
    Integer step;
  } cases[] = {{"1", 1}, {"3", 3}, {"6", 6},   {"0", 0},   {"7", 0},   {"-2", 0},
               {"", 0},  {"x", 0}, {"2.5", 2}, {"6.9", 6}, {"0.5", 0}, {" 4", 4}};
  for (const auto& c : cases) addRecord(view, {{"z6 phase", c.text}, {"z6 tache", c.text}});
  const std::vector<Integer> where = filed();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(where[i], cases[i].step) << "'" << cases[i].text << "'";
}

TEST_F(StepFiling, StepsOrderTheTableAndTheListOrdersTheRowsOfAStep) {
  addRecord(view, {{"z6 phase", "3"}, {"z6 tache", "late"}});
  addRecord(view, {{"z6 phase", "1"}, {"z6 tache", "early"}});
  // The field name is in capitals here, and the task still files under step 1, so the lookup
  // ignores case.
  addRecord(view, {{"Z6 PHASE", "1"}, {"z6 tache", "capitals"}});
  addRecord(view, {{"z6 tache", "no step field"}});
  // The results are in record order, not table order: record 0 is "late" under step 3, record 3
  // has no step.
  EXPECT_EQ(filed(), (std::vector<Integer>{3, 1, 1, 0}));
  EXPECT_EQ(step(1)->getBlindly(0), recordAt(view, 1));
  EXPECT_EQ(step(1)->getBlindly(1), recordAt(view, 2));
  // Step 1 first, then step 3 right after it: the empty step 2 takes no room.
  const Ref<bRect> early = recordAt(view, 1)->bounds, capitals = recordAt(view, 2)->bounds;
  const Ref<bRect> late = recordAt(view, 0)->bounds;
  EXPECT_LT(early->y(), capitals->y());
  // The gap after step 1 is 12 in all. If the last row of step 1 starts at 100 and is 20 high,
  // step 3 starts at 132; any height given to the empty step 2 would push it lower.
  EXPECT_EQ(late->y(), capitals->y() + capitals->h() + 6 + 6);
  // Refiling after a change moves the task.
  recordAt(view, 0)->setValue("z6 phase", "5");
  EXPECT_EQ(filed(), (std::vector<Integer>{5, 1, 1, 0}));
  // Step 3 is empty again after its task moved to step 5: an arrangement does not leave the
  // earlier filing behind.
  EXPECT_EQ(step(3)->ubound(), -1);
}

}  // namespace
