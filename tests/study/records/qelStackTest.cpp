// The record stack: its records and their fields rebuilt on opening, values and fields by label over the
// records, the container chain, the dump, binding without a view, and damaged files that must neither
// loop nor crash and must save a sound file; opening a stack costs what it holds.

#include <gtest/gtest.h>

#include "framework/objects/qelListLayered.h"
#include "platform/Beep.h"
#include "recordsSupport.h"
#include "store/pClassID.h"

namespace {

class RecordStacks : public recordsTest::Records {
 protected:
  // Three records of two text fields "Name" and "Town".
  Ref<qelStack> threeRecords() {
    // The stack first, as a card page makes it, so that its rows lead the file.
    Ref<qelStack> s = stack({});
    for (const char* name : {"Ann", "Bob", "Cy"})
      s->content->add(record(texts({{"Name", name}, {"Town", "X"}})));
    return s;
  }
  static std::vector<String> names(const Ref<qelStack>& s) {
    std::vector<String> out;
    for (Integer i = 0; i <= s->content->uBound(); ++i)
      if (auto r = cast<qelRecord>(s->content->getBlindly(i))) out.push_back(r->value("Name"));
    return out;
  }
};

}  // namespace

TEST_F(RecordStacks, AStackOpensItsRecordsAndTheirFieldsInOrder) {
  Ref<qelStack> s = threeRecords();
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  Ref<qelStack> opened = openFrom<qelStack>(reopened, s->pID()->no);
  EXPECT_EQ(names(opened), (std::vector<String>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(opened->myKind()->k4, "mSTK");
  opened->setContainer(nullptr);
  EXPECT_FALSE(opened->container());
  auto first = cast<qelRecord>(opened->content->getBlindly(0));
  EXPECT_EQ(first->container().get(), opened.get());
  EXPECT_EQ(first->content->getObj(1)->container().get(), first.get());
  opened->setContainer(first);
  EXPECT_FALSE(opened->container());
}

TEST_F(RecordStacks, ValueTakesTheFirstRecordWhoseValueIsNotEmpty) {
  // The first record's first "Name" is empty, though a later field of it has that label filled.
  Ref<qelStack> s = stack({record(texts({{"Name", ""}, {"name", "hidden"}})), record(texts({{"Name", "B"}})),
                           record(texts({{"Name", "C"}}))});
  EXPECT_EQ(s->value("NAME"), "B");
  EXPECT_EQ(s->value("Name "), "");
  EXPECT_EQ(s->findField("name").get(),
            cast<qelRecord>(s->content->getBlindly(0))->content->getBlindly(0).get());
  EXPECT_FALSE(s->findField("Nowhere"));
  // Objects that are no records are passed over.
  s->content->insert(0, make<qelFldText>());
  EXPECT_EQ(s->value("Name"), "B");
}

TEST_F(RecordStacks, DumpTracesEachLevelWithTheIndentDoubled) {
  Ref<qelStack> s = stack({record(texts({{"A", "1"}, {"B", "2"}, {"C", "3"}})),
                           record(texts({{"D", "4"}, {"E", "5"}, {"F", "6"}}))});
  recordsTest::Traces traces;
  s->dump("  ");
  const std::vector<String> lines = traces.lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "  " + s->myName() + " QTY=2");
  auto second = cast<qelRecord>(s->content->getBlindly(1));
  EXPECT_EQ(lines[1], "    " + cast<qelRecord>(s->content->getBlindly(0))->myName() + " QTY=3");
  EXPECT_EQ(lines[5], "    " + second->myName() + " QTY=3");
  for (size_t i : {2u, 3u, 4u, 6u, 7u, 8u}) EXPECT_EQ(lines[i].rfind("        <", 0), 0u) << lines[i];
  EXPECT_NE(lines[8].find("[F : 6]"), String::npos) << lines[8];
}

TEST_F(RecordStacks, AStackBoundBeforeItHasAViewBeepsTracesAndStaysEmpty) {
  Ref<qelStack> s = threeRecords();
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  recordsTest::Traces traces;
  Beep::resetCount();
  auto orphan = make<qelStack>();
  auto bag = make<ddStuff>();
  bag->setGather(reopened->toID(Variant(s->pID()->no)));
  orphan->pSTUFF(bag);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(orphan->content->uBound(), -1);
  EXPECT_FALSE(orphan->contentID);
  const std::vector<String> lines = traces.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ERROR qelStack.linkStuff AND myView = NIL!!!"),
            lines.end());
  // Its record is left as it was.
  EXPECT_EQ(listed(reopened, s->pID()->no).size(), 3u);
}

