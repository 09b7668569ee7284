// The select tool worked through the canvas: picking, shift, moving with the axis lock, the selection
// frame at any zoom, pages without frames, and the double click that opens an object's text.

#include "editing/uiTextEditor.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/testing/platformTesting.h"
#include "tools/toolSelect.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class SelectTool : public Tools {
 protected:
  // Three blocks of 40 by 30 in a row. a covers x 100 to 140 and y 100 to 130, so a press at (110,
  // 110) lands on it.
  Ref<Block> a, b, c;
  void SetUp() override {
    open(false);
    a = block("a", 100, 100);
    b = block("b", 300, 100);
    c = block("c", 500, 100);
    use(theTools::theToolSelecting);
  }
  Ref<toolSelect> tool() const { return cast<toolSelect>(theTools::theToolSelecting); }
  using Objs = std::vector<qelObject*>;
};
}  // namespace

TEST_F(SelectTool, APressOnAnUnselectedObjectSelectsItAloneAndBringsItToTheFront) {
  view->selectAdd(b);
  view->selectAdd(c);
  EXPECT_TRUE(driver->click(110, 110));
  EXPECT_EQ(selected(), Objs{a.get()});
  // The last entry of the list is the front. a went onto the page before b and c, so finding it
  // there shows that the press moved it.
  EXPECT_EQ(view->content().objects()->spList.back(), Ref<uiSprite>(a));
}

TEST_F(SelectTool, APressOnASelectedObjectKeepsTheSelectionAndTheEditorAndDragsTheWholeSelection) {
  view->selectAdd(a);
  view->selectAdd(b);
  // This editor is tied to none of the blocks; a press on an object already selected must still
  // leave it the focus.
  auto editor = make<uiTextEditor>();
  canvas->activateEditor(canvas->eventClic, editor, false);
  driver->pause();
  driver->press(110, 110);
  EXPECT_EQ(selected(), (Objs{a.get(), b.get()}));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(editor)) << "the focused editor stays open";
  driver->wait(20);
  driver->moveTo(160, 130);
  driver->wait(20);
  driver->release(160, 130);
  // The drag goes 50 right and 20 down: a and b both move by that, and the unselected c stays.
  EXPECT_DOUBLE_EQ(a->loc->x, 150);
  EXPECT_DOUBLE_EQ(a->loc->y, 120);
  EXPECT_DOUBLE_EQ(b->loc->x, 350);
  EXPECT_DOUBLE_EQ(b->loc->y, 120);
  EXPECT_DOUBLE_EQ(c->loc->x, 500);
}

TEST_F(SelectTool, ShiftAddsOrRemovesAndARemovingPressStartsNoDrag) {
  view->selectAdd(a);
  view->selectAdd(b);
  // The press takes a out of the selection and is refused, so the 60 pixels of motion after it
  // move nothing.
  EXPECT_FALSE(driver->drag(110, 110, 170, 170, 4, {.shift = true}));
  EXPECT_EQ(selected(), Objs{b.get()});
  EXPECT_DOUBLE_EQ(a->loc->x, 100) << "no drag";
  // A shift-press on an unselected object adds it and drags the whole selection.
  EXPECT_TRUE(driver->drag(510, 110, 510, 150, 8, {.shift = true}));
  EXPECT_EQ(selected(), (Objs{b.get(), c.get()}));
  // The pointer goes straight down by 40, so b keeps its x and ends at y 140 together with c.
  EXPECT_DOUBLE_EQ(b->loc->x, 300);
  EXPECT_DOUBLE_EQ(c->loc->y, 140);
  EXPECT_DOUBLE_EQ(b->loc->y, 140);
}

