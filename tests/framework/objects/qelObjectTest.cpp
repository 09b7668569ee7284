// Page objects bound to their store records: what binding stores and reads, the restrictions carried
// through a save, paint styles, damaged records, copies and the hooks' base behaviour.

#include <gtest/gtest.h>

#include "foundation/traceCapture.h"
#include "framework/objects/objectSupport.h"
#include "graphics/gridSystem.h"
#include "store/pPaintStyle.h"
#include "store/storedValueSupport.h"

using objectTest::Thing;
using objectTest::thing;

namespace {
class ObjectBinding : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  Ref<ddDepot> store = make<ddDepot>();

  // A fresh bag over the object's record in the store.
  static Ref<ddStuff> bagOf(const Ref<ddID>& id) {
    auto bag = make<ddStuff>();
    bag->setGather(id);
    return bag;
  }
  // The store as it reads back from its file.
  Ref<ddDepot> saved() const { return storedValues::storeOf(storedValues::fileOf(store)); }
  static std::vector<Integer> valuesOf(const Variant& v) {
    auto a = v.objectAs<ddArray>();
    return a ? a->aPRIV : std::vector<Integer>{-999};
  }
};
}  // namespace

TEST_F(ObjectBinding, ANewPlainObjectStoresItsClassAndItsFourRestrictionsAtTheSave) {
  auto obj = make<qelObject>();
  auto id = store->asID("box");
  obj->setPID(id);
  EXPECT_TRUE(obj->toolSheep);
  auto bag = bagOf(id);
  auto code = bag->at("CLASS").objectAs<pClassID>();
  ASSERT_TRUE(code);
  EXPECT_EQ(code->k4, "vOBJ");
  EXPECT_EQ(valuesOf(bag->at("OBJECTrestrictions")), std::vector<Integer>{});
  EXPECT_TRUE(bag->at("PAINTSTYLE").isNil());

  // The flags are stored with the values they have when the store is written.
  obj->dontClip = true;
  obj->dontQuestion = true;
  auto reread = bagOf(saved()->asID("box"));
  EXPECT_EQ(valuesOf(reread->at("OBJECTrestrictions")), (std::vector<Integer>{0, 1, 0, 1}));
  EXPECT_EQ(reread->at("CLASS").objectAs<pClassID>()->k4, "vOBJ");
  EXPECT_TRUE(reread->at("PAINTSTYLE").isNil());
}

TEST_F(ObjectBinding, OpeningReadsTheRestrictionsTheRecordHolds) {
  struct Case {
    const char* name;
    std::vector<Integer> stored;
    bool select, clip, drag, question;
  };
  // The object starts with dontDrag and dontQuestion set, as a kind's constructor could.
  const std::vector<Case> cases = {
      {"empty array keeps the constructor's flags", {}, false, false, true, true},
      {"two values clear the other two", {1, 1}, true, true, false, false},
      {"four values", {0, 1, 1, 0}, false, true, true, false},
      {"any value but 0 is true", {-7, 0, 2, 99}, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto id = store->asID(String("o ") + c.name);
    auto array = make<ddArray>();
    array->aPRIV = c.stored;
    bagOf(id)->setAt("OBJECTrestrictions", array);
    bagOf(id)->setAt("CLASS", make<pClassID>("nOTE"));

    auto obj = make<qelObject>();
    obj->dontDrag = true;
    obj->dontQuestion = true;
    obj->pSTUFF(bagOf(id));
    EXPECT_EQ(obj->dontSelect, c.select);
    EXPECT_EQ(obj->dontClip, c.clip);
    EXPECT_EQ(obj->dontDrag, c.drag);
    EXPECT_EQ(obj->dontQuestion, c.question);
    // The stored code wins over the kind's own.
    EXPECT_EQ(obj->kind->k4, "nOTE");
    EXPECT_TRUE(obj->pID() == id);
  }
}

TEST_F(ObjectBinding, AValueOfAnotherKindIsTakenAsMissing) {
  struct Case {
    const char* key;
    Variant stored;
  };
  const std::vector<Case> cases = {
      {"CLASS", "vOBJ"},
      {"CLASS", Variant(make<ddArray>())},
      {"OBJECTrestrictions", Integer(5)},
      {"OBJECTrestrictions", Variant(make<pClassID>("xxxx"))},
      {"PAINTSTYLE", "1:0.0.0:NIL"},
      {"PAINTSTYLE", Variant(make<ddArray>())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.key) + " holding " + c.stored.stringValue());
    auto id = store->asIDsystem();
    bagOf(id)->setAt(c.key, c.stored);
    TraceCapture traces;
    auto obj = make<qelObject>();
    obj->paintInfo = make<paintStyle>();
    obj->paintInfo->lineSize = 3;
    obj->pSTUFF(bagOf(id));

    ASSERT_TRUE(obj->kind);
    EXPECT_EQ(obj->kind->k4, "vOBJ");
    ASSERT_TRUE(obj->saveRestrictionsID);
    EXPECT_TRUE(isA<pPaintStyle>(obj->paintInfo));
    EXPECT_EQ(obj->paintInfo->lineSize, 3);
    bool named = false;
    for (const String& line : traces.lines())
      named = named || line.find(String("\"") + c.key + "\"") != String::npos;
    EXPECT_TRUE(named);
    // The record now holds what the object uses, so the next save writes a sound record.
    auto bag = bagOf(id);
    EXPECT_TRUE(bag->at("CLASS").objectAs<pClassID>() == obj->kind);
    EXPECT_TRUE(bag->at("OBJECTrestrictions").objectAs<ddArray>() == obj->saveRestrictionsID);
    EXPECT_TRUE(bag->at("PAINTSTYLE").objectAs<pPaintStyle>() == obj->paintInfo);
  }
}

