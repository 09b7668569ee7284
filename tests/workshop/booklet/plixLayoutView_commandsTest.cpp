/*
 * Drives the booklet through its commands: keys, strip controls, the page field, double click and
 * picture paste. The tests call keyDown() or action() directly and then read the work page,
 * screen, settings, beeps, scripted dialogs and undo history. What a command does depends on the
 * printer setup and on the phase. Without a setup it is refused with a beep, in phase 2 it is
 * swallowed in silence, and in phase 1 it is carried out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnTool.h"
#include "canvas/uiButton.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiField.h"
#include "platform/Beep.h"
#include "store/pBitmap.h"
#include "workshop/booklet/btnStylePanel.h"
#include "workshop/booklet/layoutDrawSupport.h"

namespace {

class BookletKeys : public bookletTest::Booklet {
 protected:
  std::vector<Ref<layoutPage>> made;
  void SetUp() override {
    Booklet::SetUp();
    // The styles matter to the tests: page 0 has style 2, with a picture area, and page 1 has
    // style 0, without one.
    made = addPages({2, 0, 1, 3, 2});
    booklet->changePhase(ev, 1, 0);
  }
  // The printer comes first, since commands are refused without it; page 0 is then the known
  // starting point of the tests.
  void withPrinter() {
    givePrinter();
    booklet->selectPage(ev, 0);
  }
  // Every control of the strip but the paper setup.
  std::vector<Ref<uiSprite>> controlsButSetup() const {
    const Ref<plixLayoutView>& b = booklet;
    return {b->s1_goPrev,         b->s1_goNext,        b->s1_noPage,         b->s0_pgSheet[0],
            b->s0_pgSheet[1],     b->s0_rectoverso[0], b->s0_rectoverso[1],  b->s1_pageStyle,
            b->s1_txtTop,         b->s1_txtBot,        b->s1_addImage,       b->s2_print,
            b->s2_withCover,      b->s2_withBack,      b->s2_whichSheets[0], b->s2_whichSheets[1],
            b->s2_whichSheets[2], b->btnScreenNext,    b->btnScreenPrev,     made[2]};
  }
  void typeInField(const String& text) {
    booklet->s1_noPage->changeSrcData(text);
    booklet->action(ev, booklet->s1_noPage, Variant(String("ENTER")));
  }
};

}  // namespace

TEST_F(BookletKeys, BeforeThePrinterSetupOnlyThePaperSetupIsTaken) {
  ScriptedDialogs dialogs;
  booklet->selectPage(ev, 1);
  booklet->infoLayout->pagesBySheet = 1;
  const int beeps = Beep::count();
  const std::vector<Ref<uiSprite>> senders = controlsButSetup();
  for (const Ref<uiSprite>& s : senders) booklet->action(ev, s, Variant());
  EXPECT_EQ(Beep::count(), beeps + int(senders.size()));
  // The small "p" is left out: it is the key of the paper setup and the one letter that must work
  // here.
  const String keys = ".:rRvV123abcdeABCDE\t\x1b\x08\x7f\x01\x04\x0b\x0c\x1c\x1d\x1e\x1fP";
  for (char k : keys) EXPECT_TRUE(booklet->keyDown(ev, String(1, k)));
  EXPECT_EQ(Beep::count(), beeps + int(senders.size() + keys.size()));
  EXPECT_EQ(booklet->workScreen, 0);
  EXPECT_EQ(booklet->workPage(), 1);
  EXPECT_EQ(booklet->pagesCount(), 4);
  EXPECT_EQ(booklet->infoLayout->pagesBySheet, 1);
  EXPECT_EQ(made[1]->layStyle, 0);
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_TRUE(undosOf()->undoHistory.empty());

  // The answer is queued before the dialog is asked for, and false declines it.
  dialogs->printAnswers.push_back(false);
  booklet->action(ev, booklet->s0_psetup, Variant());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "pageSetupDialog");
  booklet->changePhase(ev, 1, 0);
  booklet->keyDown(ev, "p");
  // The key only moves the booklet to phase 3; the dialog is asked for on the next frame, whereas
  // the button above asks at once.
  EXPECT_EQ(booklet->phase, 3);
  dialogs->printAnswers.push_back(false);
  booklet->nextFrame(ev);
  EXPECT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(Beep::count(), beeps + int(senders.size() + keys.size()));
}

TEST_F(BookletKeys, KeysAreTakenSilentlyWhileALayoutRuns) {
  withPrinter();
  booklet->changePhase(ev, 2, 1);
  const int beeps = Beep::count();
  for (const String& k : {String("e"), String("3"), String("x"), String("p")})
    EXPECT_TRUE(booklet->keyDown(ev, k));
  EXPECT_EQ(Beep::count(), beeps);
  // In phase 1 "e" would give style 4 and "3" screen 2, so unchanged values show that the keys
  // were dropped.
  EXPECT_EQ(made[0]->layStyle, 2);
  EXPECT_EQ(booklet->workScreen, 0);
  EXPECT_EQ(booklet->phase, 2);
}

TEST_F(BookletKeys, LettersChooseStylesAndDigitsScreens) {
  ScriptedDialogs dialogs;
  withPrinter();
  struct Case {
    String key;
    Integer style;  // of the selected page afterwards
    Integer screen;
  };
  // The rows build on one another. "a" to "e" give styles 0 to 4 in either case and "1" to "3"
  // give screens 0 to 2, while a key that means nothing, such as "f" or "4", leaves what the row
  // before it set.
  const std::vector<Case> cases = {{"a", 0, 0}, {"e", 4, 0}, {"C", 2, 0}, {"f", 2, 0}, {"F", 2, 0},
                                   {"A", 0, 0}, {"E", 4, 0}, {"3", 4, 2}, {"4", 4, 2}, {"1", 4, 0},
                                   {"P", 4, 0}, {" ", 4, 0}, {"2", 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Keys are ignored while a layout runs, so the phase is put back to 1 before the next one.
    booklet->changePhase(ev, 1, 0);
    EXPECT_TRUE(booklet->keyDown(ev, c.key));
    EXPECT_EQ(made[0]->layStyle, c.style);
    EXPECT_EQ(booklet->workScreen, c.screen);
  }
  // "P" is not the paper setup.
  EXPECT_TRUE(dialogs->asked.empty());
  booklet->changePhase(ev, 1, 0);
  booklet->keyDown(ev, ":");
  EXPECT_EQ(booklet->infoLayout->pagesBySheet, 2);
  booklet->changePhase(ev, 1, 0);
  booklet->keyDown(ev, "V");
  EXPECT_TRUE(booklet->infoLayout->rectoVerso);
}

TEST_F(BookletKeys, ThePageKeysAndButtonsStopAtTheEnds) {
  withPrinter();
  struct Case {
    std::function<void()> act;
    Integer page;
  };
  // The cases run in order, each from the page the last one reached: 0 to 4, held at 4, back to 3,
  // 0, held at 0, 1, then a click on page 3.
  const std::vector<Case> cases = {
      {[&] { booklet->keyDown(ev, "\x04"); }, 4},
      {[&] { booklet->action(ev, booklet->s1_goNext, Variant()); }, 4},
      {[&] { booklet->keyDown(ev, "\x1c"); }, 3},
      {[&] { booklet->keyDown(ev, "\x1e"); }, 0},
      {[&] { booklet->action(ev, booklet->s1_goPrev, Variant()); }, 0},
      {[&] { booklet->keyDown(ev, "\x1d"); }, 1},
      {[&] { booklet->action(ev, made[3], Variant()); }, 3},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    made[3]->curNo = 3;
    cases[i].act();
    EXPECT_EQ(booklet->workPage(), cases[i].page);
  }
  // With nothing selected the previous button goes to the first page.
  booklet->selectClear(ev);
  booklet->action(ev, booklet->s1_goPrev, Variant());
  EXPECT_EQ(booklet->workPage(), 0);
}

TEST_F(BookletKeys, ThePageFieldSelectsTheNumberTyped) {
  withPrinter();
  struct Case {
    String typed;
    Integer page;
  };
  for (const Case& c :
       std::vector<Case>{{"0", 0}, {"-2", 0}, {"x", 0}, {"99", 4}, {"3", 2}, {"2.7", 1}, {"5", 4}}) {
    SCOPED_TRACE(c.typed);
    typeInField(c.typed);
    EXPECT_EQ(booklet->workPage(), c.page);
    EXPECT_EQ(booklet->s1_noPage->text(), Str(c.page + 1));
  }
  // Escape in the field jumps too, and the field loses the focus.
  canvas->activateEditor(ev, booklet->s1_noPage, false);
  booklet->s1_noPage->changeSrcData("4");
  booklet->s1_noPage->keyDown(ev, "\x1b");
  EXPECT_EQ(booklet->workPage(), 3);
  EXPECT_NE(canvas->theEditor, Ref<focusABLE>(booklet->s1_noPage));
  // Tab gives the field the focus.
  booklet->keyDown(ev, "\t");
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(booklet->s1_noPage));
}

TEST_F(BookletKeys, TheControlsReachTheirSetters) {
  withPrinter();
  booklet->selectPage(ev, 1);
  // The control's own value is set first because action() reads the choice from the control that
  // sent it; the cover and back boxes below work the same way.
  booklet->s1_pageStyle->style = 3;
  booklet->action(ev, booklet->s1_pageStyle, Variant());
  EXPECT_EQ(made[1]->layStyle, 3);
  booklet->action(ev, booklet->s1_txtTop, Variant());
  EXPECT_TRUE(made[1]->textOnTop);
  EXPECT_EQ(booklet->s1_pageStyle->topOrBot, 1);
  booklet->action(ev, booklet->s1_txtBot, Variant());
  EXPECT_FALSE(made[1]->textOnTop);
  EXPECT_EQ(booklet->s1_pageStyle->topOrBot, 0);
  booklet->action(ev, booklet->s0_pgSheet[1], Variant());
  EXPECT_EQ(booklet->infoLayout->pagesBySheet, 2);
  booklet->action(ev, booklet->s0_rectoverso[1], Variant());
  EXPECT_TRUE(booklet->infoLayout->rectoVerso);
  // The choice of sheets to print leaves no undo record, which is why eight actions end with seven
  // records.
  booklet->action(ev, booklet->s2_whichSheets[2], Variant());
  EXPECT_EQ(booklet->infoLayout->whichSheetsToPrint, 2);
  booklet->s2_withCover->state = 1;
  booklet->action(ev, booklet->s2_withCover, Variant());
  EXPECT_TRUE(booklet->infoLayout->withCover);
  booklet->s2_withBack->state = 1;
  booklet->action(ev, booklet->s2_withBack, Variant());
  EXPECT_TRUE(booklet->infoLayout->withBack);
  // Pages per sheet, sides, style, text top, text bottom, cover and back each left a record.
  EXPECT_EQ(undosOf()->undoHistory.size(), 7u);
}

TEST_F(BookletKeys, ADoubleClickAsksForAPictureOnlyOnAPageWithAPictureArea) {
  ScriptedDialogs dialogs;
  withPrinter();
  booklet->selectPage(ev, 1);
  EXPECT_TRUE(booklet->toolDoubleClicEdit(ev));
  EXPECT_TRUE(dialogs->asked.empty());
  // Page 0 has a picture area, but two pages are selected now, and the picture is asked for only
  // when a single page is.
  booklet->selectAdd(made[0]);
  EXPECT_TRUE(booklet->toolDoubleClicEdit(ev));
  EXPECT_TRUE(dialogs->asked.empty());
  booklet->selectPage(ev, 0);
  // A null file stands for a dialog closed without a choice: the page stays as it was and no undo
  // record is left.
  dialogs->files.push_back(nullptr);
  EXPECT_TRUE(booklet->toolDoubleClicEdit(ev));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "openFile");
  EXPECT_FALSE(made[0]->myImage->pic);
  EXPECT_TRUE(undosOf()->undoHistory.empty());
}

TEST_F(BookletKeys, ThePicturePasteTakesTheClipboardsPictureIntoOnePictureArea) {
  withPrinter();
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  Ref<Picture> pic = solidPicture(6, 6, Color(0x336699));
  testSupport::Restore<Ref<Picture>> onTheClipboard{clip->cPic, pic};
  ASSERT_TRUE(clip->hasPicture());
  booklet->selectPage(ev, 1);
  EXPECT_FALSE(booklet->clipPasteSpecial(ev));
  EXPECT_FALSE(made[1]->myImage->pic);
  booklet->selectPage(ev, 0);
  // The result is false here too, although the picture is pasted, so it cannot tell a paste from a
  // refusal; only the page's picture can.
  EXPECT_FALSE(booklet->clipPasteSpecial(ev));
  ASSERT_TRUE(made[0]->myImage->pic);
  // The page gets a picture object of its own, so later changes to the clipboard's picture do not
  // reach it.
  EXPECT_NE(made[0]->myImage->pic, pic);
  EXPECT_EQ(made[0]->myImage->pic->Width(), 6);
  EXPECT_EQ(undosOf()->undoHistory.size(), 1u);
}
