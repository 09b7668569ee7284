// Drawing lands on exact pixels without antialiasing, under the pen model: a w x h pen paints right of
// and below its path, and outlines lie inside their box.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/FontList.h"
#include "platform/Graphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"

namespace {

constexpr Color kWhite{0xFFFFFF};

struct PictureSurface {
  Ref<Picture> pic;
  Ref<Graphics> g;
  explicit PictureSurface(Integer w = 30, Integer h = 30)
      : pic(Picture::create(w, h, 24)), g(pic->Graphics()) {
    g->setAntiAlias(false);
    g->setForeColor(kInk);
  }
  PixelSet inked() const { return inkedPixels(*g); }
  bool onlyInkAndWhite() const { return ::onlyInkAndWhite(*g); }
};

}  // namespace

TEST(Graphics, StartsWithTheFrameworkState) {
  Ref<Picture> pic = Picture::create(7, 5, 32);
  Ref<Graphics> g = pic->Graphics();
  EXPECT_EQ(g->Width(), 7);
  EXPECT_EQ(g->Height(), 5);
  EXPECT_EQ(g->ForeColor(), Color(0));
  EXPECT_EQ(g->PenWidth(), 1);
  EXPECT_EQ(g->PenHeight(), 1);
  EXPECT_EQ(g->TextFont(), "System");
  EXPECT_EQ(g->TextSize(), 0);
  EXPECT_TRUE(g->AntiAlias());
  EXPECT_EQ(pic->Graphics().get(), g.get());
}

TEST(Graphics, FillRectCoversExactlyItsBox) {
  PictureSurface c;
  c.g->FillRect(3, 4, 5, 2);
  EXPECT_EQ(c.inked(), box(3, 4, 5, 2));
  PictureSurface empty;
  empty.g->FillRect(3, 4, 0, 2);
  empty.g->FillRect(3, 4, 5, -1);
  EXPECT_TRUE(empty.inked().empty());
}

TEST(Graphics, DrawRectOutlineLiesInsideItsBox) {
  struct Case {
    int pw, ph;
  };
  for (Case k : {Case{1, 1}, Case{3, 3}, Case{2, 1}}) {
    PictureSurface c;
    c.g->setPenWidth(k.pw);
    c.g->setPenHeight(k.ph);
    c.g->DrawRect(2, 3, 10, 8);
    EXPECT_EQ(c.inked(), minus(box(2, 3, 10, 8), box(2 + k.pw, 3 + k.ph, 10 - 2 * k.pw, 8 - 2 * k.ph)))
        << "pen " << k.pw << " x " << k.ph;
  }
  // A pen wider than half the box fills it; pen 0 draws nothing.
  PictureSurface thick;
  thick.g->setPenWidth(6);
  thick.g->setPenHeight(6);
  thick.g->DrawRect(1, 1, 5, 4);
  EXPECT_EQ(thick.inked(), box(1, 1, 5, 4));
  PictureSurface none;
  none.g->setPenWidth(0);
  none.g->DrawRect(1, 1, 5, 4);
  none.g->DrawLine(1, 1, 9, 9);
  none.g->DrawOval(1, 1, 9, 9);
  EXPECT_TRUE(none.inked().empty());
}

TEST(Graphics, LinesPaintRightOfAndBelowTheirPath) {
  // Horizontal and vertical lines include both ends; a pen of 3 adds two pixels right and below.
  PictureSurface one;
  one.g->DrawLine(2, 5, 8, 5);
  one.g->DrawLine(20, 2, 20, 6);
  EXPECT_EQ(one.inked(), [] {
    auto s = box(2, 5, 7, 1);
    s.merge(box(20, 2, 1, 5));
    return s;
  }());

  PictureSurface three;
  three.g->setPenWidth(3);
  three.g->setPenHeight(3);
  three.g->DrawLine(8, 5, 2, 5);  // drawn backwards on purpose
  EXPECT_EQ(three.inked(), box(2, 5, 9, 3));

  // A single point paints the pen rectangle.
  PictureSurface dot;
  dot.g->setPenWidth(2);
  dot.g->setPenHeight(3);
  dot.g->DrawLine(4, 4, 4, 4);
  EXPECT_EQ(dot.inked(), box(4, 4, 2, 3));
}

TEST(Graphics, DiagonalLinesWithPensOneAndThree) {
  PictureSurface one;
  one.g->DrawLine(1, 1, 6, 6);
  std::set<std::pair<int, int>> diagonal;
  for (int k = 1; k <= 6; ++k) diagonal.insert({k, k});
  EXPECT_EQ(one.inked(), diagonal);

  PictureSurface three;
  three.g->setPenWidth(3);
  three.g->setPenHeight(3);
  three.g->DrawLine(1, 1, 11, 11);
  auto inked = three.inked();
  // Every pen position is covered ...
  for (int k = 1; k <= 11; ++k)
    for (auto p : box(k, k, 3, 3)) EXPECT_TRUE(inked.count(p)) << p.first << "," << p.second;
  // ... and nothing outside the hull of the end rectangles (|x - y| <= 2, within the two boxes).
  for (auto [x, y] : inked) {
    EXPECT_LE(std::abs(x - y), 2) << x << "," << y;
    EXPECT_GE(std::min(x, y), 1);
    EXPECT_LE(std::max(x, y), 13);
  }
  EXPECT_TRUE(three.onlyInkAndWhite());
}

TEST(Graphics, ManyLinesInOneCallDrawWhatOneCallPerLineDraws) {
  // Connected and loose segments, slanted, level, upright and single points, with and without
  // smoothing, with thin and thick pens, in one colour and another: the two pictures are the same.
  std::mt19937 random(7);
  std::uniform_int_distribution<Integer> coordinate(-20, 140), nudge(-3, 3);
  for (bool smooth : {true, false})
    for (Integer pen : {1, 2}) {
      for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(std::string(smooth ? "smooth" : "sharp") + " pen " + std::to_string(pen) + " trial " +
                     std::to_string(trial));
        std::vector<Integer> segments;
        Integer x = coordinate(random), y = coordinate(random);
        for (int k = 0; k < 3 + trial * 3; ++k) {
          Integer nx = coordinate(random), ny = coordinate(random);
          if (k % 4 == 1) nx = x;
          if (k % 4 == 2) ny = y + nudge(random);
          if (k % 5 == 3) nx = x + nudge(random), ny = y + nudge(random);
          segments.insert(segments.end(), {x, y, nx, ny});
          x = nx;
          y = ny;
          if (k % 6 == 5) x = coordinate(random), y = coordinate(random);
        }
        PictureSurface apart(120, 120), together(120, 120);
        for (PictureSurface* c : {&apart, &together}) {
          c->g->setAntiAlias(smooth);
          c->g->setPenWidth(pen);
          c->g->setPenHeight(pen);
          c->g->setForeColor(trial % 2 ? kInk : Color(0x3366CC));
        }
        for (size_t i = 0; i + 3 < segments.size(); i += 4)
          apart.g->DrawLine(segments[i], segments[i + 1], segments[i + 2], segments[i + 3]);
        together.g->DrawLines(segments);
        Integer differing = 0;
        for (Integer py = 0; py < 120; ++py)
          for (Integer px = 0; px < 120; ++px)
            if (apart.g->Pixel(px, py).value != together.g->Pixel(px, py).value) ++differing;
        EXPECT_EQ(differing, 0);
      }
    }
}

