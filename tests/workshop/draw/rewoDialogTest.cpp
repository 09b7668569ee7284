// The linking-words dialog: the index zones and the word grid for the canvas width, choosing a word with
// the pointer, handing it on in lower case (clipboard or caret), the keys, and empty slots.

#include "workshop/draw/rewoDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/btnPanel.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "text/textObj.h"
#include "workshop/manuscript/btnRewo.h"
#include "workshop/manuscript/editSupport.h"

namespace {

// Twelve groups; group i holds i + 1 words "Mot<i>-<k>" (capitals on purpose), the last one thirteen.
std::vector<Ref<Object>> rewoFixture() {
  // The last group breaks the i + 1 pattern on purpose: thirteen words are one more than the grid
  // of three columns by four rows can show.
  std::vector<Ref<Object>> slots;
  for (Integer i = 0; i < 12; ++i) {
    auto g = make<rewoSection>();
    g->title = "Groupe " + Str(i);
    g->picture = Picture::create(60, 40, 32);
    const Integer n = i == 11 ? 13 : i + 1;
    for (Integer k = 0; k < n; ++k) {
      // Words and examples are filled in step, so example k goes with word k.
      g->words.push_back("Mot" + Str(i) + "-" + Str(k));
      g->examples.push_back("Exemple " + Str(k));
    }
    slots.push_back(g);
  }
  return slots;
}

class Rewo : public editTest::Edit {
 protected:
  // This member is built before SetUp runs, so the table is already filled when the dialog is
  // first opened. Each test gets freshly made groups and may therefore change them or empty the
  // table.
  testSupport::Restore<std::vector<Ref<Object>>> slots{globPlix::rewoPage, rewoFixture()};
  Ref<rewoDialog> dialog;
  Ref<Picture> shown;

  // The toolbar and the button are in place before marqRelaShow opens the dialog, and the resize
  // comes last, so every test starts with the dialog open on its index and drawn at a width of
  // 800.
  void SetUp() override {
    Edit::SetUp();
    view = edit;
    canvas->theWorld = edit;
    dialog = edit->rewoMenu;
    // The top toolbar as a window has it: the index zones fall inside the panel under it.
    auto chrome = make<qelInterface>();
    chrome->toolbarPanel = make<btnPanel>(50);
    canvas->theInterface = chrome;
    edit->rewoBtn = make<btnRewo>(edit, nullptr);
    edit->marqRelaShow(ev);
    // Wide enough for the whole index picture: every zone lies on the canvas.
    widen(800);
  }
  // The toolbar made in SetUp is taken off the canvas before the base fixture takes its own things
  // down.
  void TearDown() override {
    canvas->theInterface = nullptr;
    Edit::TearDown();
  }
  // The redraw belongs to the resize: tests read the zones and the grid straight after this call
  // and expect them to match the new width.
  void widen(Integer w) {
    canvas->setBounds(0, 0, w, 300);
    redraw();
  }
  // The dialog is drawn without a hit surface, since the tests send it pointer positions directly
  // and it finds zones and cells from the coordinates.
  void redraw() {
    shown = Picture::create(canvas->Width(), canvas->Height(), 32);
    mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
    dialog->draw(ev, make<bGraphics>(shown->Graphics(), make<bGContext>()), nullptr);
  }
  // A pointer move to the point, then a click there.
  void moveTo(double x, double y) {
    // The position stays in the shared event, so the press and release that follow in clickAt
    // happen at the same point.
    ev->mousex = x;
    ev->mousey = y;
    dialog->mouseMove(ev);
  }
  // The move comes first because it is what tells the dialog which zone or cell is under the
  // pointer. The redraw at the end matters when the click changed the view, as the next click
  // reads the new layout.
  void clickAt(double x, double y) {
    moveTo(x, y);
    dialog->mouseDown(ev);
    dialog->mouseUp(ev, ev);
    redraw();
  }
  // The click lands 2 inside the zone's top left corner, so the zones must have been laid out
  // already. It makes sense on the index only; with a group open the same point falls on the word
  // grid.
  void clickZone(Integer i) {
    const Ref<bRect>& r = dialog->rewoRect[size_t(i)];
    clickAt(r->x() + 2, r->y() + 2);
  }
  // Near the top left corner of cell k of the word grid (a fourth column would start 8 left of the
  // canvas's right edge).
  void clickCell(Integer k) {
    // Cells run down the columns, four to each: cell 5 is column 5 / 4 = 1, row 5 % 4 = 1. Cell
    // numbers beyond the grid are allowed, to click where no word can be.
    clickAt(dialog->zonX + (k / 4) * dialog->zonW + 2, dialog->zonY + (k % 4) * dialog->zonH + 5);
  }
  bool isShown() const { return canvas->theDialog == Ref<uiSprite>(dialog); }
  // A clipboard without text and one holding an empty text both read as an empty string.
  String clipboardText() const {
    Ref<textObj> t = uiEditUtils::theClipboard()->cText;
    return t ? t->xtractData("") : String();
  }
};

// The shift dx follows (width - 767) / 2 cut toward zero: 867 gives 50, 768 still gives 0, and 500
// gives -267 / 2 = -133, where rounding down would give -134.
TEST_F(Rewo, TheZonesFollowTheCanvasWidth) {
  struct Case {
    Integer width, dx;
  };
  const std::vector<Case> cases = {{767, 0}, {768, 0}, {769, 1}, {867, 50}, {500, -133}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    widen(c.width);
    EXPECT_DOUBLE_EQ(dialog->rewoRect[0]->x(), double(c.dx + 26));
    EXPECT_DOUBLE_EQ(dialog->rewoRect[0]->y(), 95);
    EXPECT_DOUBLE_EQ(dialog->rewoRect[10]->x(), double(c.dx + 608));
    EXPECT_DOUBLE_EQ(dialog->rewoRect[10]->w(), 137);
  }
}

// A cell is a quarter of the width less 16, but at least 100: 420 gives 404 / 4 = 101, 419 gives
// 403 / 4 = 100, and 300 would give 71 and is held at 100. The grid starts one cell plus 8 from
// the left.
TEST_F(Rewo, TheGridCellsHaveAMinimumWidth) {
  struct Case {
    Integer width, cell;
  };
  const std::vector<Case> cases = {{300, 100}, {419, 100}, {420, 101}, {816, 200}};
  // A group has to be open for the grid to exist. It is chosen once, and the resizes in the loop
  // must not close it.
  clickZone(4);
  ASSERT_TRUE(dialog->selectedZone);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    widen(c.width);
    ASSERT_TRUE(dialog->selectedZone);
    EXPECT_EQ(dialog->zonW, c.cell);
    EXPECT_EQ(dialog->zonX, c.cell + 8);
  }
}

