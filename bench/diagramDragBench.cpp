// Dragging on a diagram page of n boxes and n links for n = 100, 1,000 and 10,000, each drag over 30
// steps of the select tool with the redraw of a 1920 x 1080 window after each: one box that ten links
// join, and 100 selected boxes. A step re-places the links of the dragged boxes and looks only at the
// free link ends near the leading box, while the drag's begin gathers the page's snap guides and free
// ends: the steps alone are timed with and without their share of the begin and drop, beside the same
// at 100, so that their growth shows; the step with its redraw stands beside the 16 ms frame. The peer of
// the step with its redraw does the same work with a QGraphicsScene of the same boxes, texts, lines and
// heads: moving the dragged rectangles, setting the lines and heads of the boxes that moved, and rendering
// the window antialiased.
#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "diagramBenchSupport.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "study/records/globElastikers.h"
#include "tools/toolSelect.h"

namespace {

constexpr int dragBenchSteps = 30;

class dragBenchDocument : public qelDocument {};

// Box i at (160 (i mod 100), 110 (i div 100)). Links 0 to 9 join box 0 to boxes 1 to 10; link i from 10 on
// joins box i to box 7i + 1 (mod n).
int dragBenchOther(int i, int n) {
  return i < 10 ? i + 1 : (i * 7 + 1) % n;
}
int dragBenchFrom(int i) {
  return i < 10 ? 0 : i;
}

struct dragBenchPage {
  Ref<dragBenchDocument> doc = qelDocument::createWindowless<dragBenchDocument>(Integer(1));
  Ref<trovTopoView> page;
  std::vector<Ref<trovBox>> boxes;
};

void dragBenchFill(dragBenchPage& p, int n) {
  p.page = trovTopoView::create(p.doc->depot->asIDsystem());
  p.boxes = bench::diagramBoxes(p.page, n);
  for (int i = 0; i < n; ++i)
    bench::diagramJoin(p.page, p.boxes[size_t(dragBenchFrom(i))], p.boxes[size_t(dragBenchOther(i, n))]);
}

// One step's time: the drag of the selection led by the first selected box, each step followed by the
// redraw when asked. The whole drag counts, its begin and drop shared among its steps; the steps alone,
// what the pupil waits for at each move, are timed too, and the begin and drop of one drag.
struct dragBenchTimes {
  double perStep = 0, stepsOnly = 0, beginAndDrop = 0;
};
dragBenchTimes dragBenchOurs(dragBenchPage& p, int selected, bool redraw) {
  auto canvas = make<uiCanvas>();
  canvas->theWorld = p.page;
  auto ev = make<uiEvent>(canvas);
  auto tool = make<toolSelect>();
  ev->target = tool;
  Ref<Picture> pic = Picture::create(1920, 1080, 32);
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  p.page->selectClear(ev);
  for (int i = 0; i < selected; ++i) p.page->selectAdd(p.boxes[size_t(i)]);
  Ref<trovBox> leader = p.boxes[0];
  tool->pickObj = leader;
  auto from = make<bPoint>(leader->loc->x, leader->loc->y);
  using clock = std::chrono::steady_clock;
  auto secs = [](clock::duration d) { return std::chrono::duration<double>(d).count(); };
  dragBenchTimes best{1e300, 1e300, 1e300};
  for (int run = 0; run < (bench::smoke() ? 1 : 3); ++run) {
    const auto start = clock::now();
    p.page->toolSelectDragBegin(ev, leader);
    const auto begun = clock::now();
    for (int s = 1; s <= dragBenchSteps; ++s) {
      const double dx = 7.0 * s, dy = 3.0 * s;
      p.page->toolSelectDragDuring(ev, from, make<bPoint>(from->x + dx, from->y + dy), dx, dy, leader);
      if (redraw) {
        // On a window cleared first, as the canvas clears it before each frame.
        g->clearAll();
        p.page->drawVisible(ev, g, nullptr);
      }
    }
    const auto stepped = clock::now();
    p.page->toolSelectDragEnd(ev);
    const auto dropped = clock::now();
    best.perStep = std::min(best.perStep, secs(dropped - start) / dragBenchSteps);
    best.stepsOnly = std::min(best.stepsOnly, secs(stepped - begun) / dragBenchSteps);
    best.beginAndDrop = std::min(best.beginAndDrop, secs(begun - start) + secs(dropped - stepped));
  }
  tool->pickObj = nullptr;
  return best;
}

// The peer: a QGraphicsScene of the same boxes (a rectangle with its text) and lines with their heads;
// each step moves the selected rectangles, sets the lines and heads of the boxes that moved from their two
// rectangles, and renders the scene into the 1920 x 1080 window.
double dragBenchPeer(int n, int selected) {
  QGraphicsScene scene;
  std::vector<QGraphicsRectItem*> rects;
  for (int i = 0; i < n; ++i) {
    QGraphicsRectItem* r = scene.addRect(QRectF(-50, -12, 100, 24));
    r->setPos(160.0 * (i % 100), 110.0 * (i / 100));
    auto* text = new QGraphicsSimpleTextItem(QStringLiteral("Box %1").arg(i), r);
    text->setPos(-40, -10);
    rects.push_back(r);
  }
  std::vector<QGraphicsLineItem*> lines;
  // Each line ends in its head, turned with it.
  std::vector<QGraphicsPolygonItem*> heads;
  static const QPolygonF arrow({{0, 0}, {-14, 4}, {-8, 0}, {-14, -4}, {0, 0}});
  auto setLine = [&](int l) {
    const QLineF line(rects[size_t(dragBenchFrom(l))]->pos(), rects[size_t(dragBenchOther(l, n))]->pos());
    lines[size_t(l)]->setLine(line);
    heads[size_t(l)]->setPolygon(
        QTransform().translate(line.p2().x(), line.p2().y()).rotate(-line.angle()).map(arrow));
  };
  std::vector<std::vector<int>> linesOf(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    lines.push_back(scene.addLine(QLineF()));
    heads.push_back(scene.addPolygon(QPolygonF(), QPen(Qt::black), QBrush(Qt::black)));
    setLine(i);
    linesOf[size_t(dragBenchFrom(i))].push_back(i);
    linesOf[size_t(dragBenchOther(i, n))].push_back(i);
  }
  QImage image(1920, 1080, QImage::Format_RGB32);
  const QRectF window(0, 0, 1920, 1080);
  const double total = bench::seconds(
      [&] {
        for (int s = 1; s <= dragBenchSteps; ++s) {
          for (int i = 0; i < selected; ++i) rects[size_t(i)]->moveBy(7, 3);
          for (int i = 0; i < selected; ++i)
            for (int l : linesOf[size_t(i)]) setLine(l);
          image.fill(Qt::white);
          QPainter painter(&image);
          // Antialiased, as the page draws.
          painter.setRenderHint(QPainter::Antialiasing);
          scene.render(&painter, window, window);
        }
        for (int i = 0; i < selected; ++i)
          rects[size_t(i)]->moveBy(-7.0 * dragBenchSteps, -3.0 * dragBenchSteps);
      },
      3);
  return total / dragBenchSteps;
}

// DRAG_BENCH_ONLY=alone or redraw runs that step of the one box alone, without its peer, for a profiler
// (with DRAG_BENCH_PAGES=10000, at that size alone).
void dragBenchRun(int n, std::vector<double>& stepsAt100) {
  dragBenchPage p;
  dragBenchFill(p, n);
  if (const char* only = std::getenv("DRAG_BENCH_ONLY")) {
    const double step = dragBenchOurs(p, 1, std::string(only) == "redraw").perStep;
    bench::row(std::string("drag step, ") + only + ": 1 box, 10 links", std::to_string(n), step,
               "the 16 ms frame", 0.016);
    return;
  }
  const std::string size = std::to_string(n) + " + " + std::to_string(n);
  const double frame = 0.016;
  struct Case {
    const char* name;
    int selected;
  };
  size_t k = 0;
  for (const Case& c : {Case{"1 box, 10 links", 1}, Case{"100 boxes", 100}}) {
    const std::string name = c.name;
    const dragBenchTimes withRedraw = dragBenchOurs(p, c.selected, true);
    const dragBenchTimes alone = dragBenchOurs(p, c.selected, false);
    // The step alone has no peer doing its work: at 100 it stands beside the frame, above beside itself
    // at 100, so that its growth shows; so do the steps without their drag's begin and drop.
    if (stepsAt100.size() <= k) {
      stepsAt100.push_back(alone.perStep);
      stepsAt100.push_back(alone.stepsOnly);
      bench::row("budget: drag step alone: " + name, size, alone.perStep, "the 16 ms frame", frame);
      bench::row("budget: drag step alone, steps only: " + name, size, alone.stepsOnly, "the 16 ms frame",
                 frame);
    } else {
      bench::row("budget: drag step alone: " + name, size, alone.perStep, "the same at 100 + 100",
                 stepsAt100[k]);
      bench::row("budget: drag step alone, steps only: " + name, size, alone.stepsOnly,
                 "the same at 100 + 100", stepsAt100[k + 1]);
    }
    k += 2;
    bench::row("budget: drag begin and drop: " + name, size, alone.beginAndDrop, "the 16 ms frame", frame);
    bench::row("drag step + redraw: " + name, size, withRedraw.perStep, "QGraphicsScene, same items",
               dragBenchPeer(n, c.selected));
    bench::row("budget: drag step + redraw: " + name, size, withRedraw.perStep, "the 16 ms frame", frame);
  }
}

void runDiagramDrag() {
  globQEL::init();
  bSerialFactory::create();
  globElastikers::initGlobElastickers();
  std::vector<double> stepsAt100;
  const char* only = std::getenv("DRAG_BENCH_PAGES");
  for (int n : bench::sizes({100, 1000, 10000}))
    if (!only || std::atoi(only) == n) dragBenchRun(n, stepsAt100);
}

bench::Group diagramDragGroup("diagramDrag", runDiagramDrag);

}  // namespace
