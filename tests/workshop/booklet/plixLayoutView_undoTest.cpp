#include <gtest/gtest.h>

#include <functional>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/undo/undos.h"
#include "store/pBitmap.h"
#include "workshop/booklet/bookletSupport.h"
#include "workshop/booklet/undoLayout.h"

using generalUtils::MU;

namespace {

class BookletUndo : public bookletTest::Booklet {
 protected:
  void SetUp() override {
    Booklet::SetUp();
    givePrinter();
    booklet->changePhase(ev, 1, 0);
  }
  String undoText() { return MU("undo") + undos::doUndoGetText(ev); }
  String redoText() { return MU("redo") + undos::doRedoGetText(ev); }
  // Resets the phase after checking, so that the next call cannot pass on the restart already
  // seen.
  void expectRestart(Integer countdown) {
    EXPECT_EQ(booklet->phase, 2);
    EXPECT_EQ(booklet->toDo, countdown);
    booklet->changePhase(ev, 1, 0);
  }
};

}  // namespace

TEST_F(BookletUndo, SettingsComeBackAndTheLayoutRestartsWhereTheChangeNeedsIt) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> changed;
    Integer restart;
  };
  // The settings start out off. Changing the sides restarts with 2 and the other settings with 3,
  // and undo and redo must use the same countdown as the change.
  const std::vector<Case> cases = {
      {"pages per sheet", [&] { booklet->setPagesBySheets(ev, 2); },
       [&] { return booklet->infoLayout->pagesBySheet == 2; }, 3},
      {"sides", [&] { booklet->setRectoVerso(ev, true); }, [&] { return booklet->infoLayout->rectoVerso; },
       2},
      {"front cover", [&] { booklet->setWithCover(ev, true); },
       [&] { return booklet->infoLayout->withCover; }, 3},
      {"back cover", [&] { booklet->setWithBack(ev, true); }, [&] { return booklet->infoLayout->withBack; },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(undoText(), MU("undo") + MU("undoLayoutInfo"));
    // Clears the restart caused by the change itself, so that the one checked next comes from the
    // undo.
    booklet->changePhase(ev, 1, 0);
    undos::doUndo(ev);
    EXPECT_FALSE(c.changed());
    expectRestart(c.restart);
    EXPECT_EQ(redoText(), MU("redo") + MU("undoLayoutInfo"));
    undos::doRedo(ev);
    EXPECT_TRUE(c.changed());
    expectRestart(c.restart);
    // Leaves the setting off again, so the next case starts from the same state.
    undos::doUndo(ev);
    EXPECT_FALSE(c.changed());
    booklet->changePhase(ev, 1, 0);
  }
}

TEST_F(BookletUndo, TheSheetChoiceComesBackWithTheSettingsItWasRecordedWith) {
  booklet->infoLayout->whichSheetsToPrint = 1;
  booklet->setRectoVerso(ev, true);
  booklet->setWhichSheetsToPrint(ev, 2);
  // The sheet choice makes no record of its own, so the single record is the one for the sides. It
  // holds the settings as they stood then, with choice 1, and undoing it also replaces the later
  // 2.
  EXPECT_EQ(undosOf()->undoHistory.size(), 1u);
  undos::doUndo(ev);
  EXPECT_EQ(booklet->infoLayout->whichSheetsToPrint, 1);
  EXPECT_FALSE(booklet->infoLayout->rectoVerso);
}

