// The record field's stored form, read and written: the flag array and its damaged forms, the label tag,
// the palette it falls back to, its style keys, and a record whose every key is damaged.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/bGraphics.h"
#include "recordsSupport.h"
#include "store/ddArrayDouble.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/records/LiDB.h"

namespace {

// Stores a text field, damages or replaces keys of its record, opens the record with a new field,
// and compares what was read and what the next save writes. The path is the same in most tests:
// newField makes the field, savedRecord gives its record, open binds a second field to it. Both
// fields then share one record in the document's store, so a change made through one bag is seen
// by the other. The helpers here turn a stored flag array into plain integers and back, and reopen
// a record with a single key changed.
class FieldRecords : public recordsTest::Fields {
 protected:
  // Anything that is not a ddArray gives an empty vector, just as an empty array does, so a check
  // for eleven entries also proves that an array was stored. uBound is the last index, hence the
  // loop's <=.
  static std::vector<Integer> entries(const Variant& stored) {
    std::vector<Integer> out;
    if (auto a = stored.objectAs<ddArray>())
      for (Integer i = 0; i <= a->uBound(); ++i) out.push_back(a->get(i));
    return out;
  }
  static Ref<ddArray> arrayOf(const std::vector<Integer>& values) {
    auto a = make<ddArray>();
    for (Integer v : values) a->append(v);
    return a;
  }
  // The field's record in the document's store, with one key replaced, opened by a new field.
  Ref<qelFldText> openWith(const Ref<qelFldText>& field, const String& key, const Variant& value) {
    auto bag = make<ddStuff>();
    // The bag is tied to the record first and the key replaced after, so the other keys are still
    // read from the field's own record.
    bag->setGather(field->pID());
    bag->setAt(key, value);
    return open(bag);
  }
};

// A view that counts the changes its fields report.
class CountingView : public qelView {
 public:
  // Counts the calls of internalChange whatever their arguments, so a test sees how often a field
  // reported and not what it reported.
  Integer changes = 0;
  void internalChange(const Ref<uiEvent>&, const Variant&) override { ++changes; }
};

}  // namespace

TEST_F(FieldRecords, TheFlagArrayIsEmptyUntilTheFirstSaveThenElevenEntries) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  EXPECT_EQ(field->decorationCode, 1);
  ASSERT_TRUE(field->dataID);
  EXPECT_FALSE(field->dataID->isNotEmpty());
  // Compares the two pointers, not the contents: until the first save the record's key holds the
  // very array the field keeps in dataID.
  EXPECT_EQ(field->stuff->at("TXTFLDBOOLEANS").objectAs<ddArray>().get(), field->dataID.get());

  field->hidden = true;
  field->decorationCode = 3;
  // In the saved array index 3 is hidden and index 10 the decorationCode, here 3 instead of the
  // initial 1. The 1 at index 8 was not set by this test; the field opened from the record has
  // dontDrag.
  Ref<ddStuff> saved = savedRecord(field);
  EXPECT_EQ(entries(saved->at("TXTFLDBOOLEANS")), (std::vector<Integer>{0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3}));
  Ref<qelFldText> again = open(saved);
  EXPECT_TRUE(again->hidden);
  EXPECT_TRUE(again->dontDrag);
  EXPECT_EQ(again->decorationCode, 3);
  EXPECT_EQ(again->myKind()->k4, "mFDT");
}