TEST(Graphics, OvalsStayInsideTheirBox) {
  PictureSurface fill;
  fill.g->FillOval(4, 2, 20, 10);
  auto inked = fill.inked();
  Bounds b = boundsOf(inked);
  EXPECT_EQ(b.left, 4);
  EXPECT_EQ(b.right, 23);
  EXPECT_EQ(b.top, 2);
  EXPECT_EQ(b.bottom, 11);
  EXPECT_TRUE(inked.count({14, 7}));
  for (auto corner : {std::pair{4, 2}, {23, 2}, {4, 11}, {23, 11}}) EXPECT_FALSE(inked.count(corner));
  EXPECT_TRUE(fill.onlyInkAndWhite());

  PictureSurface ring;
  ring.g->setPenWidth(2);
  ring.g->setPenHeight(2);
  ring.g->DrawOval(4, 2, 20, 10);
  auto outline = ring.inked();
  Bounds rb = boundsOf(outline);
  EXPECT_EQ(rb.left, 4);
  EXPECT_EQ(rb.right, 23);
  EXPECT_EQ(rb.top, 2);
  EXPECT_EQ(rb.bottom, 11);
  EXPECT_FALSE(outline.count({14, 7}));
  // The outline is part of the filled oval.
  for (auto p : outline) EXPECT_TRUE(inked.count(p)) << p.first << "," << p.second;
}

TEST(Graphics, RoundRectsHaveCornersOfTheGivenDiameters) {
  PictureSurface fill;
  fill.g->FillRoundRect(2, 2, 20, 16, 12, 12);
  auto inked = fill.inked();
  Bounds b = boundsOf(inked);
  EXPECT_EQ(b.left, 2);
  EXPECT_EQ(b.right, 21);
  EXPECT_EQ(b.top, 2);
  EXPECT_EQ(b.bottom, 17);
  EXPECT_FALSE(inked.count({2, 2}));
  EXPECT_FALSE(inked.count({3, 3}));
  EXPECT_TRUE(inked.count({12, 2}));  // the straight edge
  EXPECT_TRUE(inked.count({2, 10}));
  EXPECT_TRUE(fill.onlyInkAndWhite());

  PictureSurface outline;
  outline.g->DrawRoundRect(2, 2, 20, 16, 12, 12);
  auto drawn = outline.inked();
  EXPECT_EQ(boundsOf(drawn).right, 21);
  EXPECT_EQ(boundsOf(drawn).bottom, 17);
  EXPECT_TRUE(drawn.count({12, 2}));
  EXPECT_TRUE(drawn.count({12, 17}));
  EXPECT_FALSE(drawn.count({12, 10}));
  for (auto p : drawn) EXPECT_TRUE(inked.count(p)) << p.first << "," << p.second;
}

TEST(Graphics, PolygonsUseTheFrameworkArrayLayout) {
  // Element 0 carries no point.
  std::vector<Integer> square = {999, 2, 2, 10, 2, 10, 10, 2, 10};
  PictureSurface fill;
  fill.g->FillPolygon(square);
  EXPECT_EQ(fill.inked(), box(2, 2, 8, 8));

  // The outline is closed, and a 1-pixel pen paints right of and below the path.
  PictureSurface outline;
  outline.g->DrawPolygon(square);
  EXPECT_EQ(outline.inked(), minus(box(2, 2, 9, 9), box(3, 3, 7, 7)));

  PictureSurface triangle;
  triangle.g->FillPolygon({0, 0, 0, 20, 0, 0, 20});
  auto t = triangle.inked();
  EXPECT_TRUE(t.count({1, 1}));
  EXPECT_TRUE(t.count({1, 17}));
  EXPECT_FALSE(t.count({15, 15}));
  for (auto [x, y] : t) EXPECT_LE(x + y, 20);

  // Too few points: a fill needs three, an outline of one point is a dot.
  PictureSurface few;
  few.g->FillPolygon({0, 1, 1, 5, 5});
  few.g->FillPolygon({0});
  few.g->DrawPolygon({0});
  EXPECT_TRUE(few.inked().empty());
  few.g->DrawPolygon({0, 4, 4});
  EXPECT_EQ(few.inked(), box(4, 4, 1, 1));
}

TEST(Graphics, PixelsAndClearRect) {
  PictureSurface c(10, 10);
  c.g->FillRect(0, 0, 10, 10);
  c.g->setPixel(3, 4, Color(0xFF0000));
  EXPECT_EQ(c.g->Pixel(3, 4), Color(0xFF0000));
  EXPECT_EQ(c.g->Pixel(4, 4), kInk);
  c.g->setPixel(-1, 0, kWhite);
  c.g->setPixel(10, 0, kWhite);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 10}}) EXPECT_EQ(c.g->Pixel(x, y), Color(0));
  c.g->ClearRect(2, 2, 3, 3);
  EXPECT_EQ(c.g->Pixel(3, 3), kWhite);
  EXPECT_EQ(c.g->Pixel(5, 5), kInk);
  EXPECT_EQ(c.inked().size(), 100u - 9u);
}

TEST(Graphics, AntiAliasSwitchDecidesWhetherEdgesBlend) {
  PictureSurface aliased;
  aliased.g->DrawLine(0, 0, 29, 11);
  aliased.g->FillOval(3, 3, 17, 13);
  EXPECT_TRUE(aliased.onlyInkAndWhite());

  PictureSurface smooth;
  smooth.g->setAntiAlias(true);
  smooth.g->DrawLine(0, 0, 29, 11);
  smooth.g->FillOval(3, 3, 17, 13);
  EXPECT_FALSE(smooth.onlyInkAndWhite());
}

