// The diagram page while objects are dragged: links following their boxes, a link dragging its boxes, the
// rings over free link ends and their attachment at the drop with its undo, the double click's new box,
// the order of a selection brought to the front, the link tool's stale marks and the handles on top.

#include <cmath>
#include <limits>
#include <vector>

#include "diagram/trovTopoViewDragSupport.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "tools/toolTextedit.h"

namespace {

// A link and a box that count the work a drag step asks of them.
class topoDragCountingLink : public trovLink {
 public:
  // One count serves every link of this type, and building or attaching links raises it too, so a
  // test must zero it just before the step it measures.
  static inline int recalcs = 0;
  void recalcIntern(bool snap) override {
    // The count is added to the real placement, so a test can check where the links land as well
    // as how often they were placed.
    ++recalcs;
    trovLink::recalcIntern(snap);
  }
};
class topoDragCountingBox : public trovBox {
 public:
  // Shared by every box of this type. In the step test the leader is the one such box, so the
  // number counts how often the leader's bounds are asked, not those of the boxes around it.
  static inline int boundsAsked = 0;
  Ref<bRect> getBounds() override {
    ++boundsAsked;
    return trovBox::getBounds();
  }
};

class TopoDrag : public topoTest::Drags {
 protected:
  // The page's objects in drawing order, by identity.
  std::vector<const uiSprite*> order() const {
    // Raw pointers keep nothing alive, so compare the result while the page or the test still
    // holds the objects.
    std::vector<const uiSprite*> out;
    for (const Ref<uiSprite>& s : topo->content().objects()->spList) out.push_back(s.get());
    return out;
  }
};

}  // namespace

TEST_F(TopoDrag, LinksOfADraggedBoxFollowItAtEachStepAndOtherLinksStayPut) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovBox> c = box(100, 400, "C");
  Ref<trovLink> ab = joined(a, b);
  Ref<trovLink> bc = joined(b, c);
  // This link joins two boxes that stay out of the selection; its place is noted before the drag
  // so that each step can be compared with it.
  const double bcX = bc->foot[0]->loc->x, bcY = bc->foot[0]->loc->y;
  selectOnly({a});
  // Begins the drag without a step or a release, so that the loop can look at the page after each
  // single step.
  dragBy(a, {}, false);
  // Offsets count from where the drag began, not from the step before: after (10, 0), the step
  // (60, 30) puts the box at (160, 130), not at (170, 130).
  for (auto [dx, dy] : std::vector<std::pair<double, double>>{{10, 0}, {60, 30}, {-40, 200}}) {
    dragStep(a, dx, dy);
    EXPECT_DOUBLE_EQ(a->loc->x, 100 + dx);
    EXPECT_DOUBLE_EQ(a->loc->y, 100 + dy);
    expectOnHook(ab, 0, a);
    expectOnHook(ab, 1, b);
    EXPECT_FALSE(ab->flyAround) << "a box does not pull its links into the drag";
    EXPECT_DOUBLE_EQ(bc->foot[0]->loc->x, bcX);
    EXPECT_DOUBLE_EQ(bc->foot[0]->loc->y, bcY);
  }
  drop();
  EXPECT_EQ(undoText(), "Move 1 Object(s)");
  undo();
  EXPECT_DOUBLE_EQ(a->loc->x, 100);
  expectOnHook(ab, 0, a);
}

TEST_F(TopoDrag, ADraggedLinkTakesBothItsBoxesAlongEvenWhenTheyMayNotBeDraggedThemselves) {
  for (bool dontDrag : {false, true}) {
    SCOPED_TRACE(dontDrag ? "boxes marked dontDrag" : "plain boxes");
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    Ref<trovBox> a = box(100, 100, "A");
    Ref<trovBox> b = box(400, 100, "B");
    Ref<trovBox> other = box(100, 400, "Other");
    // The mark is set before the drag begins. Both rounds expect the same result, so the mark must
    // not hold back a box that is carried by its link.
    a->dontDrag = b->dontDrag = dontDrag;
    Ref<trovLink> l = joined(a, b);
    const double x0 = l->foot[0]->loc->x, x1 = l->foot[1]->loc->x;
    selectOnly({l});
    dragBy(l, {{30, 40}});
    EXPECT_DOUBLE_EQ(a->loc->x, 130);
    EXPECT_DOUBLE_EQ(a->loc->y, 140);
    EXPECT_DOUBLE_EQ(b->loc->x, 430);
    EXPECT_DOUBLE_EQ(other->loc->x, 100);
    EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, x0 + 30);
    EXPECT_DOUBLE_EQ(l->foot[1]->loc->x, x1 + 30);
    expectOnHook(l, 0, a);
    expectOnHook(l, 1, b);
    EXPECT_FALSE(a->flyAround || b->flyAround || l->flyAround);
    // The selection holds the link alone; the count of three shows that both boxes went into the
    // same undo step, which is why one undo puts all of them back.
    EXPECT_EQ(undoText(), "Move 3 Object(s)");
    undo();
    EXPECT_DOUBLE_EQ(a->loc->x, 100);
    EXPECT_DOUBLE_EQ(b->loc->x, 400);
    EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, x0);
  }
}

