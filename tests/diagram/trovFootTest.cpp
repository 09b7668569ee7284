// The ends of diagram links: made with their link, taking a hook and remembering their place inside a
// box, following the box, copies, and the grab disc they leave in the finder.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/undoStack.h"
#include "diagram/toolLinkSupport.h"
#include "diagram/trovLinkSupport.h"
#include "diagram/trovTopoViewSupport.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "store/ddArray.h"

using boxTest::expectPoint;
using linkTest::XY;

namespace {
class LinkFoot : public linkTest::Links {};
}  // namespace

TEST_F(LinkFoot, ALinkMakesItsTwoEndsAtItsPoint) {
  Ref<trovLink> l = trovLink::create(topo, make<bPoint>(30, 40));
  for (Integer i = 0; i < 2; ++i) {
    const Ref<trovFoot>& f = l->foot[size_t(i)];
    ASSERT_TRUE(f);
    EXPECT_EQ(f->which, i);
    EXPECT_EQ(f->boss.lock(), l);
    EXPECT_EQ(f->hookIndex, -1);
    EXPECT_FALSE(f->mouseON);
    expectPoint(f->loc, 30, 40);
    expectPoint(l->pCentLoc[size_t(i)], 0.5, 0.5);
  }
  // No point: both ends at the origin.
  Ref<trovLink> origin = trovLink::create(topo, nullptr);
  expectPoint(origin->foot[1]->loc, 0, 0);
  expectPoint(origin->loc, 0, 0);
}

TEST_F(LinkFoot, TakingAHookRemembersThePlaceInsideTheBoxAndFollowingItUsesIt) {
  Ref<trovBox> box = place(200, 100);
  Ref<bRect> r = box->getBounds();
  Ref<trovLink> l = link(0, 0, 0, 0);
  const Ref<trovFoot>& f = l->foot[1];

  // On a hook: the end goes there.
  f->adjustLocation(box, 2);
  EXPECT_EQ(f->hookIndex, 2);
  expectPoint(f->loc, box->hooks(2)->x, box->hooks(2)->y);
  expectPoint(l->pCentLoc[1], (box->hooks(2)->x - r->x()) / r->w(), (box->hooks(2)->y - r->y()) / r->h());
  expectPoint(l->pCentLoc[0], 0.5, 0.5);

  // Without a hook: the end stays and its place is measured, as a distance from the left and top edges,
  // so that a point left of the box counts as far inside.
  f->moveTo(r->x() - 10, r->y() + r->h() / 4);
  f->adjustLocation(box, 0);
  EXPECT_EQ(f->hookIndex, 0);
  expectPoint(f->loc, r->x() - 10, r->y() + r->h() / 4);
  expectPoint(l->pCentLoc[1], 10 / r->w(), 0.25);

  // The box moves: the end without a hook follows its place, one with a hook its hook.
  box->moveTo(400, 300);
  Ref<bRect> now = box->getBounds();
  f->moveLocation(box);
  expectPoint(f->loc, now->x() + 10, now->y() + now->h() / 4);
  f->hookIndex = 3;
  f->moveLocation(box);
  expectPoint(f->loc, box->hooks(3)->x, box->hooks(3)->y);
  // A number the box has no hook for answers its centre.
  f->hookIndex = 99;
  f->moveLocation(box);
  expectPoint(f->loc, 400, 300);
  // No box: nothing moves.
  f->moveLocation(nullptr);
  f->adjustLocation(nullptr, 5);
  EXPECT_EQ(f->hookIndex, 5);
  expectPoint(f->loc, 400, 300);
}

TEST_F(LinkFoot, ACopiedEndTakesPositionEndAndHook) {
  Ref<trovLink> a = link(10, 20, 30, 40);
  Ref<trovLink> b = link(0, 0, 0, 0);
  a->foot[1]->hookIndex = 7;
  b->foot[1]->becomes(a->foot[1]);
  expectPoint(b->foot[1]->loc, 30, 40);
  EXPECT_NE(b->foot[1]->loc, a->foot[1]->loc);
  EXPECT_EQ(b->foot[1]->hookIndex, 7);
  EXPECT_EQ(b->foot[1]->which, 1);
  EXPECT_EQ(b->foot[1]->boss.lock(), b);
}