// On a smoothed picture, rectangles, level and upright strokes and pictures at their own size draw the
// pixels a smoothing painter draws for them, wherever they lie (partly outside too); smoothed strokes,
// ovals and texts drawn after them are smoothed as before.
TEST(Graphics, WholePixelShapesOnASmoothSurfaceDrawWhatASmoothPainterDraws) {
  constexpr int W = 140, H = 100;
  Ref<Picture> pic = Picture::create(W, H, 24);
  Ref<Graphics> g = pic->Graphics();
  g->setAntiAlias(true);
  g->setForeColor(kWhite);
  g->FillRect(0, 0, W, H);
  QImage ref(W, H, QImage::Format_RGB32);
  ref.fill(Qt::white);
  // Stamps with white transparency and with a mask, which blend where they are see-through.
  Ref<Picture> clear = Picture::create(9, 7, 32);
  clear->Graphics()->setForeColor(kWhite);
  clear->Graphics()->FillRect(0, 0, 9, 7);
  clear->Graphics()->setForeColor(Color(0x3366AA));
  clear->Graphics()->FillRect(2, 1, 5, 5);
  clear->setTransparent(1);
  Ref<Picture> masked = Picture::create(6, 11, 32);
  masked->Graphics()->setForeColor(Color(0xAA2200));
  masked->Graphics()->FillRect(0, 0, 6, 11);
  masked->Mask()->Graphics()->setForeColor(Color(0x808080));
  masked->Mask()->Graphics()->FillRect(0, 0, 3, 11);
  std::mt19937 random(7);
  auto any = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  {
    QPainter p(&ref);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    for (int i = 0; i < 400; ++i) {
      const Color c(uint32_t(any(0, 0xFFFFFF)));
      const QColor qc = QColor::fromRgb(QRgb(0xFF000000u | c.value));
      const int x = any(-20, W), y = any(-20, H), w = any(1, 40), h = any(1, 40), pen = any(1, 3);
      g->setForeColor(c);
      g->setPenWidth(pen);
      g->setPenHeight(pen);
      switch (i % 5) {
        case 0:
          g->FillRect(x, y, w, h);
          p.fillRect(QRect(x, y, w, h), qc);
          break;
        case 1: {
          g->DrawRect(x, y, w, h);
          const int pw = std::min(pen, w), ph = std::min(pen, h);
          for (QRect band : {QRect(x, y, w, ph), QRect(x, y + h - ph, w, ph), QRect(x, y, pw, h),
                             QRect(x + w - pw, y, pw, h)})
            p.fillRect(band, qc);
          break;
        }
        case 2:
          if (i % 2) {
            g->DrawLine(x, y, x + w, y);
            p.fillRect(QRect(x, y, w + pen, pen), qc);
          } else {
            g->DrawLine(x, y + h, x, y);
            p.fillRect(QRect(x, y, pen, h + pen), qc);
          }
          break;
        case 3: {
          Ref<Picture> stamp = i % 2 ? clear : masked;
          g->DrawPicture(stamp, x, y);
          const QImage& img = Native::drawingImage(*stamp);
          p.drawImage(QRectF(x, y, img.width(), img.height()), img, QRectF(img.rect()));
          break;
        }
        default:
          g->ClearRect(x, y, w, h);
          p.fillRect(QRect(x, y, w, h), Qt::white);
          break;
      }
    }
  }
  const QImage& drawn = Native::image(*pic);
  Integer differing = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if ((drawn.pixel(x, y) & 0xFFFFFFu) != (ref.pixel(x, y) & 0xFFFFFFu)) ++differing;
  EXPECT_EQ(differing, 0);

  // Each whole-pixel shape on the left, then smoothed ones on the right: the right half is what a
  // surface that drew only the smoothed ones shows.
  auto smoothAfter = [](const std::function<void(Graphics&)>& before) {
    Ref<Picture> surface = Picture::create(80, 40, 24);
    Ref<Graphics> s = surface->Graphics();
    s->setAntiAlias(true);
    s->setForeColor(kWhite);
    s->FillRect(0, 0, 80, 40);
    s->setForeColor(kInk);
    before(*s);
    s->DrawLine(42, 2, 77, 30);
    s->FillOval(45, 20, 30, 17);
    s->setPenWidth(2);
    s->setPenHeight(2);
    s->DrawLine(40, 38, 78, 5);
    s->setPenWidth(1);
    s->setPenHeight(1);
    s->setTextSize(14);
    s->DrawString("Wavy", 44, 16);
    std::vector<uint32_t> right;
    const QImage& img = Native::image(*surface);
    for (int y = 0; y < 40; ++y)
      for (int x = 40; x < 80; ++x) right.push_back(img.pixel(x, y));
    return right;
  };
  const auto alone = smoothAfter([](Graphics&) {});
  EXPECT_EQ(smoothAfter([](Graphics& s) { s.FillRect(2, 2, 30, 30); }), alone);
  EXPECT_EQ(smoothAfter([](Graphics& s) { s.DrawRect(2, 2, 30, 30); }), alone);
  EXPECT_EQ(smoothAfter([](Graphics& s) { s.DrawLine(2, 5, 30, 5); }), alone);
  EXPECT_EQ(smoothAfter([](Graphics& s) { s.ClearRect(2, 2, 30, 30); }), alone);
  EXPECT_EQ(smoothAfter([&](Graphics& s) { s.DrawPicture(clear, 3, 3); }), alone);
  // A level stroke before a slanted one in the same call.
  EXPECT_EQ(smoothAfter([](Graphics& s) {
              s.DrawLines({2, 5, 30, 5, 45, 35, 75, 25});
            }),
            smoothAfter([](Graphics& s) { s.DrawLine(45, 35, 75, 25); }));
}

namespace {
// The surface and the places of the stretched-picture tests, and what a painter stretching the 7 x 5
// picture there puts down.
constexpr int kStretchW = 70, kStretchH = 200;
struct StretchPlace {
  Integer x, y, w, h;
  bool smooth;
};
std::vector<uint32_t> stretchedPixels(const QImage& img) {
  return std::vector<uint32_t>(reinterpret_cast<const uint32_t*>(img.constBits()),
                               reinterpret_cast<const uint32_t*>(img.constBits()) + kStretchW * kStretchH);
}
std::vector<uint32_t> stretchedByPainter(const Ref<Picture>& pic, const StretchPlace& at, Color ground) {
  QImage img(kStretchW, kStretchH, QImage::Format_RGB32);
  img.fill(QColor::fromRgb(QRgb(0xFF000000u | ground.value)));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing,
                   at.smooth);
  p.drawImage(QRectF(at.x, at.y, at.w, at.h), Native::drawingImage(*pic), QRectF(0, 0, 7, 5));
  p.end();
  return stretchedPixels(img);
}
// The 7 x 5 picture the stretched-picture tests stretch: a blue ground, a square of the middle colour, a
// white column at its left.
Ref<Picture> stretchStamp(Color middle) {
  Ref<Picture> pic = Picture::create(7, 5, 32);
  Ref<Graphics> g = pic->Graphics();
  g->setForeColor(Color(0x2266CC));
  g->FillRect(0, 0, 7, 5);
  g->setForeColor(middle);
  g->FillRect(2, 1, 3, 3);
  g->setForeColor(kWhite);
  g->FillRect(0, 0, 1, 5);
  return pic;
}
// The picture stretched at the place on a surface of the ground, recorded for a kept drawing and put down
// at its end, or drawn directly.
std::vector<uint32_t> stretchedOnSurface(const Ref<Picture>& pic, const StretchPlace& at, Color ground,
                                         bool recorded) {
  Ref<Picture> surface = Picture::create(kStretchW, kStretchH, 24);
  Ref<Graphics> g = surface->Graphics();
  g->setAntiAlias(at.smooth);
  g->setForeColor(ground);
  g->FillRect(0, 0, kStretchW, kStretchH);
  KeptDrawing kept;
  if (recorded) {
    EXPECT_TRUE(kept.begin(*g));
  }
  g->DrawPicture(pic, at.x, at.y, at.w, at.h, 0, 0, 7, 5);
  if (recorded) kept.end();
  return stretchedPixels(Native::image(*surface));
}
}  // namespace

