// Halos, target marks and editor backgrounds: positions follow the zoom, widths stay in pixels.

#include <gtest/gtest.h>

#include "graphics/paintStyle.h"
#include "platform/Strings.h"
#include "sheetSupport.h"

namespace {
constexpr Color kBody{0x3399FF};
constexpr Color kEdge{0x003366};

PixelSet ofColour(const Sheet& s, Color c) {
  PixelSet out;
  for (int y = 0; y < s.pic->Height(); ++y)
    for (int x = 0; x < s.pic->Width(); ++x)
      if (s.at(x, y) == c) out.insert({x, y});
  return out;
}

// The frame w pixels wide inside the box.
PixelSet frame(int x, int y, int w, int h, int width) {
  return minus(box(x, y, w, h), box(x + width, y + width, w - 2 * width, h - 2 * width));
}
}  // namespace

TEST(Halos, RectangleHaloKeepsItsPixelWidthAtEveryZoom) {
  struct Case {
    double zoom;
    Integer sx, sy;
  };
  for (Case c : std::vector<Case>{{1, 0, 0}, {4, 0, 0}, {0.5, 10, 6}, {2.5, -3, 4}}) {
    Sheet sheet(120, 120);
    sheet.zoom(c.zoom, c.sx, c.sy);
    Ref<paintStyle> style = make<paintStyle>();
    sheet.surface->paintSettings(style);
    sheet.surface->drawHalo(4, 4, 20, 16, kBody, kEdge);
    int x = Round(4 * c.zoom + c.sx), y = Round(4 * c.zoom + c.sy), w = Round(20 * c.zoom),
        h = Round(16 * c.zoom);
    SCOPED_TRACE(c.zoom);
    EXPECT_EQ(ofColour(sheet, kEdge), frame(x, y, w, h, 1));
    EXPECT_EQ(ofColour(sheet, kBody), minus(frame(x, y, w, h, 3), frame(x, y, w, h, 1)));
    EXPECT_EQ(sheet.inked(), frame(x, y, w, h, 3));
    EXPECT_EQ(sheet.surface->foreColor(), kEdge);
    EXPECT_EQ(sheet.surface->keptPaint.get(), style.get());
    EXPECT_EQ(sheet.pic->Graphics()->PenWidth(), 1);
  }
}

TEST(Halos, PolygonHaloWidthComesFromTheLineNotTheZoom) {
  for (double zoom : {1.0, 3.0}) {
    Sheet sheet(200, 200);
    sheet.zoom(zoom, 0, 0);
    Ref<paintStyle> style = make<paintStyle>();
    style->lineSize = 2;
    sheet.surface->paintSettings(style);
    // A horizontal then a vertical run.
    sheet.surface->drawHaloPolygon({0, 10, 20, 50, 20, 50, 50}, kBody, kEdge);
    EXPECT_EQ(sheet.surface->penWidth, 6);
    EXPECT_EQ(sheet.surface->keptPaint.get(), style.get());
    // Across the horizontal run: the body is 6 pixels, with one edge pixel on each side of it.
    int column = Round(30 * zoom), row = Round(20 * zoom);
    int body = 0, edge = 0;
    for (int y = row - 10; y <= row + 10; ++y) {
      if (sheet.at(column, y) == kBody) ++body;
      if (sheet.at(column, y) == kEdge) ++edge;
    }
    EXPECT_EQ(body, 6) << zoom;
    EXPECT_EQ(edge, 2) << zoom;
  }

  // Without a kept style the pen width counts, and an empty list draws nothing.
  Sheet plain(100, 100);
  plain.surface->setPen(1);
  plain.surface->drawHaloPolygon({}, kBody, kEdge);
  plain.surface->drawHaloPolygon({0}, kBody, kEdge);
  EXPECT_TRUE(plain.inked().empty());
  plain.surface->drawHaloPolygon({0, 10, 50, 90, 50}, kBody, kEdge);
  EXPECT_EQ(plain.surface->penWidth, 5);
}

TEST(Halos, LineHaloIsInPixels) {
  Sheet sheet(100, 100);
  sheet.zoom(4, 30, 30);
  sheet.surface->setPen(2);
  sheet.surface->drawHaloLine(10, 50, 90, 50, kBody, kEdge);
  int body = 0, edge = 0;
  for (int y = 30; y <= 70; ++y) {
    if (sheet.at(50, y) == kBody) ++body;
    if (sheet.at(50, y) == kEdge) ++edge;
  }
  EXPECT_EQ(body, 6);
  EXPECT_EQ(edge, 2);
  EXPECT_EQ(boundsOf(sheet.inked()).left, 10 - 4);
}

