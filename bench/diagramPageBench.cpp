// A diagram page of n boxes and n links (straight and curved, each joining two boxes) for n = 100, 1,000
// and 10,000: opening it from its store with the links found again by number, a full redraw at 1920 x 1080
// at zoom 1 and 0.5, re-placing every link once, and copying everything and pasting it. The peers do the
// same jobs with Qt: a QDataStream of the same values read back into a hash from number to box, a
// QPainter drawing the same boxes, texts, lines and heads in the window, and QLineF ends set from the box
// centres.
#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "diagramBenchSupport.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "storeBytesBenchSupport.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace {

class pageBenchDocument : public qelDocument {};

struct pageBenchPage {
  Ref<pageBenchDocument> doc = qelDocument::createWindowless<pageBenchDocument>(Integer(1));
  Ref<trovTopoView> page;
  std::vector<Ref<trovBox>> boxes;
  std::vector<Ref<trovLink>> links;
};

void pageBenchFill(pageBenchPage& p, int n) {
  p.page = trovTopoView::create(p.doc->depot->asIDsystem());
  p.boxes = bench::diagramBoxes(p.page, n);
  for (int i = 0; i < n; ++i)
    p.links.push_back(bench::diagramJoin(p.page, p.boxes[size_t(i)], p.boxes[size_t((i * 7 + 1) % n)],
                                         i % 2 ? "curve" : "straight"));
}

// Without what the page kept of its last frame, every pixel is painted again, as after a scroll or at
// the first frame.
double pageBenchRedraw(const Ref<trovTopoView>& page, double zoom, bool nothingKept) {
  Ref<Picture> pic = Picture::create(1920, 1080, 32);
  auto ctx = make<bGContext>();
  ctx->z = zoom;
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
  // On a window cleared first, as the canvas clears it before each frame.
  return bench::seconds([&] {
    if (nothingKept) page->keptDrawing().forget();
    g->clearAll();
    page->drawVisible(nullptr, g, nullptr);
  });
}

// The same boxes, texts, lines (every other one curved) and heads, those in the window, antialiased as
// the page draws them.
double pageBenchPeerRedraw(int n, double zoom) {
  QImage image(1920, 1080, QImage::Format_RGB32);
  static const QPolygonF arrow({{0, 0}, {-14, 4}, {-8, 0}, {-14, -4}, {0, 0}});
  const QRectF shown(0, 0, 1920 / zoom, 1080 / zoom);
  return bench::seconds([&] {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    for (int i = 0; i < n; ++i) {
      const QRectF r(160.0 * (i % 100) - 50, 110.0 * (i / 100) - 12, 100, 24);
      if (shown.intersects(r)) {
        painter.setBrush(Qt::white);
        painter.drawRect(r);
        painter.drawText(r, QStringLiteral("Box %1").arg(i));
      }
      const int j = (i * 7 + 1) % n;
      const QPointF a = r.center(), b(160.0 * (j % 100), 110.0 * (j / 100));
      if (!shown.intersects(QRectF(a, b).normalized().adjusted(-60, -60, 60, 60))) continue;
      painter.setBrush(Qt::NoBrush);
      if (i % 2) {
        QPainterPath path(a);
        const QPointF mid = (a + b) / 2;
        path.cubicTo(mid + QPointF(0, 50), mid - QPointF(0, 50), b);
        painter.drawPath(path);
      } else {
        painter.drawLine(QLineF(a, b));
      }
      QTransform turn;
      turn.translate(b.x(), b.y());
      turn.rotateRadians(std::atan2(b.y() - a.y(), b.x() - a.x()));
      painter.setBrush(Qt::black);
      painter.drawPolygon(turn.map(arrow));
    }
  });
}

// The figures at 1,000, beside which those at 10,000 show the growth.
struct pageBenchAt1000 {
  double open = 0, copy = 0;
};