TEST_F(ObjectBinding, APaintStyleIsStoredAsACopyAndReadBack) {
  auto obj = make<qelObject>();
  auto style = make<paintStyle>();
  style->lineSize = 4;
  obj->paintInfo = style;
  auto id = store->asID("styled");
  obj->setPID(id);
  auto stored = bagOf(id)->at("PAINTSTYLE").objectAs<pPaintStyle>();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(obj->paintInfo == stored);
  EXPECT_FALSE(stored == style);
  EXPECT_EQ(stored->lineSize, 4);

  // A change after binding is what the save writes.
  obj->paintInfo->lineSize = 7;
  auto opened = make<qelObject>();
  opened->paintInfo = make<paintStyle>();
  auto reread = saved();
  opened->pSTUFF(bagOf(reread->asID("styled")));
  EXPECT_EQ(opened->paintInfo->lineSize, 7);
  EXPECT_TRUE(isA<pPaintStyle>(opened->paintInfo));
}

TEST_F(ObjectBinding, AnObjectWithoutPaintStyleNeitherReadsNorWritesOne) {
  auto id = store->asID("plain");
  bagOf(id)->setAt("PAINTSTYLE", make<pPaintStyle>());
  auto obj = make<qelObject>();
  obj->pSTUFF(bagOf(id));
  EXPECT_FALSE(obj->paintInfo);

  auto fresh = make<qelObject>();
  auto other = store->asID("fresh");
  fresh->setPID(other);
  EXPECT_TRUE(bagOf(other)->at("PAINTSTYLE").isNil());
}

TEST_F(ObjectBinding, RebindingToItsOwnIdentifierKeepsTheRowsAndAnotherMarksThemDead) {
  auto obj = make<qelObject>();
  obj->paintInfo = make<paintStyle>();
  auto first = store->asID("first");
  obj->setPID(first);
  obj->paintInfo->lineSize = 5;
  obj->dontClip = true;

  obj->setPID(store->asID("first"));
  EXPECT_GT(bagOf(saved()->asID("first"))->count(), 0);

  auto second = store->asID("second");
  obj->setPID(second);
  EXPECT_TRUE(obj->pID() == second);
  auto reread = saved();
  EXPECT_EQ(bagOf(reread->asID("first"))->count(), 0);
  // Everything the object holds moves to the new record, its paint style too.
  auto bag = bagOf(reread->asID("second"));
  EXPECT_EQ(bag->at("CLASS").objectAs<pClassID>()->k4, "vOBJ");
  EXPECT_EQ(valuesOf(bag->at("OBJECTrestrictions")), (std::vector<Integer>{0, 1, 0, 0}));
  auto style = bag->at("PAINTSTYLE").objectAs<pPaintStyle>();
  ASSERT_TRUE(style);
  EXPECT_EQ(style->lineSize, 5);

  // Nil unbinds and marks the rows dead.
  obj->setPID(nullptr);
  EXPECT_FALSE(obj->pID());
  EXPECT_FALSE(obj->stuff);
  EXPECT_EQ(bagOf(saved()->asID("second"))->count(), 0);
}