// A picture stretched puts down what a painter stretching it puts down, tall ones too, partly outside the
// surface, smoothed or not; stretched again at the same place it gives the same over any ground; drawn
// into since, it shows its new pixels; a picture with see-through parts shows the ground under them.
TEST(Graphics, AStretchedPictureDrawsWhatAPainterStretchingItDrawsEachTime) {
  auto stamp = [](bool seeThrough, Color middle) {
    Ref<Picture> pic = stretchStamp(middle);
    pic->setTransparent(seeThrough ? 1 : 0);
    return pic;
  };
  using Place = StretchPlace;
  const Place places[] = {{3, 4, 40, 23, true},  {-9, 30, 33, 17, true},    {50, -3, 9, 40, false},
                          {5, 3, 30, 190, true}, {40, -20, 25, 230, false}, {-4, 60, 80, 139, true}};
  auto drawOn = [](const Ref<Picture>& pic, const Place& at, Color ground) {
    return stretchedOnSurface(pic, at, ground, false);
  };
  const auto painted = stretchedByPainter;
  for (bool seeThrough : {false, true})
    for (const Place& at : places) {
      SCOPED_TRACE(testing::Message() << seeThrough << " " << at.x << "," << at.y << " " << at.h);
      Ref<Picture> drawn = stamp(seeThrough, Color(0xCC3311));
      EXPECT_EQ(drawOn(drawn, at, Color(0x000000)), painted(drawn, at, Color(0x000000)));
      // Again, over another ground.
      EXPECT_EQ(drawOn(drawn, at, Color(0x88AA00)), painted(drawn, at, Color(0x88AA00)));
      drawn->Graphics()->setForeColor(Color(0x11EE55));
      drawn->Graphics()->FillRect(2, 1, 3, 3);
      EXPECT_EQ(drawOn(drawn, at, Color(0x88AA00)),
                painted(stamp(seeThrough, Color(0x11EE55)), at, Color(0x88AA00)));
    }
}

// The same with a mask, wholly opaque or with see-through parts, and with the drawing recorded for a kept
// drawing and put down at its end: each time over another ground, and after the picture or its mask changed.
TEST(Graphics, AMaskedOrRecordedStretchedPictureDrawsWhatAPainterStretchingItDrawsEachTime) {
  enum Look { Plain, WhiteSeeThrough, OpaqueMask, PartlyMasked };
  auto stamp = [](Look look, Color middle) {
    Ref<Picture> pic = stretchStamp(middle);
    pic->setTransparent(look == WhiteSeeThrough ? 1 : 0);
    if (look == OpaqueMask || look == PartlyMasked) {
      Ref<Graphics> m = pic->Mask()->Graphics();
      m->setForeColor(Color(0x000000));
      m->FillRect(0, 0, 7, 5);
      if (look == PartlyMasked) {
        m->setForeColor(Color(0x808080));
        m->FillRect(5, 0, 2, 5);
      }
    }
    return pic;
  };
  using Place = StretchPlace;
  const Place places[] = {{3, 4, 40, 23, true},  {-9, 30, 33, 17, true},  {50, -3, 9, 40, false},
                          {5, 3, 30, 190, true}, {-4, 60, 80, 139, true}, {20, 20, 4, 3, true},
                          {30, 40, 5, 4, false}};
  const auto drawOn = stretchedOnSurface;
  const auto painted = stretchedByPainter;
  for (bool recorded : {false, true})
    for (Look look : {Plain, WhiteSeeThrough, OpaqueMask, PartlyMasked})
      for (const Place& at : places) {
        SCOPED_TRACE(testing::Message()
                     << recorded << " " << look << " " << at.x << "," << at.y << " " << at.h);
        Ref<Picture> drawn = stamp(look, Color(0xCC3311));
        for (Color ground : {Color(0x000000), Color(0x88AA00), Color(0x000000)})
          EXPECT_EQ(drawOn(drawn, at, ground, recorded), painted(drawn, at, ground));
        drawn->Graphics()->setForeColor(Color(0x11EE55));
        drawn->Graphics()->FillRect(2, 1, 3, 3);
        EXPECT_EQ(drawOn(drawn, at, Color(0x88AA00), recorded),
                  painted(stamp(look, Color(0x11EE55)), at, Color(0x88AA00)));
        // A see-through part in the mask since: the ground shows under it.
        if (look == OpaqueMask) {
          drawn->Mask()->Graphics()->setForeColor(Color(0xFFFFFF));
          drawn->Mask()->Graphics()->FillRect(3, 0, 2, 5);
          for (Color ground : {Color(0x000000), Color(0x88AA00)})
            EXPECT_EQ(drawOn(drawn, at, ground, recorded), painted(drawn, at, ground));
        }
      }
}

TEST(Graphics, TextMetricsAreWholePixelsThatScaleWithTheSize) {
  PictureSurface c;
  c.g->setTextSize(20);
  Integer ascent20 = c.g->TextAscent(), height20 = c.g->TextHeight();
  EXPECT_GT(ascent20, 0);
  EXPECT_GT(height20, ascent20);
  c.g->setTextSize(40);
  // Sizes are pixels: twice the size is about twice the line, whatever the screen resolution.
  EXPECT_NEAR(c.g->TextHeight(), 2 * height20, 3);
  EXPECT_NEAR(c.g->TextAscent(), 2 * ascent20, 3);
  EXPECT_EQ(c.g->StringWidth(""), 0);
  EXPECT_GT(c.g->StringWidth("ab"), c.g->StringWidth("a"));
  Integer wide = c.g->StringWidth("Hello");
  c.g->setTextSize(20);
  EXPECT_LT(c.g->StringWidth("Hello"), wide);
  // The system size, and sizes below zero treated as it.
  c.g->setTextSize(0);
  EXPECT_GT(c.g->TextHeight(), 0);
  c.g->setTextSize(-5);
  EXPECT_EQ(c.g->TextSize(), 0);
}