TEST(Halos, CircleHaloAndItsFinderDisc) {
  Sheet sheet(60, 60);
  Sheet finder(60, 60);
  sheet.zoom(2, 0, 0);
  finder.surface->setForeColor(Color(0x000011));
  sheet.surface->drawCircleHalo(15, 15, 10, kBody, kEdge, finder.surface);
  // The rings lie inside the 10-pixel circle at (25, 25); the finder gets the inner disc of 6.
  Bounds rings = boundsOf(sheet.inked());
  EXPECT_EQ(rings, (Bounds{25, 25, 34, 34}));
  EXPECT_FALSE(ofColour(sheet, kEdge).empty());
  EXPECT_FALSE(ofColour(sheet, kBody).empty());
  EXPECT_EQ(boundsOf(finder.inked()), (Bounds{27, 27, 32, 32}));

  // The surface as its own finder: no rings, the whole disc in the current colour.
  Sheet self(60, 60);
  self.surface->setForeColor(Color(0x000011));
  self.surface->drawCircleHalo(30, 30, 10, kBody, kEdge, self.surface);
  EXPECT_EQ(boundsOf(self.inked()), (Bounds{25, 25, 34, 34}));
  EXPECT_TRUE(ofColour(self, kBody).empty());

  // Unbound: nothing, and the finder is left alone too.
  Sheet untouched(60, 60);
  make<bGraphics>()->drawCircleHalo(30, 30, 10, kBody, kEdge, untouched.surface);
  EXPECT_TRUE(untouched.inked().empty());
}

TEST(Halos, TargetMark) {
  struct Case {
    bool world;
    bool withContext;
    int cx, cy;
  };
  // At (10.7, 20.2): in pixels the fractions are dropped; through the zoom-2 context it lands at (26, 45).
  for (Case c : std::vector<Case>{{false, true, 10, 20}, {true, true, 26, 45}, {true, false, 10, 20}}) {
    Sheet sheet(80, 80);
    if (c.withContext) sheet.zoom(2, 5, 5);
    sheet.surface->paintSettings(make<paintStyle>());
    sheet.surface->drawTarget(10.7, 20.2, Color(0xAA0000), c.world);
    EXPECT_EQ(boundsOf(sheet.inked()), (Bounds{c.cx - 6, c.cy - 6, c.cx + 7, c.cy + 7}));
    EXPECT_EQ(sheet.at(c.cx, c.cy), Color(0xFFFFFF));  // the white dot
    EXPECT_EQ(sheet.at(c.cx, c.cy - 5), Color(0xAA0000));
    EXPECT_EQ(sheet.surface->keptPaint, nullptr);
    EXPECT_EQ(sheet.surface->penWidth, 1);
  }
}

TEST(Halos, EditorBackgroundIsCutToTheSurfaceBand) {
  struct Case {
    const char* what;
    double y, h;
    int top, bottom;  // inked rows, -1 for none
  };
  // On a surface 100 pixels high the band runs from -50 to 150.
  std::vector<Case> cases = {
      {"tall editor", -1000, 6000, 0, 99},          {"inside", 10, 20, 10, 29},
      {"above the band", -200, 100, -1, -1},        {"below the band", 160, 10, -1, -1},
      {"less than a pixel left", -51, 1.5, -1, -1},
  };
  for (const Case& c : cases) {
    Sheet sheet(40, 100);
    sheet.surface->fillEditor(5, c.y, 10, c.h, kBody);
    PixelSet ink = sheet.inked();
    if (c.top < 0) {
      EXPECT_TRUE(ink.empty()) << c.what;
    } else {
      EXPECT_EQ(boundsOf(ink), (Bounds{5, c.top, 14, c.bottom})) << c.what;
    }
  }
}

TEST(Halos, NothingWithoutPlatformGraphics) {
  Ref<bGraphics> s = make<bGraphics>();
  Ref<paintStyle> style = make<paintStyle>();
  s->keptPaint = style;
  s->penWidth = 3;
  s->drawHalo(0, 0, 10, 10, kBody, kEdge);
  s->drawHaloLine(0, 0, 10, 10, kBody, kEdge);
  s->drawHaloPolygon({0, 1, 1, 5, 5}, kBody, kEdge);
  s->drawTarget(5, 5, kBody, true);
  s->fillEditor(0, 0, 10, 10, kBody);
  EXPECT_EQ(s->penWidth, 3);
  EXPECT_EQ(s->keptPaint.get(), style.get());
}
