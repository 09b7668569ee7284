// The quiz page's flow in a study window, driven frame by frame through the canvas's test clock: the
// choice of indexes and of the number of questions, the questions and the verdicts, the stop button, what
// is refused while the page does not wait, leaving and entering again, and the page's name.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"

#include <algorithm>
#include <memory>

#include "canvas/btnFantom.h"
#include "canvas/btnJumbo.h"
#include "editing/uiField.h"
#include "foundation/bStringArray.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelListLayered.h"
#include "platform/Beep.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleView.h"
#include "scales/trovTimeline.h"
#include "study/cards/quizFlowSupport.h"
#include "study/cards/trovGamePanel.h"
#include "text/textObj.h"
#include "tools/buttons/btnPlainText.h"

namespace {

using quizTest::QuizFlow;

class QuizPageName : public quizTest::Quiz {};

TEST_F(QuizPageName, TheQuizPageAnswersToAPathEndingInTestAndIsTheQuizPage) {
  auto quiz = trovGameMasterView::create(store()->asIDsystem());
  EXPECT_EQ(quiz->backgroundColor, mathAndGraphics::HSB(240, 26, 100));
  EXPECT_TRUE(quiz->pseudoDialog);
  struct Case {
    String path;
    bool found;
  } cases[] = {{"SELFTEST", true}, {"selftest/more", true}, {"maTEST", true}, {"TEST", true},
               {"mAtEsT", true},   {"TESTS", false},        {"", false},      {"a/TEST", false},
               {"EST", false},     {"tst", false}};
  for (const auto& c : cases)
    EXPECT_EQ(quiz->viewIDfromName(bStringArray(c.path, "/")), c.found ? quiz->pID() : 0) << c.path;
  ASSERT_TRUE(globTROV::isQuizPage);
  EXPECT_TRUE(globTROV::isQuizPage(quiz));
  EXPECT_FALSE(globTROV::isQuizPage(newTop()));
}

TEST_F(QuizFlow, EnteringLeavingMidQuestionAndEnteringAgainStartsANewQuiz) {
  twelveQuestions();
  // From a card page: its toolbar buttons leave with it.
  Ref<trovGroupView> a = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  Ref<trovView> card = cast<trovViewObject>(a->content().objects()->getObjBlindly(0))->cocoonedView;
  d->viewActivate(card->pID(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(card->myButtons && card->myButtons->uBound() >= 0);
  enter();
  for (const Ref<uiSprite>& b : card->myButtons->spList)
    EXPECT_EQ(std::count(cast<trovInterface>(d->chrome())->toolboxGroup->spList.begin(),
                         cast<trovInterface>(d->chrome())->toolboxGroup->spList.end(), b),
              0);
  EXPECT_EQ(canvas()->theDialog, quiz->pseudoDialog);
  EXPECT_EQ(canvas()->theInterface->spriteFlotting, Ref<uiSprite>(quiz->myPanel));
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  waitFor(2);
  EXPECT_EQ(quiz->indexes.size(), 2u);
  EXPECT_EQ(quiz->indexChosen, (std::vector<bool>{true, true}));
  EXPECT_EQ(quiz->panelField->text(), "12");
  // Unticking A through its line leaves 5 questions; the field keeps what it shows until confirmed.
  ASSERT_TRUE(clickOn(quiz->indexCheck[0]));
  frames(1);
  EXPECT_EQ(quiz->indexChosen, (std::vector<bool>{false, true}));
  EXPECT_EQ(quiz->actualMaxQ, 5);
  EXPECT_EQ(quiz->panelField->text(), "12");
  ask("4");
  EXPECT_EQ(quiz->panelField->text(), "4");
  answer();
  ASSERT_TRUE(drv->key("1"));
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{1, 0, 0}));
  waitFor(4);
  for (const auto& q : quiz->questions) EXPECT_EQ(q->group, quiz->indexes[1]);

  leave();
  EXPECT_TRUE(quiz->questions.empty());
  EXPECT_TRUE(quiz->indexes.empty());
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
  EXPECT_FALSE(canvas()->theDialog);
  EXPECT_FALSE(canvas()->theInterface->spriteFlotting);

  enter();
  waitFor(2);
  EXPECT_EQ(quiz->indexChosen, (std::vector<bool>{true, true}));
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
  EXPECT_EQ(quiz->panelField->text(), "12");
}

TEST_F(QuizFlow, ANumberOfQuestionsBelowOneOrAnEmptiedFieldAsksOneQuestion) {
  twelveQuestions();
  enter();
  // Typed over the proposed number, or the field emptied: confirmed with OK, without a beep.
  for (const char* typed : {"0", "000", ""}) {
    SCOPED_TRACE(typed);
    waitFor(2);
    if (String(typed).empty()) {
      drv->key("Backspace");
      ASSERT_EQ(quiz->panelField->text(), "");
    } else {
      drv->type(typed);
    }
    Beep::resetCount();
    clickOK();
    EXPECT_EQ(Beep::count(), 0);
    EXPECT_EQ(quiz->panelField->text(), "1");
    EXPECT_EQ(quiz->askedMaxQ, 1);
    frames(1);
    EXPECT_EQ(quiz->phase, 3);
    EXPECT_EQ(quiz->maxQuestion, 0);
    EXPECT_EQ(quiz->panelMessage, generalUtils::MU("xptx_userTry"));
    // Straight to the score and on to a new quiz.
    quiz->action(ev(), quiz->troisBtns[0], Variant());
    waitFor(8);
    quiz->action(ev(), quiz->troisBtns[0], Variant());
  }
}

TEST_F(QuizFlow, TheNumberOfQuestionsTakesDigitsOnlyWhileTypedAndAnyTextAfter) {
  twelveQuestions();
  enter();
  waitFor(2);
  // Each typed over the proposed number, selected: what is not a digit is refused with a beep.
  struct Case {
    String typed;
    String shown;
    Integer beeps;
  } cases[] = {{"abc", "12", 3}, {"-3", "3", 1}, {"2.9", "29", 1}, {"3a", "3", 1},
               {" 4 ", "4", 2},  {"é5", "5", 1}, {"07", "07", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    quiz->panelField->changeSrcData("12");
    quiz->panelField->selectAll(ev());
    Beep::resetCount();
    drv->type(c.typed);
    frames(1);
    EXPECT_EQ(quiz->panelField->text(), c.shown);
    EXPECT_EQ(Beep::count(), c.beeps);
    EXPECT_EQ(quiz->phase, 2);
  }
  // Pasted text is held to digits too.
  quiz->panelField->changeSrcData("");
  Beep::resetCount();
  auto five = make<textObj>();
  five->becomesWith("five", nullptr);
  quiz->panelField->directInsertReplace(ev(), five, false);
  EXPECT_EQ(quiz->panelField->text(), "");
  EXPECT_EQ(Beep::count(), 1);
  // The answer to a question is any text.
  ask("2");
  answer("Magma, 3 km");
  EXPECT_EQ(quiz->phase, 6);
}

TEST_F(QuizFlow, PagesWithoutAQuestionAreToldWhenThePupilAsksForSome) {
  enter();
  ask("1");
  frames(1);
  EXPECT_EQ(quiz->phase, 2);
  EXPECT_EQ(quiz->panelMessage, generalUtils::MU("xptx_noQuestion"));
}

TEST_F(QuizFlow, TheNumberOfQuestionsIsBroughtBackToTheQuestionsAvailable) {
  twelveQuestions();
  enter();
  struct Case {
    String typed;
    Integer asked;
  } cases[] = {{"99", 12}, {"3", 3}, {"007", 7}, {"99999999999999", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ask(c.typed);
    EXPECT_EQ(quiz->panelField->text(), Str(c.asked));
    EXPECT_EQ(quiz->askedMaxQ, c.asked);
    frames(1);
    EXPECT_EQ(quiz->phase, 3);
    EXPECT_EQ(quiz->maxQuestion, c.asked - 1);
    // Straight to the score and on to a new quiz.
    quiz->action(ev(), quiz->troisBtns[0], Variant());
    waitFor(8);
    quiz->action(ev(), quiz->troisBtns[0], Variant());
  }
}

TEST_F(QuizFlow, ThreeOfTwelveAsksExactlyThreeQuestionsThenShowsTheScore) {
  twelveQuestions();
  enter();
  ask("3");
  std::vector<Ref<questContext>> asked;
  for (Integer k = 0; k < 3; ++k) {
    answer();
    asked.push_back(quiz->laQuestion);
    ASSERT_TRUE(drv->key(k == 0 ? "2" : k == 1 ? "0" : "7"));
  }
  waitFor(8);
  EXPECT_EQ(quiz->currentShow, "score");
  EXPECT_EQ(quiz->curQuestion, 3);
  // "2" ALMOST, "0" CORRECT, "7" MISSED, each on its question.
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{1, 1, 1}));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0]->score, 1);
  EXPECT_EQ(asked[1]->score, 0);
  EXPECT_EQ(asked[2]->score, 2);
  EXPECT_NE(asked[0], asked[1]);
  EXPECT_NE(asked[1], asked[2]);
  // OK on the score starts a new quiz.
  clickOK();
  waitFor(2);
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
}

