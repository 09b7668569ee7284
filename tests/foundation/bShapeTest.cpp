// Bezier shapes: flattening, turning, scaling, moving, copies and the control polygon.

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/bShape.h"
#include "graphics/bGraphics.h"
#include "traceCapture.h"

namespace {

// Records the lines a shape asks the surface to draw.
class LineRecorder : public bGraphics {
 public:
  struct Line {
    double x1, y1, x2, y2;
  };
  std::vector<Line> lines;
  void drawLine(double x1, double y1, double x2, double y2, bool inWorld) override {
    EXPECT_TRUE(inWorld);
    lines.push_back({x1, y1, x2, y2});
  }
};

Ref<bShape> shapeOf(std::initializer_list<std::pair<double, double>> points) {
  Ref<bShape> s = make<bShape>();
  for (auto [x, y] : points) s->append(make<bPoint>(x, y));
  return s;
}

}  // namespace

TEST(bShape, PolygonSizes) {
  Ref<bShape> empty = make<bShape>();
  EXPECT_TRUE(empty->polygon.empty());  // nothing before the first adjusting
  empty->adjust();
  EXPECT_EQ(empty->polygon, std::vector<double>{0});
  EXPECT_TRUE(empty->lineTemp.empty());
  empty->polygon = {0, 1, 2};
  empty->adjustAsIs(100);
  EXPECT_EQ(empty->polygon, (std::vector<double>{0, 1, 2}));

  Ref<bShape> one = shapeOf({{3, 4}});
  one->adjust();
  EXPECT_EQ(one->polygon, std::vector<double>{0});

  Ref<bShape> two = shapeOf({{1, 2}, {3, 4}});
  two->adjust();
  EXPECT_EQ(two->polygon, (std::vector<double>{0, 1, 2, 3, 4}));

  two->line[0]->setH2(2, 10);
  two->adjust();
  ASSERT_EQ(two->polygon.size(), 203u);
  EXPECT_EQ(two->polygon[1], 1);
  EXPECT_EQ(two->polygon[2], 2);
  EXPECT_EQ(two->polygon[201], 3);
  EXPECT_EQ(two->polygon[202], 4);
  two->adjust(0, 1, 1);
  EXPECT_EQ(two->polygon, (std::vector<double>{0, 1, 2, 3, 4}));

  // Straight, curved, straight: the anchor before the curve stands twice, the one after it once.
  Ref<bShape> mixed = shapeOf({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  mixed->line[1]->setH2(12, 5);
  mixed->adjust(0, 1, 4);
  EXPECT_EQ(mixed->polygon, (std::vector<double>{0, 0, 0, 10, 0, 10, 0, mixed->polygon[7], mixed->polygon[8],
                                                 mixed->polygon[9], mixed->polygon[10], mixed->polygon[11],
                                                 mixed->polygon[12], 20, 0, 30, 0}));
  EXPECT_EQ(mixed->polygon.size(), 17u);
}

TEST(bShape, TurningScalingAndMoving) {
  Ref<bShape> s = shapeOf({{10, 0}, {20, 0}});
  s->line[1]->setH1(15, 5);
  s->adjust(std::numbers::pi / 2);
  EXPECT_NEAR(s->lineTemp[0]->x, 0, 1e-12);
  EXPECT_NEAR(s->lineTemp[0]->y, 10, 1e-12);
  EXPECT_NEAR(s->lineTemp[1]->h1->x, -5, 1e-12);
  EXPECT_NEAR(s->lineTemp[1]->h1->y, 15, 1e-12);

  s->adjust(0, 2);
  EXPECT_EQ(s->lineTemp[1]->x, 40);
  EXPECT_EQ(s->lineTemp[1]->h1->x, 30);
  EXPECT_EQ(s->lineTemp[1]->h1->y, 10);
  EXPECT_EQ(s->lineTemp[0]->h1, nullptr);
  EXPECT_EQ(s->lineTemp[0]->h2, nullptr);
  EXPECT_EQ(s->line[1]->x, 20);  // the model stays

  Ref<bShape> m = shapeOf({{1, 2}, {3, 4}});
  m->adjust();
  m->moveTo(5, 7);
  m->moveTo(5, 7);
  EXPECT_EQ(m->polygon, (std::vector<double>{0, 11, 16, 13, 18}));
}

TEST(bShape, AdjustAsIsIsStable) {
  Ref<bShape> s = shapeOf({{0, 0}, {10, 10}, {20, 0}});
  s->line[0]->setH2(0, 10);
  s->line[1]->setH1(5, 15);
  s->adjustAsIs(20);
  std::vector<double> first = s->polygon;
  Ref<bPointplex> kept = s->lineTemp[0];
  s->adjustAsIs(20);
  EXPECT_EQ(s->polygon, first);
  EXPECT_EQ(s->lineTemp[0].get(), kept.get());  // updated in place
  s->adjust(0, 1, 20);
  EXPECT_EQ(s->polygon, first);
  EXPECT_NE(s->lineTemp[0].get(), s->line[0].get());
}

TEST(bShape, DuplicateIsIndependent) {
  Ref<bShape> s = shapeOf({{0, 0}, {10, 10}, {20, 0}});
  s->line[1]->setH1(5, 15);
  s->line[1]->setH2(15, 15);
  s->adjust();
  s->setStamp();
  Ref<bShape> d = s->duplicate();
  EXPECT_TRUE(d->polygon.empty());
  EXPECT_TRUE(d->lineTemp.empty());
  EXPECT_EQ(d->stamp(), 0);
  d->adjust();
  EXPECT_EQ(d->polygon, s->polygon);
  d->line[1]->h1->x = 99;
  d->line[0]->x = -4;
  EXPECT_EQ(s->line[1]->h1->x, 5);
  EXPECT_EQ(s->line[0]->x, 0);
  EXPECT_NE(d->line[1].get(), s->line[1].get());

  s->empty();
  EXPECT_TRUE(s->line.empty());
  EXPECT_TRUE(s->polygon.empty());
}

TEST(bShape, LineDrawClosesTheControlPolygonAndDumpsTrace) {
  Ref<bShape> s = shapeOf({{0, 0}, {10, 0}, {10, 10}});
  Ref<LineRecorder> g = make<LineRecorder>();
  s->lineDraw(g);
  ASSERT_EQ(g->lines.size(), 3u);
  EXPECT_EQ(g->lines[2].x1, 10);
  EXPECT_EQ(g->lines[2].y1, 10);
  EXPECT_EQ(g->lines[2].x2, 0);
  EXPECT_EQ(g->lines[2].y2, 0);
  EXPECT_EQ(g->penWidth, 1);

  Ref<bShape> handles = shapeOf({{0, 0}, {10, 0}});
  handles->line[0]->setH2(2, 3);
  handles->line[1]->setH1(8, 3);
  Ref<LineRecorder> h = make<LineRecorder>();
  handles->lineDraw(h);
  ASSERT_EQ(h->lines.size(), 4u);  // anchor, handle 2, next handle 1, next anchor; then back
  EXPECT_EQ(h->lines[1].x1, 2);
  EXPECT_EQ(h->lines[1].x2, 8);

  TraceCapture traces;
  Ref<bShape> d = make<bShape>();
  d->polygon = {0, 1, 2, 3, 4};
  d->dump();
  EXPECT_EQ(traces.lines(), (std::vector<String>{"polygon", "x:1   3   ", "y:2   4   ", ""}));
}