TEST(Graphics, FontsThatAreMissingFallBackToTheDefaultFamily) {
  PictureSurface c;
  c.g->setTextSize(16);
  for (String name : {"System", "Verdana", "Times New Roman", "No Such Family Here", ""}) {
    c.g->setTextFont(name);
    EXPECT_GT(c.g->TextHeight(), 0) << name;
    EXPECT_GT(c.g->StringWidth("Quarn"), 0) << name;
  }
  c.g->setTextFont("No Such Family Here");
  Integer missing = c.g->StringWidth("Quarn and Vorra");
  c.g->setTextFont("Another Missing One");
  EXPECT_EQ(c.g->StringWidth("Quarn and Vorra"), missing);
}

TEST(Graphics, ASurfaceTurningThroughManyFontsMeasuresAsAFreshOne) {
  // A full window draws in some twenty fonts, each text again and again: every answer must be the one a
  // surface that never measured anything gives for that font and text.
  PictureSurface c;
  const char* families[] = {"Verdana", "Times New Roman"};
  const char* texts[] = {"Work 14", "31", "W", "Détails", "septembre", ""};
  for (int round = 0; round < 3; ++round)
    for (Integer size = 8; size < 32; size += 2)
      for (const char* family : families)
        for (bool bold : {false, true}) {
          c.g->setTextFont(family);
          c.g->setTextSize(size);
          c.g->setBold(bold);
          PictureSurface fresh;
          fresh.g->setTextFont(family);
          fresh.g->setTextSize(size);
          fresh.g->setBold(bold);
          for (const char* text : texts)
            ASSERT_EQ(c.g->StringWidth(text), fresh.g->StringWidth(text))
                << family << " " << size << (bold ? " bold " : " ") << text << " round " << round;
        }
}

TEST(Graphics, StringHeightWrapsAtTheWidthAndBreaksAtLineEnds) {
  PictureSurface c;
  c.g->setTextSize(14);
  Integer line = c.g->TextHeight();
  EXPECT_EQ(c.g->StringHeight("one line", 0), line);
  EXPECT_EQ(c.g->StringHeight("a\rb\nc\r\nd", 0), 4 * line);
  EXPECT_EQ(c.g->StringHeight("a\rb", 500), 2 * line);
  String words = "alpha beta gamma delta epsilon";
  Integer wrapAt = c.g->StringWidth("alpha beta") + 2;
  Integer h = c.g->StringHeight(words, wrapAt);
  EXPECT_GE(h, 3 * line);
  EXPECT_EQ(h % line, 0);
  EXPECT_EQ(c.g->StringHeight(words, c.g->StringWidth(words) + 10), line);
}

TEST(Graphics, DrawStringPutsTheBaselineAtY) {
  PictureSurface c(200, 80);
  c.g->setTextSize(20);
  Integer ascent = c.g->TextAscent(), line = c.g->TextHeight();
  c.g->DrawString("HH", 10, 30);
  Bounds b = boundsOf(c.inked());
  ASSERT_GE(b.right, b.left);
  EXPECT_GE(b.left, 10);
  EXPECT_LE(b.left, 13);
  EXPECT_LE(b.right, 10 + c.g->StringWidth("HH"));
  EXPECT_LE(b.bottom, 29);  // capitals sit on the baseline
  EXPECT_GE(b.bottom, 28);
  EXPECT_GE(b.top, 30 - ascent);
  EXPECT_TRUE(c.onlyInkAndWhite());

  // Wrapped, the second line's baseline is one line height lower.
  PictureSurface w(200, 80);
  w.g->setTextSize(20);
  w.g->DrawString("HH HH", 10, 30, w.g->StringWidth("HH") + 4);
  Bounds wb = boundsOf(w.inked());
  EXPECT_GE(wb.bottom, 28 + line);
  EXPECT_LE(wb.bottom, 29 + line);
  EXPECT_LE(wb.right, 10 + w.g->StringWidth("HH") + 4);
}

TEST(Fonts, ListsTheInstalledFamiliesFromZero) {
  ASSERT_GT(FontList::FontCount(), 0);
  EXPECT_FALSE(FontList::Font(0).empty());
  EXPECT_FALSE(FontList::Font(FontList::FontCount() - 1).empty());
  EXPECT_EQ(FontList::Font(-1), "");
  EXPECT_EQ(FontList::Font(FontList::FontCount()), "");
}

TEST(Graphics, CoordinatesFarOutsideDrawSafely) {
  constexpr Integer big = 2147483647;
  PictureSurface c;
  c.g->setPenWidth(3);
  c.g->setPenHeight(3);
  c.g->DrawRect(big - 5, 0, big, 10);
  c.g->FillRect(-big, -big, 5, 5);
  c.g->DrawOval(big, big, big, big);
  c.g->DrawPolygon({0, big, big, -big, big, 0, -big});
  c.g->DrawPicture(Picture::create(2, 2, 32), big, big, big, big, big, big, big, big);
  EXPECT_TRUE(c.inked().empty());
  c.g->DrawLine(0, 0, big, big);
  EXPECT_TRUE(c.inked().count({1, 1}));
}

namespace {
// Every slice of the text measured alone against what the slices answer; the number of slices that
// differ (0 when they all agree).
int slicesDisagreeing(const Graphics& g, const String& text, const TextSlices& slices) {
  const std::vector<String> chars = characters(text);
  int wrong = 0;
  for (size_t s = 0; s <= chars.size(); ++s) {
    String slice;
    for (size_t e = s; e <= chars.size(); ++e) {
      if (g.StringWidth(slice) != slices.width(Integer(s), Integer(e - s))) ++wrong;
      if (e < chars.size()) slice += chars[e];
    }
  }
  return wrong;
}
}  // namespace