TEST_F(Rewo, FiveWordsFillTheFirstColumnThenOneAndThirteenShowTwelve) {
  widen(800);
  clickZone(4);
  ASSERT_EQ(dialog->selectedZone->words.size(), 5u);
  struct Case {
    Integer cell, found;
  };
  // Cells are numbered down the columns; positions past the words find nothing.
  const std::vector<Case> five = {{0, 0}, {3, 3}, {4, 4}, {5, -1}, {8, -1}};
  for (const Case& c : five) {
    SCOPED_TRACE(c.cell);
    clickCell(c.cell);
    EXPECT_EQ(dialog->selectedChoice, c.found);
  }
  // Back to the index first, because the zones take clicks there and not while a group is open.
  dialog->goIndex(ev);
  redraw();
  clickZone(11);
  ASSERT_EQ(dialog->selectedZone->words.size(), 13u);
  clickCell(11);
  EXPECT_EQ(dialog->selectedChoice, 11);
  // At a width of 800 the cells are 196 wide and start at 204, so cell 12 is clicked at 204 + 3 *
  // 196 + 2 = 794. That is still on the canvas, yet the thirteenth word must not be found there.
  clickCell(12);
  EXPECT_EQ(dialog->selectedChoice, -1);
}

TEST_F(Rewo, ReturnCopiesTheChosenWordInLowerCaseAndCloses) {
  auto g = cast<rewoSection>(globPlix::rewoPage[2]);
  // The accented capital checks that lowering reaches beyond the plain letters A to Z.
  g->words = {"Ensuite", "À présent"};
  struct Case {
    Integer cell;
    String copied;
  };
  for (const Case& c : std::vector<Case>{{0, "ensuite"}, {1, "à présent"}}) {
    SCOPED_TRACE(c.copied);
    // Return closed the dialog in the pass before, so each pass opens it again and starts from the
    // index.
    edit->marqRelaShow(ev);
    redraw();
    clickZone(2);
    clickCell(c.cell);
    EXPECT_TRUE(dialog->keyDown(ev, "\r"));
    EXPECT_EQ(clipboardText(), c.copied);
    EXPECT_FALSE(isShown());
  }
}

// Caret positions count from 1 and name the character they stand before: 4 is the end of "abc" and
// the place before the p of "Il partit.".
TEST_F(Rewo, InsertGoesToTheFocusedEditorElseIntoTheManuscriptAtItsCaret) {
  write("Il partit.");
  select(4, 4);
  Ref<uiTextEditor> other = pageTest::textEditor("abc");
  other->chBegin->setCH(4);
  other->chEnd->setCH(4);
  for (bool focused : {true, false}) {
    SCOPED_TRACE(focused);
    // Passing no editor takes the focus away, so the second pass has to fall back to the
    // manuscript.
    canvas->activateEditor(ev, focused ? Ref<focusABLE>(other) : Ref<focusABLE>(), false);
    edit->marqRelaShow(ev);
    redraw();
    clickZone(1);
    clickCell(1);
    dialog->action(ev, dialog->btn[1], Variant());
    EXPECT_FALSE(isShown());
  }
  // Both texts are read after both passes. Each holds the word once, which shows that neither pass
  // also wrote into the other target.
  EXPECT_EQ(other->src->xtractData(""), "abcmot1-1");
  EXPECT_EQ(text()->xtractData(""), "Il mot1-1partit.");
}

