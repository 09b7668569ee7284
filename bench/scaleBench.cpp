// The scale pages at 1,000 and 10,000 items: a historic timeline's full redraw at 1920 x 1080 beside
// QPainter drawing the same flags, bars and labels; the layout (row packing) after one item changed; an
// item added with the tool, a date typed into it and the addition undone; the page opened from the store
// the program saved; and a segmented timeline of 200 zones with one zone resized and the page redrawn.
// The figures stand beside their budgets (the 16 ms frame, 5 ms, 50 ms, 100 ms) and, for the layout, the
// figure at 1,000 items.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "scales/globScale.h"
#include "scales/scalePages.h"
#include "scales/scaleValues.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeView.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "storeBytesBenchSupport.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"

namespace {

// The line is long enough for its items to stand in a few rows: 20 units a value apart.
double scaleBenchLength(int n) {
  return std::min(100000.0, 20.0 * n);
}

// A page of the kind in the document's top index, shown in the window.
Ref<trovScaleView> scaleBenchPage(const Ref<trovDocument>& d, const char* kind) {
  auto o = trovViewObject::create(make<pClassID>(kind), d->AllGroupView->groupClassID);
  o->prepareCreation(d->nextNumber(kind));
  d->AllGroupView->contentObjectInsert(o, -1);
  auto page = cast<trovScaleView>(o->cocoonedView);
  if (page) page->layoutScale();
  return page;
}

// n items from 1900 to 2000, every fourth a span of three years, each titled.
void scaleBenchFill(const Ref<trovScaleView>& page, int n) {
  Ref<trovScaleLine> line = page->line();
  line->lineSize->x = scaleBenchLength(n);
  for (int i = 0; i < n; ++i) {
    Ref<trovScaleItem> item = page->newItem();
    item->myView = page;
    page->newIDforObject(item);
    const double year = 1900 + 100.0 * i / n;
    item->titlePart->changeSrcData("Event " + std::to_string(i + 1));
    item->beginPart->changeSrcData(scaleValues::writeDate(year, false));
    if (i % 4 == 3) item->endPart->changeSrcData(scaleValues::writeDate(year + 3, true));
    page->contentObjectInsert(item, -1);
  }
  page->layoutScale();
}

// A study document in its own window, 1920 x 1080, where the tools' steps are recorded for undo; closed
// at the end.
struct scaleBenchWindow {
  Ref<trovDocument> d = trovDocument::createNew(1, nullptr, String(), String(), true);
  Ref<uiEvent> ev;
  scaleBenchWindow() {
    d->theWindow()->setSize(1920, 1080);
    Ref<uiCanvas> canvas = d->theCanvas();
    if (!canvas->eventDraw) canvas->snapEventDraw();
    ev = canvas->eventDraw;
  }
  ~scaleBenchWindow() {
    d->hasChanged = false;
    if (Ref<qelDocWindow> window = d->theWindow()) window->CloseForQuit();
  }
};

// The surface of the window: the line's left end 100 pixels in, its axis 700 down.
struct scaleBenchScreen {
  Ref<Picture> picture = Picture::create(1920, 1080, 32);
  Ref<bGContext> ctx = make<bGContext>();
  Ref<bGraphics> g;
  explicit scaleBenchScreen(const Ref<trovScaleLine>& line) {
    ctx->z = 1;
    ctx->sx = Integer(100 - line->left());
    ctx->sy = Integer(700 - line->axisY());
    g = make<bGraphics>(picture->Graphics(), ctx);
  }
};

double scaleBenchRedraw(const Ref<trovScaleView>& page, const Ref<uiEvent>& ev, scaleBenchScreen& screen) {
  return bench::seconds([&] {
    screen.g->clearAll();
    page->drawVisible(ev, screen.g, nullptr);
  });
}

// The same in QPainter: the line with its labelled ticks, and the items in the window, each a framed label
// with its stem and dot (a point) or its bar (a span), packed in the rows the page found.
double scaleBenchPeerRedraw(const Ref<trovScaleView>& page) {
  Ref<trovScaleLine> line = page->line();
  struct shape {
    QRectF box;
    double anchor, end, lineY;
    bool span;
    QString title;
  };
  std::vector<shape> shapes;
  const double dx = 100 - line->left(), dy = 700 - line->axisY();
  for (const Ref<trovScaleItem>& i : page->items())
    shapes.push_back({QRectF(i->box->x() + dx, i->box->y() + dy, i->box->w(), i->box->h()), i->anchorX + dx,
                      i->spanEndX + dx, i->lineY + dy, i->isSpan,
                      QString::fromStdString(i->titlePart->text())});
  std::vector<std::pair<double, QString>> ticks;
  for (const auto& k : line->ticks) ticks.emplace_back(k.x + dx, QString::fromStdString(k.label));
  QImage image(1920, 1080, QImage::Format_RGB32);
  const QRectF shown(0, 0, 1920, 1080);
  return bench::seconds([&] {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(100, 694, line->length(), 12), QColor(0x3A4A6A));
    for (const auto& [x, label] : ticks) {
      if (x < -40 || x > 1960) continue;
      painter.drawLine(QPointF(x, 706), QPointF(x, 714));
      if (!label.isEmpty()) painter.drawText(QPointF(x - 10, 728), label);
    }
    for (const shape& s : shapes) {
      if (!shown.intersects(s.box.united(QRectF(s.anchor, s.lineY, 1, 1)))) continue;
      if (s.span) {
        painter.fillRect(QRectF(s.anchor, s.box.top() - 8, s.end - s.anchor, 6), QColor(0x8FB4E0));
      } else {
        painter.drawLine(QPointF(s.anchor, s.box.bottom()), QPointF(s.anchor, s.lineY));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(s.anchor, s.lineY), 3, 3);
      }
      painter.setBrush(QColor(0xFFFDF2));
      painter.drawRoundedRect(s.box, 2, 2);
      painter.drawText(s.box.adjusted(2, 2, -2, -2), s.title);
    }
  });
}

