// Finding an object again from one finder pixel: the table shared by every finder surface of a canvas,
// exact identifier colours, the last drawn wins, white finds nothing.

#include <gtest/gtest.h>

#include "foundation/bShape.h"
#include "graphics/paintStyle.h"
#include "sheetSupport.h"

namespace {

Ref<CLKIDactivable> clickable(uint32_t c) {
  return make<Clickable>(Color(c));
}

// The canvas's pair: a finder picture with its master surface owning the table.
struct Finder {
  Ref<Picture> pic = Picture::create(80, 80, 24);
  Ref<bGraphics> surface = make<bGraphics>();
  Finder() {
    surface->initIDALL();
    surface->use(pic, nullptr, surface);
  }
  Ref<CLKIDactivable> at(int x, int y) const { return surface->findColor(pic->Graphics()->Pixel(x, y)); }
};

}  // namespace

TEST(IdentifierColours, ObjectsAreFoundFromOnePixelThroughTheSharedTable) {
  Finder finder;
  Ref<CLKIDactivable> a = clickable(0x000001), b = clickable(0x00AB12), shape = clickable(0x7F0203);

  // A layer at another zoom draws through a surface of its own that shares the canvas's table.
  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = 0.5;
  ctx->sx = 10;
  Ref<bGraphics> layer = make<bGraphics>();
  layer->use(finder.surface, ctx);
  EXPECT_EQ(layer->idALL.get(), finder.surface->idALL.get());

  finder.surface->setFindColor(a);
  finder.surface->fillRect(2, 2, 20, 20, 0, false);
  layer->setFindColor(b);
  layer->fillOval(60, 60, 60, 60);

  // A painted shape: its hit area on the finder keeps a fixed width, whatever the view's zoom.
  Ref<Picture> viewPic = Picture::create(80, 80, 24);
  Ref<bGraphics> view = make<bGraphics>(viewPic->Graphics(), ctx);
  Ref<bShape> line = make<bShape>();
  line->append(make<bPoint>(20, 140));
  line->append(make<bPoint>(120, 140));
  line->adjust();
  layer->setFindColor(shape);
  view->paintShape(line, layer, 5, false);

  EXPECT_EQ(finder.at(10, 10), a);
  EXPECT_EQ(finder.at(55, 55), b);
  for (int y = 68; y <= 72; ++y) EXPECT_EQ(finder.at(40, y), shape) << y;
  EXPECT_EQ(finder.at(75, 5), nullptr);  // white finds nothing
  EXPECT_EQ(finder.surface->findColor(Color(0xFFFFFF)), nullptr);

  // Every finder pixel carries exactly one of the identifier colours: no antialiased blends.
  EXPECT_FALSE(finder.pic->Graphics()->AntiAlias());
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      Color px = finder.pic->Graphics()->Pixel(x, y);
      EXPECT_TRUE(px == Color(0xFFFFFF) || finder.surface->findColor(px) != nullptr) << x << "," << y;
    }
}

TEST(IdentifierColours, TheLastDrawnWinsAndNilDrawsWhite) {
  Finder finder;
  Ref<CLKIDactivable> first = clickable(0x123456), second = clickable(0x123456);
  finder.surface->setFindColor(first);
  finder.surface->fillRect(0, 0, 40, 40, 0, false);
  finder.surface->setFindColor(second);
  finder.surface->fillRect(40, 40, 10, 10, 0, false);
  EXPECT_EQ(finder.at(10, 10), second);

  finder.surface->setFindColor(nullptr);
  finder.surface->fillRect(0, 0, 20, 20, 0, false);
  EXPECT_EQ(finder.at(10, 10), nullptr);
  EXPECT_EQ(finder.surface->findColor(Color(0xFFFFFF)), nullptr);
  EXPECT_EQ(finder.at(30, 30), second);
}