TEST_F(TopoDrag, ABoxDraggedOverAFreeEndRingsItAndTakesItAtTheDropOnItsNearestHook) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovLink> l = loose(400, 100, 600, 100);
  l->automaticShortDistMode = 0;
  selectOnly({a});
  // The box goes from x 100 to x 400, so its centre lies exactly on end 0 at (400, 100), while end
  // 1 at x 600 stays outside.
  dragBy(a, {{300, 0}}, false);
  EXPECT_TRUE(l->footFlewOverByBox[0]);
  EXPECT_FALSE(l->footFlewOverByBox[1]);
  // The ring: selection colour, then black, 20 units across round the end.
  Ref<Picture> pic = Picture::create(800, 300, 32);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  l->draw(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()), nullptr);
  // With a radius of 10 round (400, 100) the ring passes x 390 on the left and y 90 at the top.
  // The link itself runs to the right from there, so a changed pixel at either point comes from
  // the ring and not from the line.
  EXPECT_NE(pic->Graphics()->Pixel(390, 100), Color(0xFFFFFF));
  EXPECT_NE(pic->Graphics()->Pixel(400, 90), Color(0xFFFFFF));
  dragStep(a, 0, 250);
  EXPECT_FALSE(l->footFlewOverByBox[0]) << "moving on takes the ring away";
  // This puts the box at (390, 105), off centre but still over the end: covering the end is
  // enough, the centres need not meet.
  dragStep(a, 290, 5);
  ASSERT_TRUE(l->footFlewOverByBox[0]);
  drop();
  EXPECT_FALSE(l->footFlewOverByBox[0] || l->footFlewOverByBox[1]);
  expectOnHook(l, 0, a);
  // The hook is chosen from where the free end lay, (400, 100), and not from the middle of the
  // box, now at (390, 105).
  EXPECT_EQ(l->foot[0]->hookIndex, a->calcTheClosestHook(400, 100));
  // The link holds the box twice, as a reference and as the number of its ID; both must name it
  // after the drop.
  EXPECT_EQ(l->linkedObjectRefID[0], a->privID->no);
  EXPECT_FALSE(l->linkedObjectRef[1]);
}

TEST_F(TopoDrag, TheDropTakesOneEndOfALinkEndZeroFirstEdgesIncluded) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    bool end1OnBox;
    Integer expectedEnd;  // -1: nothing taken
  };
  // The box is dropped centred on (500, 300).
  const Case cases[] = {
      {"both ends inside: end 0 only", 495, 300, 505, 302, false, 0},
      {"end 1 inside", 100, 100, 502, 300, false, 1},
      {"end 1 on the box, end 0 inside: the box is joined to itself", 498, 301, 0, 0, true, 0},
      {"end 0 on the right edge", -1, 300, 900, 900, false, 0},
      {"end 0 just past the right edge", -2, 300, 900, 900, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    Ref<trovBox> a = box(100, 100, "A box");
    Ref<trovBox> elsewhere = box(100, 600, "Away");
    Ref<bRect> r = a->getBounds();
    // The box's width depends on its text, so the edge is measured instead of written down. If the
    // edge lay 40 right of the centre, it would be at 540 after the drop.
    const double right = 500 + (r->x() + r->w() - a->loc->x);
    // The x values -1 and -2 in the table are marks, not places: -1 stands for the right edge
    // itself, which still counts as inside, and -2 for half a unit beyond it, which does not.
    const double x0 = c.x0 == -1 ? right : c.x0 == -2 ? right + 0.5 : c.x0;
    Ref<trovLink> l = loose(x0, c.y0, c.x1, c.y1);
    // End 1 is joined before the drag, so the table's (0, 0) for it has no bearing on the result.
    // It then travels with the box while end 0 waits free at the place of the drop.
    if (c.end1OnBox) {
      l->footAttach(1, a);
      l->recalcIntern(true);
    }
    selectOnly({a});
    // From (100, 100) this offset leads to the (500, 300) that the table's places are built
    // around.
    dragBy(a, {{400, 200}});
    if (c.expectedEnd < 0) {
      EXPECT_FALSE(l->linkedObjectRef[0]);
      EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, x0);
      continue;
    }
    expectOnHook(l, size_t(c.expectedEnd), a);
    if (c.end1OnBox) {
      expectOnHook(l, 1, a);
    } else {
      // Negative cases have left the loop by now, so the expected end is 0 or 1 and this index is
      // the opposite one.
      EXPECT_FALSE(l->linkedObjectRef[size_t(1 - c.expectedEnd)]) << "the other end stays free";
    }
  }
}

