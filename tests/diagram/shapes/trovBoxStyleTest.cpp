// The box style base: how a box's text and picture are laid out in its frame and how big the frame is,
// what the frame commits, and what a box draws into the view and the finder.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiTool.h"
#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/globTopoStyle.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "text/textPresenter.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;
using boxStyleSupport::withPicture;

// The centre (100.5, 50.5) counts as (100, 50) in the expected values: the left edge is 100 - 100
// / 2 = 50 and the top 50 - 24 / 2 = 38. The text gets the frame's width less a margin of 4 on
// either side, 100 - 8 = 92.
TEST(BoxStyleLayout, AOneLineTextBelowNoPictureFillsTheMinimumFrame) {
  Ref<trovBoxStyled> box = newBox("Hello", 100.5, 50.5);
  ASSERT_LE(box->myEditor->topH, 16);  // one line fits 24 with its two margins
  laidOut(box, "rect");
  EXPECT_EQ(box->myEditor->src->width, 92);
  EXPECT_EQ(box->bounds->x(), 50);
  EXPECT_EQ(box->bounds->y(), 38);
  EXPECT_EQ(box->bounds->w(), 100);
  EXPECT_EQ(box->bounds->h(), 24);
  const double textH = Integer(box->myEditor->topH);
  EXPECT_EQ(box->realMinWH->x, 24);  // minimum text width 16 and two margins
  EXPECT_EQ(box->realMinWH->y, textH + 8);
  // What the margins add on each axis: two of 4 here, since an empty picture part brings no third
  // margin between text and picture.
  EXPECT_EQ(box->wasAddedToBounds->x, 8);
  EXPECT_EQ(box->wasAddedToBounds->y, 8);
  EXPECT_EQ(box->bigW, 100);
  EXPECT_EQ(box->bigH, 24);
  // The text starts at the left margin, its first line's top 4 under the content's top.
  EXPECT_EQ(box->myEditor->topX, 54);
  // The content is the text and its two margins, centred on 50 even where the frame is taller.
  // With a text 14 high: 50 - 22 / 2 = 39, and the text starts at 43.
  EXPECT_EQ(box->myEditor->topY, Integer(50 - (textH + 8) / 2.0) + 4);
  // The empty picture part waits just above the text, centred.
  EXPECT_DOUBLE_EQ(box->boxPic->topX, 100 - box->boxPic->topW / 2);
  EXPECT_DOUBLE_EQ(box->boxPic->topY + box->boxPic->topH, box->myEditor->topY - 4);
}

// Side by side there are three margins: left, between and right, 12 in all. The third row gives
// the disposition in capitals and expects the same layout as the first.
TEST(BoxStyleLayout, TextBesideAPictureWrapsWhatTheMarginsAndThePictureLeave) {
  struct Case {
    const char* disposition;
    bool textFirst;
  };
  for (const Case& c : {Case{"textLeft", true}, Case{"textRight", false}, Case{"TEXTLEFT", true}}) {
    Ref<trovBoxStyled> box = withPicture(newBox("Hello", 100.5, 50.5), 30, 20);
    box->textDisposition->text = c.disposition;
    laidOut(box, "rect");
    const Ref<qelTextObjectPart>& T = box->myEditor;
    const Ref<qelBitmapObjectPart>& P = box->boxPic;
    // The two 58s in this test come about differently: the text's width is what the frame leaves,
    // 100 - 12 - 30, while the least frame width below is 12 + 30 + the minimum text width of 16.
    EXPECT_EQ(T->src->width, 58) << c.disposition;
    EXPECT_EQ(box->bounds->w(), 100) << c.disposition;
    EXPECT_EQ(box->wasAddedToBounds->x, 12) << c.disposition;
    EXPECT_EQ(box->realMinWH->x, 12 + 30 + 16) << c.disposition;
    if (c.textFirst) {
      EXPECT_EQ(T->topX, 50 + 4) << c.disposition;
      // The second part is placed from the right edge, 150 - 4 - 30 = 116. With the picture first,
      // the text follows it at 88.
      EXPECT_EQ(P->topX, 150 - 4 - 30) << c.disposition;
    } else {
      EXPECT_EQ(P->topX, 50 + 4) << c.disposition;
      EXPECT_EQ(T->topX, 50 + 4 + 30 + 4) << c.disposition;
    }
    // Both centred on the box's centre line, rounded toward zero.
    EXPECT_EQ(P->topY, 40) << c.disposition;
    EXPECT_EQ(T->topY, Integer(50 - Integer(T->topH) / 2.0)) << c.disposition;
  }
}

