// The deck kinds: the styles of a text card, the paragraphs of a record card, the arc of three or five
// picture cards dealt one more at each drawing, bringing a card to the front, and the default headings.

#include "foundation/textStyle.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "text/textString.h"
#include "workshop/draw/hazSupport.h"

using namespace hazTest;

TEST_F(Draws, ATextCardIsLargeAndCentredOrSmallerAndIndentedForALongText) {
  // What a text card looks like for each setting: a short text has size 38, alignment 2 (centred)
  // and no indent, a long one size 21, alignment 1 and a first line moved in by 44.
  struct Case {
    bool longText;
    Integer size;
    Integer align;
    double dxFirst;
  };
  for (const Case& c : {Case{false, 38, 2, 0}, Case{true, 21, 1, 44}}) {
    auto deck = make<hazBucketShowTextOnly>(1, "tag", "Name", deckOf({card({"A story begins"})}),
                                            solid(320, 440, Color(0x808080)), c.longText);
    // The width is known as soon as the deck is made; the paragraphs in chops are checked after
    // the click has drawn a card.
    EXPECT_EQ(deck->tPres->width, 240);
    dialog->addBlindly(deck);
    // The deck holds a single card, so the random draw has one possible result.
    click(deck);
    ASSERT_TRUE(deck->showCard);
    ASSERT_FALSE(deck->tPres->chops.empty());
    const Ref<paragObj>& p = deck->tPres->chops[0];
    EXPECT_EQ(p->pStyle->align, c.align);
    EXPECT_EQ(p->pStyle->dxFirst, c.dxFirst);
    ASSERT_FALSE(p->tString.empty());
    const Ref<textStyle>& st = p->tString[0]->tStyle;
    EXPECT_EQ(st->tSize, c.size);
    EXPECT_TRUE(st->tItalic);
    EXPECT_FALSE(st->tBold);
    EXPECT_EQ(st->tColor, mathAndGraphics::HSB(35, 62, 22));
    EXPECT_EQ(deck->showCard->header, "Name");
    EXPECT_EQ(deck->showCard->styleCard, 1);
  }
}

TEST_F(Draws, ARecordCardShowsTheDeckNameTheTitleAndEachFilledFieldWithItsLabel) {
  struct Case {
    Ref<hazCard> labels;
    std::vector<String> texts;
  };
  // The first value, "Zoe", is the title and appears without its label "Name". The empty second
  // field is left out together with its label "Age", and "brave" follows "Trait": four paragraphs
  // in all, or three without labels.
  const std::vector<Case> cases = {
      {card({"Name", "Age", "Trait"}), {"People", "Zoe", "Trait", "brave"}},
      // Without labels: the name and the values alone.
      {nullptr, {"People", "Zoe", "brave"}},
  };
  for (const Case& c : cases) {
    auto deck = make<hazBucketShowRecord>(31, "P", "People", deckOf({card({"Zoe", "", "brave"})}, c.labels),
                                          nullptr, true);
    dialog->addBlindly(deck);
    click(deck);
    ASSERT_TRUE(deck->showCard);
    EXPECT_EQ(deck->showCard->styleCard, 5);
    EXPECT_EQ(deck->tPres->width, 260);
    // Stops the test on a wrong count, because the loop below indexes chops by the expected texts.
    ASSERT_EQ(deck->tPres->chops.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i)
      EXPECT_EQ(deck->tPres->chops[i]->tString[0]->tData(), c.texts[i]) << i;
    const auto& chops = deck->tPres->chops;
    EXPECT_TRUE(chops[0]->tString[0]->tStyle->tBold);
    EXPECT_EQ(chops[0]->tString[0]->tStyle->tSize, 15);
    EXPECT_EQ(chops[1]->tString[0]->tStyle->tSize, 24);
    EXPECT_EQ(chops[1]->pStyle->dxLeft, 16);
    // The last paragraph is the value "brave" in both cases, whether or not a label stands before
    // it.
    EXPECT_EQ(chops.back()->tString[0]->tStyle->tSize, 12);
  }
}

