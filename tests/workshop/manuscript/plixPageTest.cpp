// The manuscript page: its sheet and label, what it draws on screen and on paper, the edit line, keeping
// the caret in view, the named styles and page breaks on the selection, and clicks around the sheet.

#include <cmath>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Input.h"
#include "platform/Picture.h"
#include "workshop/manuscript/manuscriptSupport.h"

using namespace manuscriptTest;

namespace {

// Draws the page into pictures and reads single pixels back, at positions given in world units.
class ManuscriptPage : public Manuscript {
 protected:
  // A picture showing the world with (ox, oy) at pixel (0, 0), zoom 1.
  struct Sheet {
    Sheet(double ox, double oy, Integer w = 700, Integer h = 1000) : ox(ox), oy(oy) {
      shown = Picture::create(w, h, 32);
      found = Picture::create(w, h, 32);
      mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
      mathAndGraphics::fillWithColor(found, Color(0xFFFFFF));
      auto ctx = make<bGContext>();
      // The context adds its offset to world positions, so the negated origin brings (ox, oy) to
      // pixel (0, 0).
      ctx->sx = Integer(-ox);
      ctx->sy = Integer(-oy);
      g = make<bGraphics>(shown->Graphics(), ctx);
      finder = make<bGraphics>(found->Graphics(), ctx);
    }
    Color at(double x, double y) const { return shown->Graphics()->Pixel(Integer(x - ox), Integer(y - oy)); }
    Color idAt(double x, double y) const {
      return found->Graphics()->Pixel(Integer(x - ox), Integer(y - oy));
    }
    double ox, oy;
    Ref<Picture> shown, found;
    Ref<bGraphics> g, finder;
  };
  Sheet drawn(bool printing) {
    // Leaves 20 units on the left and 120 above the sheet, so that the label and the space around
    // the sheet are in the picture too.
    Sheet s(page->bounds->x() - 20, page->bounds->y() - 120);
    s.g->forPrinting = printing;
    page->draw(ev, s.g, printing ? nullptr : s.finder);
    return s;
  }
  // Whether some pixel of the world rectangle is not white.
  static bool inked(const Sheet& s, double x, double y, double w, double h) {
    // Looks at one pixel per unit and stops at the first coloured one. The rectangle has to lie
    // inside the picture.
    for (double py = y; py < y + h; ++py)
      for (double px = x; px < x + w; ++px)
        if (s.at(px, py) != Color(0xFFFFFF)) return true;
    return false;
  }
  String longText(Integer paragraphs) {
    String s;
    for (Integer i = 0; i < paragraphs; ++i)
      s += (i ? "\r" : "") + String("A line of the story that the pupil wrote.");
    return s;
  }
  double scrollY() const { return view->ctx ? double(view->ctx->sy) : 0; }
};

}  // namespace

TEST_F(ManuscriptPage, ANewPageHasItsSheetAroundTheCentredColumnAndItsLabelAbove) {
  EXPECT_DOUBLE_EQ(page->loc->x, -234);
  EXPECT_DOUBLE_EQ(page->loc->y, 2);
  EXPECT_DOUBLE_EQ(part()->topX, -234);
  EXPECT_DOUBLE_EQ(part()->topW, 468);
  EXPECT_EQ(page->getBounds().get(), page->bounds.get());
  // The sheet is the column plus margins of 36 at the sides and 42 above and below: 468 + 72 = 540
  // wide, and 702 + 84 = 786 high for the least text height of 702. The column is centred, as -234
  // + 468 / 2 = 0.
  EXPECT_DOUBLE_EQ(page->bounds->x(), part()->topX - 36);
  EXPECT_DOUBLE_EQ(page->bounds->y(), part()->topY - 42);
  EXPECT_DOUBLE_EQ(page->bounds->w(), 540);
  EXPECT_DOUBLE_EQ(page->bounds->h(), 786);
  EXPECT_EQ(page->myKind()->k4, "mPAG");
  EXPECT_TRUE(page->dontSelect);
  EXPECT_EQ(page->category, 1);
  EXPECT_EQ(page->hasEditor().get(), part().get());
  EXPECT_TRUE(part()->showPassiveSelect);
  EXPECT_TRUE(part()->specialKeepCaretCenteredY);
  // The page keeps its place when asked to move.
  page->moveTo(300, 300);
  EXPECT_DOUBLE_EQ(page->loc->x, -234);
  EXPECT_FALSE(page->dropAcceptable(nullptr));

  // The label's baseline lies 8 above the sheet, from its left edge: ink above it, none below it.
  Sheet s = drawn(true);
  const double x = page->bounds->x(), y = page->bounds->y();
  EXPECT_TRUE(inked(s, x, y - 60, 80, 52));
  EXPECT_FALSE(inked(s, x - 15, y - 60, 14, 59));
}

