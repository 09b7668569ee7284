// The record: its fields rebuilt from "CONTENT" (members skipped and dropped, their records kept), values
// by label, its copies, the container chain, the dump, and the record opener.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "recordsSupport.h"
#include "store/pClassID.h"
#include "study/records/plixLiDBViewABLE.h"
#include "study/records/qelRecordOpener.h"

namespace {

// The tests build records with the fixture's helpers, write the store out and read it back as a
// second store, then compare what the record opens with what the file lists. The number list is
// read straight from the stored "CONTENT" without building any field, so an entry can be present
// in the file and yet missing from the opened record. A record opened from a store changes what
// that store writes next, so several tests save twice.
class RecordCards : public recordsTest::Records {};

// A card view that notes which record it was asked to show.
class ShowingView : public Object, public plixLiDBViewABLE {
 public:
  // Stays nil until showRecord runs, so a nil value proves that the opener asked for nothing.
  Ref<qelRecord> shown;
  Integer page = -1;
  Ref<LiDBcolorPalette> palette() override { return LiDB::newLiDBcolorPalette("zon1"); }
  Integer currentRecIndex() override { return page; }
  void actionNavig(const Ref<uiEvent>&, const Ref<uiSprite>&, Integer p) override { page = p; }
  void showRecord(const Ref<qelRecord>& record) override { shown = record; }
};

}  // namespace

TEST_F(RecordCards, AMemberWithoutAClassIsSkippedDroppedAtTheNextSaveAndItsRecordKept) {
  Ref<qelRecord> r = record(texts({{"One", "1"}, {"Two", "2"}, {"Three", "3"}}));
  // Taken now because the list saved after the reopening no longer names this field, and its
  // record can then be reached only by number.
  const Integer second = cast<qelField>(r->content->getBlindly(1))->pID()->no;
  cast<qelField>(r->content->getBlindly(1))->stuff->remove("CLASS");
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  // The first save still lists all three numbers; the entry goes only once the record has been
  // opened and its store saved again.
  ASSERT_EQ(listed(reopened, r->pID()->no).size(), 3u);

  Ref<qelRecord> opened = openFrom<qelRecord>(reopened, r->pID()->no);
  EXPECT_EQ(labels(opened->content), (std::vector<String>{"One", "Three"}));
  EXPECT_EQ(opened->value("three"), "3");

  Ref<ddDepot> again = storedValues::storeOf(storedValues::fileOf(reopened));
  const std::vector<Integer> ids = listed(again, r->pID()->no);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], opened->content->getObj(0)->pID()->no);
  // The store writes every record, listed or not: the skipped field's value is still in the file.
  auto kept = make<ddStuff>();
  kept->setGather(again->toID(Variant(second)));
  EXPECT_FALSE(kept->at("VALUE").isNil());
  EXPECT_FALSE(kept->at("TXTFLDBOOLEANS").isNil());
}

TEST_F(RecordCards, AnUnknownCodeASelfReferenceAndADoubleEntryAreSkipped) {
  Ref<qelRecord> r = record(texts({{"One", "1"}, {"Two", "2"}}));
  cast<qelField>(r->content->getBlindly(1))->stuff->setAt("CLASS", Variant(make<pClassID>("zzzz")));
  // The record lists itself, its first field twice and a number the store does not know.
  auto ids = r->contentID;
  // The list is filled with the two fields' own numbers before the bad ones are appended: 2 + 3
  // gives the 5 entries that the assertion below finds in the file.
  r->prepareSerialize(ids);
  ids->append(r->pID()->no);
  ids->append(ids->get(0));
  ids->append(-987654);
  ids->oups.reset();
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  ASSERT_EQ(listed(reopened, r->pID()->no).size(), 5u);

  recordsTest::Traces traces;
  Ref<qelRecord> opened = openFrom<qelRecord>(reopened, r->pID()->no);
  EXPECT_EQ(labels(opened->content), (std::vector<String>{"One"}));
  // Of the five entries only the first "One" is left: the unknown class, the record itself, the
  // repeat and the unknown number are all gone from the second save.
  EXPECT_EQ(listed(storedValues::storeOf(storedValues::fileOf(reopened)), r->pID()->no),
            (std::vector<Integer>{opened->content->getObj(0)->pID()->no}));
}

TEST_F(RecordCards, ValuesGoByTheWholeLabelWithoutRegardToCase) {
  // Two labels differ only in case, so a lookup has to settle on the first, and "Town" is there
  // but empty.
  Ref<qelRecord> r = record(texts({{"Name", "first"}, {"NAME", "second"}, {"Town", ""}}));
  EXPECT_EQ(r->value("NAME"), "first");
  EXPECT_EQ(r->value("name "), "");
  EXPECT_EQ(r->value("Nam"), "");
  EXPECT_FALSE(r->findField("Name "));
  // Compared by object, since value() gives an empty string both for an empty field and for a
  // label that is not found.
  EXPECT_EQ(r->findField("town").get(), r->content->getBlindly(2).get());
  r->setValue("name", "changed");
  EXPECT_EQ(cast<qelField>(r->content->getBlindly(0))->value(), "changed");
  EXPECT_EQ(cast<qelField>(r->content->getBlindly(1))->value(), "second");
  // The trailing space counts as part of the label, so neither this call nor the next finds a
  // field, and both leave the values as they were.
  r->setValue("Name ", "nothing");
  r->setValue("Nowhere", "nothing");
  EXPECT_EQ(cast<qelField>(r->content->getBlindly(0))->value(), "changed");
  EXPECT_EQ(r->value("Nowhere"), "");
}

