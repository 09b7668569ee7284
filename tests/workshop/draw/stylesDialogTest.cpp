// The paragraph-styles dialog: its frames from the opening on, the background tiles, the keyboard, what
// closing hands to the page and what it gives back to the canvas.

#include "canvas/uiBitmapLibrary.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"
#include "workshop/draw/stylesDialogSupport.h"
#include "workshop/manuscript/btnMenuStyles.h"
#include "workshop/manuscript/editSupport.h"

using namespace stylesTest;

// Opening is spread over frames: the first tick leaves the canvas as it was, the second puts the
// dialog's own layer in place of the page, and the third fills the font menu. The number of ticks
// before each check is therefore part of the test.
TEST_F(StylesDialogs, ItIsDrawnFromTheFrameAfterItWasGivenAndFillsTheFontMenuOnTheFrameAfterThat) {
  write("Once upon a time");
  const Frame before = drawCanvas();
  canvas->showDialog(dialog);
  dialog->open(ev);
  const Frame first = tick();
  EXPECT_EQ(dialog->phase, 0);
  EXPECT_EQ(canvas->theWorld.get(), view.get());
  EXPECT_EQ(pixelsDiffering(before, first), 0);

  const Frame second = tick();
  EXPECT_EQ(dialog->phase, 1);
  EXPECT_EQ(canvas->theWorld.get(), dialog->voileNoir.get());
  // pixelsDiffering looks at every second column and row, so 1000 differing samples stand for
  // about 4000 pixels.
  EXPECT_GT(pixelsDiffering(before, second), 1000);
  ASSERT_TRUE(dialog->display);
  EXPECT_EQ(dialog->display->chops.size(), 3u);
  EXPECT_FALSE(dialog->atLeastOnce);
  // uBound is the last index, so -1 means an empty menu, and the 2 further down means three items.
  EXPECT_EQ(dialog->menuFont->items->uBound(), -1);

  tick();
  EXPECT_TRUE(dialog->atLeastOnce);
  // The fonts are out of alphabetical order on purpose: the menu has to keep the order in which
  // they are listed.
  const std::vector<String> fonts = {"Gamma Serif", "Alpha Sans", "Beta Mono"};
  ASSERT_EQ(dialog->menuFont->items->uBound(), 2);
  for (Integer i = 0; i < 3; ++i) {
    auto item = cast<menuPopupText>(dialog->menuFont->items->getBlindly(i));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->myText, fonts[size_t(i)]);
    EXPECT_EQ(item->myKey, fonts[size_t(i)]);
  }
}

// Tiles are 136 apart, and 300 / 136 gives 2 whole steps, so tiles 0 to 2 are drawn and the last
// one ends at 408.
TEST_F(StylesDialogs, TheBandIsTiledFromTheTopDownToTheWholeNumberOfTheHeightInclusive) {
  // A band whose top 136 rows are red, then blue: only the top rows are ever drawn.
  Ref<Picture> band = Picture::create(20, 160, 32);
  mathAndGraphics::fillWithColor(band, Color(0xFF0000));
  band->Graphics()->setForeColor(Color(0x0000FF));
  band->Graphics()->FillRect(0, 136, 20, 24);
  dialog->fond = band;
  openInteractive();
  ASSERT_EQ(canvas->Height(), 300);
  // Drawn on a picture taller than the canvas: tiles at 0, 136 and 272, none at 408.
  Frame f = drawCanvas(200);
  auto at = [&](Integer y) { return f.shown->Graphics()->Pixel(2, y); };
  for (Integer y : {2, 135, 140, 271, 300, 405}) EXPECT_EQ(at(y), Color(0xFF0000)) << y;
  // Row 420 catches two mistakes: a fourth tile would make it red, and a last tile drawn with all
  // of its 160 rows would reach 432 and make it blue. Blue rows of the upper tiles would be
  // covered by the next tile and stay unnoticed.
  EXPECT_EQ(at(420), Color(0xFFFFFF));

  // Without a band picture the canvas gets a plain fill.
  dialog->fond = nullptr;
  Frame plain = drawCanvas();
  // Two rows far apart have the same colour, and it is not the white that the picture was cleared
  // with.
  EXPECT_EQ(plain.shown->Graphics()->Pixel(2, 2), plain.shown->Graphics()->Pixel(2, 290));
  EXPECT_NE(plain.shown->Graphics()->Pixel(2, 2), Color(0xFFFFFF));
}