TEST_F(ManuscriptPage, ATextTallerThanTheLeastSheetMakesTheSheetGrowWithIt) {
  write(longText(3));
  EXPECT_DOUBLE_EQ(page->bounds->h(), 786);
  write(longText(60));
  // Makes sure the text exceeds the 702 that the least sheet holds; below that the height would
  // stay at 786.
  ASSERT_GT(text()->height, 702);
  EXPECT_DOUBLE_EQ(page->bounds->h(), text()->height + 84);
}

TEST_F(ManuscriptPage, OnPaperTheSheetHasNoFillNoEditLineAndNoRunOut) {
  write("First paragraph");
  select(1, 1);
  const double x = page->bounds->x(), y = page->bounds->y(), w = page->bounds->w(), h = page->bounds->h();
  const Color line(0xAAAACC);
  struct Case {
    bool printing;
    Color fill;
    bool editLine;
  };
  for (const Case& c : {Case{false, globElastikers::paperColor, true}, Case{true, Color(0xFFFFFF), false}}) {
    SCOPED_TRACE(c.printing);
    Sheet s = drawn(c.printing);
    const double yE = std::trunc(part()->topY + part()->chBegin->y + part()->chBegin->h);
    EXPECT_EQ(s.at(x + w / 2, y + 600), c.fill);
    EXPECT_EQ(s.at(x, y + 300), globElastikers::borderColor);
    EXPECT_EQ(s.at(part()->topX, y + 300), globElastikers::paperColorLighter);
    EXPECT_TRUE(inked(s, part()->topX, part()->topY, 100, 20));
    // This point lies 6 units right of the text column, so no letter can be taken for the edit
    // line.
    EXPECT_EQ(s.at(x + w - 30, yE) == line, c.editLine);
    // On screen the sheet runs on below its bounds; on paper it ends there.
    EXPECT_EQ(s.at(x, y + h + 40) == globElastikers::borderColor, !c.printing);
  }
}

TEST_F(ManuscriptPage, TheEditLineRunsAcrossTheSheetUnderTheCaretLineWithTwoTriangles) {
  write("One\rTwo\rThree");
  // "One" and its return fill positions 1 to 4, so 6 is inside "Two" and the line must be drawn
  // under the second text line, not the first.
  select(6, 6);
  Sheet s = drawn(false);
  const double x1 = std::trunc(page->bounds->x() + 2);
  // For a sheet from -270 and 540 wide, x1 is -268 and x2 is 267.
  const double x2 = x1 + std::trunc(page->bounds->w() - 5);
  const double yE = std::trunc(part()->topY + part()->chBegin->y + part()->chBegin->h);
  const Color line(0xAAAACC);
  EXPECT_GT(part()->chBegin->y, 0);
  for (double xx : {x1 + 6, x1 + 200, x2 - 6}) EXPECT_EQ(s.at(xx, yE), line) << xx;
  // The triangles' outer edges stand at x1 and x2, 4 above and below the line.
  for (double dy : {-3.0, 3.0}) {
    EXPECT_EQ(s.at(x1, yE + dy), line);
    EXPECT_EQ(s.at(x2, yE + dy), line);
  }
  EXPECT_NE(s.at(x1 + 200, yE - 3), line);
  EXPECT_NE(s.at(x1 - 1, yE), line);
}