TEST(Graphics, SlicesMeasureAsEachSliceAlone) {
  PictureSurface c;
  const String texts[] = {
      "Le petit chat « dort » sous l’été — où ? Tête-à-tête !",
      "AVATAR, Tr. Vœux: WAVE «Yo» P.J. «T» LT Te Ty Vo fi fl ffi office",
      "Château 1234,56 € ; naïve façon — « Ça va ? » L’Œuvre",
      "Привет, Мир! «ТАУ» Γειά σου; שלום עולם Բարեւ ქართული",
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
      "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD "
      "\xE2\x86\x92 fin\xE2\x80\xAF;",
      "a",
      "",
  };
  int checked = 0;
  for (const char* font : {"Verdana", "Times New Roman"}) {
    for (Integer size : {7, 12, 14, 20, 33}) {
      for (int style = 0; style < 4; ++style) {
        c.g->setTextFont(font);
        c.g->setTextSize(size);
        c.g->setBold(style & 1);
        c.g->setItalic(style & 2);
        for (const String& text : texts) {
          TextSlices slices;
          // A text the slices cannot hold exactly is measured whole, slice by slice: nothing to compare.
          // Ligatures (fi, ffi: some faces join them) make a text shape otherwise than its pairs say:
          // its whole measure refuses it, and it is measured slice by slice.
          const bool ligatures = text.find("fi") != String::npos;
          if (!c.g->MeasureSlices(text, slices)) {
            EXPECT_TRUE(ligatures) << font << " " << size << " " << style << " " << text;
            continue;
          }
          ++checked;
          EXPECT_EQ(slices.length(), Len(text));
          EXPECT_EQ(slices.enWidth(), c.g->StringWidth("n"));
          EXPECT_EQ(slicesDisagreeing(*c.g, text, slices), 0)
              << font << " " << size << " " << style << " " << text;
        }
      }
    }
  }
  EXPECT_GE(checked, 160);
}

// Ideographs, kana and Hangul syllables are held by their single widths: every slice of a text of them,
// alone or among Latin letters, digits and punctuation, measures what the slice measured alone gives.
TEST(Graphics, SlicesOfIdeographsAndKanaMeasureAsEachSliceAlone) {
  PictureSurface c;
  const String texts[] = {
      "日本語の文章を欄の幅に合わせて折り返す漢字",
      "ひらがなとカタカナとかんじ、それからコーヒー。",
      "한국어 문장을 줄의 폭에 맞추어 나눈다",
      "東京 Tokyo 2024年3月15日 (金) «mot» 「かぎ」、終わり。",
      "中文，标点！问号？ 数字123 和 ABC；冒号：结束。",
      "Lettres latines 漢字 puis 한글 et ひらがな, fin — 終.",
      "丂丄丅丆万丈三上下丌不与丏丐丑丒专且丕世丗丘丙业丛东丝丞丟丠両丢丣两严並丧丨丩个丫",
  };
  int checked = 0;
  for (const char* font : {"Verdana", "DejaVu Serif"}) {
    for (Integer size : {9, 18, 33}) {
      for (int style : {0, 3}) {
        c.g->setTextFont(font);
        c.g->setTextSize(size);
        c.g->setBold(style & 1);
        c.g->setItalic(style & 2);
        for (const String& text : texts) {
          SCOPED_TRACE(testing::Message() << font << " " << size << " " << style << " " << text);
          TextSlices slices;
          ASSERT_TRUE(c.g->MeasureSlices(text, slices));
          ++checked;
          EXPECT_EQ(slices.length(), Len(text));
          EXPECT_EQ(slicesDisagreeing(*c.g, text, slices), 0);
        }
      }
    }
  }
  EXPECT_EQ(checked, 2 * 3 * 2 * 7);
}

// Thai is held by its pairs: a mark over or under a letter takes off its lone picture what it adds, and the
// vowel AM after a tone mark is shaped with both. Held or not, a slice measures what it measures alone.
TEST(Graphics, SlicesOfThaiMeasureAsEachSliceAlone) {
  PictureSurface c;
  const String texts[] = {
      "ภาษาไทยเขียนติดกันไม่เว้นวรรค",
      "น้ำ ก่ำ ที่นี่ เด็กๆ ๑๒๓ ฿100",
      "สวัสดีชาวโลก Hello ชาวโลก 2027",
      "กี่ปี่ผู้ใหญ่ไม่รู้สึกตัวเลยหรือ",
  };
  int held = 0;
  for (const char* font : {"Verdana", "DejaVu Serif"}) {
    for (Integer size : {9, 18, 33}) {
      c.g->setTextFont(font);
      c.g->setTextSize(size);
      for (const String& text : texts) {
        SCOPED_TRACE(testing::Message() << font << " " << size << " " << text);
        TextSlices slices;
        if (!c.g->MeasureSlices(text, slices)) continue;
        ++held;
        EXPECT_EQ(slices.length(), Len(text));
        EXPECT_EQ(slicesDisagreeing(*c.g, text, slices), 0);
      }
    }
  }
  RecordProperty("held", held);
}

// The slices of a long text, short and long, across the spans it is confirmed in too, are those of each
// slice measured alone.
static void expectLongSlicesAlone(Graphics& g, const String& text, const TextSlices& slices) {
  ASSERT_EQ(slices.length(), Len(text));
  EXPECT_EQ(slices.longest(), slices.length());
  CharCursor at(text);
  for (Integer start = 0; start < slices.length(); start += 389) {
    at.seek(start);
    const size_t from = at.byte();
    for (Integer count : {Integer(1), Integer(2), Integer(31), Integer(700), Integer(2500)}) {
      if (start + count > slices.length()) continue;
      at.seek(start + count);
      EXPECT_EQ(slices.width(start, count), g.StringWidth(text.substr(from, at.byte() - from)))
          << start << " " << count;
    }
  }
  EXPECT_EQ(slices.width(0, slices.length()), g.StringWidth(text));
}

// A long text of ideographs is confirmed a span at a time; its slices, short and long, across the spans'
// ends too, are still those of the text measured alone.
TEST(Graphics, SlicesOfALongTextOfIdeographsMeasureAsEachSliceAlone) {
  PictureSurface c;
  c.g->setTextFont("DejaVu Serif");
  c.g->setTextSize(18);
  const String units[] = {"日本語の文章を", "欄の幅に",   "合わせて",
                          "한국어 문장",    "カタカナ、", "Tokyo 2024年"};
  String text;
  for (size_t i = 0; Len(text) < 9000; i = (i * 7 + 3) % std::size(units)) text += units[i];
  TextSlices slices;
  ASSERT_TRUE(c.g->MeasureSlices(text, slices));
  expectLongSlicesAlone(*c.g, text, slices);
}

// A long Thai text is confirmed a span at a time, never cut among a letter's marks.
TEST(Graphics, SlicesOfALongTextOfThaiMeasureAsEachSliceAlone) {
  PictureSurface c;
  c.g->setTextFont("DejaVu Serif");
  c.g->setTextSize(18);
  const String units[] = {"ภาษาไทย", "เขียนติดกัน", "น้ำใจ", "ผู้ใหญ่", "ไม่เว้นวรรค", "ก่ำ ๑๒๓"};
  String text;
  for (size_t i = 0; Len(text) < 9000; i = (i * 7 + 3) % std::size(units)) text += units[i];
  TextSlices slices;
  if (!c.g->MeasureSlices(text, slices)) GTEST_SKIP() << "no font here shapes Thai as its pairs say";
  expectLongSlicesAlone(*c.g, text, slices);
}