void scaleBenchTimeline(int n, double& packingAt1000) {
  const std::string size = std::to_string(n) + " items";
  scaleBenchWindow w;
  const Ref<trovDocument>& d = w.d;
  const Ref<uiEvent>& ev = w.ev;
  Ref<trovScaleView> page = scaleBenchPage(d, "dlSH");
  if (!page) {
    bench::fail("no timeline page");
    return;
  }
  scaleBenchFill(page, n);
  d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
  if (page->items().size() != size_t(n)) bench::fail("the timeline lost items");

  scaleBenchScreen screen(page->line());
  bench::row("timeline full redraw 1920x1080", size, scaleBenchRedraw(page, ev, screen),
             "QPainter flags, bars, labels", scaleBenchPeerRedraw(page));

  // One item's date changed as typing changes it, the page laid out again as before its next drawing;
  // and the whole page laid out.
  Ref<trovScaleItem> changed = page->items()[size_t(n / 2)];
  int turn = 0;
  const double packing = bench::seconds([&] {
    changed->beginPart->changeSrcData(turn++ % 2 ? "1950/6/1" : "1950");
    changed->beginPart->recalc(ev);
    page->layoutIfOwed();
  });
  bench::row("timeline layout, one item changed", size, packing, "5 ms", 0.005);
  bench::row("timeline layout, whole page", size, bench::seconds([&] { page->layoutScale(); }), "5 ms",
             0.005);
  if (n == 1000) packingAt1000 = packing;
  if (n == 10000)
    bench::row("timeline layout, growth", size, packing, "11 x the same at 1000", 11 * packingAt1000);

  if (n == 1000) {
    Ref<trovScaleLine> line = page->line();
    const double x = line->xOf(1955.5), above = line->axisY() - 60;
    std::vector<Ref<trovScaleItem>> added;
    bench::row("add an item with the tool", size,
               bench::seconds([&] { added.push_back(page->addItemAt(ev, x, above)); }), "50 ms", 0.050);
    Ref<trovScaleItem> typed = added.empty() ? nullptr : added.back();
    if (!typed) {
      bench::fail("the item tool added nothing");
    } else {
      bench::row("type a date into it", size, bench::seconds([&] {
                   typed->beginPart->changeSrcData("1914/7/28");
                   typed->internalChange(ev, Variant());
                   page->layoutIfOwed();
                 }),
                 "50 ms", 0.050);
    }
    const size_t before = page->items().size();
    bench::row("undo the addition", size, bench::seconds([&] {
                 undos::doUndo(ev);
                 page->layoutIfOwed();
               }),
               "50 ms", 0.050);
    if (page->items().size() >= before) bench::fail("the undo took no item away");

    // The page opened again from the store the program wrote.
    const String bytes = bench::storeBytes(d->depot);
    const Integer number = page->pID();
    std::vector<std::pair<Ref<ddDepot>, Ref<trovScaleView>>> kept;
    const double open = bench::seconds([&] {
      Ref<ddDepot> store = bench::storeFromBytes(bytes);
      Ref<trovTimeView> opened = trovTimeView::create(store->toID(Variant(number)));
      opened->layoutScale();
      kept.emplace_back(store, opened);
    });
    if (kept.empty() || kept.back().second->items().size() < size_t(n))
      bench::fail("the page opened without its items");
    bench::row("open a saved timeline", size, open, "100 ms", 0.100);
  }
}

void scaleBenchZones() {
  scaleBenchWindow w;
  const Ref<trovDocument>& d = w.d;
  const Ref<uiEvent>& ev = w.ev;
  auto page = cast<trovSegmentView>(scaleBenchPage(d, "dlSZ"));
  if (!page) {
    bench::fail("no segmented page");
    return;
  }
  d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
  while (page->zones().size() < 200) page->addZone(ev);
  page->layoutScale();
  scaleBenchScreen screen(page->line());
  Ref<trovSegmentZone> zone = page->zones()[100];
  int turn = 0;
  bench::row("segmented timeline, resize a zone, redraw", "200 zones", bench::seconds([&] {
               zone->zoneSize->x = turn++ % 2 ? 260 : 200;
               page->layoutScale();
               screen.g->clearAll();
               page->drawVisible(ev, screen.g, nullptr);
             }),
             "the 16 ms frame", 0.016);
}

void scaleBenchRun() {
  bench::initStudyLayer();
  globScale::initGlobScale();
  scalePages::wire();
  double packingAt1000 = 0;
  // SCALE_BENCH_ITEMS=1000 runs that size alone, for a profiler.
  const char* only = getenv("SCALE_BENCH_ITEMS");
  for (int n : bench::sizes({1000, 10000}))
    if (!only || std::to_string(n) == only) scaleBenchTimeline(n, packingAt1000);
  scaleBenchZones();
}

}  // namespace

bench::Group scaleBenchGroup("scale pages", scaleBenchRun);