TEST_F(Draws, PictureCardsSpreadOnAnArcAndAppearOneMoreAtEachDrawing) {
  // Fixes the card spot that the positions are measured from: half of 1000 is 500 and two fifths
  // of 600 is 240.
  canvas->setBounds(0, 0, 1000, 600);
  struct Case {
    Integer qty;
    // Offsets from the card spot by card index, from left to right. The outer cards have the
    // larger dy and so lie lower, which makes the arc.
    std::vector<Integer> dx, dy;
  };
  for (const Case& c :
       {Case{3, {-244, 0, 244}, {26, 0, 26}}, Case{5, {-342, -174, 0, 174, 342}, {64, 28, 0, 28, 64}}}) {
    SCOPED_TRACE(c.qty);
    std::vector<String> values;
    for (Integer i = 0; i < c.qty; ++i) values.push_back("v" + std::to_string(i));
    auto deck = make<hazBucketShowTextAndPic>(5, "3", "Three - things", deckOf({card(values)}),
                                              solid(100, 140, Color(0x808080)), c.qty, 2, false);
    dialog->addBlindly(deck);
    click(deck);
    const Integer x0 = deck->loc->xi(), y0 = deck->loc->yi();
    EXPECT_EQ(x0, 500);
    EXPECT_EQ(y0, 240);
    for (Integer k = 0; k < c.qty; ++k) {
      // Entry k holds the card of index qty - 1 - k.
      const Integer i = c.qty - 1 - k;
      const Ref<hazShowcard>& sc = deck->showcard[size_t(k)];
      ASSERT_TRUE(sc);
      EXPECT_EQ(sc->loc->xi(), x0 + c.dx[size_t(i)]) << i;
      EXPECT_EQ(sc->loc->yi(), y0 + c.dy[size_t(i)]) << i;
      EXPECT_EQ(sc->affi, values[size_t(i)]);
    }
    // Goes one drawing past the number of cards to show that the count then stays at its maximum.
    for (Integer drawing = 1; drawing <= c.qty + 1; ++drawing) {
      auto g = recorder(1000, 600);
      deck->drawCardPicked(ev, g, nullptr);
      // Every card draws its card picture once: the count shows how many are shown.
      EXPECT_EQ(Integer(g->pics.size()), std::min(drawing, c.qty)) << drawing;
      // Cards are drawn in entry order, so the newest is the last picture. The picture is 100 wide
      // and centred, hence the 50: the first of three cards is drawn at 744 - 50 = 694.
      EXPECT_EQ(g->pics.back().x, deck->showcard[size_t(std::min(drawing, c.qty) - 1)]->loc->xi() - 50);
    }
  }
}

TEST_F(Draws, PressingACardBringsItLastAndAOneCardDeckKeepsItsOrder) {
  auto deck = make<hazBucketShowTextAndPic>(5, "3", "Three", deckOf({card({"a", "b", "c"})}),
                                            solid(100, 140, Color(0x808080)), 3, 2, false);
  dialog->addBlindly(deck);
  click(deck);
  // Keeps the three cards before the press reorders showcard, where entry 0 is the rightmost.
  const auto right = deck->showcard[0], middle = deck->showcard[1], left = deck->showcard[2];
  auto press = make<uiEvent>(canvas);
  middle->mouseDown(press);
  // The pressed card moves to the end, where it is drawn last and so on top; the other two keep
  // their order.
  EXPECT_EQ(deck->showcard[0], right);
  EXPECT_EQ(deck->showcard[1], left);
  EXPECT_EQ(deck->showcard[2], middle);

  auto one = make<hazBucketShowTextAndPic>(1, "tplIMA1", "Cover", deckOf({card({"a"})}), nullptr, 1, 4, true);
  dialog->addBlindly(one);
  click(one);
  const auto only = one->showcard[0];
  ASSERT_TRUE(only);
  EXPECT_EQ(only->header, "Cover");
  only->mouseDown(press);
  EXPECT_EQ(one->showcard[0], only);
}

TEST(HazKinds, AThreeCardDeckTakesItsHeadingFromItsName) {
  struct Case {
    const char* name;
    const char* heading;
  };
  // The heading is what follows the first " - ", so "a - b - c" gives "b - c". Without that
  // separator it is the first word, "un" for "un deux". A name that starts with a space or has no
  // space is kept whole.
  for (const Case& c : {Case{"a - b", "b"}, Case{"un deux", "un"}, Case{" x y", " x y"}, Case{"one", "one"},
                        Case{"a - b - c", "b - c"}})
    EXPECT_EQ(hazBucketShowTextAndPic::threeCardHeader(c.name), c.heading) << c.name;
}
