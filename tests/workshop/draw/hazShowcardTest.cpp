// The dealt card: what part of its picture shows, its scaled copy, its halves, the card picture that
// grows with a record's text, the cursors of a drag, and a card without its card picture.

#include "foundation/theCursorUTILS.h"
#include "platform/MouseCursor.h"
#include "support/testSupport.h"
#include "text/textPresenter.h"
#include "workshop/draw/hazSupport.h"

using namespace hazTest;

// The window is the card less 16 in width and 28 in height, so a 200 x 300 card leaves 184 x 272.
// Each side of the shown part is the smaller of window and picture, centred in the picture: (300 -
// 184) / 2 = 58 is ix in the first row.
TEST_F(Draws, TheShownPartIsTheMiddleOfThePictureAtMostTheWindow) {
  struct Case {
    Integer cardW, cardH, picW, picH;
    bool scale;
    Integer w, h, iw, ih, ix, iy, imaW, imaH;
  };
  // With scale on, the larger ratio of card to picture decides: 300 / 50 = 6 against 200 / 100 =
  // 2. The copy is then 600 x 300, and its part starts at (600 - 184) / 2 = 208 and (300 - 272) /
  // 2 = 14.
  const std::vector<Case> cases = {
      // Wider than the window: columns 58 to 241, all rows.
      {200, 300, 300, 100, false, 184, 272, 184, 100, 58, 0, 300, 100},
      // Scaled by 6 to cover the card, then cut to the window.
      {200, 300, 100, 50, true, 184, 272, 184, 272, 208, 14, 600, 300},
      // Smaller than the window: whole.
      {201, 151, 40, 30, false, 185, 123, 40, 30, 0, 0, 40, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardW * 1000 + c.picW);
    auto back = solid(c.cardW, c.cardH, Color(0x808080));
    hazShowcard sc(nullptr, 100, 100, back, solid(c.picW, c.picH, Color(0xFF0000)), "h", "c", 2, c.scale);
    EXPECT_EQ(sc.w, c.w);
    EXPECT_EQ(sc.h, c.h);
    EXPECT_EQ(sc.iw, c.iw);
    EXPECT_EQ(sc.ih, c.ih);
    EXPECT_EQ(sc.ix, c.ix);
    EXPECT_EQ(sc.iy, c.iy);
    // ima keeps the full size of the scaled or unscaled picture; the cut to the window lives in
    // ix, iy, iw and ih alone.
    EXPECT_EQ(sc.ima->Width(), c.imaW);
    EXPECT_EQ(sc.ima->Height(), c.imaH);
  }
}

// The odd card size pins the rounding of the halves: 201 / 2 is 100 and 151 / 2 is 75, so a card
// centred on (300, 200) has its corner at (200, 125).
TEST_F(Draws, ACardSpansItsHalvesAroundItsCentreAndFramesThePictureThroughItsWindow) {
  auto back = solid(201, 151, Color(0x808080));
  Ref<Picture> pic = solid(40, 30, Color(0xFF0000));
  auto sc = make<hazShowcard>(nullptr, 300, 200, back, pic, "Head", "Caption", 2, false);
  auto g = recorder(600, 400);
  // A fixed width makes the caption's place independent of the font: it ends 20 inside the right
  // edge, so it starts at 200 + 201 - 20 - 50 = 331.
  g->widths["Caption"] = 50;
  auto finder = recorder(600, 400);
  finder->initIDALL();
  sc->draw(ev, g, finder);
  // The white window, the picture's part centred, then the card picture over both.
  ASSERT_GE(g->fills.size(), 1u);
  EXPECT_EQ(g->fills[0].x, 300 - 100 + 8);
  EXPECT_EQ(g->fills[0].w, 185);
  EXPECT_EQ(g->fills[0].h, 123);
  ASSERT_EQ(g->pics.size(), 2u);
  EXPECT_EQ(g->pics[0].pic, pic);
  EXPECT_EQ(g->pics[0].x, 300 - 20);
  EXPECT_EQ(g->pics[0].y, 200 - 15);
  EXPECT_EQ(g->pics[1].pic, back);
  EXPECT_EQ(g->pics[1].x, 200);
  EXPECT_EQ(g->pics[1].y, 125);
  ASSERT_EQ(g->texts.size(), 2u);
  EXPECT_EQ(g->texts[0].text, "Head");
  EXPECT_EQ(g->texts[0].x, 220);
  EXPECT_EQ(g->texts[1].x, 200 + 201 - 20 - 50);
  EXPECT_EQ(g->texts[1].y, 125 + 151 - 20);
  // The hit surface gets one fill over the whole card, frame included, and its colour must lead
  // back to this very sprite.
  ASSERT_EQ(finder->fills.size(), 1u);
  EXPECT_EQ(finder->fills[0].x, 200);
  EXPECT_EQ(finder->fills[0].w, 201);
  EXPECT_EQ(finder->fills[0].h, 151);
  EXPECT_EQ(finder->findColor(finder->fills[0].colour), Ref<CLKIDactivable>(sc));
}

