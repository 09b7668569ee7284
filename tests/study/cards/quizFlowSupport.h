#pragma once
// The quiz page of a real study document in its window, worked through the canvas frame by frame on the
// test clock: index pages filled as the index fills them, the quiz entered and left, and the pupil's
// usual steps (the number typed and confirmed, an answer typed and confirmed).

#include <gtest/gtest.h>

#include <memory>

#include "canvas/btnJumbo.h"
#include "editing/uiField.h"
#include "framework/documents/qelInterface.h"
#include "platform/Beep.h"
#include "study/cards/quizSupport.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"
#include "support/uiDriver.h"

namespace quizTest {

// A real study document in its window, its quiz page shown and worked through the canvas.
class QuizFlow : public quizTest::QuizContent<studyDocumentTest::StudyDocuments> {
 protected:
  Ref<trovDocument> d;
  Ref<trovGameMasterView> quiz;
  std::unique_ptr<uiDriver::Driver> drv;

  void SetUp() override {
    QuizContent::SetUp();
    d = newDocument();
    quiz = cast<trovGameMasterView>(d->gameGroupView);
    ASSERT_TRUE(quiz);
    // The new document's first index is left out unless a test fills it.
    d->AllGroupView->content().objects()->spList.clear();
    Beep::resetCount();
  }
  void TearDown() override {
    drv.reset();
    QuizContent::TearDown();
  }
  Ref<trovViewObject> addTo(const Ref<trovGroupView>& index, const String& kind) override {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    return o;
  }
  Ref<trovGroupView> contentIndex() override { return d->AllGroupView; }

  Ref<uiCanvas> canvas() { return d->theCanvas(); }
  Ref<uiEvent> ev() { return eventOf(d); }
  // Shows the quiz page (a new quiz starts) and gives the canvas to the driver.
  void enter() {
    d->viewActivate(quiz->pID(), nullptr, nullptr, nullptr);
    if (!drv) drv = std::make_unique<uiDriver::Driver>(canvas());
    ASSERT_EQ(d->currentView, Ref<qelView>(quiz));
  }
  void leave() { d->viewActivate(d->AllGroupView->pID(), nullptr, nullptr, nullptr); }
  // n canvas frames on the test clock.
  void frames(Integer n) {
    for (Integer i = 0; i < n; ++i) drv->wait(uiCanvas::framePeriod);
  }
  // Frames until the page waits in the phase (at most 40).
  void waitFor(Integer phase) {
    for (Integer i = 0; i < 40 && !(quiz->phase == phase && quiz->userIsFree); ++i) frames(1);
    ASSERT_EQ(quiz->phase, phase);
    ASSERT_TRUE(quiz->userIsFree);
  }
  // A click in the middle of what the sprite shows in the finder; false when it shows nothing there.
  bool clickOn(const Ref<uiSprite>& s) {
    drv->redraw();
    const uiDriver::Box b = drv->boundsOf(s);
    return !b.empty() && drv->click(b.centreX(), b.centreY());
  }
  void clickOK() { clickOn(quiz->troisBtns[1]); }
  bool clickable(const Ref<uiSprite>& s) {
    drv->redraw();
    return !drv->boundsOf(s).empty();
  }
  // Types the number of questions in phase 2 and confirms it with OK.
  void ask(const String& typed) {
    waitFor(2);
    drv->type(typed);
    ASSERT_TRUE(clickable(quiz->troisBtns[1]));
    clickOK();
  }
  // From the question shown to the next phase 6: the answer typed and confirmed with Return.
  void answer(const String& typed = "my try") {
    waitFor(4);
    drv->type(typed);
    drv->key("Return");
    waitFor(6);
  }
  // Twelve questions over two indexes: 7 in A, 5 in B.
  void twelveQuestions() {
    Ref<trovGroupView> a = newIndex("A");
    newCard(a, {"a1", "a2", "a3"});
    newCard(a, {"a4", "a5", "a6", "a7"});
    Ref<trovGroupView> b = newIndex("B");
    newCard(b, {"b1", "b2"});
    newDiagram(b, {"b3", "b4", "b5"});
  }
};

}  // namespace quizTest
