// Veils: the colour tile and its opacity, and how picture veils tile or stretch their picture.

#include <gtest/gtest.h>

#include <limits>

#include "foundation/bVeil.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "traceCapture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Integer kMax = std::numeric_limits<Integer>::max();

// Records the pictures a veil hands to the surface.
class PictureRecorder : public bGraphics {
 public:
  struct Call {
    double x, y, w, h;
    Integer sx, sy, sw, sh;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  using bGraphics::drawPicture;
  void drawPicture(const Ref<Picture>& p, double x, double y, double w, double h, Integer srcX, Integer srcY,
                   Integer srcW, Integer srcH) override {
    EXPECT_NE(p, nullptr);
    calls.push_back({x, y, w, h, srcX, srcY, srcW, srcH});
  }
};

Integer maskGrey(const Ref<bVeil>& v) {
  return v->pH->Mask()->Graphics()->Pixel(3, 3).Red();
}

}  // namespace

TEST(bVeil, ColourTileOpacity) {
  struct Case {
    Integer opacity, grey;
  };
  for (Case c :
       std::vector<Case>{{100, 0}, {0, 255}, {50, 127}, {70, 76}, {80, 51}, {90, 25}, {150, 0}, {-5, 255}}) {
    Ref<bVeil> v = make<bVeil>(Color(0x3366CC), c.opacity);
    EXPECT_EQ(v->mode, 0);
    EXPECT_EQ(v->opacity, std::clamp<Integer>(c.opacity, 0, 100));
    ASSERT_NE(v->pH, nullptr);
    EXPECT_EQ(v->pH->Width(), 8);
    EXPECT_EQ(v->pH->Graphics()->Pixel(7, 7), Color(0x3366CC));
    EXPECT_EQ(maskGrey(v), c.grey) << c.opacity;
  }
}

TEST(bVeil, ChangeAloneKeepsTheOldTile) {
  Ref<bVeil> v = make<bVeil>(Color(0xFF0000), 50);
  v->change(Color(0x00FF00), 100);
  EXPECT_EQ(v->foreColor, Color(0x00FF00));
  EXPECT_EQ(v->pH->Graphics()->Pixel(0, 0), Color(0xFF0000));
  EXPECT_EQ(maskGrey(v), 127);
  v->prepare();
  EXPECT_EQ(v->pH->Graphics()->Pixel(0, 0), Color(0x00FF00));
  EXPECT_EQ(maskGrey(v), 0);
  v->prepare(Color(0x0000FF), 0);
  EXPECT_EQ(v->pH->Graphics()->Pixel(0, 0), Color(0x0000FF));
  EXPECT_EQ(maskGrey(v), 255);
}

TEST(bVeil, ColourVeilIsOneStretchedTileAndAWashOnThePage) {
  Ref<PictureRecorder> rec = make<PictureRecorder>();
  Ref<bVeil> v = make<bVeil>(Color(0xFF0000), 50);
  v->draw(rec, 10, 20, 300, 400);
  v->draw(rec, make<bRect>(1, 2, 3, 4));
  v->draw(rec, make<bPoint>(5, 6), make<bPoint>(7, 8));
  EXPECT_EQ(rec->calls,
            (std::vector<PictureRecorder::Call>{
                {10, 20, 300, 400, 0, 0, 8, 8}, {1, 2, 3, 4, 0, 0, 8, 8}, {5, 6, 7, 8, 0, 0, 8, 8}}));

  // On a white page at zoom 2 the wash is half red everywhere it covers, and follows the zoom.
  Ref<Picture> page = Picture::create(100, 100, 24);
  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = 2;
  Ref<bGraphics> surface = make<bGraphics>(page->Graphics(), ctx);
  v->draw(surface, 5, 5, 20, 20);
  Color inside = page->Graphics()->Pixel(30, 30);
  EXPECT_EQ(inside.Red(), 255);
  EXPECT_NEAR(inside.Green(), 128, 2);
  EXPECT_NEAR(inside.Blue(), 128, 2);
  EXPECT_EQ(page->Graphics()->Pixel(8, 8), Color(0xFFFFFF));
  EXPECT_EQ(page->Graphics()->Pixel(52, 52), Color(0xFFFFFF));
}