// With a text 14 high, the total is 4 + 14 + 4 + 20 + 4 = 46 and the content's top 50 - 23 = 27.
// Text on top then lies at 31 and the picture at 49; the other way round, the picture lies at 31
// and the text at 55. An odd total loses its half when the top is made an Integer.
TEST(BoxStyleLayout, StackedTextAndPictureTakeThreeMargins) {
  for (const char* disposition : {"textTop", "textBottom"}) {
    Ref<trovBoxStyled> box = withPicture(newBox("Hello", 100.5, 50.5), 30, 20);
    box->textDisposition->text = disposition;
    laidOut(box, "rect");
    const Ref<qelTextObjectPart>& T = box->myEditor;
    const Ref<qelBitmapObjectPart>& P = box->boxPic;
    const Integer textH = Integer(T->topH);
    const Integer totalH = 4 + textH + 4 + 20 + 4;
    EXPECT_EQ(box->bounds->h(), std::max(totalH, 24)) << disposition;
    EXPECT_EQ(box->wasAddedToBounds->y, 12) << disposition;
    EXPECT_EQ(box->realMinWH->y, totalH) << disposition;
    EXPECT_EQ(P->topX, 100 - 15) << disposition;
    const Integer top = Integer(50 - totalH / 2.0);
    if (String(disposition) == "textTop") {
      EXPECT_EQ(T->topY, top + 4) << disposition;
      EXPECT_EQ(P->topY, T->topY + textH + 4) << disposition;
    } else {
      EXPECT_EQ(P->topY, top + 4) << disposition;
      EXPECT_EQ(T->topY, P->topY + 20 + 4) << disposition;
    }
  }
}

TEST(BoxStyleLayout, TheFrameNeverGoesBelowItsMinimumNorItsContents) {
  struct Case {
    const char* disposition;
    double minW, minH;
    bool square;
    double wantW;  // -1: the larger of the two sides
  };
  // The second row needs 8 + 30 = 38, because stacked parts share the width and the wider one
  // decides. In the third, 20 - 12 - 30 is negative, so the frame grows to 58. In the last, 50 -
  // 12 - 30 = 8 is positive though under 16, and the frame stays at 50.
  const Case cases[] = {
      {"textBottom", 100, 24, true, -1},          // square of the larger side
      {"textBottom", 10, 10, false, 8 + 30},      // the picture is wider than the minimum text width
      {"textLeft", 20, 10, false, 12 + 30 + 16},  // no room beside the picture: the text keeps its minimum
      {"textLeft", 50, 10, false, 50},            // room under the minimum: the text keeps its former width
  };
  for (const Case& c : cases) {
    Ref<trovBoxStyled> box = withPicture(newBox("Hello", 0, 0), 30, 20);
    box->textDisposition->text = c.disposition;
    box->minWH->becomes(c.minW, c.minH);
    box->sameWidthAndHeight = c.square;
    laidOut(box, "rect");
    if (c.wantW < 0)
      EXPECT_EQ(box->bounds->w(), box->bounds->h());
    else
      EXPECT_EQ(box->bounds->w(), c.wantW) << c.disposition << " " << c.minW;
    EXPECT_GE(box->bounds->h(), box->realMinWH->y);
    // The width is held against the box's minimum and not against realMinWH, as the height is: the
    // last row stays at 50, below the 12 + 30 + 16 = 58 of the row before it.
    EXPECT_GE(box->bounds->w(), c.minW);
    EXPECT_GE(box->bounds->h(), c.minH);
  }
}

TEST(BoxStyleLayout, ATallTextMakesTheFrameTaller) {
  Ref<trovBoxStyled> box = newBox("one\rtwo\rthree\rfour", 0, 0);
  laidOut(box, "rect");
  const Integer textH = Integer(box->myEditor->topH);
  // More than 16 is needed for the text to decide the height: up to 16, the text and its two
  // margins fit in the minimum of 24.
  ASSERT_GT(textH, 16);
  EXPECT_EQ(box->bounds->h(), 4 + textH + 4);
}

