// Diagram links between boxes of all shapes, half straight and half curved, each with a head: re-placing
// every link once on its boxes (hooks chosen by the boxes' relative position, line, head and label), binding
// every link to its store record as a page being opened does, every link re-routed with right angles, and a
// full redraw of the page at 1920 x 1080 at zoom 1 and 0.5 (boxes and links, view and finder pictures); from
// 100 to 1,000 to 10,000 boxes and links, so that the growth shows. The peer does the same with Qt: the line
// as a QPainterPath flattened to a polygon, the head turned with a QTransform, and QPainter drawing the same
// outlines and lines.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiEvent.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "foundation/bGContext.h"
#include "foundation/bShape.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace {

class linkBenchDocument : public qelDocument {};

const char* const linkBenchShapes[] = {"rect",    "rounded", "underline", "decision",
                                       "ellipse", "flower",  "bulle"};

struct linkBenchPage {
  Ref<linkBenchDocument> doc = qelDocument::createWindowless<linkBenchDocument>(Integer(1));
  Ref<qelView> view = qelView::create(doc->depot->asIDsystem());
  std::vector<Ref<trovBox>> boxes;
  std::vector<Ref<trovLink>> links;
};

// n boxes on a grid 100 wide, each joined by a link to the box to its right (the last row downwards);
// every other link curved, every tenth labelled.
void linkBenchMake(linkBenchPage& page, int n) {
  for (int i = 0; i < n; ++i) {
    Ref<trovBox> box = trovBox::create(page.view, "rect");
    page.view->newIDforObject(box);
    box->changeBoxStyle(linkBenchShapes[i % 7]);
    Ref<textPresenter> text = box->myEditor->src;
    text->paste(1, text->length(), "Box " + std::to_string(i), nullptr);
    box->myEditor->recalcIntern();
    box->moveTo(180.0 * (i % 100), 120.0 * (i / 100));
    page.boxes.push_back(box);
  }
  for (int i = 0; i < n; ++i) {
    const Ref<trovBox>& a = page.boxes[size_t(i)];
    const Ref<trovBox>& b = page.boxes[size_t(i % 100 == 99 ? (i + 100) % n : (i + 1) % n)];
    Ref<trovLink> link = trovLink::create(page.view, a->loc);
    page.view->newIDforObject(link);
    if (i % 2 == 1) {
      link->linkStyleName->text = "curve";
      link->updateLineStyle();
    }
    if (i % 10 == 0) {
      Ref<textPresenter> label = link->myEditor->src;
      label->paste(1, label->length(), "Because", nullptr);
      link->myEditor->recalcIntern();
    }
    link->footAttach(0, a);
    link->footAttach(1, b);
    link->recalcIntern(true);
    page.links.push_back(link);
  }
}

// The peer's link: its two ends, the flattened line and the turned head.
struct linkBenchPeer {
  QPointF a, b;
  bool curved = false;
  QPolygonF line;
  QPolygonF head;
};

const QPolygonF& linkBenchArrow() {
  static const QPolygonF arrow({{0, 0}, {-14, 4}, {-8, 0}, {-14, -4}, {0, 0}});
  return arrow;
}

void linkBenchPeerPlace(std::vector<linkBenchPeer>& peers, const linkBenchPage& page) {
  for (size_t i = 0; i < peers.size(); ++i) {
    linkBenchPeer& p = peers[i];
    const Ref<trovLink>& l = page.links[i];
    // The ends on the facing sides of the two boxes' frames.
    const Ref<bRect>& ra = l->linkedObjectRef[0]->bounds;
    const Ref<bRect>& rb = l->linkedObjectRef[1]->bounds;
    const bool across = std::abs(ra->centerX() - rb->centerX()) > std::abs(ra->centerY() - rb->centerY());
    p.a = across ? QPointF(ra->x() + ra->w(), ra->centerY()) : QPointF(ra->centerX(), ra->y() + ra->h());
    p.b = across ? QPointF(rb->x(), rb->centerY()) : QPointF(rb->centerX(), rb->y());
    p.curved = i % 2 == 1;
    QPainterPath path(p.a);
    if (p.curved) {
      const QPointF mid = (p.a + p.b) / 2;
      path.cubicTo(mid + QPointF(0, 50), mid - QPointF(0, 50), p.b);
    } else {
      path.lineTo(p.b);
    }
    p.line = path.toSubpathPolygons().value(0);
    const QPointF last = p.line.size() > 1 ? p.line[p.line.size() - 2] : p.a;
    QTransform turn;
    turn.translate(p.b.x(), p.b.y());
    turn.rotateRadians(std::atan2(p.b.y() - last.y(), p.b.x() - last.x()));
    p.head = turn.map(linkBenchArrow());
  }
}

// The peer's orthogonal route: out of the side, across the gap halfway, into the other side.
void linkBenchPeerOrtho(std::vector<linkBenchPeer>& peers) {
  for (linkBenchPeer& p : peers) {
    const bool across = std::abs(p.b.x() - p.a.x()) > std::abs(p.b.y() - p.a.y());
    const double mid = across ? std::floor((p.a.x() + p.b.x()) / 2) : std::floor((p.a.y() + p.b.y()) / 2);
    p.line.resize(4);
    p.line[0] = p.a;
    p.line[1] = across ? QPointF(mid, p.a.y()) : QPointF(p.a.x(), mid);
    p.line[2] = across ? QPointF(mid, p.b.y()) : QPointF(p.b.x(), mid);
    p.line[3] = p.b;
    bench::keep(p.line.boundingRect());
  }
}

