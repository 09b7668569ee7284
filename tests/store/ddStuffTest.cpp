#include <gtest/gtest.h>

#include "store/ddArray.h"
#include "store/ddStuff.h"

namespace {
const String stuffBullet = "\xE2\x80\xA2";

struct Bound {
  Ref<ddDepot> d = make<ddDepot>();
  Ref<ddID> me = d->asIDsystem();
  Ref<ddStuff> bag = make<ddStuff>();
  Bound() { bag->setGather(me); }
};
}  // namespace

TEST(PropertyBag, DefaultIsStoredAndReturnedItself) {
  Bound b;
  auto point = make<ddArray>();
  Variant got = b.bag->at("POSITION", point);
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
  EXPECT_TRUE(b.bag->at("missing", Variant()).isNil());
  EXPECT_EQ(b.d->rowCount(), rows);
}

TEST(PropertyBag, ReadingRegistersTheName) {
  Bound b;
  EXPECT_TRUE(b.bag->at("CLASS").isNil());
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
  b.bag->setAt("K", "newer");
  EXPECT_EQ(b.d->getV(2), Variant("newer"));
  EXPECT_EQ(b.d->getV(1), Variant("old"));
  b.bag->loopStart("k");
  EXPECT_EQ(b.bag->loopNext(), Variant("newer"));
  EXPECT_EQ(b.bag->loopNext(), Variant("old"));
  EXPECT_TRUE(b.bag->loopNext().isNil());
  EXPECT_EQ(b.bag->loopTag, nullptr);
  EXPECT_TRUE(b.bag->loopNext().isNil());

  // A fresh gather lists the newest record first as well.
  auto again = make<ddStuff>();
  again->setGather(b.me);
  EXPECT_EQ(again->at("K"), Variant("newer"));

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
  b.bag->remove("K", 1);
  EXPECT_TRUE(b.d->isDead(1));
  EXPECT_FALSE(b.d->isDead(3));
  EXPECT_EQ(b.bag->at("K"), Variant(2));
  b.bag->remove("K", 5);
  EXPECT_EQ(b.bag->count(), 2);
}

TEST(PropertyBag, IdentifierUnderAKey) {
  Bound b;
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
  for (Variant v = b.bag->scanNext(); !v.isNil(); v = b.bag->scanNext()) {
    seen.push_back(b.bag->scanWhatProp()->name() + "=" + v.stringValue());
  }
  EXPECT_EQ(seen, (std::vector<String>{"B=2", "A=1"}));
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
  EXPECT_EQ(b.bag->subset, (std::vector<Integer>{r3, r1, r2}));
  EXPECT_EQ(b.bag->others, 2);
  EXPECT_EQ(b.bag->lastUpdate, 3);
  b.bag->populate(Ref<ddID>(), r1, 9);
  EXPECT_EQ(b.bag->count(), 3);
  b.bag->markDead(true);
  EXPECT_TRUE(b.d->isDead(r1));
  EXPECT_TRUE(b.d->isDead(r3));
  EXPECT_FALSE(b.d->isDead(r2));
  b.bag->markDead(false);
  auto regathered = make<ddStuff>();
  regathered->setGather(b.me);
  EXPECT_EQ(regathered->at("Q"), Variant(3));
}
