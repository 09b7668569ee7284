// Diagram boxes of the seven shapes, each with a two-line text and half of them with a picture: laying
// 1,000 boxes of one shape out again once their texts are laid out, placing their hooks, and finding the
// hook closest to 10,000 points; then the growth from 100 to 1,000 to 10,000 boxes of all shapes. The peer
// does the same geometry with Qt: a QPainterPath of the outline around the same frame, flattened to a
// polygon, the hook points beside it, and the nearest of them by squared distance.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cstdio>
#include <vector>

#include "benchSupport.h"
#include "diagram/trovBox.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "text/textPresenter.h"

namespace {

class boxBenchDocument : public qelDocument {};

const char* const boxBenchShapes[] = {"rect",    "rounded", "underline", "decision",
                                      "ellipse", "flower",  "bulle"};

struct boxBenchPage {
  Ref<boxBenchDocument> doc = qelDocument::createWindowless<boxBenchDocument>(Integer(1));
  Ref<qelView> view = qelView::create(doc->depot->asIDsystem());
  Ref<Picture> photo = Picture::create(40, 30, 32);
};

// n boxes of the shape (or of every shape in turn with an empty name) on a grid, texts laid out.
std::vector<Ref<trovBox>> boxBenchMake(boxBenchPage& page, const char* shape, int n) {
  std::vector<Ref<trovBox>> boxes;
  boxes.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    Ref<trovBox> box = trovBox::create(page.view, "rect");
    page.view->newIDforObject(box);
    box->changeBoxStyle(*shape ? shape : boxBenchShapes[i % 7]);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box number " + std::to_string(i) + "\rsecond line", nullptr);
    box->myEditor->recalcIntern();
    if (i % 2 == 1) {
      box->boxPic->changeSrcData(page.photo);
      box->boxPic->automaticScaling(4, 1200);
    }
    box->moveTo(150.0 * (i % 100), 100.0 * (i / 100));
    boxes.push_back(box);
  }
  return boxes;
}

// The peer's box: the frame, its outline flattened and its hooks, as Qt geometry.
struct boxBenchPeer {
  QRectF frame;
  QPolygonF outline;
  std::vector<QPointF> hooks;
};

void boxBenchPeerLayout(std::vector<boxBenchPeer>& peers, const std::vector<Ref<trovBox>>& boxes, int shape) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Ref<bRect>& b = boxes[i]->bounds;
    boxBenchPeer& p = peers[i];
    p.frame = QRectF(b->x(), b->y(), b->w(), b->h());
    QPainterPath path;
    const int kind = shape >= 0 ? shape : int(i % 7);
    if (kind == 4)
      path.addEllipse(p.frame.adjusted(-20, -10, 20, 10));
    else if (kind == 1 || kind == 5)
      path.addRoundedRect(p.frame, 9, 9);
    else
      path.addRect(p.frame);
    p.outline = path.toFillPolygon();
  }
}

// Twelve points around the frame: quarters of the top and bottom, thirds of the sides, the middles.
void boxBenchPeerHooks(boxBenchPeer& p) {
  const QRectF& f = p.frame;
  const double l = f.left(), r = f.right(), t = f.top(), b = f.bottom();
  const double qx = f.width() / 4, ty = f.height() / 4;
  p.hooks.assign({{l + qx, t},
                  {r - qx, t},
                  {l + qx, b},
                  {r - qx, b},
                  {l, t + ty},
                  {l, b - ty},
                  {r, t + ty},
                  {r, b - ty},
                  {l + 2 * qx, t},
                  {l + 2 * qx, b},
                  {l, t + 2 * ty},
                  {r, t + 2 * ty}});
}

int boxBenchPeerClosest(const boxBenchPeer& p, double x, double y) {
  int best = -1;
  double bestD = 0;
  for (size_t k = 0; k < p.hooks.size(); ++k) {
    const double dx = x - p.hooks[k].x(), dy = y - p.hooks[k].y();
    const double d = dx * dx + dy * dy;
    if (best < 0 || d < bestD) {
      best = int(k) + 1;
      bestD = d;
    }
  }
  return best;
}

// 10,000 points around the boxes, each asked of one box in turn.
std::vector<QPointF> boxBenchPoints(int n) {
  std::vector<QPointF> points;
  uint32_t state = 12345;
  for (int i = 0; i < n; ++i) {
    state = state * 1103515245u + 12345u;
    const double x = double(state >> 16) / 65536.0 * 15000;
    state = state * 1103515245u + 12345u;
    const double y = double(state >> 16) / 65536.0 * 10000;
    points.emplace_back(x, y);
  }
  return points;
}

void boxBenchRun(boxBenchPage& page, const char* shape, int n, const std::string& label) {
  std::vector<Ref<trovBox>> boxes = boxBenchMake(page, shape, n);
  std::vector<boxBenchPeer> peers(boxes.size());
  int shapeIndex = -1;
  for (int k = 0; k < 7; ++k)
    if (std::string(shape) == boxBenchShapes[k]) shapeIndex = k;
  const std::string size = std::to_string(n);

  const double ours = bench::seconds([&] {
    for (const Ref<trovBox>& box : boxes) box->recalcIntern();
  });
  const double theirs = bench::seconds([&] { boxBenchPeerLayout(peers, boxes, shapeIndex); });
  bench::row("box layout " + label, size, ours, "QPainterPath outline and hooks", theirs);

  const double oursHooks = bench::seconds([&] {
    for (const Ref<trovBox>& box : boxes) box->recalcHooks();
  });
  const double theirsHooks = bench::seconds([&] {
    for (boxBenchPeer& p : peers) boxBenchPeerHooks(p);
  });
  bench::row("box hooks " + label, size, oursHooks, "twelve QPointF around a QRectF", theirsHooks);

  const std::vector<QPointF> points = boxBenchPoints(10000);
  long sum = 0;
  const double oursClosest = bench::seconds([&] {
    for (size_t i = 0; i < points.size(); ++i)
      sum += boxes[i % boxes.size()]->calcTheClosestHook(points[i].x(), points[i].y());
  });
  const double theirsClosest = bench::seconds([&] {
    for (size_t i = 0; i < points.size(); ++i)
      sum += boxBenchPeerClosest(peers[i % peers.size()], points[i].x(), points[i].y());
  });
  bench::keep(sum);
  bench::row("closest hook x 10000 " + label, size, oursClosest, "nearest QPointF", theirsClosest);
}

void runDiagramBox() {
  globQEL::init();
  boxBenchPage page;
  // The smoke run lays out fewer boxes of each shape: a hundred take every path a thousand take.
  for (const char* shape : boxBenchShapes) boxBenchRun(page, shape, bench::smoke() ? 100 : 1000, shape);
  for (int n : bench::sizes({100, 1000, 10000})) boxBenchRun(page, "", n, "all shapes");
}

bench::Group diagramBoxGroup("diagramBox", runDiagramBox);

}  // namespace