TEST_F(ObjectBinding, MarkingDeadLeavesTheRecordOutOfTheSaveUntilRevived) {
  auto obj = make<qelObject>();
  auto id = store->asID("kept");
  obj->setPID(id);
  obj->linkMarkDead(true);
  EXPECT_EQ(bagOf(saved()->asID("kept"))->count(), 0);
  EXPECT_TRUE(obj->pID() == id);
  obj->linkMarkDead(false);
  EXPECT_GT(bagOf(saved()->asID("kept"))->count(), 0);
  // Unbound objects ignore it, and nil bags change nothing.
  auto loose = make<qelObject>();
  loose->linkMarkDead(true);
  loose->linkNone();
  loose->pSTUFF(nullptr);
  EXPECT_FALSE(loose->pID());
  EXPECT_FALSE(loose->toolSheep);
}

TEST_F(ObjectBinding, OnlyTheRestrictionArrayIsRefreshedBeforeWriting) {
  auto obj = make<qelObject>();
  obj->setPID(store->asIDsystem());
  obj->dontSelect = true;
  TraceCapture traces;
  auto stranger = make<ddArray>();
  stranger->aPRIV = {9};
  obj->prepareSerialize(stranger);
  EXPECT_EQ(stranger->aPRIV, std::vector<Integer>{9});
  EXPECT_FALSE(traces.lines().empty());
  obj->prepareSerialize(obj->saveRestrictionsID);
  EXPECT_EQ(obj->saveRestrictionsID->aPRIV, (std::vector<Integer>{1, 0, 0, 0}));
}

TEST(ObjectBase, SelectionIsRefusedWhileDontSelectIsSet) {
  auto obj = make<qelObject>();
  obj->setSelected(true);
  EXPECT_TRUE(obj->selected());
  obj->dontSelect = true;
  obj->setSelected(false);
  EXPECT_TRUE(obj->selected());
  obj->dontSelect = false;
  obj->setSelected(false);
  obj->dontSelect = true;
  obj->setSelected(true);
  EXPECT_FALSE(obj->selected());
}

TEST(ObjectBase, MovingAndTouching) {
  auto t = thing("t");
  t->moveTo(3, 4);  // no location: only the bounds are recomputed
  EXPECT_FALSE(t->loc);
  EXPECT_EQ(t->recalcs, 1);
  t->loc = make<bPoint>(0, 0);
  t->moveTo(3, 4);
  EXPECT_EQ(t->loc->x, 3);
  EXPECT_EQ(t->loc->y, 4);
  EXPECT_EQ(t->recalcs, 2);

  // Without bounds nothing touches it.
  EXPECT_FALSE(t->isTouchedBy(make<bRect>(-1e9, -1e9, 2e9, 2e9)));
  EXPECT_FALSE(t->isTouchedBy(make<bPoint>(0, 0)));
  EXPECT_FALSE(make<qelObject>()->isTouchedBy(make<bPoint>(0, 0)));
  t->bounds = make<bRect>(10, 10, 20, 20);
  EXPECT_TRUE(t->isTouchedBy(make<bRect>(25, 25, 50, 50)));
  EXPECT_FALSE(t->isTouchedBy(make<bRect>(31, 0, 5, 5)));
  EXPECT_TRUE(t->isTouchedBy(make<bPoint>(10, 30)));
  EXPECT_FALSE(t->isTouchedBy(make<bPoint>(9, 15)));
  EXPECT_FALSE(t->isTouchedBy(Ref<bPoint>()));
}

TEST(ObjectBase, ACloneCopiesTheSharedStateButNotTheBinding) {
  objectTest::PageStage page;
  storedValues::Factories factories;
  auto store = make<ddDepot>();
  auto obj = make<qelObject>();
  obj->category = 3;
  obj->myView = page.view;
  obj->dontSelect = obj->dontDrag = obj->dontClip = obj->dontQuestion = true;
  obj->paintInfo = make<paintStyle>();
  obj->paintInfo->lineSize = 6;
  obj->setPID(store->asIDsystem());
  obj->isSelected = true;
  obj->flyAround = obj->flewedOver = true;

  auto copy = obj->clone();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->category, 3);
  EXPECT_TRUE(copy->myView.lock() == page.view);
  EXPECT_TRUE(copy->dontSelect && copy->dontDrag && copy->dontClip && copy->dontQuestion);
  EXPECT_FALSE(copy->isSelected || copy->flyAround || copy->flewedOver);
  EXPECT_TRUE(copy->toolSheep);
  EXPECT_FALSE(copy->pID() || copy->stuff || copy->kind || copy->saveRestrictionsID || copy->loc);
  ASSERT_TRUE(copy->paintInfo);
  EXPECT_FALSE(copy->paintInfo == obj->paintInfo);
  EXPECT_EQ(copy->paintInfo->lineSize, 6);
  copy->paintInfo->lineSize = 1;
  EXPECT_EQ(obj->paintInfo->lineSize, 6);

  // Locations are copied by value, and only into an object that has one.
  auto a = thing("a");
  a->loc = make<bPoint>(7, 8);
  auto b = thing("b");
  b->loc = make<bPoint>(0, 0);
  b->becomes(a);
  EXPECT_EQ(b->loc->x, 7);
  EXPECT_FALSE(b->loc == a->loc);
}

