// The drawing surface: binding, mapping, the thin-line rule, kept styles and the shapes landing on the
// expected pixels at several zooms and offsets.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/bShape.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"
#include "sheetSupport.h"

TEST(bGraphics, UnboundSurfaceIgnoresDrawingAndReportsNothing) {
  Ref<bGraphics> s = make<bGraphics>();
  s->trickWidth = 300;
  EXPECT_EQ(s->width(), 0);
  EXPECT_EQ(s->height(), 0);
  EXPECT_EQ(s->foreColor(), Color(0));
  EXPECT_EQ(s->Context().get(), mathAndGraphics::nilGContext().get());
  s->drawRect(0, 0, 10, 10, 0, false);
  s->fillRect(0, 0, 10, 10, 0, false);
  s->drawLine(0, 0, 5, 5, true);
  s->setPixel(3, 3, Color(0xFF0000));
  EXPECT_EQ(s->pixel(3, 3), Color(0));
  EXPECT_EQ(s->stringWidth("abc", true), 0);
  // The size is still stored without a platform Graphics.
  s->setTextSize(20);
  EXPECT_EQ(s->privTextSize, 20);

  Ref<paintStyle> style = make<paintStyle>();
  Ref<bGraphics> bound = make<bGraphics>(Picture::create(10, 10, 24)->Graphics());
  bound->paintSettings(style);
  bound->useNil();
  bound->paintSettings(make<paintStyle>());
  EXPECT_EQ(bound->keptPaint.get(), style.get());  // unbound: the old style stays
  bound->setForeColor(Color(0xFF0000));
  EXPECT_EQ(bound->keptPaint, nullptr);  // ... but a colour still drops it
}

TEST(bGraphics, BindingAndSizes) {
  Ref<Picture> pic = Picture::create(100, 40, 24);
  Ref<bGraphics> s = make<bGraphics>(pic->Graphics());
  EXPECT_EQ(s->width(), 100);
  EXPECT_EQ(s->height(), 40);
  s->trickWidth = 30;
  EXPECT_EQ(s->width(), 30);
  EXPECT_EQ(s->z(), 1);
  EXPECT_EQ(s->sx(), 0);

  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = 2;
  ctx->sx = 5;
  ctx->sy = 7;
  Ref<bGraphics> derived = make<bGraphics>(s, ctx);
  EXPECT_EQ(derived->graphics().get(), pic->Graphics().get());
  EXPECT_EQ(derived->trickWidth, 0);  // only the target is taken
  EXPECT_EQ(derived->z(), 2);
  EXPECT_EQ(derived->sy(), 7);

  s->setTextSize(15);
  Ref<bGraphics> other = make<bGraphics>();
  other->use(s, ctx);
  EXPECT_EQ(other->privTextSize, 15);
  EXPECT_EQ(other->textHeight(), s->textHeight());
  other->use(Ref<bGraphics>(), ctx);
  EXPECT_EQ(other->graphics(), nullptr);
  EXPECT_EQ(other->Context().get(), ctx.get());

  // clearAll paints the whole picture, not only the trick size.
  pic->Graphics()->setForeColor(kInk);
  pic->Graphics()->FillRect(0, 0, 100, 40);
  s->clearAll();
  EXPECT_EQ(pic->Graphics()->Pixel(99, 39), kWhiteInk);
}