TEST_F(LinkFoot, TheGrabDiscGoesIntoTheFinderOnlyWhileTheLinkIsNotCarried) {
  Ref<trovLink> l = link(50, 50, 150, 50);
  const Ref<trovFoot>& f = l->foot[0];
  {
    linkTest::Surfaces s(400, 200, 2);
    f->draw(ev, s.view, s.finder);
    EXPECT_EQ(s.found(50, 50), f->activeColor(false));
    EXPECT_EQ(s.found(50 + 11, 50), f->activeColor(false));
    EXPECT_EQ(s.found(50 + 14, 50), Color(0x000000));
    // Nothing in the view.
    EXPECT_EQ(s.at(50, 50), Color(0xFFFFFF));
  }
  l->flyAround = true;
  linkTest::Surfaces s(200, 100);
  f->draw(ev, s.view, s.finder);
  EXPECT_EQ(s.foundCount(), 0);
  // The pointer over the end marks it; leaving clears the mark.
  f->mouseEnter(ev);
  EXPECT_TRUE(f->mouseON);
  f->mouseLeave(ev);
  EXPECT_FALSE(f->mouseON);
}

// --- Dragging an end on a diagram page

namespace {

// A box whose bounds have no width: what a foot makes of it must stay a number.
class footFlatBox : public trovBox {
 public:
  Ref<bRect> getBounds() override { return make<bRect>(loc->x, loc->y - 20, 0, 40); }
};

class FootDrag : public topoTest::Diagrams {
 protected:
  testSupport::Restore<WeakRef<uiSprite>> linkToolHook{trovBoxStyle::theLinkTool, {}};
  testSupport::Restore<std::vector<String>> toolKeys{theTools::toolAccel};

  void SetUp() override {
    Diagrams::SetUp();
    topo->ctx->sx = 0;
    topo->ctx->sy = 0;
    topo->ctx->z = 1;
  }
  Ref<trovLink> joined(const Ref<trovBox>& a, const Ref<trovBox>& b, Integer mode) {
    return toolTest::joinedLink(topo, a, b, mode);
  }
  Ref<uiEvent> at(double x, double y, const Ref<uiSprite>& over = nullptr, bool still = false) {
    return toolTest::pointerAt(canvas, x, y, over, still);
  }
  // Presses on the foot, drags it through the points and releases at the last.
  struct Step {
    double x, y;
    Ref<uiSprite> over;
  };
  void dragFoot(const Ref<trovFoot>& f, double fromX, double fromY, const std::vector<Step>& steps) {
    Ref<uiEvent> press = at(fromX, fromY, f);
    ASSERT_TRUE(f->mouseDown(press));
    Ref<uiEvent> last = press;
    for (const Step& s : steps) {
      last = at(s.x, s.y, s.over);
      f->mouseDrag(press, last);
    }
    f->mouseUp(press, last);
  }
  Integer undoCount() {
    Ref<undoStack> stack = undos::getUndoStack(ev);
    return stack ? Integer(stack->undoHistory.size()) : -1;
  }
  // The link joins the boxes, its end 1 on the hook at the point.
  static void expectEnds(const Ref<trovLink>& l, const Ref<trovBox>& a, const Ref<trovBox>& b, Integer hook,
                         const XY& p) {
    EXPECT_EQ(l->linkedObjectRef[0], a);
    EXPECT_EQ(l->linkedObjectRef[1], b);
    EXPECT_EQ(l->foot[1]->hookIndex, hook);
    expectPoint(l->foot[1]->loc, p.x, p.y);
  }
};

}  // namespace