// Slices lengthened by the text that follows them, given from a few characters before their end, are
// those of one measure of the whole text; a following text they cannot hold leaves them as they were.
TEST(Graphics, SlicesExtendedByWhatFollowsAreThoseOfOneMeasure) {
  PictureSurface c;
  c.g->setTextFont("Verdana");
  c.g->setTextSize(14);
  const String texts[] = {
      "Le petit chat \xC2\xAB dort \xC2\xBB sous l\xE2\x80\x99\xC3\xA9t\xC3\xA9 ; AVATAR, WAVE, Tr. Vo LT",
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC "
      "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D a\xD0\xB1\xD7\x90",
      testSupport::repeated("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 \xF0\x9F\x98\x80", 12),
  };
  auto bytesTo = [](const String& text, Integer index) {
    CharCursor at(text);
    at.seek(index);
    return at.byte();
  };
  for (const String& text : texts) {
    SCOPED_TRACE(text);
    TextSlices whole;
    ASSERT_TRUE(c.g->MeasureSlices(text, whole));
    const Integer n = whole.length();
    for (Integer cut : {Integer(1), Integer(7), n / 2, n - 1}) {
      for (Integer overlap : {Integer(1), Integer(3)}) {
        if (overlap > cut) continue;
        SCOPED_TRACE(testing::Message() << cut << " " << overlap);
        TextSlices pieces;
        ASSERT_TRUE(c.g->MeasureSlices(text.substr(0, bytesTo(text, cut)), pieces));
        ASSERT_TRUE(c.g->ExtendSlices(text.substr(bytesTo(text, cut - overlap)), overlap, pieces));
        ASSERT_EQ(pieces.length(), n);
        EXPECT_EQ(pieces.longest(), whole.longest());
        for (Integer s = 0; s < n; ++s)
          for (Integer k = 1; s + k <= n; k += 3)
            EXPECT_EQ(pieces.width(s, k), whole.width(s, k)) << s << " " << k;
      }
    }
    // A text with a combining accent cannot be held: the slices stay those measured.
    TextSlices pieces;
    ASSERT_TRUE(c.g->MeasureSlices(text, pieces));
    EXPECT_FALSE(c.g->ExtendSlices(Right(text, 2) + "e\xCC\x81t\xC3\xA9", 2, pieces));
    ASSERT_EQ(pieces.length(), n);
    EXPECT_EQ(pieces.width(0, n), whole.width(0, n));
  }
}