void pageBenchRun(int n, pageBenchAt1000& at1000) {
  pageBenchPage p;
  pageBenchFill(p, n);
  const std::string size = std::to_string(n) + " + " + std::to_string(n);
  const String bytes = bench::storeBytes(p.doc->depot);
  const Integer number = p.page->privID->no;

  // Each opening keeps its store and page: the time is the reading and linking, not the freeing of the
  // page opened before.
  Ref<trovTopoView> opened;
  std::vector<std::pair<Ref<ddDepot>, Ref<trovTopoView>>> kept;
  const double ours = bench::seconds([&] {
    Ref<ddDepot> store = bench::storeFromBytes(bytes);
    opened = trovTopoView::create(store->toID(Variant(number)));
    kept.emplace_back(store, opened);
  });
  QByteArray peerBytes;
  {
    QDataStream out(&peerBytes, QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i)
      out << qint32(i) << 160.0 * (i % 100) << 110.0 * (i / 100) << QString("Box %1").arg(i);
    for (int i = 0; i < n; ++i) out << qint32(i) << qint32((i * 7 + 1) % n);
  }
  const double theirs = bench::seconds([&] {
    QDataStream in(peerBytes);
    QHash<qint32, QRectF> byNumber;
    for (int i = 0; i < n; ++i) {
      qint32 k;
      double x, y;
      QString t;
      in >> k >> x >> y >> t;
      byNumber.insert(k, QRectF(x - 50, y - 12, 100, 24));
    }
    std::vector<QLineF> lines;
    for (int i = 0; i < n; ++i) {
      qint32 a, b;
      in >> a >> b;
      lines.emplace_back(byNumber.value(a).center(), byNumber.value(b).center());
    }
    bench::keep(lines.size());
  });
  bench::row("open page, links by number", size, ours, "QDataStream into a QHash", theirs);
  if (n == 1000) at1000.open = ours;
  if (n == 10000) bench::row("open page, growth", size, ours, "the same at 1000 + 1000", at1000.open);

  for (double zoom : {1.0, 0.5}) {
    const std::string z = zoom == 1.0 ? "1" : "0.5";
    const double peer = pageBenchPeerRedraw(n, zoom);
    bench::row("redraw 1920x1080 zoom " + z, size, pageBenchRedraw(opened, zoom, false),
               "QPainter boxes, texts, lines, heads", peer);
    bench::row("redraw 1920x1080 zoom " + z + ", nothing kept", size, pageBenchRedraw(opened, zoom, true),
               "QPainter boxes, texts, lines, heads", peer);
  }

  const double oursPlace = bench::seconds([&] {
    for (const Ref<trovLink>& l : p.links) l->recalcIntern(false);
  });
  std::vector<QLineF> peerLines(static_cast<size_t>(n), QLineF());
  const double theirsPlace = bench::seconds([&] {
    for (int i = 0; i < n; ++i) {
      const int j = (i * 7 + 1) % n;
      peerLines[size_t(i)] =
          QLineF(160.0 * (i % 100), 110.0 * (i / 100) + 12, 160.0 * (j % 100), 110.0 * (j / 100) - 12);
    }
  });
  bench::row("re-place every link", size, oursPlace, "QLineF from box centres", theirsPlace);

  auto clip = make<bClipboard>();
  auto canvas = make<uiCanvas>();
  canvas->theWorld = p.page;
  auto ev = make<uiEvent>(canvas);
  const double oursCopy = bench::seconds(
      [&] {
        p.page->selectAll(ev);
        p.page->clipCopy(ev, clip);
        p.page->clipPaste(ev, clip);
      },
      1);
  const double theirsCopy = bench::seconds(
      [&] {
        QHash<int, int> copies;
        std::vector<QRectF> rects;
        for (int i = 0; i < 2 * n; ++i) {
          copies.insert(i, 2 * n + i);
          rects.emplace_back(160.0 * (i % 100), 110.0 * (i / 100), 100, 24);
        }
        bench::keep(copies.size() + rects.size());
      },
      1);
  bench::row("copy all and paste", size, oursCopy, "QHash of copies", theirsCopy);
  if (n == 1000) at1000.copy = oursCopy;
  if (n == 10000)
    bench::row("copy all and paste, growth", size, oursCopy, "the same at 1000 + 1000", at1000.copy);
}

void runDiagramPage() {
  globQEL::init();
  // The program registers its paint styles' reader at start: without it every opened style is read as raw
  // bytes and replaced.
  globQEL::initPaintPersistent();
  bSerialFactory::create();
  globElastikers::initGlobElastickers();
  pageBenchAt1000 at1000;
  // DIAGRAM_PAGE_BOXES=1000 in the environment runs that size alone, for a profiler.
  const char* only = std::getenv("DIAGRAM_PAGE_BOXES");
  for (int n : bench::sizes({100, 1000, 10000}))
    if (!only || std::atoi(only) == n) pageBenchRun(n, at1000);
}

bench::Group diagramPageGroup("diagramPage", runDiagramPage);

}  // namespace
