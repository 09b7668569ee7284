// The canvas tools on a page of 1,000 and of 10,000 notes in a document window's canvas at 1920 x 1080,
// worked through the canvas's mouse entry: a select frame dragged across the page in 20 steps (each step
// timed on its own; the redraw of the frame is the canvas's next frame, not timed here) and a zoom-in
// click around the pointer; beside a QGraphicsScene holding the same rectangles, whose rubber band
// selects by area at each of the 20 steps and whose view transform is scaled around the point.
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "benchSupport.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"
#include "windowBenchSupport.h"

namespace {
constexpr int toolsW = 1920, toolsH = 1080;

class benchToolDocument : public qelDocument {};

double since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void runSize(int n) {
  const std::string size = n == 1000 ? "1,000 notes" : "10,000 notes";
  std::mt19937 rng(7);
  // A strip at the right is left empty for the frame's start.
  std::uniform_real_distribution<double> px(0, toolsW - 300), py(0, toolsH - 166);
  std::vector<std::pair<double, double>> places;
  for (int i = 0; i < n; ++i) places.push_back({px(rng), py(rng)});

  auto doc = qelDocument::createWindowless<benchToolDocument>(Integer(1));
  doc->undoMem = make<undoStack>(24);
  auto [window, canvas] = bench::openDocumentWindow(doc, toolsW, toolsH, true);
  auto view = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = view;
  for (auto [x, y] : places) view->contentObjectInsert(view->noteCreate(nullptr, x, y), -1);
  view->ctx->sx = 0;
  view->ctx->sy = 0;
  view->ctx->z = 1;
  canvas->drawRemote();

  QGraphicsScene scene(0, 0, toolsW, toolsH);
  for (auto [x, y] : places) {
    auto* item = scene.addRect(0, 0, 200, 166);
    item->setPos(x, y);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
  }

  // The frame from the top left corner of the page to its middle, in 20 steps, from empty space.
  theTools::setTool(theTools::theToolSelecting);
  const int y0 = toolsH - 4;
  double worst = 0, total = 1e300;
  for (int run = 0; run < 3; ++run) {
    // Each press far enough from the last that it is no double click.
    const int x0 = toolsW - 4 - 20 * run;
    double worstRun = 0, sum = 0;
    canvas->deliverMouseMove(x0, y0);
    canvas->deliverMouseDown(x0, y0);
    for (int step = 1; step <= 20; ++step) {
      const auto t0 = std::chrono::steady_clock::now();
      canvas->deliverMouseMove(x0 - step * (toolsW / 2) / 20, y0 - step * (toolsH / 2) / 20);
      const double s = since(t0);
      worstRun = std::max(worstRun, s);
      sum += s;
    }
    canvas->deliverMouseUp(x0 - toolsW / 2, y0 - toolsH / 2);
    if (run == 0)
      std::printf("   (the frame selected %zu notes)\n", view->content().selection->spList.size());
    if (sum < total) {
      total = sum;
      worst = worstRun;
    }
  }
  double peerWorst = 0, peerTotal = 1e300;
  for (int run = 0; run < 3; ++run) {
    double worstRun = 0, sum = 0;
    for (int step = 1; step <= 20; ++step) {
      const auto t0 = std::chrono::steady_clock::now();
      QPainterPath area;
      const double w = step * (toolsW / 2) / 20.0, h = step * (toolsH / 2) / 20.0;
      area.addRect(toolsW - 4 - w, y0 - h, w, h);
      scene.setSelectionArea(area, Qt::ReplaceSelection, Qt::IntersectsItemShape);
      const double s = since(t0);
      worstRun = std::max(worstRun, s);
      sum += s;
    }
    if (sum < peerTotal) {
      peerTotal = sum;
      peerWorst = worstRun;
    }
  }
  bench::row("select frame, worst of 20 steps", size, worst, "QGraphicsScene setSelectionArea", peerWorst);
  bench::row("select frame, 20 steps", size, total, "QGraphicsScene setSelectionArea", peerTotal);

  theTools::setTool(theTools::theToolZooming);
  double zoom = bench::seconds(
      [&] {
        view->ctx->z = 1;
        // Apart from the previous click by more than the double-click distance.
        static int shift = 0;
        shift = (shift + 10) % 200;
        canvas->deliverMouseMove(860 + shift, 540);
        canvas->deliverMouseDown(860 + shift, 540);
        canvas->deliverMouseUp(860 + shift, 540);
      },
      5);
  double zoomPeer = bench::seconds(
      [&] {
        QTransform t;
        t.translate(960, 540);
        t.scale(1.125, 1.125);
        t.translate(-960, -540);
        bench::keep(scene.items(t.inverted().mapRect(QRectF(0, 0, toolsW, toolsH))).size());
      },
      5);
  std::printf("   (the zoom after a click: %g)\n", view->ctx->z);
  bench::row("zoom-in click around the pointer", size, zoom, "QTransform scale + visible items", zoomPeer);

  canvas->theWorld = nullptr;
  canvas->cleanUpAfterClose();
  doc->hasChanged = false;
  window->CloseForQuit();
  winFactory::releaseAll();
}

void toolsBenchRun() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  globNotes::initGlobNotes();
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();
  for (int n : bench::sizes({1000, 10000})) runSize(n);
}

bench::Group toolsBenchGroup("tools", toolsBenchRun);
}  // namespace