TEST(bGraphics, ThinLineRuleTable) {
  struct Case {
    double w;
    Color before;
    Integer pen;
    double result;
  };
  const Case cases[] = {{0.05, Color(0), 0, 0},
                        {0.5, Color(0), 1, 0.5},
                        {0.5, Color(0xFF0000), 1, 0.5},
                        {1.4, Color(0), 1, 1.4},
                        {2.5, Color(0x336699), Round(2.5), 2.5}};
  for (const Case& k : cases) {
    Sheet sheet;
    sheet.surface->setForeColor(k.before);
    EXPECT_DOUBLE_EQ(sheet.surface->adjustTinyPen(k.w), k.result) << k.w;
    Ref<Graphics> g = sheet.pic->Graphics();
    EXPECT_EQ(g->PenWidth(), k.pen) << k.w;
    EXPECT_EQ(g->PenHeight(), k.pen) << k.w;
    if (k.w == 0.5 && k.before == Color(0)) {
      EXPECT_NEAR(g->ForeColor().Value(), 0.5, 1 / 255.0);
      EXPECT_EQ(g->ForeColor().Saturation(), 0);
    } else if (k.w == 0.5) {
      EXPECT_NEAR(g->ForeColor().Saturation(), 0.5, 0.01);
      EXPECT_EQ(g->ForeColor().Value(), 1);
      EXPECT_NEAR(g->ForeColor().Hue(), 0, 0.01);
    } else {
      EXPECT_EQ(g->ForeColor(), k.before) << k.w;
    }
  }
  EXPECT_EQ(Round(2.5), 3);
}

TEST(bGraphics, ThinLinesKeepTheSurfaceColour) {
  Sheet sheet;
  sheet.zoom(0.5, 0, 0);  // a 1-unit pen is half a pixel
  sheet.surface->setForeColor(Color(0x000000));
  sheet.surface->drawLine(2, 10, 100, 10, true);
  sheet.surface->drawLine(2, 40, 100, 40, true);
  EXPECT_EQ(sheet.surface->foreColor(), Color(0x000000));
  Color first = sheet.at(10, 5), second = sheet.at(10, 20);
  EXPECT_NE(first, kWhiteInk);
  EXPECT_NE(first, Color(0x000000));  // lightened
  EXPECT_EQ(first, second);           // and lightened the same way both times

  // A pen below a tenth of a pixel draws nothing.
  Sheet none;
  none.zoom(0.05, 0, 0);
  none.surface->drawLine(0, 100, 1000, 100, true);
  none.surface->drawRect(0, 0, 1000, 1000, 0, false);
  EXPECT_TRUE(none.inked().empty());
}

TEST(bGraphics, RectanglesLandOnTheirPixelsAtEachZoom) {
  struct Case {
    double z;
    Integer sx, sy;
    PixelSet filled;
  };
  // fillRect(3, 4, 10, 6): pixels at round(v * z + offset), width round(w * z).
  const Case cases[] = {{1, 0, 0, box(3, 4, 10, 6)},
                        {1, 5, 2, box(8, 6, 10, 6)},
                        {2, 0, 0, box(6, 8, 20, 12)},
                        {2, -3, 4, box(3, 12, 20, 12)}};
  for (const Case& k : cases) {
    Sheet sheet;
    sheet.zoom(k.z, k.sx, k.sy);
    sheet.surface->fillRect(3, 4, 10, 6, 0, false);
    EXPECT_EQ(sheet.inked(), k.filled) << k.z << " " << k.sx;
    EXPECT_TRUE(sheet.onlyInkAndWhite());

    Sheet outline;
    outline.zoom(k.z, k.sx, k.sy);
    outline.surface->drawRect(3, 4, 10, 6, 0, false);
    // The pen is 1 unit, z pixels wide, inside the box.
    Integer p = Round(k.z);
    Bounds b = boundsOf(k.filled);
    PixelSet expected = minus(
        k.filled, box(b.left + p, b.top + p, b.right - b.left + 1 - 2 * p, b.bottom - b.top + 1 - 2 * p));
    EXPECT_EQ(outline.inked(), expected) << k.z << " " << k.sx;
  }
}

