#include <gtest/gtest.h>

#include "store/ddIndiRef.h"
#include "store/ddRef.h"

namespace {
struct Store {
  Ref<ddDepot> d = make<ddDepot>();
  Ref<ddID> o = d->asIDsystem();
  Ref<ddID> p = d->asIDsystem("P");
  Integer add(const Variant& v) { return d->directAdd(o, p, v); }
};
}  // namespace

TEST(RecordCursor, NewListReadsNothing) {
  auto r = make<ddRef>();
  EXPECT_EQ(r->obj(), "");
  EXPECT_EQ(r->prp(), "");
  EXPECT_TRUE(r->vlu().isNil());
  EXPECT_EQ(r->objID(), nullptr);
  EXPECT_EQ(r->recNo(), -1);
  EXPECT_TRUE(r->noMore());
  EXPECT_TRUE(r->noMore());
  EXPECT_EQ(r->recNo(), -1);  // past the end reads as before the first entry
}

TEST(RecordCursor, PopulateOrderAndStamp) {
  Store s;
  auto r = make<ddRef>();
  Integer a = s.add("a"), b = s.add("b"), c = s.add("c");
  r->populate(s.d, a, 10);
  r->populate(s.d, b, 30);
  r->populate(s.d, c, 20);
  EXPECT_EQ(r->subset, (std::vector<Integer>{c, b, a}));
  EXPECT_EQ(r->lastUpdate, 20);  // the last one given, even when smaller
  r->populate(Ref<ddDepot>(), s.add("x"), 99);
  EXPECT_EQ(r->count(), 3);
  EXPECT_EQ(r->lastUpdate, 20);
  Integer d = s.add("d");
  r->populate(s.d, d, 40);
  std::vector<String> values;
  while (!r->noMore()) {
    values.push_back(r->vlu().stringValue());
    EXPECT_EQ(r->objID(), s.o);
    EXPECT_EQ(r->obj(), "");  // an unnamed object
    EXPECT_EQ(r->prp(), "\xE2\x80\xA2P");
  }
  EXPECT_EQ(values, (std::vector<String>{"d", "c", "b", "a"}));
  r->rewind();
  EXPECT_FALSE(r->noMore());
  EXPECT_EQ(r->recNo(), d);

  r->others = 2;
  r->empty();
  EXPECT_EQ(r->count(), 0);
  EXPECT_EQ(r->current, -1);
  EXPECT_EQ(r->others, 0);
  EXPECT_EQ(r->lastUpdate, 40);
}

TEST(RecordCursor, InsertAndDelete) {
  Store s;
  auto r = make<ddRef>();
  r->recordInsert(s.o, s.p, 1);
  EXPECT_EQ(r->subset, std::vector<Integer>{1});
  EXPECT_EQ(r->lastUpdate, s.d->getC(1));
  r->recordInsert(s.o, make<ddDepot>()->asIDsystem("P"), 2);
  EXPECT_EQ(r->count(), 1);
  EXPECT_EQ(s.d->rowCount(), 1);
  EXPECT_THROW(r->recordInsert(Ref<ddID>(), s.p, 1), NilObjectException);

  EXPECT_FALSE(r->recordDelete(-1));
  EXPECT_FALSE(r->recordDelete(1));
  EXPECT_TRUE(r->recordDelete(0));
  EXPECT_EQ(r->count(), 0);
  EXPECT_TRUE(s.d->isDead(1));
  EXPECT_EQ(s.d->getN(1), -999);
  EXPECT_EQ(s.d->getO(1), nullptr);

  // Removing an own entry keeps `others` in step; an entry whose record is out of range is refused.
  r->populate(s.d, s.add(1), 0);
  r->populate(s.d, s.add(2), 0);
  r->populate(s.d, 77, 0);
  r->others = 2;
  EXPECT_TRUE(r->recordDelete(1));
  EXPECT_EQ(r->others, 1);
  Integer before = r->count();
  EXPECT_EQ(r->subset[0], 77);
  EXPECT_FALSE(r->recordDelete(0));
  EXPECT_EQ(r->count(), before);
}

