// Construction never calls an overridable function: a subclass that overrides one sees no call while it
// is built, gets the same object as the base class would build, and its override serves later callers.

#include <gtest/gtest.h>

#include "foundation/textStyle.h"
#include "glyphSupport.h"
#include "graphics/bGraphics.h"
#include "graphics/clippingCache.h"
#include "graphics/imageChar.h"
#include "graphics/multimageChar.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "platform/Picture.h"

namespace {

// Counts calls to init and passes them on, so a later call still resets the surface. In C++ a
// virtual call made inside a base constructor runs the base's own version, so the counters in
// these classes show calls that arrive once the object is complete, and the field checks in each
// test show that construction did the work itself.
class CountingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  int inits = 0;
  void init() override {
    ++inits;
    bGraphics::init();
  }
};

// Swallows both calls instead of passing them on. A style that relied on these overrides for its
// values would be left without them.
class CountingPaint : public paintStyle {
 public:
  using paintStyle::paintStyle;
  int calls = 0;
  void default_() override { ++calls; }
  void becomes(const Ref<paintStyle>&) override { ++calls; }
};

class CountingLabel : public textMetrics {
 public:
  using textMetrics::textMetrics;
  int calls = 0;
  void default_() override { ++calls; }
  void becomes(const Ref<textStyle>&) override { ++calls; }
};

// Here change loads nothing, so a picture found in a new glyph must have come from the
// constructor.
class CountingGlyph : public imageChar {
 public:
  using imageChar::imageChar;
  int changes = 0;
  void change(const String&) override { ++changes; }
};

class CountingSizes : public multimageChar {
 public:
  using multimageChar::multimageChar;
  int changes = 0;
  void change(const String&) override { ++changes; }
};

class CountingCache : public clippingCache {
 public:
  using clippingCache::clippingCache;
  int resizes = 0;
  void resize(Integer, Integer) override { ++resizes; }
};

}  // namespace

TEST(Construction, SurfacesAreSetUpWithoutCallingInit) {
  Ref<Picture> pic = Picture::create(10, 10, 24);
  Ref<bGContext> ctx = make<bGContext>();
  Ref<bGraphics> other = make<bGraphics>(pic->Graphics());
  struct Case {
    const char* what;
    Ref<CountingSurface> surface;
    bool bound;
  };
  // One row for each way of building a surface. Only the one made without a Graphics or another
  // surface has a null g; the other starting values are the same for all four.
  std::vector<Case> cases = {{"unbound", make<CountingSurface>(), false},
                             {"on a Graphics", make<CountingSurface>(pic->Graphics()), true},
                             {"with a context", make<CountingSurface>(pic->Graphics(), ctx), true},
                             {"on another surface", make<CountingSurface>(other, ctx), true}};
  for (const Case& k : cases) {
    const CountingSurface& s = *k.surface;
    EXPECT_EQ(s.inits, 0) << k.what;
    EXPECT_EQ(s.penWidth, 1) << k.what;
    EXPECT_EQ(s.penHeight, 1) << k.what;
    EXPECT_EQ(s.privTextSize, 12) << k.what;
    EXPECT_EQ(s.printCurpage, 1) << k.what;
    EXPECT_EQ(s.printTotpages, 1) << k.what;
    EXPECT_EQ(s.backColor, Color(0xFFFFFF)) << k.what;
    EXPECT_EQ(s.g != nullptr, k.bound) << k.what;
  }
  // A call from outside does reach the override, which counts it and runs the base version: the
  // pen goes from 7 back to 1.
  Ref<CountingSurface> s = make<CountingSurface>();
  s->penWidth = 7;
  s->init();
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(s->penWidth, 1);
}

