/*
 * Checks the ordered list of choices behind the new-document dialog: entries pair a type, either
 * an object or a text code, with a description. Adding, moving to the front and cutting to the
 * limit change the entries, while the chosen position is a plain index that does not follow them.
 */
#include <gtest/gtest.h>

#include "dialogs/viewTemplateChoices.h"
#include "platform/Strings.h"

namespace {

Ref<viewTemplateChoices> listOf(Integer n) {
  auto l = make<viewTemplateChoices>();
  for (Integer i = 0; i < n; ++i) l->addItem(Variant("k" + Str(i)), "d" + Str(i));
  return l;
}

TEST(TemplateChoices, ANewListIsEmptyAndChoosingOutsideChangesNothing) {
  auto l = make<viewTemplateChoices>();
  EXPECT_TRUE(l->empty());
  EXPECT_EQ(l->uBound(), -1);
  // A new list answers 0 although it has no entry, while a cleared one answers -1, so chosen()
  // alone does not tell whether an entry exists.
  EXPECT_EQ(l->chosen(), 0);
  EXPECT_TRUE(l->chosenType().isNil());
  EXPECT_EQ(l->chosenDesc(), "");
  l = listOf(3);
  l->choose(2);
  for (Integer bad : {-1, 3}) {
    l->choose(bad);
    EXPECT_EQ(l->chosen(), 2);
  }
  EXPECT_EQ(l->thisDesc(3), "");
  EXPECT_TRUE(l->thisType(-1).isNil());
  l->clearItems();
  EXPECT_TRUE(l->empty());
  EXPECT_EQ(l->chosen(), -1);
}

TEST(TemplateChoices, AddFirstMovesAnEntryToTheFrontWithItsNewDescription) {
  auto page = make<Object>();
  auto l = listOf(3);
  l->addItem(Variant(Ref<Object>(page)), "old");
  ASSERT_EQ(l->uBound(), 3);
  l->addFirst(Variant(Ref<Object>(page)), "new");
  EXPECT_EQ(l->uBound(), 3);
  EXPECT_EQ(l->thisType(0).objectValue().get(), page.get());
  EXPECT_EQ(l->thisDesc(0), "new");
  EXPECT_EQ(l->thisDesc(3), "d2");
  // A kind code that differs only in case is the same entry.
  l->addFirst(Variant("K1"), "kind");
  // The order is now K1, page, k0, k2: the moved entry takes the new spelling and leaves no second
  // copy.
  EXPECT_EQ(l->uBound(), 3);
  EXPECT_EQ(l->thisType(0).stringValue(), "K1");
  EXPECT_EQ(l->thisDesc(2), "d0");
  EXPECT_EQ(l->thisDesc(3), "d2");
}

TEST(TemplateChoices, TheLimitKeepsTheFrontEntriesAndNilTypesChangeNothing) {
  auto l = listOf(10);
  l->myLimit = 10;
  l->addFirst(Variant("new"), "n");
  EXPECT_EQ(l->uBound(), 9);
  // The new front entry pushes d9 out; an entry added at the end of a full list is itself the one
  // dropped.
  EXPECT_EQ(l->thisDesc(0), "n");
  EXPECT_EQ(l->thisDesc(9), "d8");
  l->addItem(Variant("late"), "late");
  EXPECT_EQ(l->uBound(), 9);
  EXPECT_EQ(l->thisDesc(9), "d8");
  l->addItem(Variant(), "nil");
  l->addFirst(Variant(), "nil");
  EXPECT_EQ(l->uBound(), 9);
  EXPECT_EQ(l->thisDesc(0), "n");
  // The chosen index stays where it was: it now names the entry pushed into its place.
  l->choose(2);
  l->addFirst(Variant("newer"), "nn");
  EXPECT_EQ(l->chosen(), 2);
  EXPECT_EQ(l->chosenDesc(), "d0");
  l->myLimit = 3;
  // The nil type adds nothing, yet the list is cut to the lowered limit: nn, n and d0 remain.
  l->addItem(Variant(), "");
  EXPECT_EQ(l->uBound(), 2);
  EXPECT_EQ(l->thisDesc(0), "nn");
  EXPECT_EQ(l->thisDesc(2), "d0");
}

}  // namespace
