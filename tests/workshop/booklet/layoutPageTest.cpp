/*
 * Checks a booklet page from the geometry of its blocks to the pixels it leaves. A letter setup
 * gives the sizes, setStyle chooses the split, the order and the side, and prepareRect turns these
 * into the text, picture and page rectangles before drawPage is called. Other tests take the
 * stored style, the fitting of a picture, cloning and printing one at a time. The last one joins
 * the steps: text, chapters, pages and pictures come first, then the layout, then one drawing of
 * the pages side by side.
 */
#include <gtest/gtest.h>

#include "foundation/bRect.h"
#include "foundation/layoutInfo.h"
#include "foundation/paperInfo.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "store/pBitmap.h"
#include "support/testSupport.h"
#include "text/textLocator.h"
#include "workshop/booklet/bookletSupport.h"

namespace {

// Letter paper, one page per sheet, the initial margins.
Ref<layoutInfo> bookPageLetterLayout() {
  auto paper = make<paperInfo>();
  paper->realWidth = 816;
  paper->realHeight = 1056;
  auto info = make<layoutInfo>(96);
  info->preparePage(paper);
  return info;
}

struct bookPageRect {
  double x, y, w, h;
};

// The ASSERT leaves only this helper, so an undefined rectangle is reported without its
// coordinates being read and the calling test goes on to its next check.
void bookPageExpectRect(const Ref<bRect>& r, const bookPageRect& e) {
  ASSERT_FALSE(r->undefined());
  EXPECT_DOUBLE_EQ(r->x(), e.x);
  EXPECT_DOUBLE_EQ(r->y(), e.y);
  EXPECT_DOUBLE_EQ(r->w(), e.w);
  EXPECT_DOUBLE_EQ(r->h(), e.h);
}

class BookletPage : public bookletTest::Booklet {};

}  // namespace

TEST_F(BookletPage, BlocksFollowTheStyleTheTextPositionAndTheSide) {
  const Ref<layoutInfo> info = bookPageLetterLayout();
  EXPECT_DOUBLE_EQ(info->pageWidth, 624);
  EXPECT_DOUBLE_EQ(info->pageHeight[0], 888);
  struct Case {
    Integer style;
    bool onTop, verso;
    bool hasText, hasPicture;
    bookPageRect txt, ima;
  };
  // Styles 1 to 3 share 864 of the 888 units of height and leave a gap of 24. Text gets three
  // quarters in style 1 (648), half in style 2 (432) and one quarter in style 3 (216); the picture
  // gets the rest. Styles 0 and 4 give one block the full 888. The side margins add up to 816 -
  // 624 = 192, split 120 and 72, and the larger one changes sides on a verso page.
  const std::vector<Case> cases = {
      {2, false, false, true, true, {120, 528, 624, 432}, {120, 72, 624, 432}},
      {2, false, true, true, true, {72, 528, 624, 432}, {72, 72, 624, 432}},
      {1, true, false, true, true, {120, 72, 624, 648}, {120, 744, 624, 216}},
      {3, false, false, true, true, {120, 744, 624, 216}, {120, 72, 624, 648}},
      {0, true, false, true, false, {120, 72, 624, 888}, {}},
      {0, false, true, true, false, {72, 72, 624, 888}, {}},
      {4, false, false, false, true, {}, {120, 72, 624, 888}},
      {4, true, true, false, true, {}, {72, 72, 624, 888}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " top " << c.onTop << " verso " << c.verso);
    Ref<layoutPage> p = layoutPage::create(booklet);
    p->setStyle(c.style, c.onTop, c.verso);
    p->prepareRect(info);
    EXPECT_EQ(!p->txtR->undefined(), c.hasText);
    EXPECT_EQ(!p->imaR->undefined(), c.hasPicture);
    // Only expected blocks are compared: the empty braces in the table stand for a block that must
    // be undefined, not for a rectangle of zeros.
    if (c.hasText) bookPageExpectRect(p->txtR, c.txt);
    if (c.hasPicture) bookPageExpectRect(p->imaR, c.ima);
    EXPECT_DOUBLE_EQ(p->folioY, 960);
    bookPageExpectRect(p->pagR, {0, 0, 816, 1056});
  }
}

