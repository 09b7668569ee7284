// The link tool worked through the canvas: a link from box to box, ends left free off the boxes, a press
// without a drag, the multiple-click margin, what can be pointed at while it is current, and hostile
// pointer streams.

#include <cmath>
#include <limits>
#include <string>

#include "canvas/uiLayer.h"
#include "diagram/toolLinkSupport.h"
#include "diagram/trovBox.h"
#include "diagram/trovBoxSupport.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "platform/Canvas.h"

using namespace toolTest;

namespace {
// Draws links between two boxes, A and B, and checks the gesture from press to release. The press
// alone makes no link; the first drag step that counts creates newLink, which floats over the page
// as its spriteFlotting, and the release leaves it among the page's objects as one undo step.
// Tests of the whole gesture go through the driver, which works the canvas. Tests that need exact
// event fields or impossible positions call mouseDown, mouseDrag and mouseUp themselves, in that
// order, passing the press again with each later event.
class LinkTool : public DiagramTools {
 protected:
  Ref<trovBox> a, b;
  Ref<toolLink> tool;
  // The base set-up comes first: it registers the diagram tools and makes the driver, and use()
  // needs both.
  void SetUp() override {
    DiagramTools::SetUp();
    a = box(120, 150, "A");
    b = box(420, 300, "B");
    tool = globToolTopo::theLinkItemCreator();
    use(tool);
  }
  // No search for the sprite under the pointer takes place here, so the caller names it; null
  // stands for empty space.
  Ref<uiEvent> at(double x, double y, const Ref<uiSprite>& over = nullptr) {
    return pointerAt(canvas, x, y, over);
  }
};
}  // namespace

TEST_F(LinkTool, FromBoxToBoxItAddsASelectedLinkAndStaysCurrent) {
  struct Case {
    Integer language;
    const char* undoName;
  };
  const Case cases[] = {{0, "Add a connector"}, {1, "Ajouter un lien"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.undoName);
    generalUtils::theApplicationLanguage = k.language;
    auto [ax, ay] = centreOf(a);
    auto [bx, by] = centreOf(b);
    ASSERT_TRUE(driver->drag(ax, ay, bx, by));
    ASSERT_EQ(links().size(), 1u);
    Ref<trovLink> l = links()[0];
    EXPECT_EQ(l->linkedObjectRef[0], a);
    EXPECT_EQ(l->linkedObjectRef[1], b);
    EXPECT_EQ(l->linkedObjectRefID[1], b->privID->no);
    EXPECT_FALSE(l->flyAround);
    EXPECT_FALSE(topo->spriteFlotting);
    EXPECT_FALSE(l->foot[1]->couldBeLinked) << "the drop mark goes at the release";
    EXPECT_EQ(selected(), std::vector<qelObject*>{l.get()});
    EXPECT_EQ(undos::doUndoGetText(ev), k.undoName);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_EQ(theTools::curTool(), Ref<uiSprite>(tool));
    // Taking the link away lets the second language find its own link at index 0 and an undo count
    // of 1 again.
    undos::doUndo(ev);
    EXPECT_TRUE(links().empty());
    driver->redraw();
  }
}

TEST_F(LinkTool, EndsOffTheBoxesStayFreeWhereThePointerWas) {
  auto [ax, ay] = centreOf(a);
  ASSERT_TRUE(driver->drag(ax, ay, 600, 80));
  ASSERT_EQ(links().size(), 1u);
  Ref<trovLink> l = links()[0];
  EXPECT_EQ(l->linkedObjectRef[0], a);
  EXPECT_FALSE(l->linkedObjectRef[1]);
  // A free end has neither an object nor an object number; 0 is the number for none.
  EXPECT_EQ(l->linkedObjectRefID[1], 0);
  boxTest::expectPoint(l->foot[1]->loc, 600, 80);

  driver->redraw();
  auto [bx, by] = centreOf(b);
  // This time the first end is the free one: the press itself falls on empty space, and its point
  // becomes the place of foot 0.
  ASSERT_TRUE(driver->drag(300, 40, bx, by));
  ASSERT_EQ(links().size(), 2u);
  Ref<trovLink> m = links()[1];
  EXPECT_FALSE(m->linkedObjectRef[0]);
  boxTest::expectPoint(m->foot[0]->loc, 300, 40);
  EXPECT_EQ(m->linkedObjectRef[1], b);
}