TEST(IdentifierColours, FinderLinesAreNeverLightenedNorLost) {
  Finder finder;
  Ref<CLKIDactivable> obj = clickable(0x336699);
  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = 0.3;  // a 1-unit pen is 0.3 pixels
  finder.surface->useContext(ctx);
  finder.surface->setFindColor(obj);
  finder.surface->drawLine(10, 100, 200, 100, true);
  finder.surface->drawRect(10, 150, 200, 50, 0, false);
  EXPECT_EQ(finder.at(20, 30), obj);
  EXPECT_EQ(finder.at(20, 45), obj);
  EXPECT_EQ(finder.at(30, 45), obj);

  // A pen below a tenth of a pixel still leaves a one-pixel finder line.
  ctx->z = 0.05;
  finder.surface->drawLine(0, 1200, 1500, 1200, true);
  EXPECT_EQ(finder.at(30, 60), obj);
}

TEST(IdentifierColours, FindColorReplacesTheKeptStyle) {
  Finder finder;
  Ref<paintStyle> style = make<paintStyle>();
  style->set(Color(0xFF0000), Color(0x00FF00), 1, false, false);
  style->applyTo(finder.surface);
  Ref<CLKIDactivable> obj = clickable(0x010203);
  finder.surface->setFindColor(obj);
  EXPECT_EQ(finder.surface->keptPaint, nullptr);
  finder.surface->fillRect(0, 0, 10, 10, 0, false);
  EXPECT_EQ(finder.pic->Graphics()->Pixel(5, 5), Color(0x010203));
}

TEST(IdentifierColours, SharingAndEmptyingTheTable) {
  Finder finder;
  Ref<CLKIDactivable> obj = clickable(0x000042);
  Ref<bGraphics> layer = make<bGraphics>();
  layer->use(finder.surface, nullptr);
  layer->setFindColor(obj);
  EXPECT_EQ(finder.surface->findColor(Color(0x000042)), obj);

  // Emptied through one surface, empty for all.
  layer->clearAll();
  EXPECT_EQ(finder.surface->findColor(Color(0x000042)), nullptr);
  finder.surface->setFindColor(obj);
  layer->useNil();
  EXPECT_EQ(finder.surface->findColor(Color(0x000042)), nullptr);
  EXPECT_NE(finder.surface->idALL, nullptr);

  // initIDALL: a table of its own; the others keep theirs with its entries.
  Ref<bGraphics> cached = make<bGraphics>();
  cached->use(finder.surface, nullptr);
  finder.surface->setFindColor(obj);
  cached->initIDALL();
  EXPECT_EQ(cached->findColor(Color(0x000042)), nullptr);
  EXPECT_EQ(finder.surface->findColor(Color(0x000042)), obj);

  // A master without a table leaves the surface without one; the next findColor makes a private one.
  Ref<bGraphics> masterless = make<bGraphics>();
  masterless->initIDALL();
  masterless->use(Picture::create(10, 10, 24), nullptr, make<bGraphics>());
  EXPECT_EQ(masterless->idALL, nullptr);
  masterless->setFindColor(obj);
  EXPECT_NE(masterless->idALL, nullptr);
  EXPECT_NE(masterless->idALL.get(), finder.surface->idALL.get());

  // use(other) with an other that has no table keeps one's own.
  Ref<bGraphics> keeper = make<bGraphics>();
  keeper->initIDALL();
  Ref<Dictionary> own = keeper->idALL;
  keeper->use(make<bGraphics>(), nullptr);
  EXPECT_EQ(keeper->idALL.get(), own.get());
}

TEST(IdentifierColours, UnboundSurfaceMakesATableButRecordsNothing) {
  Ref<bGraphics> s = make<bGraphics>();
  Ref<CLKIDactivable> obj = clickable(0x0000AA);
  s->setFindColor(obj);
  ASSERT_NE(s->idALL, nullptr);
  EXPECT_EQ(s->idALL->Count(), 0);
  EXPECT_EQ(s->findColor(Color(0x0000AA)), nullptr);
}