// The card must be 60 taller than its text. A text of 150 needs 210, so the 200 high card grows by
// 10; a text of 140 needs exactly 200 and the picture is drawn in one piece.
TEST_F(Draws, ARecordCardStretchesItsMiddleRowToItsText) {
  auto back = solid(100, 200, Color(0x808080));
  struct Case {
    double textHeight;
    Integer top, hitHeight, pieces;
  };
  for (const Case& c : {Case{150, 100 - 105, 210, 3}, Case{140, 0, 200, 1}}) {
    SCOPED_TRACE(c.textHeight);
    auto text = make<textPresenter>();
    text->height = c.textHeight;
    auto sc = make<hazShowcard>(nullptr, 50, 100, back, text, "", 1);
    sc->styleCard = 5;
    auto g = recorder(200, 400);
    auto finder = recorder(200, 400);
    finder->initIDALL();
    sc->draw(ev, g, finder);
    ASSERT_EQ(g->pics.size(), size_t(c.pieces));
    // The grown card stays centred on y = 100, so its top moves up to 100 - 105 = -5, above the
    // surface's edge.
    EXPECT_EQ(g->pics[0].y, c.top);
    if (c.pieces == 3) {
      EXPECT_EQ(g->pics[0].sh, 100);
      // The source row 100 alone is stretched, here to a height of 10, so the piece below it
      // starts 110 under the top.
      EXPECT_EQ(g->pics[1].y, c.top + 100);
      EXPECT_EQ(g->pics[1].sy, 100);
      EXPECT_EQ(g->pics[1].sh, 1);
      EXPECT_EQ(g->pics[1].h, 10);
      EXPECT_EQ(g->pics[2].y, c.top + 110);
      EXPECT_EQ(g->pics[2].sy, 101);
      EXPECT_EQ(g->pics[2].sh, 100);
    }
    // No heading or caption on a record card.
    EXPECT_TRUE(g->texts.empty());
    // The hit area grows with the drawn card, otherwise its stretched ends would not answer the
    // pointer.
    ASSERT_EQ(finder->fills.size(), 1u);
    EXPECT_EQ(finder->fills[0].h, c.hitHeight);
    EXPECT_EQ(finder->fills[0].y, c.top);
  }
}

TEST_F(Draws, ADraggedCardFollowsThePointerWithTheDragCursorThenTheHandThenTheArrow) {
  auto pic = Picture::create(16, 16);
  // Three separate cursor objects share one picture, so the comparisons with lastCursor tell them
  // apart by object and not by look.
  testSupport::Restore<Ref<MouseCursor>> drag{theCursorUTILS::cursTraine, MouseCursor::create(pic, 1, 1)};
  testSupport::Restore<Ref<MouseCursor>> hand{theCursorUTILS::cursMain, MouseCursor::create(pic, 2, 2)};
  testSupport::Restore<Ref<MouseCursor>> arrow{theCursorUTILS::cursFleche, MouseCursor::create(pic, 3, 3)};
  canvas->enableInBackground = true;
  canvas->flyCursor = nullptr;
  auto sc = make<hazShowcard>(nullptr, 100, 100, solid(60, 80, Color(0x808080)), nullptr, "h", "c", 1, false);
  // The press lies 10 left of and 5 above the card's centre. The drag keeps that offset, so a
  // pointer at (190, 20) puts the centre at (200, 25) instead of making it jump to the pointer.
  auto press = make<uiEvent>(canvas);
  press->mousex = 90;
  press->mousey = 95;
  EXPECT_TRUE(sc->mouseDown(press));
  auto now = make<uiEvent>(canvas);
  now->mousex = 190;
  now->mousey = 20;
  sc->mouseDrag(press, now);
  EXPECT_EQ(sc->loc->x, 200);
  EXPECT_EQ(sc->loc->y, 25);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursTraine);
  // The release gives the hand because the pointer is still over the card; the arrow comes back
  // when it leaves.
  sc->mouseUp(press, now);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursMain);
  sc->mouseLeave(now);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursFleche);
  sc->mouseEnter(now);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursMain);
}

// Without a card picture there is no size to read, so the width falls back to missingWidth. The
// null finder also shows that a card can be drawn without a hit surface.
TEST_F(Draws, ACardWithoutItsCardPictureOrWindowDrawsItsTextOnly) {
  auto text = make<textPresenter>();
  text->becomesWith("Some text", nullptr);
  auto lone = make<hazShowcard>(nullptr, 200, 150, nullptr, text, "Title", 1);
  EXPECT_EQ(lone->bw, hazShowcard::missingWidth);
  auto g = recorder();
  lone->draw(ev, g, nullptr);
  EXPECT_TRUE(g->pics.empty());
  EXPECT_FALSE(g->texts.empty());

  // A card picture too small for a window shows no picture, only its frame and texts.
  auto tiny = make<hazShowcard>(nullptr, 50, 50, solid(10, 10, Color(0)), solid(5, 5, Color(0xFF0000)), "h",
                                "c", 2, false);
  EXPECT_EQ(tiny->iw, 0);
  auto g2 = recorder();
  tiny->draw(ev, g2, nullptr);
  ASSERT_EQ(g2->pics.size(), 1u);
  EXPECT_EQ(g2->pics[0].pic, tiny->backCard);
}
