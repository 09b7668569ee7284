// Pages of a damaged file: offsets at the ends of the Integer range and zoom factors beyond the five
// steps.

#include <cmath>
#include <limits>
#include <string>

#include "canvas/scrollMetrics.h"
#include "framework/view/pageSupport.h"
#include "store/pGContext.h"

using namespace pageTest;

namespace {
constexpr Integer least = std::numeric_limits<Integer>::min();
constexpr Integer greatest = std::numeric_limits<Integer>::max();

// A page built on a record whose stored context the test chose.
Ref<qelView> pageStoredWith(const Ref<ddDepot>& store, Integer sx, Integer sy, double z) {
  auto id = store->asIDsystem();
  auto bag = make<ddStuff>();
  bag->setGather(id);
  auto stored = make<pGContext>();
  stored->sx = sx;
  stored->sy = sy;
  stored->z = z;
  bag->setAt("GCONTEXT", Variant(stored));
  return qelView::create(id);
}

class DamagedContext : public Pages {};
}  // namespace

TEST_F(DamagedContext, ScrollDataOfAnOffsetAtTheEndsOfTheIntegerRange) {
  // A stored offset of -1e20 reads as the least Integer, whose opposite is no Integer.
  struct Case {
    Integer offset;
    double start;
    // Moves that push the offset further out.
    double windowBefore;
    double thumb;
  };
  for (const Case& c : {Case{least, (2147483648.0 + 30) / 2, 5000, 1e12},
                        Case{greatest, (30 - 2147483647.0) / 2, -1000, -1e12}}) {
    SCOPED_TRACE(c.offset);
    view->width = 600;
    view->height = 400;
    view->interfaceLeftWidth = 30;
    view->interfaceTopHeight = 30;
    view->ctx->sx = c.offset;
    view->ctx->sy = c.offset;
    view->ctx->z = 2;
    auto m = make<scrollMetrics>();
    m->scrollerChanged(200);
    view->getScrollData(m, 0);
    EXPECT_DOUBLE_EQ(m->vStart, c.start);
    EXPECT_DOUBLE_EQ(m->vDim, 285);
    view->getScrollData(m, 1);
    EXPECT_DOUBLE_EQ(m->vStart, c.start);
    EXPECT_DOUBLE_EQ(m->vDim, 185);
    // The window laid out again and the thumb dragged far: the offsets stay at the end of the range.
    view->ctx->wh = make<bPoint>(c.windowBefore, c.windowBefore);
    view->adjustCentered(ev, false, false);
    EXPECT_EQ(view->ctx->sx, c.offset);
    EXPECT_EQ(view->ctx->sy, c.offset);
    view->scrollDirectThumb(ev, c.thumb, 0);
    EXPECT_EQ(view->ctx->sx, c.offset);
  }
}

TEST_F(DamagedContext, AStoredZoomBeyondTheStepsIsTakenAsTheNearestStep) {
  struct Case {
    double stored;
    double z;
    Integer step;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c :
       {Case{1e-300, 0.75, 0}, Case{std::numeric_limits<double>::denorm_min(), 0.75, 0}, Case{0, 0.75, 0},
        Case{-2, 0.75, 0}, Case{-inf, 0.75, 0}, Case{0.5, 0.75, 0}, Case{0.9, 0.9, 1}, Case{1.2, 1.2, 3},
        Case{2, 4.0 / 3.0, 4}, Case{1e300, 4.0 / 3.0, 4}, Case{inf, 4.0 / 3.0, 4}, Case{nan, 1, 2}}) {
    SCOPED_TRACE(c.stored);
    auto page = pageStoredWith(doc->depot, 40, 50, c.stored);
    EXPECT_EQ(page->ctx->z, c.z);
    EXPECT_EQ(page->ctx->sx, 40);
    EXPECT_EQ(page->ctx->sy, 50);
    page->viewEntering(ev);
    EXPECT_EQ(page->curZoom, c.step);
    // The page's positions stay within the pixels of an Integer.
    auto m = make<scrollMetrics>();
    m->scrollerChanged(200);
    page->width = 600;
    page->height = 400;
    page->getScrollData(m, 0);
    EXPECT_TRUE(std::isfinite(m->vStart) && std::isfinite(m->vDim));
  }
}

TEST_F(DamagedContext, AStoredScrollBeyondThePagesReachIsBoundedOnOpening) {
  struct Case {
    Integer sx, sy;
    double z;
    Integer openedX, openedY;
  };
  for (const Case& c : {Case{-2000000000, 2000000000, 1, -200000000, 200000000},
                        Case{least, greatest, 4.0 / 3.0, -266666666, 266666666},
                        Case{greatest, least, 0.75, 150000000, -150000000},
                        Case{-199999999, 199999999, 1, -199999999, 199999999},
                        // Where the program places a page whose texts run far: read as stored.
                        Case{-40, 1500000, 1, -40, 1500000},
                        Case{-2200000, 2200000, 4.0 / 3.0, -2200000, 2200000}, Case{40, -50, 1, 40, -50}}) {
    SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy));
    auto page = pageStoredWith(doc->depot, c.sx, c.sy, c.z);
    EXPECT_EQ(page->ctx->sx, c.openedX);
    EXPECT_EQ(page->ctx->sy, c.openedY);
  }
}

TEST_F(DamagedContext, TheChromesNewEdgesMoveAnOffsetAtTheEndOfTheRangeNoFurther) {
  struct Case {
    Integer offset;
    Integer edgeBefore, edgeAfter;
    Integer synced;
  };
  for (const Case& c :
       {Case{least, 40, 40, least}, Case{least, 40, 100, least + 60}, Case{least + 10, 100, 0, least},
        Case{greatest, 0, 40, greatest}, Case{greatest - 10, 0, 30, greatest}, Case{-500, 40, 60, -480}}) {
    SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.edgeBefore) + "->" +
                 std::to_string(c.edgeAfter));
    view->width = 600;
    view->height = 400;
    view->interfaceLeftWidth = c.edgeBefore;
    view->interfaceTopHeight = c.edgeBefore;
    view->interfaceRightWidth = 0;
    view->interfaceBotHeight = 0;
    view->ctx->sx = c.offset;
    view->ctx->sy = c.offset;
    // The free area as the page last saw it, so that its centring leaves the offset where the edges put it.
    view->ctx->wh = make<bPoint>(600 - c.edgeAfter, 400 - c.edgeAfter);
    view->synchronizeScrollers(nullptr, nullptr, c.edgeAfter, 0, c.edgeAfter, 0);
    EXPECT_EQ(view->ctx->sx, c.synced);
    EXPECT_EQ(view->ctx->sy, c.synced);
    EXPECT_EQ(view->interfaceTopHeight, c.edgeAfter);
    EXPECT_EQ(view->interfaceLeftWidth, c.edgeAfter);
  }
}
