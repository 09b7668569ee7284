// Dragging one link end across a diagram page of n boxes and n links (n = 100, 1,000 and 10,000): a press
// on the end, 30 drag steps over boxes and empty page, each with a redraw at 1920 x 1080, and the release.
// The time is per step. The peer draws as many rectangles and lines with QPainter and finds the closest
// of four points of one rectangle, once a step; the step with its redraw stands beside the 16 ms frame too.
// Each redraw is the window's: the view and its finder cleared, then the page drawn on both.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/bSerialFactory.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace {

class footBenchDocument : public qelDocument {};

constexpr int footBenchSteps = 30;

void footBenchRun(int n, double& stepAt100) {
  Ref<footBenchDocument> doc = qelDocument::createWindowless<footBenchDocument>(Integer(1));
  Ref<trovTopoView> page = trovTopoView::create(doc->depot->asIDsystem());
  std::vector<Ref<trovBox>> boxes;
  for (int i = 0; i < n; ++i) {
    Ref<trovBox> box = trovBox::create(page, "rect");
    page->newIDforObject(box);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box " + std::to_string(i), nullptr);
    box->myEditor->recalcIntern();
    box->moveTo(160.0 * (i % 100), 110.0 * (i / 100));
    page->contentObjectInsert(box, -1);
    boxes.push_back(box);
  }
  Ref<trovLink> dragged;
  for (int i = 0; i < n; ++i) {
    Ref<trovLink> link = trovLink::create(page, boxes[size_t(i)]->loc);
    page->newIDforObject(link);
    link->automaticShortDistMode = i % 2;
    link->footAttach(0, boxes[size_t(i)]);
    link->footAttach(1, boxes[size_t((i * 7 + 1) % n)]);
    link->recalcIntern(true);
    page->contentObjectInsert(link, -1);
    if (!dragged) dragged = link;
  }
  page->ctx->z = 1;
  page->ctx->sx = 0;
  page->ctx->sy = 0;
  auto canvas = make<uiCanvas>();
  canvas->theWorld = page;
  Ref<Picture> pic = Picture::create(1920, 1080, 32);
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  Ref<Picture> finderPic = Picture::create(1920, 1080, 32);
  Ref<bGraphics> finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
  finder->initIDALL();
  const std::string size = std::to_string(n) + " + " + std::to_string(n);

  // One drag across the page, with or without the redraw after each step.
  auto dragAcross = [&](bool redraw) {
    const Ref<trovFoot>& f = dragged->foot[1];
    auto press = make<uiEvent>(canvas);
    press->mousex = f->loc->x;
    press->mousey = f->loc->y;
    f->mouseDown(press);
    for (int s = 1; s <= footBenchSteps; ++s) {
      // Along the first row of boxes: every other step over a box, the others between two.
      const int column = s % 10;
      auto step = make<uiEvent>(canvas);
      step->mousex = 160.0 * column + (s % 2 ? 0 : 80);
      step->mousey = 0;
      step->sp = s % 2 ? Ref<uiSprite>(boxes[size_t(column % n)]) : nullptr;
      f->mouseDrag(press, step);
      if (redraw) {
        g->clearAll();
        finder->clearAll();
        page->drawVisible(nullptr, g, finder);
      }
    }
    f->mouseUp(press, press);
  };
  const double ours = bench::seconds([&] { dragAcross(true); });
  const double oursStep = bench::seconds([&] { dragAcross(false); });
  QImage image(1920, 1080, QImage::Format_RGB32);
  const double theirs = bench::seconds([&] {
    for (int s = 1; s <= footBenchSteps; ++s) {
      QPainter painter(&image);
      for (int i = 0; i < n; ++i) {
        const QRectF r(160.0 * (i % 100) - 50, 110.0 * (i / 100) - 12, 100, 24);
        if (r.left() > 1920 || r.top() > 1080) continue;
        painter.drawRect(r);
        const int j = (i * 7 + 1) % n;
        painter.drawLine(QLineF(r.center(), QPointF(160.0 * (j % 100), 110.0 * (j / 100))));
      }
      const QRectF target(160.0 * (s % 10) - 50, -12, 100, 24);
      const QPointF hooks[] = {{target.center().x(), target.top()},
                               {target.right(), target.center().y()},
                               {target.center().x(), target.bottom()},
                               {target.left(), target.center().y()}};
      double best = 1e300;
      for (const QPointF& h : hooks) best = std::min(best, QLineF(h, QPointF(160.0 * (s % 10), 0)).length());
      bench::keep(best);
    }
  });
  bench::row("drag a link end, per step with redraw", size, ours / footBenchSteps,
             "QPainter rects and lines, closest hook", theirs / footBenchSteps);
  bench::row("budget: drag a link end, per step with redraw", size, ours / footBenchSteps, "the 16 ms frame",
             0.016);
  // Without the redraw the step has no peer doing its work: beside itself at 100, so that its growth shows.
  if (stepAt100 == 0) stepAt100 = oursStep / footBenchSteps;
  bench::row("budget: drag a link end, per step without redraw", size, oursStep / footBenchSteps,
             "the same at 100 + 100", stepAt100);
}

void runDiagramFoot() {
  globQEL::init();
  bSerialFactory::create();
  globElastikers::initGlobElastickers();
  double stepAt100 = 0;
  // FOOT_BENCH_PAGES=10000 runs that size alone, for a profiler.
  const char* only = std::getenv("FOOT_BENCH_PAGES");
  for (int n : bench::sizes({100, 1000, 10000}))
    if (!only || std::atoi(only) == n) footBenchRun(n, stepAt100);
}

bench::Group diagramFootGroup("diagramFoot", runDiagramFoot);

}  // namespace