TEST(bVeil, PictureModes) {
  Ref<Picture> tile = Picture::create(10, 10, 32);
  EXPECT_EQ(make<bVeil>(tile, false, false)->mode, 1);
  EXPECT_EQ(make<bVeil>(tile, true, false)->mode, 2);
  EXPECT_EQ(make<bVeil>(tile, false, true)->mode, 3);
  EXPECT_EQ(make<bVeil>(tile, true, true)->mode, 4);
  EXPECT_EQ(make<bVeil>(tile, false, false)->pH.get(), tile.get());
}

TEST(bVeil, TilingCutsTheLastTileFromTheCorner) {
  using Calls = std::vector<PictureRecorder::Call>;
  Ref<Picture> tile = Picture::create(10, 10, 32);
  struct Case {
    const char* what;
    bool stretchW, stretchH;
    double w, h;
    Calls want;
  };
  std::vector<Case> cases = {
      {"two columns and five pixels",
       false,
       false,
       25,
       10,
       {{0, 0, 10, 10, 0, 0, 10, 10}, {10, 0, 10, 10, 0, 0, 10, 10}, {20, 0, 5, 10, 0, 0, 5, 10}}},
      {"the fraction is dropped",
       false,
       false,
       25.9,
       10,
       {{0, 0, 10, 10, 0, 0, 10, 10}, {10, 0, 10, 10, 0, 0, 10, 10}, {20, 0, 5, 10, 0, 0, 5, 10}}},
      {"only a cropped column", false, false, 7, 10, {{0, 0, 7, 10, 0, 0, 7, 10}}},
      {"a last row and a corner",
       false,
       false,
       15,
       13,
       {{0, 0, 10, 10, 0, 0, 10, 10},
        {10, 0, 5, 10, 0, 0, 5, 10},
        {0, 10, 10, 3, 0, 0, 10, 3},
        {10, 10, 5, 3, 0, 0, 5, 3}}},
      {"zero width", false, false, 0, 30, {}},
      {"negative height", false, false, 30, -15, {}},
      {"stretched across",
       true,
       false,
       300,
       25,
       {{0, 0, 300, 10, 0, 0, 10, 10}, {0, 10, 300, 10, 0, 0, 10, 10}, {0, 20, 300, 5, 0, 0, 10, 5}}},
      {"stretched downwards",
       false,
       true,
       14,
       80.5,
       {{0, 0, 10, 80, 0, 0, 10, 10}, {10, 0, 4, 80, 0, 0, 4, 10}}},
      {"stretched both ways", true, true, 33, 44, {{0, 0, 33, 44, 0, 0, 10, 10}}},
      // Sizes from outside an Integer saturate instead of wrapping round.
      {"stretched across 1e300", true, false, 1e300, 10, {{0, 0, double(kMax), 10, 0, 0, 10, 10}}},
      {"stretched across 3e9", true, false, 3e9, 10, {{0, 0, double(kMax), 10, 0, 0, 10, 10}}},
      {"stretched across NaN", true, false, kNaN, 10, {{0, 0, 0, 10, 0, 0, 10, 10}}},
      {"stretched down infinity", false, true, 5, kInf, {{0, 0, 5, double(kMax), 0, 0, 5, 10}}},
      {"tiled over NaN", false, false, kNaN, 10, {}},
      {"tiled over -1e300", false, false, 20, -1e300, {}},
      {"tiled over -infinity", false, false, -kInf, 20, {}},
  };
  for (const Case& c : cases) {
    Ref<PictureRecorder> rec = make<PictureRecorder>();
    make<bVeil>(tile, c.stretchW, c.stretchH)->draw(rec, 0, 0, c.w, c.h);
    EXPECT_EQ(rec->calls, c.want) << c.what;
  }
}

TEST(bVeil, WithoutPictureDrawsNothingAndSaysSo) {
  TraceCapture traces;
  Ref<bVeil> v = make<bVeil>(Ref<Picture>(), false, false);
  EXPECT_TRUE(traces.has("ERREUR?? tuile = NIL ??"));
  Ref<PictureRecorder> rec = make<PictureRecorder>();
  v->draw(rec, 0, 0, 100, 100);
  v->drawMany(rec, 0, 0, 100, 100);
  EXPECT_TRUE(rec->calls.empty());
  v->prepare();
  EXPECT_TRUE(traces.has("PH = nil ???"));
}