// A long text of emoji is confirmed a span at a time, and only its slices as long as a span are held: the
// platform shapes a long text in runs it cuts where it likes, between the halves of an emoji too.
TEST(Graphics, SlicesOfALongTextOfEmojiAreHeldAsLongAsASpan) {
  PictureSurface c;
  c.g->setTextFont("Verdana");
  c.g->setTextSize(14);
  const String text = testSupport::repeated(
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 ", 1500);
  TextSlices slices;
  ASSERT_TRUE(c.g->MeasureSlices(text, slices));
  EXPECT_EQ(slices.length(), Len(text));
  EXPECT_GE(slices.longest(), 1000);
  EXPECT_LT(slices.longest(), slices.length());
  CharCursor at(text);
  for (Integer start = 0; start + slices.longest() <= slices.length(); start += 997) {
    at.seek(start);
    const size_t from = at.byte();
    for (Integer count : {Integer(1), Integer(5), Integer(600), slices.longest()}) {
      at.seek(start + count);
      EXPECT_EQ(slices.width(start, count), c.g->StringWidth(text.substr(from, at.byte() - from)))
          << start << " " << count;
    }
  }
}

TEST(Graphics, SlicesRefuseTextsWhoseShapingReachesFurther) {
  PictureSurface c;
  c.g->setTextFont("Verdana");
  c.g->setTextSize(14);
  const String refused[] = {
      "e\xCC\x81t\xC3\xA9",  // a combining accent
      "a\xE2\x80\x8B"
      "b",                                 // a zero-width space
      "soft\xC2\xADhyphen",                // shown only at a line end
      "tab\there",                         // a control character
      "stray \xE9 byte",                   // not UTF-8
      "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",  // a script whose letters join
      "\xD7\xA9\xD6\xB8\xD7\x9C",          // Hebrew with its points
      "\xE3\x81\x8B\xE3\x82\x99",          // kana with a combining voicing mark
      "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",  // a flag: letters paired two by two
  };
  for (const String& text : refused) {
    TextSlices slices;
    EXPECT_FALSE(c.g->MeasureSlices(text, slices)) << text;
    EXPECT_FALSE(slices.exact());
    EXPECT_EQ(slices.width(0, 3), 0);
  }
  // The same font at the same settings keeps its identity; another size or weight has another one.
  const Integer id = c.g->FontIdentity();
  c.g->setTextSize(15);
  EXPECT_NE(c.g->FontIdentity(), id);
  c.g->setTextSize(14);
  EXPECT_EQ(c.g->FontIdentity(), id);
  c.g->setBold(true);
  EXPECT_NE(c.g->FontIdentity(), id);
  c.g->setBold(false);
  EXPECT_EQ(PictureSurface().g->FontIdentity() == id, false) << "another surface's default font";
  PictureSurface other;
  other.g->setTextFont("Verdana");
  other.g->setTextSize(14);
  EXPECT_EQ(other.g->FontIdentity(), id);
}

namespace {
// The number of pixels in which two pictures of one size differ.
int pixelsApart(Graphics& a, Graphics& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// Texts of every kind a line may hold: accents, multi-byte, a combining mark, joiners, a character
// outside the first plane, another script, ligatures, kerned capitals, a tab and a line separator.
const String kDrawnTexts[] = {
    "Le petit chat « dort » sous l’été — où ? Tête-à-tête !",
    "AVATAR, Tr. Vœux: WAVE «Yo» P.J. LT Te Ty Vo",
    "e\xCC\x81t\xC3\xA9 a\xE2\x80\x8D"
    "b zero\xE2\x80\x8Bwidth",
    "smile \xF0\x9F\x98\x80 then \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 done",
    "office fine fl\xC3\xBB"
    "te ffi",
    "tab\there and\xE2\x80\xA8line",
    "x",
    "",
};
}  // namespace

TEST(Graphics, ShapedTextDrawsTheSamePixelsAsTheString) {
  struct Font {
    const char* family;
    Integer size;
    bool bold, italic, underline;
  };
  const Font fonts[] = {{"Verdana", 14, false, false, false},
                        {"Verdana", 21, true, true, false},
                        {"Verdana", 28, false, false, true},
                        {"Times New Roman", 20, false, true, false},
                        {"Times New Roman", 30, true, false, true}};
  for (bool smooth : {true, false}) {
    for (const Font& f : fonts) {
      for (const String& text : kDrawnTexts) {
        SCOPED_TRACE(testing::Message() << smooth << " " << f.family << " " << f.size << " " << text);
        auto set = [&](Graphics& g) {
          g.setAntiAlias(smooth);
          g.setForeColor(Color(0x2040A0));
          g.setTextFont(f.family);
          g.setTextSize(f.size);
          g.setBold(f.bold);
          g.setItalic(f.italic);
          g.setUnderline(f.underline);
        };
        PictureSurface string(620, 50), shaped(620, 50);
        set(*string.g);
        set(*shaped.g);
        string.g->DrawString(text, 7, 33);
        ShapedText kept;
        shaped.g->DrawShaped(text, 7, 33, kept);
        EXPECT_EQ(pixelsApart(*shaped.g, *string.g), 0);
        // Drawn again from what was kept, elsewhere: the glyphs move with the place.
        string.g->DrawString(text, 3, 12);
        shaped.g->DrawShaped(text, 3, 12, kept);
        EXPECT_EQ(pixelsApart(*shaped.g, *string.g), 0);
      }
    }
  }
}

TEST(Graphics, StringsDrawnAgainDrawAsQtDrawsThemThroughChangesOfFontAndText) {
  // Qt drawing the string at the family the Graphics resolved is the reference. Each text is drawn
  // twice, at two places, and the whole round twice, so that the later draws come from what the
  // earlier ones kept.
  struct Step {
    Integer size;
    bool bold, underline;
    String text;
  };
  const Step steps[] = {{14, false, false, "Tête-à-tête"},     {20, false, false, "Tête-à-tête"},
                        {20, true, false, "Tête-à-tête"},      {20, true, false, "WAVE office"},
                        {20, true, true, "WAVE office"},       {14, false, false, "Devoir 12"},
                        {14, false, false, "tab\there"},       {14, false, false, "Devoir 13"},
                        {14, false, false, "AVATAR, Tr. Vœux"}};
  for (int round = 0; round < 2; ++round) {
    for (bool smooth : {true, false}) {
      for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << round << " " << smooth << " " << s.size << " " << s.bold << " "
                                        << s.underline << " " << s.text);
        PictureSurface c(300, 60);
        c.g->setAntiAlias(smooth);
        c.g->setForeColor(Color(0x2040A0));
        c.g->setTextFont("Verdana");
        c.g->setTextSize(s.size);
        c.g->setBold(s.bold);
        c.g->setUnderline(s.underline);
        c.g->DrawString(s.text, 7, 33);
        c.g->DrawString(s.text, 3, 52);

        QImage qt(300, 60, QImage::Format_RGB32);
        qt.fill(Qt::white);
        {
          QPainter p(&qt);
          p.setRenderHint(QPainter::Antialiasing, smooth);
          p.setRenderHint(QPainter::TextAntialiasing, smooth);
          QFont f;
          f.setFamilies({QString::fromStdString(c.g->ResolvedFontFamily())});
          f.setPixelSize(int(s.size));
          f.setBold(s.bold);
          f.setUnderline(s.underline);
          f.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
          p.setFont(f);
          p.setPen(QColor(0x20, 0x40, 0xA0));
          p.drawText(QPoint(7, 33), QString::fromStdString(s.text));
          p.drawText(QPoint(3, 52), QString::fromStdString(s.text));
        }
        int apart = 0;
        for (int y = 0; y < 60; ++y)
          for (int x = 0; x < 300; ++x) apart += c.g->Pixel(x, y).value != (qt.pixel(x, y) & 0xFFFFFFu);
        EXPECT_EQ(apart, 0);
      }
    }
  }
}

TEST(Graphics, ShapedTextIsShapedAgainForAnotherFontOrText) {
  PictureSurface string(300, 40), shaped(300, 40);
  ShapedText kept;
  struct Step {
    Integer size;
    bool bold;
    String text;
  };
  // The same kept glyphs through changes of size, weight and text, each drawn over the last.
  for (const Step& s :
       {Step{14, false, "Tête-à-tête"}, Step{20, false, "Tête-à-tête"}, Step{20, true, "Tête-à-tête"},
        Step{20, true, "WAVE office"}, Step{14, false, "Tête-à-tête"}}) {
    SCOPED_TRACE(testing::Message() << s.size << " " << s.bold << " " << s.text);
    for (Graphics* g : {string.g.get(), shaped.g.get()}) {
      g->ClearRect(0, 0, 300, 40);
      g->setTextFont("Verdana");
      g->setTextSize(s.size);
      g->setBold(s.bold);
    }
    string.g->DrawString(s.text, 5, 25);
    shaped.g->DrawShaped(s.text, 5, 25, kept);
    EXPECT_EQ(pixelsApart(*shaped.g, *string.g), 0);
  }
}

TEST(Graphics, SlicesMeasuredAgainAnswerAsTheFirstTime) {
  // A text met again at a font is not shaped again to confirm its pairs: what it answers, exact or
  // refused, must stay what measuring it the first time answered, at each font apart.
  PictureSurface c;
  c.g->setTextFont("Verdana");
  const String texts[] = {"Le petit chat « dort » sous l’été", "AVATAR Tr. Vœux WAVE", "office fine ffi",
                          "naïve façon — « Ça va ? »", "e\xCC\x81t\xC3\xA9"};
  std::map<std::tuple<Integer, bool, String>, bool> first;
  for (int round = 0; round < 3; ++round) {
    for (Integer size : {12, 14, 33}) {
      for (bool bold : {false, true}) {
        c.g->setTextSize(size);
        c.g->setBold(bold);
        for (const String& text : texts) {
          SCOPED_TRACE(testing::Message() << round << " " << size << " " << bold << " " << text);
          TextSlices slices;
          const bool exact = c.g->MeasureSlices(text, slices);
          EXPECT_EQ(slices.exact(), exact);
          // Exact only when every slice measures as the surface measures it alone.
          if (exact) {
            EXPECT_EQ(slicesDisagreeing(*c.g, text, slices), 0);
          }
          const auto key = std::make_tuple(size, bold, text);
          if (round == 0)
            first[key] = exact;
          else
            EXPECT_EQ(exact, first[key]);
        }
      }
    }
  }
}