// The second box keeps the disposition it was made with and serves as the pattern. The unknown
// word must give the same frame and positions, yet stay in the box unchanged rather than be
// replaced by a known one.
TEST(BoxStyleLayout, AnUnknownDispositionIsLaidOutBelowAndKept) {
  Ref<trovBoxStyled> odd = withPicture(newBox("Hello", 10, 10), 30, 20);
  Ref<trovBoxStyled> below = withPicture(newBox("Hello", 10, 10), 30, 20);
  odd->textDisposition->text = "sideways";
  laidOut(odd, "rect");
  laidOut(below, "rect");
  EXPECT_TRUE(odd->bounds->isSameAs(below->bounds));
  EXPECT_EQ(odd->myEditor->topY, below->myEditor->topY);
  EXPECT_EQ(odd->boxPic->topY, below->boxPic->topY);
  EXPECT_EQ(odd->textDisposition->text, "sideways");
}

TEST(BoxStyleLayout, HostileSizesLayOutWithoutOverflow) {
  // Converting a double to an integer type that cannot hold it is undefined in C++, and 3e9 is
  // already beyond 32 signed bits. NaN makes every ordered comparison false, so a plain minimum or
  // maximum may let it through, depending on the order of its operands.
  for (double w : {1e300, -1e300, 3e9, std::numeric_limits<double>::quiet_NaN()}) {
    Ref<trovBoxStyled> box = withPicture(newBox("Hello", 0, 0), 30, 20);
    box->minWH->becomes(w, -5);
    for (const char* d : {"textLeft", "textTop"}) {
      box->textDisposition->text = d;
      for (const char* shape : {"rect", "ellipse", "decision"}) laidOut(box, shape);
    }
    // Looks at the last layout of the loops, "textTop" as a decision. A NaN height would fail here
    // too, since NaN is not greater than or equal to anything.
    EXPECT_GE(box->bounds->h(), box->realMinWH->y);
  }
}

TEST(BoxStyleLayout, TheTextIsRewrappedOnlyWhenItsWidthChanges) {
  Ref<trovBoxStyled> box = newBox("Hello", 0, 0);
  laidOut(box, "rect");
  Ref<textPresenter> text = box->myEditor->src;
  const double before = text->width;
  // Only the place changes: the frame stays 100 wide, so the text keeps its width, and the left
  // edge becomes 300 - 50 = 250.
  box->loc->becomes(300, 200);
  laidOut(box, "rect");
  EXPECT_EQ(text->width, before);
  EXPECT_EQ(box->bounds->x(), 250);
}

TEST(BoxStyleLayout, TakingAStyleSetsTheTextMinimumWidth) {
  Ref<trovBoxStyled> box = newBox("Hello", 0, 0);
  // Cleared first, so that the 16 expected below can only come from initStyle.
  box->myEditor->src->widthMinimum = 0;
  globTopoStyle::getBoxStyle("rounded")->initStyle(box);
  EXPECT_EQ(box->myEditor->src->widthMinimum, 16);
  // Twelve hooks and the nil entry at 0, which lets hooks be numbered from 1.
  EXPECT_EQ(box->PRIVhooks.size(), 13u);
  Ref<trovBoxStyled> bare = newBox("", 0, 0);
  bare->myEditor->src = nullptr;
  globTopoStyle::getBoxStyle("rect")->initStyle(bare);  // no text yet: nothing to widen
  EXPECT_EQ(bare->PRIVhooks.size(), 13u);
}

namespace {

// A view and a finder picture with a box drawn into them, probed at a few places.
struct BoxStyleDrawn {
  Ref<Picture> viewPic = Picture::create(200, 120, 32);
  Ref<Picture> findPic = Picture::create(200, 120, 32);
  Ref<bGraphics> view;
  Ref<bGraphics> finder;
  BoxStyleDrawn() {
    mathAndGraphics::fillWithColor(viewPic, Color(0xFFFFFF));
    mathAndGraphics::fillWithColor(findPic, Color(0xFFFFFF));
    view = boxStyleSupport::surfaceOn(viewPic, false);
    finder = boxStyleSupport::surfaceOn(findPic, true);
  }
  void draw(const Ref<trovBoxStyled>& box, const char* style) {
    Ref<trovBoxStyle> s = globTopoStyle::getBoxStyle(style);
    // The view takes the box's paint before the style draws, so a box needs its paintInfo set
    // before it comes here; the finder is handed over without it.
    view->paintSettings(box->paintInfo);
    s->draw(nullptr, view, finder, box);
  }
  Color findAt(Integer x, Integer y) const { return findPic->Graphics()->Pixel(x, y); }
  Color viewAt(Integer x, Integer y) const { return viewPic->Graphics()->Pixel(x, y); }
};

}  // namespace