TEST_F(FootDrag, APressAndReleaseWithoutMovingSelectsTheLinkAloneAndRecordsNothing) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  Ref<trovLink> l = joined(a, b, 0);
  topo->selectAddAlone(a);
  const XY before = linkTest::xyOf(l->foot[1]->loc);
  const Integer hook = l->foot[1]->hookIndex;
  const Ref<trovFoot>& f = l->foot[1];
  Ref<uiEvent> press = at(before.x, before.y, f);
  EXPECT_TRUE(f->mouseDown(press));
  // Under a pixel of movement: no step.
  f->mouseDrag(press, at(before.x + 0.5, before.y, nullptr, true));
  f->mouseUp(press, at(before.x, before.y, f));
  ASSERT_EQ(topo->content().selection->uBound(), 0);
  EXPECT_EQ(topo->content().selection->getObj(0), Ref<qelObject>(l));
  EXPECT_FALSE(a->isSelected);
  EXPECT_EQ(undoCount(), 0);
  EXPECT_FALSE(l->flyAround);
  expectEnds(l, a, b, hook, before);
}

TEST_F(FootDrag, ADragBackToItsStartRecordsOneUndoThatChangesNothing) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  Ref<trovLink> l = joined(a, b, 0);
  const Ref<trovFoot>& f = l->foot[1];
  const XY start = linkTest::xyOf(f->loc);
  const Integer hook = f->hookIndex;
  Ref<uiEvent> press = at(start.x, start.y, f);
  ASSERT_TRUE(f->mouseDown(press));
  f->mouseDrag(press, at(start.x, start.y + 200));
  // Carried: out of the finder while it flies, and free over empty page.
  EXPECT_TRUE(l->flyAround);
  EXPECT_FALSE(l->linkedObjectRef[1]);
  Ref<uiEvent> back = at(start.x, start.y, b);
  f->mouseDrag(press, back);
  f->mouseUp(press, back);
  EXPECT_FALSE(l->flyAround);
  EXPECT_EQ(l->linkedObjectRef[1], b);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undos::doUndoGetText(ev), "");
  undos::doUndo(ev);
  EXPECT_EQ(undoCount(), 0);
  expectEnds(l, a, b, hook, start);
}

TEST_F(FootDrag, AcrossABoxInManualModeTheEndSnapsToTheClosestHookAndTheBoxShowsThem) {
  Ref<trovBox> a = box(100, 300, "A"), b = box(400, 300, "a wide target box");
  Ref<trovLink> l = joined(a, b, 0);
  Ref<trovBox> c = box(300, 100, "C");
  Ref<bRect> r = c->getBounds();
  ASSERT_TRUE(c->hasHooks());
  const Ref<trovFoot>& f = l->foot[1];
  const XY start = linkTest::xyOf(f->loc);
  Ref<uiEvent> press = at(start.x, start.y, f);
  ASSERT_TRUE(f->mouseDown(press));
  // The closest hook of the box at the point: the lowest number among the nearest.
  auto closest = [&](double x, double y) {
    Integer best = 0;
    double bestD = 0;
    for (Integer n = 1; n <= 64; ++n) {
      if (c->hooks(n) == c->loc) break;
      const double d = std::pow(c->hooks(n)->x - x, 2) + std::pow(c->hooks(n)->y - y, 2);
      if (best == 0 || d < bestD) {
        best = n;
        bestD = d;
      }
    }
    return best;
  };
  Integer previous = f->hookIndex;
  // Left to right along the box's middle and across its top edge; the box's centre is a tie.
  const std::vector<XY> points = {{r->x() + 2, r->y() + r->h() / 2},
                                  {c->loc->x, c->loc->y},
                                  {r->x() + r->w() - 2, r->y() + r->h() / 2},
                                  {c->loc->x, r->y() + 1}};
  for (const XY& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    // The pointer moves the foot by its own offset from the press: over the box, the point is the foot's.
    f->mouseDrag(press, at(p.x, p.y, c));
    // The foot keeps the press's offset from the end and moves in whole units.
    const Integer k = closest(std::trunc(std::trunc(start.x) + p.x - start.x),
                              std::trunc(std::trunc(start.y) + p.y - start.y));
    EXPECT_EQ(f->hookIndex, k);
    expectPoint(f->loc, c->hooks(k)->x, c->hooks(k)->y);
    EXPECT_EQ(l->linkedObjectRef[1], c);
    EXPECT_TRUE(c->flewedOver);
    EXPECT_EQ(c->flewedFarMode, 0);
    // The hook taken at the step before is the one drawn larger.
    EXPECT_EQ(c->flewedFarIndex, previous);
    // Drawn: 15 pixels across round that hook, 9 round the others.
    if (previous >= 1) {
      linkTest::Surfaces s(700, 400);
      c->draw(ev, s.view, s.finder);
      // The bluish pixels of a ring round a hook that only the larger halo reaches.
      auto halo = [&](Integer n) {
        Integer count = 0;
        for (Integer dy = -7; dy <= 7; ++dy)
          for (Integer dx = -7; dx <= 7; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d < 5.5 || d > 7) continue;
            const Color p = s.at(c->hooks(n)->x + dx, c->hooks(n)->y + dy);
            if (p.Blue() > p.Red() + 20) ++count;
          }
        return count;
      };
      const Integer larger = halo(previous);
      Integer compared = 0;
      for (Integer n = 1; c->hooks(n) != c->loc; ++n) {
        // Hooks close to another one share their halos.
        bool apart = n != previous;
        for (Integer m = 1; apart && c->hooks(m) != c->loc; ++m)
          if (m != n && std::hypot(c->hooks(m)->x - c->hooks(n)->x, c->hooks(m)->y - c->hooks(n)->y) < 16)
            apart = false;
        if (apart) {
          EXPECT_GT(larger, 2 * halo(n) + 10) << "hook " << n;
          ++compared;
        }
      }
      EXPECT_GT(compared, 0);
    }
    previous = k;
  }
  f->mouseUp(press, at(c->loc->x, r->y() + 1, c));
  EXPECT_FALSE(c->flewedOver);
  EXPECT_EQ(l->linkedObjectRef[1], c);
  EXPECT_EQ(l->linkedObjectRefID[1], c->privID->no);
}

