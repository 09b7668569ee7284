// The vocabulary page: its template, index columns and shared paper, and its default cards read from the
// vocabulary heads list, including the short and empty entries.

#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "platform/Strings.h"
#include "store/storedValueSupport.h"
#include "study/document/workshopPages.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixHintView.h"
#include "workshop/lists/plixVocaView.h"
#include "workshop/workshopWiring.h"

namespace {

using listsTest::ListPages;

TEST_F(ListPages, AVocabularyPageHasOneLockedWordAndVariantsFieldAndAFreeExplanation) {
  // The page is created while the heads list is still empty, so nothing below depends on cards.
  Ref<plixVocaView> page = desk->page<plixVocaView>("zon4a");
  // The heads list is empty at start-up: no card.
  EXPECT_EQ(page->stack->content->uBound(), -1);
  // With no card the page stays on its stack decorator. uBound is a last index, so -1 means that
  // there are no navigators either.
  EXPECT_EQ(page->decorator, page->stkDecorator);
  EXPECT_EQ(page->navigators->uBound(), -1);
  EXPECT_EQ(page->heads, (std::vector<String>{"z4newlb", "z4 varia"}));
  EXPECT_EQ(page->headerText, generalUtils::MU("zon4a"));
  // The model record is kept in a global list and not in the page, so one created page must leave
  // exactly one entry there.
  ASSERT_EQ(globTemplates::vocaView.size(), 1u);
  Ref<qelRecord> model = globTemplates::vocaView.front();
  EXPECT_EQ(labelsOf(model), (std::vector<String>{"z4newlb", "z4 varia", "z4 expli"}));
  // The order is that of the labels above: the word and its variants carry both locks, the
  // explanation neither.
  const bool locked[] = {true, true, false};
  for (Integer i = 0; i < 3; ++i) {
    auto f = cast<qelField>(model->content->getBlindly(i));
    EXPECT_EQ(f->dontEdit, locked[i]) << i;
    EXPECT_EQ(f->dontClip, locked[i]) << i;
  }
  EXPECT_EQ(page->templates, globTemplates::vocaView);
}

TEST_F(ListPages, TheHeadsListGivesOneCardPerEntryWithItsVariantLines) {
  // Texts are read under "ex", the stem and, for a variant, its line number. Only exa and exa2 get
  // texts here; a key without one reads as itself. So "a.2" gives the title exa, "wolf", and the
  // lines exa1, which stays "exa1", and exa2, "she-wolf".
  generalUtils::MUdef("exa", "wolf", "loup");
  generalUtils::MUdef("exa2", "she-wolf", "louve");
  struct Case {
    const char* heads;
    std::vector<std::pair<String, String>> cards;  // title, variants
  };
  // Variant lines are joined by a carriage return, with none after the last: "a.1" gives just
  // "exa1".
  const String cr = "\r";
  // The number after the dot is how many variant lines to read. Zero, a negative number or a word
  // gives none, and a second dot with what follows it is ignored. A repeated entry gives a second
  // card.
  const Case cases[] = {
      {"a.2", {{"wolf", "exa1" + cr + "she-wolf"}}},
      {"a.0", {{"wolf", ""}}},
      {"a.-3", {{"wolf", ""}}},
      {"a.x", {{"wolf", ""}}},
      {"a.2.9", {{"wolf", "exa1" + cr + "she-wolf"}}},
      // An entry without its count has the title only.
      {"a", {{"wolf", ""}}},
      {"a.1,a.1", {{"wolf", "exa1"}, {"wolf", "exa1"}}},
      // Spaces belong to the stem.
      {"a.1, b.1", {{"wolf", "exa1"}, {"ex b", "ex b1"}}},
      // An empty entry gives no card.
      {"a,,b.1", {{"wolf", ""}, {"exb", "exb1"}}},
      {"b.1,", {{"exb", "exb1"}}},
      {",", {}},
      {"", {}},
      // Plain concatenation: stem a1 line 1 and stem a line 11 read the same key.
      {"a1.1,a.11",
       {{"exa1", "exa11"},
        {"wolf", "exa1" + cr + "she-wolf" + cr + "exa3" + cr + "exa4" + cr + "exa5" + cr + "exa6" + cr +
                     "exa7" + cr + "exa8" + cr + "exa9" + cr + "exa10" + cr + "exa11"}}},
  };
  for (const Case& c : cases) {
    // The list must be set before the page is made, because the default cards are filled in at
    // creation.
    globPlix::theLexiqueHeads = c.heads;
    Ref<plixVocaView> page = desk->page<plixVocaView>("zon4a");
    // The size becomes an Integer before 1 is taken off, so an empty case expects -1 and not a
    // huge unsigned number. The assertion also keeps the loop from asking for a card that isn't
    // there.
    ASSERT_EQ(page->stack->content->uBound(), Integer(c.cards.size()) - 1) << c.heads;
    for (Integer i = 0; i < Integer(c.cards.size()); ++i) {
      Ref<qelRecord> card = recordAt(page, i);
      EXPECT_EQ(card->value("z4newlb"), c.cards[size_t(i)].first) << c.heads << " " << i;
      EXPECT_EQ(card->value("z4 varia"), c.cards[size_t(i)].second) << c.heads << " " << i;
      EXPECT_EQ(card->value("z4 expli"), "") << c.heads << " " << i;
      // Each card is the page's, in its document's store, inside the stack.
      EXPECT_TRUE(card->pID()) << c.heads;
      EXPECT_EQ(card->container(), Ref<qelObject>(page->stack)) << c.heads;
    }
  }
}

TEST_F(ListPages, AStoredStackThatHoldsCardsGetsNoDefaultCards) {
  // The list keeps this value while the page is reopened, so default cards could be made again if
  // the stored ones were not respected.
  globPlix::theLexiqueHeads = "a.1,b.2";
  Ref<plixVocaView> page = desk->page<plixVocaView>("zon4a");
  ASSERT_EQ(page->stack->content->uBound(), 1);
  // The default title would be "wolf", so "loup" can only come from the stored card.
  recordAt(page, 0)->setValue("z4newlb", "loup");
  // The number is what finds the page again, since the reopened store builds its own objects.
  const Integer viewNo = page->pID();
  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(desk->doc->depot));
  Ref<plixVocaView> again = plixVocaView::create(reopened->toID(Variant(viewNo)));
  // Still two cards: the defaults neither replace the stored cards nor add to them.
  ASSERT_EQ(again->stack->content->uBound(), 1);
  EXPECT_EQ(recordAt(again, 0)->value("z4newlb"), "loup");
  EXPECT_EQ(recordAt(again, 1)->value("z4newlb"), "exb");
}

