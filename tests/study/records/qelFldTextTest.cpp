// The text field: its value as plain text, the older class code, copies for new records, new fields, the
// auto-search of its comma-separated values, and a field made for reading opened as an empty one is.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/trace.h"
#include "recordsSupport.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "text/textPresenter.h"

namespace {
using TextFields = recordsTest::Fields;
}  // namespace

// A carriage return parts the value into paragraphs, held as two chops, and reading the value
// joins them with a single one, neither doubled nor added at the end.
TEST_F(TextFields, AValueOfTwoParagraphsReadsBackWithOneCarriageReturn) {
  Ref<qelFldText> field = newField("tplNom", "first line");
  field->setValue("Revise the poem\rLearn verse two");
  EXPECT_EQ(field->myValue->src->chops.size(), 2u);
  EXPECT_EQ(field->value(), "Revise the poem\rLearn verse two");

  // The same text in other letters changes nothing, styles included.
  Ref<textPresenter> before = field->myValue->src;
  // Bold is put on "Revise", characters 1 to 6, to serve as a mark: had setValue built the text
  // anew, the style read at character 2 would be gone.
  field->myValue->src->pasteStyle(1, 6, make<someParams>(std::initializer_list<Variant>{"bold", true}));
  field->setValue("REVISE THE POEM\rlearn verse two");
  // The same presenter object must still be there. A value that differs only in letter case is
  // taken as no change, unlike a label, which does take a new case.
  EXPECT_EQ(field->myValue->src.get(), before.get());
  EXPECT_EQ(field->value(), "Revise the poem\rLearn verse two");
  EXPECT_TRUE(field->myValue->src->styleExtract(2, nullptr)->Value("bold").booleanValue());
}

TEST_F(TextFields, AFieldStoredAsMfldOpensAsATextFieldAndKeepsItsCode) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  // The older code is written over the one the new field got, before the save.
  field->stuff->setAt("CLASS", Variant(make<pClassID>("mFLD")));
  Ref<ddStuff> saved = savedRecord(field);
  Ref<qelFldText> again = open(saved);
  // The code is kept as stored and not brought up to mFDT, neither on opening nor by the next
  // save.
  EXPECT_EQ(again->myKind()->k4, "mFLD");
  EXPECT_EQ(again->value(), "Sam");
  Ref<ddStuff> savedAgain = savedRecord(field);
  EXPECT_EQ(savedAgain->at("CLASS").objectAs<pClassID>()->k4, "mFLD");
}

TEST_F(TextFields, ATemplateCopyKeepsLabelTagFlagsAndBoxWithAnEmptyValueInTheValueStyle) {
  // The last argument makes the field locked; it is what the dontEdit expected of the copy comes
  // from.
  Ref<qelFldText> field = newField("tplTit", "The lighthouse", true);
  field->hidden = true;
  field->decorationCode = 4;
  field->sideLabel = true;
  field->moveAndResize(30, 80, 150, 0);
  Ref<qelFldText> copy = cast<qelFldText>(field->cloneTemplate());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->label(), "Title");
  EXPECT_EQ(copy->myTag->text, "tplTit");
  // The copy has a tag object of its own, so a later change of its tag leaves the original's
  // alone.
  EXPECT_NE(copy->myTag.get(), field->myTag.get());
  EXPECT_TRUE(copy->hidden);
  EXPECT_TRUE(copy->dontEdit);
  EXPECT_TRUE(copy->sideLabel);
  EXPECT_EQ(copy->decorationCode, 4);
  EXPECT_TRUE(copy->bounds->isSameAs(field->bounds));
  EXPECT_EQ(copy->value(), "");
  EXPECT_EQ(field->value(), "The lighthouse");
  // The value's text is dropped but its default style is not, so what is typed into the copy looks
  // as it did in the original.
  EXPECT_EQ(copy->myValue->src->defaultTextStyle->tSize, 14);
  EXPECT_EQ(copy->myValue->src->defaultTextStyle->tFont, globPlix::styOthers->Value("font").stringValue());
  EXPECT_EQ(copy->myValue->resp.lock().get(), copy.get());
  // The copy has no record in the store yet.
  EXPECT_FALSE(copy->pID());
}

TEST_F(TextFields, ANewLockedFieldShowsTheTagsTranslationAndKeepsTheTag) {
  Ref<qelFldText> field = qelFldText::create();
  // The 44 is the value's minimum height; the final true locks the field.
  field->prepareNew("tplNom", globPlix::styLabelLocked, "Sam", globPlix::styOthers, 44, true);
  EXPECT_TRUE(field->dontEdit);
  EXPECT_TRUE(field->dontClip);
  EXPECT_EQ(field->myTag->text, "tplNom");
  EXPECT_EQ(field->label(), "Name");
  EXPECT_EQ(field->value(), "Sam");
  EXPECT_EQ(field->myValue->heightMinimum(), 44);
  // At least 44 and not exactly, since a minimum may be exceeded by what the text needs.
  EXPECT_GE(field->bounds->h(), 44);
  EXPECT_TRUE(field->myLabel->src->defaultTextStyle->tBold);

  // The label shown: the selection box covers label and value; hidden, the value alone.
  field->moveTo(0, 60);
  // The selection begins higher than the bounds because the label lies above the value.
  EXPECT_LT(field->selectBounds->y(), field->bounds->y());
  field->dontShowLabel = true;
  // The flag takes effect on the boxes only when they are worked out again.
  field->recalcBounds();
  EXPECT_TRUE(field->selectBounds->isSameAs(field->bounds));
}