TEST(bGraphics, OvalsAndPolygonsLandOnTheirPixels) {
  for (double z : {1.0, 2.0}) {
    Sheet sheet;
    sheet.zoom(z, 4, 6);
    sheet.surface->fillOval(2, 3, 20, 10);
    Bounds expected{Integer(std::lround(2 * z + 4)), Integer(std::lround(3 * z + 6)),
                    Integer(std::lround(2 * z + 4 + 20 * z)) - 1,
                    Integer(std::lround(3 * z + 6 + 10 * z)) - 1};
    EXPECT_EQ(boundsOf(sheet.inked()), expected) << z;
    // The centre is inside, the box's corners are not.
    EXPECT_EQ(sheet.at((expected.left + expected.right) / 2, (expected.top + expected.bottom) / 2), kInk);
    EXPECT_EQ(sheet.at(expected.left, expected.top), kWhiteInk);

    Sheet poly;
    poly.zoom(z, 4, 6);
    // A right triangle: (2, 2), (22, 2), (2, 12).
    poly.surface->fillPolygon({0, 2, 2, 22, 2, 2, 12}, -1);
    Bounds pb = boundsOf(poly.inked());
    EXPECT_NEAR(pb.left, 2 * z + 4, 1);
    EXPECT_NEAR(pb.top, 2 * z + 6, 1);
    EXPECT_NEAR(pb.right, 22 * z + 4, 2);  // a sharp vertex covers no pixel centre near its tip
    EXPECT_NEAR(pb.bottom, 12 * z + 6, 1);
    EXPECT_EQ(poly.at(Integer(4 * z + 4), Integer(4 * z + 6)), kInk);
    EXPECT_EQ(poly.at(Integer(20 * z + 4), Integer(10 * z + 6)), kWhiteInk);  // beyond the hypotenuse

    Sheet square;
    square.zoom(z, 4, 6);
    square.surface->fillPolygon({0, 2, 2, 22, 2, 22, 12, 2, 12}, -1);
    EXPECT_EQ(square.inked(), box(Integer(2 * z + 4), Integer(2 * z + 6), Integer(20 * z), Integer(10 * z)));
  }
}

TEST(bGraphics, BezierShapeIsDrawnThroughItsPolygon) {
  Ref<bShape> shape = make<bShape>();
  // A closed square with one curved side bulging downwards.
  shape->append(make<bPoint>(0, 0));
  shape->append(make<bPoint>(20, 0));
  Ref<bPointplex> bottomRight = make<bPointplex>(20, 20);
  bottomRight->setH2(20, 30);
  shape->append(bottomRight);
  Ref<bPointplex> bottomLeft = make<bPointplex>(0, 20);
  bottomLeft->setH1(0, 30);
  shape->append(bottomLeft);
  shape->append(shape->line[0]);
  shape->adjust();
  shape->moveTo(5, 5);
  for (double z : {1.0, 2.0}) {
    Sheet sheet(80, 80);
    sheet.zoom(z, 3, 2);
    sheet.surface->fillShape(shape);
    Bounds b = boundsOf(sheet.inked());
    EXPECT_NEAR(b.left, 5 * z + 3, 1) << z;
    EXPECT_NEAR(b.top, 5 * z + 2, 1) << z;
    EXPECT_NEAR(b.right, 25 * z + 3, 1) << z;
    // The curve reaches 3/4 of the way to its handles: y = 20 + 7.5, moved by 5.
    EXPECT_NEAR(b.bottom, 32.5 * z + 2, 1.5) << z;
    EXPECT_EQ(sheet.surface->lastStamp, shape->stamp());
  }
  // With antialiasing (a view surface) the outline lands within a pixel of the same place.
  Sheet view(80, 80, true);
  view.surface->drawShape(shape);
  Bounds vb = boundsOf(view.inked());
  EXPECT_NEAR(vb.left, 5, 1);
  EXPECT_NEAR(vb.top, 5, 1);
  EXPECT_NEAR(vb.right, 25, 1);
  EXPECT_NEAR(vb.bottom, 32.5, 1.5);
}

