// Diagram links on their boxes: which hooks the ends take, the relative position of the boxes with its
// hysteresis, ends inside boxes without hooks, the bounds, the heads, moving, and what reaches the finder.

#include <cmath>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiTool.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bShape.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/trovHandle.h"
#include "menus/btnPopMenu.h"
#include "support/testSupport.h"

using boxTest::expectPoint;

namespace {

class LinkGeometry : public linkTest::Links {};

// The point of the flattened line with the given index (0 for the first).
linkTest::XY linkGeometryPoint(const Ref<trovLink>& l, size_t k) {
  const std::vector<double>& p = l->linkLine->polygon;
  return linkTest::XY{p[2 * k + 1], p[2 * k + 2]};
}

// Whether every corner of the head lies on the side of the end the line comes from, along the direction.
void linkGeometryExpectHeadBehind(const Ref<trovLink>& l, size_t end, double dirx, double diry) {
  const std::vector<double>& p = l->fleche[end]->polygon;
  ASSERT_GT(p.size(), 4u);
  const linkTest::XY tip = linkTest::xyOf(l->foot[end]->loc);
  double reach = 0;
  for (size_t i = 1; i + 1 < p.size(); i += 2) {
    const double along = (p[i] - tip.x) * dirx + (p[i + 1] - tip.y) * diry;
    EXPECT_LE(along, 1e-9);
    reach = std::min(reach, along);
  }
  EXPECT_LT(reach, -5);
}

}  // namespace

TEST_F(LinkGeometry, BoxesOneAboveTheOtherJoinTheirFacingSides) {
  Ref<trovBox> upper = place(200, 100);
  Ref<trovBox> lower = place(200, 300);
  Ref<trovLink> l = join(upper, lower);
  EXPECT_EQ(l->spatialConfig, 1);
  EXPECT_EQ(l->spatialSensibility, 1);
  EXPECT_EQ(l->foot[0]->hookIndex, upper->autoHooks(3));
  EXPECT_EQ(l->foot[1]->hookIndex, lower->autoHooks(1));
  expectPoint(l->foot[0]->loc, upper->hooks(upper->autoHooks(3))->x, upper->hooks(upper->autoHooks(3))->y);
  expectPoint(l->foot[1]->loc, lower->hooks(lower->autoHooks(1))->x, lower->hooks(lower->autoHooks(1))->y);
  // The bounds and the location follow the feet; xyFoot copies them.
  expectPoint(l->xyFoot[0], l->foot[0]->loc->x, l->foot[0]->loc->y);
  EXPECT_DOUBLE_EQ(l->loc->y, (l->foot[0]->loc->y + l->foot[1]->loc->y) / 2);
  EXPECT_DOUBLE_EQ(l->bounds->h(), std::abs(l->foot[1]->loc->y - l->foot[0]->loc->y));

  // Reversed, the upper box is at end 1.
  Ref<trovLink> back = join(lower, upper);
  EXPECT_EQ(back->spatialConfig, 3);
  EXPECT_EQ(back->foot[0]->hookIndex, lower->autoHooks(1));
  EXPECT_EQ(back->foot[1]->hookIndex, upper->autoHooks(3));
}