TEST_F(BookletPage, StoredValuesAreClampedAndMissingOnesKeepTheirDefaults) {
  struct Case {
    std::vector<Integer> stored;
    Integer style;
    bool onTop;
    Integer frame;
  };
  // Style is held to 0..4 and the frame to 0..120, so 7 becomes 4, 300 becomes 120 and -5 becomes
  // 0. A short array fills from the left: {2, 1} sets style and text position and leaves the frame
  // at its default of 15.
  const std::vector<Case> cases = {
      {{7, 1, 300}, 4, true, 120}, {{-1}, 0, false, 15},  {{}, 0, false, 15},
      {{3, 0, -5}, 3, false, 0},   {{2, 1}, 2, true, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stored));
    Ref<ddID> id = workshop->depot->asIDsystem();
    auto bag = make<ddStuff>();
    bag->setGather(id);
    auto data = make<ddArray>();
    for (Integer v : c.stored) data->append(v);
    // The order of the names in the key is the order of the array: style at 0, text on top at 1,
    // frame at 2.
    bag->setAt("STYLE,TXTTOP,BORDER", data);
    Ref<layoutPage> p = layoutPage::create(booklet);
    p->pSTUFF(bag);
    EXPECT_EQ(p->layStyle, c.style);
    EXPECT_EQ(p->textOnTop, c.onTop);
    EXPECT_EQ(p->withImaBorder, c.frame);
    // The array is the page's own from now on: a save writes the page's values.
    p->prepareSerialize(p->dataID);
    // Three values are expected even where the stored array was shorter or empty, so the defaults
    // are written out too.
    EXPECT_EQ(p->dataID->uBound(), 2);
    EXPECT_EQ(p->dataID->get(0), c.style);
    EXPECT_EQ(p->dataID->get(1), c.onTop ? 1 : 0);
    EXPECT_EQ(p->dataID->get(2), c.frame);
  }
}

TEST_F(BookletPage, APictureFillsTheBlockHeightAndLosesEqualSideStrips) {
  struct Case {
    double pw, ph, bw, bh;
    double drawn;
    Integer srcX, srcW;
  };
  // The picture is scaled to the block's height first. 400 x 100 becomes 1728 x 432, too wide for
  // 624, so only 624 / 4.32 = 144.4 source columns show, starting at (400 - 144.4) / 2 = 127.8;
  // both are cut to whole numbers, 144 and 127. 100 x 200 becomes 216 wide, which fits, so no
  // column is lost.
  const std::vector<Case> cases = {
      {400, 100, 624, 432, 624, 127, 144},
      {100, 200, 624, 432, 216, 0, 100},
      {624, 432, 624, 432, 624, 0, 624},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << " x " << c.ph);
    const layoutPage::picturePlace place = layoutPage::placePicture(c.pw, c.ph, c.bw, c.bh);
    EXPECT_DOUBLE_EQ(place.drawnWidth, c.drawn);
    EXPECT_EQ(place.srcX, c.srcX);
    EXPECT_EQ(place.srcW, c.srcW);
  }
  // A picture of no size is not drawn.
  EXPECT_DOUBLE_EQ(layoutPage::placePicture(0, 100, 624, 432).drawnWidth, 0);
}

TEST_F(BookletPage, AClonesPictureIsItsOwnCopy) {
  Ref<layoutPage> p = layoutPage::create(booklet);
  p->setStyle(3, true, true);
  p->withImaBorder = 40;
  p->myImage->pic = solidPicture(20, 10, Color(0xFF0000));
  p->myImage->hasMask = true;
  Ref<layoutPage> c = cast<layoutPage>(p->clone());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->layStyle, 3);
  EXPECT_TRUE(c->textOnTop);
  // The side is not carried over: the source was set as a verso page, yet its clone starts as a
  // recto one.
  EXPECT_FALSE(c->isVerso);
  EXPECT_EQ(c->withImaBorder, 40);
  EXPECT_TRUE(c->myImage->hasMask);
  ASSERT_TRUE(c->myImage->pic);
  EXPECT_NE(c->myImage->pic, p->myImage->pic);
  EXPECT_EQ(c->myImage->pic->Width(), 20);
  // Repainting the source after cloning shows that the pixels are separate, which different
  // picture references alone would not prove.
  mathAndGraphics::fillWithColor(p->myImage->pic, Color(0x00FF00));
  EXPECT_EQ(c->myImage->pic->Graphics()->Pixel(5, 5), Color(0xFF0000));
  // A page without a picture gives a clone without one.
  Ref<layoutPage> bare = cast<layoutPage>(layoutPage::create(booklet)->clone());
  EXPECT_FALSE(bare->myImage->pic);
}