TEST(bGraphics, KeptPaintStyleDecidesLinesAndFills) {
  Ref<paintStyle> style = make<paintStyle>();
  style->set(Color(0xFF0000), Color(0x0000FF), 3, false, false);
  Sheet sheet;
  style->applyTo(sheet.surface);
  sheet.surface->fillRect(10, 10, 20, 20, 0, false);
  sheet.surface->drawRect(10, 10, 20, 20, 0, false);
  EXPECT_EQ(sheet.at(20, 20), Color(0x0000FF));
  EXPECT_EQ(sheet.at(11, 20), Color(0xFF0000));  // 3-pixel outline
  EXPECT_EQ(sheet.at(13, 20), Color(0x0000FF));

  // No line in the style: outlines and styled polygons draw nothing, paintShape still fills.
  style->set(Color(0xFF0000), Color(0x00FF00), 1, true, false);
  Sheet noLine;
  style->applyTo(noLine.surface);
  noLine.surface->drawRect(0, 0, 30, 30, 0, false);
  noLine.surface->paintPolygon({0, 1, 1, 30, 1, 30, 30, 1, 30}, nullptr, 5);
  EXPECT_TRUE(noLine.inked().empty());
  Ref<bShape> square = make<bShape>();
  for (auto [x, y] : {std::pair{1, 1}, {30, 1}, {30, 30}, {1, 30}, {1, 1}})
    square->append(make<bPoint>(x, y));
  square->adjust();
  noLine.surface->paintShape(square, nullptr, 5, false);
  EXPECT_EQ(noLine.at(15, 15), Color(0x00FF00));

  // =pen drops the style: the plain colour is back.
  noLine.surface->setPen(1);
  EXPECT_EQ(noLine.surface->keptPaint, nullptr);
}

TEST(bGraphics, RectanglesAreClippedToTheBand) {
  Sheet sheet(40, 40);
  sheet.surface->drawRect(5, -10, 20, 30, 0, false);  // rows -10 to 19
  Bounds b = boundsOf(sheet.inked());
  EXPECT_EQ(b.top, 0);
  EXPECT_EQ(b.bottom, 19);
  EXPECT_EQ(sheet.at(15, 0), kInk);  // the top edge is on row 0

  Sheet page(40, 100);
  page.surface->forPrinting = true;
  page.surface->printWorldHeaderHeight = 40;
  page.surface->drawRect(5, -10, 20, 30, 0, false);
  EXPECT_TRUE(page.inked().empty());
  EXPECT_FALSE(page.surface->inView(5, -10, 20, 30));
  EXPECT_TRUE(page.surface->inView(5, 30, 20, 30));

  // Below one pixel after zoom: nothing.
  Sheet thin;
  thin.surface->fillRect(5, 5, 20, 0.4, 0, false);
  thin.surface->drawRect(5, 5, 20, 0, 0, false);
  EXPECT_TRUE(thin.inked().empty());

  // A right edge exactly on pixel 0 still counts as visible.
  EXPECT_TRUE(sheet.surface->inView(-10, 5, 10, 5));
  EXPECT_FALSE(sheet.surface->inView(-10, 5, 9.5, 5));
}

TEST(bGraphics, RoundedCornersScaleWithTheZoom) {
  Sheet rounded(60, 60);
  rounded.zoom(2, 0, 0);
  rounded.surface->fillRect(2, 2, 20, 20, 6, false);  // 12-pixel corners
  EXPECT_EQ(rounded.at(4, 4), kWhiteInk);
  EXPECT_EQ(rounded.at(10, 10), kInk);
  Sheet negative(60, 60);
  negative.zoom(2, 0, 0);
  negative.surface->fillRect(2, 2, 20, 20, -6, false);
  EXPECT_EQ(negative.inked(), rounded.inked());
  Sheet square(60, 60);
  square.zoom(2, 0, 0);
  square.surface->fillRect(2, 2, 20, 20, 0.3, false);
  EXPECT_EQ(square.inked(), box(4, 4, 40, 40));
}

