/*
 * Runs the store's search on small stores and checks which record numbers it lists and how many it
 * counts. Object, property and value patterns are joined by two connectives, and either the whole
 * store or only the records of a scope list are visited. Matches enter the result list as they are
 * visited, so a search of the whole store reads newest first.
 */
#include <gtest/gtest.h>

#include "store/ddRef.h"

namespace {
const String searchBullet = "\xE2\x80\xA2";

// The record indexes of a list, in list order.
std::vector<Integer> indexes(const Ref<ddRef>& r) {
  return r->subset;
}

// Three records: (A, x, 1), (A, y, 2), (B, x, 1).
struct ThreeRecords {
  Ref<ddDepot> d = make<ddDepot>();
  // Members are built in this order, so A gets number -1 and B -2, which the test by number relies
  // on.
  Ref<ddID> A = d->asIDsystem("A"), B = d->asIDsystem("B");
  Ref<ddID> x = d->asIDsystem("x"), y = d->asIDsystem("y");
  ThreeRecords() {
    d->directAdd(A, x, 1);
    d->directAdd(A, y, 2);
    d->directAdd(B, x, 1);
  }
};
}  // namespace

// With three patterns, 0,0 means or and 1,1 means and. 0,1 reads (A or x) and 1, which takes
// records 1 and 3; 1,0 reads A and (x or 1), so record 3 drops out for its object B. 2,0 takes
// records with at least two matches: record 2 matches only A and fails.
TEST(StoreSearch, ConnectiveTable) {
  ThreeRecords s;
  struct Case {
    Variant o, p, v;
    Integer first, second;
    std::vector<Integer> expected;  // in list order: the reverse of the visiting order
  };
  // A nil pattern is left out. Without an object, the second connective joins property and value.
  Variant A = s.A, x = s.x, one = 1, none;
  const Case cases[] = {
      {A, x, one, 0, 0, {3, 2, 1}}, {A, x, one, 1, 1, {1}},
      {A, x, one, 0, 1, {3, 1}},    {A, x, one, 1, 0, {1}},
      {A, x, one, 2, 0, {3, 1}},    {A, x, one, 2, 1, {1}},  // both at least 1: all three must match
      {A, x, one, 3, 0, {}},        {A, x, one, -1, 0, {}},
      {A, x, one, 0, -1, {}},       {A, none, one, 0, 0, {3, 2, 1}},
      {A, none, one, 1, 0, {1}},    {A, x, none, 0, 0, {3, 2, 1}},
      {A, x, none, 1, 0, {1}},      {A, x, none, 5, 0, {1}},
      {A, x, none, -1, 0, {1}},  // two patterns: a negative connective means and
      {none, x, one, 0, 0, {3, 1}}, {none, x, 2, 0, 0, {3, 2, 1}},
      {none, x, 2, 0, 1, {}},       {A, none, none, 0, 0, {2, 1}},
      {none, s.y, none, 0, 0, {2}}, {none, none, one, 0, 0, {3, 1}},
      {none, none, none, 0, 0, {}},
  };
  for (const auto& c : cases) {
    auto result = make<ddRef>();
    Integer n = s.d->search(Ref<ddRef>(), result, c.o, c.first, c.p, c.second, c.v);
    EXPECT_EQ(indexes(result), c.expected) << c.o.stringValue() << " " << c.p.stringValue() << " "
                                           << c.v.stringValue() << " " << c.first << "," << c.second;
    EXPECT_EQ(n, Integer(c.expected.size()));
  }
}

TEST(StoreSearch, PatternsByNameNumberAndForeignIdentifier) {
  ThreeRecords s;
  auto count = [&](const Variant& o, const Variant& p, const Variant& v) {
    return s.d->search(Ref<ddRef>(), Ref<ddRef>(), o, 0, p, 0, v);
  };
  EXPECT_EQ(count(searchBullet + "a", Variant(), Variant()), 2);  // names match case-blind
  EXPECT_EQ(count(-1, Variant(), Variant()), 2);                  // by number
  EXPECT_EQ(count(Variant(), "x", Variant()), 0);                 // a property name needs its mark
  EXPECT_EQ(count("nobody", Variant(), Variant()), 0);            // absent pattern, nothing else: no scan
  EXPECT_EQ(count("nobody", Variant(), 2), 1);                    // behaves as a search by value alone
  EXPECT_EQ(count(-1.0, Variant(), Variant()), 0);
  auto foreign = make<ddDepot>();
  foreign->asIDsystem("Z");
  foreign->asIDsystem("W");  // number -2, like B
  // -2 is W in the foreign store but B here: the number decides, so B's one record is found.
  EXPECT_EQ(count(foreign->toID(-2), Variant(), Variant()), 1);
}

TEST(StoreSearch, DeadRecordsNeverMatch) {
  ThreeRecords s;
  s.d->directDelete(1);
  // Only the flag is set, so the flag alone has to keep the record out, in a full scan and in a
  // scope.
  s.d->_dead[3] = true;
  auto scope = make<ddRef>();
  scope->populate(s.d, 1, 0);
  scope->populate(s.d, 3, 0);
  EXPECT_EQ(s.d->search(Ref<ddRef>(), Ref<ddRef>(), Variant(), 0, s.x, 0, Variant()), 0);
  EXPECT_EQ(s.d->search(scope, Ref<ddRef>(), Variant(), 0, s.x, 0, Variant()), 0);
}

TEST(StoreSearch, ScopeOrderDuplicatesAndStamps) {
  ThreeRecords s;
  auto scope = make<ddRef>();
  // 99 and -4 name no record and are skipped, while the repeated 3 matches twice. The stores are
  // filled in by hand because subset is set without populate.
  scope->subset = {3, 1, 3, 99, -4};
  for (int i = 0; i < 5; ++i) scope->dd.push_back(s.d);
  auto result = make<ddRef>();
  EXPECT_EQ(s.d->search(scope, result, Variant(), 0, s.x, 0, Variant()), 3);
  EXPECT_EQ(indexes(result), (std::vector<Integer>{3, 1, 3}));
  EXPECT_EQ(result->lastUpdate, s.d->getC(3));
  // An empty scope searches nothing, whereas a null one means the whole store.
  EXPECT_EQ(s.d->search(make<ddRef>(), result, s.A, 0, Variant(), 0, Variant()), 0);

  // The result list is not emptied: matches are added again.
  EXPECT_EQ(s.d->search(Ref<ddRef>(), result, s.B, 0, Variant(), 0, Variant()), 1);
  EXPECT_EQ(result->count(), 4);
}

TEST(StoreSearch, ResultReadsNewestFirst) {
  auto d = make<ddDepot>();
  auto o = d->asIDsystem();
  auto other = d->asIDsystem();
  auto p = d->asIDsystem("P");
  d->directAdd(other, p, 0);
  d->directAdd(o, p, "r1");
  d->directAdd(other, p, 0);
  d->directAdd(o, d->asIDsystem("Q"), "r2");
  d->directAdd(o, p, "r3");
  auto result = make<ddRef>();
  EXPECT_EQ(d->search(Ref<ddRef>(), result, o, 0, Variant(), 0, Variant()), 3);
  std::vector<String> seen;
  while (!result->noMore()) seen.push_back(result->prp() + "=" + result->vlu().stringValue());
  // noMore steps the cursor before each read. Records 5, 4 and 2 belong to o; 5 was added last and
  // leaves its stamp as lastUpdate.
  EXPECT_EQ(seen, (std::vector<String>{searchBullet + "P=r3", searchBullet + "Q=r2", searchBullet + "P=r1"}));
  EXPECT_EQ(result->lastUpdate, d->getC(5));
}
