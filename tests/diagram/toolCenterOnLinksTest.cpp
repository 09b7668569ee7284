// The centre tool clicked on a link of a diagram, as the diagram pages set it up at start-up: the box, or
// the free foot, at the end farther from the middle of the page area comes to that middle.

#include <gtest/gtest.h>

#include <cmath>

#include "diagram/diagramPages.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "toolLinkSupport.h"

namespace {

class CentreOnLinks : public toolTest::DiagramTools {
 protected:
  CentreOnLinks() { toolCenter::linkFarEnd = nullptr; }
  void SetUp() override {
    DiagramTools::SetUp();
    diagramPages::lendPages();
  }
  // The middle of the page area, in page units at the present scroll.
  Ref<bPoint> middle() {
    const double w = topo->ctx->wh ? topo->ctx->wh->x : double(canvas->Width());
    const double h = topo->ctx->wh ? topo->ctx->wh->y : double(canvas->Height());
    auto p = make<bPoint>(topo->interfaceLeftWidth + w / 2, topo->interfaceTopHeight + h / 2);
    return mathAndGraphics::pix2world(p, topo->ctx);
  }
  // Clicks the link with the centre tool and lets the scroll run to its end; the page point then shown
  // at the middle of the page area.
  Ref<bPoint> centreOn(const Ref<trovLink>& link) {
    use(qelToolUtils::theToolCentering);
    uiDriver::Found f =
        driver->find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(link); }, "the link");
    EXPECT_TRUE(f);
    if (!f) return nullptr;
    EXPECT_TRUE(driver->click(f));
    driver->wait(1000);
    EXPECT_FALSE(topo->panAnimated);
    return middle();
  }
  Ref<trovLink> freeEnded(const Ref<trovBox>& from, double x, double y) {
    Ref<trovLink> l = trovLink::create(topo, from->getCenter());
    topo->newIDforObject(l);
    l->footAttach(0, from);
    l->foot[1]->moveTo(x, y);
    l->recalcIntern(true);
    topo->contentObjectInsert(l, -1);
    return l;
  }
  static void expectNear(const Ref<bPoint>& got, const Ref<bPoint>& want) {
    ASSERT_TRUE(got && want);
    EXPECT_NEAR(got->x, want->x, 1.0);
    EXPECT_NEAR(got->y, want->y, 1.0);
  }
};

TEST_F(CentreOnLinks, TheBoxAtTheFarEndComesToTheMiddle) {
  const Ref<bPoint> q = middle();
  // End 0 lies nearer to the middle by the product of the distances: the box of end 1 is centred.
  Ref<trovBox> nearBox = box(q->x - 250, q->y - 120, "near");
  Ref<trovBox> farBox = box(q->x + 300, q->y + 200, "far");
  Ref<trovLink> l = toolTest::joinedLink(topo, nearBox, farBox);
  driver->redraw();
  const double a0 = std::fabs(l->xyFoot[0]->x - q->x) * std::fabs(l->xyFoot[0]->y - q->y);
  const double a1 = std::fabs(l->xyFoot[1]->x - q->x) * std::fabs(l->xyFoot[1]->y - q->y);
  ASSERT_LT(a0, a1);
  expectNear(centreOn(l), farBox->getBounds()->center(make<bPoint>(0, 0)));
}

TEST_F(CentreOnLinks, FeetOnTheLineThroughTheMiddleTakeTheFirstEnd) {
  const Ref<bPoint> q = middle();
  Ref<trovBox> first = box(q->x - 300, q->y, "first");
  Ref<trovBox> second = box(q->x + 250, q->y, "second");
  Ref<trovLink> l = toolTest::joinedLink(topo, first, second);
  driver->redraw();
  ASSERT_DOUBLE_EQ(l->xyFoot[0]->y, q->y);
  ASSERT_DOUBLE_EQ(l->xyFoot[1]->y, q->y);
  expectNear(centreOn(l), first->getBounds()->center(make<bPoint>(0, 0)));
}

TEST_F(CentreOnLinks, AFreeFarEndCentresItsFoot) {
  const Ref<bPoint> q = middle();
  Ref<trovBox> from = box(q->x - 60, q->y - 40, "from");
  Ref<trovLink> l = freeEnded(from, q->x + 380, q->y + 240);
  driver->redraw();
  ASSERT_FALSE(l->linkedObjectRef[1]);
  expectNear(centreOn(l), make<bPoint>(q->x + 380, q->y + 240));
}

}  // namespace