TEST(bGraphics, LinesAreCentredOnTheirPath) {
  Sheet sheet;
  sheet.surface->setPen(3);
  sheet.surface->drawLine(10, 20, 40, 20, true);
  // A 3-pixel pen paints right of and below its path; Round(1.5) = 2 moves it up and left.
  EXPECT_EQ(sheet.inked(), box(8, 18, 33, 3));

  // In pixel coordinates the pen left by the earlier line is used unchanged.
  Sheet pixels;
  pixels.surface->setPen(3);
  pixels.surface->drawRect(0, 0, 10, 10, 0, false);
  PixelSet before = pixels.inked();
  pixels.surface->drawLine(20, 40, 50, 40, false);
  EXPECT_EQ(minus(pixels.inked(), before), box(18, 38, 33, 3));

  // After an outline whose pen fell to 0, a pixel line draws nothing.
  Sheet zero;
  zero.zoom(0.01, 0, 0);
  zero.surface->drawRect(0, 0, 100, 100, 0, false);
  zero.surface->drawLine(5, 5, 50, 5, false);
  EXPECT_TRUE(zero.inked().empty());
}

TEST(bGraphics, PolygonsAreConvertedOnceIntoPixels) {
  Sheet sheet;
  sheet.zoom(1, 0, 0);
  sheet.surface->precalcPolygon({0, 0, 0, 0.2, 0.2, 5, 5}, 7, true);
  EXPECT_EQ(sheet.surface->pix, (std::vector<Integer>{0, 0, 0, 5, 5}));
  EXPECT_EQ(sheet.surface->lastStamp, 7);
  Sheet plain;
  plain.surface->precalcPolygon({0, 0, 0, 0.2, 0.2, 5, 5}, 1, true);
  EXPECT_EQ(plain.surface->pix, (std::vector<Integer>{0, 0, 0, 0, 0, 5, 5}));

  // One point draws nothing, two one segment; a square of four corners stays open.
  Sheet one;
  one.surface->drawPolygon({0, 10, 10}, -1);
  EXPECT_TRUE(one.inked().empty());
  Sheet open;
  open.surface->drawPolygon({0, 10, 10, 30, 10, 30, 30, 10, 30}, -1);
  EXPECT_EQ(open.at(20, 10), kInk);
  EXPECT_EQ(open.at(30, 20), kInk);
  EXPECT_EQ(open.at(20, 30), kInk);
  EXPECT_EQ(open.at(10, 20), kWhiteInk);  // the closing side is not drawn
}

TEST(bGraphics, PixelsAndMarkers) {
  Sheet sheet(20, 20);
  sheet.surface->setPixel(0, 5, Color(0xFF0000));
  EXPECT_TRUE(sheet.inked().empty());
  sheet.surface->setPixel(3, 5, Color(0xFF0000));
  EXPECT_EQ(sheet.surface->pixel(3, 5), Color(0xFF0000));
  EXPECT_EQ(sheet.surface->pixel(0, 5), Color(0));
  EXPECT_EQ(sheet.surface->pixel(20, 5), Color(0));

  Sheet marker(120, 120);
  marker.zoom(8, 0, 0);
  marker.surface->setDrawPoint(5, 5, kInk);
  PixelSet all = box(37, 37, 8, 8);
  EXPECT_EQ(marker.inked(), minus(all, box(38, 38, 6, 6)));
  Sheet filled;
  filled.surface->setFillPoint(10, 10, kInk);
  EXPECT_EQ(filled.inked(), box(7, 7, 5, 5));
}

TEST(bGraphics, StringWidthFollowsTheZoom) {
  Sheet sheet;
  sheet.surface->setTextSize(12);
  double plain = sheet.surface->stringWidth("Hello world", true);
  EXPECT_GT(plain, 0);
  EXPECT_EQ(sheet.surface->lastStringWidth(false), plain);
  sheet.zoom(2, 0, 0);
  double zoomed = sheet.surface->stringWidth("Hello world", false);
  Ref<Graphics> g = sheet.pic->Graphics();
  EXPECT_EQ(g->TextSize(), 24);
  EXPECT_DOUBLE_EQ(zoomed, g->StringWidth("Hello world") / 2.0);
  EXPECT_EQ(sheet.surface->lastStringWidth(true), zoomed);
}
