// The link tool worked through the canvas: a link from box to box, ends left free off the boxes, a press
// without a drag, the multiple-click margin, what can be pointed at while it is current, and hostile
// pointer streams.

#include <cmath>
#include <limits>

#include "diagram/toolLinkSupport.h"
#include "diagram/trovBox.h"
#include "framework/objects/qelTextObjectPart.h"

using namespace toolTest;

namespace {
class LinkTool : public DiagramTools {
 protected:
  Ref<trovBox> a, b;
  Ref<toolLink> tool;
  void SetUp() override {
    DiagramTools::SetUp();
    a = box(120, 150, "A");
    b = box(420, 300, "B");
    tool = globToolTopo::theLinkItemCreator();
    use(tool);
  }
  Ref<uiEvent> at(double x, double y, const Ref<uiSprite>& over = nullptr) {
    auto e = make<uiEvent>(canvas);
    e->mousex = x;
    e->mousey = y;
    e->sp = over;
    return e;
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
  EXPECT_EQ(l->linkedObjectRefID[1], 0);
  boxTest::expectPoint(l->foot[1]->loc, 600, 80);

  driver->redraw();
  auto [bx, by] = centreOf(b);
  ASSERT_TRUE(driver->drag(300, 40, bx, by));
  ASSERT_EQ(links().size(), 2u);
  Ref<trovLink> m = links()[1];
  EXPECT_FALSE(m->linkedObjectRef[0]);
  boxTest::expectPoint(m->foot[0]->loc, 300, 40);
  EXPECT_EQ(m->linkedObjectRef[1], b);
}

TEST_F(LinkTool, APressReleasedWithoutADragAddsNothingAndHandsOverToTheSelectTool) {
  topo->selectAddAlone(b);
  auto [ax, ay] = centreOf(a);
  EXPECT_TRUE(driver->click(ax, ay));
  EXPECT_TRUE(links().empty());
  EXPECT_EQ(undoCount(), 0);
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  EXPECT_FALSE(topo->spriteFlotting);
}

TEST_F(LinkTool, AQuickSecondPressStartsOnlyOutsideTheMultipleClickMargin) {
  Ref<uiEvent> press = at(a->loc->x, a->loc->y, a);
  ASSERT_TRUE(tool->mouseDown(press));
  // Within the margin of a double click the drag does not begin, however far the pointer goes.
  Ref<uiEvent> near = at(b->loc->x, b->loc->y, b);
  near->toleranceForDblClick = true;
  tool->mouseDrag(press, near);
  EXPECT_FALSE(tool->dragOnce);
  EXPECT_FALSE(topo->spriteFlotting);
  // Still pointers make no step either.
  Ref<uiEvent> still = at(b->loc->x, b->loc->y, b);
  still->still = true;
  tool->mouseDrag(press, still);
  EXPECT_FALSE(tool->dragOnce);
  Ref<uiEvent> out = at(b->loc->x, b->loc->y, b);
  tool->mouseDrag(press, out);
  EXPECT_TRUE(tool->dragOnce);
  EXPECT_EQ(topo->spriteFlotting, Ref<uiSprite>(tool->newLink));
  EXPECT_TRUE(tool->newLink->flyAround);
  EXPECT_TRUE(b->flewedOver) << "the target box is marked while the end is over it";
  tool->mouseUp(press, out);
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0]->linkedObjectRef[1], b);

  // Through the canvas: a quick press away from the first press of the series draws at once.
  driver->redraw();
  auto [ax, ay] = centreOf(a);
  ASSERT_TRUE(driver->drag(ax, ay, 650, 400));
  ASSERT_TRUE(driver->press(200, 420));
  driver->moveTo(260, 430);
  driver->moveTo(300, 450);
  driver->release(300, 450);
  EXPECT_EQ(links().size(), 3u);
}

TEST_F(LinkTool, WhileCurrentOnlyBoxesCanBePointedAt) {
  Ref<trovLink> l = trovLink::create(topo, a->getCenter());
  topo->newIDforObject(l);
  l->footAttach(0, a);
  l->footAttach(1, b);
  l->recalcIntern(true);
  topo->contentObjectInsert(l, -1);
  topo->selectAddAlone(l);
  // A point of the line clear of its label and ends, a foot, and the text of a box.
  const double mx = l->foot[0]->loc->x + (l->foot[1]->loc->x - l->foot[0]->loc->x) * 0.3,
               my = l->foot[0]->loc->y + (l->foot[1]->loc->y - l->foot[0]->loc->y) * 0.3;
  for (bool linking : {false, true}) {
    SCOPED_TRACE(linking ? "link tool" : "select tool");
    use(linking ? Ref<uiSprite>(tool) : theTools::theToolSelecting);
    Ref<uiSprite> onLine = driver->at(Integer(mx), Integer(my));
    Ref<uiSprite> onFoot = driver->at(Integer(l->foot[1]->loc->x), Integer(l->foot[1]->loc->y));
    Ref<uiSprite> onText = driver->at(Integer(a->loc->x), Integer(a->loc->y));
    if (linking) {
      EXPECT_FALSE(onLine);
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
  Ref<uiEvent> press = at(nan, 1e300, nullptr);
  ASSERT_TRUE(tool->mouseDown(press));
  const double stream[][2] = {{nan, nan}, {1e300, -1e300}, {inf, 3}, {-inf, nan}, {5, 5}, {1e300, 1e300}};
  for (const auto& p : stream) {
    tool->mouseDrag(press, at(p[0], p[1], b));
    if (Ref<trovLink> l = tool->newLink)
      for (const Ref<trovFoot>& f : l->foot) {
        EXPECT_TRUE(std::isfinite(f->loc->x) && std::isfinite(f->loc->y));
        EXPECT_LE(std::abs(f->loc->x), 1e6 + 1000);
      }
  }
  tool->mouseUp(press, at(1e300, 1e300, b));
  ASSERT_EQ(links().size(), 1u);
  EXPECT_EQ(links()[0]->linkedObjectRef[1], b);
}