TEST_F(LinkGeometry, TheAxisChangesOnlyWhenTheBoxesOverlapAlongIt) {
  struct Case {
    const char* what;
    double x1, y1;  // the second box's centre; the first stays at (200, 200)
    Integer sensibility;
    Integer code, sensibilityAfter;
  };
  // The boxes are 100 by 24, so their extents touch when the centres are 24 apart vertically.
  const std::vector<Case> cases = {
      {"touching below, equal x", 200, 224, 1, 4, 0},
      {"touching below, to the left", 150, 224, 1, 2, 0},
      {"diagonal, vertical axis kept", 400, 400, 1, 1, 1},
      {"diagonal, horizontal axis kept", 400, 400, 0, 4, 0},
      {"overlapping across, horizontal axis", 250, 260, 0, 1, 1},
      {"to the right", 400, 200, 0, 4, 0},
      {"to the left", 0, 200, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<trovBox> a = place(200, 200);
    Ref<trovBox> b = place(c.x1, c.y1);
    ASSERT_EQ(a->bigH, 24);
    Ref<trovLink> l = link(200, 200, c.x1, c.y1);
    l->spatialSensibility = c.sensibility;
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->recalcIntern(true);
    EXPECT_EQ(l->spatialConfig, c.code);
    EXPECT_EQ(l->spatialSensibility, c.sensibilityAfter);
  }
}

TEST_F(LinkGeometry, AFreeEndCountsAsASmallSquareAndTwoFreeEndsStayAsTheyAre) {
  Ref<trovBox> a = place(200, 200);
  // The free end 15 below the box's bottom (212): its square reaches up to 217, clear of the box.
  Ref<trovLink> l = link(200, 200, 200, 237);
  l->footAttach(0, a);
  l->recalcIntern(true);
  EXPECT_EQ(l->spatialConfig, 1);
  EXPECT_EQ(l->foot[0]->hookIndex, a->autoHooks(3));
  expectPoint(l->foot[1]->loc, 200, 237);
  // Beside the box, the square overlaps it vertically: the horizontal sides take over.
  // (A free end counts where the last layout left it, xyFoot.)
  l->foot[1]->moveTo(260, 205);
  l->recalcBounds();
  l->recalcIntern(true);
  EXPECT_EQ(l->spatialConfig, 4);
  EXPECT_EQ(l->spatialSensibility, 0);
  EXPECT_EQ(l->foot[0]->hookIndex, a->autoHooks(2));
  expectPoint(l->foot[1]->loc, 260, 205);

  Ref<trovLink> free = link(10, 10, 90, 40);
  free->spatialConfig = 3;
  free->spatialSensibility = 7;
  free->recalcIntern(true);
  EXPECT_EQ(free->spatialConfig, 3);
  EXPECT_EQ(free->spatialSensibility, 7);
  expectPoint(free->foot[0]->loc, 10, 10);
  expectPoint(free->foot[1]->loc, 90, 40);
}

TEST_F(LinkGeometry, InManualModeAnEndSnapsToTheNearestHookAndThenFollowsIt) {
  Ref<trovBox> a = place(200, 200);
  Ref<trovBox> b = place(500, 200);
  Ref<trovLink> l = link(160, 190, 500, 200);
  l->automaticShortDistMode = 0;
  l->footAttach(0, a);
  l->footAttach(1, b);
  l->recalcIntern(true);
  const Integer nearest = a->calcTheClosestHook(160, 190);
  EXPECT_EQ(l->foot[0]->hookIndex, nearest);
  expectPoint(l->foot[0]->loc, a->hooks(nearest)->x, a->hooks(nearest)->y);
  // The box moves: without snapping the end keeps its hook.
  a->moveTo(260, 120);
  l->recalcIntern(false);
  EXPECT_EQ(l->foot[0]->hookIndex, nearest);
  expectPoint(l->foot[0]->loc, a->hooks(nearest)->x, a->hooks(nearest)->y);
  // The relative position is still computed in manual mode.
  EXPECT_NE(l->spatialConfig, 0);
}

TEST_F(LinkGeometry, AnEndOnABoxWithoutHooksKeepsItsPlaceInsideTheBox) {
  Ref<trovBox> a = place(200, 200);
  a->surfaceHook = true;
  ASSERT_FALSE(a->hasHooks());
  Ref<trovLink> l = link(170, 206, 400, 200);
  l->footAttach(0, a);
  l->recalcIntern(true);
  Ref<bRect> r = a->getBounds();
  EXPECT_EQ(l->foot[0]->hookIndex, 0);
  expectPoint(l->foot[0]->loc, 170, 206);
  expectPoint(l->pCentLoc[0], (170 - r->x()) / r->w(), (206 - r->y()) / r->h());
  // Resized, the end keeps its fractions of the bounds.
  auto bigger = make<bRect>(r->x(), r->y(), r->w() * 2, r->h() * 3);
  a->adjustDimensions(ev, bigger);
  l->recalcIntern(false);
  Ref<bRect> now = a->getBounds();
  expectPoint(l->foot[0]->loc, now->x() + l->pCentLoc[0]->x * now->w(),
              now->y() + l->pCentLoc[0]->y * now->h());
  EXPECT_GT(std::abs(l->foot[0]->loc->x - 170) + std::abs(l->foot[0]->loc->y - 206), 1);
}

TEST_F(LinkGeometry, HeadsPointAlongTheFirstAndLastSegments) {
  Ref<trovLink> straight = link(0, 0, 100, 0);
  straight->arrowStyleName[0]->text = "std";
  straight->updateArrowStyle(0);
  straight->recalcAllOtherPositions();
  // Each head lies behind its end, towards the other end.
  linkGeometryExpectHeadBehind(straight, 1, 1, 0);
  linkGeometryExpectHeadBehind(straight, 0, -1, 0);

  // A curve from (0, 0) to (200, 0) leaves end 0 towards its first control point, below the line.
  Ref<trovLink> curve = link(0, 0, 200, 0, "curve");
  ASSERT_EQ(curve->linkLine->polygon.size(), 63u);
  const linkTest::XY second = linkGeometryPoint(curve, 1);
  const linkTest::XY beforeLast = linkGeometryPoint(curve, 29);
  const double d1x = 200 - beforeLast.x, d1y = 0 - beforeLast.y, n1 = std::hypot(d1x, d1y);
  linkGeometryExpectHeadBehind(curve, 1, d1x / n1, d1y / n1);
  EXPECT_GT(second.y, 0);
  EXPECT_LT(beforeLast.y, 0);
  // A head without a style is not drawn, whatever its outline holds.
  EXPECT_FALSE(curve->arrowStyle[0]);
}

TEST_F(LinkGeometry, MovingTheLinkMovesBothEndsAndTheNextPlacementPutsThemBack) {
  Ref<trovBox> a = place(100, 100);
  Ref<trovBox> b = place(100, 300);
  Ref<trovLink> l = join(a, b);
  const linkTest::XY f0 = linkTest::xyOf(l->foot[0]->loc), f1 = linkTest::xyOf(l->foot[1]->loc);
  l->moveTo(l->loc->x + 30, l->loc->y - 10);
  expectPoint(l->foot[0]->loc, f0.x + 30, f0.y - 10);
  expectPoint(l->foot[1]->loc, f1.x + 30, f1.y - 10);
  expectPoint(l->xyFoot[1], f1.x + 30, f1.y - 10);
  EXPECT_EQ(l->linkedObjectRef[0], a);
  l->recalcIntern(false);
  expectPoint(l->foot[0]->loc, f0.x, f0.y);
  expectPoint(l->foot[1]->loc, f1.x, f1.y);
}

TEST_F(LinkGeometry, TheLabelSitsOnTheLineAndGrowsTheBounds) {
  Ref<trovLink> l = link(0, 100, 200, 100);
  const double before = l->bounds->h();
  Ref<textPresenter> t = l->myEditor->src;
  t->paste(1, t->length(), "Because", nullptr);
  l->myEditor->recalcIntern();
  l->internalChange(ev, Variant(Ref<Object>(l->myEditor)));
  Ref<qelTextObjectPart> e = l->myEditor;
  EXPECT_GT(e->topW, 10);
  EXPECT_NEAR(e->topX + e->topW / 2, 100, 1e-9);
  EXPECT_DOUBLE_EQ(e->loc->y, 100);
  EXPECT_GT(l->bounds->h(), before);
  EXPECT_LE(l->bounds->x(), e->topX);
  EXPECT_GE(l->bounds->x() + l->bounds->w(), e->topX + e->topW);
}

TEST_F(LinkGeometry, TheFinderGetsTheLineTheFeetAndTheButtonOnlyWhenTheLinkCanBeTaken) {
  Ref<trovLink> l = link(20, 100, 220, 100, "curve");
  Ref<textPresenter> t = l->myEditor->src;
  t->paste(1, t->length(), "If", nullptr);
  l->myEditor->recalcIntern();
  l->recalcAllOtherPositions();
  l->isSelected = true;
  {
    linkTest::Surfaces s(300, 200);
    l->draw(ev, s.view, s.finder);
    const linkTest::XY onCurve = linkGeometryPoint(l, 6);
    EXPECT_EQ(s.found(onCurve.x, onCurve.y), l->activeColor(false));
    EXPECT_EQ(s.found(20, 100), l->foot[0]->activeColor(false));
    EXPECT_EQ(s.found(l->hPointHandle[0]->loc->x, l->hPointHandle[0]->loc->y),
              l->hPointHandle[0]->activeColor(false));
    Ref<qelTextObjectPart> e = l->myEditor;
    EXPECT_EQ(s.found(e->topX + e->topW + 1 + e->topH / 2, e->topY + e->topH / 2),
              l->menuButton()->activeColor(false));
  }
  // Carried by a drag: nothing reaches the finder, and the line is still drawn.
  l->flyAround = true;
  {
    linkTest::Surfaces s(300, 200);
    l->draw(ev, s.view, s.finder);
    EXPECT_EQ(s.foundCount(), 0);
    EXPECT_NE(s.at(20, 100), Color(0xFFFFFF));
  }
  l->flyAround = false;
  // While the link tool is current, neither.
  auto tool = make<uiTool>();
  testSupport::Restore<WeakRef<uiSprite>> linkTool{trovBoxStyle::theLinkTool, WeakRef<uiSprite>(tool)};
  testSupport::Restore<std::vector<Ref<uiSprite>>> tools{theTools::toolList};
  testSupport::Restore<std::vector<String>> keys{theTools::toolAccel};
  testSupport::Restore<Integer> current{theTools::currentTool};
  theTools::registerTool(tool, "");
  theTools::setTool(tool);
  ASSERT_EQ(theTools::curTool(), Ref<uiSprite>(tool));
  linkTest::Surfaces s(300, 200);
  l->draw(ev, s.view, s.finder);
  EXPECT_EQ(s.foundCount(), 0);
}

TEST_F(LinkGeometry, APageOfBoxesJoinedByStraightAndCurvedLinksLooksRight) {
  const std::vector<String> shapes = {"rect", "rounded", "decision", "ellipse", "flower", "bulle"};
  std::vector<Ref<trovBox>> boxes;
  for (size_t i = 0; i < shapes.size(); ++i) {
    Ref<trovBox> box = place(110 + 250 * double(i % 3), 80 + 200 * double(i / 3), shapes[i]);
    write(box, shapes[i], ev);
    boxes.push_back(box);
  }
  struct Join {
    size_t from, to;
    const char* line;
    const char* tail;
    const char* head;
  };
  const std::vector<Join> joins = {
      {0, 1, "straight", "none", "std"},     {1, 2, "curve", "circle", "std"},
      {0, 3, "straight", "none", "rhombus"}, {3, 4, "curve", "none", "std"},
      {4, 5, "straight", "std", "std"},      {2, 5, "curve", "none", "circle"},
  };
  std::vector<Ref<trovLink>> links;
  for (const Join& j : joins) {
    Ref<trovLink> l = join(boxes[j.from], boxes[j.to]);
    l->linkStyleName->text = j.line;
    l->updateLineStyle();
    l->arrowStyleName[0]->text = j.tail;
    l->arrowStyleName[1]->text = j.head;
    l->updateArrowStyle(0);
    l->updateArrowStyle(1);
    l->recalcIntern(true);
    links.push_back(l);
  }
  Ref<textPresenter> t = links[0]->myEditor->src;
  t->paste(1, t->length(), "Because", nullptr);
  links[0]->myEditor->recalcIntern();
  links[0]->internalChange(ev, Variant(Ref<Object>(links[0]->myEditor)));
  links[3]->isSelected = true;
  // The first box is the page's title box, ringed while the style panel is open.
  topo->boxTitleDefine(boxes[0]);
  topo->panelShown = true;
  topo->backgroundColor = Color(0xFFFFFF);

  linkTest::Surfaces s(720, 400);
  topo->drawTitleHalo(ev, s.view);
  for (const Ref<trovBox>& box : boxes) box->draw(ev, s.view, s.finder);
  for (const Ref<trovLink>& l : links) l->draw(ev, s.view, s.finder);
  testSupport::saveLook(s.pic, "links.png");

  // Ink along every line, away from the label (an empty label still takes clicks at its place).
  for (size_t i = 1; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    const Ref<trovLink>& l = links[i];
    const linkTest::XY mid = l->linkLine->polygon.size() > 5
                                 ? linkGeometryPoint(l, 10)
                                 : linkTest::XY{(3 * l->foot[0]->loc->x + l->foot[1]->loc->x) / 4,
                                                (3 * l->foot[0]->loc->y + l->foot[1]->loc->y) / 4};
    Integer ink = 0;
    for (double dx = -1; dx <= 1; dx += 1)
      for (double dy = -1; dy <= 1; dy += 1)
        if (s.at(mid.x + dx, mid.y + dy) != Color(0xFFFFFF)) ++ink;
    EXPECT_GT(ink, 0);
    EXPECT_EQ(s.found(mid.x, mid.y), links[i]->activeColor(false));
  }
  // The label masks the line behind it with the fill and shows its text.
  Ref<qelTextObjectPart> e = links[0]->myEditor;
  Integer dark = 0;
  for (double x = e->topX; x < e->topX + e->topW; x += 1)
    for (double y = e->topY; y < e->topY + e->topH; y += 1)
      if (s.at(x, y) != Color(0xFFFFFF)) ++dark;
  EXPECT_GT(dark, 20);
  EXPECT_EQ(s.found(e->topX + e->topW / 2, e->topY + e->topH / 2), e->activeColor(false));
  // The selected curve shows its control-point handles.
  EXPECT_EQ(s.found(links[3]->hPointHandle[1]->loc->x, links[3]->hPointHandle[1]->loc->y),
            links[3]->hPointHandle[1]->activeColor(false));
}