void linkBenchPeerDraw(QImage& view, QImage& finder, const std::vector<linkBenchPeer>& peers,
                       const linkBenchPage& page, double zoom) {
  view.fill(Qt::white);
  finder.fill(Qt::black);
  QPainter v(&view), f(&finder);
  v.setRenderHint(QPainter::Antialiasing);
  v.scale(zoom, zoom);
  f.scale(zoom, zoom);
  const QRectF shown(0, 0, 1920 / zoom, 1080 / zoom);
  for (const Ref<trovBox>& box : page.boxes) {
    const QRectF r(box->bounds->x(), box->bounds->y(), box->bounds->w(), box->bounds->h());
    if (!shown.intersects(r)) continue;
    v.setBrush(Qt::white);
    v.drawRect(r);
    f.fillRect(r, QColor(10, 20, 30));
  }
  for (const linkBenchPeer& p : peers) {
    if (!shown.intersects(p.line.boundingRect().adjusted(-10, -10, 10, 10))) continue;
    v.setPen(QPen(Qt::black, 1));
    v.drawPolyline(p.line);
    v.setBrush(Qt::white);
    v.drawPolygon(p.head);
    f.setPen(QPen(QColor(1, 2, 3), 10));
    f.drawPolyline(p.line);
  }
}

void linkBenchRun(int n) {
  linkBenchPage page;
  linkBenchMake(page, n);
  const std::string size = std::to_string(n) + "+" + std::to_string(n);
  std::vector<linkBenchPeer> peers(page.links.size());

  const double ours = bench::seconds([&] {
    for (const Ref<trovLink>& l : page.links) l->recalcIntern(true);
  });
  const double theirs = bench::seconds([&] { linkBenchPeerPlace(peers, page); });
  bench::row("re-place every link once", size, ours, "QPainterPath line, QTransform head", theirs);

  // Binding: the records as written, read back into new links as an opened page binds them.
  std::vector<Ref<ddStuff>> records;
  for (const Ref<trovLink>& l : page.links) records.push_back(l->stuff);
  const double oursBind = bench::seconds([&] {
    for (const Ref<ddStuff>& r : records) {
      Ref<trovLink> l = trovLink::create(page.view, nullptr);
      l->pSTUFF(r);
      bench::keep(l);
    }
  });
  const double theirsBind = bench::seconds([&] {
    std::vector<linkBenchPeer> fresh(peers.size());
    linkBenchPeerPlace(fresh, page);
    bench::keep(fresh);
  });
  bench::row("bind every link to its record", size, oursBind, "placing fresh Qt links", theirsBind);

  // Every link turned orthogonal and routed again: the line style alone, then each link re-placed whole.
  // The peer routes the same elbows between the facing sides into a QPolygonF and takes its bounds.
  for (const Ref<trovLink>& l : page.links) {
    l->linkStyleName->text = "ortho";
    l->updateLineStyle();
  }
  const double oursOrtho = bench::seconds([&] {
    for (const Ref<trovLink>& l : page.links) l->linkStyle->calcLineShape(l);
  });
  const double theirsOrtho = bench::seconds([&] { linkBenchPeerOrtho(peers); });
  bench::row("re-routing all links as ortho", size, oursOrtho, "QPolygonF elbows and bounds", theirsOrtho);
  const double oursOrthoWhole = bench::seconds([&] {
    for (const Ref<trovLink>& l : page.links) l->recalcIntern(true);
  });
  bench::row("  re-place every ortho link once", size, oursOrthoWhole, "QPolygonF elbows and bounds",
             theirsOrtho);
  for (size_t i = 0; i < page.links.size(); ++i) {
    page.links[i]->linkStyleName->text = i % 2 == 1 ? "curve" : "straight";
    page.links[i]->updateLineStyle();
    page.links[i]->recalcIntern(true);
  }

  Ref<Picture> screen = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPicture = Picture::create(1920, 1080, 32);
  QImage peerView(1920, 1080, QImage::Format_RGB32), peerFinder(1920, 1080, QImage::Format_RGB32);
  for (double zoom : {1.0, 0.5}) {
    auto ctx = make<bGContext>();
    ctx->z = zoom;
    auto g = make<bGraphics>(screen->Graphics(), ctx);
    auto finder = make<bGraphics>(finderPicture->Graphics(), ctx);
    auto ev = make<uiEvent>();
    const double oursDraw = bench::seconds([&] {
      g->clearAll();
      finder->clearAll();
      for (const Ref<trovBox>& box : page.boxes)
        if (g->inView(box->getBounds())) box->draw(ev, g, finder);
      for (const Ref<trovLink>& l : page.links)
        if (g->inView(l->getBounds())) l->draw(ev, g, finder);
    });
    const double oursLinks = bench::seconds([&] {
      for (const Ref<trovLink>& l : page.links)
        if (g->inView(l->getBounds())) l->draw(ev, g, finder);
    });
    const double theirsDraw =
        bench::seconds([&] { linkBenchPeerDraw(peerView, peerFinder, peers, page, zoom); });
    bench::row("full redraw 1920x1080 zoom " + std::string(zoom == 1 ? "1" : "0.5"), size, oursDraw,
               "QPainter boxes, lines and heads", theirsDraw);
    bench::row("  of which the links alone", size, oursLinks, "QPainter boxes, lines and heads", theirsDraw);
  }
}

void runDiagramLink() {
  globQEL::init();
  globElastikers::initGlobElastickers();
  for (int n : bench::sizes({100, 1000, 10000})) linkBenchRun(n);
}

bench::Group diagramLinkGroup("diagramLink", runDiagramLink);

}  // namespace
