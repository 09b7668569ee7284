// The back cover: the worked example of an empty card on a letter page, the picture's box, a biography
// that pushes the summary down or reaches below the bottom margin, a summary cut at a whole line, a cover
// laid out again after its biography is emptied, and the click zones of empty areas.

#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Graphics.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/booklet/coverSupport.h"
#include "workshop/booklet/layoutBack.h"

namespace {

using coverTest::letterPage;

// One back cover laid out on a page with the card's contents. Texts and pictures are read when
// arrange runs, so a test changes the card first, arranges, and only then checks or draws.
// Replacing info changes the page size for the next arrange.
class BackCover : public coverTest::BookletWithCard {
 protected:
  Ref<layoutInfo> info = letterPage();
  Ref<layoutBack> back = make<layoutBack>();

  void arrange() { back->prepareRect(info, card); }
  // Words parted by single spaces, with no paragraph break, so the height comes from wrapping
  // alone and grows with n and with a narrower column.
  static String words(Integer n) {
    String s;
    for (Integer i = 0; i < n; ++i) s += (i ? " " : "") + String("word") + Str(i);
    return s;
  }
  // Holds the rectangles as text and the rest as numbers, so a later layout of the same cover
  // cannot alter a snapshot already taken.
  struct Layout {
    String ima, bio, res, resLoc;
    double resY, resLimH, bioLoc, resWidth;
  };
  Layout snapshot() const {
    return {back->imaR->toStr(), back->bioR->toStr(), back->resR->toStr(), back->resLoc->toStr(),
            back->resY,          back->resLimH,       back->bioLoc->x,     back->resPres->width};
  }
};

// The parameters are auto because Layout is a protected member of the fixture and cannot be named
// from a free function.
void expectSameLayout(const auto& a, const auto& b) {
  EXPECT_EQ(a.ima, b.ima);
  EXPECT_EQ(a.bio, b.bio);
  EXPECT_EQ(a.res, b.res);
  EXPECT_EQ(a.resLoc, b.resLoc);
  EXPECT_DOUBLE_EQ(a.resY, b.resY);
  EXPECT_DOUBLE_EQ(a.resLimH, b.resLimH);
  EXPECT_DOUBLE_EQ(a.bioLoc, b.bioLoc);
  EXPECT_DOUBLE_EQ(a.resWidth, b.resWidth);
}

// The assertion leaves only this helper when the rectangle is undefined; the calling test goes on
// with its next check.
void expectRect(const Ref<bRect>& r, double x, double y, double w, double h) {
  ASSERT_FALSE(r->undefined());
  EXPECT_DOUBLE_EQ(r->x(), x);
  EXPECT_DOUBLE_EQ(r->y(), y);
  EXPECT_DOUBLE_EQ(r->w(), w);
  EXPECT_DOUBLE_EQ(r->h(), h);
}

}  // namespace

TEST_F(BackCover, AnEmptyCardOnALetterPageGivesTheWorkedExample) {
  arrange();
  EXPECT_FALSE(back->withBio);
  EXPECT_FALSE(back->withResume);
  // The figures below hold only while the biography's text is no taller than the 180-unit picture
  // box; a taller one would move resY.
  ASSERT_LE(back->bioPres->height, 180);
  expectRect(back->imaR, 72, 72, 120, 180);
  // Top margin, picture box and gap: 72 + 180 + 24 = 276. Across, the biography starts at 72 + 120
  // + 24 = 216 and runs to the right margin, 744, which makes it 528 wide.
  EXPECT_DOUBLE_EQ(back->resY, 276);
  EXPECT_DOUBLE_EQ(back->bioLoc->x, 216);
  EXPECT_DOUBLE_EQ(back->bioLoc->y, 72);
  expectRect(back->bioR, 216, 72, 528, 180);
  expectRect(back->resR, 72, 276, 672, 708);
  // The summary's text sits inside its box, 24 in from each side and 12 from top and bottom: 708 -
  // 24 = 684 high, 672 - 48 = 624 wide, starting at 96, 288.
  EXPECT_DOUBLE_EQ(back->resLimH, 684);
  EXPECT_DOUBLE_EQ(back->resPres->width, 624);
  EXPECT_DOUBLE_EQ(back->resLoc->x, 96);
  EXPECT_DOUBLE_EQ(back->resLoc->y, 288);
  expectRect(back->pagR, 0, 0, 816, 1056);
}

TEST_F(BackCover, ThePictureIsAnInchAndAQuarterWideAndAtMostHalfThePageHigh) {
  struct Case {
    Integer w, h;
    double boxW, boxH;
  };
  // Half the page less the gap: 528 - 24 = 504.
  const Case cases[] = {{240, 120, 120, 60}, {120, 120, 120, 120}, {100, 1000, 50.4, 504}};
  // The height follows the picture's proportions at a width of 120, so 240 x 120 becomes 120 x 60.
  // The 100 x 1000 picture would be 1200 high; it is held to 504, and its width shrinks with it to
  // 50.4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    card->pictures["tplIMA3"] = solidPicture(c.w, c.h, Color(0xB05A3C));
    arrange();
    expectRect(back->imaR, 72, 72, c.boxW, c.boxH);
    EXPECT_DOUBLE_EQ(back->resY, 72 + c.boxH + 24);
    EXPECT_DOUBLE_EQ(back->bioLoc->x, 72 + c.boxW + 24);
  }
}

