// Construction never calls an overridable function: a subclass that overrides one sees no call while it
// is built, gets the same object as the base class would build, and its override serves later callers.

#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/bVeil.h"
#include "foundation/textStyle.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

// Counts every overridable step a constructor might take.
class CountingRect : public bRect {
 public:
  using bRect::bRect;
  mutable int calls = 0;
  void normalize() override {
    ++calls;
    bRect::normalize();
  }
  void encapsulate(const Ref<bPoint>& p, const Ref<bPoint>& s) override {
    ++calls;
    bRect::encapsulate(p, s);
  }
  double x() const override { return ++calls, bRect::x(); }
  double w() const override { return ++calls, bRect::w(); }
  void setX(double v) override {
    ++calls;
    bRect::setX(v);
  }
  void setW(double v) override {
    ++calls;
    bRect::setW(v);
  }
};

class CountingPoint : public bPoint {
 public:
  using bPoint::bPoint;
  int calls = 0;
  void becomes(const Ref<bPoint>& p) override {
    ++calls;
    bPoint::becomes(p);
  }
};

class CountingVeil : public bVeil {
 public:
  using bVeil::bVeil;
  int calls = 0;
  void change(Color, Integer) override { ++calls; }
  void prepare() override { ++calls; }
};

class CountingStyle : public textStyle {
 public:
  using textStyle::textStyle;
  int calls = 0;
  void default_() override { ++calls; }
  void becomes(const Ref<textStyle>&) override { ++calls; }
};

}  // namespace

TEST(Construction, RectanglesNormalizeWithoutTheOverrides) {
  struct Case {
    double x, y, w, h;
    double wantX, wantY, wantW, wantH;
  };
  for (Case k : std::vector<Case>{{1, 2, 3, 4, 1, 2, 3, 4},
                                  {10, 20, -4, -6, 6, 14, 4, 6},
                                  {0, 0, -1, 5, -1, 0, 1, 5},
                                  {0, 0, 0, 0, 0, 0, 0, 0}}) {
    auto r = make<CountingRect>(k.x, k.y, k.w, k.h);
    EXPECT_EQ(r->calls, 0) << k.w << " x " << k.h;
    EXPECT_EQ(r->xy->x, k.wantX);
    EXPECT_EQ(r->xy->y, k.wantY);
    EXPECT_EQ(r->wh->x, k.wantW);
    EXPECT_EQ(r->wh->y, k.wantH);
    EXPECT_FALSE(r->unDef);
  }
  // The two adopted points, one of them turned around.
  auto p = make<bPoint>(5, 5), s = make<bPoint>(-2, 3);
  auto adopted = make<CountingRect>(p, s);
  EXPECT_EQ(adopted->calls, 0);
  EXPECT_EQ(adopted->xy.get(), p.get());
  EXPECT_EQ(p->x, 3);
  EXPECT_EQ(s->x, 2);
  EXPECT_FALSE(adopted->unDef);
  auto half = make<CountingRect>(p, Ref<bPoint>());
  EXPECT_EQ(half->calls, 0);
  EXPECT_TRUE(half->unDef);
  // Later callers reach the overrides.
  adopted->normalize();
  EXPECT_GT(adopted->calls, 0);
}

TEST(Construction, PointsCopyWithoutTheOverride) {
  auto source = make<bPoint>(4, -7);
  auto p = make<CountingPoint>(source);
  EXPECT_EQ(p->calls, 0);
  EXPECT_EQ(p->x, 4);
  EXPECT_EQ(p->y, -7);
  auto fromNil = make<CountingPoint>(Ref<bPoint>());
  EXPECT_EQ(fromNil->calls, 0);
  EXPECT_EQ(fromNil->x, 0);
}

TEST(Construction, ColourVeilsBuildTheirTileWithoutTheOverrides) {
  struct Case {
    Integer opacity, wantOpacity, wantGrey;
  };
  for (Case k : std::vector<Case>{{50, 50, 127}, {150, 100, 0}, {-5, 0, 255}}) {
    auto v = make<CountingVeil>(Color(0x336699), k.opacity);
    EXPECT_EQ(v->calls, 0) << k.opacity;
    EXPECT_EQ(v->opacity, k.wantOpacity);
    EXPECT_EQ(v->foreColor, Color(0x336699));
    ASSERT_TRUE(v->pH);
    EXPECT_EQ(v->pH->Graphics()->Pixel(2, 2), Color(0x336699));
    EXPECT_EQ(v->pH->Mask()->Graphics()->Pixel(2, 2).Red(), k.wantGrey);
  }
}

TEST(Construction, TextStylesAreDefaultOrCopiedWithoutTheOverrides) {
  auto source = make<textStyle>();
  source->set("Arial", 20, true, true, false, Color(0xAA0000));
  auto copy = make<CountingStyle>(source);
  EXPECT_EQ(copy->calls, 0);
  EXPECT_TRUE(copy->isSameAs(source));
  auto plain = make<CountingStyle>();
  auto fromNil = make<CountingStyle>(Ref<textStyle>());
  for (const auto& s : {plain, fromNil}) {
    EXPECT_EQ(s->calls, 0);
    EXPECT_EQ(s->tFont, "Verdana");
    EXPECT_EQ(s->tSize, 14);
    EXPECT_FALSE(s->tBold);
  }
  plain->default_();
  EXPECT_EQ(plain->calls, 1);
}
