// The clipping cache: fitting and centring an item, cleaning, resizing, and sharing the context and the
// identifier table.

#include <gtest/gtest.h>

#include "foundation/traceCapture.h"
#include "graphics/clippingCache.h"
#include "sheetSupport.h"

// Drives a clipping cache through its public members and checks three things against each other:
// the zoom and offsets in ctx, the pixels in picBuffer, and the surface BVG that draws into that
// picture through that context. A world point lands at its value times z plus sx or sy, so the
// tests predict pixels from the context or the context from an item's rectangle. Resizing replaces
// the picture under the same surface, while sharing swaps in another cache's context or another
// surface's identifier table.
TEST(clippingCache, ViewAllFitsAndCentres) {
  struct Case {
    const char* what;
    double x, y, w, h;
    bool fit;
    double z;
    Integer sx, sy;
  };
  // For the item at 300, 40 the zoom is 100 / 200 = 0.5, so it shows as 100 x 50. Centring alone
  // gives offsets 0 and 25; taking off the scaled origin, 150 and 20, leaves -150 and 5.
  std::vector<Case> cases = {
      {"shrunk to fit", 0, 0, 200, 100, true, 0.5, 0, 25},
      {"not fitted", 0, 0, 200, 100, false, 1, 50, 0},
      {"never enlarged", 0, 0, 40, 20, true, 1, 30, 40},
      // An item away from the origin is still shown centred: its origin is taken off.
      {"away from the origin", 300, 40, 200, 100, true, 0.5, -150, 5},
      {"small, away from the origin", 10, 20, 40, 20, true, 1, 20, 20},
      {"fractions dropped", 1, 1, 40, 20, true, 1, 29, 39},
  };
  for (const Case& c : cases) {
    Ref<clippingCache> cache = make<clippingCache>(100, 100);
    cache->prepareContextViewAll(make<bRect>(c.x, c.y, c.w, c.h), c.fit);
    EXPECT_EQ(cache->ctx->z, c.z) << c.what;
    EXPECT_EQ(cache->ctx->sx, c.sx) << c.what;
    EXPECT_EQ(cache->ctx->sy, c.sy) << c.what;
  }
}

TEST(clippingCache, AnItemDrawnThroughViewAllLandsWholeInTheMiddle) {
  Ref<clippingCache> cache = make<clippingCache>(100, 100);
  cache->clean(Color(0xFFFFFF));
  cache->prepareContextViewAll(make<bRect>(500, 300, 50, 20), true);
  cache->BVG->setForeColor(kInk);
  // Drawn at its world position, far outside the 100 x 100 picture. The offsets are 25 - 500 =
  // -475 and 40 - 300 = -260, which bring the corner to pixel 25, 40.
  cache->BVG->fillRect(500, 300, 50, 20, 0, false);
  PixelSet ink;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (cache->picBuffer->Graphics()->Pixel(x, y) != Color(0xFFFFFF)) ink.insert({x, y});
  EXPECT_EQ(ink, box(25, 40, 50, 20));
}

TEST(clippingCache, CleanResizeAndFailure) {
  Ref<clippingCache> cache = make<clippingCache>(30, 20);
  EXPECT_FALSE(cache->bad);
  ASSERT_NE(cache->picBuffer, nullptr);
  EXPECT_EQ(cache->picBuffer->Depth(), 24);
  EXPECT_EQ(cache->width, 30);
  EXPECT_EQ(cache->BVG->graphics().get(), cache->picBuffer->Graphics().get());
  EXPECT_EQ(cache->BVG->c.get(), cache->ctx.get());

  // Values other than the defaults, so that the checks below can tell that cleaning leaves pen and
  // zoom alone. Only prepareContextClean puts the context back.
  cache->BVG->penWidth = 4;
  cache->ctx->z = 3;
  cache->clean(Color(0x123456));
  EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(0, 0), Color(0x123456));
  EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(29, 19), Color(0x123456));
  EXPECT_EQ(cache->BVG->foreColor(), Color(0x123456));
  EXPECT_EQ(cache->BVG->penWidth, 4);
  EXPECT_EQ(cache->ctx->z, 3);
  cache->prepareContextClean();
  EXPECT_EQ(cache->ctx->z, 1);
  EXPECT_EQ(cache->ctx->sx, 0);

  // The same size still gives a new, white picture.
  Ref<Picture> old = cache->picBuffer;
  // Holding the old picture keeps it alive, so the new one cannot get the same address and the
  // pointer comparison means something. The surface must stay the same object, since callers may
  // hold it across a resize.
  Ref<bGraphics> surface = cache->BVG;
  cache->resize(30, 20);
  EXPECT_NE(cache->picBuffer.get(), old.get());
  EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(0, 0), Color(0xFFFFFF));
  EXPECT_EQ(cache->BVG.get(), surface.get());

  // A picture that cannot be made: bad, unbound, and cleaning does nothing.
  cache->resize(0, 20);
  EXPECT_TRUE(cache->bad);
  EXPECT_EQ(cache->picBuffer, nullptr);
  EXPECT_EQ(cache->BVG->graphics(), nullptr);
  cache->clean(Color(0xFF0000));
  // Drawing on the unbound surface must be harmless too. The white pixel after the next resize
  // lies inside this rectangle, so it also shows that nothing drawn while bad turns up later.
  cache->BVG->fillRect(0, 0, 10, 10, 0, false);
  cache->resize(10, 10);
  EXPECT_FALSE(cache->bad);
  EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(5, 5), Color(0xFFFFFF));
}

TEST(clippingCache, SharedContextMovesBothCaches) {
  Ref<clippingCache> view = make<clippingCache>(50, 50);
  Ref<clippingCache> finder = make<clippingCache>(50, 50);
  finder->shareContext(view->ctx);
  EXPECT_EQ(finder->ctx.get(), view->ctx.get());
  // Changed after sharing, so both caches follow only if they hold the same context object. World
  // point 15, 25 then shows at 5, 5, and pixel 15, 25 stays white.
  view->ctx->sx = -10;
  view->ctx->sy = -20;
  for (auto& cache : {view, finder}) {
    cache->BVG->setForeColor(kInk);
    cache->BVG->fillRect(15, 25, 5, 5, 0, false);
    EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(5, 5), kInk);
    EXPECT_EQ(cache->picBuffer->Graphics()->Pixel(15, 25), Color(0xFFFFFF));
  }
}

TEST(clippingCache, SharedIdentifierTable) {
  Ref<Picture> canvasFinder = Picture::create(10, 10, 24);
  Ref<bGraphics> master = make<bGraphics>(canvasFinder->Graphics());
  // The table must exist before it can be shared. An object entered through the cache is then
  // found through master.
  master->initIDALL();
  Ref<clippingCache> cache = make<clippingCache>(20, 20);
  cache->shareFindcolors(master);
  EXPECT_EQ(cache->BVG->idALL.get(), master->idALL.get());
  Ref<Clickable> obj = make<Clickable>(Color(0x000123));
  cache->BVG->setFindColor(obj);
  EXPECT_EQ(master->findColor(Color(0x000123)).get(), obj.get());

  // Nil keeps the table and says so.
  TraceCapture traces;
  cache->shareFindcolors(nullptr);
  EXPECT_EQ(cache->BVG->idALL.get(), master->idALL.get());
  EXPECT_TRUE(traces.has(" ? ? ? ? ? ? ? ? ? ? ? ---masterFinder == NIL--- ? ? ? ? ? ? ? ? ?"));
}