TEST_F(ListPages, TheVocabularyAndHintPagesShareOnePaperAndEachKindOneTemplate) {
  Ref<plixVocaView> words = desk->page<plixVocaView>("zon4a");
  Ref<plixHintView> hints = desk->page<plixHintView>("zon4b");
  ASSERT_TRUE(globLiDB::vocaPaperZone);
  EXPECT_EQ(words->paperZone, globLiDB::vocaPaperZone);
  EXPECT_EQ(hints->paperZone, globLiDB::vocaPaperZone);
  EXPECT_NE(words->paperZone, globLiDB::charPaperZone);
  EXPECT_NE(hints->templates.front(), words->templates.front());
  // The paper and the templates are global, so a page of another desk must get the same ones and
  // add no second template.
  listsTest::Desk second(3);
  Ref<plixVocaView> again = second.page<plixVocaView>("zon4a");
  EXPECT_EQ(again->paperZone, globLiDB::vocaPaperZone);
  EXPECT_EQ(again->templates.front(), words->templates.front());
  EXPECT_EQ(globTemplates::vocaView.size(), 1u);
  // Only the first drawing of a page of the two kinds passes through the layer's hook.
  hints->beforeFirstDraw(desk->ev);
  // The hint page raises the vocabulary flag, as both kinds share it, and leaves the other flag
  // down.
  EXPECT_TRUE(globLiDB::vocaViewInitedOnce);
  EXPECT_FALSE(globLiDB::charViewInitedOnce);
}

TEST_F(ListPages, TheWorkshopDocumentMakesTheVocabularyAndHintPagesByTheirViewCodes) {
  // The wiring comes first, so that newPage can turn a view code into a page of the right class; a
  // wrong class would make the cast null.
  workshopWiring::wire();
  auto words = cast<plixVocaView>(workshopPages::newPage("zon4a", desk->doc->depot->asIDsystem()));
  auto hints = cast<plixHintView>(workshopPages::newPage("zon4b", desk->doc->depot->asIDsystem()));
  ASSERT_TRUE(words);
  ASSERT_TRUE(hints);
  // The main column differs between the two kinds, while the automatic tag column is the same.
  EXPECT_EQ(words->colPrincipale, "z4newlb");
  EXPECT_EQ(hints->colPrincipale, "z4Bnewlb");
  EXPECT_EQ(words->colAutoTag0, "z3newno");
  EXPECT_EQ(hints->colAutoTag0, "z3newno");
  EXPECT_EQ(hints->headerText, generalUtils::MU("zon4b"));
  EXPECT_EQ(hints->colorPalette, words->colorPalette);
}

}  // namespace