// The same two points are probed twice: one 3 pixels left of the frame, one inside the text.
// Normally the text has an identifier colour of its own, neither the box's nor white. With the
// link tool current, the text's point gives the box's colour, so that a link started or dropped on
// the words meets the box.
TEST(BoxStyleDrawing, TheFinderHoldsTheBoxAndItsTextUnlessTheLinkToolIsCurrent) {
  Ref<trovBoxStyled> box = newBox("Hello", 100, 60);
  box->paintInfo = make<paintStyle>();
  laidOut(box, "rect");
  const Integer tx = Integer(box->myEditor->topX + 2), ty = Integer(box->myEditor->topY + 2);
  // Just outside the left edge: the finder's wide stroke still finds the box there.
  const Integer ox = Integer(box->bounds->x() - 3), oy = 60;
  {
    BoxStyleDrawn d;
    d.draw(box, "rect");
    EXPECT_EQ(d.findAt(ox, oy), box->activeColor(false));
    EXPECT_NE(d.findAt(tx, ty), box->activeColor(false));
    EXPECT_NE(d.findAt(tx, ty), Color(0xFFFFFF));
  }
  {
    auto tool = make<uiTool>();
    // The guard registers the tool and makes it current until the block ends, then puts the tool
    // lists and the former current tool back.
    boxStyleSupport::CurrentToolGuard current(tool);
    // Being current is not enough: the style knows the link tool only through this static, which
    // does not own it. It is cleared right after the drawing, so that it does not outlast the
    // block.
    trovBoxStyle::theLinkTool = tool;
    BoxStyleDrawn d;
    d.draw(box, "rect");
    trovBoxStyle::theLinkTool.reset();
    EXPECT_EQ(d.findAt(ox, oy), box->activeColor(false));
    EXPECT_EQ(d.findAt(tx, ty), box->activeColor(false));
  }
}

TEST(BoxStyleDrawing, ADraggedBoxHasNoHaloAndNothingInTheFinder) {
  Ref<trovBoxStyled> box = newBox("Hello", 100, 60);
  box->paintInfo = make<paintStyle>();
  box->isSelected = true;
  laidOut(box, "rect");
  const Integer haloX = Integer(box->bounds->x() + box->bounds->w() + 3), haloY = 60;
  BoxStyleDrawn selected;
  selected.draw(box, "rect");
  // Proves that the probed point lies in the halo of a selected box; without this, finding it
  // white in the dragged box would show nothing.
  EXPECT_NE(selected.viewAt(haloX, haloY), Color(0xFFFFFF));
  // The box stays selected and is not laid out again, so this flag alone makes the difference
  // between the two drawings.
  box->flyAround = true;
  BoxStyleDrawn dragged;
  dragged.draw(box, "rect");
  EXPECT_EQ(dragged.viewAt(haloX, haloY), Color(0xFFFFFF));
  // The frame covers 50 to 150 across and is at least 24 high, so a grid of 5 pixels cannot miss a
  // box drawn in the finder. ASSERT stops at the first hit instead of reporting hundreds.
  for (Integer x = 0; x < 200; x += 5)
    for (Integer y = 0; y < 120; y += 5) ASSERT_EQ(dragged.findAt(x, y), Color(0xFFFFFF)) << x << "," << y;
}

