// The tool of a click on a page with the temporary tools of held keys, dragging the selection with its
// axis lock, snapping, drops and undo, and the double click that opens an editor.

#include "editing/uiTextEditor.h"
#include "framework/view/pageSupport.h"

using namespace pageTest;

namespace {
class PageTools : public Pages {
 protected:
  Ref<uiSprite> select = make<uiSprite>();
  Ref<uiSprite> text = make<uiSprite>();
  Ref<uiSprite> hand = make<uiSprite>();
  Ref<uiSprite> zoom = make<uiSprite>();
  Ref<uiSprite> note = make<uiSprite>();

  PageTools() {
    theTools::theToolSelecting = select;
    theTools::theToolEditing = text;
    theTools::theToolPanning = hand;
    theTools::theToolZooming = zoom;
  }
  void SetUp() override {
    Pages::SetUp();
    for (auto tool : {select, text, hand, zoom, note}) theTools::registerTool(tool, "");
  }
  Ref<uiSprite> dispatch(bool command, bool space, bool held = false) {
    ev->commandDown = command;
    ev->spacebarDown = space;
    ev->mousedown = held;
    return view->tool(ev);
  }
  // One whole drag of the select tool over the steps (total movement from the start), Shift as given.
  void drag(const Ref<qelObject>& grabbed, const std::vector<std::pair<double, double>>& steps, bool shift) {
    ev->shiftDown = shift;
    auto start = make<bPoint>(0, 0);
    bool begun = false;
    for (auto [dx, dy] : steps) {
      if (!begun) view->toolSelectDragBegin(ev, grabbed);
      begun = true;
      view->toolSelectDragDuring(ev, start, make<bPoint>(dx, dy), dx, dy, grabbed);
    }
    if (begun) view->toolSelectDragEnd(ev);
    ev->shiftDown = false;
  }
};
}  // namespace

TEST_F(PageTools, HeldKeysGiveTemporaryToolsUntilTheyAreReleased) {
  theTools::setTool(select);
  struct Case {
    bool command;
    bool space;
    Ref<uiSprite> expected;
  };
  const std::vector<Case> withSelect = {
      {true, false, text}, {false, false, select}, {false, true, hand},
      {true, true, zoom},  {false, false, select},
  };
  for (const Case& c : withSelect) {
    EXPECT_EQ(dispatch(c.command, c.space).get(), c.expected.get()) << c.command << c.space;
    EXPECT_EQ(theTools::curTool().get(), c.expected.get());
  }
  // Another tool chosen: Command gives the select tool.
  theTools::setTool(note);
  EXPECT_EQ(dispatch(true, false).get(), select.get());
  EXPECT_EQ(dispatch(false, false).get(), note.get());
  // While an editor has the focus the space bar gives nothing.
  auto editor = make<uiTextEditor>();
  canvas->activateEditor(ev, editor, false);
  ASSERT_TRUE(canvas->theEditor);
  EXPECT_EQ(dispatch(false, true).get(), note.get());
  EXPECT_EQ(dispatch(true, true).get(), note.get());
  EXPECT_EQ(dispatch(true, false).get(), select.get()) << "Command still swaps";
  canvas->activateEditor(ev, nullptr, false);
}

TEST_F(PageTools, TheToolNeverChangesWhileAButtonIsHeld) {
  theTools::setTool(select);
  EXPECT_EQ(dispatch(false, true).get(), hand.get());
  EXPECT_EQ(dispatch(false, false, true).get(), hand.get()) << "keys released during the drag";
  EXPECT_EQ(dispatch(false, false).get(), select.get());
  // Forcing a tool makes it the chosen one.
  view->toolForce(ev, note);
  EXPECT_EQ(theTools::curTool().get(), note.get());
  EXPECT_EQ(view->lastTool.get(), note.get());
  EXPECT_FALSE(view->wasSpecialTool);
}

TEST_F(PageTools, AShiftDragKeepsToTheAxisChosenNearTheStart) {
  auto a = card("A", 100, 100);
  view->contentObjectInsert(a, -1);
  view->selectAdd(a);
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> steps;
    double x;
    double y;
  };
  const std::vector<Case> cases = {
      {"6 right, 3 down: horizontal", {{6, 3}}, 106, 100},
      {"3 right, 6 down: vertical", {{3, 6}}, 100, 106},
      {"equal: horizontal", {{5, 5}}, 105, 100},
      {"the axis holds once 10 away", {{4, 1}, {12, 1}, {14, 40}}, 114, 100},
      {"back near the start it is chosen again", {{4, 1}, {12, 1}, {2, 5}, {3, 40}}, 100, 140},
  };
  for (const Case& c : cases) {
    a->moveTo(100, 100);
    drag(a, c.steps, true);
    EXPECT_EQ(a->loc->toStr(), make<bPoint>(c.x, c.y)->toStr()) << c.what;
  }
}

