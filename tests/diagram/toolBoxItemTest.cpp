// The box tools worked through the canvas: a box at the click (the title box of an empty page), a press on
// a box left to the select tool, and the linked form that chains new boxes to the selected box.

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "diagram/toolLinkSupport.h"
#include "diagram/trovBox.h"
#include "framework/objects/qelTextObjectPart.h"

using namespace toolTest;

namespace {
// Places boxes with the two box tools and checks what the page, the selection and the undo stack
// hold afterwards. Ordinary clicks go through the driver, so the canvas finds what lies under the
// pointer and the current tool gets the press. Presses at unusable positions or on another kind of
// page are built by hand and given straight to mouseDown, whose result says whether the tool took
// them. The tests read boxes() and links() in the order of adding, so a new box or link is found
// at the index after the earlier ones.
class BoxTools : public DiagramTools {};
}  // namespace

TEST_F(BoxTools, AClickOnAnEmptyPageAddsARectTitleBoxCentredThereSelectedAndOpened) {
  use(globToolTopo::theBoxItemCreator());
  struct Case {
    Integer language;
    const char* undoName;
  };
  const Case cases[] = {{0, "Add a box"}, {1, "Ajouter une boîte"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.undoName);
    generalUtils::theApplicationLanguage = k.language;
    EXPECT_TRUE(driver->click(220, 140));
    ASSERT_EQ(boxes().size(), 1u);
    Ref<trovBox> b = boxes()[0];
    EXPECT_EQ(b->boxStyleName->text, "rect");
    boxTest::expectPoint(b->loc, 220, 140);
    EXPECT_EQ(topo->currentTitleBox, b);
    EXPECT_EQ(selected(), std::vector<qelObject*>{b.get()});
    EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(b->myEditor)) << "opened for typing";
    EXPECT_EQ(undos::doUndoGetText(ev), k.undoName);
    EXPECT_EQ(theTools::curTool(), Ref<uiSprite>(globToolTopo::theBoxItemCreator()));
    // The undo empties the page and clears its title box, so the second language again starts from
    // an empty page, the condition for the new box to become the title box.
    undos::doUndo(ev);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(topo->currentTitleBox);
    driver->redraw();
  }
}

TEST_F(BoxTools, APressOnABoxSelectsItAndAddsNothing) {
  Ref<trovBox> a = box(150, 150, "A"), b = box(350, 150, "B");
  // A is selected first, so a selection of B alone must come from the press. It also gives the
  // linked form a box to chain to, which would show as a link if it took the press as its own.
  topo->selectAddAlone(a);
  for (const Ref<uiSprite>& tool : {Ref<uiSprite>(globToolTopo::theBoxItemCreator()),
                                    Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator())}) {
    use(tool);
    auto [x, y] = centreOf(b);
    EXPECT_TRUE(driver->click(x, y));
    EXPECT_EQ(selected(), std::vector<qelObject*>{b.get()});
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(links().empty());
    // undoCount() gives -1 when there is no stack, so 0 says that a stack exists and that the
    // change of selection is not recorded on it.
    EXPECT_EQ(undoCount(), 0);
    topo->selectAddAlone(a);
  }
}

TEST_F(BoxTools, TheLinkedBoxToolChainsNewBoxesToTheSelectedOneUndoneTogether) {
  Ref<trovBox> a = box(100, 100, "A");
  topo->selectAddAlone(a);
  use(globToolTopo::theLinkBoxItemCreator());
  ASSERT_TRUE(driver->click(400, 120));
  ASSERT_EQ(boxes().size(), 2u);
  ASSERT_EQ(links().size(), 1u);
  Ref<trovBox> first = boxes()[1];
  Ref<trovLink> l = links()[0];
  boxTest::expectPoint(first->loc, 400, 120);
  EXPECT_EQ(l->linkedObjectRef[0], a);
  EXPECT_EQ(l->linkedObjectRef[1], first);
  EXPECT_EQ(l->arrowStyleName[1]->text, "std");
  EXPECT_TRUE(l->arrowStyle[1]);
  EXPECT_FALSE(l->arrowStyle[0]) << "no head at the selected box";
  EXPECT_EQ(selected(), std::vector<qelObject*>{first.get()});
  EXPECT_NE(topo->currentTitleBox, first);
  // The box and its link share one undo step, which therefore carries the general name and not
  // "Add a box".
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undos::doUndoGetText(ev), "Apply many changes");

  // The new box being selected, the next click links to it.
  driver->redraw();
  ASSERT_TRUE(driver->click(400, 320));
  ASSERT_EQ(links().size(), 2u);
  Ref<trovBox> second = boxes()[2];
  EXPECT_EQ(links()[1]->linkedObjectRef[0], first);
  EXPECT_EQ(links()[1]->linkedObjectRef[1], second);

  // One undo each takes a box and its link away.
  undos::doUndo(ev);
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(links().size(), 1u);
  // A was put on the page without an undo step, so it is still there after this second undo.
  undos::doUndo(ev);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(links().empty());
  // The language changes before the redo, so a name looked up only when it is shown would no
  // longer be the English one.
  generalUtils::theApplicationLanguage = 1;
  undos::doRedo(ev);
  EXPECT_EQ(links().size(), 1u);
  EXPECT_EQ(undos::doUndoGetText(ev), "Apply many changes") << "named when it was made";
}

