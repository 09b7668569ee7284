/*
 * Runs the common dialog base through a small probe dialog with three fields and the OK and Cancel
 * groups. Each modal test hands ask a bag and a function that sends keys, clicks or commands while
 * the dialog is open, then checks the bag and the probe's counters once it has closed. Values that
 * belong to the open window are copied out inside that function, because the dialog drops its
 * window on closing. The panel tests check the geometry fixed at construction and how the OK
 * button follows a resized window.
 */
#include <gtest/gtest.h>

#include "canvas/btnGroup.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogControler.h"
#include "dialogs/qelDialogWindow.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "graphics/textMetrics.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

using dialogTest::canvasOf;

namespace {

// A dialog of three fields in a column, the OK and Cancel groups, and a record of what it was asked.
class probeDialog : public dialogControler {
 public:
  // The panel is built in a second step, after make has finished: a virtual call from a base
  // constructor would not reach constructPanel of this class.
  static Ref<probeDialog> create() {
    Ref<probeDialog> d = make<probeDialog>();
    d->constructDialog("Probe");
    return d;
  }

  Ref<uiField> first, second, third;
  // Counts how often the dialog collected its answers: once for a confirmation and not at all for
  // a cancellation, so a double confirmation shows as 2.
  Integer answers = 0;
  // Off by default, so the dialog opens without a focused field and keys are handled by the dialog
  // itself.
  bool focusFirst = false;
  struct Area {
    double x, y, w, h;
  };
  std::vector<Area> resized;

  void constructPanel() override {
    auto group = make<btnGroup>(0, 4, 1, 1);
    // Puts the fields to the right of the information column and below the header, at 140 and 74
    // with the base margins.
    group->setMarges(margBorderW + margInfoW, margBorderTop + margHeaderH);
    auto style =
        make<someParams>(std::initializer_list<Variant>{"font", generalUtils::theFontWriting, "size", 16});
    // The order of these three calls is the order in which Tab visits the fields.
    first = addOneField(group, style, 120, 24, nullptr, false);
    second = addOneField(group, style, 120, 24, nullptr, false);
    third = addOneField(group, style, 120, 24, nullptr, false);
    add(group);
    addOKgroup();
    addCancelGroup();
  }
  void answersIntoTransitData() override {
    ++answers;
    // Arrives in the caller's bag under "answer", so the presence of that key tells whether
    // answers were collected.
    dlogData->setValue("answer", first->text());
  }
  void focusToEditor(const Ref<uiEvent>& ev) override {
    // Passing the dialog itself instead of a field means there is no current field, so the focus
    // goes to the first active one.
    if (focusFirst) actionNextFLD(ev, selfRef(this));
  }
  void adaptWindowResized(const Ref<bRect>& b) override {
    resized.push_back({b->x(), b->y(), b->w(), b->h()});
  }
};

// Replaces the list of screens for the length of a scope. The destructor puts the former list back
// even when a failed ASSERT leaves the test early.
class ScreenGuard {
 public:
  // The former list is read in the initialiser, before the body overwrites it.
  explicit ScreenGuard(const std::vector<ScreenArea>& s) : former_(platformTesting::screenList()) {
    platformTesting::setScreens(s);
  }
  ~ScreenGuard() { platformTesting::setScreens(former_); }

 private:
  std::vector<ScreenArea> former_;
};

class DialogModal : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    d = probeDialog::create();
    watched = d;
  }
  Ref<probeDialog> d;
  Ref<someParams> bag = make<someParams>();
};

TEST_F(DialogModal, CentresOnTheScreenOrOverTheCallersWindowAndKeepsTheDialogsLeastSize) {
  ScreenGuard screens({{100, 50, 1600, 1000}});
  struct Case {
    bool overWindow;
    Integer left, top, width, height;  // of the caller's window
    Integer expectLeft, expectTop;
  };
  // The first row centres on the screen: 100 + 575 = 675 and 50 + 360 = 410. The last row is
  // written as plain results because whole-number division would truncate the negative half by
  // itself: -149 / 2 is -74 and would give 426 instead of 425, and likewise 361 instead of 360 for
  // the top.
  const Case cases[] = {
      {false, 0, 0, 0, 0, 100 + (1600 - 450) / 2, 50 + (1000 - 280) / 2},
      {true, 200, 100, 976, 560, 200 + (976 - 450) / 2, 100 + (560 - 280) / 2},
      // A caller smaller than the dialog: the dialog overlaps it on both sides; the sum is truncated
      // as a whole (500 - 74.5 gives 425).
      {true, 500, 400, 301, 201, 425, 360},
  };
  for (const Case& c : cases) {
    Ref<qelDialogWindow> caller;
    Ref<uiEvent> ev;
    if (c.overWindow) {
      caller = qelDialogWindow::create();
      caller->setSize(c.width, c.height);
      caller->setPosition(c.left, c.top);
      // The event's canvas is how the dialog learns of the caller's window; with the null event of
      // the first row it centres on the screen.
      ev = caller->dialogCanvas()->eventDraw;
    }
    // Impossible starting values, so a function that never ran cannot pass for a match.
    Integer left = -1, top = -1, minW = -1, minH = -1;
    String title;
    ask(d, ev, bag, [&](uiDriver::Driver& drive) {
      left = d->dlogWin->Left();
      top = d->dlogWin->Top();
      minW = d->dlogWin->MinWidth();
      minH = d->dlogWin->MinHeight();
      title = d->dlogWin->Title();
      drive.key("Escape");
    });
    EXPECT_EQ(left, c.expectLeft) << c.overWindow << " " << c.width;
    EXPECT_EQ(top, c.expectTop) << c.overWindow << " " << c.width;
    EXPECT_EQ(minW, 450);
    EXPECT_EQ(minH, 280);
    EXPECT_EQ(title, "Probe");
    if (caller) caller->Close();
  }
}

