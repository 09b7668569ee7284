// The random-draw dialog: the frames from the opening on, the layout of its index, its buttons through
// the phases, the keys, and what closing gives back to the canvas and hands to the owner.

#include "canvas/uiBitmapLibrary.h"
#include "foundation/generalUtils.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/draw/hazSupport.h"
#include "workshop/workshopWiring.h"

using namespace hazTest;

namespace {

// Fourteen entries as the workshop fills its dialog: five decks, an empty row, three, an empty row, four.
std::vector<Ref<hazBucket>> hazFillFourteen(hazDialog& d) {
  // Holds the decks without the empty rows, so an index here is not an entry number in the dialog:
  // decks[5] is entry 6 and decks[8] is entry 10.
  std::vector<Ref<hazBucket>> decks;
  const std::vector<Integer> groups = {5, 3, 4};
  for (size_t g = 0; g < groups.size(); ++g) {
    for (Integer i = 0; i < groups[g]; ++i) {
      // The group number plus one is the first argument, and it comes back as viewNo in the report
      // of a draw.
      auto deck =
          make<hazBucketShowTextOnly>(Integer(g + 1), "t", "Deck " + std::to_string(g) + std::to_string(i),
                                      deckOf({card({"card"})}), nullptr, false);
      d.addBlindly(deck);
      decks.push_back(deck);
    }
    // No empty row after the last group, which makes 12 decks and 2 empty rows.
    if (g < 2) d.addBlindly(nullptr);
  }
  return decks;
}

}  // namespace

TEST_F(Draws, OpeningChangesNothingUntilTheTickAfterTheFirstDrawingThenTheFocusedEditorIsLeft) {
  write("Once upon a time");
  focusText();
  ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(part()));
  // Kept so that the close can be checked to put the same interface layer back.
  const Ref<uiLayer> face = canvas->theInterface;
  dialog->screenGrabControl(ev);
  EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(dialog));
  tick();
  // Still phase 0: the dialog is on the canvas, but the page and its editor are untouched.
  EXPECT_EQ(dialog->phase, 0);
  EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(view));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(part()));
  tick();
  EXPECT_EQ(dialog->phase, 1);
  // The freeze replaces the page by the dialog's own background and takes the focus from the
  // editor.
  EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(dialog->voileNoir));
  EXPECT_FALSE(canvas->theEditor);

  // A second opening while shown changes nothing.
  dialog->screenGrabControl(ev);
  EXPECT_EQ(dialog->phase, 1);
  tick();
  tick();
  // The backup has to stay the page. If the second opening had saved the world again it would have
  // stored the dialog's background, and closing would put that back.
  EXPECT_EQ(dialog->backupDocument, Ref<uiLayer>(view));

  EXPECT_TRUE(dialog->keyDown(ev, key(27)));
  EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(view));
  EXPECT_EQ(canvas->theInterface, face);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(part()));
  EXPECT_FALSE(canvas->theDialog);
  // Escape closes without handing a draw to the owner.
  EXPECT_TRUE(owner->reports.empty());
}

TEST_F(Draws, EscapeBeforeTheStageIsFrozenOnlyTakesTheDialogOff) {
  focusText();
  dialog->screenGrabControl(ev);
  // Draws without the tick that follows, so the stage is not frozen yet and there is no saved page
  // or editor to give back.
  drawCanvas();
  EXPECT_TRUE(dialog->keyDown(ev, key(27)));
  EXPECT_FALSE(canvas->theDialog);
  EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(view));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(part()));
  // It opens again normally.
  openOnIndex();
  EXPECT_EQ(dialog->backupDocument, Ref<uiLayer>(view));
}

TEST_F(Draws, TheIndexRowsFollowTheSpaceBetweenThePanels) {
  struct Case {
    Integer top, bottom, height, pitch, first;
  };
  // a = 300 and a = 600 between panels 40 and 20 high.
  for (const Case& c :
       {Case{40, 20, 480, 21, 40 + 83}, Case{40, 20, 780, 28, 40 + 184}, Case{0, 0, 420, 21, 83}}) {
    // The expected numbers fit a = height less both panels less 120. For 480 that is 300, and 300
    // / 14 gives a pitch of 21. The 6 pixels left over are split, 3 above the rows, which with a
    // margin of 80 makes 83 below the top panel. For 780, 600 / 14 would be 42, but the pitch
    // stops at 28, and half of the remaining 208 is 104: 80 + 104 = 184.
    const hazDialog::Rows r = hazDialog::rowsFor(14, c.top, c.bottom, c.height);
    EXPECT_EQ(r.pitch, c.pitch) << c.height;
    EXPECT_EQ(r.first, c.first) << c.height;
  }
}