TEST_F(QuizFlow, DigitsGoToTheFieldWhileAnsweringAndOnlyAVerdictEndsTheAnswer) {
  twelveQuestions();
  enter();
  ask("2");
  waitFor(4);
  drv->type("1815");
  EXPECT_EQ(quiz->panelField->text(), "1815");
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
  EXPECT_TRUE(clickable(quiz->panelField));
  clickOK();
  waitFor(6);
  EXPECT_TRUE(quiz->showAnswer);
  // Neither OK nor the field confirms now.
  EXPECT_TRUE(quiz->troisBtns[1]->inactif);
  EXPECT_FALSE(clickable(quiz->panelField));
  // Return and the digits of no verdict reach no field: the page stays on the verdict.
  drv->key("Return");
  frames(2);
  EXPECT_EQ(quiz->phase, 6);
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
  // The verdict button does.
  ASSERT_TRUE(clickable(quiz->verdicts[3]));
  clickOn(quiz->verdicts[3]);
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 1}));
  frames(1);
  EXPECT_EQ(quiz->phase, 7);
}

TEST_F(QuizFlow, TheStopButtonWaitsForTheQuestionsAndOnlyItReactsDuringTheSlides) {
  twelveQuestions();
  enter();
  frames(2);
  ASSERT_EQ(quiz->phase, 2);
  quiz->action(ev(), quiz->troisBtns[0], Variant());
  frames(1);
  EXPECT_EQ(quiz->phase, 2);
  ask("5");
  // The slide in: OK is inactive, the verdict buttons and digits are refused.
  frames(3);
  ASSERT_EQ(quiz->phase, 3);
  ASSERT_EQ(quiz->stepPhase, 1);
  EXPECT_TRUE(quiz->troisBtns[1]->inactif);
  EXPECT_FALSE(clickable(quiz->verdicts[1]));
  EXPECT_FALSE(quiz->keyDown48to57numbers(ev(), "1", 49));
  // OK, inactive, takes no click.
  clickOn(quiz->troisBtns[1]);
  frames(1);
  EXPECT_EQ(quiz->phase, 3);
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{0, 0, 0}));
  // The slide out after a verdict, the same.
  answer();
  drv->key("1");
  frames(2);
  ASSERT_EQ(quiz->phase, 7);
  EXPECT_FALSE(clickable(quiz->verdicts[1]));
  EXPECT_FALSE(quiz->keyDown48to57numbers(ev(), "1", 49));
  // Stop during a question shows the score over all five questions.
  ASSERT_TRUE(clickable(quiz->troisBtns[0]));
  clickOn(quiz->troisBtns[0]);
  waitFor(8);
  EXPECT_EQ(quiz->maxQuestion, 4);
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{1, 0, 0}));
  // Stop on the score starts a new quiz.
  quiz->action(ev(), quiz->troisBtns[0], Variant());
  waitFor(2);
}

