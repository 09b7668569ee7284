// The decks of the random draw's index: their label and hover box, the click that draws a card, the
// section titles and the countdown.

#include "foundation/generalUtils.h"
#include "workshop/draw/hazSupport.h"

using namespace hazTest;

namespace {

// A deck that notes what the dialog had done when it was asked to deal.
class hazNotingBucket : public hazBucket {
 public:
  using hazBucket::hazBucket;
  // Stays at -1 until buildShowcards runs, so -1 at the end means that no card was dealt.
  Integer phaseWhenDealt = -1;
  double xWhenDealt = -1;
  // Held weakly because the dialog already holds the deck; a strong reference back would keep both
  // alive.
  WeakRef<hazDialog> watched;
  // Replaces the deal with two notes and builds no cards: the phase of the dialog and the x of the
  // deck at that moment.
  void buildShowcards(const Ref<uiEvent>&) override {
    if (Ref<hazDialog> d = watched.lock()) phaseWhenDealt = d->phase;
    xWhenDealt = loc->x;
  }
};

}  // namespace

TEST_F(Draws, HoveringADeckDrawsTheWhiteBoxAroundItsNameAndOnlyTheTextIsFound) {
  auto deck = make<hazBucket>(1, "tag", "Haz name", deckOf({card({"x"})}));
  EXPECT_TRUE(deck->normalyHidden);
  deck->loc->becomes(50, 60);
  auto plain = recorder();
  // Sets the measured width of the name, so that the box can be worked out without a real font.
  plain->widths["Haz name"] = 90;
  deck->draw(ev, plain, nullptr);
  EXPECT_TRUE(plain->fills.empty());
  ASSERT_EQ(plain->texts.size(), 1u);
  // The text starts 4 pixels right of the deck's position, 50 + 4.
  EXPECT_EQ(plain->texts[0].x, 54);

  deck->mOver = 1;
  auto hovered = recorder();
  hovered->widths["Haz name"] = 90;
  auto finder = recorder();
  finder->widths["Haz name"] = 90;
  // Prepares the finder to give out colours that findColor can later turn back into the object
  // drawn with them.
  finder->initIDALL();
  deck->draw(ev, hovered, finder);
  const Integer h = Integer(hovered->textHeight());
  ASSERT_EQ(hovered->fills.size(), 1u);
  ASSERT_EQ(hovered->frames.size(), 1u);
  for (const auto& r : {hovered->fills[0], hovered->frames[0]}) {
    // The box leaves 6 pixels on both sides of the text: the name runs from 54 to 144 and the box
    // from 48 to 150.
    EXPECT_EQ(r.x, 48);
    EXPECT_EQ(r.y, 59);
    EXPECT_EQ(r.w, 102);
    EXPECT_EQ(r.h, h + 4);
  }
  EXPECT_EQ(hovered->fills[0].colour, Color(0xFFFFFF));
  EXPECT_EQ(hovered->frames[0].colour, hazBucket::deckColor());
  ASSERT_EQ(finder->fills.size(), 1u);
  // The finder gets the extent of the text alone, so the margin of the white box does not react to
  // the mouse.
  EXPECT_EQ(finder->fills[0].x, 54);
  EXPECT_EQ(finder->fills[0].w, 90);
  EXPECT_EQ(finder->findColor(finder->fills[0].colour), Ref<CLKIDactivable>(deck));
}

TEST_F(Draws, AClickDrawsACardTellsTheDialogFirstAndAnEmptyDeckSaysSo) {
  auto empty = make<hazNotingBucket>(1, "tag", "Empty", deckOf({}));
  auto full = make<hazNotingBucket>(5, "A", "Full", deckOf({card({"drawn"})}));
  dialog->addBlindly(empty);
  // A null entry is kept and takes a place in choices; the dialog shows it as an empty row.
  dialog->addBlindly(nullptr);
  dialog->addBlindly(full);
  EXPECT_EQ(dialog->choices.size(), 3u);
  EXPECT_EQ(full->boss.lock(), dialog);
  empty->watched = dialog;
  full->watched = dialog;
  openOnIndex();

  // Released elsewhere: nothing drawn.
  auto press = make<uiEvent>(canvas);
  press->sp = full;
  full->mouseDown(press);
  auto away = make<uiEvent>(canvas);
  // The release is over nothing, so the press on the deck is not a click.
  away->sp = nullptr;
  full->mouseUp(press, away);
  EXPECT_FALSE(full->picked);
  EXPECT_EQ(full->phaseWhenDealt, -1);
  EXPECT_EQ(dialog->phase, 1);

  for (Integer lang : {0, 1}) {
    generalUtils::theApplicationLanguage = lang;
    dialogs->asked.clear();
    click(empty);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("errHAZ", lang));
    EXPECT_NE(dialogs->asked[0].message, "errHAZ");
    EXPECT_FALSE(empty->picked);
    // With an empty deck the draw ends at the message: no card is picked, no deal happens and the
    // dialog stays on its index in phase 1.
    EXPECT_EQ(empty->phaseWhenDealt, -1);
    EXPECT_EQ(dialog->phase, 1);
  }

  dialogs->asked.clear();
  click(full);
  EXPECT_TRUE(dialogs->asked.empty());
  ASSERT_TRUE(full->picked);
  EXPECT_EQ(full->picked->value(0), "drawn");
  // The dialog had taken the deck and moved it to the card spot before the deal.
  EXPECT_EQ(full->phaseWhenDealt, 2);
  // The move has to come before the deal, because the cards are placed around the deck's position.
  EXPECT_EQ(full->xWhenDealt, canvas->Width() / 2.0);
  EXPECT_EQ(full->loc->y, canvas->Height() * 2.0 / 5.0);
  EXPECT_EQ(dialog->chosen, Ref<hazBucket>(full));
}

TEST_F(Draws, ASectionTitleEndsTwelvePixelsLeftOfItsFirstDeckOnItsLine) {
  auto deck = make<hazBucket>(1, "t", "Deck", nullptr);
  deck->loc->becomes(400, 100);
  hazBucketSection section("Section", deck, 0);
  auto g = recorder(600, 300);
  g->widths["Section"] = 200;
  section.draw(ev, g, nullptr);
  ASSERT_EQ(g->texts.size(), 1u);
  // The title ends at 400 - 12 = 388 and is 200 wide, so it starts at 188.
  EXPECT_EQ(g->texts[0].x, 188);
  EXPECT_EQ(g->texts[0].y, 100 + Integer(g->textAscent()) - 6);
  EXPECT_EQ(g->foreColor(), mathAndGraphics::HSB(230, 40, 80));
}

TEST_F(Draws, TheCountdownShowsNineLessTheStepAndStopsAtZero) {
  auto deck = make<hazBucket>(1, "t", "Deck", nullptr);
  deck->loc->becomes(200, 50);
  struct Case {
    Integer step;
    const char* shown;
    bool more;
  };
  // The number shown is 9 less the step, and the result says whether to go on: step 8 shows 1 and
  // continues, step 9 shows 0 and ends. A step beyond the end still draws, but also returns false.
  for (const Case& c : {Case{0, "9", true}, Case{8, "1", true}, Case{9, "0", false}, Case{10, "-1", false}}) {
    auto g = recorder();
    g->widths[c.shown] = 40;
    EXPECT_EQ(deck->drawAnimation(ev, c.step, g), c.more) << c.step;
    ASSERT_EQ(g->texts.size(), 1u);
    EXPECT_EQ(g->texts[0].text, c.shown);
    // The number is centred on the deck's x: 200 less half of its width of 40.
    EXPECT_EQ(g->texts[0].x, 180);
  }
}