TEST_F(TopoDrag, OnlyTheBoxUnderThePointerTakesEndsAndANudgeOrALinkLedDragTakesNone) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(100, 300, "B");
  Ref<trovLink> underA = loose(400, 100, 700, 50);
  Ref<trovLink> underB = loose(400, 300, 700, 350);
  selectOnly({a, b});
  // Both boxes move by 300 and each comes to lie on the free end of a link, but a is the one
  // picked, so a alone may ring and take an end.
  dragBy(a, {{300, 0}}, false);
  EXPECT_TRUE(underA->footFlewOverByBox[0]);
  EXPECT_FALSE(underB->footFlewOverByBox[0]) << "the other box proposes nothing";
  drop();
  EXPECT_EQ(underA->linkedObjectRef[0].get(), a.get());
  EXPECT_FALSE(underB->linkedObjectRef[0]);

  // A drag with no box leading it: the link picked, or nothing (as the keys drag).
  Ref<trovLink> lead = loose(50, 600, 60, 650);
  // The leading link's end 0 moves from (50, 600) to (100, 640), exactly onto this end, so the
  // drag would join them if a link could take ends.
  Ref<trovLink> target = loose(100, 640, 900, 900);
  selectOnly({lead});
  dragBy(lead, {{50, 40}});
  EXPECT_FALSE(target->linkedObjectRef[0]);
  selectOnly({b});
  // The earlier drags left the select tool as the event's target. It is cleared, and the page's
  // three drag calls are made directly with offsets but no points and no picked object.
  ev->target = nullptr;
  topo->toolSelectDragBegin(ev, nullptr);
  topo->toolSelectDragDuring(ev, nullptr, nullptr, 300, 0, nullptr);
  topo->toolSelectDragEnd(ev);
  // The first drag was not undone and left b at 400, so another 300 brings it to 700.
  EXPECT_DOUBLE_EQ(b->loc->x, 700);
  EXPECT_FALSE(underB->linkedObjectRef[0]);
  EXPECT_FALSE(underB->footFlewOverByBox[0]);
}

TEST_F(TopoDrag, UndoingADropThatTookAnEndFreesItAtItsFormerPlaceAndRedoTakesItAgain) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(100, 400, "B");
  Ref<trovLink> ab = joined(a, b);
  Ref<trovLink> l = loose(500, 120, 800, 300);
  Ref<trovLink> untouched = loose(900, 900, 950, 950);
  selectOnly({a});
  // The second step counts from the start and ends at (500, 120), right on the link's free end.
  dragBy(a, {{200, 0}, {400, 20}});
  expectOnHook(l, 0, a);
  // The joined end sits on a hook, which need not be the point where it lay free, so its place is
  // noted for the redo to be compared with.
  const double takenX = l->foot[0]->loc->x, takenY = l->foot[0]->loc->y;

  // One undo takes back both the move and the joining, as they form a single step.
  undo();
  EXPECT_DOUBLE_EQ(a->loc->x, 100);
  expectOnHook(ab, 0, a);
  EXPECT_FALSE(l->linkedObjectRef[0]) << "free again";
  EXPECT_EQ(l->linkedObjectRefID[0], 0) << "saved as free";
  EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, 500);
  EXPECT_DOUBLE_EQ(l->foot[0]->loc->y, 120);
  EXPECT_DOUBLE_EQ(untouched->foot[0]->loc->x, 900);
  redo();
  EXPECT_DOUBLE_EQ(a->loc->x, 500);
  expectOnHook(l, 0, a);
  EXPECT_DOUBLE_EQ(l->foot[0]->loc->x, takenX);
  EXPECT_DOUBLE_EQ(l->foot[0]->loc->y, takenY);
  // A second undo after the redo shows that the step can still free the end once it has been
  // replayed.
  undo();
  EXPECT_FALSE(l->linkedObjectRef[0]);
}