TEST_F(BoxTools, TheLinkedBoxToolWithoutOneSelectedBoxAddsALoneBox) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  Ref<trovLink> joined = joinedLink(topo, a, b);
  struct Case {
    const char* label;
    std::vector<Ref<qelObject>> selection;
  };
  // Selections that are not exactly one box: none, too many, and a single object of another kind.
  const Case cases[] = {{"nothing", {}}, {"two boxes", {a, b}}, {"a link", {joined}}};
  use(globToolTopo::theLinkBoxItemCreator());
  Integer y = 250;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // A box left selected by the pass before would count as the one selected box, and the click
    // would add a second link.
    topo->selectClear(ev);
    for (const Ref<qelObject>& o : k.selection) topo->selectAdd(o);
    driver->redraw();
    const size_t before = boxes().size();
    ASSERT_TRUE(driver->click(500, y));
    // The clicks fall at y = 250, 310 and 370, so each meets empty space and not the box added
    // just before.
    y += 60;
    EXPECT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(links().size(), 1u);
    EXPECT_EQ(undos::doUndoGetText(ev), "Add a box");
  }
}

TEST_F(BoxTools, OnlyADiagramPageTakesAPressOnEmptySpace) {
  Ref<qelView> plain = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = plain;
  auto press = make<uiEvent>(canvas);
  press->mousex = 50;
  press->mousey = 50;
  EXPECT_FALSE(globToolTopo::theBoxItemCreator()->mouseDown(press));
  EXPECT_FALSE(globToolTopo::theLinkBoxItemCreator()->mouseDown(press));
  // uBound() is the last index of the list, so -1 means that neither press put an object on the
  // page.
  EXPECT_EQ(plain->content().objects()->uBound(), -1);
  canvas->theWorld = topo;
}

TEST_F(BoxTools, APressThePointerCannotPlaceAddsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Each point has at least one unusable coordinate. 1e300 is finite, so a check for finite values
  // alone would let it through.
  const double points[][2] = {{nan, 10}, {10, nan}, {inf, 0}, {0, -inf}, {1e300, 5}, {5, -1e300}};
  for (const Ref<toolBoxItem>& tool :
       {globToolTopo::theBoxItemCreator(), globToolTopo::theLinkBoxItemCreator()})
    for (const auto& p : points) {
      SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
      auto press = make<uiEvent>(canvas);
      press->mousex = p[0];
      press->mousey = p[1];
      EXPECT_FALSE(tool->mouseDown(press));
    }
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(undoCount(), 0);
  // A press in the window of a page scrolled far out lands beyond every page position.
  const Integer keptX = topo->ctx->sx, keptY = topo->ctx->sy;
  // At zoom 1 the page point is the pointer less the scroll. The first pair gives (2000000800,
  // -1999999500), the second (800, 1200500), where y alone is too far out.
  for (const auto& scroll : {std::pair<Integer, Integer>{-2000000000, 2000000000}, {0, -1200000}}) {
    topo->ctx->sx = scroll.first;
    topo->ctx->sy = scroll.second;
    auto press = make<uiEvent>(canvas);
    press->mousex = 800;
    press->mousey = 500;
    EXPECT_FALSE(globToolTopo::theBoxItemCreator()->mouseDown(press));
  }
  // The scroll goes back before the last press, which must land on the page at the same numbers as
  // its canvas pixels, (300, 200).
  topo->ctx->sx = keptX;
  topo->ctx->sy = keptY;
  EXPECT_TRUE(boxes().empty());
  // A press that can be placed still adds its box.
  auto press = make<uiEvent>(canvas);
  press->mousex = 300;
  press->mousey = 200;
  EXPECT_TRUE(globToolTopo::theBoxItemCreator()->mouseDown(press));
  ASSERT_EQ(boxes().size(), 1u);
  boxTest::expectPoint(boxes()[0]->loc, 300, 200);
}

TEST_F(BoxTools, OverEmptySpaceTheCursorIsTheGrid) {
  ToolCursors cursors;
  Ref<trovBox> a = box(150, 150, "A");
  for (const Ref<uiSprite>& tool : {Ref<uiSprite>(globToolTopo::theBoxItemCreator()),
                                    Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator())}) {
    use(tool);
    auto [x, y] = centreOf(a);
    driver->moveTo(x, y);
    // Cleared once the pointer is over the box, so the grid cursor checked below must have been
    // set by the move to empty space.
    canvas->lastCursor = nullptr;
    driver->moveTo(500, 400);
    EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursGrid);
  }
}
