// The front cover: the author's size fitting, the title's size and box, the picture's crop, the genre
// label with and without a picture, a title long enough to leave the picture box no height, and what the
// screen shows that paper does not.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "graphics/textMetrics.h"
#include "platform/Graphics.h"
#include "support/testSupport.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/booklet/coverSupport.h"
#include "workshop/booklet/layoutCover.h"

namespace {

using coverTest::letterPage;

class FrontCover : public coverTest::BookletWithCard {
 protected:
  Ref<layoutInfo> info = letterPage();
  Ref<layoutCover> cover = make<layoutCover>();

  void arrange() { cover->prepareRect(info, card); }
  void arrange(const String& author, const String& title) {
    card->texts["tplNom"] = author;
    card->texts["tplTit"] = title;
    arrange();
  }
  // The cover drawn at (0, 0) on a white surface at zoom 1, as on screen or on paper.
  Ref<Picture> drawn(bool printing, const Ref<bGraphics>& finder = nullptr) {
    Ref<Picture> pic = solidPicture(816, 1056, Color(0xFFFFFF));
    auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    g->forPrinting = printing;
    cover->drawPage(ev, g, finder, 0, 0, false);
    return pic;
  }
  // The longest run of the letter that still fits the band at the size.
  String widestNameAt(Integer size) {
    auto m = make<textMetrics>();
    m->set(generalUtils::theFontWriting, size, true, false, false, Color(0x000000));
    String name;
    for (;;) {
      m->tData = name + "W";
      m->recalc();
      if (m->width > 816 - 2 * 96 - 2 * 16) return name;
      name = m->tData;
    }
  }
};

Integer widthAt(const String& text, Integer size) {
  auto m = make<textMetrics>();
  m->set(generalUtils::theFontWriting, size, true, false, false, Color(0x000000));
  m->tData = text;
  m->recalc();
  return m->width;
}

}  // namespace

TEST_F(FrontCover, TheAuthorsNameTakesTheLargestSizeThatFitsBetween8And32) {
  const double inWidth = 816 - 2 * 96 - 2 * 16;
  arrange("Al", "");
  EXPECT_EQ(cover->autMet->tData, "AL");
  EXPECT_EQ(cover->autMet->tSize, 32);
  EXPECT_FALSE(cover->autBig);
  EXPECT_DOUBLE_EQ(cover->inWidth, inWidth);
  // The name is centred on the band.
  EXPECT_NEAR(cover->autLoc->x, 96 + 16 + (inWidth - cover->autMet->width) / 2, 1e-9);

  // Far too long: the smallest size, and the name starts at the band's inner left edge.
  auto longCover = make<layoutCover>();
  card->texts["tplNom"] = String(120, 'M');
  longCover->prepareRect(info, card);
  EXPECT_EQ(longCover->autMet->tSize, 8);
  EXPECT_TRUE(longCover->autBig);
  EXPECT_DOUBLE_EQ(longCover->autLoc->x, 96 + 16);
  EXPECT_DOUBLE_EQ(longCover->autR->h(), 16 + longCover->autMet->height);

  // A name that fits at 22 and not at 23 stays at 22.
  String name = widestNameAt(22);
  ASSERT_GT(widthAt(name, 23), inWidth) << "the widest name at 22 must not fit at 23";
  auto edge = make<layoutCover>();
  card->texts["tplNom"] = name;
  edge->prepareRect(info, card);
  EXPECT_EQ(edge->autMet->tSize, 22);
  EXPECT_FALSE(edge->autBig);
}

TEST_F(FrontCover, TheSizeFoundIsWhereTheNextArrangementStarts) {
  arrange(String(120, 'M'), "");
  ASSERT_EQ(cover->autMet->tSize, 8);
  // An empty name is not fitted: it keeps the size of the arrangement before, where a new cover has 22.
  arrange("", "");
  EXPECT_EQ(cover->autMet->tSize, 8);
  EXPECT_EQ(make<layoutCover>()->autMet->tSize, 22);
  arrange("Al", "");
  EXPECT_EQ(cover->autMet->tSize, 32);
  arrange("", "");
  EXPECT_EQ(cover->autMet->tSize, 32);
}

