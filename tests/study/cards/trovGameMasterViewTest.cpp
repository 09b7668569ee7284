// The least quiz page: found by a path whose first name ends in "TEST", and known to the quiz marks.

#include <gtest/gtest.h>

#include "foundation/bStringArray.h"
#include "study/cards/trovGameMasterView.h"
#include "study/pages/studyPagesSupport.h"
#include "study/records/globPlix.h"

namespace {
class QuizPage : public studyPagesTest::StudyPages {};
}  // namespace

TEST_F(QuizPage, AnswersToAPathEndingInTestAndIsTheQuizPage) {
  auto quiz = trovGameMasterView::create(store()->asIDsystem());
  EXPECT_EQ(quiz->backgroundColor, globPlix::tableColor);
  EXPECT_FALSE(quiz->pseudoDialog);
  struct Case {
    String path;
    bool found;
  } cases[] = {{"SELFTEST", true}, {"selftest/more", true}, {"TEST", true}, {"TESTS", false},
               {"", false},        {"a/TEST", false}};
  for (const auto& c : cases)
    EXPECT_EQ(quiz->viewIDfromName(bStringArray(c.path, "/")), c.found ? quiz->pID() : 0) << c.path;
  ASSERT_TRUE(globTROV::isQuizPage);
  EXPECT_TRUE(globTROV::isQuizPage(quiz));
  EXPECT_FALSE(globTROV::isQuizPage(newTop()));
}