TEST_F(BookletPage, APrintedPageDrawsNoPaperAndKeepsItsScreenPlace) {
  const Ref<layoutInfo> info = bookPageLetterLayout();
  Ref<layoutPage> p = layoutPage::create(booklet);
  p->setStyle(2, false, false);
  p->prepareRect(info);
  p->setSelected(true);
  // The grey differs from both the white paper and the 0xEEEEEE placeholder, so each pixel check
  // tells a drawn spot from an untouched one.
  Ref<Picture> shown = solidPicture(900, 1100, Color(0x808080));
  auto g = make<bGraphics>(shown->Graphics(), make<bGContext>());
  p->drawPage(ev, g, nullptr, nullptr, nullptr, 10, 20, 4, true);
  EXPECT_EQ(p->curNo, 4);
  EXPECT_DOUBLE_EQ(p->bounds->x(), 10);
  EXPECT_DOUBLE_EQ(p->bounds->w(), 816);
  // The paper is white; the text block has its placeholder.
  EXPECT_EQ(shown->Graphics()->Pixel(15, 25), Color(0xFFFFFF));
  // Relative to the page this is (300, 700), inside the text block, which spans 120 to 744 across
  // and 528 to 960 down.
  EXPECT_EQ(shown->Graphics()->Pixel(10 + 300, 20 + 700), Color(0xEEEEEE));

  Ref<Picture> paper = solidPicture(900, 1100, Color(0x808080));
  auto printer = make<bGraphics>(paper->Graphics(), make<bGContext>());
  printer->forPrinting = true;
  // The other position and number show what printing may change: curNo follows the call, while
  // bounds and loc keep the place of the screen drawing.
  p->drawPage(ev, printer, nullptr, nullptr, nullptr, 200, 300, 5, true);
  EXPECT_EQ(p->curNo, 5);
  EXPECT_DOUBLE_EQ(p->bounds->x(), 10);
  EXPECT_DOUBLE_EQ(p->loc->x, 10);
  // No paper and no halo: the grey stays beside the blocks.
  EXPECT_EQ(paper->Graphics()->Pixel(205, 305), Color(0x808080));
}

TEST_F(BookletPage, LookOfAFivePageBookletOfThreeChapters) {
  String story;
  const char* chapters[3] = {"The wolf", "The forest", "The way home"};
  for (Integer c = 0; c < 3; ++c) {
    if (c) story += "\r";
    story += chapters[c];
    // The last chapter runs over two pages.
    for (Integer p = 0; p < (c == 2 ? 14 : 4); ++p)
      story +=
          "\rOnce upon a time a hungry wolf walked through the dark forest, looking for something to eat, "
          "and every bird in the trees fell silent as he passed by.";
  }
  // Paragraphs count from 0 over the whole story. A title and its four paragraphs take five
  // places, so the chapters begin at 0, 5 and 10, the values makeChapter and the later pgiNo
  // checks rely on.
  write(story);
  makeChapter(0);
  makeChapter(5);
  makeChapter(10);
  // The page at index 2 has the picture-only style and takes no text, which is why the third
  // chapter opens on page 3.
  std::vector<Ref<layoutPage>> made = addPages({0, 0, 4, 2, 0});
  Ref<Picture> art = solidPicture(400, 300, Color(0x3366AA));
  made[2]->myImage->pic = art;
  made[3]->myImage->pic = solidPicture(300, 400, Color(0xCC8833));
  enterAndLayOut();
  // The value is the last page's index, not the number of pages: five pages give 4, and the
  // drawing loop below therefore runs up to and including it.
  ASSERT_EQ(booklet->pagesCount(), 4);
  // Each chapter opens a page.
  EXPECT_EQ(booklet->pages(1)->myStart->pgiNo, 5);
  EXPECT_EQ(booklet->pages(3)->myStart->pgiNo, 10);
  EXPECT_GT(booklet->pages(4)->myStart->pgiNo, 10);

  const double z = 0.3;
  auto ctx = make<bGContext>();
  ctx->z = z;
  ctx->sx = 10;
  ctx->sy = 10;
  const Integer pw = 816, gap = 30;
  Ref<Picture> pic =
      solidPicture(Integer((5 * pw + 4 * gap) * z) + 20, Integer(1056 * z) + 20, Color(0x9AA0A6));
  auto g = make<bGraphics>(pic->Graphics(), ctx);
  auto work = make<textLocator>();
  // Places are given before zoom: page i starts at i * 846, and the context then scales by 0.3 and
  // shifts by 10. The last page starts at 3384, about 1025 on the picture.
  for (Integer i = 0; i <= booklet->pagesCount(); ++i)
    booklet->pages(i)->drawPage(ev, g, nullptr, booklet->textFormated, work, i * (pw + gap), 0, i, true);
  testSupport::saveLook(pic, "booklet_pages.png");
  // The picture page shows its picture in its block; the text pages their paper.
  const Ref<layoutPage>& picturePage = booklet->pages(2);
  const double cx = 2 * (pw + gap) + picturePage->imaR->x() + picturePage->imaR->w() / 2;
  const double cy = picturePage->imaR->y() + picturePage->imaR->h() / 2;
  EXPECT_EQ(pic->Graphics()->Pixel(Integer(cx * z + 10), Integer(cy * z + 10)), Color(0x3366AA));
  // This is (28, 22) on the picture, in the first page's margin above and to the left of its text.
  EXPECT_EQ(pic->Graphics()->Pixel(Integer(60 * z + 10), Integer(40 * z + 10)), Color(0xFFFFFF));
}