TEST(ObjectBase, EditorsSnapPointsAndFocus) {
  auto plain = make<qelObject>();
  EXPECT_FALSE(plain->hasNextEditor(nullptr, false));
  auto t = thing("t");
  t->editor = make<uiEditor>();
  auto other = make<uiEditor>();
  EXPECT_TRUE(t->hasNextEditor(nullptr, false) == t->editor);
  EXPECT_TRUE(t->hasNextEditor(other, true) == t->editor);
  EXPECT_FALSE(t->hasNextEditor(t->editor, false));

  // With an editor: the editor's middle and location; without one: the corners of the bounds.
  auto grid = make<gridSystem>(10, true);
  t->bounds = make<bRect>(10, 20, 30, 40);
  t->editor->topX = 12;
  t->editor->topW = 20;
  t->editor->loc = make<bPoint>(12, 35);
  t->addSnapPoints(grid);
  EXPECT_EQ(grid->gridX, (std::vector<double>{22}));
  EXPECT_EQ(grid->gridY, (std::vector<double>{35}));
  auto bare = make<gridSystem>(10, true);
  auto noEditor = thing("n");
  noEditor->bounds = make<bRect>(1, 2, 3, 4);
  noEditor->addSnapPoints(bare);
  EXPECT_EQ(bare->gridX, (std::vector<double>{1, 4}));
  EXPECT_EQ(bare->gridY, (std::vector<double>{2, 6}));

  objectTest::PageStage page;
  EXPECT_FALSE(t->focusGetting(page.ev));
  t->myView = page.view;
  EXPECT_TRUE(t->focusGetting(page.ev));
  EXPECT_FALSE(t->isTemporary());
  EXPECT_FALSE(t->keyDown(page.ev, "a"));
}

TEST(ObjectBase, NamesAndDumps) {
  auto obj = make<qelObject>();
  EXPECT_EQ(obj->myName(), "<>");
  obj->privID = make<ddID>(Ref<ddDepot>(), 12);
  EXPECT_EQ(obj->myName(), "<12>");
  TraceCapture traces;
  obj->dump("  ");
  EXPECT_TRUE(traces.has("  <12>"));
}

TEST(ObjectBase, StylesTravelThroughTheBag) {
  auto obj = make<qelObject>();
  auto bag = obj->styleExtract(nullptr, nullptr);
  ASSERT_TRUE(bag);
  EXPECT_TRUE(bag->itHas("dontQuestion"));
  EXPECT_FALSE(bag->itHas("lineSize"));

  obj->paintInfo = make<paintStyle>();
  obj->paintInfo->fillColor = nullptr;
  obj->dontQuestion = true;
  auto given = make<someParams>();
  EXPECT_TRUE(obj->styleExtract(nullptr, given) == given);
  EXPECT_TRUE(given->thisAsBoolean("dontQuestion"));
  EXPECT_TRUE(given->thisAsBoolean("noFILL"));
  EXPECT_FALSE(given->HasKey("fillColor"));
  EXPECT_TRUE(given->HasKey("drawColor"));
  EXPECT_EQ(given->Value("lineSize").doubleValue(), 1);

  obj->styleApply(nullptr, make<someParams>(std::initializer_list<Variant>{"dontQuestion", false, "noLINE",
                                                                           true, "lineSize", 2.5}));
  EXPECT_FALSE(obj->dontQuestion);
  EXPECT_FALSE(obj->paintInfo->drawColor);
  EXPECT_EQ(obj->paintInfo->lineSize, 2.5);
  // Missing keys change nothing, and no bag does nothing.
  obj->styleApply(nullptr, make<someParams>());
  obj->styleApply(nullptr, nullptr);
  EXPECT_FALSE(obj->dontQuestion);
  EXPECT_EQ(obj->paintInfo->lineSize, 2.5);
}