TEST_F(DialogModal, KeysWithoutAFocusedFieldConfirmCancelOrDoNothing) {
  struct Case {
    const char* key;
    bool chord;
    bool closes;
    bool ok;
    bool pressedOk;
  };
  // A full stop cancels only as a chord with Cmd; typed alone it does nothing, like any letter
  // without a focused field.
  const Case cases[] = {
      {"Return", false, true, true, true},   {"Enter", false, true, true, true},
      {"Escape", false, true, false, false}, {"Cmd+.", true, true, false, false},
      {".", false, false, false, false},     {"a", false, false, false, false},
  };
  for (const Case& c : cases) {
    // The rows share the fixture's list of pressed looks, so it is emptied for each row, as are
    // the counter and the bag.
    looks.clear();
    d->answers = 0;
    bag = make<someParams>();
    bool stillOpen = false;
    ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
      d->first->changeSrcData("typed");
      c.chord ? drive.chord(c.key) : drive.key(c.key);
      stillOpen = d->isShown();
      // Ends the rows whose key left the dialog open. Closing by command shows no pressed look, so
      // the list must still be empty for them.
      if (stillOpen) d->action(nullptr, d, Variant(String("cancel")));
    });
    EXPECT_EQ(!stillOpen, c.closes) << c.key;
    EXPECT_EQ(bag->OK(), c.ok) << c.key;
    EXPECT_EQ(d->answers, c.ok ? 1 : 0) << c.key;
    if (c.ok) {
      EXPECT_EQ(bag->Lookup("answer", "").stringValue(), "typed");
    }
    if (c.pressedOk) {
      ASSERT_EQ(looks.size(), 1u) << c.key;
      EXPECT_EQ(looks[0].milliseconds, 150);
      EXPECT_TRUE(looks[0].okPressed) << c.key;
    }
    // The cancelling keys, Escape and Cmd+., show the Cancel button pressed once before the dialog
    // closes.
    if (c.closes && !c.ok) {
      ASSERT_EQ(looks.size(), 1u) << c.key;
      EXPECT_TRUE(looks[0].cancelPressed) << c.key;
    }
    if (!c.closes) {
      EXPECT_TRUE(looks.empty()) << c.key;
    }
  }
}

TEST_F(DialogModal, ReturnInAFocusedFieldWithOKInactiveKeepsTheDialogOpenWithoutAnswers) {
  d->focusFirst = true;
  bool openAfterReturn = false, fieldFocused = false;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    fieldFocused = drive.canvas()->theEditor == d->first;
    // Both confirming keys are tried while the field has the focus and OK is inactive. OK is made
    // active again before Escape, so the dialog ends by an ordinary cancellation.
    d->defaultOKbtn->inactif = true;
    drive.key("Return");
    drive.key("Enter");
    openAfterReturn = d->isShown();
    d->defaultOKbtn->inactif = false;
    drive.key("Escape");
  });
  EXPECT_TRUE(fieldFocused);
  EXPECT_TRUE(openAfterReturn);
  EXPECT_EQ(d->answers, 0);
  EXPECT_FALSE(bag->OK());
  EXPECT_FALSE(bag->HasKey("answer"));
}