TEST_F(Draws, EmptyEntriesLeaveRowsAndASectionTitleStandsOnItsFirstDecksRow) {
  canvas->setBounds(0, 0, 600, 420);
  const std::vector<Ref<hazBucket>> decks = hazFillFourteen(*dialog);
  // decks[5] opens the second group. Since entry 5 is an empty row it stands on row 6, and the
  // title has to follow it there.
  dialog->decor.push_back(make<hazBucketSection>("Second", decks[5], 0));
  openOnIndex();
  const hazDialog::Rows r = hazDialog::rowsFor(14, 0, 0, 420);
  ASSERT_EQ(r.pitch, 21);
  // Entries 5 and 9 are the empty rows.
  const std::vector<Integer> rows = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13};
  for (size_t k = 0; k < decks.size(); ++k) {
    EXPECT_EQ(decks[k]->loc->xi(), 240) << k;
    // With first at 83 and a pitch of 21, decks[5] on row 6 lies at 83 + 126 = 209.
    EXPECT_EQ(decks[k]->loc->yi(), r.first + r.pitch * rows[k]) << k;
  }
  auto g = recorder(600, 420);
  dialog->decor[0]->draw(ev, g, nullptr);
  ASSERT_EQ(g->texts.size(), 1u);
  EXPECT_EQ(g->texts[0].y, r.first + 6 * r.pitch + Integer(g->textAscent()) - 6);
  // Every deck is drawn, in a shuffled order.
  std::vector<Integer> sorted = dialog->order;
  std::sort(sorted.begin(), sorted.end());
  for (Integer i = 0; i < 14; ++i) EXPECT_EQ(sorted[size_t(i)], i);
}