TEST_F(PageTools, ADragRecordsOneMoveThatUndoesAndRedoes) {
  auto cards = fill({"A", "B", "C", "D"});
  for (size_t i : {0u, 1u, 2u}) view->selectAdd(cards[i]);
  drag(cards[1], {{5, 0}, {20, 10}, {50, 10}}, false);
  EXPECT_EQ(undos()->undoQuantity(), 0);
  EXPECT_EQ(undoText(), "Move 3 Object(s)");
  EXPECT_TRUE(doc->changed());
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(50, 10)->toStr());
  EXPECT_EQ(cards[2]->loc->toStr(), make<bPoint>(110, 10)->toStr());
  EXPECT_EQ(cards[3]->loc->toStr(), make<bPoint>(90, 0)->toStr());
  EXPECT_FALSE(cards[0]->flyAround);
  EXPECT_EQ(view->pickIndex, -1);
  EXPECT_EQ(view->dragObjects->uBound(), -1);
  // Reordered meanwhile: undo puts the drawing order back too.
  view->contentObjectReorder(cards[0], 3);
  undo();
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(0, 0)->toStr());
  EXPECT_EQ(cards[2]->loc->toStr(), make<bPoint>(60, 0)->toStr());
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C", "D"}));
  EXPECT_EQ(undos()->redoGetText(ev), "Move 3 Object(s)");
  redo();
  EXPECT_EQ(cards[1]->loc->toStr(), make<bPoint>(80, 10)->toStr());
  EXPECT_EQ(undoText(), "Move 3 Object(s)");
}

TEST_F(PageTools, DragsThatMoveNothingRecordNothing) {
  auto cards = fill({"A", "B"});
  doc->setChanged(false);
  // A click without movement never begins a drag.
  view->selectAdd(cards[0]);
  drag(cards[0], {}, false);
  // A drag that ends where it began.
  view->actionInsert(ev, card("C"), "");
  undo();  // leaves a redo that the empty drag must not clear
  doc->setChanged(false);
  view->selectAdd(cards[0]);
  drag(cards[0], {{10, 5}, {0, 0}}, false);
  EXPECT_FALSE(undos()->undoPossible());
  EXPECT_TRUE(undos()->redoPossible());
  EXPECT_FALSE(doc->changed());
  // Objects that refuse dragging stay; with none draggable nothing is recorded.
  cards[0]->dontDrag = true;
  drag(cards[0], {{30, 30}}, false);
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(0, 0)->toStr());
  EXPECT_FALSE(undos()->undoPossible());
  view->selectAdd(cards[1]);
  drag(cards[1], {{30, 30}}, false);
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(0, 0)->toStr());
  EXPECT_EQ(cards[1]->loc->toStr(), make<bPoint>(60, 30)->toStr());
  EXPECT_EQ(undoText(), "Move 1 Object(s)");
}

TEST_F(PageTools, WithTheSnapGridOnTheGrabbedObjectLandsOnANearGuide) {
  qelView::snapGridSwitch = true;
  auto fixed = card("fixed", 100, 0, 20, 10);  // guides at x 100 and 120
  auto moving = card("moving", 0, 50, 20, 10);
  view->contentObjectInsert(fixed, -1);
  view->contentObjectInsert(moving, -1);
  view->selectAdd(moving);
  struct Case {
    double dx;
    double x;
  };
  // The moving right edge (20 + dx) or left edge (dx) meets 100 or 120 within 10 units.
  for (Case c : {Case{71, 80}, Case{70, 80}, Case{69, 69}, Case{45, 45}}) {
    moving->moveTo(0, 50);
    view->toolSelectDragBegin(ev, moving);
    EXPECT_TRUE(view->theSnapSystem()->isActive);
    view->toolSelectDragDuring(ev, make<bPoint>(0, 0), make<bPoint>(c.dx, 0), c.dx, 0, moving);
    view->toolSelectDragEnd(ev);
    EXPECT_DOUBLE_EQ(moving->loc->x, c.x) << c.dx;
    EXPECT_FALSE(view->theSnapSystem()->isActive);
  }
  // Shift held: no snapping.
  moving->moveTo(0, 50);
  drag(moving, {{71, 0}}, true);
  EXPECT_DOUBLE_EQ(moving->loc->x, 71);
}

TEST_F(PageTools, RecipientsPassedOverReceiveTheDrop) {
  auto target = card("target", 100, 0, 50, 50);
  target->takesDrops = true;
  auto other = card("other", 300, 0, 50, 50);
  other->takesDrops = true;
  auto moving = card("moving", 0, 0, 10, 10);
  for (auto c : {target, other, moving}) view->contentObjectInsert(c, -1);
  view->selectAdd(moving);
  drag(moving, {{110, 10}}, false);
  EXPECT_EQ(target->drops, 1);
  EXPECT_EQ(other->drops, 0);
  EXPECT_FALSE(target->flewedOver);
}

TEST_F(PageTools, ADoubleClickOnALooseEditorFocusesItWithTheTextTool) {
  theTools::setTool(select);
  auto cards = fill({"A"});
  view->selectAdd(cards[0]);
  auto editor = textEditor();
  ev->sp = editor;
  EXPECT_TRUE(view->toolDoubleClicEdit(ev));
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(editor.get()));
  EXPECT_EQ(theTools::curTool().get(), text.get());
  canvas->activateEditor(ev, nullptr, false);
  // On a page object without an editor: it is selected alone and brought to the front.
  auto more = fill({"B"});
  theTools::setTool(select);
  view->toolForce(ev, select);
  ev->sp = cards[0];
  EXPECT_TRUE(view->toolDoubleClicEdit(ev));
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"A"});
  EXPECT_EQ(names(), (std::vector<String>{"B", "A"}));
  EXPECT_EQ(theTools::curTool().get(), select.get());
  ev->sp = make<uiSprite>();
  EXPECT_FALSE(view->toolDoubleClicEdit(ev));
  ev->sp = nullptr;
  EXPECT_FALSE(view->toolDoubleClicEdit(ev));
}