TEST_F(Rewo, WithoutAChoiceReturnAndTheButtonsDoNothing) {
  // The clipboard outlives a single dialog, so it is emptied first; otherwise an earlier copy
  // could hide whether something was copied here.
  uiEditUtils::theClipboard()->cText = nullptr;
  clickZone(3);
  for (Integer b : {0, 1}) dialog->action(ev, dialog->btn[size_t(b)], Variant());
  // Return counts as handled even though there is nothing to hand on.
  EXPECT_TRUE(dialog->keyDown(ev, "\r"));
  dialog->mouseUpDouble(ev, ev);
  EXPECT_TRUE(isShown());
  EXPECT_EQ(clipboardText(), "");
  EXPECT_TRUE(dialog->btn[0]->inactif);
  EXPECT_FALSE(dialog->btn[2]->inactif);
}

TEST_F(Rewo, EscapeOrAReleaseOutsideClosesAndReopeningShowsTheIndex) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    edit->marqRelaShow(ev);
    // The button is set as pressed by hand, so that the 0 after closing can be put down to the
    // dialog.
    edit->rewoBtn->state = 1;
    redraw();
    clickZone(5);
    ASSERT_TRUE(dialog->selectedZone);
    if (escape)
      EXPECT_TRUE(dialog->keyDown(ev, "\x1B"));
    else
      clickAt(10, dialog->bounds->y() + dialog->bounds->h() + 5);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(edit->rewoBtn->state, 0);
    // The reset is checked after the next opening, where a group or choice left from the last
    // visit would show.
    edit->marqRelaShow(ev);
    EXPECT_FALSE(dialog->selectedZone);
    EXPECT_EQ(dialog->selectedChoice, -1);
  }
}

// Each \x1E takes one from CORR[0] and \x1F adds one, so from 0 the keys give -3 + 1 = -2. The
// letter is accepted without moving anything, and the value must survive closing and reopening.
TEST_F(Rewo, TheArrowKeysMoveTheBandTextAndLastAcrossOpenings) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(dialog->keyDown(ev, "\x1E"));
  EXPECT_TRUE(dialog->keyDown(ev, "\x1F"));
  EXPECT_TRUE(dialog->keyDown(ev, "a"));
  dialog->close(ev);
  edit->marqRelaShow(ev);
  EXPECT_EQ(dialog->CORR[0], -2);
}

TEST_F(Rewo, EmptySlotsShowNothingAndTakeNoClick) {
  // The twelve rectangles still exist for empty slots, so the pointer does land in them. The
  // dialog must look at the slot itself, and such a click does not count as one outside that would
  // close it.
  globPlix::rewoPage.assign(12, nullptr);
  widen(800);
  for (Integer i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const Ref<bRect>& r = dialog->rewoRect[size_t(i)];
    moveTo(r->x() + r->w() / 2, r->y() + r->h() / 2);
    EXPECT_EQ(dialog->isOverZone, -1);
    clickZone(i);
    EXPECT_FALSE(dialog->selectedZone);
    EXPECT_TRUE(isShown());
  }
  // A slots table shorter than twelve is as empty.
  globPlix::rewoPage.clear();
  clickZone(0);
  EXPECT_FALSE(dialog->selectedZone);
}

TEST_F(Rewo, LookOfAGroupWithAChosenWordAndAPointedOne) {
  generalUtils::appLibrary = testSupport::builtFaceLibrary();
  ASSERT_TRUE(generalUtils::appLibrary);
  // The dialog from SetUp was made before this library was set, so a new one is created. Both the
  // view and the fixture's dialog must point to it, or the helpers would go on driving the old
  // one.
  Ref<rewoDialog> drawn = rewoDialog::create(edit);
  edit->rewoMenu = drawn;
  dialog = drawn;
  auto g = cast<rewoSection>(globPlix::rewoPage[7]);
  g->title = "To go on";
  g->words = {"Then", "Next", "After that", "Later", "Soon", "Meanwhile", "Finally"};
  g->examples = {"Then the wolf knocked at the door.",
                 "Next, the pig built a house of bricks.",
                 "After that, nobody saw him again.",
                 "Later, the sun came out.",
                 "Soon the bell rang.",
                 "Meanwhile, the cat slept by the fire.",
                 "Finally they all went home."};
  g->picture = Picture::create(90, 70, 32);
  mathAndGraphics::fillWithColor(g->picture, mathAndGraphics::HSB(40, 40, 95));
  edit->marqRelaShow(ev);
  widen(800);
  Ref<Picture> index = shown;
  clickZone(7);
  clickCell(5);
  // The pointer rests on column 0, row 1, which is word 1, while word 5 stays chosen: pointing
  // must not change the choice, and the picture shows both states at once.
  moveTo(dialog->zonX + 20, dialog->zonY + dialog->zonH + 5);
  redraw();
  testSupport::saveLook(shown, "linking_words_group.png");
  EXPECT_EQ(dialog->selectedChoice, 5);
  EXPECT_EQ(dialog->isOverZone, 1);
  EXPECT_FALSE(dialog->btn[0]->inactif);
}

}  // namespace
