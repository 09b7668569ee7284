// Dragging on a diagram page of n boxes and n links for n = 100, 1,000 and 10,000, each drag over 30
// steps of the select tool with the redraw of a 1920 x 1080 window after each: one box that ten links
// join, and 100 selected boxes. Every step lays out again each link that is not dragged and tests each
// one against the leading box, so the steps alone are timed too, to show that they grow with the page and
// no faster; at 1,000 the step with its redraw stands beside the 16 ms frame. The peer does the same work
// with Qt: moving the dragged rectangles, setting every line's QLineF from its two rectangles, and
// painting the rectangles, texts and lines.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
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
// redraw when asked.
double dragBenchOurs(dragBenchPage& p, int selected, bool redraw) {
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
  const double total = bench::seconds(
      [&] {
        p.page->toolSelectDragBegin(ev, leader);
        for (int s = 1; s <= dragBenchSteps; ++s) {
          const double dx = 7.0 * s, dy = 3.0 * s;
          p.page->toolSelectDragDuring(ev, from, make<bPoint>(from->x + dx, from->y + dy), dx, dy, leader);
          if (redraw) p.page->drawVisible(ev, g, nullptr);
        }
        p.page->toolSelectDragEnd(ev);
      },
      3);
  tool->pickObj = nullptr;
  return total / dragBenchSteps;
}

double dragBenchPeer(int n, int selected, bool redraw) {
  std::vector<QRectF> rects;
  for (int i = 0; i < n; ++i) rects.emplace_back(160.0 * (i % 100) - 50, 110.0 * (i / 100) - 12, 100, 24);
  std::vector<QLineF> lines(static_cast<size_t>(n));
  QImage image(1920, 1080, QImage::Format_RGB32);
  const double total = bench::seconds(
      [&] {
        for (int s = 1; s <= dragBenchSteps; ++s) {
          for (int i = 0; i < selected; ++i) rects[size_t(i)].translate(7, 3);
          for (int i = 0; i < n; ++i)
            lines[size_t(i)] = QLineF(rects[size_t(dragBenchFrom(i))].center(),
                                      rects[size_t(dragBenchOther(i, n))].center());
          bench::keep(lines);
          if (!redraw) continue;
          QPainter painter(&image);
          painter.fillRect(image.rect(), Qt::white);
          for (int i = 0; i < n; ++i) {
            painter.drawRect(rects[size_t(i)]);
            painter.drawText(rects[size_t(i)], QStringLiteral("Box %1").arg(i));
            painter.drawLine(lines[size_t(i)]);
          }
        }
      },
      3);
  return total / dragBenchSteps;
}

void dragBenchRun(int n) {
  dragBenchPage p;
  dragBenchFill(p, n);
  const std::string size = std::to_string(n) + " + " + std::to_string(n);
  const double frame = 0.016;
  struct Case {
    const char* name;
    int selected;
  };
  for (const Case& c : {Case{"1 box, 10 links", 1}, Case{"100 boxes", 100}}) {
    const std::string name = c.name;
    const double withRedraw = dragBenchOurs(p, c.selected, true);
    bench::row("drag step alone: " + name, size, dragBenchOurs(p, c.selected, false), "QLineF per link",
               dragBenchPeer(n, c.selected, false));
    bench::row("drag step + redraw: " + name, size, withRedraw, "QPainter, QLineF per link",
               dragBenchPeer(n, c.selected, true));
    if (n == 1000) bench::row("drag step + redraw: " + name, size, withRedraw, "the 16 ms frame", frame);
  }
}

void runDiagramDrag() {
  globQEL::init();
  bSerialFactory::create();
  globElastikers::initGlobElastickers();
  for (int n : {100, 1000, 10000}) dragBenchRun(n);
}

bench::Group diagramDragGroup("diagramDrag", runDiagramDrag);

}  // namespace
