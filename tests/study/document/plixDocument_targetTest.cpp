// The workshop document's target band: where the band and its frame fall, the label centred on an empty
// target, and the click area in the finder.

#include <gtest/gtest.h>

#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Picture.h"
#include "study/document/plixDocument.h"
#include "study/records/globPlix.h"
#include "support/testSupport.h"
#include "workshop/workshopSupport.h"

namespace {

class bandDocument : public plixDocument {
 public:
  // The test makes its pages itself.
  void linkStuffCustom() override {}
};

// A chrome whose top panel is 40 high.
class bandChrome : public qelInterface {
 public:
  Integer topPanelHeight() const override { return 40; }
};

// The target text style with a line 16 high and an ascent of 12 on any surface.
class bandMetrics : public textMetrics {
 public:
  using textMetrics::applyTo;
  void applyTo(const Ref<bGraphics>& g) override {
    textMetrics::applyTo(g);
    height = 16;
    ascent = 12;
  }
};

// A surface of pixels with its finder, world (0, 0) at its top left, zoom 1.
struct bandSurface : workshopTest::Surface {
  bandSurface() : Surface(600, 100, 0, 0) {}
};

class TargetBand : public ::testing::Test {
 protected:
  testSupport::Restore<Ref<textMetrics>> metrics{globPlix::theTargetMetrics};
  testSupport::Restore<Ref<uiSprite>> marker{globPlix::theTargetSprite, make<uiSprite>()};
  Ref<bandDocument> doc;

  void SetUp() override {
    globPlix::initGlobPlix();
    globPlix::theTargetSprite = make<uiSprite>();
    auto style = make<bandMetrics>();
    style->becomes(globPlix::theTargetMetrics);
    globPlix::theTargetMetrics = style;
    doc = qelDocument::createWindowless<bandDocument>(Integer(1));
    doc->winInterface = make<bandChrome>();
  }
  // The left-most column of the band's rows (41 to 56) that is neither band nor frame colour.
  static Integer firstInk(const bandSurface& s) {
    for (Integer x = 0; x < 600; ++x)
      for (Integer y = 41; y < 57; ++y)
        if (s.at(x, y) != globPlix::theTargetColorLT) return x;
    return -1;
  }
};

TEST_F(TargetBand, TheBandLiesUnderTheTopPanelAcrossTheWidthWithItsFrame) {
  bandSurface s;
  doc->drawTarget(s.g, s.finder);
  // The band (0, 40, 600, 18): its light colour where no text is, at both ends.
  for (Integer y : {40, 48, 56})
    for (Integer x : {0, 5, 594, 599}) EXPECT_EQ(s.at(x, y), globPlix::theTargetColorLT) << x << " " << y;
  // The frame (-2, 39, 604, 19): a dark line one unit above the band and one along its foot.
  for (Integer x : {0, 300, 599}) {
    EXPECT_EQ(s.at(x, 39), Color(0x222222)) << x;
    EXPECT_EQ(s.at(x, 57), Color(0x222222)) << x;
    EXPECT_EQ(s.at(x, 38), Color(0xFFFFFF)) << x;
    EXPECT_EQ(s.at(x, 59), Color(0xFFFFFF)) << x;
  }
  // The click area covers the band and nothing else.
  for (Integer x : {0, 300, 599}) {
    EXPECT_EQ(s.finder->findColor(s.idAt(x, 40)).get(), globPlix::theTargetSprite.get()) << x;
    EXPECT_EQ(s.finder->findColor(s.idAt(x, 57)).get(), globPlix::theTargetSprite.get()) << x;
    EXPECT_FALSE(s.finder->findColor(s.idAt(x, 39))) << x;
    EXPECT_FALSE(s.finder->findColor(s.idAt(x, 58))) << x;
  }
}

TEST_F(TargetBand, AnEmptyTargetCentresTheLabelAndAValueFollowsIt) {
  bandSurface s;
  doc->drawTarget(s.g, nullptr);
  globPlix::theTargetMetrics->applyTo(s.g);
  const Integer lw = Integer(s.g->stringWidth(generalUtils::MU("dsMire"), true));
  ASSERT_GT(lw, 10);
  const Integer ink = firstInk(s);
  // The first ink of a glyph may stand a pixel or two inside its advance.
  EXPECT_GE(ink, (600 - lw) / 2);
  EXPECT_LE(ink, (600 - lw) / 2 + 3);
  // With a value the pair is centred together, so the label moves left by half the value's width.
  doc->theTargetFieldValue = "Un loup gentil";
  bandSurface t;
  doc->drawTarget(t.g, nullptr);
  EXPECT_LT(firstInk(t), ink - 10);
}

TEST_F(TargetBand, NoViewSurfaceDrawsNothingAndNoFinderGivesNoClickArea) {
  bandSurface s;
  doc->drawTarget(nullptr, s.finder);
  EXPECT_EQ(s.idAt(300, 48), Color(0xFFFFFF));
  EXPECT_EQ(s.at(300, 48), Color(0xFFFFFF));
  doc->drawTarget(s.g, nullptr);
  EXPECT_EQ(s.at(5, 48), globPlix::theTargetColorLT);
  EXPECT_EQ(s.idAt(5, 48), Color(0xFFFFFF));
  // A document without chrome draws its band from the top.
  doc->winInterface = nullptr;
  bandSurface top;
  doc->drawTarget(top.g, nullptr);
  EXPECT_EQ(top.at(5, 8), globPlix::theTargetColorLT);
}

}  // namespace