TEST(RecordCursor, MarkDeadAndAlive) {
  Store s;
  auto r = make<ddRef>();
  r->markDead(true);  // empty: nothing
  Integer a = s.add("a"), b = s.add("b"), c = s.add("c");
  for (Integer i : {a, b, c}) r->populate(s.d, i, s.d->getC(i));
  std::vector<Integer> stamps = s.d->_chg;
  r->markDead(true);
  for (Integer i : {a, b, c}) EXPECT_TRUE(s.d->isDead(i));
  EXPECT_EQ(s.d->getV(b), Variant("b"));  // nothing is cleared
  r->markDead(false);
  for (Integer i : {a, b, c}) EXPECT_FALSE(s.d->isDead(i));
  EXPECT_EQ(s.d->_chg, stamps);  // no new stamps

  r->others = 1;  // only the leading own entries
  r->markDead(true);
  EXPECT_TRUE(s.d->isDead(c));
  EXPECT_FALSE(s.d->isDead(b));
  r->markDead(false);

  // A second store among the marked entries stops the marking there.
  Store t;
  auto mixed = make<ddRef>();
  for (const Ref<ddDepot>& store : {s.d, t.d, s.d}) mixed->dd.push_back(store);
  mixed->subset = {a, t.add("t"), b};
  mixed->markDead(true);
  EXPECT_TRUE(s.d->isDead(a));
  EXPECT_FALSE(t.d->isDead(1));
  EXPECT_FALSE(s.d->isDead(b));
}

TEST(RecordReference, ComparesByNumberAndChecksOnRead) {
  Store s;
  Store t;
  auto a = make<ddIndiRef>(s.d, 3);
  EXPECT_EQ(a->operator_compare(make<ddIndiRef>(t.d, 3)), 0);
  EXPECT_EQ(a->operator_compare(make<ddIndiRef>(s.d, 4)), -1);
  EXPECT_EQ(make<ddIndiRef>(s.d, 4)->operator_compare(a), -1);
  EXPECT_EQ(a->operator_compare(Ref<ddIndiRef>()), -1);
  EXPECT_EQ(a->serializTYP(), -2);
  EXPECT_EQ(a->serializeVALUE(), 3);
  EXPECT_EQ(a->serializeDUMP(), "3");

  auto read = make<ddIndiRef>();
  EXPECT_EQ(read->rec, 0);
  read->serializeREAD(s.d, 42, Ref<BinaryStream>());  // no such record: kept anyway
  EXPECT_EQ(read->rec, 42);
  EXPECT_EQ(read->dd.lock(), s.d);
}

TEST(RecordCursor, EntriesFromSeveralStoresEachReadTheirOwnStoreThroughInsertsAndDeletes) {
  // A list starts with one store held for all its entries; a second store spreads it to each entry.
  Store one, two;
  auto r = make<ddRef>();
  const Integer a = one.add("a1"), b = one.add("b1"), c = two.add("c2"), d = one.add("d1"), e = two.add("e2");
  r->populate(one.d, a, 1);
  r->populate(one.d, b, 2);
  EXPECT_EQ(r->dd.size(), 2u);
  EXPECT_EQ(r->dd[1], one.d);
  r->others = 1;
  r->populate(two.d, c, 3);  // after the list's own record
  r->populate(one.d, d, 4);
  r->populate(two.d, e, 5);
  ASSERT_EQ(r->dd.size(), r->subset.size());
  std::vector<String> values;
  while (!r->noMore()) values.push_back(r->vlu().stringValue());
  EXPECT_EQ(values, (std::vector<String>{"b1", "e2", "d1", "c2", "a1"}));
  // Deleting an entry of each store leaves the others with theirs.
  EXPECT_TRUE(r->recordDelete(1));
  EXPECT_TRUE(r->recordDelete(1));
  EXPECT_TRUE(one.d->isDead(d));
  EXPECT_TRUE(two.d->isDead(e));
  values.clear();
  r->rewind();
  while (!r->noMore()) values.push_back(r->vlu().stringValue());
  EXPECT_EQ(values, (std::vector<String>{"b1", "c2", "a1"}));
  EXPECT_EQ(r->dd[1], two.d);
  EXPECT_EQ(r->dd[2], one.d);
  while (r->count() > 0) EXPECT_TRUE(r->recordDelete(0));
  EXPECT_TRUE(r->dd.empty());
  // Emptied, it takes a new first store.
  r->populate(two.d, two.add("f2"), 6);
  EXPECT_EQ(r->dd.front(), two.d);
  r->rewind();
  EXPECT_FALSE(r->noMore());
  EXPECT_EQ(r->vlu().stringValue(), "f2");
}