TEST_F(TopoDrag, ADragThatEndsWhereItBeganLeavesNoUndoAndTakesNoEnd) {
  Ref<trovBox> a = box(100, 100, "A");
  // End 0 lies under the box from the start, so the box covers it again at the release. What keeps
  // it free is that the last offset is (0, 0), although the drag went through (30, 0).
  Ref<trovLink> l = loose(100, 100, 400, 400);
  selectOnly({a});
  const String before = undoText();
  dragBy(a, {{30, 0}, {0, 0}});
  EXPECT_EQ(undoText(), before);
  EXPECT_FALSE(l->linkedObjectRef[0]);
  EXPECT_FALSE(l->footFlewOverByBox[0]);
}

TEST_F(TopoDrag, ADoubleClickOnEmptySpaceMakesAnOpenRectBoxThereAndOnABoxOpensIt) {
  topo->ctx->z = 1;
  topo->ctx->sx = 0;
  topo->ctx->sy = 0;
  for (bool withTextTool : {false, true}) {
    SCOPED_TRACE(withTextTool ? "text tool" : "select tool");
    topo->content().objects()->removeAll();
    // Without this the second round would begin with the title box of the first, and its new box
    // could not be seen to become the title.
    topo->boxTitleDefine(nullptr);
    ev->sp = nullptr;
    ev->mousex = 220;
    ev->mousey = 130;
    auto doubleClick = [&] {
      if (withTextTool) {
        make<toolTextedit>()->mouseUpDouble(ev, ev);
      } else {
        selectTool->curView = topo;
        selectTool->mouseUpDouble(ev, ev);
      }
    };
    doubleClick();
    ASSERT_EQ(topo->content().objects()->spList.size(), 1u);
    Ref<trovBox> made = cast<trovBox>(topo->content().objects()->spList[0]);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->boxStyleName->text, "rect");
    EXPECT_DOUBLE_EQ(made->loc->x, 220);
    EXPECT_DOUBLE_EQ(made->loc->y, 130);
    EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(made->myEditor.get()));
    EXPECT_EQ(topo->currentTitleBox.get(), made.get()) << "the only object of the page";
    EXPECT_EQ(undoText(), "Add a box");

    ev->mousex = 500;
    ev->mousey = 500;
    doubleClick();
    EXPECT_EQ(topo->content().objects()->spList.size(), 2u);
    EXPECT_EQ(topo->currentTitleBox.get(), made.get()) << "a second box is no title";

    // The second box's editor may still be active here. Closing it first means that the editor
    // found after the next double click was opened by that click.
    canvas->activateEditor(ev, nullptr, false);
    ev->sp = made;
    doubleClick();
    EXPECT_EQ(topo->content().objects()->spList.size(), 2u) << "no box over a box";
    EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(made->myEditor.get()));
    ev->sp = nullptr;
  }
}

TEST_F(TopoDrag, SelectionToFrontPutsItsBoxesThenItsLinksThenTheBoxesOtherLinksOnTopAndNotesStay) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovBox> c = box(100, 400, "C");
  Ref<trovLink> ab = joined(a, b);
  Ref<trovLink> ca = joined(c, a);
  Ref<trovLink> bc = joined(b, c);
  Ref<qelNote> note = topo->noteCreate(ev, 50, 50);
  // Index 0 is the back of the drawing order, while the other objects were added in front of one
  // another.
  topo->contentObjectInsert(note, 0);
  Ref<trovBox> d = box(600, 600, "D");
  // Back to front: note, a, b, c, ab, ca, bc, d.
  const String before = undoText();
  auto list = make<qelList>();
  // The list is deliberately not in drawing order, and the link comes before the box: the result
  // must still have a below bc.
  for (Ref<uiSprite> s : std::vector<Ref<uiSprite>>{bc, note, a}) list->addBlindly(s);
  topo->selectionToFront(list);
  // The note, b, c and d keep their order. Above them come the listed box a, then the listed link
  // bc, then a's remaining links ab and ca in the order they had.
  const std::vector<const uiSprite*> expected = {note.get(), b.get(),  c.get(),  d.get(),
                                                 a.get(),    bc.get(), ab.get(), ca.get()};
  EXPECT_EQ(order(), expected);

  // The select tool's press does it for the box it selects.
  selectOnly({c});
  topo->selectionToFront(topo->content().selection);
  // Starting from the order just checked, c rises with its links bc and ca, which keep their
  // order, while ab, which does not touch c, stays directly above a.
  const std::vector<const uiSprite*> after = {note.get(), b.get(), d.get(),  a.get(),
                                              ab.get(),   c.get(), bc.get(), ca.get()};
  EXPECT_EQ(order(), after);
  EXPECT_EQ(undoText(), before) << "not an undoable change";
}