TEST_F(FootDrag, DroppedOnABoxsTextItAttachesAndElsewhereItIsFreedWithNumberZero) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B"), c = box(300, 300, "C");
  auto note = make<qelNote>();
  Ref<trovLink> other = joined(b, c, 0);
  struct Case {
    const char* label;
    Ref<uiSprite> over;
    Ref<trovBox> attached;
  };
  const Case cases[] = {{"the text of a box", c->myEditor, c},
                        {"empty page", nullptr, nullptr},
                        {"a note", note, nullptr},
                        {"another link", other, nullptr},
                        {"the box the other end is on", a, a}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Ref<trovLink> l = joined(a, b, 0);
    dragFoot(l->foot[1], l->foot[1]->loc->x, l->foot[1]->loc->y, {{250, 250, nullptr}, {260, 260, k.over}});
    EXPECT_EQ(l->linkedObjectRef[1], k.attached);
    EXPECT_EQ(l->linkedObjectRef[0], a);
    if (!k.attached) expectPoint(l->foot[1]->loc, 260, 260);
    // What the next save writes for the end's box.
    l->prepareSerialize(l->dataID);
    EXPECT_EQ(l->dataID->a(1, 0), k.attached ? k.attached->privID->no : 0);
    EXPECT_FALSE(c->flewedOver) << "the drop mark goes at the release";
  }
}

TEST_F(FootDrag, AnEndLeftOfAHooklessBoxFollowsItInsideOnceTheBoxMoves) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  b->surfaceHook = true;
  Ref<trovLink> l = joined(a, b, 0);
  // The box's own bounds change as it moves: its left and top edges now.
  const double left = b->getBounds()->x(), top = b->getBounds()->y(), height = b->getBounds()->h();
  const Ref<trovFoot>& f = l->foot[1];
  const XY start = linkTest::xyOf(f->loc);
  // Grabbed 10 units right of the end, so that the pointer is over the box while the end lies left of it.
  const double endX = left - 10, endY = top + height / 2;
  Ref<uiEvent> press = at(start.x + 10, start.y, f);
  ASSERT_TRUE(f->mouseDown(press));
  Ref<uiEvent> drop = at(endX + 10, endY, b);
  f->mouseDrag(press, drop);
  f->mouseUp(press, drop);
  EXPECT_EQ(l->linkedObjectRef[1], b);
  EXPECT_EQ(f->hookIndex, 0);
  expectPoint(f->loc, std::trunc(endX), std::trunc(endY));
  // The box moves, and the page re-places its links without snapping, as after a drag step.
  b->moveTo(500, 300);
  l->recalcIntern(false);
  Ref<bRect> now = b->getBounds();
  EXPECT_NE(now->x(), left);
  expectPoint(f->loc, now->x() + (left - std::trunc(endX)), now->y() + (std::trunc(endY) - top));
}