TEST_F(RecordCards, ATemplateCopyIsEmptyAndAFreeCloneKeepsTheValues) {
  Ref<qelFldText> text = newField("tplNom", "Sam");
  Ref<qelFldChoice> box = newCheckBox("tplTit", "x");
  Ref<qelFldImage> picture = newPictureField("tplNom", filled(30, 20, Color(0x00AA00)));
  picture->setValue("me.png");
  Ref<qelRecord> r = record({text, box, picture});
  // Values other than the defaults, so that the checks can tell a reset from a copy: the template
  // goes back to 0,0 but keeps the bounds, while the clone keeps the location.
  r->loc->becomes(40, 50);
  r->bounds->becomes(1, 2, 300, 40);

  Ref<qelRecord> blank = r->cloneTemplate();
  ASSERT_EQ(blank->content->uBound(), 2);
  EXPECT_EQ(labels(blank->content), labels(r->content));
  EXPECT_EQ(cast<qelFldText>(blank->content->getBlindly(0))->value(), "");
  EXPECT_EQ(cast<qelFldChoice>(blank->content->getBlindly(1))->value(), "");
  EXPECT_FALSE(cast<qelFldImage>(blank->content->getBlindly(2))->myValue->picture());
  EXPECT_EQ(blank->loc->toStr(), make<bPoint>(0, 0)->toStr());
  EXPECT_EQ(blank->bounds->toStr(), r->bounds->toStr());
  EXPECT_FALSE(blank->myView.lock());
  EXPECT_FALSE(blank->pID());
  EXPECT_FALSE(blank->contentID);

  Ref<qelRecord> copy = cast<qelRecord>(r->clone());
  ASSERT_EQ(copy->content->uBound(), 2);
  // The text and the picture field share the tag "tplNom" and so the label; the first in order
  // answers, giving "Sam" and not "me.png".
  EXPECT_EQ(copy->value("Name"), "Sam");
  EXPECT_EQ(copy->value("Title"), "x");
  EXPECT_TRUE(cast<qelFldImage>(copy->content->getBlindly(2))->myValue->picture());
  EXPECT_EQ(copy->loc->toStr(), r->loc->toStr());
  EXPECT_FALSE(copy->pID());
  EXPECT_NE(copy->content->getBlindly(0).get(), text.get());

  // Given an identifier, the copy stores each field as a record of its own.
  cards->newIDforObject(copy);
  for (Integer i = 0; i <= 2; ++i) {
    ASSERT_TRUE(copy->content->getObj(i)->pID());
    // New numbers mean that the copy's fields do not share stored records with the original's.
    EXPECT_NE(copy->content->getObj(i)->pID()->no, r->content->getObj(i)->pID()->no);
  }
  EXPECT_EQ(listed(storedValues::storeOf(storedValues::fileOf(doc->depot)), copy->pID()->no).size(), 3u);
}

TEST_F(RecordCards, BecomingAnotherAppendsItsFieldsAfterTheOwnOnes) {
  Ref<qelRecord> r = record(texts({{"A", "1"}, {"B", "2"}}));
  Ref<qelRecord> other = record(texts({{"C", "3"}, {"D", "4"}, {"E", "5"}}));
  other->bounds->becomes(5, 5, 50, 50);
  // Fields are added, 2 + 3 making 5 in order, but the bounds are replaced; the other record still
  // has its three fields, as its last index of 2 shows.
  r->becomes(other);
  EXPECT_EQ(labels(r->content), (std::vector<String>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(r->bounds->toStr(), other->bounds->toStr());
  EXPECT_EQ(other->content->uBound(), 2);
}

TEST_F(RecordCards, TheContainerChainStopsAtTheRecordItself) {
  Ref<qelRecord> r = record(texts({{"A", "1"}, {"B", "2"}}));
  auto outer = make<qelRecord>();
  r->setContainer(outer);
  EXPECT_EQ(r->container().get(), outer.get());
  EXPECT_EQ(r->content->getObj(1)->container().get(), r.get());
  // A record set as its own container would close the chain into a loop, so the call is ignored
  // and the earlier container stays.
  r->setContainer(r);
  EXPECT_EQ(r->container().get(), outer.get());
}

TEST_F(RecordCards, ANewRecordWithoutFieldsStoresAnEmptyList) {
  Ref<qelRecord> r = record({});
  ASSERT_TRUE(r->contentID);
  // The same array object, not an equal one, is held by the record and by its stored values.
  EXPECT_EQ(r->stuff->at("CONTENT").objectAs<ddArray>().get(), r->contentID.get());
  // The helper also returns nothing when "CONTENT" is missing, so it is the two checks above that
  // prove a list exists.
  EXPECT_TRUE(listed(storedValues::storeOf(storedValues::fileOf(doc->depot)), r->pID()->no).empty());
}

TEST_F(RecordCards, TheOpenerShowsTheRecordOfTheLineClicked) {
  auto cardView = make<ShowingView>();
  auto opener = make<qelRecordOpener>(cardView);
  Ref<qelRecord> r = record(texts({{"A", "1"}}));
  r->indexEditor = opener;
  EXPECT_EQ(r->hasEditor().get(), opener.get());
  EXPECT_TRUE(opener->mouseDown(ev));

  // The two refused cases come before the accepted one because the view never clears what it was
  // shown.
  ev->sp = nullptr;  // empty space between two lines
  opener->mouseUp(ev, ev);
  EXPECT_FALSE(cardView->shown);
  // A field inside the record is not the record's line, so releasing on it shows nothing.
  ev->sp = r->content->getObj(0);
  opener->mouseUp(ev, ev);
  EXPECT_FALSE(cardView->shown);
  ev->sp = r;
  opener->mouseUp(ev, ev);
  EXPECT_EQ(cardView->shown.get(), r.get());
}