TEST_F(Draws, TheButtonsWakeUpThroughThePhasesAndInsertReportsTheDrawOnceAfterTheCanvasIsBack) {
  const std::vector<Ref<hazBucket>> decks = hazFillFourteen(*dialog);
  auto labels = card({"Name"});
  // Labels are put on this deck so that the report can be checked to carry the very same object.
  decks[2]->deck->labels = labels;
  openOnIndex();
  auto inactive = [&] {
    return std::vector<bool>{dialog->btn[0]->inactif, dialog->btn[1]->inactif, dialog->btn[2]->inactif};
  };
  // Button 0 cancels, 1 returns to the index and 2 inserts. On the index nothing is drawn yet, so
  // Cancel alone is awake.
  EXPECT_EQ(inactive(), (std::vector<bool>{false, true, true}));
  // A copy, to compare with the order after the return to the index, which must not shuffle again.
  const std::vector<Integer> before = dialog->order;
  click(decks[2]);
  EXPECT_EQ(dialog->phase, 2);
  tick();
  // The click sets phase 2 at once, but the buttons change with the ticks: Insert wakes at the
  // first one, Index at the second.
  EXPECT_EQ(inactive(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(dialog->phase, 3);
  tick();
  EXPECT_EQ(inactive(), (std::vector<bool>{false, false, false}));
  // These seven make nine ticks since the click, which bring the dialog to phase 4.
  for (int i = 0; i < 7; ++i) tick();
  EXPECT_EQ(dialog->phase, 4);

  // Index shows the index again, in the same order.
  click(dialog->btn[1]);
  EXPECT_EQ(dialog->phase, 1);
  // Going back to the index forgets the deck, so a draw given up this way is not left to be
  // inserted.
  EXPECT_FALSE(dialog->chosen);
  tick();
  EXPECT_EQ(dialog->order, before);
  EXPECT_EQ(inactive(), (std::vector<bool>{false, true, true}));

  click(decks[2]);
  // One tick is enough, because Insert is awake before Index is.
  tick();
  click(dialog->btn[2]);
  ASSERT_EQ(owner->reports.size(), 1u);
  // decks[2] belongs to the first group, which hazFillFourteen numbers 1 and tags "t".
  EXPECT_EQ(owner->reports[0].viewNo, 1);
  EXPECT_EQ(owner->reports[0].fieldTag, "t");
  EXPECT_EQ(owner->reports[0].card, decks[2]->picked);
  EXPECT_EQ(owner->reports[0].labels, labels);
  // The owner notes the canvas world when it gets the report. It must already be the page, so that
  // the owner works on the restored document and not on the dialog's background.
  EXPECT_EQ(owner->worldAtReport, Ref<uiLayer>(view));
  EXPECT_FALSE(canvas->theDialog);
}

TEST_F(Draws, ReturnReportsEscapeAndCancelDoNotAndEveryKeyIsSwallowed) {
  const std::vector<Ref<hazBucket>> decks = hazFillFourteen(*dialog);
  struct Case {
    const char* how;
    size_t reports;
  };
  // The same dialog is opened and closed four times, so the cases also show that a close leaves it
  // ready for another opening.
  for (const Case& c : {Case{"return", 1}, Case{"linefeed", 1}, Case{"escape", 0}, Case{"cancel", 0}}) {
    SCOPED_TRACE(c.how);
    owner->reports.clear();
    openOnIndex();
    // A letter, tab, backspace and an empty key are answered with true, which counts them as
    // handled, and none of them closes the dialog.
    for (const String& k : {String("a"), key(9), key(8), String("")}) EXPECT_TRUE(dialog->keyDown(ev, k));
    EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(dialog));
    // A card is drawn before the closing, so the cases that report nothing do so with a draw at
    // hand.
    click(decks[0]);
    tick();
    const String how = c.how;
    if (how == "return") {
      EXPECT_TRUE(dialog->keyDown(ev, key(13)));
    }
    if (how == "linefeed") {
      EXPECT_TRUE(dialog->keyDown(ev, key(10)));
    }
    if (how == "escape") {
      EXPECT_TRUE(dialog->keyDown(ev, key(27)));
    }
    if (how == "cancel") click(dialog->btn[0]);
    EXPECT_EQ(owner->reports.size(), c.reports);
    EXPECT_FALSE(canvas->theDialog);
    EXPECT_EQ(canvas->theWorld, Ref<uiLayer>(view));
  }
}

namespace {

// A card picture: a light frame around a window that the mask leaves transparent.
Ref<Picture> hazLookCard(Integer w, Integer h) {
  Ref<Picture> p = solid(w, h, mathAndGraphics::HSB(40, 25, 96));
  p->Graphics()->setForeColor(mathAndGraphics::HSB(35, 52, 52));
  p->Graphics()->FillRect(2, 2, w - 4, 3);
  // Mask gives the picture's own mask, so drawing on it changes p without setting it back. White
  // there means transparent: for a 150 by 210 card the window is 134 by 182, starting at 8, 14.
  Ref<Picture> mask = p->Mask();
  mask->Graphics()->setForeColor(Color(0xFFFFFF));
  mask->Graphics()->FillRect(8, 14, w - 16, h - 28);
  return p;
}

}  // namespace

TEST_F(Draws, LookTheIndexOfTwelveDecksAndThreeDealtCards) {
  generalUtils::appLibrary = testSupport::builtFaceLibrary();
  ASSERT_TRUE(generalUtils::appLibrary);
  canvas->setBounds(0, 0, 800, 560);
  // Replaces the fixture's dialog by one made after the face library and the canvas size are set.
  dialog = hazDialog::create(owner);
  Ref<Picture> one = hazLookCard(200, 280), five = hazLookCard(150, 210);
  const std::vector<Color> tints = {Color(0xD04040), Color(0x40A040), Color(0x4060D0)};
  // Makes new pictures for each deck. The white block moves 10 pixels to the right from one to the
  // next, so the three cards can be told apart by more than their tint.
  auto pictures = [&] {
    std::vector<Ref<Picture>> out;
    for (Integer i = 0; i < 3; ++i) {
      Ref<Picture> p = solid(120, 160, tints[size_t(i)]);
      p->Graphics()->setForeColor(Color(0xFFFFFF));
      p->Graphics()->FillRect(30 + 10 * i, 40, 40, 60);
      out.push_back(p);
    }
    return out;
  };
  auto textDeck = [&](const char* key, bool longText) {
    return make<hazBucketShowTextOnly>(1, "t", generalUtils::MU(key), deckOf({card({"The lost key"})}), one,
                                       longText);
  };
  auto picDeck = [&](const char* key, Integer qty, Integer style) {
    return make<hazBucketShowTextAndPic>(5, "3", generalUtils::MU(key),
                                         deckOf({card({"a lamp", "a river", "a bell"}, pictures())}), five,
                                         qty, style, false);
  };
  auto recordDeck = [&](const char* key) {
    return make<hazBucketShowRecord>(31, "P", generalUtils::MU(key),
                                     deckOf({card({"Zoe", "", "brave"})}, card({"Name", "Age", "Trait"})),
                                     one, true);
  };
  std::vector<Ref<hazBucket>> decks = {
      textDeck("Haz1-1", false), textDeck("Haz1-2", false), textDeck("Haz1-3", true),
      picDeck("Haz1-4", 5, 2),   picDeck("Haz1-5", 1, 4),   recordDeck("Haz2-1"),
      recordDeck("Haz2-2"),      recordDeck("Haz2-3"),      picDeck("Haz3-1", 1, 3),
      picDeck("Haz3-2", 3, 2),   picDeck("Haz3-3", 3, 2),   picDeck("Haz3-4", 3, 2)};
  for (size_t i = 0; i < decks.size(); ++i) {
    dialog->addBlindly(decks[i]);
    // Empty rows after the fifth and the eighth deck, which gives the same groups of five, three
    // and four as hazFillFourteen.
    if (i == 4 || i == 7) dialog->addBlindly(nullptr);
  }
  dialog->decor.push_back(make<hazBucketSection>(generalUtils::MU("HazSECT1"), decks[0], 0));
  dialog->decor.push_back(make<hazBucketSection>(generalUtils::MU("HazSECT2"), decks[5], 0));
  dialog->decor.push_back(make<hazBucketSection>(generalUtils::MU("HazSECT3"), decks[8], 0));
  openOnIndex();
  // Sets the hover by hand, so that the saved picture of the index shows the box around a deck's
  // name.
  decks[9]->mOver = 1;
  const Frame index = tick();
  testSupport::saveLook(index.shown, "random_draw_index.png");
  // The background covers the canvas and the titles are written on it.
  EXPECT_NE(index.at(5, 5), Color(0xFFFFFF));
  // The point 8 pixels in and down from the deck's position lies on its name, which starts 4
  // pixels in. Its colour in the finder's picture must lead back to that deck.
  EXPECT_EQ(index.finder->findColor(
                index.found->Graphics()->Pixel(decks[0]->loc->xi() + 8, decks[0]->loc->yi() + 8)),
            Ref<CLKIDactivable>(decks[0]));

  decks[9]->mOver = 0;
  click(decks[9]);
  Frame dealt;
  // The cards appear one more at each drawing, so five ticks are enough for the three of them.
  for (int i = 0; i < 5; ++i) dealt = tick();
  testSupport::saveLook(dealt.shown, "random_draw_three_cards.png");
  // The middle card's picture shows through its window at the card spot.
  EXPECT_EQ(dealt.at(360, 224), tints[1]);
}

TEST_F(Draws, TheMagicHatsHookOpensTheDialogAndNothingElse) {
  // Cleared first, so that finding it set afterwards proves that wire() did it.
  btnMagicHat::showDialog = nullptr;
  workshopWiring::wire();
  ASSERT_TRUE(btnMagicHat::showDialog);
  // The hook takes a plain Object, so it has to check what it is given; something that is not a
  // dialog is ignored.
  btnMagicHat::showDialog(make<Object>(), ev);
  EXPECT_FALSE(canvas->theDialog);
  btnMagicHat::showDialog(dialog, ev);
  EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(dialog));
  // The hook just opens the dialog; the freeze is left to the ticks.
  EXPECT_EQ(dialog->phase, 0);
}