TEST_F(LinkTool, APressReleasedWithoutADragAddsNothingAndHandsOverToTheSelectTool) {
  // B is selected beforehand so that the empty selection at the end shows the press clearing it.
  topo->selectAddAlone(b);
  auto [ax, ay] = centreOf(a);
  EXPECT_TRUE(driver->click(ax, ay));
  EXPECT_TRUE(links().empty());
  EXPECT_EQ(undoCount(), 0);
  EXPECT_TRUE(selected().empty());
  // Only a gesture that draws nothing gives up the tool; after a finished link it stays current.
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  EXPECT_FALSE(topo->spriteFlotting);
}

TEST_F(LinkTool, AQuickSecondPressStartsOnlyOutsideTheMultipleClickMargin) {
  // The press of a quick series, its first press at A's centre.
  Ref<uiEvent> press = at(a->loc->x, a->loc->y, a);
  press->privOldMx = Integer(a->loc->x);
  press->privOldMy = Integer(a->loc->y);
  press->toleranceForDblClick = true;
  ASSERT_TRUE(tool->mouseDown(press));
  // Sends one drag event at an offset from A's centre, setting the pointer position and privMx,
  // privMy alike, with the mark of a quick series still on.
  auto step = [&](Integer dx, Integer dy, bool still = false) {
    Ref<uiEvent> e = at(a->loc->x + dx, a->loc->y + dy, a);
    e->privMx = Integer(a->loc->x) + dx;
    e->privMy = Integer(a->loc->y) + dy;
    e->toleranceForDblClick = true;
    e->still = still;
    tool->mouseDrag(press, e);
    return e;
  };
  // Within the margin (under 4 pixels each way) the drag does not begin; still pointers make no step.
  step(3, -3);
  step(-2, 1);
  // 20 pixels is well outside the margin, but the event is marked still, so it must not begin the
  // drag either.
  step(20, 0, true);
  EXPECT_FALSE(tool->dragOnce);
  EXPECT_FALSE(topo->spriteFlotting);
  // 4 pixels in one direction are enough, even with no movement in the other.
  step(4, 0);
  EXPECT_TRUE(tool->dragOnce);
  EXPECT_EQ(topo->spriteFlotting, Ref<uiSprite>(tool->newLink));
  EXPECT_TRUE(tool->newLink->flyAround);
  // This event does not carry the multiple-click mark; the drag has already begun, so the margin
  // no longer matters.
  Ref<uiEvent> over = at(b->loc->x, b->loc->y, b);
  tool->mouseDrag(press, over);
  EXPECT_TRUE(b->flewedOver) << "the target box is marked while the end is over it";
  tool->mouseUp(press, over);
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0]->linkedObjectRef[1], b);

  // Through the canvas: a link, then at once a press at the same point that draws another one.
  driver->redraw();
  auto [ax, ay] = centreOf(a);
  auto [bx, by] = centreOf(b);
  ASSERT_TRUE(driver->drag(ax, ay, bx, by));
  // No pause separates this press from the link just drawn, so it counts as part of a quick series
  // and the move by 2 pixels below stays within the margin.
  ASSERT_TRUE(driver->press(ax, ay));
  driver->moveTo(ax + 2, ay);
  EXPECT_FALSE(tool->dragOnce);
  // Four even steps to B. The first goes 75 pixels across and 37 down, far outside the margin.
  // Multiplying before dividing makes the last step land exactly on B's centre.
  for (Integer i = 1; i <= 4; ++i) driver->moveTo(ax + (bx - ax) * i / 4, ay + (by - ay) * i / 4);
  driver->release(bx, by);
  ASSERT_EQ(links().size(), 3u);
  EXPECT_EQ(links()[2]->linkedObjectRef[0], a);
  EXPECT_EQ(links()[2]->linkedObjectRef[1], b);
}

TEST_F(LinkTool, WhileCurrentOnlyBoxesCanBePointedAt) {
  Ref<trovLink> l = joinedLink(topo, a, b);
  topo->selectAddAlone(l);
  // A point of the line clear of its label and ends, a foot, and the text of a box.
  const double mx = l->foot[0]->loc->x + (l->foot[1]->loc->x - l->foot[0]->loc->x) * 0.3,
               my = l->foot[0]->loc->y + (l->foot[1]->loc->y - l->foot[0]->loc->y) * 0.3;
  // The select tool goes first as a comparison: it finds the link and its foot at the same points
  // where the link tool must see past them.
  for (bool linking : {false, true}) {
    SCOPED_TRACE(linking ? "link tool" : "select tool");
    use(linking ? Ref<uiSprite>(tool) : theTools::theToolSelecting);
    Ref<uiSprite> onLine = driver->at(Integer(mx), Integer(my));
    Ref<uiSprite> onFoot = driver->at(Integer(l->foot[1]->loc->x), Integer(l->foot[1]->loc->y));
    Ref<uiSprite> onText = driver->at(Integer(a->loc->x), Integer(a->loc->y));
    if (linking) {
      EXPECT_FALSE(onLine);
      // The foot lies on B's outline, so with the feet out of reach the box beneath it is found.
      EXPECT_EQ(onFoot, Ref<uiSprite>(b));
      EXPECT_EQ(onText, Ref<uiSprite>(a));
    } else {
      EXPECT_EQ(onLine, Ref<uiSprite>(l));
      EXPECT_EQ(onFoot, Ref<uiSprite>(l->foot[1]));
    }
  }
  // Hovering marks the box under the pointer, which the page clears once another tool draws.
  auto [bx, by] = centreOf(b);
  use(tool);
  driver->moveTo(bx, by);
  EXPECT_TRUE(b->flewedOver);
  EXPECT_EQ(b->flewedFarMode, 1);
  EXPECT_TRUE(topo->cleanUpFlewed);
  driver->moveTo(600, 500);
  EXPECT_FALSE(b->flewedOver);
}

