// A diagram page of n boxes and n links (straight and curved, each joining two boxes) for n = 100, 1,000
// and 10,000: opening it from its store with the links found again by number, a full redraw at 1920 x 1080
// at zoom 1 and 0.5, re-placing every link once, and copying everything and pasting it. The peers do the
// same jobs with Qt: a QDataStream of the same values read back into a hash from number to box, a
// QPainter drawing as many rectangles, lines and texts, and QLineF ends set from the box centres.
#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <cstdio>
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

double pageBenchRedraw(const Ref<trovTopoView>& page, double zoom) {
  Ref<Picture> pic = Picture::create(1920, 1080, 32);
  auto ctx = make<bGContext>();
  ctx->z = zoom;
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
  return bench::seconds([&] { page->drawVisible(nullptr, g, nullptr); });
}

double pageBenchPeerRedraw(int n, double zoom) {
  QImage image(1920, 1080, QImage::Format_RGB32);
  return bench::seconds([&] {
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    for (int i = 0; i < n; ++i) {
      const QRectF r(160.0 * (i % 100) - 50, 110.0 * (i / 100) - 12, 100, 24);
      painter.drawRect(r);
      painter.drawText(r, QStringLiteral("Box %1").arg(i));
      const int j = (i * 7 + 1) % n;
      painter.drawLine(QLineF(r.center(), QPointF(160.0 * (j % 100), 110.0 * (j / 100))));
    }
  });
}

void pageBenchRun(int n) {
  pageBenchPage p;
  pageBenchFill(p, n);
  const std::string size = std::to_string(n) + " + " + std::to_string(n);
  const String bytes = bench::storeBytes(p.doc->depot);
  const Integer number = p.page->privID->no;

  Ref<trovTopoView> opened;
  const double ours = bench::seconds([&] {
    Ref<ddDepot> store = bench::storeFromBytes(bytes);
    opened = trovTopoView::create(store->toID(Variant(number)));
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

  for (double zoom : {1.0, 0.5}) {
    const std::string z = zoom == 1.0 ? "1" : "0.5";
    bench::row("redraw 1920x1080 zoom " + z, size, pageBenchRedraw(opened, zoom),
               "QPainter rects, texts, lines", pageBenchPeerRedraw(n, zoom));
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
}

void runDiagramPage() {
  globQEL::init();
  bSerialFactory::create();
  globElastikers::initGlobElastickers();
  for (int n : {100, 1000, 10000}) pageBenchRun(n);
}

bench::Group diagramPageGroup("diagramPage", runDiagramPage);

}  // namespace