TEST_F(QuizFlow, WithoutIndexesOrTickedIndexesTheChoiceBeepsAndStays) {
  enter();
  waitFor(2);
  EXPECT_TRUE(quiz->indexes.empty());
  EXPECT_EQ(quiz->panelField->text(), "0");
  Integer beeps = Beep::count();
  clickOK();
  frames(1);
  EXPECT_EQ(Beep::count(), beeps + 1);
  waitFor(2);
  EXPECT_EQ(quiz->panelField->text(), "0");

  // A confirmation while the page does not wait beeps and changes nothing.
  beeps = Beep::count();
  quiz->userIsFree = false;
  quiz->readyForNextStep(ev());
  EXPECT_EQ(Beep::count(), beeps + 1);
  // A click on the page where nothing of its own lies beeps.
  auto click = make<uiEvent>(canvas());
  EXPECT_TRUE(quiz->mouseDown(click));
  EXPECT_EQ(Beep::count(), beeps + 2);
}

TEST_F(QuizFlow, AQuestionFromABoxBringsItToTheFrontAndACardKeepsItsOrder) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovTopoView> diagram = newDiagram(a, {"Sun", ""});
  const std::vector<Ref<trovBox>> boxes = boxesOf(diagram);
  enter();
  ask("1");
  waitFor(4);
  ASSERT_EQ(quiz->laQuestion->obj, Ref<qelObject>(boxes[0]));
  EXPECT_EQ(diagram->content().objects()->spList.back(), Ref<uiSprite>(boxes[0]));

  leave();
  a->content().objects()->spList.clear();
  Ref<trovRecordView> card = newCard(a, {"Volcano", "Magma"});
  const std::vector<Ref<uiSprite>> order = card->content().objects()->spList;
  enter();
  ask("2");
  waitFor(4);
  EXPECT_EQ(quiz->laQuestion->view, Ref<trovView>(card));
  EXPECT_EQ(card->content().objects()->spList, order);
}

