// The planner window's chrome: its big labels in both languages and its buttons reaching the planner page.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "graphics/textMetrics.h"
#include "planner/btnToolBigLabel.h"
#include "planner/dayViewInfo.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaInterface.h"
#include "planner/trovAgendaView.h"
#include "support/uiDriver.h"
#include "tools/buttons/btn3choices.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

TEST_F(PlannerDocuments, TheChromeLabelsReadInTheProgramsLanguage) {
  struct Case {
    Integer language;
    const char* settings;
    const char* today;
    const char* textStyleIcon;
  };
  const Case cases[] = {{0, "PLANNER", "Today's date: ", "ico BOITUN"},
                        {1, "AGENDA", "Aujourd'hui\u00A0: ", "ico GRITSO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Set before the planner is made, so that its chrome is built in this language; the second
    // pass makes a fresh planner instead of switching the first.
    generalUtils::theApplicationLanguage = c.language;
    auto d = newPlanner();
    ASSERT_TRUE(d->theWindow());
    Ref<trovAgendaInterface> chrome = d->agendaChrome();
    ASSERT_TRUE(chrome && chrome->btnConfigAgenda->bigText && chrome->btnAboutToday->bigText);
    EXPECT_EQ(chrome->btnConfigAgenda->bigText->tData, c.settings);
    // The date follows once the page has scrolled.
    EXPECT_EQ(chrome->btnAboutToday->bigText->tData.rfind(c.today, 0), 0u)
        << chrome->btnAboutToday->bigText->tData;
    EXPECT_FALSE(chrome->btnAboutToday->rollover);
    EXPECT_TRUE(chrome->btnConfigAgenda->rollover);
    auto textStyle = cast<btn3choices>(chrome->btnBIU);
    ASSERT_TRUE(textStyle);
    EXPECT_EQ(textStyle->kind, c.textStyleIcon);
  }
}

TEST_F(PlannerDocuments, TheSettingsAndTodayButtonsReachThePlannerPage) {
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  Ref<trovAgendaInterface> chrome = d->agendaChrome();
  uiDriver::Driver driver(d->theCanvas());
  driver.redraw();
  // Making the planner has already asked once, so the click is measured as one more than this
  // count.
  const Integer before = asked;
  Ref<uiSprite> settingsButton = chrome->btnConfigAgenda;
  ASSERT_TRUE(driver.click({settingsButton, driver.boundsOf(settingsButton)}));
  EXPECT_EQ(asked, before + 1);

  d->agendaView->scrollToDateIndex(eventOf(d), 120, false);
  // Without this guard the last check could pass with a dead button, because the page might
  // already stand at index 7.
  ASSERT_NE(d->agendaView->dayCursor->viewPortFirstIndex, 7);
  Ref<uiSprite> todayButton = chrome->btnAboutToday;
  ASSERT_TRUE(driver.click({todayButton, driver.boundsOf(todayButton)}));
  // The same index the guard ruled out, so only the click on the button can have brought the page
  // there.
  EXPECT_EQ(d->agendaView->dayCursor->viewPortFirstIndex, 7);
}

}  // namespace
