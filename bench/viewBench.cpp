// A page view of 100, 1,000 and 10,000 objects in a document window's canvas at 1920 x 1080: select all,
// a drag by 50 units in 20 steps, undo and redo of the drag, cut, paste, undo of the cut, and a full redraw
// at each of the five zoom steps; beside a QGraphicsScene holding the same rectangles and doing the same jobs
// (select every item, move the selected items, put the old places back and the new ones again, remove the
// items, add copies of them, render the scene at the same zoom).
//
// The page's objects are the plainest page object of the framework layer, a rectangle with a location and
// a paint style: the notes of the study layer are not built yet.
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <random>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "editing/bClipboard.h"
#include "foundation/bColor.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/FileType.h"
#include "store/ddDepot.h"
#include "windowBenchSupport.h"

namespace {
constexpr int viewW = 1920, viewH = 1080;

// Paints the same rectangle twice, once to be seen and once into the finder surface in a colour
// that stands for the object. The position sits in the inherited loc and the size is kept here, so
// bounds and drawing follow a move without any further update.
class Square : public qelObject {
 public:
  Square(double x, double y, double w, double h, Color c) : w(w), h(h) {
    loc = make<bPoint>(x, y);
    paintInfo = make<paintStyle>();
    paintInfo->set(Color(0x000000), c, 1, false, false);
  }
  double w, h;
  // Built afresh from loc on each call, so a drag that changes loc leaves no cached rectangle to
  // refresh.
  Ref<bRect> getBounds() override { return make<bRect>(loc->x, loc->y, w, h); }
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    paintInfo->applyTo(view);
    view->setForeColor(paintInfo->fillColor->c);
    view->fillRect(loc->x, loc->y, w, h, 0, false);
    // finder may be null, and then just the visible surface is painted. The fill has to cover
    // exactly the area painted above, or a point on the page would be matched to the wrong object.
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(loc->x, loc->y, w, h, 0, false);
    }
  }
  Ref<qelObject> clone() override {
    // w and h belong to this class and travel through the constructor; becomes runs second, on an
    // object that already has a loc and a paintInfo.
    auto copy = make<Square>(loc->x, loc->y, w, h, paintInfo->fillColor->c);
    copy->becomes(selfRef(this));
    return copy;
  }
};

class viewBenchDocument : public qelDocument {};

struct Rect {
  double x, y, w, h;
  uint32_t colour;
};

// The engine starts from a fixed seed, so the same n gives the same rectangles on each call and
// runs can be compared. Positions stop 120 and 60 short of the edges, the greatest width and
// height: 1800 + 120 = 1920 and 1020 + 60 = 1080, so no rectangle leaves the page.
std::vector<Rect> layout(int n) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> px(0, viewW - 120), py(0, viewH - 60), sw(20, 120), sh(10, 60);
  std::vector<Rect> out;
  // Braces evaluate the draws from left to right, which ties each number to its member; the mask
  // on the last one keeps 24 bits for red, green and blue.
  for (int i = 0; i < n; ++i)
    out.push_back({px(rng), py(rng), sw(rng), sh(rng), uint32_t(rng()) & 0xFFFFFFu});
  return out;
}

std::string sizeText(int n) {
  // A number other than 100 or 1000 is labelled as 10,000, so a new size needs its own case here.
  return n == 100 ? "100 obj." : n == 1000 ? "1,000 obj." : "10,000 obj.";
}

