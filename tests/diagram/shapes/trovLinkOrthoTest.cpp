// The orthogonal line style of diagram links: the routes it chooses between the sides of the ends' boxes,
// their bends and label points, the line it leaves when both ends meet, the heads along its end legs, links
// stored with it, and hostile end positions.

#include <cmath>
#include <limits>
#include <vector>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bShape.h"
#include "store/pPoint.h"
#include "support/testSupport.h"

using linkTest::expectNear;
using linkTest::XY;

namespace {

class LinkOrtho : public linkTest::Links {
 protected:
  // A box moved so that (x, y) is the middle of its side named by the code.
  Ref<trovBox> boxWithSideAt(double x, double y, const String& side) {
    Ref<trovBox> box = place(0, 0);
    moveSideTo(box, x, y, side);
    return box;
  }
  static void moveSideTo(const Ref<trovBox>& box, double x, double y, const String& side) {
    const Ref<bRect>& r = box->bounds;
    double sx = r->x() + r->w() / 2, sy = r->y() + r->h() / 2;
    if (side == "UB") sy = r->y();
    if (side == "DB") sy = r->y() + r->h();
    if (side == "LB") sx = r->x();
    if (side == "RB") sx = r->x() + r->w();
    box->moveTo(box->loc->x + x - sx, box->loc->y + y - sy);
  }
  // An "ortho" link with its ends at the two points, each on the named side of a box of its own ("": a
  // free end), routed without moving the ends onto hooks.
  Ref<trovLink> routed(XY p0, const String& side0, XY p1, const String& side1) {
    Ref<trovLink> l = link(p0.x, p0.y, p1.x, p1.y, "ortho");
    if (!side0.empty()) l->footAttach(0, boxWithSideAt(p0.x, p0.y, side0));
    if (!side1.empty()) l->footAttach(1, boxWithSideAt(p1.x, p1.y, side1));
    l->foot[0]->moveTo(p0.x, p0.y);
    l->foot[1]->moveTo(p1.x, p1.y);
    l->recalcAllOtherPositions();
    return l;
  }
};

std::vector<XY> orthoPolyline(const Ref<trovLink>& l) {
  std::vector<XY> points;
  const std::vector<double>& p = l->linkLine->polygon;
  for (size_t i = 1; i + 1 < p.size(); i += 2) points.push_back(XY{p[i], p[i + 1]});
  return points;
}

std::string orthoText(const std::vector<XY>& points) {
  std::string s;
  for (const XY& p : points) s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
  return s;
}

// Every leg of the line runs along an axis; legs of no length are allowed.
void orthoExpectSquare(const Ref<trovLink>& l) {
  const std::vector<XY> points = orthoPolyline(l);
  for (size_t i = 1; i < points.size(); ++i)
    EXPECT_TRUE(points[i].x == points[i - 1].x || points[i].y == points[i - 1].y)
        << "leg " << i << " of " << orthoText(points);
}

}  // namespace