TEST_F(RecordStacks, ARecordListingItselfOrItsStackOpensWithoutLooping) {
  Ref<qelStack> s = threeRecords();
  auto second = cast<qelRecord>(s->content->getBlindly(1));
  auto ids = second->contentID;
  second->prepareSerialize(ids);
  ids->append(second->pID()->no);
  ids->append(s->pID()->no);
  ids->oups.reset();
  s->contentID->oups.reset();
  s->prepareSerialize(s->contentID);
  s->contentID->append(s->pID()->no);
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));

  recordsTest::Traces traces;
  Ref<qelStack> opened = openFrom<qelStack>(reopened, s->pID()->no);
  EXPECT_EQ(names(opened), (std::vector<String>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(cast<qelRecord>(opened->content->getBlindly(1))->content->uBound(), 1);
  // Saved again, every list names only what was opened.
  Ref<ddDepot> saved = storedValues::storeOf(storedValues::fileOf(reopened));
  EXPECT_EQ(listed(saved, s->pID()->no).size(), 3u);
  EXPECT_EQ(listed(saved, second->pID()->no).size(), 2u);
  EXPECT_EQ(names(openFrom<qelStack>(saved, s->pID()->no)), (std::vector<String>{"Ann", "Bob", "Cy"}));
}

TEST_F(RecordStacks, AStoreCutInTheMiddleOfTheSecondRecordOpensAndSavesASoundFile) {
  Ref<qelStack> s = threeRecords();
  const String whole = storedValues::fileOf(doc->depot);
  // Cut inside the rows that the second record's fields wrote: after "Ann" and before "Cy".
  const size_t bob = whole.find("Bob");
  ASSERT_NE(bob, String::npos);
  Integer openedSome = 0;
  for (size_t cut : {bob - 6, bob + 1, whole.size() / 2}) {
    SCOPED_TRACE("cut at " + Str(Integer(cut)) + " of " + Str(Integer(whole.size())));
    Integer answer = 0;
    Ref<ddDepot> damaged = storedValues::storeOf(whole.substr(0, cut), &answer);
    Ref<ddID> stackID = damaged->toID(Variant(s->pID()->no));
    if (!stackID) continue;  // the stack's own rows were lost: nothing to open
    Ref<qelStack> opened = openFrom<qelStack>(damaged, s->pID()->no);
    EXPECT_LE(opened->content->uBound(), 2);
    if (opened->content->uBound() >= 0) ++openedSome;
    EXPECT_EQ(answer, -1);
    ASSERT_FALSE(names(opened).empty());
    EXPECT_EQ(names(opened)[0], "Ann");
    opened->value("Name");
    Ref<ddDepot> saved = storedValues::storeOf(storedValues::fileOf(damaged), &answer);
    // The file written from what was read is whole: it reads to its end.
    EXPECT_GT(answer, 0);
    EXPECT_EQ(listed(saved, s->pID()->no).size(), size_t(opened->content->uBound() + 1));
    Ref<qelStack> again = openFrom<qelStack>(saved, s->pID()->no);
    EXPECT_EQ(names(again), names(opened));
  }
  // The stack's rows come first in the file: every cut keeps it and the first record.
  EXPECT_EQ(openedSome, 3);
}

namespace {
// A list that counts the entries its searches look at.
class searchCountingList : public qelListLayered {
 public:
  static inline long looked = 0;
  Integer has(const Ref<uiSprite>& s) const override {
    looked += long(spList.size());
    return qelListLayered::has(s);
  }
};

// A card page whose records keep their fields in counting lists.
class countingRecordsView : public recordsTest::recordsView {
 public:
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override {
    Ref<qelObject> made = recordsView::newAnyObject(code);
    if (auto r = cast<qelRecord>(made)) r->content = make<searchCountingList>();
    return made;
  }
};
}  // namespace

TEST_F(RecordStacks, OpeningAStackLooksAtEachRecordAndFieldAFewTimesWhateverItsSize) {
  for (int n : {30, 120}) {
    SCOPED_TRACE(n);
    Ref<qelStack> s = stack({});
    for (int i = 0; i < n; ++i)
      s->content->add(record(texts({{"Name", "N" + Str(i)}, {"Town", "X"}, {"Year", "2008"}})));
    reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    Ref<countingRecordsView> page = qelView::createKind<countingRecordsView>(reopened->asIDsystem());
    auto opened = make<qelStack>();
    opened->myView = page;
    opened->content = make<searchCountingList>();
    auto bag = make<ddStuff>();
    bag->setGather(reopened->toID(Variant(s->pID()->no)));
    searchCountingList::looked = 0;
    opened->pSTUFF(bag);
    ASSERT_EQ(opened->content->uBound(), n - 1);
    EXPECT_EQ(cast<qelRecord>(opened->content->getBlindly(n - 1))->value("Name"), "N" + Str(n - 1));
    // A search of the stack for each record it takes would look at n * n / 2 entries.
    EXPECT_LE(searchCountingList::looked, 4 * n) << "entries looked at";
  }
}