TEST_F(TopoDrag, TheLinkToolsMarksStayWhileItIsCurrentAndGoAtTheNextDrawingAfter) {
  Ref<uiSprite> linkTool = make<toolSelect>();
  Ref<uiSprite> other = make<toolSelect>();
  theTools::registerTool(linkTool, "l");
  theTools::registerTool(other, "x");
  // The page learns through this function which tool is the link tool, so a plain select tool can
  // play the part here.
  trovTopoView::theLinkTool = [linkTool] { return linkTool; };
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(300, 100, "B");
  Ref<Picture> pic = Picture::create(400, 300, 32);
  auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  theTools::setTool(linkTool);
  a->flewedOver = true;
  // The mark on the box is removed by a drawing only while this flag is up. The drawing that
  // removes it also lowers the flag.
  topo->cleanUpFlewed = true;
  topo->drawVisible(ev, g, nullptr);
  EXPECT_TRUE(a->flewedOver);
  EXPECT_TRUE(topo->cleanUpFlewed);
  theTools::setTool(other);
  topo->drawVisible(ev, g, nullptr);
  EXPECT_FALSE(a->flewedOver || b->flewedOver);
  EXPECT_FALSE(topo->cleanUpFlewed);
  // Without a mark to clean, a mark set otherwise stays.
  b->flewedOver = true;
  topo->drawVisible(ev, g, nullptr);
  EXPECT_TRUE(b->flewedOver);
}

TEST_F(TopoDrag, TheResizeHandlesOfSelectedBoxesLieAboveEveryObject) {
  Ref<trovBox> a = box(150, 150, "A");
  Ref<trovBox> cover = box(130, 150, "A wide box drawn in front of the first one");
  write(cover, "A wide box drawn in front of the first one\rwith\rmany\rlines\rto\rcover it");
  selectOnly({a});
  // The top left handle's outline starts 12 units up and left of the box.
  const Integer hx = Integer(a->getBounds()->x() - 12), hy = Integer(a->getBounds()->y() - 12);
  // The test proves nothing unless the front box really covers the handle's corner, hence a hard
  // stop here, with the measures printed.
  ASSERT_TRUE(cover->getBounds()->contains(hx, hy))
      << cover->getBounds()->x() << " " << cover->getBounds()->y() << " " << cover->getBounds()->w() << " "
      << cover->getBounds()->h() << " / " << hx << " " << hy;
  auto pixelsAtCorner = [&](bool selected) {
    // The selection is not restored afterwards, so the call with true has to come before the one
    // with false.
    if (!selected) topo->selectClear(ev);
    Ref<Picture> pic = Picture::create(400, 300, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    // The second picture receives what the page draws for hit testing, so the handle is checked
    // for being seen and for being found under the pointer.
    Ref<Picture> hits = Picture::create(400, 300, 32);
    mathAndGraphics::fillWithColor(hits, Color(0xFFFFFF));
    topo->drawVisible(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()),
                      make<bGraphics>(hits->Graphics(), make<bGContext>()));
    return std::make_pair(pic->Graphics()->Pixel(hx, hy), hits->Graphics()->Pixel(hx, hy));
  };
  const auto on = pixelsAtCorner(true);
  const auto off = pixelsAtCorner(false);
  EXPECT_NE(on.first, off.first) << "the handle is seen through the box in front";
  EXPECT_NE(on.second, off.second) << "and can be hit there";
}

TEST_F(TopoDrag, PointerPositionsOfNoNumberOrFarAwayNeitherCrashNorHang) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovLink> ab = joined(a, b);
  Ref<trovLink> l = loose(600, 300, 700, 400);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  selectOnly({a, l});
  dragBy(a, {{nan, 0}, {10, nan}, {inf, -inf}, {1e300, -1e300}, {-1e300, 1e300}, {nan, nan}}, false);
  // Offsets that are no number must not reach the box's place: such a value would spread to
  // whatever is computed from it, and no later comparison with it would hold.
  EXPECT_FALSE(std::isnan(a->loc->x) || std::isnan(a->loc->y));
  Ref<Picture> pic = Picture::create(200, 200, 32);
  topo->drawVisible(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()), nullptr);
  // Since offsets count from the start of the drag, one ordinary step is enough to bring the box
  // to (120, 130), whatever the wild steps did before.
  dragStep(a, 20, 30);
  drop();
  EXPECT_DOUBLE_EQ(a->loc->x, 120);
  expectOnHook(ab, 0, a);
  undo();
  EXPECT_DOUBLE_EQ(a->loc->x, 100);
}