TEST_F(DialogModal, CommandsCompareWithoutCaseAndOnlyWhileTheWindowIsOpen) {
  struct Case {
    const char* command;
    bool ok;
  };
  const Case cases[] = {{"OK", true},      {"oK", true},      {"enter", true},
                        {"Cancel", false}, {"cancel", false}, {"esc", false}};
  for (const Case& c : cases) {
    d->answers = 0;
    bag = make<someParams>();
    ask(d, nullptr, bag, [&](uiDriver::Driver&) {
      // Not a text: ignored.
      d->action(nullptr, d, Variant(Integer(1)));
      EXPECT_TRUE(d->isShown());
      d->action(nullptr, d, Variant(String(c.command)));
    });
    EXPECT_EQ(bag->OK(), c.ok) << c.command;
    EXPECT_EQ(d->answers, c.ok ? 1 : 0) << c.command;
    // The dialog lets go of its window on confirmation and on cancellation alike; the late command
    // below relies on this to be ignored.
    EXPECT_FALSE(d->dlogWin) << c.command;
    // The window is gone: a late command changes nothing.
    d->action(nullptr, d, Variant(String("OK")));
    EXPECT_EQ(d->answers, c.ok ? 1 : 0) << c.command;
    EXPECT_EQ(bag->OK(), c.ok) << c.command;
  }
}

TEST_F(DialogModal, ASecondReturnDuringThePressedLookConfirmsOnce) {
  bool inner = false;
  // Runs while the button is shown pressed, before the first Return has finished. The flag lets
  // only one nested confirmation through, since keyOK could bring the call back here without end.
  duringLook = [&] {
    if (inner) return;
    inner = true;
    d->keyOK(d->dlogWin ? d->dlogWin->dialogCanvas()->eventDraw : nullptr);
  };
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) { drive.key("Return"); });
  EXPECT_TRUE(bag->OK());
  // Two confirmations overlapped, yet the answers were collected once; a second pass would make
  // this 2.
  EXPECT_EQ(d->answers, 1);
}

TEST_F(DialogModal, TheCloseButtonAnswersFalseWithoutAnswersAndAnotherRequestStartsFalse) {
  Ref<uiField> firstField = d->first;
  ask(d, nullptr, bag, [&](uiDriver::Driver&) {
    d->first->changeSrcData("kept");
    d->dlogWin->Close();
  });
  EXPECT_FALSE(bag->OK());
  EXPECT_EQ(d->answers, 0);
  // A command after the close button is not answered either.
  d->action(nullptr, d, Variant(String("OK")));
  EXPECT_EQ(d->answers, 0);
  EXPECT_FALSE(bag->OK());

  // A leftover true from an earlier request. The dialog must overwrite it on opening, or a later
  // cancellation could read as a confirmation.
  bag->setValue("OK", true);
  bool startedFalse = false;
  String textSeen;
  ask(d, nullptr, bag, [&](uiDriver::Driver&) {
    // Asks for the key as well as its value, to tell a stored false from a missing entry.
    startedFalse = bag->HasKey("OK") && !bag->OK();
    textSeen = d->first->text();
    d->action(nullptr, d, Variant(String("OK")));
  });
  EXPECT_TRUE(startedFalse);
  // The panel is built once and reused: the field is the same object and still holds the text
  // typed before the window was closed.
  EXPECT_EQ(d->first, firstField);
  EXPECT_EQ(textSeen, "kept");
  EXPECT_TRUE(bag->OK());
}

TEST_F(DialogModal, TabSkipsInactiveFieldsWrapsAndAClickOnThePanelDropsTheFocus) {
  d->second->inactif = true;
  std::vector<Ref<focusABLE>> focused;
  // Starts as a real field, so an empty value afterwards can only come from the click.
  Ref<focusABLE> afterClick = d->first;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    for (int i = 0; i < 3; ++i) {
      drive.key("Tab");
      focused.push_back(drive.canvas()->theEditor);
    }
    drive.redraw();
    // At x = 30 and y = 280 - 60 = 220 the click falls in the information column, left of the
    // fields that start at 140.
    drive.click(30, d->winHeight - 60);
    afterClick = drive.canvas()->theEditor;
    EXPECT_TRUE(d->isShown());
    drive.key("Escape");
  });
  ASSERT_EQ(focused.size(), 3u);
  EXPECT_EQ(focused[0], d->first);
  EXPECT_EQ(focused[1], d->third);
  EXPECT_EQ(focused[2], d->first);
  EXPECT_FALSE(afterClick);
}

TEST_F(DialogModal, ShiftTabMovesToThePreviousActiveFieldAndWraps) {
  d->second->inactif = true;
  std::vector<Ref<focusABLE>> focused;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    // Tab first brings the focus to the first field. Going back from there wraps to the third,
    // then skips the inactive second to the first, then wraps again.
    drive.key("Tab");
    focused.push_back(drive.canvas()->theEditor);
    for (int i = 0; i < 3; ++i) {
      drive.chord("Shift+Tab");
      focused.push_back(drive.canvas()->theEditor);
    }
    drive.key("Escape");
  });
  ASSERT_EQ(focused.size(), 4u);
  EXPECT_EQ(focused[0], d->first);
  EXPECT_EQ(focused[1], d->third);
  EXPECT_EQ(focused[2], d->first);
  EXPECT_EQ(focused[3], d->third);
}