TEST_F(FootDrag, UnderZoomAndScrollTheEndMovesByThePointersWayOnThePage) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  struct Case {
    double z, sx, sy;
  };
  const Case cases[] = {{1, 0, 0}, {2, 30, -10}, {0.5, -40, 25}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.z) + " " + std::to_string(k.sx) + "," + std::to_string(k.sy));
    topo->ctx->z = k.z;
    topo->ctx->sx = k.sx;
    topo->ctx->sy = k.sy;
    Ref<trovLink> l = joined(a, b, 0);
    const Ref<trovFoot>& f = l->foot[1];
    const XY start = linkTest::xyOf(f->loc);
    // Pressed 3 pixels off the end, moved 40 and 100 pixels.
    const double px = start.x * k.z + k.sx + 3, py = start.y * k.z + k.sy;
    dragFoot(f, px, py, {{px + 40, py + 100, nullptr}});
    EXPECT_FALSE(l->linkedObjectRef[1]);
    expectPoint(f->loc, std::trunc(start.x) + std::trunc(40 / k.z),
                std::trunc(start.y) + std::trunc(100 / k.z));
  }
}

TEST_F(FootDrag, ABoxWithoutWidthGivesTheMiddleOnThatAxis) {
  auto flat = make<footFlatBox>();
  flat->Constructor(topo, "rect");
  flat->moveTo(200, 200);
  Ref<trovLink> l = trovLink::create(topo, make<bPoint>(0, 0));
  const Ref<trovFoot>& f = l->foot[0];
  f->moveTo(190, 210);
  f->adjustLocation(flat, 0);
  expectPoint(l->pCentLoc[0], 0.5, (210.0 - 180.0) / 40.0);
  f->moveLocation(flat);
  EXPECT_TRUE(std::isfinite(f->loc->x));
  EXPECT_TRUE(std::isfinite(f->loc->y));
}

TEST_F(FootDrag, HostilePointerPositionsNeitherCrashNorLeaveThePage) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  Ref<trovLink> l = joined(a, b, 1);
  const Ref<trovFoot>& f = l->foot[1];
  Ref<uiEvent> press = at(f->loc->x, f->loc->y, f);
  ASSERT_TRUE(f->mouseDown(press));
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<XY> stream = {{nan, 10},   {10, nan},  {1e300, 1e300}, {-1e300, 5},
                                  {inf, -inf}, {nan, nan}, {20, 20}};
  for (const XY& p : stream) {
    f->mouseDrag(press, at(p.x, p.y, (p.x == 20 ? Ref<uiSprite>(a) : nullptr)));
    for (Integer e = 0; e < 2; ++e) {
      EXPECT_TRUE(std::isfinite(l->foot[size_t(e)]->loc->x));
      EXPECT_TRUE(std::isfinite(l->foot[size_t(e)]->loc->y));
      EXPECT_LE(std::abs(l->foot[size_t(e)]->loc->x), 1e6 + 1000);
    }
  }
  f->mouseUp(press, at(20, 20, a));
  EXPECT_EQ(l->linkedObjectRef[1], a);
  EXPECT_EQ(undoCount(), 1);
  // A press the platform cannot place: the steps that follow cannot move the end.
  const XY held = linkTest::xyOf(f->loc);
  Ref<uiEvent> lost = at(nan, 1e300, f);
  ASSERT_TRUE(f->mouseDown(lost));
  for (const XY& p : stream) f->mouseDrag(lost, at(p.x, p.y));
  f->mouseUp(lost, at(20, 20));
  expectPoint(f->loc, held.x, held.y);
  EXPECT_EQ(l->linkedObjectRef[1], a);
  EXPECT_FALSE(l->flyAround);
}