// Each row gives a stored value and the flags expected from it. Index 0 is dontEdit, 1 dontSelect,
// 3 hidden, 7 dontClip and 10 the decorationCode. Index 7 does not decide alone: a 1 there is
// dropped when index 0 is 0, and a locked field has dontClip even when index 7 is 0.
TEST_F(FieldRecords, StoredFlagArraysOpenAsTheirEntriesSay) {
  struct Case {
    String what;
    Variant stored;
    bool dontEdit, dontClip, hidden, dontSelect;
    Integer decoration;
  };
  // The same eleven entries held as doubles must be read like integers: 1 at index 0, 1 at index 3
  // and 4 at index 10 open as locked, hidden and decoration 4.
  auto doubles = make<ddArrayDouble>();
  for (Integer v : {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4}) doubles->append(v);
  // Ten entries leave index 10 out and give decoration 0, while an empty array or a value that is
  // no array leaves the new field's 1. Entries past index 10, such as the two nines, are ignored.
  const std::vector<Case> cases = {
      {"ten entries", Variant(arrayOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), false, false, false, false, 0},
      {"dontClip stored but unlocked", Variant(arrayOf({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2})), false, false,
       false, false, 2},
      {"locked label", Variant(arrayOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})), true, true, false, false, 2},
      {"longer than eleven", Variant(arrayOf({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 3, 9, 9})), false, false, true,
       true, 3},
      {"an array of doubles", Variant(doubles), true, true, true, false, 4},
      {"no array at all", Variant(String("flags")), false, false, false, false, 1},
      {"empty", Variant(arrayOf({})), false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<qelFldText> field = newField("tplNom", "Sam");
    // The restrictions say the opposite: the flag array is read after them and wins.
    field->stuff->setAt("OBJECTrestrictions", Variant(arrayOf({c.dontSelect ? 0 : 1, 1, 1, 0})));
    Ref<qelFldText> again = openWith(field, "TXTFLDBOOLEANS", c.stored);
    EXPECT_EQ(again->dontEdit, c.dontEdit);
    EXPECT_EQ(again->dontClip, c.dontClip);
    EXPECT_EQ(again->hidden, c.hidden);
    EXPECT_EQ(again->decorationCode, c.decoration);
    // In these two rows the stored value holds no flags that could win over the restrictions, so
    // dontSelect is not compared with the table.
    if (c.what != "no array at all" && c.what != "empty") {
      EXPECT_EQ(again->dontSelect, c.dontSelect);
    }
    // Whatever was stored, the next save writes the eleven entries whole.
    Ref<ddStuff> saved = savedRecord(field);
    // The record is read through the first field, whose own decorationCode was never touched, yet
    // the entries expected are those the second field opened with: both are bound to the same pID.
    const std::vector<Integer> written = entries(saved->at("TXTFLDBOOLEANS"));
    // The size must be asserted before the two lines below index the vector.
    ASSERT_EQ(written.size(), 11u);
    EXPECT_EQ(written[10], c.decoration);
    EXPECT_EQ(written[3], c.hidden ? 1 : 0);
  }
}