TEST_F(ManuscriptPage, AClickWithinFourUnitsAroundTheSheetReachesTheTextPart) {
  Sheet s = drawn(false);
  const double x = page->bounds->x(), y = page->bounds->y();
  // Turns the pixel of the picking picture back into the object drawn there, or null where none
  // was.
  auto owner = [&](double px, double py) { return s.finder->findColor(s.idAt(px, py)).get(); };
  EXPECT_EQ(owner(x - 4, y + 50), part().get());
  EXPECT_EQ(owner(x + 100, y - 4), part().get());
  EXPECT_EQ(owner(x + 100, y + 300), part().get());
  EXPECT_EQ(owner(x - 6, y + 50), nullptr);
}

TEST_F(ManuscriptPage, ACaretMoveScrollsOnlyWithABareCaretAndNothingScrollsWhileTheButtonIsDown) {
  write(longText(80));
  select(1, 1);
  focusText();
  const Integer end = text()->length() + 1;
  const double before = scrollY();

  // A range instead of a bare caret: neither scrolling nor a redraw may follow, although its end
  // is far below the window.
  select(end - 5, end);
  canvas->redrawNeeded = false;
  page->internalChange(ev, Variant(part()->chBegin));
  EXPECT_EQ(scrollY(), before);
  EXPECT_FALSE(canvas->redrawNeeded);

  select(end, end);
  // The mouse button counts as down between notePress and noteRelease. In that span the caret is
  // bare and out of sight, yet both calls must leave the scroll alone.
  Input::notePress(false);
  page->scrollAutoCheck(ev);
  EXPECT_TRUE(page->focusGetting(ev));
  Input::noteRelease();
  EXPECT_EQ(scrollY(), before);

  // Same caret as before, but with the button released the page now scrolls to it.
  page->internalChange(ev, Variant(part()->chBegin));
  EXPECT_NE(scrollY(), before);
  EXPECT_TRUE(canvas->redrawNeeded);

  // Another subject is ignored.
  canvas->redrawNeeded = false;
  page->internalChange(ev, Variant(String("caret")));
  page->internalChange(ev, Variant());
  EXPECT_FALSE(canvas->redrawNeeded);
}

TEST_F(ManuscriptPage, TheSpecialStylesGoOnTheSelectedParagraphsWithTheIndexClamped) {
  struct Case {
    Integer index;
    String name;
  };
  const std::vector<Case> cases = {
      {2, "chapitre"}, {7, "chapitre"}, {1, "extrait"}, {-3, "texte"}, {0, "texte"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    write("One\rTwo\rThree");
    text()->chops[0]->pStyle->name = "other";
    text()->chops[1]->pStyle->name = "other";
    focusText();
    // The range ends inside "Two", so the second paragraph is only partly selected and still takes
    // the style whole. The third stays as written.
    select(1, 6);
    page->styleApplySpecial(ev, c.index);
    EXPECT_EQ(styleNameOf(0), c.name);
    EXPECT_EQ(styleNameOf(1), c.name);
    EXPECT_EQ(styleNameOf(2), "texte");
    EXPECT_TRUE(canvas->redrawNeeded);
  }
}

TEST_F(ManuscriptPage, APageBreakReplacesTheSelectionByAReturnAndAFormFeedInOneUndoStep) {
  write("abcdef");
  focusText();
  // Takes "cd", so the removal and the insertion both have to come back with the single undo
  // below.
  select(3, 5);
  page->styleApplyPageBreak(ev);
  EXPECT_EQ(part()->text(), String("ab\r\fef"));
  ASSERT_EQ(text()->chops.size(), 2u);
  undo();
  EXPECT_EQ(part()->text(), String("abcdef"));
}