TEST_F(TopoDrag, AStepReplacesTheLinksOfTheDraggedBoxAndTestsTheFreeEndsNearItWhateverTheSize) {
  // The work of a step is that of the dragged box, the same as the page grows: its own links re-placed
  // once each, and only the free ends near it tested against it, while the ring still goes where it
  // covers one.
  struct Work {
    int recalcs = 0, boundsAsked = 0;
  };
  auto stepOn = [&](int n) {
    topo->selectClear(ev);
    topo->content().objects()->removeAll();
    // The leader is assembled by hand because it has to be of the counting type. It stands at (50,
    // 50), outside the grid of boxes that begins at (200, 100).
    auto leader = make<topoDragCountingBox>();
    leader->Constructor(topo, "rect");
    topo->newIDforObject(leader);
    leader->moveTo(50, 50);
    topo->contentObjectInsert(leader, -1);
    std::vector<Ref<trovBox>> boxes;
    for (int i = 0; i < n; ++i) boxes.push_back(box(200.0 + 150 * (i % 10), 100.0 + 100 * (i / 10)));
    auto countingLink = [&](const Ref<trovBox>& from) {
      auto l = make<topoDragCountingLink>();
      l->Constructor(topo, from->loc);
      topo->newIDforObject(l);
      l->automaticShortDistMode = 0;
      l->footAttach(0, from);
      return l;
    };
    for (int i = 0; i < n; ++i) {
      Ref<trovLink> l = countingLink(boxes[size_t(i)]);
      // Every other link is free at one end, so that there are ends to test.
      const Ref<trovBox>& other = boxes[size_t((i * 7 + 1) % n)];
      // The index (7i + 1) % n never gives the link's own box: that would need 6i + 1, an odd
      // number, to be a multiple of n, which is 10 or 200. The end lies 5 below the other box's
      // centre, and for even i it stays there unattached.
      l->foot[1]->moveTo(other->loc->x, other->loc->y + 5);
      if (i % 2) l->footAttach(1, other);
      l->recalcIntern(true);
      topo->contentObjectInsert(l, -1);
    }
    // Three links of the leader, and a free end where the step brings it.
    std::vector<Ref<trovLink>> own;
    for (int i = 0; i < 3; ++i) {
      own.push_back(countingLink(leader));
      own.back()->footAttach(1, boxes[size_t(i)]);
      own.back()->recalcIntern(true);
      topo->contentObjectInsert(own.back(), -1);
    }
    // The measured step moves the leader from (50, 50) by (950, -250) to (1000, -200), exactly
    // onto this end and well above the grid.
    Ref<trovLink> waiting = loose(1000, -200, 1000, -300);
    selectOnly({leader});
    // A first small step is made before the counters are zeroed, so that work done once at the
    // start of a drag is not charged to the measured step.
    dragBy(leader, {{1, 1}}, false);
    topoDragCountingLink::recalcs = 0;
    topoDragCountingBox::boundsAsked = 0;
    dragStep(leader, 950, -250);
    const Work w{topoDragCountingLink::recalcs, topoDragCountingBox::boundsAsked};
    EXPECT_TRUE(waiting->footFlewOverByBox[0]);
    for (const Ref<trovLink>& l : own) expectOnHook(l, 0, leader);
    drop();
    EXPECT_EQ(waiting->linkedObjectRef[0].get(), leader.get());
    EXPECT_EQ(undoText(), "Move 1 Object(s)");
    return w;
  };
  const Work small = stepOn(10), large = stepOn(200);
  // Each of the leader's links hangs on it by end 0 and on a grid box by end 1. The page with 200
  // boxes carries twenty times as many other links, yet the count must stay at 3.
  EXPECT_EQ(small.recalcs, 3) << "the leader's own links, once each";
  EXPECT_EQ(large.recalcs, small.recalcs);
  EXPECT_EQ(large.boundsAsked, small.boundsAsked);
}
