/*
 * Checks the property bag, which reads and writes the records of one owner by property name or
 * identifier. A bag is bound with setGather, which lists the owner's live rows newest first; at
 * answers from the first entry that has the property, and setAt, insert and remove change the rows
 * in the store. Several bags can share an owner and its rows, so the later tests change rows
 * through another bag or the store itself and compare each answer with a plain walk over the
 * entries.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "storedValueSupport.h"

namespace {
const String stuffBullet = "\xE2\x80\xA2";

// A store with one owner and a bag bound to it. The bag starts empty, so the first value a test
// writes becomes record 1.
struct Bound {
  Ref<ddDepot> d = make<ddDepot>();
  Ref<ddID> me = d->asIDsystem();
  Ref<ddStuff> bag = make<ddStuff>();
  Bound() { bag->setGather(me); }
};

// The value a bag must answer for a property: that of its first entry whose row has the property, each
// entry's row read from its store.
Variant walked(const ddStuff& bag, const Ref<ddID>& prop) {
  // Identifiers are compared by number, not by pointer, and a row without a property is passed
  // over. The dead flag is not looked at: a row marked dead still answers as long as the bag lists
  // it.
  for (size_t i = 0; i < bag.subset.size(); ++i) {
    Ref<ddID> p = bag.dd[i]->getP(bag.subset[i]);
    if (p && prop && p->no == prop->no) return bag.dd[i]->getV(bag.subset[i]);
  }
  return Variant();
}

// Replaces the content of an existing store from bytes in memory. The file is marked open by hand
// because nothing on disk is opened.
void readInto(const Ref<ddDepot>& store, const String& bytes) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(bytes, false);
  file->opened = 1;
  store->fileReadBin(file);
}
}  // namespace

TEST(PropertyBag, DefaultIsStoredAndReturnedItself) {
  Bound b;
  auto point = make<ddArray>();
  Variant got = b.bag->at("POSITION", point);
  // Pointers are compared because an equal copy would not do: caller, bag and row share one
  // object. The second default is ignored, since the key matches in any letter case.
  EXPECT_EQ(got.objectValue().get(), point.get());
  auto other = make<ddArray>();
  EXPECT_EQ(b.bag->at("position", other).objectValue().get(), point.get());
  EXPECT_EQ(b.d->rowCount(), 1);
  EXPECT_EQ(b.d->getV(1).objectValue().get(), point.get());
}

TEST(PropertyBag, PlainDefaultsAreValues) {
  Bound b;
  struct Case {
    String key;
    Variant def;
  };
  const Case cases[] = {{"zero", 0}, {"empty", ""}, {"no", false}, {"five", 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(b.bag->at(c.key, c.def), c.def) << c.key;
    // Stored 0, "" and False win over a later default.
    EXPECT_EQ(b.bag->at(c.key, 99), c.def) << c.key;
  }
  EXPECT_EQ(b.d->rowCount(), 4);
  Integer rows = b.d->rowCount();
  // A nil default adds no row, unlike the four above, which stored one row each on their first
  // read.
  EXPECT_TRUE(b.bag->at("missing", Variant()).isNil());
  EXPECT_EQ(b.d->rowCount(), rows);
}

TEST(PropertyBag, ReadingRegistersTheName) {
  Bound b;
  EXPECT_TRUE(b.bag->at("CLASS").isNil());
  // Reading without a default still makes the name known to the store.
  EXPECT_TRUE(b.d->isValidName(stuffBullet + "CLASS"));
  b.bag->setAt("liDB-ID", 7);
  Integer rows = b.d->rowCount();
  EXPECT_EQ(b.bag->at("LiDB-ID", 8), Variant(7));
  EXPECT_EQ(b.d->rowCount(), rows);
}

TEST(PropertyBag, SeveralRecordsOfOneProperty) {
  Bound b;
  b.bag->insert("K", "old");
  b.bag->insert("K", "new");
  EXPECT_EQ(b.bag->at("K"), Variant("new"));
  // insert adds a row even when the property exists, but setAt rewrites the first entry that has
  // it: record 2 becomes "newer" and record 1 keeps "old".
  b.bag->setAt("K", "newer");
  EXPECT_EQ(b.d->getV(2), Variant("newer"));
  EXPECT_EQ(b.d->getV(1), Variant("old"));
  b.bag->loopStart("k");
  EXPECT_EQ(b.bag->loopNext(), Variant("newer"));
  EXPECT_EQ(b.bag->loopNext(), Variant("old"));
  EXPECT_TRUE(b.bag->loopNext().isNil());
  // Running out of entries clears the loop's property, so further calls keep answering nil until a
  // new loopStart.
  EXPECT_EQ(b.bag->loopTag, nullptr);
  EXPECT_TRUE(b.bag->loopNext().isNil());

  // A fresh gather lists the newest record first as well.
  auto again = make<ddStuff>();
  again->setGather(b.me);
  EXPECT_EQ(again->at("K"), Variant("newer"));

  // remove takes one record at a time, the newest first, and returns its value; the older one then
  // shows through.
  EXPECT_EQ(b.bag->remove("K"), Variant("newer"));
  EXPECT_TRUE(b.d->isDead(2));
  EXPECT_EQ(b.bag->at("K"), Variant("old"));
  EXPECT_EQ(b.bag->remove("K"), Variant("old"));
  EXPECT_TRUE(b.bag->at("K").isNil());
  EXPECT_TRUE(b.bag->remove("K").isNil());
}

TEST(PropertyBag, RemoveByValue) {
  Bound b;
  b.bag->insert("K", 1);
  b.bag->insert("K", 2);
  b.bag->insert("J", 1);
  // Property and value must both match: record 1 goes, record 2 has another value and record 3
  // holds 1 under J. A value that is not there, like 5, removes nothing.
  b.bag->remove("K", 1);
  EXPECT_TRUE(b.d->isDead(1));
  EXPECT_FALSE(b.d->isDead(3));
  EXPECT_EQ(b.bag->at("K"), Variant(2));
  b.bag->remove("K", 5);
  EXPECT_EQ(b.bag->count(), 2);
}

TEST(PropertyBag, IdentifierUnderAKey) {
  Bound b;
  // A missing key gets a new unnamed identifier, which is stored, so the next call returns the
  // same one.
  auto id = b.bag->asIDat("TROV_ALL_VIEW");
  ASSERT_TRUE(id);
  EXPECT_LT(id->no, 0);
  EXPECT_EQ(id->nm, "");
  EXPECT_EQ(b.bag->asIDat("TROV_ALL_VIEW"), id);
  b.bag->setAt("TEXT", "words");
  EXPECT_EQ(b.bag->asIDat("TEXT"), nullptr);  // not an identifier: left as it is
  EXPECT_EQ(b.bag->at("TEXT"), Variant("words"));
}

TEST(PropertyBag, UpToDateAfterAnotherBagWrites) {
  Bound b;
  b.bag->setAt("A", 1);
  b.bag->setAt("B", 2);
  EXPECT_TRUE(b.bag->isUpToDate());
  auto other = make<ddStuff>();
  other->setGather(b.me);
  other->setAt("A", 3);
  // A change is reported once: this check takes in the newer stamp and the next one answers true,
  // so a caller has to act on the first false.
  EXPECT_FALSE(b.bag->isUpToDate());
  EXPECT_TRUE(b.bag->isUpToDate());
  EXPECT_EQ(b.bag->at("A"), Variant(3));

  // Right after a gather, an older record with a newer stamp makes the first check false.
  auto fresh = make<ddStuff>();
  fresh->setGather(b.me);
  EXPECT_FALSE(fresh->isUpToDate());
  EXPECT_TRUE(fresh->isUpToDate());
}

TEST(PropertyBag, ThePropertysIdentifierReadsAndWritesItsRecord) {
  Bound b;
  Ref<ddID> colour = b.bag->propertyID("Colour");
  EXPECT_EQ(colour, b.d->asIDsystem("COLOUR"));
  EXPECT_TRUE(b.bag->at(colour).isNil());
  b.bag->setAt(colour, 3);
  // The read before it stored nothing; only the write made the row.
  EXPECT_EQ(b.d->rowCount(), 1);
  EXPECT_EQ(b.bag->at("colour"), Variant(3));
  // The same record is written again, also when the name wrote it.
  b.bag->setAt("COLOUR", 4);
  b.bag->setAt(colour, 5);
  EXPECT_EQ(b.d->rowCount(), 1);
  EXPECT_EQ(b.bag->at(colour), Variant(5));
  // No identifier, no record.
  b.bag->setAt(Ref<ddID>(), 6);
  EXPECT_TRUE(b.bag->at(Ref<ddID>()).isNil());
  EXPECT_EQ(b.d->rowCount(), 1);
  EXPECT_EQ(make<ddStuff>()->propertyID("Colour"), nullptr);
}

TEST(PropertyBag, UnboundBag) {
  auto bag = make<ddStuff>();
  EXPECT_TRUE(bag->at("A").isNil());
  // Without an owner the default is handed back but not kept, and writes are dropped without an
  // error.
  EXPECT_EQ(bag->at("A", 5), Variant(5));
  bag->setAt("A", 1);
  bag->insert("A", 1);
  EXPECT_EQ(bag->count(), 0);
  EXPECT_TRUE(bag->remove("A").isNil());
  EXPECT_EQ(bag->asIDat("A"), nullptr);
  bag->gather();
  EXPECT_EQ(bag->count(), 0);
}

TEST(PropertyBag, ScanAllProperties) {
  Bound b;
  EXPECT_EQ(b.bag->scanWhatProp(), nullptr);
  b.bag->setAt("A", 1);
  b.bag->setAt("B", 2);
  b.bag->scanStart();
  std::vector<String> seen;
  // scanWhatProp names the entry that scanNext has just returned, so it has to be asked before the
  // next step.
  for (Variant v = b.bag->scanNext(); !v.isNil(); v = b.bag->scanNext()) {
    seen.push_back(b.bag->scanWhatProp()->name() + "=" + v.stringValue());
  }
  EXPECT_EQ(seen, (std::vector<String>{"B=2", "A=1"}));
  // An index past the two entries ends the scan: scanWhatProp answers null and sets the index to
  // -999.
  b.bag->loopIndex = 5;
  EXPECT_EQ(b.bag->scanWhatProp(), nullptr);
  EXPECT_EQ(b.bag->loopIndex, -999);
  EXPECT_TRUE(b.bag->scanNext().isNil());  // an ended scan stays ended
}

TEST(PropertyBag, OwnRecordsStayAhead) {
  Bound b;
  auto stranger = b.d->asIDsystem();
  Integer r1 = b.d->directAdd(b.me, b.d->asIDsystem("P"), 1);
  Integer r2 = b.d->directAdd(stranger, b.d->asIDsystem("P"), 2);
  Integer r3 = b.d->directAdd(b.me, b.d->asIDsystem("Q"), 3);
  b.bag->empty();
  b.bag->populate(b.me, r1, 1);
  b.bag->populate(stranger, r2, 2);
  b.bag->populate(b.me, r3, 3);
  // Own rows go to the front and a stranger's behind them: r1, then r1 r2, then r3 r1 r2. others
  // counts the leading own rows, here 2, and markDead stops there, which spares r2.
  EXPECT_EQ(b.bag->subset, (std::vector<Integer>{r3, r1, r2}));
  EXPECT_EQ(b.bag->others, 2);
  EXPECT_EQ(b.bag->lastUpdate, 3);
  b.bag->populate(Ref<ddID>(), r1, 9);
  EXPECT_EQ(b.bag->count(), 3);
  b.bag->markDead(true);
  EXPECT_TRUE(b.d->isDead(r1));
  EXPECT_TRUE(b.d->isDead(r3));
  EXPECT_FALSE(b.d->isDead(r2));
  // The rows have to be alive again before the next gather, which lists live rows only.
  b.bag->markDead(false);
  auto regathered = make<ddStuff>();
  regathered->setGather(b.me);
  EXPECT_EQ(regathered->at("Q"), Variant(3));
}

// The bag answers from what it keeps of its entries' properties; every change to the entries, or to the
// rows under them by another bag or by the store itself, must show in the next answer.
TEST(PropertyBag, LookUpsFollowEveryChangeOfTheEntriesAndTheirRows) {
  Bound b;
  auto other = make<ddStuff>();
  other->setGather(b.me);
  const std::vector<String> names = {"A", "B", "C", "D", "E"};
  std::vector<Ref<ddID>> props;
  for (const String& n : names) props.push_back(b.d->asIDsystemNamed(n));
  // A fixed seed repeats the same run. The engine is used directly because its numbers are set by
  // the standard, while those of the library's distributions are not.
  std::mt19937 random(7);
  auto pick = [&](size_t n) { return size_t(random() % n); };
  auto check = [&](int step, int op) {
    for (size_t i = 0; i < names.size(); ++i) {
      // Each bag is measured against its own list, as the two may list different rows. One is
      // asked by name and the other by identifier, to cover both ways in; reading without a
      // default adds no row.
      ASSERT_EQ(b.bag->at(names[i]), walked(*b.bag, props[i])) << "step " << step << " op " << op;
      ASSERT_EQ(other->at(props[i]), walked(*other, props[i])) << "step " << step << " op " << op;
    }
  };
  for (int step = 0; step < 600; ++step) {
    const String& name = names[pick(names.size())];
    const int value = int(pick(4));
    const int op = int(pick(9));
    switch (op) {
      case 0:
        b.bag->setAt(name, value);
        break;
      case 1:
        b.bag->insert(name, value);
        break;
      case 2:
        other->remove(name);
        break;  // a row the first bag still lists
      case 3:
        b.bag->remove(name);
        break;
      case 4:
        b.bag->remove(name, Variant(value));
        break;
      case 5:
        // The store gives a listed row another property.
        if (b.bag->count() > 0)
          b.d->directUpdate(b.bag->subset[pick(size_t(b.bag->count()))], nullptr, props[pick(props.size())],
                            Variant());
        break;
      case 6:
        other->gather();
        break;
      case 7:
        other->insert(name, value);
        break;
      case 8:
        // The count is tested first because pick(0) would divide by zero. Values 0 and 2 mark the
        // row dead, 1 and 3 bring it back.
        if (b.bag->count() > 0) b.d->setDead(b.bag->subset[pick(size_t(b.bag->count()))], value % 2 == 0);
        break;
    }
    check(step, op);
    // A bag gathered now lists the owner's live rows, newest first, and answers as they read.
    std::vector<Integer> live;
    // Counting down gives the newest first, the order gather must produce. The dead flag is tested
    // too, since a row marked dead can keep its owner.
    for (Integer r = b.d->rowCount(); r >= 1; --r)
      if (b.d->getO(r) == b.me && !b.d->isDead(r)) live.push_back(r);
    auto fresh = make<ddStuff>();
    fresh->setGather(b.me);
    ASSERT_EQ(fresh->subset, live) << "step " << step;
    for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(fresh->at(props[i]), walked(*fresh, props[i]));
  }
}

TEST(PropertyBag, LookUpsAfterTheStoreIsReadAgainOrTheEntriesComeFromTwoStores) {
  Bound b;
  b.bag->setAt("A", 1);
  b.bag->setAt("B", 2);
  // This look-up comes before the store changes, so that the bag has an answer from the old rows
  // that could go stale.
  ASSERT_EQ(b.bag->at("B"), Variant(2));

  // Another content read into the same store: the bag's rows now hold other records.
  auto source = make<ddDepot>();
  auto someone = source->asIDsystem();
  source->directAdd(someone, source->asIDsystemNamed("B"), 20);
  source->directAdd(someone, source->asIDsystemNamed("C"), 30);
  readInto(b.d, fileOf(source));
  for (const char* n : {"A", "B", "C"}) {
    // The identifier is asked for after the read, because a property's number can differ between
    // the two contents.
    const Ref<ddID> prop = b.d->asIDsystemNamed(n);
    EXPECT_EQ(b.bag->at(prop), walked(*b.bag, prop)) << n;
  }

  // A list of rows of two stores answers entry by entry, in its order.
  Bound c;
  c.bag->setAt("B", 7);
  auto mixed = make<ddStuff>();
  // Setting the owner without setGather leaves the list empty, so the populate calls alone decide
  // the entries.
  mixed->owner = c.me;
  mixed->populate(c.d, c.d->directAdd(c.me, c.d->asIDsystemNamed("A"), 5), 1);
  EXPECT_EQ(mixed->at("A"), Variant(5));
  // Both stores have a row 1, so the row number alone does not tell the entries apart; each must
  // be read from its own store.
  mixed->populate(b.d, 1, 2);
  mixed->populate(c.d, 1, 3);
  for (const char* n : {"A", "B", "C"}) {
    const Ref<ddID> prop = c.d->asIDsystemNamed(n);
    EXPECT_EQ(mixed->at(prop), walked(*mixed, prop)) << n;
  }
}
