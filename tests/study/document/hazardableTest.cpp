// The random draw's cards and decks: what a card gives at each index and how a deck draws.

#include <set>

#include "workshop/draw/hazSupport.h"

using namespace hazTest;

TEST(HazCards, ACardGivesItsValuesItsPicturesAndItsWholeText) {
  Ref<Picture> p = solid(4, 4, Color(0));
  // The picture list is shorter than the value list: index 1 has a picture but an empty value, and
  // index 2 has a value but no picture. The last index follows the values.
  Ref<hazCard> c = card({"Title", "", "third"}, {nullptr, p});
  EXPECT_EQ(c->lastIndex(), 2);
  EXPECT_EQ(c->text(), "Title\n\nthird");
  struct Case {
    Integer index;
    const char* value;
    bool hasPicture;
  };
  // Indexes 3 and -1 lie outside the card and give an empty value and no picture.
  for (const Case& k : {Case{0, "Title", false}, Case{1, "", true}, Case{2, "third", false},
                        Case{3, "", false}, Case{-1, "", false}}) {
    EXPECT_EQ(c->value(k.index), k.value) << k.index;
    EXPECT_EQ(bool(c->picture(k.index)), k.hasPicture) << k.index;
  }
  EXPECT_EQ(card({})->lastIndex(), -1);
  EXPECT_EQ(card({})->text(), "");
}

TEST(HazCards, ADeckDrawsAmongAllItsCardsAgainAndAgainAndAnEmptyOneGivesNone) {
  EXPECT_FALSE(make<hazDeck>()->pick());
  Random::seed(3);
  Ref<hazDeck> d = deckOf({card({"a"}), card({"b"}), card({"c"})});
  std::set<String> seen;
  // Sixty draws from three cards succeed because a drawn card stays in the deck.
  for (int i = 0; i < 60; ++i) {
    Ref<hazCard> c = d->pick();
    ASSERT_TRUE(c);
    seen.insert(c->value(0));
  }
  EXPECT_EQ(seen, (std::set<String>{"a", "b", "c"}));
  // The same seed draws the same cards.
  Random::seed(11);
  std::vector<String> first;
  for (int i = 0; i < 8; ++i) first.push_back(d->pick()->value(0));
  Random::seed(11);
  // The draws match only if the earlier ones left nothing behind in the deck that changes a later
  // pick.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d->pick()->value(0), first[size_t(i)]);
}