TEST_F(DialogModal, TabWithNoFieldsOrOnlyInactiveFieldsMovesNothing) {
  Ref<dialogControler> bare = dialogControler::create("Bare");
  // With no fields there is nowhere to go, and the call must return without touching the null
  // event.
  bare->actionNextFLD(nullptr, bare);
  EXPECT_TRUE(bare->tabNavig.empty());
  d->first->inactif = d->second->inactif = d->third->inactif = true;
  Ref<focusABLE> focus;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    drive.key("Tab");
    focus = drive.canvas()->theEditor;
    drive.key("Escape");
  });
  EXPECT_FALSE(focus);
}

class DialogPanel : public dialogTest::DialogFixture {};

TEST_F(DialogPanel, TheBaseGeometryTitleAndButtonWidths) {
  Ref<probeDialog> d = probeDialog::create();
  EXPECT_EQ(d->margBorderW + d->margInfoW, 140);
  EXPECT_EQ(d->margBorderTop + d->margHeaderH, 74);
  EXPECT_EQ(d->winWidth, 450);
  EXPECT_EQ(d->winHeight, 280);
  ASSERT_TRUE(d->infoTitle);
  // Ytitle is the baseline of the title, so taking off the ascent gives the top of the text, 10
  // below the window's edge.
  EXPECT_EQ(d->Ytitle - d->infoTitle->ascent, 10);
  EXPECT_EQ(d->infoTitle->dx, 24);
  EXPECT_TRUE(d->infoTitle->tItalic);
  EXPECT_EQ(d->infoTitle->tSize, 36);
  EXPECT_EQ(d->infoTitle->tColor, mathAndGraphics::HSB(120, 80, 50));
  ASSERT_TRUE(d->defaultOKbtn && d->defaultCancelBtn);
  EXPECT_EQ(d->margActionW, d->defaultOKbtn->width);
  EXPECT_GE(d->defaultCancelBtn->width, d->defaultOKbtn->width);
  EXPECT_EQ(d->defaultCancelBtn->doThisPlease, "cancel");
  ASSERT_TRUE(d->titLigne && d->titLigne->pic);
  // The line picture ends 10 above the panel, whose top is at 74: a picture 4 high, for example,
  // would start at 60.
  EXPECT_EQ(d->yLine, 74 - d->titLigne->pic->Height() - 10);
  EXPECT_TRUE(d->bgVeil && d->fondTOP && d->fondBOT);
  // The fields are visited in the order they were added.
  ASSERT_EQ(d->tabNavig.size(), 3u);
  EXPECT_EQ(d->tabNavig[0], d->first);
  EXPECT_EQ(d->tabNavig[2], d->third);
}

TEST_F(DialogPanel, OKStaysInTheCornerWhenEnlargedAndTheFirstDrawingAdaptsOnce) {
  Ref<probeDialog> d = probeDialog::create();
  watched = d;
  Ref<someParams> bag = make<someParams>();
  uiDriver::Box small, large;
  Integer adaptsAfterRedraw = 0;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    drive.redraw();
    drive.redraw();
    // Taken before the window is enlarged: two redraws at the same size must have led to a single
    // call of adaptWindowResized.
    adaptsAfterRedraw = Integer(d->resized.size());
    small = drive.boundsOf(d->defaultOKbtn);
    d->dlogWin->setSize(700, 500);
    drive.redraw();
    large = drive.boundsOf(d->defaultOKbtn);
    drive.key("Escape");
  });
  EXPECT_EQ(adaptsAfterRedraw, 1);
  // One call for the first drawing and at least one for the enlargement. How many the resizing
  // causes is left open, so the last entry is the one compared with 700 by 500.
  ASSERT_GE(d->resized.size(), 2u);
  EXPECT_EQ(d->resized[0].x, 0);
  EXPECT_EQ(d->resized[0].w, 450);
  EXPECT_EQ(d->resized[0].h, 280);
  EXPECT_EQ(d->resized.back().w, 700);
  EXPECT_EQ(d->resized.back().h, 500);
  // Compares the distances to the right and bottom edges before and after: the button moves with
  // the corner and keeps its width.
  EXPECT_EQ(450 - small.right(), 700 - large.right());
  EXPECT_EQ(280 - small.bottom(), 500 - large.bottom());
  EXPECT_EQ(small.w, large.w);
}

}  // namespace
