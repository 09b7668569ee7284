/*
 * Asks the date-range and planner-settings questions while a script plays the pupil's keys. The
 * script is queued with playNext before the question is asked, since the call returns only once
 * the dialog has been answered, and checkPlayed then confirms that it ran. Answers come back
 * through the caller's own date objects and a someParams, or as null after a cancel.
 */
#include <gtest/gtest.h>

#include "dialogs/dialogControler.h"
#include "dialogs/dialogDateRange.h"
#include "dialogs/dialogSupport.h"
#include "dialogs/qelDialogWindow.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "framework/documents/winFactory.h"
#include "graphics/textMetrics.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "study/document/globTROV.h"

namespace {

class StudyDateQuestions : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // A failed assertion here also keeps the test body from running, so no question is asked with
    // a document window in front.
    ASSERT_FALSE(winFactory::frontDocWindow()) << "a document window was left open";
  }
  Ref<dialogControler> dateDialog() const { return cast<dialogControler>(globTROV::dateRangeDialog); }
  // Both shared dialogs start as null in each test, so none is inherited from an earlier one.
  testSupport::Restore<Ref<Object>> keptDates{globTROV::dateRangeDialog, nullptr};
  testSupport::Restore<Ref<Object>> keptSettings{globTROV::agendaSettingsDialog, nullptr};
  Ref<bDate> begin = make<bDate>(1, 9, 2008);
  Ref<bDate> end = make<bDate>(30, 6, 2009);
};

TEST_F(StudyDateQuestions, CancelAnswersNilAndLeavesTheDatesWithoutADocumentWindow) {
  playNext([&](uiDriver::Driver& drive) {
    drive.type("2010/1/1");
    drive.key("Escape");
  });
  EXPECT_FALSE(globTROV::askUserDialogDateInterval(begin, end, "Essay", nullptr));
  checkPlayed();
  EXPECT_EQ(begin->compactDate("/"), "2008/9/1");
  EXPECT_EQ(end->compactDate("/"), "2009/6/30");
}

TEST_F(StudyDateQuestions, OKPutsTheDatesIntoTheCallersObjectsAndAddsNoOthers) {
  auto bag = make<someParams>();
  playNext([&](uiDriver::Driver& drive) {
    // The typed text lands in the end date: begin stays 2008/9/1 while end becomes 2009/7/4.
    drive.type("2009/7/4");
    drive.key("Return");
  });
  Ref<someParams> answer = globTROV::askUserDialogDateInterval(begin, end, "Essay", bag);
  checkPlayed();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer.get(), bag.get());
  EXPECT_EQ(end->compactDate("/"), "2009/7/4");
  EXPECT_EQ(begin->compactDate("/"), "2008/9/1");
  EXPECT_EQ(bag->Count(), 3);
  // Pointers are compared, not dates, because equal copies would leave the caller's own objects
  // unchanged.
  EXPECT_EQ(bag->Value("DATEBEGIN").objectValue().get(), begin.get());
  EXPECT_EQ(bag->Value("DATEEND").objectValue().get(), end.get());
}

TEST_F(StudyDateQuestions, EachQuestionShowsItsOwnTitleOnTheOneDialog) {
  std::vector<std::pair<String, String>> shown;
  Ref<Object> first;
  for (const char* title : {"Essay", "Science fair"}) {
    playNext([&](uiDriver::Driver& drive) {
      // Both titles are read inside the script, while the dialog is still open and before Escape
      // closes it.
      shown.emplace_back(lastWindow->Title(), dateDialog()->infoTitle->tData);
      drive.key("Escape");
    });
    globTROV::askUserDialogDateInterval(begin, end, title, nullptr);
    checkPlayed();
    // The first question creates the dialog; the second must reuse that object and replace its
    // title.
    if (!first) first = globTROV::dateRangeDialog;
    EXPECT_EQ(globTROV::dateRangeDialog, first);
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], std::make_pair(String("Essay"), String("Essay")));
  EXPECT_EQ(shown[1], std::make_pair(String("Science fair"), String("Science fair")));
}

TEST_F(StudyDateQuestions, ThePlannerSettingsAnswerTheEditedNamesAndTheEndDateLabel) {
  auto catalog = make<kbCatalog>();
  catalog->addSubject("MAT", "Maths", Color(0xCC3333));
  String endLabel;
  playNext([&](uiDriver::Driver& drive) {
    // The dialog is fetched inside the script because the global is null until the question has
    // been asked.
    auto d = cast<dialogDateRange>(globTROV::agendaSettingsDialog);
    endLabel = d->fldEnd->label->tData;
    drive.key("Return");
  });
  Ref<someParams> answer =
      globTROV::askUserDialogAgendaSettings(begin, end, catalog, "Planner Settings", nullptr);
  checkPlayed();
  ASSERT_TRUE(answer);
  EXPECT_EQ(endLabel, "End Date");
  auto changed = answer->Value("changedKB").objectAs<kbCatalog>();
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->kbNAME, std::vector<String>{"Maths"});
  // The answer is a separate catalog, so the caller's own is not the one edited and the caller has
  // to take over the result.
  EXPECT_NE(changed.get(), catalog.get());
}

}  // namespace
