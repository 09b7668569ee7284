// Text fields and choice grids in a button row: where each is placed, how far the cursor moves, and that
// neither changes the row's width.
#include <gtest/gtest.h>

#include "canvas/btnGroup.h"
#include "canvas/uiButton.h"
#include "editing/uiField.h"
#include "menus/menuMatrix.h"

namespace {
// A field of a known frame that records where the row puts it.
class placedField : public uiField {
 public:
  placedField(Integer w, Integer h, Integer m, bool fromTop) : w(w) {
    fldHeight = h;
    marge = m;
    calcMoveToFromTopPlease = fromTop;
  }
  Integer w;
  double gotX = -1, gotY = -1;
  void moveTo(double x, double y) override {
    gotX = x;
    gotY = y;
  }
  Integer fldWidth() override { return w; }
};

// A grid of a known size that records where the row puts it.
class placedGrid : public menuMatrix {
 public:
  placedGrid(double w, double h, Integer in) : w(w), h(h) { inset = in; }
  double w, h;
  Integer gotX = -1, gotY = -1;
  void moveTo(Integer x, Integer y) override {
    gotX = x;
    gotY = y;
  }
  double width() override { return w; }
  double height() override { return h; }
};

Ref<uiButton> sized(Integer w, Integer h) {
  auto b = make<uiButton>();
  b->loc = make<bPoint>(0, 0);
  b->width = w;
  b->height = h;
  return b;
}
}  // namespace

TEST(ButtonGroup, PlacesFieldsByTheirTextOriginOrTheirTopLeftCorner) {
  struct Case {
    bool fromTop;
    double x, y;
  };
  // After a 20 x 20 button and a gap of 3 the cursor stands at x 23.
  for (const Case& c : {Case{false, 23 + 4, 5 + 21 / 2.0}, Case{true, 23, 5}}) {
    auto g = make<btnGroup>(3, 2, 1, 1);
    g->newLine(3);  // the row starts at y 3 + 2
    g->addButton(sized(20, 20), true);
    auto f = make<placedField>(120, 21, 4, c.fromTop);
    g->addField(f);
    EXPECT_DOUBLE_EQ(f->gotX, c.x) << c.fromTop;
    EXPECT_DOUBLE_EQ(f->gotY, c.y) << c.fromTop;
    EXPECT_EQ(g->get(g->uBound()), Ref<uiSprite>(f));
    EXPECT_EQ(g->renduX, 23 + 120 + 3);
    // The tallest member of the row is the field; the row's width is still the button's.
    EXPECT_EQ(g->biggestHeight, 21);
    EXPECT_EQ(g->width(), 20);
  }
}

TEST(ButtonGroup, PlacesGridsInsideTheirInsetAndCutsTheCursorToWholePixels) {
  auto g = make<btnGroup>(2, 0, 1, 1);
  g->addButton(sized(10, 30), true);
  auto m = make<placedGrid>(100.7, 40.9, 3);
  g->addMatrix(m);
  EXPECT_EQ(m->gotX, 12 + 3);
  EXPECT_EQ(m->gotY, 0 + 3);
  EXPECT_EQ(g->get(1), Ref<uiSprite>(m));
  // 12 + 100.7 + 2, integer part.
  EXPECT_EQ(g->renduX, 114);
  EXPECT_EQ(g->biggestHeight, 40);
  EXPECT_EQ(g->width(), 10);
  // A lower grid leaves the row's height to the taller member.
  auto low = make<placedGrid>(20, 12.5, 0);
  g->addMatrix(low);
  EXPECT_EQ(low->gotX, 114);
  EXPECT_EQ(g->biggestHeight, 40);
  EXPECT_EQ(g->renduX, 136);
}