TEST_F(LinkTool, HostilePointerStreamsNeitherCrashNorHang) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The press is unusable too, so foot 0 has no sound position to start from.
  Ref<uiEvent> press = at(nan, 1e300, nullptr);
  ASSERT_TRUE(tool->mouseDown(press));
  const double stream[][2] = {{nan, nan}, {1e300, -1e300}, {inf, 3}, {-inf, nan}, {5, 5}, {1e300, 1e300}};
  for (const auto& p : stream) {
    // B is named as the sprite under the pointer at every step, however absurd the position.
    tool->mouseDrag(press, at(p[0], p[1], b));
    // There is no link to look at until a drag step has created one.
    if (Ref<trovLink> l = tool->newLink)
      for (const Ref<trovFoot>& f : l->foot) {
        EXPECT_TRUE(std::isfinite(f->loc->x) && std::isfinite(f->loc->y));
        // Finite is not enough: a position such as 1e300 must be brought back to about a million
        // page units, with 1000 to spare.
        EXPECT_LE(std::abs(f->loc->x), 1e6 + 1000);
      }
  }
  tool->mouseUp(press, at(1e300, 1e300, b));
  ASSERT_EQ(links().size(), 1u);
  // The sprite under the pointer decides what the end joins, so the link reaches B although the
  // release is at 1e300.
  EXPECT_EQ(links()[0]->linkedObjectRef[1], b);
}

TEST_F(LinkTool, MidDragTheNewLinkFloatsOverThePageAndTheTargetBoxIsRinged) {
  Ref<trovBox> c = box(650, 150, "C", "ellipse");
  driver->redraw();
  // The bluish pixels of the target halo along the box's outline, grown by a few pixels.
  auto ringed = [&](const Ref<trovBox>& target) {
    Ref<bRect> r = target->getBounds();
    Integer count = 0;
    for (Integer y = Integer(r->y()) - 6; y <= Integer(r->y() + r->h()) + 6; ++y)
      for (Integer x = Integer(r->x()) - 6; x <= Integer(r->x() + r->w()) + 6; ++x) {
        const Color p = driver->pixel(x, y);
        // Blue must exceed red by more than 40, so greys, black and white never count: white would
        // need 255 > 295.
        if (p.Blue() > p.Red() + 40) ++count;
      }
    return count;
  };
  auto [ax, ay] = centreOf(a);
  auto [cx, cy] = centreOf(c);
  // The hook of C nearest to A's centre is where the link is expected to arrive, so the space just
  // left of it is where the head will be drawn.
  const Ref<bPoint> hook = c->hooks(c->calcTheClosestHook(ax, ay));
  EXPECT_EQ(
      driver->probe({Integer(hook->x) - 14, Integer(hook->y) - 3, 6, 7}).countOtherThan(Color(0x000000)), 0)
      << "nothing there before the drag";
  driver->pause();
  ASSERT_TRUE(driver->press(ax, ay));
  // Six even steps along y = 150, which keeps the path clear of B at y = 300. There is no release
  // yet, so the checks below see the link in mid-drag.
  for (Integer i = 1; i <= 6; ++i) {
    driver->wait(Canvas::dragRepeatPeriod);
    driver->moveTo(ax + (cx - ax) * i / 6, ay + (cy - ay) * i / 6);
  }
  driver->redraw();
  testSupport::saveLook(canvas->bufferView, "link_tool_mid_drag.png");
  EXPECT_GT(ringed(c), 20);
  EXPECT_EQ(ringed(b), 0);
  // The link floats over the page with its head at the box: the head's pixels left of the hook it took.
  ASSERT_TRUE(tool->newLink);
  EXPECT_EQ(topo->spriteFlotting, Ref<uiSprite>(tool->newLink));
  // Read from the link and not from the pointer: the end has moved to C's outline, while the
  // pointer is at C's centre.
  const Ref<bPoint> tip = tool->newLink->foot[1]->loc;
  EXPECT_EQ(tool->newLink->linkedObjectRef[1], c);
  EXPECT_GT(driver->probe({Integer(tip->x) - 14, Integer(tip->y) - 3, 6, 7}).countOtherThan(Color(0x000000)),
            0);
  driver->release(cx, cy);
  // Hovering with the link tool marks a box as well, so the pointer must leave C before the halo
  // can be expected to go.
  driver->moveTo(cx, 450);
  driver->wait(50);
  driver->redraw();
  testSupport::saveLook(canvas->bufferView, "link_tool_at_rest.png");
  EXPECT_EQ(ringed(c), 0) << "no halo once the pointer left";
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0]->linkedObjectRef[1], c);
}