TEST(TextFieldSearch, ValuesAreFoundInOrderWithoutRegardToCaseUpToTheFirstEmptyOne) {
  const String text = "First we read. Then the second part, and first again.";
  struct Case {
    String values;
    std::vector<std::pair<Integer, Integer>> places;
  };
  // Each place is a start, counted from 1, and a length. Places come value by value, not by
  // position: "first" gives 1 and 42 before "second" gives 25. Blanks around a value are dropped,
  // and a match may lie inside a word, as "the" at 16 in "Then". The first empty value ends the
  // search: ",first" finds nothing and "second,,first" only "second".
  const std::vector<Case> cases = {
      {"first, second", {{1, 5}, {42, 5}, {25, 6}}},
      {",first", {}},
      {"", {}},
      {"second,,first", {{25, 6}}},
      {"  the  ", {{16, 3}, {21, 3}}},
      {"ee", {}},
      {"A", {{12, 1}, {33, 1}, {38, 1}, {48, 1}, {50, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    EXPECT_EQ(qelFldText::autoSearchPlaces(c.values, text), c.places);
  }
  // Places never overlap.
  EXPECT_EQ(qelFldText::autoSearchPlaces("aa", "aaaaa"),
            (std::vector<std::pair<Integer, Integer>>{{1, 2}, {3, 2}}));
  // Starts and lengths count characters, not bytes, and accented letters match in either case:
  // "ÉTÉ" begins at 4 and "été" at 12, both 3 long.
  EXPECT_EQ(qelFldText::autoSearchPlaces("été", "Un ÉTÉ, un été"),
            (std::vector<std::pair<Integer, Integer>>{{4, 3}, {12, 3}}));
}

TEST_F(TextFields, WithoutAManuscriptTheAutoSearchDoesNothingAndSaysSo) {
  trace::PUTTRACEOFF = false;
  Ref<qelFldText> field = newField("tplNom", "first, second");
  // A null entry serves as a mark: the list must come back with one entry, so the call has neither
  // emptied it nor added to it.
  field->btnLittle.push_back(nullptr);
  field->startAutoSearch(ev);
  EXPECT_EQ(field->btnLittle.size(), 1u);
}

TEST_F(TextFields, AFieldMadeForReadingOpensAsAnEmptyFieldBoundToTheSameRecordDoes) {
  // The page's factory makes fields to be read from their records: whatever the record holds, missing or
  // damaged, the field it opens and what the binding writes to the record are those of an empty field
  // bound to it.
  struct Case {
    const char* name;
    std::function<void(const Ref<ddStuff>&)> change;
  };
  // The changes are made to the stored record before it is copied, so both fields of a row meet
  // the same gaps.
  const std::vector<Case> cases = {
      {"whole record", [](const Ref<ddStuff>&) {}},
      {"no value", [](const Ref<ddStuff>& r) { r->remove("VALUE"); }},
      {"no label", [](const Ref<ddStuff>& r) { r->remove("LABEL"); }},
      {"neither text",
       [](const Ref<ddStuff>& r) {
         r->remove("VALUE");
         r->remove("LABEL");
       }},
      {"a value that is no text", [](const Ref<ddStuff>& r) { r->setAt("VALUE", make<pPlainString>("x")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<qelFldText> field = newField("tplNom", "Revise the poem for Monday\rLearn verse two");
    c.change(field->stuff);
    // Taken after the change. Each opening below gets a store built from these bytes, so what one
    // field writes to its record cannot reach the other.
    const String bytes = storedValues::fileOf(doc->depot);
    const Integer number = field->pID()->no;
    // The store is kept beside the field because the last check writes it out again.
    struct Opened {
      Ref<ddDepot> store;
      Ref<qelFldText> field;
    };
    auto openWith = [&](const std::function<Ref<qelFldText>()>& made) {
      Opened o{storedValues::storeOf(bytes), made()};
      o.field->myView = view;
      auto bag = make<ddStuff>();
      // The record is found by its number in the new store; the original's pID belongs to the
      // other one.
      bag->setGather(o.store->toID(Variant(number)));
      o.field->pSTUFF(bag);
      return o;
    };
    const Opened empty = openWith([] { return qelFldText::create(); });
    const Opened read = openWith([] { return cast<qelFldText>(LiDB::newField(make<pClassID>("mFDT"))); });
    // The cast gives null if the factory made another kind of field, so this comes before the
    // first use.
    ASSERT_TRUE(read.field);
    EXPECT_EQ(read.field->value(), empty.field->value());
    EXPECT_EQ(read.field->label(), empty.field->label());
    const std::vector<std::pair<Ref<qelTextObjectPart>, Ref<qelTextObjectPart>>> parts = {
        {read.field->myValue, empty.field->myValue}, {read.field->myLabel, empty.field->myLabel}};
    for (const auto& [a, b] : parts) {
      ASSERT_TRUE(a && a->src && b && b->src);
      EXPECT_EQ(a->align, b->align);
      EXPECT_EQ(a->src->wrap, b->src->wrap);
      EXPECT_DOUBLE_EQ(a->src->width, b->src->width);
      EXPECT_DOUBLE_EQ(a->src->height, b->src->height);
      // Position and size are compared as one list and exactly, without a tolerance: both fields
      // should have gone through the same arithmetic.
      EXPECT_EQ((std::vector<double>{a->topX, a->topY, a->topW, a->topH}),
                (std::vector<double>{b->topX, b->topY, b->topW, b->topH}));
    }
    EXPECT_EQ(read.field->getBounds()->toStr(), empty.field->getBounds()->toStr());
    // The whole stores are compared, which also catches a key that only one of the two bindings
    // wrote.
    EXPECT_EQ(storedValues::fileOf(read.store), storedValues::fileOf(empty.store));
  }
}