TEST_F(FootDrag, WithTheLinkToolCurrentTheEndsLeaveNoGrabDisc) {
  Ref<trovBox> a = box(100, 100, "A"), b = box(300, 100, "B");
  Ref<trovLink> l = joined(a, b, 0);
  topo->selectAddAlone(l);
  auto linkTool = make<uiSprite>();
  trovBoxStyle::theLinkTool = linkTool;
  theTools::registerTool(linkTool, "l");
  const Ref<trovFoot>& f = l->foot[0];
  for (bool linking : {false, true}) {
    SCOPED_TRACE(linking ? "link tool" : "no tool");
    if (linking) theTools::setTool(linkTool);
    linkTest::Surfaces s(400, 200);
    l->draw(ev, s.view, s.finder);
    EXPECT_EQ(s.found(f->loc->x, f->loc->y) == f->activeColor(false), !linking);
  }
}

// --- Through the canvas, as the pupil drags

namespace {
class FootOnCanvas : public toolTest::DiagramTools {};
}  // namespace

TEST_F(FootOnCanvas, TheSelectToolGrabsAnEndWhileTheLinkToolDrawsANewLinkFromThere) {
  Ref<trovBox> a = box(120, 150, "A"), b = box(420, 150, "B"), c = box(420, 400, "C");
  Ref<trovLink> l = toolTest::joinedLink(topo, a, b, 0);
  struct Case {
    const char* label;
    bool linkTool;
  };
  const Case cases[] = {{"select tool", false}, {"link tool", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    use(k.linkTool ? Ref<uiSprite>(globToolTopo::theLinkItemCreator()) : theTools::theToolSelecting);
    topo->selectAddAlone(l);
    driver->redraw();
    const XY start = linkTest::xyOf(l->foot[1]->loc);
    const Integer hook = l->foot[1]->hookIndex;
    auto [cx, cy] = centreOf(c);
    ASSERT_TRUE(driver->drag(Integer(start.x), Integer(start.y), cx, cy));
    if (!k.linkTool) {
      // The end went over to C, one undo puts it back on B.
      EXPECT_EQ(links().size(), 1u);
      EXPECT_EQ(l->linkedObjectRef[1], c);
      EXPECT_EQ(l->linkedObjectRefID[1], c->privID->no);
      EXPECT_FALSE(l->flyAround);
      EXPECT_FALSE(c->flewedOver);
      EXPECT_EQ(selected(), std::vector<qelObject*>{l.get()});
      EXPECT_EQ(undoCount(), 1);
      undos::doUndo(ev);
      EXPECT_EQ(l->linkedObjectRef[1], b);
      EXPECT_EQ(l->foot[1]->hookIndex, hook);
      expectPoint(l->foot[1]->loc, start.x, start.y);
    } else {
      // The end under the press is not grabbed: a new link runs from B, under the press, to C.
      EXPECT_EQ(l->linkedObjectRef[1], b);
      expectPoint(l->foot[1]->loc, start.x, start.y);
      ASSERT_EQ(links().size(), 2u);
      EXPECT_EQ(links()[1]->linkedObjectRef[0], b);
      EXPECT_EQ(links()[1]->linkedObjectRef[1], c);
      EXPECT_EQ(undos::doUndoGetText(ev), "Add a connector");
    }
  }
}

TEST_F(FootOnCanvas, TheCursorOverAnEndSaysItCanBeGrabbedAndThenThatItIsCarried) {
  toolTest::ToolCursors cursors;
  Ref<trovBox> a = box(120, 150, "A"), b = box(420, 150, "B");
  Ref<trovLink> l = toolTest::joinedLink(topo, a, b, 0);
  use(theTools::theToolSelecting);
  topo->selectAddAlone(l);
  driver->redraw();
  const Integer x = Integer(l->foot[1]->loc->x), y = Integer(l->foot[1]->loc->y);
  driver->moveTo(x, y - 20);
  driver->moveTo(x, y);
  EXPECT_TRUE(l->foot[1]->mouseON);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursPick);
  ASSERT_TRUE(driver->press(x, y));
  driver->moveTo(x + 20, y + 60);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursPickDrag);
  driver->release(x + 20, y + 60);
  EXPECT_FALSE(l->linkedObjectRef[1]);
}