TEST_F(FrontCover, TheTitleSizeShrinksWithItsLengthAndNeverBelowTheAuthors) {
  struct Case {
    Integer length;
    double size;
    Integer drawn;
  };
  const Case cases[] = {{10, 42, 42}, {24, 42, 42}, {25, 41.5, 41}, {30, 39, 39},
                        {40, 34, 34}, {60, 24, 24}, {100, 22, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    auto fresh = make<layoutCover>();
    card->texts["tplNom"] = "";
    card->texts["tplTit"] = String(size_t(c.length), 'a');
    fresh->prepareRect(info, card);
    ASSERT_EQ(fresh->autMet->tSize, 22);
    EXPECT_EQ(fresh->titPres->length(), c.length);
    EXPECT_EQ(fresh->titPres->defaultTextStyle->tSize, c.drawn);
    // The spacing and the box use the size itself.
    EXPECT_DOUBLE_EQ(fresh->titPres->defaultParagStyle->dyLine, -(c.size / 16));
    const double T = fresh->titPres->height + c.size / 16;
    EXPECT_DOUBLE_EQ(fresh->titR->h(), std::max(2 * fresh->autR->h(), 2 * 16 + T));
    EXPECT_DOUBLE_EQ(fresh->titR->y(), fresh->autR->y() + fresh->autR->h());
    EXPECT_DOUBLE_EQ(fresh->titLoc->y, fresh->titR->y() + (fresh->titR->h() - T) / 2);
  }
  // With the author at 32 the base size is about 53.3.
  arrange("Al", String(40, 'a'));
  ASSERT_EQ(cover->autMet->tSize, 32);
  EXPECT_EQ(cover->titPres->defaultTextStyle->tSize, Integer(32 * 1.66667 - 8));
}

TEST_F(FrontCover, ThePictureIsCutEquallyOnTheSidesItOverflows) {
  struct Case {
    Integer w, h;
    bool cutSides;
  };
  const Case cases[] = {{3000, 100, true}, {100, 3000, false}, {12, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    card->pictures["tplIMA1"] = solidPicture(c.w, c.h, Color(0x3C8C5A));
    arrange("Al", "A title");
    const Ref<bRect>& src = cover->imaSrcR;
    const Ref<bRect>& box = cover->imaR;
    ASSERT_FALSE(src->undefined());
    EXPECT_DOUBLE_EQ(box->x(), 72);
    EXPECT_DOUBLE_EQ(box->w(), 816 - 144);
    EXPECT_DOUBLE_EQ(box->y(), cover->titR->y() + cover->titR->h() - cover->autR->h() / 2);
    EXPECT_DOUBLE_EQ(box->y() + box->h(), 1056 - 96);
    // The shown part has the box's proportions and loses equal strips on the overflowing sides.
    EXPECT_NEAR(src->w() / src->h(), box->w() / box->h(), 1e-9);
    if (c.cutSides) {
      EXPECT_DOUBLE_EQ(src->y(), 0);
      EXPECT_DOUBLE_EQ(src->h(), c.h);
      EXPECT_NEAR(2 * src->x() + src->w(), c.w, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(src->x(), 0);
      EXPECT_DOUBLE_EQ(src->w(), c.w);
      EXPECT_NEAR(2 * src->y() + src->h(), c.h, 1e-9);
    }
  }
}

TEST_F(FrontCover, WithoutAPictureTheGenreMovesDownInABlueFrameOnScreenAndOnPaper) {
  card->texts["tplTypReci"] = "Fairy tale";
  arrange("Al", "A title");
  EXPECT_TRUE(cover->imaSrcR->undefined());
  EXPECT_DOUBLE_EQ(cover->genR->y(), 1056 - 204);
  for (bool printing : {false, true}) {
    SCOPED_TRACE(printing);
    Ref<Picture> pic = drawn(printing);
    EXPECT_EQ(pic->Graphics()->Pixel(Integer(cover->genR->x()), Integer(cover->genR->y() + 10)),
              Color(0x4444BB));
    // The picture box's blue placeholder shows on screen only.
    const Color edge = pic->Graphics()->Pixel(Integer(cover->imaR->x()), Integer(cover->imaR->y() + 200));
    EXPECT_EQ(edge, printing ? Color(0xFFFFFF) : Color(0x4444BB));
  }
  // With a picture the label hangs from the title box, white in a black frame.
  card->pictures["tplIMA1"] = solidPicture(300, 200, Color(0x3C8C5A));
  arrange();
  EXPECT_DOUBLE_EQ(cover->genR->y(), cover->titR->y() + cover->titR->h() - 3);
  Ref<Picture> pic = drawn(true);
  EXPECT_EQ(
      pic->Graphics()->Pixel(Integer(cover->genR->x() + 3), Integer(cover->genR->y() + cover->genR->h() - 3)),
      Color(0xFFFFFF));
  EXPECT_EQ(pic->Graphics()->Pixel(Integer(cover->imaR->x() + 20), Integer(cover->imaR->y() + 300)),
            Color(0x3C8C5A));
}

TEST_F(FrontCover, AnEmptyGenreHasABoxOnScreenAndNoneOnPaperAndStaysAClickZone) {
  card->texts["tplTypReci"] = "";
  card->pictures["tplIMA1"] = solidPicture(300, 200, Color(0x3C8C5A));
  arrange("Al", "A title");
  const Integer gx = Integer(cover->genR->x() + 4), gy = Integer(cover->genR->y() + cover->genR->h() - 4);
  EXPECT_EQ(drawn(false)->Graphics()->Pixel(gx, gy), Color(0xFFFFFF));
  EXPECT_EQ(drawn(true)->Graphics()->Pixel(gx, gy), Color(0x3C8C5A));
  Ref<Picture> found = solidPicture(816, 1056, Color(0xFFFFFF));
  auto finder = make<bGraphics>(found->Graphics(), make<bGContext>());
  finder->initIDALL();
  drawn(false, finder);
  Ref<btnJumpAndEditField> genre = cover->jumpers[1];
  EXPECT_EQ(finder->findColor(found->Graphics()->Pixel(gx, gy)).get(),
            static_cast<CLKIDactivable*>(genre.get()));
  EXPECT_EQ(genre->tag, "tplTypReci");
}

TEST_F(FrontCover, ATitleThatPushesThePictureBoxOffThePageLeavesItNoHeightAndNoPicture) {
  card->pictures["tplIMA1"] = solidPicture(300, 200, Color(0x3C8C5A));
  String title;
  for (Integer i = 0; i < 200; ++i) title += "word ";
  arrange("Al", title);
  EXPECT_FALSE(cover->imaR->undefined());
  EXPECT_DOUBLE_EQ(cover->imaR->h(), 0);
  EXPECT_GT(cover->imaR->y(), 1056 - 96);
  for (bool printing : {false, true}) {
    Ref<Picture> pic = drawn(printing);
    for (Integer y = 0; y < 1056; y += 8)
      for (Integer x = 0; x < 816; x += 8)
        ASSERT_NE(pic->Graphics()->Pixel(x, y), Color(0x3C8C5A)) << x << "," << y;
  }
}

TEST_F(FrontCover, TheProgramsLogoStandsCentredNearTheFootOnlyWhenTheLibraryHasIt) {
  {
    testSupport::Restore<Ref<Dictionary>> library{generalUtils::appLibrary, nullptr};
    auto bare = make<layoutCover>();
    bare->prepareRect(info, card);
    EXPECT_FALSE(bare->editorLogo);
    EXPECT_TRUE(bare->ediR->undefined());
  }
  coverTest::builtLibrary library;
  ASSERT_TRUE(generalUtils::appLibrary);
  auto signed_ = make<layoutCover>();
  ASSERT_TRUE(signed_->editorLogo);
  signed_->prepareRect(info, card);
  const double w = double(signed_->editorLogo->Width()) * 60 / double(signed_->editorLogo->Height());
  ASSERT_FALSE(signed_->ediR->undefined());
  EXPECT_DOUBLE_EQ(signed_->ediR->x(), 408 - w / 2);
  EXPECT_DOUBLE_EQ(signed_->ediR->y(), 1056 - 120);
  EXPECT_DOUBLE_EQ(signed_->ediR->w(), w);
  EXPECT_DOUBLE_EQ(signed_->ediR->h(), 60);
}