TEST(BoxStyleDrawing, ALinkHoveringShowsTheTargetHaloInsteadOfTheSelection) {
  struct Case {
    bool surface;
    Integer farMode;
    bool selected;
    Color want;  // white: no halo
  };
  const Color target = Color(0x7777FF);
  // The link is over the box in all three rows. A surface hook or a far mode other than 0 is what
  // brings the target's halo; the first row shows it winning over the selection's, the last that
  // hovering alone draws none.
  const Case cases[] = {
      {true, 0, true, target}, {false, 1, false, target}, {false, 0, false, Color(0xFFFFFF)}};
  for (const Case& c : cases) {
    Ref<trovBoxStyled> box = newBox("Hello", 100, 60);
    box->paintInfo = make<paintStyle>();
    box->flewedOver = true;
    box->surfaceHook = c.surface;
    box->flewedFarMode = c.farMode;
    box->isSelected = c.selected;
    laidOut(box, "rect");
    BoxStyleDrawn d;
    d.draw(box, "rect");
    // The inner stroke of the halo runs 2 pixels outside the outline.
    const Integer x = Integer(box->bounds->x() + box->bounds->w() + 2);
    EXPECT_EQ(d.viewAt(x, 60), c.want) << c.surface << c.farMode << c.selected;
  }
}

namespace {

struct BoxShapeCase {
  const char* style;
  double cx, cy, minW, minH;
  // Listed without the nil entry, so hooks[0] here is PRIVhooks[1] in the box.
  std::vector<std::pair<double, double>> hooks;  // 1 to N
  // Hook numbers counted from 1, one for each side. A style may use a hook twice: the underline
  // has hooks only along its bottom line, so top and left share its left end, right and bottom its
  // right end.
  std::array<Integer, 4> autoHooks;              // top, right, bottom, left
  Integer bigW, bigH;
};

}  // namespace

// Every shape's hooks and automatic hooks for a frame the box's minimum size fixes.
TEST(BoxShapes, HooksOfEveryShape) {
  // The ellipse passes through the frame's corners, so its half axes are the half sides times the
  // square root of 2. Beyond the frame that is 50 x 0.41421356 = 20.710678 across and 25 x
  // 0.41421356 = 10.355339 down; the full size, 141.42 x 70.71, is kept as 141 x 70.
  const double r2 = 20.710678, e2 = 10.355339;  // what the ellipse reaches beyond a 100 x 50 frame
  // The rectangle's hooks lie at the quarters and middles of its sides: 50 + 100 / 4 = 75, 38 + 24
  // / 4 = 44. The decision's diamond is 1.25 times the frame, so 100 x 40 reaches 62.5 and 25 from
  // the centre, and it keeps the centre's half where the rectangle drops it. The flower has no
  // middle hooks, so each side takes one of its quarter hooks. The bulle's hook 2 lies 10 below
  // the frame and serves its bottom side.
  const BoxShapeCase cases[] = {
      {"rect",
       100.5,
       50.5,
       100,
       24,
       {{75, 38},
        {125, 38},
        {75, 62},
        {125, 62},
        {50, 44},
        {50, 56},
        {150, 44},
        {150, 56},
        {100, 38},
        {100, 62},
        {50, 50},
        {150, 50}},
       {9, 12, 10, 11},
       100,
       24},
      {"rounded",
       100.5,
       50.5,
       100,
       24,
       {{75, 38},
        {125, 38},
        {75, 62},
        {125, 62},
        {50, 44},
        {50, 56},
        {150, 44},
        {150, 56},
        {100, 38},
        {100, 62},
        {50, 50},
        {150, 50}},
       {9, 12, 10, 11},
       100,
       24},
      {"underline", 100.5, 50.5, 100, 24, {{50, 62}, {100, 62}, {150, 62}}, {1, 3, 3, 1}, 100, 24},
      {"decision",
       200,
       100,
       100,
       40,
       {{200, 75}, {262.5, 100}, {200, 125}, {137.5, 100}},
       {1, 2, 3, 4},
       100,
       40},
      // 1.25 x 101 and 1.25 x 41 lose their fractions: 126 and 51 across.
      {"decision",
       200,
       100,
       101,
       41,
       {{200, 74.5}, {263, 100}, {200, 125.5}, {137, 100}},
       {1, 2, 3, 4},
       101,
       41},
      {"decision",
       100.5,
       50.5,
       100,
       24,
       {{100.5, 35.5}, {163, 50.5}, {100.5, 65.5}, {38, 50.5}},
       {1, 2, 3, 4},
       100,
       24},
      {"ellipse",
       50,
       25,
       100,
       50,
       {{0, 0}, {50, -e2}, {100, 0}, {100 + r2, 25}, {100, 50}, {50, 50 + e2}, {0, 50}, {-r2, 25}},
       {2, 4, 6, 8},
       141,
       70},
      {"flower",
       50,
       30,
       100,
       60,
       {{25, 0}, {75, 0}, {25, 60}, {75, 60}, {0, 15}, {0, 45}, {100, 15}, {100, 45}},
       {1, 7, 4, 6},
       100,
       60},
      {"bulle",
       50,
       25,
       100,
       50,
       {{50, 0}, {40, 60}, {0, 25}, {100, 25}, {10, 5}, {90, 5}, {90, 45}, {10, 45}},
       {1, 4, 2, 3},
       100,
       50},
  };
  for (const BoxShapeCase& c : cases) {
    Ref<trovBoxStyled> box = newBox("Hi", c.cx, c.cy);
    box->minWH->becomes(c.minW, c.minH);
    laidOut(box, c.style);
    SCOPED_TRACE(String(c.style) + " at " + std::to_string(c.cx));
    // The short text must leave the frame at the given minimum, because the hooks listed in the
    // table are worked out from that size.
    EXPECT_EQ(box->bounds->w(), c.minW);
    EXPECT_EQ(box->bounds->h(), c.minH);
    // Fatal on a wrong count, since the loop below subscripts both lists.
    ASSERT_EQ(box->PRIVhooks.size(), c.hooks.size() + 1);
    EXPECT_FALSE(box->PRIVhooks[0]);
    for (size_t i = 0; i < c.hooks.size(); ++i) {
      // The tolerance is there for the ellipse, whose values above are rounded to six decimals.
      EXPECT_NEAR(box->PRIVhooks[i + 1]->x, c.hooks[i].first, 1e-4) << "hook " << i + 1;
      EXPECT_NEAR(box->PRIVhooks[i + 1]->y, c.hooks[i].second, 1e-4) << "hook " << i + 1;
    }
    for (size_t side = 1; side <= 4; ++side)
      EXPECT_EQ(box->PRIVautoHooks[side], c.autoHooks[side - 1]) << side;
    EXPECT_EQ(box->bigW, c.bigW);
    EXPECT_EQ(box->bigH, c.bigH);
  }
}