TEST(Construction, PaintStylesAreDefaultOrCopiedWithoutTheOverrides) {
  auto source = make<paintStyle>();
  // Each value differs from the default row, so a copy cannot be mistaken for a default style. The
  // false switches the fill off: the copy is expected with a null fillColor although a blue is
  // passed.
  source->set(Color(0xFF0000), Color(0x0000FF), 3, false, true);
  struct Case {
    const char* what;
    Ref<CountingPaint> style;
    Color line;
    bool filled;
    double size;
  };
  std::vector<Case> cases = {{"default", make<CountingPaint>(), Color(0), true, 1},
                             {"copy of nil", make<CountingPaint>(Ref<paintStyle>()), Color(0), true, 1},
                             {"copy", make<CountingPaint>(source), Color(0xFF0000), false, 3}};
  for (const Case& k : cases) {
    EXPECT_EQ(k.style->calls, 0) << k.what;
    // Must come before the next line, which dereferences drawColor; a failed ASSERT leaves the
    // test at once.
    ASSERT_TRUE(k.style->drawColor) << k.what;
    EXPECT_EQ(k.style->drawColor->c, k.line) << k.what;
    EXPECT_EQ(k.style->fillColor != nullptr, k.filled) << k.what;
    EXPECT_EQ(k.style->lineSize, k.size) << k.what;
  }
  // The override only counts, so this call changes no style value.
  cases[0].style->default_();
  EXPECT_EQ(cases[0].style->calls, 1);
}

TEST(Construction, LabelsCopyTheirStyleWithoutTheOverrides) {
  auto style = make<textStyle>();
  style->set("Arial", 20, true, false, true, Color(0x123456));
  auto label = make<CountingLabel>("caption", style);
  EXPECT_EQ(label->calls, 0);
  EXPECT_EQ(label->tFont, "Arial");
  EXPECT_EQ(label->tSize, 20);
  EXPECT_TRUE(label->tBold);
  EXPECT_TRUE(label->tUnderline);
  EXPECT_EQ(label->tColor, Color(0x123456));
  EXPECT_EQ(label->tData, "caption");
  auto plain = make<CountingLabel>();
  EXPECT_EQ(plain->calls, 0);
  EXPECT_EQ(plain->tFont, "Verdana");
  EXPECT_EQ(plain->tSize, 14);
  // A nil style is refused here, whereas a paint style copied from nil takes the defaults.
  EXPECT_THROW(make<CountingLabel>("x", Ref<textStyle>()), NilObjectException);
}

TEST(Construction, GlyphsLoadTheirPicturesWithoutCallingChange) {
  // Must be made before the library is replaced on the next line. Its destructor restores the
  // global library and glyph table even when an ASSERT ends the test early.
  GlyphLibraryGuard keep;
  generalUtils::appLibrary = make<Dictionary>();
  registerPicture("star", glyphPicture(7, 9));
  registerGlyph("stars", {12, 18});
  auto one = make<CountingGlyph>("star", 4);
  EXPECT_EQ(one->changes, 0);
  ASSERT_TRUE(one->pic);
  EXPECT_EQ(one->pic->Width(), 7);
  // The height comes from the second argument, not from the picture, which is 9 high.
  EXPECT_EQ(one->pseudoHeight, 4);
  auto sizes = make<CountingSizes>("stars");
  EXPECT_EQ(sizes->changes, 0);
  ASSERT_TRUE(sizes->pic);
  EXPECT_EQ(sizes->pic->Width(), 18);
  // Of the sizes 10, 12, 14, 18 and 24 only 12 and 18 are registered. The larger is shown, and
  // counted from 0 it stands at 3.
  EXPECT_EQ(sizes->lastNonNil, 3);
  sizes->change("other");
  EXPECT_EQ(sizes->changes, 1);
}

TEST(Construction, ClippingCachesMakeTheirPictureWithoutCallingResize) {
  // The override of resize makes no picture, so the 12 x 8 one checked below can only come from
  // the constructor.
  auto cache = make<CountingCache>(12, 8);
  EXPECT_EQ(cache->resizes, 0);
  ASSERT_TRUE(cache->picBuffer);
  EXPECT_EQ(cache->picBuffer->Width(), 12);
  EXPECT_EQ(cache->picBuffer->Height(), 8);
  EXPECT_EQ(cache->width, 12);
  EXPECT_FALSE(cache->bad);
  ASSERT_TRUE(cache->BVG);
  EXPECT_EQ(cache->BVG->Context().get(), cache->ctx.get());
}