TEST_F(SelectTool, ShiftLocksAMoveToTheAxisOfTheLargerFirstOffset) {
  struct Case {
    Integer dx, dy;
    double x, y;
  };
  // Both offsets under 10 at the first step decide the axis; the tie goes to the horizontal one.
  const std::vector<Case> cases = {{40, 6, 140, 100}, {6, 40, 100, 140}, {5, 5, 105, 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
    // Each case starts with a back in place and unselected. The redraw is needed because a block
    // is found where it last painted itself into the finder.
    a->moveTo(100, 100);
    view->selectClear(nullptr);
    driver->redraw();
    driver->pause();
    driver->press(110, 110);
    // Shift goes down after the press, so the press stays a plain one and only the move sees the
    // key.
    platformTesting::setInputState({.shift = true});
    driver->wait(20);
    // Integer division makes this step (5, 0) for 40,6 and (0, 5) for 6,40. For 5,5 it is (0, 0),
    // no motion at all, so the axis is settled only by the next step, a tie.
    driver->moveTo(110 + k.dx / 8, 110 + k.dy / 8);
    driver->wait(20);
    driver->moveTo(110 + k.dx, 110 + k.dy);
    driver->wait(20);
    driver->release(110 + k.dx, 110 + k.dy);
    EXPECT_DOUBLE_EQ(a->loc->x, k.x);
    EXPECT_DOUBLE_EQ(a->loc->y, k.y);
  }
}

TEST_F(SelectTool, AFrameDraggedUpAndLeftSelectsTheNormalisedRectangleAndShrinksOffObjects) {
  view->selectAdd(c);
  driver->pause();
  EXPECT_TRUE(driver->press(360, 200));
  EXPECT_TRUE(selected().empty()) << "a press on empty space clears the selection";
  EXPECT_EQ(view->spriteFlotting, theTools::theToolSelecting);
  driver->wait(20);
  driver->moveTo(120, 90);
  driver->wait(20);
  // The frame spans x 120 to 360. a ends at 140, so being partly covered is enough to be selected;
  // c starts at 500 and stays out.
  EXPECT_EQ(selected(), (Objs{a.get(), b.get()}));
  Ref<bRect> r = tool()->selRect;
  EXPECT_DOUBLE_EQ(r->x(), 120);
  EXPECT_DOUBLE_EQ(r->y(), 90);
  EXPECT_DOUBLE_EQ(r->w(), 240);
  EXPECT_DOUBLE_EQ(r->h(), 110);
  // The frame shrinks back off a: a is unselected at the next step.
  driver->moveTo(200, 90);
  driver->wait(20);
  EXPECT_EQ(selected(), Objs{b.get()});
  driver->release(200, 90);
  EXPECT_FALSE(view->spriteFlotting) << "the frame goes at the release";
  // A press and release without movement on empty space leaves nothing selected.
  driver->click(700, 400);
  EXPECT_TRUE(selected().empty());
}

TEST_F(SelectTool, AtZoomTwoAFrameOfAHundredPixelsCoversFiftyWorldUnits) {
  place(0, 0, 2);
  EXPECT_TRUE(driver->drag(20, 500, 120, 540, 4));
  // The frame is kept in page units: 20 / 2 = 10 for its left edge, 100 / 2 = 50 for its width and
  // 40 / 2 = 20 for its height.
  EXPECT_DOUBLE_EQ(tool()->selRect->x(), 10);
  EXPECT_DOUBLE_EQ(tool()->selRect->w(), 50);
  EXPECT_DOUBLE_EQ(tool()->selRect->h(), 20);
}

TEST_F(SelectTool, APageWithoutFramesRefusesPressesOnEmptySpace) {
  view->selectAdd(b);
  view->dontSelectWithRectTool = true;
  EXPECT_FALSE(driver->drag(50, 50, 400, 400, 4));
  // The refused press leaves b selected, where a page with frames would clear the selection.
  EXPECT_EQ(selected(), Objs{b.get()});
  EXPECT_FALSE(view->spriteFlotting);
  // Objects are still picked.
  EXPECT_TRUE(driver->click(110, 110));
  EXPECT_EQ(selected(), Objs{a.get()});
}

TEST_F(SelectTool, ADoubleClickOnTextGivesTheTextToolWithTheCaretAndStartsNoDrag) {
  Ref<qelNote> note = view->noteCreate(nullptr, 200, 300);
  view->contentObjectInsert(note, -1);
  driver->redraw();
  Ref<qelTextObjectPart> editor = note->myEditor;
  const Integer x = Integer(editor->topX) + 6, y = Integer(editor->topY) + 6;
  ASSERT_EQ(driver->at(x, y), Ref<uiSprite>(editor));
  const double noteX = note->loc->x, noteY = note->loc->y;
  driver->pause();
  driver->press(x, y);
  driver->release(x, y);
  // The second press comes 60 ms after the release and at the same point, so the two count as a
  // double click.
  driver->wait(60);
  driver->press(x, y);
  // The second press moves a little: no drag starts from it.
  driver->wait(20);
  driver->moveTo(x + 3, y + 2);
  driver->wait(20);
  driver->release(x + 3, y + 2);
  EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(editor));
  EXPECT_EQ(selected(), Objs{note.get()});
  EXPECT_DOUBLE_EQ(note->loc->x, noteX);
  EXPECT_DOUBLE_EQ(note->loc->y, noteY);
}