TEST_F(LinkTool, UnderZoomAndScrollTheEndsGoWhereThePointerIsOnThePage) {
  struct Case {
    double z, sx, sy;
  };
  const Case cases[] = {{2, 0, 0}, {0.5, 40, -30}, {1.5, -100, 20}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.z) + " " + std::to_string(k.sx) + "," + std::to_string(k.sy));
    topo->ctx->z = k.z;
    topo->ctx->sx = k.sx;
    topo->ctx->sy = k.sy;
    driver->redraw();
    // Canvas pixel = page position * zoom + scroll. At zoom 1.5 with scroll (-100, 20), A's centre
    // (120, 150) is at pixel (80, 245).
    const Integer ax = Integer(a->loc->x * k.z + k.sx), ay = Integer(a->loc->y * k.z + k.sy);
    ASSERT_EQ(driver->at(ax, ay), Ref<uiSprite>(a));
    const Integer tx = 870, ty = 20;
    // The drop point must be empty at each zoom and scroll, or the end would join a box and not
    // stay free.
    ASSERT_FALSE(driver->at(tx, ty));
    ASSERT_TRUE(driver->drag(ax, ay, tx, ty));
    ASSERT_EQ(links().size(), 1u);
    Ref<trovLink> l = links()[0];
    EXPECT_EQ(l->linkedObjectRef[0], a);
    EXPECT_FALSE(l->linkedObjectRef[1]);
    // The way back from pixel to page, cut to whole units: in the last case (870 + 100) / 1.5 =
    // 646.67 gives 646, and (20 - 20) / 1.5 gives 0.
    boxTest::expectPoint(l->foot[1]->loc, std::trunc((tx - k.sx) / k.z), std::trunc((ty - k.sy) / k.z));
    undos::doUndo(ev);
    ASSERT_TRUE(links().empty());
  }
}

TEST_F(LinkTool, OnlyAPageViewTakesItsPress) {
  Ref<qelView> plain = qelView::create(doc->depot->asIDsystem());
  auto layer = make<uiLayer>();
  struct Case {
    const char* label;
    Ref<uiLayer> world;
    bool taken;
  };
  // Unlike the box tools, the link tool takes a press on a page view that is no diagram; it
  // refuses only a layer that is not a page view.
  const Case cases[] = {{"a page that is no diagram", plain, true},
                        {"a layer that is no page", layer, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    canvas->theWorld = k.world;
    Ref<uiEvent> press = at(50, 50);
    EXPECT_EQ(tool->mouseDown(press), k.taken);
    // For the plain layer the cast gives null, so the view remembered from the pass before must
    // have been dropped.
    EXPECT_EQ(tool->curView.lock(), cast<qelView>(k.world));
    // A release without a drag ends the gesture, so no link is added to either world.
    tool->mouseUp(press, at(50, 50));
  }
  canvas->theWorld = topo;
  EXPECT_TRUE(links().empty());
}

TEST_F(LinkTool, TheCursorSaysWhereALinkCanStartAndThatOneIsDrawn) {
  ToolCursors cursors;
  auto [ax, ay] = centreOf(a);
  auto [bx, by] = centreOf(b);
  driver->moveTo(ax, ay);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursJusteIci);
  ASSERT_TRUE(driver->press(ax, ay));
  // Far enough from the press to begin the drag, so the cursor changes from the one for a possible
  // start to the one for a link being drawn.
  driver->moveTo(ax + 30, ay + 20);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursPickDrag);
  driver->moveTo(bx, by);
  // Finishing the gesture shows that the cursor changes did not disturb it, and leaves no link
  // floating when the fixture is torn down.
  driver->release(bx, by);
  EXPECT_EQ(links().size(), 1u);
}