TEST_F(BackCover, ABiographyTallerThanThePicturePushesTheSummaryDown) {
  card->texts["tplBio"] = "A short line.";
  arrange();
  EXPECT_TRUE(back->withBio);
  EXPECT_DOUBLE_EQ(back->resY, 276);
  card->texts["tplBio"] = words(200);
  arrange();
  // With the biography taller than the picture, its height takes the place of the picture's in the
  // sum that gives resY.
  const double bottom = 72 + back->bioPres->height + 24;
  ASSERT_GT(bottom, 276);
  EXPECT_DOUBLE_EQ(back->resY, bottom);
  EXPECT_DOUBLE_EQ(back->bioR->h(), bottom - 72 - 24);
  // The summary keeps its bottom edge at 984 (1056 - 72), so whatever the biography gains in
  // height the summary loses.
  expectRect(back->resR, 72, bottom, 672, 1056 - bottom - 72);
  // Two pages per sheet: a narrower page, so a taller biography.
  const double tall = back->bioPres->height;
  // The same 200 words wrap into more lines in the narrower column.
  info = letterPage(408, 1056);
  arrange();
  EXPECT_GT(back->bioPres->height, tall);
}

TEST_F(BackCover, ASummaryLongerThanItsBoxShowsTheWholeLinesThatFit) {
  card->texts["tplAbs"] = words(2000);
  arrange();
  ASSERT_GT(back->resPres->height, back->resLimH);
  Ref<Picture> pic = solidPicture(816, 1056, Color(0xFFFFFF));
  auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  // The second round draws the same cover without arranging it again, so the limits must hold for
  // a repeated draw too.
  for (Integer round = 0; round < 2; ++round) {
    back->drawPage(ev, g, nullptr, 0, 0, false);
    // Drawing starts at the text's first character each time and leaves text beyond the box.
    EXPECT_TRUE(back->drawPtr->inactive);
    EXPECT_GT(back->drawPtr->h, 0);
    EXPECT_LE(back->drawPtr->h, back->resLimH);
  }
  // Nothing is written below the box's bottom edge.
  const Integer bottom = Integer(back->resR->y() + back->resR->h());
  // A sample of every second row and third column, starting two units under the edge at 984. The
  // first pixel that is not white ends the test.
  for (Integer y = bottom + 2; y < 1056; y += 2)
    for (Integer x = 0; x < 816; x += 3)
      ASSERT_EQ(pic->Graphics()->Pixel(x, y), Color(0xFFFFFF)) << x << "," << y;
}

TEST_F(BackCover, ABiographyBelowTheBottomMarginLeavesTheSummaryNoLine) {
  card->texts["tplBio"] = words(3000);
  card->texts["tplAbs"] = "A summary that has no room.";
  arrange();
  ASSERT_GT(back->resY, 1056 - 72);
  // The height left, 1056 - resY - 72, is negative here and is held at zero, while the box still
  // starts at resY. The text limit is zero too, not 24 less.
  EXPECT_DOUBLE_EQ(back->resR->h(), 0);
  EXPECT_DOUBLE_EQ(back->resR->y(), back->resY);
  EXPECT_DOUBLE_EQ(back->resLimH, 0);
  Ref<Picture> pic = solidPicture(816, 1056, Color(0xFFFFFF));
  auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  back->drawPage(ev, g, nullptr, 0, 0, false);
  EXPECT_DOUBLE_EQ(back->drawPtr->h, 0);
}

TEST_F(BackCover, EmptyingTheBiographyLaysTheCoverOutAsOneNeverFilled) {
  arrange();
  // Taken before any biography is set, then compared after the same object has been laid out with
  // 300 words and once more without them, so anything kept from the long layout would show.
  const Layout never = snapshot();
  card->texts["tplBio"] = words(300);
  back->prepareRect(info, card);
  card->texts["tplBio"] = "";
  back->prepareRect(info, card);
  EXPECT_FALSE(back->withBio);
  expectSameLayout(snapshot(), never);
}

TEST_F(BackCover, EmptyAreasAreClickZonesAndOutlinedOnScreenOnly) {
  arrange();
  struct Zone {
    Integer x, y;
    const char* tag;
    Integer record;
  };
  // Each point lies well inside one box of the empty layout: the picture (72 to 192 across), the
  // biography (from 216 across, down to 252) and the summary (from 276 down).
  const Zone zones[] = {{100, 100, "tplIMA3", 1}, {400, 150, "tplBio", 1}, {400, 600, "tplAbs", 0}};
  Ref<Picture> shown = solidPicture(816, 1056, Color(0xFFFFFF));
  Ref<Picture> found = solidPicture(816, 1056, Color(0xFFFFFF));
  auto g = make<bGraphics>(shown->Graphics(), make<bGContext>());
  auto finder = make<bGraphics>(found->Graphics(), make<bGContext>());
  finder->initIDALL();
  back->drawPage(ev, g, finder, 0, 0, false);
  for (const Zone& z : zones) {
    SCOPED_TRACE(z.tag);
    // Each zone is drawn into the finder in a colour that leads back to its button, so the pixel
    // under a point gives the field to open.
    auto button = cast<btnJumpAndEditField>(finder->findColor(found->Graphics()->Pixel(z.x, z.y)));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->tag, z.tag);
    EXPECT_EQ(button->rec, z.record);
  }
  // The biography's placeholder outline on screen, not on paper.
  const Integer bx = Integer(back->bioR->x()), by = Integer(back->bioR->y() + 50);
  EXPECT_EQ(shown->Graphics()->Pixel(bx, by), Color(0x4444BB));
  Ref<Picture> paper = solidPicture(816, 1056, Color(0xFFFFFF));
  auto p = make<bGraphics>(paper->Graphics(), make<bGContext>());
  // Set before the draw. The cover is not arranged again, so the outline would fall on the same
  // pixel, and only this flag accounts for its absence.
  p->forPrinting = true;
  back->drawPage(ev, p, nullptr, 0, 0, false);
  EXPECT_EQ(paper->Graphics()->Pixel(bx, by), Color(0xFFFFFF));
}