namespace {

// An editor that notes what the canvas tells it.
class hazNotingEditor : public Object, public focusABLE {
 public:
  // Counts the calls, so the test can tell one notice from several.
  Integer lost = 0, got = 0;
  bool focusGetting(const Ref<uiEvent>&) override {
    ++got;
    // Accepts the focus, so the canvas can make it the editor again at the close.
    return true;
  }
  void focusLoosing(const Ref<uiEvent>&) override { ++lost; }
  bool keyDown(const Ref<uiEvent>&, const String&) override { return false; }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
};

}  // namespace

TEST_F(Draws, TheFocusedEditorIsToldItLosesTheFocusAtTheFreezeAndIsOfferedItBackAtTheClose) {
  auto editor = make<hazNotingEditor>();
  canvas->activateEditor(ev, editor, false);
  ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(editor));
  // Taken after the activation, which may itself have raised the count, so that the close is
  // measured alone.
  const Integer gotBefore = editor->got;
  dialog->screenGrabControl(ev);
  drawCanvas();
  // Opening and drawing leave the editor its focus; the tick that freezes the stage is the one
  // that tells it.
  EXPECT_EQ(editor->lost, 0);
  tick();
  EXPECT_EQ(editor->lost, 1);
  EXPECT_FALSE(canvas->theEditor);
  click(dialog->btn[0]);
  // Exactly one offer on closing, and the next line checks that the canvas has the editor back.
  EXPECT_EQ(editor->got, gotBefore + 1);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(editor));
}