TEST_F(BookletUndo, EachPageGetsItsOwnStyleBackWithItsBlocksAndTheFlowRestarts) {
  std::vector<Ref<layoutPage>> made = addPages({0, 1, 3, 2});
  made[2]->textOnTop = true;
  // Gives the pages their blocks first, because the test has to see them cleared by the style
  // change and brought back by the undo.
  for (const Ref<layoutPage>& p : made) p->prepareRect(booklet->infoLayout);
  const Ref<bRect> before = make<bRect>();
  // The values are copied, since the page's own block is cleared by setPageStyle.
  before->becomes(made[1]->txtR);
  // Page 3 stays unselected: it must keep style 2 throughout, and the undo text must count three
  // pages.
  for (size_t i : {size_t(0), size_t(1), size_t(2)}) booklet->selectAdd(made[i]);
  booklet->setPageStyle(ev, 4);
  booklet->changePhase(ev, 1, 0);
  EXPECT_EQ(undoText(), "Undo Modify Layout of 3 Page(s)");
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(made[i]->txtR->undefined()) << i;
  undos::doUndo(ev);
  EXPECT_EQ(redoText(), "Redo Modify Layout of 3 Page(s)");
  const std::vector<Integer> styles = {0, 1, 3, 2};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(made[i]->layStyle, styles[i]) << i;
  EXPECT_TRUE(made[2]->textOnTop);
  EXPECT_FALSE(made[1]->textOnTop);
  EXPECT_FALSE(made[1]->txtR->undefined());
  EXPECT_DOUBLE_EQ(made[1]->txtR->h(), before->h());
  expectRestart(2);
  undos::doRedo(ev);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(made[i]->layStyle, 4) << i;
  EXPECT_TRUE(made[0]->txtR->undefined());
  expectRestart(2);
  EXPECT_EQ(undoText(), "Undo Modify Layout of 3 Page(s)");
}

TEST_F(BookletUndo, APictureComesBackWithItsMaskOnEveryStep) {
  std::vector<Ref<layoutPage>> made = addPages({2});
  Ref<Picture> old = solidPicture(5, 5, Color(0xFF0000)), fresh = solidPicture(7, 7, Color(0x0000FF));
  made[0]->myImage->pic = old;
  made[0]->myImage->hasMask = true;
  booklet->setPageImageDirect(ev, made[0], fresh);
  // Set after the change was recorded, so that the two pictures differ in their mask and each step
  // must bring back the one belonging to its picture.
  made[0]->myImage->hasMask = false;
  EXPECT_EQ(undoText(), MU("undo") + MU("undoLayoutImage"));
  struct Step {
    void (*act)(const Ref<uiEvent>&);
    Ref<Picture> pic;
    bool mask;
  };
  for (const Step& s : std::vector<Step>{
           {undos::doUndo, old, true}, {undos::doRedo, fresh, false}, {undos::doUndo, old, true}}) {
    s.act(ev);
    EXPECT_EQ(made[0]->myImage->pic, s.pic);
    EXPECT_EQ(made[0]->myImage->hasMask, s.mask);
  }
}

TEST_F(BookletUndo, AnEmptySelectionRecordsNothing) {
  addPages({1, 2});
  // Tried directly with an empty selection first, then through two setters; none of them may leave
  // a record.
  booklet->undoPrepare(ev, booklet->content().selection, 0);
  booklet->setPageStyle(ev, 3);
  booklet->setPageTextTop(ev, true);
  EXPECT_TRUE(undosOf()->undoHistory.empty());
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
}

TEST_F(BookletUndo, AnUndoFromAnotherPageBringsTheBookletBack) {
  std::vector<Ref<layoutPage>> made = addPages({0, 1});
  // The document shows its pages in its window, the manuscript first and the booklet second.
  workshop->setTheWindow(window);
  workshop->views = {nullptr, edit, booklet};
  enter();
  workshop->currentView = booklet;
  booklet->changePhase(ev, 1, 0);
  // The zoom and the offset are set before the style change, because the record has to bring them
  // back. They are altered after leaving, so that their return can be seen.
  booklet->ctx->z = 0.5;
  booklet->ctx->sx = 37;
  booklet->selectPage(ev, 1);
  booklet->setPageStyle(ev, 3);
  booklet->changePhase(ev, 1, 0);
  leave();
  workshop->currentView = edit;
  booklet->ctx->z = 1;
  booklet->ctx->sx = 0;
  booklet->selectClear(ev);
  // Makes sure that the undo really starts from the manuscript.
  ASSERT_EQ(canvas->theWorld, Ref<uiLayer>(edit));
  undos::doUndo(ev);
  EXPECT_EQ(made[1]->layStyle, 1);
  EXPECT_EQ(workshop->currentView, Ref<qelView>(booklet));
  EXPECT_DOUBLE_EQ(booklet->ctx->z, 0.5);
  EXPECT_EQ(booklet->ctx->sx, 37);
  // Page 1 is selected again, although the selection was cleared before the undo.
  EXPECT_EQ(booklet->workPage(), 1);
  workshop->setTheWindow(nullptr);
}