// The flat order of the page's objects and the order of each of its layers.
std::vector<std::vector<Ref<uiSprite>>> ordersOf(const Ref<qelView>& page) {
  std::vector<std::vector<Ref<uiSprite>>> out{page->content().objects()->spList};
  if (auto layered = cast<qelListLayered>(page->content().objects()))
    for (const Ref<uiList>& layer : layered->privLayer) out.push_back(layer->spList);
  return out;
}

TEST_F(QuizFlow, AQuizOverATimelineShowsEachObjectInFrontAndLeavesThePageAsItFoundIt) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovScaleView> scale = cast<trovScaleView>(addTo(a, "dlSH")->cocoonedView);
  ASSERT_TRUE(scale);
  auto line = cast<trovTimeline>(scale->line());
  ASSERT_TRUE(line);
  line->firstDatePart->changeDateString("1000");
  line->lastDatePart->changeDateString("1200");
  std::vector<Ref<trovScaleItem>> items;
  for (const char* title : {"Hastings", "Domesday", "Magna Carta"}) {
    Ref<trovScaleItem> item = scale->newItem();
    item->myView = scale;
    scale->newIDforObject(item);
    scale->contentObjectInsert(item, -1);
    item->titlePart->changeSrcData(title);
    items.push_back(item);
  }
  auto picked = make<qelList>();
  picked->spList = {items[2], items[0]};
  scale->selectReplace(picked);
  const auto orders = ordersOf(scale);
  const std::vector<Ref<uiSprite>> selection = scale->content().selection->spList;
  ASSERT_EQ(selection.size(), 2u);

  enter();
  waitFor(2);
  ASSERT_EQ(quiz->actualMaxQ, 4);
  ask("4");
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    waitFor(4);
    // The asked object is shown in front of the others, and nothing shows selected.
    ASSERT_TRUE(quiz->laQuestion);
    EXPECT_EQ(scale->content().objects()->spList.back(),
              Ref<uiSprite>(scale->respConcerned(quiz->laQuestion->obj)));
    EXPECT_EQ(scale->content().selection->uBound(), -1);
    answer();
    ASSERT_TRUE(drv->key("1"));
  }
  waitFor(8);
  EXPECT_EQ(ordersOf(scale), orders);
  EXPECT_EQ(scale->content().selection->spList, selection);
  EXPECT_TRUE(items[0]->isSelected);
  EXPECT_FALSE(items[1]->isSelected);
  EXPECT_TRUE(items[2]->isSelected);

  // Stopped in the middle of a question, or left there, the quiz gives the page back too.
  clickOK();
  ask("2");
  waitFor(4);
  clickOn(quiz->troisBtns[0]);
  waitFor(8);
  EXPECT_EQ(ordersOf(scale), orders);
  EXPECT_EQ(scale->content().selection->spList, selection);
  clickOK();
  ask("2");
  waitFor(4);
  leave();
  EXPECT_EQ(ordersOf(scale), orders);
  EXPECT_EQ(scale->content().selection->spList, selection);
}

TEST_F(QuizFlow, ADocumentWithoutItsQuizRecordGetsAWorkingQuiz) {
  Ref<FolderItem> file = saveAs(d, "noquiz.vyx");
  Ref<ddDepot> s = readStore(file);
  Ref<ddStuff> root = make<ddStuff>();
  root->setGather(s->asIDsystemNamed("TROV_DOCUMENT"));
  ASSERT_FALSE(root->at("TROV_GAME_VIEW").isNil());
  root->remove("TROV_GAME_VIEW");
  writeStore(s, file);
  drv.reset();
  d = openDocument(file);
  quiz = cast<trovGameMasterView>(d->gameGroupView);
  ASSERT_TRUE(quiz);
  newCard(newIndex("A"), {"Volcano"});
  enter();
  ask("1");
  waitFor(4);
  EXPECT_EQ(quiz->laQuestion->answer(), "Volcano");
}

}  // namespace

namespace {
TEST_F(QuizFlow, TheZoneTabsStillLeadAwayFromTheQuiz) {
  enter();
  waitFor(2);
  drv->redraw();
  // The page's dialog stand-in keeps clicks from the tools, not from the navigator tabs.
  std::vector<uiDriver::Found> tabs;
  for (const auto& f : drv->sprites())
    if (isA<btnViewNavigator>(f.sprite)) tabs.push_back(f);
  ASSERT_EQ(tabs.size(), 3u);
  for (const auto& tab : tabs) {
    if (d->currentView != Ref<qelView>(quiz)) break;
    drv->click(tab);
  }
  EXPECT_NE(d->currentView, Ref<qelView>(quiz));
  EXPECT_FALSE(canvas()->theDialog);
  EXPECT_FALSE(canvas()->theInterface->spriteFlotting);
}
}  // namespace