TEST_F(FieldRecords, ALabelLeftAsAKeysTextKeepsTheKeyAndATypedOneLosesIt) {
  // Two keys with one text, the other one first, as a page kind's name and a card's title.
  generalUtils::MUdef("tstShelfKind", "Shelf mark", "Cote du rayon");
  // The order of the two definitions matters: looking for a key by the text "Shelf mark" finds
  // tstShelfKind, defined first. Only a field that already carries tstShelfTitle keeps the later
  // key.
  generalUtils::MUdef("tstShelfTitle", "Shelf mark", "Cote du rayon");
  const String shelf = generalUtils::MU("tstShelfTitle");
  struct Case {
    String what, tag, label, kept;
  };
  // The field's own tag is tried first, then the other keys, and with no match the tag becomes
  // empty. So "Nome" on tplNom gives an empty tag, while the text of tplTit typed on tplNom gives
  // tplTit.
  const std::vector<Case> cases = {
      {"a label left as its key's text", "tplNom", generalUtils::MU("tplNom"), "tplNom"},
      {"its key's text, which an earlier key has too", "tstShelfTitle", shelf, "tstShelfTitle"},
      {"the earlier key's own label", "tstShelfKind", shelf, "tstShelfKind"},
      {"a typed label", "tplNom", "Nome", ""},
      {"a typed label that is another key's text", "tplNom", generalUtils::MU("tplTit"), "tplTit"},
      {"a typed label that is a shared text", "tplNom", shelf, "tstShelfKind"},
      {"a tag that is no key, typed as the label", "tstNoSuchKey", "tstNoSuchKey", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<qelFldText> field = newField(c.tag, "Sam");
    field->setLabel(c.label);
    // The tag is looked at once the field has lost the focus, after the new label is in place.
    field->focusLoosing(ev);
    EXPECT_EQ(field->myTag->text, c.kept);
  }

  Ref<qelFldText> field = newField("tplNom", "Sam");
  EXPECT_EQ(field->label(), "Name");
  EXPECT_TRUE(field->isLabel("nAmE"));
  EXPECT_FALSE(field->isLabel("Names"));
}

TEST_F(FieldRecords, OnlyTheFieldsOwnStyleKeysAreReportedToTheView) {
  auto counting = make<CountingView>();
  Ref<qelFldText> field = newField("tplNom", "Sam");
  field->myView = counting;
  // While another editor is in edition the field leaves text styles to it: only its own keys remain.
  canvas->theEditor = pageTest::textEditor();
  // Bold and size are text styles, so with another editor active they must not reach the view as a
  // change of this field.
  field->styleApply(ev, make<someParams>(std::initializer_list<Variant>{"bold", true, "size", Integer(20)}));
  EXPECT_EQ(counting->changes, 0);
  field->styleApply(ev, make<someParams>(std::initializer_list<Variant>{"decorationCode", Integer(4)}));
  EXPECT_EQ(counting->changes, 1);
  EXPECT_EQ(field->decorationCode, 4);
  field->styleApply(ev, make<someParams>(std::initializer_list<Variant>{"sideLabel", true}));
  EXPECT_EQ(counting->changes, 2);
  EXPECT_TRUE(field->sideLabel);
  // Both values set above must come back from the extraction, though they were applied in separate
  // calls.
  Ref<someParams> got = field->styleExtract(ev, nullptr);
  EXPECT_EQ(got->Value("decorationCode").integerValue(), 4);
  EXPECT_TRUE(got->Value("sideLabel").booleanValue());
  canvas->theEditor = nullptr;
}

TEST_F(FieldRecords, AFieldWithoutPaletteTakesTheSharedZon1AndKeepsIt) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  // The palette is missing until something needs it; the draw below fills it in.
  EXPECT_FALSE(field->myPalette);
  Ref<Picture> pic = Picture::create(200, 120, 32);
  field->draw(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()), nullptr);
  ASSERT_TRUE(field->myPalette);
  // Pointer equality shows that the field holds the shared palette object itself and not a copy
  // with equal colours.
  EXPECT_EQ(field->myPalette.get(), LiDB::newLiDBcolorPalette("zon1").get());
  EXPECT_EQ(field->palette().get(), field->myPalette.get());
}

