// Laying diagram boxes out through their shapes, with a two-line text already laid out and, for half of
// them, a picture: the frame, the outline and the hooks of every box (100, 1,000 and 10,000 boxes of each
// shape), and the nearest hook to 10,000 points. The peer builds the same outlines with QPainterPath,
// flattens them and places the same hooks as QPointF; its nearest hook measures with QLineF.
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cmath>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Picture.h"
#include "text/textPresenter.h"

namespace {

// Builds the boxes outside the clock, on a grid of 100 columns spaced 200 by 150: box 250 has its
// loc at (10000, 300). One text style and one picture are shared by the whole set, so a change to
// either would reach more than one box.
std::vector<Ref<trovBoxStyled>> shapesBenchBoxes(int n) {
  std::vector<Ref<trovBoxStyled>> boxes;
  Ref<Picture> pic = Picture::create(40, 30, 32);
  mathAndGraphics::fillWithColor(pic, Color(0x3388CC));
  auto style = make<someParams>();
  for (int i = 0; i < n; ++i) {
    auto box = make<trovBoxStyled>();
    box->loc = make<bPoint>(200.0 * (i % 100), 150.0 * (i / 100));
    box->myEditor = qelTextObjectPart::create(style, nullptr);
    box->myEditor->src->becomesWith("Box number " + std::to_string(i) + "\rsecond line", style);
    box->myEditor->src->wrap = true;
    box->myEditor->recalcIntern();
    box->boxPic = make<qelBitmapObjectPart>();
    // Odd boxes get the picture. Even ones still get a picture part, left without source data, so
    // both kinds go through recalcIntern below.
    if (i % 2) {
      box->boxPic->changeSrcData(pic);
      box->boxPic->automaticScaling(1, 40);
    }
    box->boxPic->recalcIntern();
    boxes.push_back(box);
  }
  return boxes;
}

// The peer's box: the frame, its outline flattened and its hooks.
struct ShapesBenchPeer {
  QRectF frame;
  QPolygonF outline;
  // Resized on each layout, so the storage is used again from shape to shape.
  std::vector<QPointF> hooks;
};

// The same outline and hooks as the style, in Qt's terms.
void shapesBenchPeerLayout(const std::string& style, ShapesBenchPeer& p, double cx, double cy, double w,
                           double h) {
  // The corner is rounded down to whole units while the size is kept: cx = 200 and w = 101 give
  // 149.5, so the frame starts at 149.
  p.frame = QRectF(std::floor(cx - w / 2), std::floor(cy - h / 2), w, h);
  const QRectF& r = p.frame;
  QPainterPath path;
  if (style == "ellipse") {
    // Half axes longer by the square root of 2 make the ellipse pass exactly through the four
    // corners of the frame.
    path.addEllipse(r.center(), w / 2 * M_SQRT2, h / 2 * M_SQRT2);
  } else if (style == "rounded") {
    path.addRoundedRect(r, 12, 12);
  } else if (style == "decision") {
    QPolygonF rh;
    // The tips lie 0.625 of the size from the centre, beyond the frame: a width of 100 puts them
    // 62.5 to each side. The first point is repeated to close the outline.
    rh << QPointF(cx, cy - 0.625 * h) << QPointF(cx + 0.625 * w, cy) << QPointF(cx, cy + 0.625 * h)
       << QPointF(cx - 0.625 * w, cy) << QPointF(cx, cy - 0.625 * h);
    path.addPolygon(rh);
  } else if (style == "bulle" || style == "flower") {
    // Curved outlines of about as many curves as the styles build.
    const int curves = style == "flower" ? 20 : 8;
    path.moveTo(r.topLeft());
    // Each curve ends further along the top edge, with control points 5 above and below its end.
    // It is the number of curves that matters here, not the look of the shape.
    for (int i = 0; i < curves; ++i) {
      const double t = double(i + 1) / curves;
      path.cubicTo(r.topLeft() + QPointF(w * t, -5), r.topLeft() + QPointF(w * t, 5),
                   r.topLeft() + QPointF(w * t, 0));
    }
    path.closeSubpath();
  } else {
    path.addRect(r);
  }
  p.outline = path.toFillPolygon();
  const size_t count = style == "underline"                    ? 3
                       : style == "decision"                   ? 4
                       : style == "rect" || style == "rounded" ? 12
                                                               : 8;
  p.hooks.resize(count);
  // Hooks fill rows of four, a quarter of the width and height apart; k / 4 is a whole-number
  // division. Hook 5 lies in column 1 of row 1, at a quarter of both.
  for (size_t k = 0; k < count; ++k)
    p.hooks[k] = QPointF(r.x() + w * double(k % 4) / 4, r.y() + h * double(k / 4) / 4);
}

void shapesBenchRun() {
  const char* styles[] = {"rect", "rounded", "underline", "decision", "ellipse", "flower", "bulle"};
  for (int n : bench::sizes({100, 1000, 10000})) {
    std::vector<Ref<trovBoxStyled>> boxes = shapesBenchBoxes(n);
    std::vector<ShapesBenchPeer> peers(static_cast<size_t>(n));
    const std::string size = std::to_string(n) + " boxes";
    for (const char* name : styles) {
      Ref<trovBoxStyle> style = globTopoStyle::getBoxStyle(name);
      // The first layout after a change of shape stays out of the timing, so the timed passes
      // measure laying out again.
      for (const Ref<trovBoxStyled>& b : boxes) {
        style->initStyle(b);
        style->recalcIntern(b);
        style->recalcHooks(b);
      }
      // Grows with each pass, so no pass finds a box where the last one left it: three passes move
      // it by 1, 2 and 3, 6 in all. The moves stay in loc for the next shape.
      double shift = 0;
      const double ours = bench::seconds([&] {
        shift += 1;
        for (const Ref<trovBoxStyled>& b : boxes) {
          b->loc->x += shift;
          style->recalcIntern(b);
          style->recalcHooks(b);
        }
      });
      // Must follow our passes: it takes the boxes' final places and sizes, and the hooks it
      // leaves in peers are the ones searched below.
      const double theirs = bench::seconds([&] {
        for (size_t i = 0; i < boxes.size(); ++i)
          shapesBenchPeerLayout(name, peers[i], boxes[i]->loc->x, boxes[i]->loc->y, boxes[i]->bounds->w(),
                                boxes[i]->bounds->h());
      });
      bench::row(std::string("lay out, outline and hook \"") + name + "\" boxes", size, ours,
                 "QPainterPath + toFillPolygon", theirs);

      // The nearest hook of a box to each of 10,000 points near it.
      const double oursNearest = bench::seconds([&] {
        Integer sum = 0;
        for (int i = 0; i < 10000; ++i) {
          const Ref<trovBoxStyled>& b = boxes[size_t(i) % boxes.size()];
          // Offsets run from -48 to 48 across and -44 to 44 down. Point 100 lies at (-45, -33)
          // from its box's loc.
          const double x = b->loc->x + (i % 97) - 48, y = b->loc->y + (i % 89) - 44;
          Integer best = -1;
          double bestD = 1e300;
          // Entry 0 is skipped; with no further entry, best stays -1. Squared distances give the
          // same order without a square root, and on a tie the lower index wins.
          for (size_t k = 1; k < b->PRIVhooks.size(); ++k) {
            const double dx = b->PRIVhooks[k]->x - x, dy = b->PRIVhooks[k]->y - y;
            const double d = dx * dx + dy * dy;
            if (d < bestD) {
              bestD = d;
              best = Integer(k);
            }
          }
          sum += best;
        }
        bench::keep(sum);
      });
      const double theirsNearest = bench::seconds([&] {
        size_t sum = 0;
        for (int i = 0; i < 10000; ++i) {
          const ShapesBenchPeer& p = peers[size_t(i) % peers.size()];
          const QPointF at(boxes[size_t(i) % boxes.size()]->loc->x + (i % 97) - 48,
                           boxes[size_t(i) % boxes.size()]->loc->y + (i % 89) - 44);
          size_t best = 0;
          double bestD = 1e300;
          // The peer's hooks count from 0, ours from 1, so the two sums are not meant to agree.
          for (size_t k = 0; k < p.hooks.size(); ++k) {
            const double d = QLineF(at, p.hooks[k]).length();
            if (d < bestD) {
              bestD = d;
              best = k;
            }
          }
          sum += best;
        }
        bench::keep(sum);
      });
      bench::row(std::string("10,000 nearest hooks of \"") + name + "\" boxes", size, oursNearest,
                 "QLineF::length", theirsNearest);
    }
  }
}

bench::Group shapesBenchGroup("diagram box shapes", shapesBenchRun);

}  // namespace