// The dialog's paragraphs are numbered the other way round from the styles: paragraph 2, the text,
// is style 0, and paragraph 0, the chapter, is style 2. The quotation is 1 in both.
TEST_F(StylesDialogs, OpeningSelectsTheTextParagraphAndOKWaitsForAChange) {
  openInteractive();
  EXPECT_EQ(dialog->selectedParag, 2);
  EXPECT_EQ(dialog->isOverZone, -1);
  EXPECT_EQ(dialog->fieldStyle->text(), generalUtils::MU("StyDia2"));
  EXPECT_EQ(dialog->fieldSize->text(), "16");
  EXPECT_TRUE(dialog->btn[1]->inactif);
  EXPECT_FALSE(dialog->btn[0]->inactif);
  enter(dialog->fieldSize, "18");
  // The canvas is drawn again before the button is read, so the check sees its state after a
  // frame, as a user would.
  drawCanvas();
  EXPECT_FALSE(dialog->btn[1]->inactif);
}

// The keys act on the field first: Return commits its entry and leaves the dialog open, and the
// first Escape only takes the focus away. It takes a second Escape to cancel.
TEST_F(StylesDialogs, WithAFocusedFieldReturnCommitsAndEscapeUnfocusesThenCancels) {
  openInteractive();
  canvas->activateEditor(ev, dialog->fieldSize, false);
  ASSERT_EQ(canvas->theEditor.get(), dialog->fieldSize.get());
  dialog->fieldSize->forceData(ev, "20", false);
  EXPECT_TRUE(key(ret()));
  EXPECT_EQ(dialog->txStyle[0]->tSize, 20);
  EXPECT_TRUE(dialog->thereIsChanges);
  EXPECT_EQ(canvas->theDialog.get(), dialog.get());

  EXPECT_TRUE(key(esc()));
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_EQ(canvas->theDialog.get(), dialog.get());
  EXPECT_TRUE(key(esc()));
  EXPECT_FALSE(canvas->theDialog);
  // The 20 went into the dialog's own txStyle. The page keeps its 16 because it is written to on
  // OK, not on each commit.
  EXPECT_EQ(page->styles[0]->Value("size").integerValue(), 16);
}