TEST_F(FieldRecords, AHostileRecordOpensDrawsAndSavesSoundly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Ref<qelFldText> field = newField("tplNom", "Sam");
  field->moveTo(40, 90);
  auto bag = make<ddStuff>();
  bag->setGather(field->pID());
  bag->setAt("POSITION", Variant(String("here")));
  bag->setAt("LABEL", Variant(make<pPlainString>("not styled")));
  bag->setAt("LABEL_MINDIM", Variant(make<pPoint>(nan, nan)));
  // 1e300 is finite, so a test for NaN or infinity alone would let it through; that is why the
  // checks below also ask for a height of at most 100000.
  bag->setAt("VALUE_MINDIM", Variant(make<pPoint>(1e300, 1e300)));
  bag->setAt("LABELTAG", Variant(make<ddArray>()));
  bag->setAt("TXTFLDBOOLEANS", Variant(String("flags")));
  bag->setAt("VALUE", Variant(Integer(7)));

  Ref<qelFldText> again = open(bag);
  EXPECT_TRUE(std::isfinite(again->loc->x));
  for (const Ref<qelTextObjectPart>& part : {again->myLabel, again->myValue}) {
    ASSERT_TRUE(part->minDim);
    EXPECT_TRUE(std::isfinite(part->minDim->y));
    EXPECT_LE(part->minDim->y, 100000);
    EXPECT_TRUE(std::isfinite(part->topH));
  }
  // No pixel is compared here: the loop passes if the selected field can be drawn at both zooms,
  // with a finder given, from the sizes it opened with.
  for (double zoom : {1.0, 2.0}) {
    auto ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<Picture> pic = Picture::create(300, 200, 32);
    again->isSelected = true;
    again->draw(ev, make<bGraphics>(pic->Graphics(), ctx), make<bGraphics>(pic->Graphics(), ctx));
  }

  // The save must put values of the right type in place of the damaged ones: POSITION was a text
  // and is a pPoint again, LABELTAG was an array and is a pPlainString again.
  Ref<ddStuff> saved = savedRecord(again);
  EXPECT_TRUE(saved->at("POSITION").objectAs<pPoint>());
  EXPECT_TRUE(saved->at("LABEL").objectAs<pTextPresenter>());
  EXPECT_TRUE(saved->at("VALUE").objectAs<pTextPresenter>());
  Ref<pPoint> dim = saved->at("LABEL_MINDIM").objectAs<pPoint>();
  ASSERT_TRUE(dim);
  EXPECT_TRUE(std::isfinite(dim->y));
  Ref<pPoint> valueDim = saved->at("VALUE_MINDIM").objectAs<pPoint>();
  ASSERT_TRUE(valueDim);
  EXPECT_LE(valueDim->y, 100000);
  Ref<pPlainString> tag = saved->at("LABELTAG").objectAs<pPlainString>();
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->text, again->myTag->text);
  EXPECT_EQ(entries(saved->at("TXTFLDBOOLEANS")).size(), 11u);
  // Opening the saved record once more shows that it can be read back with the same
  // decorationCode.
  Ref<qelFldText> third = open(saved);
  EXPECT_EQ(third->decorationCode, again->decorationCode);
}

TEST_F(FieldRecords, AnOutOfRangeMinimumSizeOpensAsTheFieldWithoutOne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Ref<qelFldText> field = newField("tplNom", "Sam");
  auto bag = make<ddStuff>();
  bag->setGather(field->pID());
  bag->remove("LABEL_MINDIM");
  bag->remove("VALUE_MINDIM");
  // The model for the comparisons: the same record opened with neither minimum size in it.
  Ref<qelFldText> plain = open(bag);
  ASSERT_TRUE(plain->myValue->minDim && plain->myLabel->minDim && plain->bounds);
  // One bad coordinate is enough to drop the whole pair: in 200000 by 30 the height is in range,
  // yet both x and y must equal the model's.
  const struct {
    const char* key;
    double x, y;
  } cases[] = {{"VALUE_MINDIM", 1e300, 1e300},
               {"VALUE_MINDIM", 200000, 30},
               {"VALUE_MINDIM", -5, 20},
               {"LABEL_MINDIM", 1e300, 1e300},
               {"LABEL_MINDIM", nan, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.key) + " " + Str(c.x) + " " + Str(c.y));
    Ref<qelFldText> again = openWith(field, c.key, Variant(make<pPoint>(c.x, c.y)));
    // Both parts are compared in every row, so a damaged label size may not disturb the value's
    // size either.
    for (const auto& [part, model] :
         {std::pair{again->myValue, plain->myValue}, {again->myLabel, plain->myLabel}}) {
      EXPECT_EQ(part->minDim->x, model->minDim->x);
      EXPECT_EQ(part->minDim->y, model->minDim->y);
    }
    EXPECT_EQ(again->bounds->h(), plain->bounds->h());
    EXPECT_EQ(again->bounds->w(), plain->bounds->w());
  }
  // A size in range is kept.
  Ref<qelFldText> kept = openWith(field, "VALUE_MINDIM", Variant(make<pPoint>(150, 60)));
  EXPECT_EQ(kept->myValue->minDim->y, 60);
}

TEST_F(FieldRecords, ALabelTakesAChangeOfLetterCaseOnly) {
  Ref<qelFldText> field = newField("tplNom", "Sam");
  // isLabel ignores letter case, so a setLabel that skipped every label isLabel accepts would
  // leave "paris" here.
  field->setLabel("paris");
  field->setLabel("Paris");
  EXPECT_EQ(field->label(), "Paris");
}