// Builds both sides from one list of rectangles and works through the jobs in an order that
// matters: the drag moves what select all left selected, and the redraws come last, once undoing
// the cut has filled the page again. The jobs timed by hand keep the shortest of three runs.
void viewRunSize(int n) {
  const std::vector<Rect> rects = layout(n);
  const std::string size = sizeText(n);

  // --- ours: a page view in a document window
  auto doc = qelDocument::createWindowless<viewBenchDocument>(Integer(1));
  doc->undoMem = make<undoStack>(24);
  auto [window, canvas] = bench::openDocumentWindow(doc, viewW, viewH, false);
  auto view = qelView::create(doc->depot->asIDsystem());
  view->setCodeOfView("bnch");
  view->backgroundColor = Color(0xFFFFFF);
  canvas->theWorld = view;
  auto ev = make<uiEvent>(canvas);
  for (const Rect& r : rects)
    view->contentObjectInsert(make<Square>(r.x, r.y, r.w, r.h, Color(r.colour)), -1);
  canvas->drawRemote();

  // --- the peer: the same rectangles in a graphics scene
  QGraphicsScene scene(0, 0, viewW, viewH);
  std::vector<QGraphicsRectItem*> items;
  for (const Rect& r : rects) {
    auto* item =
        scene.addRect(0, 0, r.w, r.h, QPen(Qt::black), QBrush(QColor::fromRgb(0xFF000000u | r.colour)));
    item->setPos(r.x, r.y);
    // Without this flag Qt ignores setSelected(true), and selectedItems would come back empty.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    items.push_back(item);
  }
  // Allocated once, so the peer's redraw figures hold painting and no image allocation.
  QImage target(viewW, viewH, QImage::Format_RGB32);

  double ours = bench::seconds([&] { view->selectAll(ev); }, 5);
  double theirs = bench::seconds(
      [&] {
        // setSelected returns at once for an item that is already selected, so clearing first
        // gives each repetition the full work; the clearing is part of the figure.
        scene.clearSelection();
        for (auto* item : items) item->setSelected(true);
      },
      5);
  bench::row("select all", size, ours, "QGraphicsScene setSelected", theirs);

  // One drag of 20 steps, its undo and its redo; each timed on its own.
  auto start = make<bPoint>(0, 0);
  double dragOurs = 1e300, undoOurs = 1e300, redoOurs = 1e300;
  // Each run ends with the redo, so the next one starts from the moved places and the objects
  // drift another 50 units. The starting value 1e300 loses to the first measured time.
  for (int run = 0; run < 3; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    Ref<qelObject> grabbed = view->content().objects()->getObj(0);
    view->toolSelectDragBegin(ev, grabbed);
    for (int step = 1; step <= 20; ++step) {
      // d is the whole way from the start, not the way since the last step: 2.5, then 5, up to 50.
      double d = 2.5 * step;
      view->toolSelectDragDuring(ev, start, make<bPoint>(d, d), d, d, grabbed);
    }
    view->toolSelectDragEnd(ev);
    auto t1 = std::chrono::steady_clock::now();
    doc->undoMem->undo(ev);
    auto t2 = std::chrono::steady_clock::now();
    doc->undoMem->redo(ev);
    auto t3 = std::chrono::steady_clock::now();
    dragOurs = std::min(dragOurs, std::chrono::duration<double>(t1 - t0).count());
    undoOurs = std::min(undoOurs, std::chrono::duration<double>(t2 - t1).count());
    redoOurs = std::min(redoOurs, std::chrono::duration<double>(t3 - t2).count());
  }
  // Holds the moved places between undo and redo. It is as long as items, and chosen cannot be
  // longer, so its indices stay in range.
  std::vector<QPointF> kept(items.size());
  double dragPeer = 1e300, undoPeer = 1e300, redoPeer = 1e300;
  for (int run = 0; run < 3; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    QList<QGraphicsItem*> chosen = scene.selectedItems();
    std::vector<QPointF> origin;
    origin.reserve(size_t(chosen.size()));
    for (auto* item : chosen) origin.push_back(item->pos());
    for (int step = 1; step <= 20; ++step) {
      double d = 2.5 * step;
      // Each step sets origin plus d instead of adding to the current place, so rounding cannot
      // pile up and the last step lands 20 * 2.5 = 50 away.
      for (qsizetype i = 0; i < chosen.size(); ++i) chosen[i]->setPos(origin[size_t(i)] + QPointF(d, d));
    }
    auto t1 = std::chrono::steady_clock::now();
    for (qsizetype i = 0; i < chosen.size(); ++i) {
      // Saved before the next line overwrites it, since the redo reads it; this copy counts as
      // undo time.
      kept[size_t(i)] = chosen[i]->pos();
      chosen[i]->setPos(origin[size_t(i)]);
    }
    auto t2 = std::chrono::steady_clock::now();
    for (qsizetype i = 0; i < chosen.size(); ++i) chosen[i]->setPos(kept[size_t(i)]);
    auto t3 = std::chrono::steady_clock::now();
    dragPeer = std::min(dragPeer, std::chrono::duration<double>(t1 - t0).count());
    undoPeer = std::min(undoPeer, std::chrono::duration<double>(t2 - t1).count());
    redoPeer = std::min(redoPeer, std::chrono::duration<double>(t3 - t2).count());
  }
  bench::row("drag by 50 in 20 steps (whole drag)", size, dragOurs, "QGraphicsScene setPos", dragPeer);
  // The mean over the whole drag, so its begin and end are shared out too: a drag of 0.05 s prints
  // 2.500 ms.
  std::printf("(one drag step: %.3f ms)\n", dragOurs / 20 * 1e3);
  bench::row("undo of the drag", size, undoOurs, "QGraphicsScene setPos back", undoPeer);
  bench::row("redo of the drag", size, redoOurs, "QGraphicsScene setPos again", redoPeer);

  // Cut every object, then paste them back; each timed once per run, the page refilled by undo.
  auto clip = make<bClipboard>();
  double cutOurs = 1e300, pasteOurs = 1e300, undoCutOurs = 1e300;
  for (int run = 0; run < 3; ++run) {
    view->selectAll(ev);
    auto t0 = std::chrono::steady_clock::now();
    view->clipCut(ev, clip);
    auto t1 = std::chrono::steady_clock::now();
    view->clipPaste(ev, clip);
    auto t2 = std::chrono::steady_clock::now();
    cutOurs = std::min(cutOurs, std::chrono::duration<double>(t1 - t0).count());
    pasteOurs = std::min(pasteOurs, std::chrono::duration<double>(t2 - t1).count());
    // The paste is the newer entry and has to be undone first. Its time is not taken; t3 starts
    // the clock for the cut alone.
    doc->undoMem->undo(ev);  // the paste
    auto t3 = std::chrono::steady_clock::now();
    doc->undoMem->undo(ev);  // the cut
    undoCutOurs =
        std::min(undoCutOurs, std::chrono::duration<double>(std::chrono::steady_clock::now() - t3).count());
  }
  double cutPeer = 1e300, pastePeer = 1e300, undoCutPeer = 1e300;
  for (int run = 0; run < 3; ++run) {
    for (auto* item : items) item->setSelected(true);
    auto t0 = std::chrono::steady_clock::now();
    QList<QGraphicsItem*> chosen = scene.selectedItems();
    std::vector<QGraphicsRectItem*> copies;
    for (auto* item : chosen) {
      auto* rect = static_cast<QGraphicsRectItem*>(item);
      auto* copy = new QGraphicsRectItem(rect->rect());
      copy->setPen(rect->pen());
      copy->setBrush(rect->brush());
      copy->setPos(rect->pos());
      copies.push_back(copy);
      // removeItem gives the item back to the caller, so the originals live on through items and
      // can be added again below. The copies never enter the scene and are deleted by hand.
      scene.removeItem(item);
    }
    auto t1 = std::chrono::steady_clock::now();
    scene.clearSelection();
    std::vector<QGraphicsRectItem*> pasted;
    for (auto* copy : copies) {
      auto* again = new QGraphicsRectItem(copy->rect());
      again->setPen(copy->pen());
      again->setBrush(copy->brush());
      again->setPos(copy->pos());
      again->setFlag(QGraphicsItem::ItemIsSelectable);
      scene.addItem(again);
      again->setSelected(true);
      pasted.push_back(again);
    }
    auto t2 = std::chrono::steady_clock::now();
    cutPeer = std::min(cutPeer, std::chrono::duration<double>(t1 - t0).count());
    pastePeer = std::min(pastePeer, std::chrono::duration<double>(t2 - t1).count());
    // This clearing away falls between t2 and t3, so no figure includes it.
    for (auto* p : pasted) {
      scene.removeItem(p);
      delete p;
    }
    for (auto* c : copies) delete c;
    // The undo of the cut: the same items added back, selected as they were.
    auto t3 = std::chrono::steady_clock::now();
    for (auto* item : items) {
      scene.addItem(item);
      item->setSelected(true);
    }
    undoCutPeer =
        std::min(undoCutPeer, std::chrono::duration<double>(std::chrono::steady_clock::now() - t3).count());
  }
  bench::row("cut of every object", size, cutOurs, "QGraphicsScene copy + removeItem", cutPeer);
  bench::row("paste of every object", size, pasteOurs, "QGraphicsScene new item + addItem", pastePeer);
  bench::row("undo of the cut of every object", size, undoCutOurs, "QGraphicsScene addItem back",
             undoCutPeer);

  // A full redraw at each zoom step.
  view->selectClear(ev);
  for (Integer step = 0; step <= 4; ++step) {
    view->zoomDirectSet(ev, step);
    double redrawOurs = bench::seconds([&] { canvas->drawRemote(); }, 5);
    const double z = view->zoomScale[size_t(step)];
    double redrawPeer = bench::seconds(
        [&] {
          QPainter p(&target);
          p.fillRect(0, 0, viewW, viewH, Qt::white);
          p.scale(z, z);
          // The painter is already scaled by z, so source and target are both the page size
          // divided by z and render adds no scaling of its own: at z = 2 it draws 960 x 540 units
          // onto the full 1920 x 1080 pixels.
          scene.render(&p, QRectF(0, 0, viewW / z, viewH / z), QRectF(0, 0, viewW / z, viewH / z));
        },
        5);
    char label[64];
    std::snprintf(label, sizeof label, "full redraw at zoom %.3f", z);
    bench::row(label, size, redrawOurs, "QGraphicsScene::render to QImage", redrawPeer);
  }

  // The canvas lets go of the view before it is cleaned up, and the change mark is reset before
  // the window closes. releaseAll comes last, ahead of the next size.
  canvas->theWorld = nullptr;
  canvas->cleanUpAfterClose();
  doc->hasChanged = false;
  window->CloseForQuit();
  winFactory::releaseAll();
}

void viewBenchRun() {
  // init may replace globStyleQuery, so the value from before is held here and put back
  // afterwards.
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  for (int n : bench::sizes({100, 1000, 10000})) viewRunSize(n);
}

bench::Group viewBenchGroup("view", viewBenchRun);
}  // namespace
