// The text field: its value as plain text, the older class code, copies for new records, new fields, and
// the auto-search of its comma-separated values.

#include <gtest/gtest.h>

#include "foundation/trace.h"
#include "recordsSupport.h"
#include "store/pClassID.h"
#include "text/textPresenter.h"

namespace {
using TextFields = recordsTest::Fields;
}  // namespace

TEST_F(TextFields, AValueOfTwoParagraphsReadsBackWithOneCarriageReturn) {
  Ref<qelFldText> field = newField("tplNom", "first line");
  field->setValue("Revise the poem\rLearn verse two");
  EXPECT_EQ(field->myValue->src->chops.size(), 2u);
  EXPECT_EQ(field->value(), "Revise the poem\rLearn verse two");

  // The same text in other letters changes nothing, styles included.
  Ref<textPresenter> before = field->myValue->src;
  field->myValue->src->pasteStyle(1, 6, make<someParams>(std::initializer_list<Variant>{"bold", true}));
  field->setValue("REVISE THE POEM\rlearn verse two");
  EXPECT_EQ(field->myValue->src.get(), before.get());
  EXPECT_EQ(field->value(), "Revise the poem\rLearn verse two");
  EXPECT_TRUE(field->myValue->src->styleExtract(2, nullptr)->Value("bold").booleanValue());
}

TEST_F(TextFields, AFieldStoredAsMfldOpensAsATextFieldAndKeepsItsCode) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  field->stuff->setAt("CLASS", Variant(make<pClassID>("mFLD")));
  Ref<ddStuff> saved = savedRecord(field);
  Ref<qelFldText> again = open(saved);
  EXPECT_EQ(again->myKind()->k4, "mFLD");
  EXPECT_EQ(again->value(), "Sam");
  Ref<ddStuff> savedAgain = savedRecord(field);
  EXPECT_EQ(savedAgain->at("CLASS").objectAs<pClassID>()->k4, "mFLD");
}

TEST_F(TextFields, ATemplateCopyKeepsLabelTagFlagsAndBoxWithAnEmptyValueInTheValueStyle) {
  Ref<qelFldText> field = newField("tplTit", "The lighthouse", true);
  field->hidden = true;
  field->decorationCode = 4;
  field->sideLabel = true;
  field->moveAndResize(30, 80, 150, 0);
  Ref<qelFldText> copy = cast<qelFldText>(field->cloneTemplate());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->label(), "Title");
  EXPECT_EQ(copy->myTag->text, "tplTit");
  EXPECT_NE(copy->myTag.get(), field->myTag.get());
  EXPECT_TRUE(copy->hidden);
  EXPECT_TRUE(copy->dontEdit);
  EXPECT_TRUE(copy->sideLabel);
  EXPECT_EQ(copy->decorationCode, 4);
  EXPECT_TRUE(copy->bounds->isSameAs(field->bounds));
  EXPECT_EQ(copy->value(), "");
  EXPECT_EQ(field->value(), "The lighthouse");
  EXPECT_EQ(copy->myValue->src->defaultTextStyle->tSize, 14);
  EXPECT_EQ(copy->myValue->src->defaultTextStyle->tFont, globPlix::styOthers->Value("font").stringValue());
  EXPECT_EQ(copy->myValue->resp.lock().get(), copy.get());
  EXPECT_FALSE(copy->pID());
}

TEST_F(TextFields, ANewLockedFieldShowsTheTagsTranslationAndKeepsTheTag) {
  Ref<qelFldText> field = qelFldText::create();
  field->prepareNew("tplNom", globPlix::styLabelLocked, "Sam", globPlix::styOthers, 44, true);
  EXPECT_TRUE(field->dontEdit);
  EXPECT_TRUE(field->dontClip);
  EXPECT_EQ(field->myTag->text, "tplNom");
  EXPECT_EQ(field->label(), "Name");
  EXPECT_EQ(field->value(), "Sam");
  EXPECT_EQ(field->myValue->heightMinimum(), 44);
  EXPECT_GE(field->bounds->h(), 44);
  EXPECT_TRUE(field->myLabel->src->defaultTextStyle->tBold);

  // The label shown: the selection box covers label and value; hidden, the value alone.
  field->moveTo(0, 60);
  EXPECT_LT(field->selectBounds->y(), field->bounds->y());
  field->dontShowLabel = true;
  field->recalcBounds();
  EXPECT_TRUE(field->selectBounds->isSameAs(field->bounds));
}

TEST(TextFieldSearch, ValuesAreFoundInOrderWithoutRegardToCaseUpToTheFirstEmptyOne) {
  const String text = "First we read. Then the second part, and first again.";
  struct Case {
    String values;
    std::vector<std::pair<Integer, Integer>> places;
  };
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
  EXPECT_EQ(qelFldText::autoSearchPlaces("été", "Un ÉTÉ, un été"),
            (std::vector<std::pair<Integer, Integer>>{{4, 3}, {12, 3}}));
}

TEST_F(TextFields, WithoutAManuscriptTheAutoSearchDoesNothingAndSaysSo) {
  trace::PUTTRACEOFF = false;
  Ref<qelFldText> field = newField("tplNom", "first, second");
  field->btnLittle.push_back(nullptr);
  field->startAutoSearch(ev);
  EXPECT_EQ(field->btnLittle.size(), 1u);
}
