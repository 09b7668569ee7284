// The straight and curved line styles of diagram links: the line they build, the label point, the
// control points in the link's own frame, dragging a control point, and the bounds they add.

#include <cmath>
#include <vector>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bShape.h"
#include "framework/view/trovHandle.h"

using linkTest::expectNear;
using linkTest::XY;

namespace {

class LinkStyle : public linkTest::Links {};

// The cubic from a through c0 and c1 to b at t.
XY linkStyleBezier(XY a, XY c0, XY c1, XY b, double t) {
  const double u = 1 - t;
  return XY{u * u * u * a.x + 3 * t * u * u * c0.x + 3 * t * t * u * c1.x + t * t * t * b.x,
            u * u * u * a.y + 3 * t * u * u * c0.y + 3 * t * t * u * c1.y + t * t * t * b.y};
}

void linkStyleExpectCurve(const Ref<trovLink>& l, XY a, XY c0, XY c1, XY b) {
  const std::vector<double>& p = l->linkLine->polygon;
  ASSERT_EQ(p.size(), 63u);
  for (size_t k = 0; k <= 30; ++k) {
    const XY q = linkStyleBezier(a, c0, c1, b, double(k) / 30);
    EXPECT_NEAR(p[2 * k + 1], q.x, 1e-6) << k;
    EXPECT_NEAR(p[2 * k + 2], q.y, 1e-6) << k;
  }
}

}  // namespace

TEST_F(LinkStyle, TheRegistryNamesEachStyle) {
  for (const char* name : {"straight", "curve", "ortho"}) {
    Ref<trovLinkStyle> s = globTopoStyle::getLinkStyle(name);
    ASSERT_TRUE(s) << name;
    EXPECT_EQ(s->getStyleName(), name);
    EXPECT_EQ(s->resol, 30);
  }
}

TEST_F(LinkStyle, AStraightLineIsTwoPointsLabelledInTheMiddle) {
  Ref<trovLink> l = link(0, 0, 100, 50);
  EXPECT_EQ(l->linkLine->polygon, (std::vector<double>{0, 0, 0, 100, 50}));
  expectNear(l->editorPosition, 50, 25);
  // Its bounds are the ends' rectangle.
  auto before = make<bRect>();
  before->becomes(l->bounds);
  l->linkStyle->calcLineBounds(l);
  EXPECT_TRUE(l->bounds->isSameAs(before));
  EXPECT_DOUBLE_EQ(l->bounds->w(), 100);
  EXPECT_DOUBLE_EQ(l->bounds->h(), 50);
  // Built again after a move, it is still two points.
  l->foot[1]->moveTo(-40, 10);
  l->recalcAllOtherPositions();
  EXPECT_EQ(l->linkLine->polygon, (std::vector<double>{0, 0, 0, -40, 10}));
}

TEST_F(LinkStyle, ACurveTurnsItsControlPointsWithTheLink) {
  struct Case {
    XY end1;
    XY handle0, handle1;
  };
  const std::vector<Case> cases = {
      {XY{200, 0}, XY{100, 50}, XY{100, -50}},
      // A quarter turn: (0, 50) turns to (-50, 0) about the middle (0, 50).
      {XY{0, 100}, XY{-50, 50}, XY{50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.end1.x << "," << c.end1.y);
    Ref<trovLink> l = link(0, 0, c.end1.x, c.end1.y, "curve");
    expectNear(l->hPointHandle[0]->loc, c.handle0.x, c.handle0.y);
    expectNear(l->hPointHandle[1]->loc, c.handle1.x, c.handle1.y);
    linkStyleExpectCurve(l, XY{0, 0}, c.handle0, c.handle1, c.end1);
    // The label on the point at t = 1/2, the middle for these symmetric curves.
    expectNear(l->editorPosition, c.end1.x / 2, c.end1.y / 2);
    // The bounds hold every point of the line.
    const std::vector<double>& p = l->linkLine->polygon;
    for (size_t i = 1; i + 1 < p.size(); i += 2) EXPECT_TRUE(l->bounds->contains(p[i], p[i + 1])) << i;
    // The stored control points stay in the link's frame.
    expectNear(l->hPoint[0], 0, 50);
    expectNear(l->hPoint[1], 0, -50);
  }
  // Both ends on one point: the line starts and ends there and loops out.
  Ref<trovLink> loop = link(30, 30, 30, 30, "curve");
  const std::vector<double>& p = loop->linkLine->polygon;
  ASSERT_EQ(p.size(), 63u);
  EXPECT_DOUBLE_EQ(p[1], 30);
  EXPECT_DOUBLE_EQ(p[62], 30);
  EXPECT_GT(loop->bounds->h(), 20);
}

TEST_F(LinkStyle, DraggingAControlPointMovesItInTheLinksFrameAndTheReleaseKeepsTheCurve) {
  Ref<trovLink> l = link(0, 0, 200, 0, "curve");
  const Ref<trovLinkStyle> curve = l->linkStyle;
  curve->action(ev, l->hPointHandle[0], Variant("mDrag"), make<bPoint>(150, 80), l);
  expectNear(l->hPointHandle[0]->loc, 150, 80);
  ASSERT_TRUE(l->linkLine->lineTemp[0]->h2);
  expectNear(l->linkLine->lineTemp[0]->h2, 50, 80);
  expectNear(l->hPoint[0], 50, 80);
  expectNear(l->hPoint[1], 0, -50);
  const std::vector<double> dragged = l->linkLine->polygon;
  linkStyleExpectCurve(l, XY{0, 0}, XY{150, 80}, XY{100, -50}, XY{200, 0});
  // "mUP" is the release: the line rebuilt from the stored points is the same curve.
  curve->action(ev, l->hPointHandle[0], Variant("mUP"), make<bPoint>(0, 0), l);
  ASSERT_EQ(l->linkLine->polygon.size(), dragged.size());
  for (size_t i = 1; i < dragged.size(); ++i) EXPECT_NEAR(l->linkLine->polygon[i], dragged[i], 1e-9);
  expectNear(l->hPointHandle[0]->loc, 150, 80);

  // On a turned link the stored point is turned back into the link's frame.
  Ref<trovLink> down = link(0, 0, 0, 100, "curve");
  curve->action(ev, down->hPointHandle[1], Variant("MDRAG"), make<bPoint>(30, 60), down);
  expectNear(down->hPoint[1], 10, -30);
  // Another sender moves nothing, and the stored points stay.
  curve->action(ev, down->foot[0], Variant("mDrag"), make<bPoint>(500, 500), down);
  expectNear(down->hPoint[1], 10, -30);
  expectNear(down->hPoint[0], 0, 50);
}

TEST_F(LinkStyle, ALinkTurnedStraightKeepsItsControlPoints) {
  Ref<trovLink> l = link(0, 0, 200, 0, "curve");
  l->hPoint[0]->becomes(40, 90);
  l->recalcAllOtherPositions();
  l->linkStyleName->text = "straight";
  l->updateLineStyle();
  l->recalcAllOtherPositions();
  EXPECT_EQ(l->linkLine->polygon, (std::vector<double>{0, 0, 0, 200, 0}));
  expectNear(l->hPoint[0], 40, 90);
  expectNear(l->hPoint[1], 0, -50);
  l->linkStyleName->text = "curve";
  l->updateLineStyle();
  l->recalcAllOtherPositions();
  linkStyleExpectCurve(l, XY{0, 0}, XY{140, 90}, XY{100, -50}, XY{200, 0});
}