// A change of style remakes the hooks at the new style's count; placing them again reuses those points.
TEST(BoxShapes, AChangeOfStyleRemakesTheHooks) {
  Ref<trovBoxStyled> box = newBox("Hi", 100.5, 50.5);
  laidOut(box, "rect");
  EXPECT_EQ(box->PRIVhooks.size(), 13u);
  laidOut(box, "underline");
  // Three hooks and the nil entry: nothing of the rectangle's twelve may remain, or a link could
  // hold on to a point the new shape does not have.
  ASSERT_EQ(box->PRIVhooks.size(), 4u);
  EXPECT_EQ(box->PRIVhooks[3]->x, 150);
  for (const char* style : {"decision", "ellipse", "flower", "bulle", "rect"}) {
    laidOut(box, style);
    Ref<bPoint> first = box->PRIVhooks[1];
    box->loc->becomes(300, 300);
    Ref<trovBoxStyle> s = globTopoStyle::getBoxStyle(style);
    // The steps of laidOut without initStyle, since a moved box takes no new style: first the
    // frame at the new place, then the hooks for it.
    s->recalcIntern(box);
    s->recalcHooks(box);
    // The same point object has moved, so whoever holds a reference to a hook sees its new
    // position. Each style's first hook lies at 250 or more once the box is at 300, against 100.5
    // or less before.
    EXPECT_EQ(box->PRIVhooks[1].get(), first.get()) << style;
    EXPECT_GT(box->PRIVhooks[1]->x, 200) << style;
    box->loc->becomes(100.5, 50.5);
  }
  EXPECT_EQ(box->PRIVhooks.size(), 13u);
  // Hooks asked of a style the box has not taken still stay within the list.
  globTopoStyle::getBoxStyle("ellipse")->recalcHooks(box);
  // Eight hooks of the ellipse and the nil entry, down from the rectangle's 13: recalcHooks fits
  // the list to its own style's count even when initStyle was not called.
  EXPECT_EQ(box->PRIVhooks.size(), 9u);
}