TEST_F(LinkOrtho, TheRoutesBetweenSidesAndFreeEnds) {
  struct End {
    double x, y;
    const char* side;  // "": a free end
  };
  struct Case {
    const char* what;
    End e0, e1;
    std::vector<XY> line;
    XY label;
  };
  const std::vector<Case> cases = {
      {"a gap of 40 between facing sides is a Z",
       {100, 100, "DB"},
       {130, 140, "UB"},
       {{100, 100}, {100, 120}, {130, 120}, {130, 140}},
       {115, 120}},
      {"a gap of 39 stands off both ends",
       {100, 100, "DB"},
       {130, 139, "UB"},
       {{100, 100}, {100, 120}, {115, 120}, {115, 119}, {130, 119}, {130, 139}},
       {115, 119.5}},
      {"ends in the wrong order",
       {100, 100, "UB"},
       {150, 130, "DB"},
       {{100, 100}, {100, 80}, {125, 80}, {125, 150}, {150, 150}, {150, 130}},
       {125, 115}},
      {"an odd distance keeps the middle leg level",
       {100, 200, "DB"},
       {150, 301, "UB"},
       {{100, 200}, {100, 250}, {150, 250}, {150, 301}},
       {125, 250}},
      {"facing sides closer than 20 go round the left",
       {100, 100, "UB"},
       {110, 90, "DB"},
       {{100, 100}, {80, 100}, {80, 90}, {90, 90}, {110, 90}},
       {80, 90}},
      {"perpendicular sides make an L",
       {100, 100, "RB"},
       {200, 180, "UB"},
       {{100, 100}, {120, 100}, {200, 100}, {200, 160}, {200, 180}},
       {200, 100}},
      {"a vertical leg centred between the ends",
       {100, 100, "RB"},
       {200, 150, "DB"},
       {{100, 100}, {150, 100}, {150, 170}, {200, 170}, {200, 150}},
       {150, 170}},
      {"a horizontal leg centred next to end 1",
       {100, 100, "RB"},
       {80, 200, "UB"},
       {{100, 100}, {120, 100}, {120, 150}, {80, 150}, {80, 200}},
       {120, 150}},
      {"the same side on two boxes makes a U",
       {100, 100, "RB"},
       {150, 200, "RB"},
       {{100, 100}, {120, 100}, {170, 100}, {170, 200}, {150, 200}},
       {170, 100}},
      {"a free end far off: an L leaving downward whatever the real side",
       {100, 100, "RB"},
       {300, 250, ""},
       {{100, 100}, {100, 120}, {100, 250}, {280, 250}, {300, 250}},
       {100, 250}},
      {"a free end nearly below: the facing pair as a Z",
       {100, 100, "RB"},
       {110, 300, ""},
       {{100, 100}, {100, 200}, {110, 200}, {110, 300}},
       {105, 200}},
      // A bend on an exit point is not centred, so no leg tilts (centred it would stand at x = 90).
      {"a bend on the exit point of end 1",
       {100, 100, "DB"},
       {80, 200, "RB"},
       {{100, 100}, {100, 120}, {100, 200}, {100, 200}, {80, 200}},
       {100, 200}},
      // Centred, the bend and the exit point would drop to y = 110 and tilt the leg from end 0.
      {"a bend on the exit point of end 1 reached from above",
       {100, 100, "RB"},
       {200, 120, "UB"},
       {{100, 100}, {120, 100}, {200, 100}, {200, 100}, {200, 120}},
       {200, 100}},
      {"a bend on the exit point of end 0 is centred as any other",
       {100, 100, "DB"},
       {80, 110, "RB"},
       {{100, 100}, {100, 120}, {90, 120}, {90, 110}, {80, 110}},
       {90, 120}},
      {"two free ends pick their sides from the direction",
       {300, 250, ""},
       {100, 100, ""},
       {{300, 250}, {300, 230}, {300, 100}, {120, 100}, {100, 100}},
       {300, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<trovLink> l = routed({c.e0.x, c.e0.y}, c.e0.side, {c.e1.x, c.e1.y}, c.e1.side);
    const std::vector<XY> line = orthoPolyline(l);
    EXPECT_EQ(orthoText(line), orthoText(c.line));
    // Corners are plain points.
    ASSERT_EQ(l->linkLine->line.size(), c.line.size());
    for (const Ref<bPointplex>& p : l->linkLine->line) EXPECT_FALSE(p->h1 || p->h2);
    expectNear(l->editorPosition, c.label.x, c.label.y);
    orthoExpectSquare(l);
    for (const XY& p : line) EXPECT_TRUE(l->bounds->contains(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST_F(LinkOrtho, WholeEndsGiveSquareLegsOnEveryPairOfSides) {
  // End 0 stays; end 1 walks a grid around it on each side of its own box, so that every form of route,
  // and bends on the exit points, come up.
  const char* sides[] = {"UB", "DB", "LB", "RB"};
  Ref<trovBox> a = place(0, 0);
  Ref<trovBox> b = place(0, 0);
  Ref<trovLink> l = link(100, 100, 200, 200, "ortho");
  l->footAttach(0, a);
  l->footAttach(1, b);
  for (const char* s0 : sides)
    for (const char* s1 : sides)
      for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) {
          const double x1 = 100 + 10 * i, y1 = 100 + 10 * j;
          moveSideTo(a, 100, 100, s0);
          moveSideTo(b, x1, y1, s1);
          l->foot[0]->moveTo(100, 100);
          l->foot[1]->moveTo(x1, y1);
          l->recalcAllOtherPositions();
          SCOPED_TRACE(::testing::Message() << s0 << " to " << s1 << " at " << x1 << "," << y1);
          if (i == 0 && j == 0) continue;
          orthoExpectSquare(l);
          const std::vector<XY> line = orthoPolyline(l);
          ASSERT_GE(line.size(), 4u);
          EXPECT_LE(line.size(), 6u);
          EXPECT_DOUBLE_EQ(line.front().x, 100);
          EXPECT_DOUBLE_EQ(line.front().y, 100);
          EXPECT_DOUBLE_EQ(line.back().x, x1);
          EXPECT_DOUBLE_EQ(line.back().y, y1);
        }
}

TEST_F(LinkOrtho, EndsOnOnePointKeepTheLineAndTheLabelPoint) {
  Ref<trovLink> l = routed({100, 100}, "RB", {300, 250}, "");
  const std::vector<XY> before = orthoPolyline(l);
  const XY label = linkTest::xyOf(l->editorPosition);
  l->foot[0]->moveTo(50, 60);
  l->foot[1]->moveTo(50, 60);
  l->recalcAllOtherPositions();
  EXPECT_EQ(orthoText(orthoPolyline(l)), orthoText(before));
  expectNear(l->editorPosition, label.x, label.y);
  // The bounds are those of the ends, grown again by the line they kept.
  EXPECT_TRUE(l->bounds->contains(50, 60));
  EXPECT_TRUE(l->bounds->contains(300, 250));

  // A link turned orthogonal with its ends on one point keeps the line of its former style.
  Ref<trovLink> fresh = link(40, 40, 40, 40, "ortho");
  EXPECT_EQ(fresh->linkLine->polygon, (std::vector<double>{0, 40, 40, 40, 40}));
}

TEST_F(LinkOrtho, EndsOnOppositeSidesOfOneBoxRunThroughIt) {
  Ref<trovBox> box = place(200, 200);
  const Ref<bRect>& r = box->bounds;
  const double cx = r->x() + r->w() / 2, top = r->y(), bottom = r->y() + r->h();
  Ref<trovLink> l = link(cx, bottom, cx, top, "ortho");
  l->footAttach(0, box);
  l->footAttach(1, box);
  l->foot[0]->moveTo(cx, bottom);
  l->foot[1]->moveTo(cx, top);
  l->recalcAllOtherPositions();
  // Out of the bottom, back up across the box, and into the top from above.
  EXPECT_EQ(
      orthoText(orthoPolyline(l)),
      orthoText(
          {{cx, bottom}, {cx, bottom + 20}, {cx, bottom + 20}, {cx, top - 20}, {cx, top - 20}, {cx, top}}));
}

TEST_F(LinkOrtho, AFractionalEndGivesWholeBendsWithoutCentring) {
  // Whole, the vertical leg would be centred at x = 150; here end 0 leaves a little obliquely to its exit
  // point, dropped to a whole number, and the leg stays 20 off the box.
  Ref<trovLink> l = routed({100, 100.5}, "RB", {200, 150}, "DB");
  EXPECT_EQ(orthoText(orthoPolyline(l)),
            orthoText({{100, 100.5}, {120, 100}, {120, 170}, {200, 170}, {200, 150}}));
  // The exit points drop the fraction toward zero, on either side of zero.
  Ref<trovLink> below = routed({-100.75, 40}, "LB", {-300.5, 140}, "UB");
  const std::vector<XY> line = orthoPolyline(below);
  ASSERT_EQ(line.size(), 5u);
  EXPECT_DOUBLE_EQ(line[1].x, -120);
  EXPECT_DOUBLE_EQ(line[3].x, -300);
}

TEST_F(LinkOrtho, HeadsFollowTheEndLegs) {
  // An L: it leaves end 0 to the right and reaches end 1 going down.
  Ref<trovLink> l = routed({100, 100}, "RB", {200, 180}, "UB");
  for (size_t i = 0; i < 2; ++i) {
    l->arrowStyleName[i]->text = "std";
    l->updateArrowStyle(Integer(i));
  }
  l->recalcAllOtherPositions();
  // The head at end 1 lies on the vertical leg above it, the head at end 0 on the leg to its right.
  const std::vector<double>& h1 = l->fleche[1]->polygon;
  ASSERT_GT(h1.size(), 4u);
  for (size_t i = 1; i + 1 < h1.size(); i += 2) {
    EXPECT_NEAR(h1[i], 200, 8) << i;
    EXPECT_LE(h1[i + 1], 180 + 1e-9) << i;
    EXPECT_GE(h1[i + 1], 160) << i;
  }
  const std::vector<double>& h0 = l->fleche[0]->polygon;
  ASSERT_GT(h0.size(), 4u);
  for (size_t i = 1; i + 1 < h0.size(); i += 2) {
    EXPECT_GE(h0[i], 100 - 1e-9) << i;
    EXPECT_LE(h0[i], 120) << i;
    EXPECT_NEAR(h0[i + 1], 100, 8) << i;
  }
}

TEST_F(LinkOrtho, ARouteOfTheSameFormReusesItsPointsAndAnotherFormRebuildsThem) {
  // A drag moves an end at every step: the line keeps its point objects while the form stays.
  Ref<trovLink> l = routed({100, 100}, "DB", {130, 140}, "UB");
  std::vector<const bPointplex*> before;
  for (const Ref<bPointplex>& p : l->linkLine->line) before.push_back(p.get());
  moveSideTo(l->linkedObjectRef[1], 160, 200, "UB");
  l->foot[1]->moveTo(160, 200);
  l->recalcAllOtherPositions();
  ASSERT_EQ(l->linkLine->line.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(l->linkLine->line[i].get(), before[i]) << i;
  EXPECT_EQ(orthoText(orthoPolyline(l)), orthoText({{100, 100}, {100, 150}, {160, 150}, {160, 200}}));
  // Closer than two stand-offs it becomes an S of six points, and a Z again after.
  moveSideTo(l->linkedObjectRef[1], 160, 110, "UB");
  l->foot[1]->moveTo(160, 110);
  l->recalcAllOtherPositions();
  EXPECT_EQ(l->linkLine->line.size(), 6u);
  orthoExpectSquare(l);
  moveSideTo(l->linkedObjectRef[1], 130, 140, "UB");
  l->foot[1]->moveTo(130, 140);
  l->recalcAllOtherPositions();
  EXPECT_EQ(orthoText(orthoPolyline(l)), orthoText({{100, 100}, {100, 120}, {130, 120}, {130, 140}}));
  expectNear(l->editorPosition, 115, 120);
}

TEST_F(LinkOrtho, TheSharedStyleStartsWithItsStandOff) {
  Ref<trovLinkOrtho> ortho = cast<trovLinkOrtho>(globTopoStyle::getLinkStyle("ortho"));
  ASSERT_TRUE(ortho);
  EXPECT_EQ(ortho->minDistPx, 20);
  EXPECT_EQ(globTopoStyle::getLinkStyle("ORTHO").get(), ortho.get());
  // Two links routed one after the other share the instance and keep their own lines.
  Ref<trovLink> first = routed({100, 100}, "DB", {130, 140}, "UB");
  Ref<trovLink> second = routed({100, 100}, "RB", {200, 180}, "UB");
  EXPECT_EQ(first->linkStyle.get(), second->linkStyle.get());
  EXPECT_EQ(orthoPolyline(first).size(), 4u);
  EXPECT_EQ(orthoPolyline(second).size(), 5u);
}

TEST_F(LinkOrtho, ALinkStoredAsOrthoReopensRouted) {
  Ref<trovBox> a = place(100, 100);
  Ref<trovBox> b = place(300, 260);
  Ref<trovLink> l = join(a, b);
  l->linkStyleName->text = "ortho";
  l->updateLineStyle();
  l->recalcIntern(true);
  const std::string route = orthoText(orthoPolyline(l));
  ASSERT_GE(orthoPolyline(l).size(), 4u);
  orthoExpectSquare(l);

  Ref<ddStuff> saved = savedLinkRecord(l);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->at("LINKSTYLENAME").objectAs<pPlainString>()->text, "ortho");
  // Read back with its ends free until the page finds the boxes, the line has right angles already.
  Ref<trovLink> back = openLink(saved);
  ASSERT_TRUE(cast<trovLinkOrtho>(back->linkStyle));
  ASSERT_GE(orthoPolyline(back).size(), 4u);
  orthoExpectSquare(back);
  // With the boxes found again, it is the route it was saved with.
  back->footAttach(0, a);
  back->footAttach(1, b);
  back->recalcIntern(true);
  EXPECT_EQ(orthoText(orthoPolyline(back)), route);

  // A record written by hand with two free ends.
  Ref<ddStuff> bag = linkRecord();
  bag->setAt("LINKSTYLENAME", Variant(Ref<Object>(make<pPlainString>("ortho"))));
  bag->setAt("POSFOOT0", Variant(Ref<Object>(make<pPoint>(100, 100))));
  bag->setAt("POSFOOT1", Variant(Ref<Object>(make<pPoint>(300, 250))));
  Ref<trovLink> opened = openLink(bag);
  EXPECT_EQ(orthoText(orthoPolyline(opened)),
            orthoText({{100, 100}, {100, 120}, {100, 250}, {280, 250}, {300, 250}}));
}

TEST_F(LinkOrtho, HostileEndsNeitherCrashNorHang) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<XY> hostile = {{nan, 100},      {100, nan},  {nan, nan},   {1e300, 1e300},
                                   {-1e300, 1e300}, {inf, -inf}, {1e300, 100}, {100, -1e300}};
  Ref<trovBox> a = place(100, 100);
  for (const XY& p : hostile) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    for (bool attached : {false, true}) {
      Ref<trovLink> l = link(100, 100, 200, 200, "ortho");
      if (attached) l->footAttach(0, a);
      l->foot[1]->moveTo(p.x, p.y);
      l->recalcAllOtherPositions();
      l->foot[0]->moveTo(p.x, p.y);
      l->recalcAllOtherPositions();
      l->foot[0]->moveTo(-p.y, p.x);
      l->recalcAllOtherPositions();
      EXPECT_LE(l->linkLine->line.size(), 6u);
    }
  }
}

TEST_F(LinkOrtho, APageOfBoxesJoinedWithRightAnglesLooksRight) {
  struct Spot {
    const char* text;
    double x, y;
  };
  const std::vector<Spot> spots = {
      {"Clouds", 120, 70}, {"Rain", 120, 230}, {"Rivers", 400, 200}, {"Sea", 400, 380}, {"Vapour", 0, 0}};
  std::vector<Ref<trovBox>> boxes;
  for (const Spot& s : spots) {
    Ref<trovBox> box = place(s.x, s.y);
    write(box, s.text, ev);
    boxes.push_back(box);
  }
  // The last box stands up and to the right of "Sea", its left side only 10 past the right side of "Sea":
  // too close for a Z.
  const Ref<bRect>& sea = boxes[3]->bounds;
  moveSideTo(boxes[4], sea->x() + sea->w() + 10, sea->y() - 50, "LB");
  auto sideAt = [](const Ref<trovBox>& box, const String& side) {
    const Ref<bRect>& r = box->bounds;
    if (side == "UB") return XY{std::floor(r->x() + r->w() / 2), r->y()};
    if (side == "DB") return XY{std::floor(r->x() + r->w() / 2), r->y() + r->h()};
    if (side == "LB") return XY{r->x(), std::floor(r->y() + r->h() / 2)};
    return XY{r->x() + r->w(), std::floor(r->y() + r->h() / 2)};
  };
  struct Join {
    size_t from;
    const char* side0;
    size_t to;
    const char* side1;
    const char* label;
  };
  const std::vector<Join> joins = {
      {0, "DB", 1, "UB", ""},          // straight down
      {0, "RB", 2, "UB", "feeds"},     // an L
      {1, "DB", 3, "UB", "flows to"},  // a Z
      {3, "RB", 4, "LB", ""},          // an S standing off both boxes
  };
  std::vector<Ref<trovLink>> links;
  for (const Join& j : joins) {
    const XY p0 = sideAt(boxes[j.from], j.side0), p1 = sideAt(boxes[j.to], j.side1);
    Ref<trovLink> l = link(p0.x, p0.y, p1.x, p1.y, "ortho");
    l->footAttach(0, boxes[j.from]);
    l->footAttach(1, boxes[j.to]);
    l->arrowStyleName[1]->text = "std";
    l->updateArrowStyle(1);
    l->foot[0]->moveTo(p0.x, p0.y);
    l->foot[1]->moveTo(p1.x, p1.y);
    Ref<textPresenter> t = l->myEditor->src;
    t->paste(1, t->length(), j.label, nullptr);
    l->myEditor->recalcIntern();
    l->recalcAllOtherPositions();
    l->internalChange(ev, Variant(Ref<Object>(l->myEditor)));
    links.push_back(l);
  }
  topo->backgroundColor = Color(0xFFFFFF);
  linkTest::Surfaces s(640, 460);
  for (const Ref<trovBox>& box : boxes) box->draw(ev, s.view, s.finder);
  for (const Ref<trovLink>& l : links) l->draw(ev, s.view, s.finder);
  testSupport::saveLook(s.pic, "ortho_links.png");

  for (size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    orthoExpectSquare(links[i]);
    const std::vector<XY> line = orthoPolyline(links[i]);
    EXPECT_EQ(line.size(), (std::vector<size_t>{4, 5, 4, 6}[i]));
    // Ink at the middle of every leg long enough to see, away from the label.
    for (size_t k = 1; k < line.size(); ++k) {
      const XY a = line[k - 1], b = line[k];
      if (std::fabs(a.x - b.x) + std::fabs(a.y - b.y) < 6) continue;
      const XY mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      const Ref<qelTextObjectPart>& e = links[i]->myEditor;
      if (e->topW > 0 && mid.x >= e->topX - 2 && mid.x <= e->topX + e->topW + 2 && mid.y >= e->topY - 2 &&
          mid.y <= e->topY + e->topH + 2)
        continue;
      Integer ink = 0;
      for (double dx = -1; dx <= 1; dx += 1)
        for (double dy = -1; dy <= 1; dy += 1)
          if (s.at(mid.x + dx, mid.y + dy) != Color(0xFFFFFF)) ++ink;
      EXPECT_GT(ink, 0) << "leg " << k;
    }
  }
}