// The cases share one page, so what one applies is the next one's starting point: after the first
// the size is 22, and the other two must leave it at 22. That is why the size is read anew in each
// pass.
TEST_F(StylesDialogs, WithoutAFocusedFieldReturnAppliesOnlyAChangeAndEscapeDiscards) {
  struct Case {
    String what;
    String size;
    String key;
    bool applied;
  };
  const std::vector<Case> cases = {{"Return after a change", "22", ret(), true},
                                   {"Return without a change", "", ret(), false},
                                   {"Escape after a change", "25", esc(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holding the old object keeps it alive, so a new one cannot take its address. The comparison
    // below relies on this: applying swaps the style object instead of changing it in place.
    const Ref<someParams> bodyBefore = page->styles[0];
    const Integer sizeBefore = bodyBefore->Value("size").integerValue();
    openInteractive();
    if (!c.size.empty()) enter(dialog->fieldSize, c.size);
    // With a field focused the key would go to that field, as the test above shows.
    canvas->activateEditor(ev, nullptr, false);
    EXPECT_TRUE(key(c.key));
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(page->styles[0]->Value("size").integerValue(), c.applied ? Integer(Val(c.size)) : sizeBefore);
    EXPECT_EQ(page->styles[0].get() != bodyBefore.get(), c.applied);
  }
}

// While the dialog is open its chapter style has the page feed off; OK must switch it back on
// before the style goes to the page, or chapters would no longer start a new page.
TEST_F(StylesDialogs, ClosingHandsBackTheChapterWithItsPageFeedAndRestoresTheCanvas) {
  focusText();
  ASSERT_EQ(canvas->theEditor.get(), part().get());
  const Ref<uiLayer> chrome = canvas->theInterface;
  openInteractive();
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_FALSE(dialog->pgStyle[2]->pageFeed);
  // Paragraph 0 is the chapter, so the entry must arrive in style 2 of the page.
  dialog->selectedParag = 0;
  enter(dialog->fieldDY[0], "20");
  dialog->action(ev, dialog->btn[1], Variant());
  EXPECT_TRUE(dialog->pgStyle[2]->pageFeed);
  EXPECT_FALSE(canvas->theDialog);
  EXPECT_EQ(canvas->theWorld.get(), view.get());
  EXPECT_EQ(canvas->theInterface.get(), chrome.get());
  // The text had the focus before the opening took it away, and closing must return it to the same
  // part.
  EXPECT_EQ(canvas->theEditor.get(), part().get());
  const Ref<someParams>& chapter = page->styles[2];
  EXPECT_DOUBLE_EQ(chapter->Value("dyBefore").doubleValue(), 20);
  EXPECT_EQ(chapter->Value("size").integerValue(), 32);
  // The count of entries is pinned so that one lost or added on the way through the dialog is
  // noticed.
  EXPECT_EQ(chapter->Count(), 14);
  // The stored chapter keeps starting a new page.
  EXPECT_TRUE(page->styleSaver->chops[2]->pStyle->pageFeed);
}

TEST_F(StylesDialogs, ReopeningAfterACancelShowsTheStoredStylesAndKeepsTheSelectedParagraph) {
  openInteractive();
  dialog->selectedParag = 1;
  // The fields are refilled for the newly selected paragraph before the entry is made.
  dialog->updatePanel(ev, true);
  enter(dialog->fieldSize, "40");
  dialog->action(ev, dialog->btn[0], Variant());
  EXPECT_FALSE(canvas->theDialog);
  EXPECT_EQ(page->styles[1]->Value("size").integerValue(), 16);

  openInteractive();
  // Two things are told apart here: the selection survives the cancel, while the working styles
  // are read from the page again, so the 40 is gone.
  EXPECT_EQ(dialog->selectedParag, 1);
  EXPECT_EQ(dialog->txStyle[1]->tSize, 16);
  EXPECT_EQ(dialog->fieldSize->text(), "16");
  EXPECT_FALSE(dialog->thereIsChanges);
}

TEST_F(StylesDialogs, TheWorkshopPicturesAreInTheLibraryWithTheSizesTheDialogsNeed) {
  for (const char* name :
       {"fond marqrela", "chapeaumagique", "card4one", "card4three", "card4five", "card4cover", "ico HAZARD",
        "ico relaword", "ico marqrela", "ico radio 0", "ico radio 1", "ico checked 0", "ico checked 1",
        "btn wtxt", "btn litRound 0", "btn little 0"})
    EXPECT_TRUE(uiBitmapLibrary::getAppBmpPicture(name)) << name;
  Ref<Picture> band = uiBitmapLibrary::getAppBmpPicture("fond marqrela");
  ASSERT_TRUE(band);
  // The dialog draws the top 136 rows of the band in each tile, so a lower picture would leave
  // gaps.
  EXPECT_GE(band->Height(), 136);
  // A card's window lets the picture under it show; its frame does not.
  for (const char* name : {"card4one", "card4three", "card4five"}) {
    SCOPED_TRACE(name);
    Ref<Picture> card = uiBitmapLibrary::getAppBmpPicture(name);
    ASSERT_TRUE(card);
    Ref<Picture> shown = Picture::create(card->Width(), card->Height(), 32);
    // On a pure green ground the centre stays green only where the card is see-through. Column 4
    // lies in the frame, as the window starts 8 from the left edge.
    mathAndGraphics::fillWithColor(shown, Color(0x00FF00));
    shown->Graphics()->DrawPicture(card, 0, 0);
    EXPECT_EQ(shown->Graphics()->Pixel(card->Width() / 2, card->Height() / 2), Color(0x00FF00));
    EXPECT_NE(shown->Graphics()->Pixel(4, card->Height() / 2), Color(0x00FF00));
  }
  // Without the band the dialog still opens and draws.
  generalUtils::appLibrary = nullptr;
  Ref<stylesDialog> bare = stylesDialog::create(page);
  EXPECT_FALSE(bare->fond);
}

TEST_F(StylesDialogs, LookOfTheManuscriptAndOfTheDialogOverIt) {
  write(
      "Chapter One\rThe fog lay thick over the harbour when Lena first saw the lighthouse keeper.\r"
      "\"Nobody climbs the tower after dark,\" he said.\rShe climbed it anyway.");
  focusText();
  // Positions count from 1. The heading takes 1 to 11 and its break 12, so the next paragraph
  // starts at 13 and 14 lies inside it. A caret anywhere in a paragraph is enough to style it.
  select(1, 1);
  page->styleApplySpecial(ev, 2);
  select(14, 14);
  page->styleApplySpecial(ev, 0);
  // The second paragraph has 77 characters and ends at 89, so the quotation runs from 91 to 136
  // and 99 falls within it.
  const Integer quote = 14 + 85;
  select(quote, quote);
  page->styleApplySpecial(ev, 1);
  // The break replaces the paragraph break before the last paragraph.
  const Integer last = text()->length() + 1 - 22;
  select(last - 1, last);
  page->styleApplyPageBreak(ev);
  canvas->setBounds(0, 0, 760, 560);
  view->width = 760;
  view->height = 560;
  view->ctx->sx = 380;
  view->ctx->sy = 120;
  view->ctx->z = 0.75;
  // The page is drawn before the dialog opens, since the comparison at the end needs the look
  // without it.
  Frame pageLook = drawCanvas();
  testSupport::saveLook(pageLook.shown, "manuscript_page.png");

  openInteractive();
  dialog->selectedParag = 1;
  dialog->updatePanel(ev, true);
  Frame dialogLook = tick();
  testSupport::saveLook(dialogLook.shown, "manuscript_styles_dialog.png");
  EXPECT_GT(pixelsDiffering(pageLook, dialogLook), 1000);
}

TEST_F(StylesDialogs, APreviewParagraphIsOutlinedUnderThePointerAndChosenByTheRelease) {
  openInteractive();
  drawCanvas();
  const Ref<bRect> chapter = dialog->zoneParag[0];
  // An empty zone would mean the preview has not been laid out, and the moves below would prove
  // nothing.
  ASSERT_GT(chapter->h(), 0);
  auto moveTo = [&](double x, double y) {
    ev->mousex = x;
    ev->mousey = y;
    // The flag is cleared before each move, so it tells whether that single move asked for a
    // redraw. The second move stays in the same paragraph and must not ask for one.
    canvas->redrawNeeded = false;
    dialog->mouseMove(ev);
  };
  moveTo(chapter->x() + 10, chapter->y() + chapter->h() / 2);
  EXPECT_EQ(dialog->isOverZone, 0);
  EXPECT_TRUE(canvas->redrawNeeded);
  moveTo(chapter->x() + 20, chapter->y() + chapter->h() / 2);
  EXPECT_FALSE(canvas->redrawNeeded);
  dialog->mouseUp(ev, ev);
  EXPECT_EQ(dialog->selectedParag, 0);
  // The release uses up the pointed zone: the outline goes away and a new move is needed to point
  // again.
  EXPECT_EQ(dialog->isOverZone, -1);
  EXPECT_EQ(dialog->fieldStyle->text(), generalUtils::MU("StyDia0"));
  EXPECT_EQ(dialog->fieldSize->text(), "32");
  // Released away from every paragraph, nothing changes.
  moveTo(2, 2);
  EXPECT_EQ(dialog->isOverZone, -1);
  dialog->mouseUp(ev, ev);
  EXPECT_EQ(dialog->selectedParag, 0);
  // Choosing a paragraph is not a change in itself, so OK would stay inactive.
  EXPECT_FALSE(dialog->thereIsChanges);
}

namespace {

// The dialog as the manuscript edit view holds it, with the view's style button pressed.
class stylesFromEditView : public editTest::Edit {
 protected:
  void SetUp() override {
    Edit::SetUp();
    platformTesting::setFonts({"Gamma Serif", "Alpha Sans"});
    edit->btnStyles = make<btnMenuStyles>(page(), nullptr, nullptr);
  }
  // The font list is shared by the whole program, so the installed fonts are put back after each
  // test, a failed one included.
  void TearDown() override {
    platformTesting::useInstalledFonts();
    Edit::TearDown();
  }
};

}  // namespace

TEST_F(stylesFromEditView, ClosingReleasesTheViewsStyleButtonAndAppliesOnlyAnOK) {
  ASSERT_TRUE(edit->stylesBox);
  const Ref<stylesDialog> box = edit->stylesBox;
  // Cancel has to come first: the value to keep is read once before the loop, and OK changes it. A
  // chapterBefore of 0 means that the value must still be the old one.
  const struct {
    const char* what;
    size_t button;
    double chapterBefore;
  } cases[] = {{"Cancel", 0, 0}, {"OK", 1, 20}};
  const double before = page()->styles[2]->Value("dyBefore").doubleValue();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edit->btnStyles->state = 1;
    edit->modifyStylesShow(ev);
    ASSERT_EQ(canvas->theDialog, box);
    box->nextFrame(ev);
    // Paragraph 0 is the chapter, whose stored style is number 2; that is where the 20 is looked
    // for after closing.
    box->selectedParag = 0;
    box->updatePanel(ev, true);
    box->fieldDY[0]->forceData(ev, "20", false);
    box->action(ev, box->fieldDY[0], Variant());
    // Without a pending change the Cancel case would pass even if the button applied everything.
    ASSERT_TRUE(box->thereIsChanges);
    box->action(ev, box->btn[c.button], Variant());
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(edit->btnStyles->state, 0);
    EXPECT_DOUBLE_EQ(page()->styles[2]->Value("dyBefore").doubleValue(),
                     c.chapterBefore ? c.chapterBefore : before);
  }
}
