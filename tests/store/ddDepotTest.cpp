/*
 * Exercises a store of rows, each tying an object identifier and a property identifier to a value,
 * on small stores built in memory. The first tests cover identifiers: system ones are numbered
 * down from -1 and user ones up from 1, and both are found by number or by case-blind name. The
 * later ones add, change, delete and read back rows, which need identifiers obtained from the same
 * store beforehand. Successful changes are stamped from a sequence that runs across stores, and
 * several tests compare stamps to tell a change that was made from one that was refused.
 */
#include <gtest/gtest.h>

#include <random>

#include "store/ddDepot.h"
#include "store/ddIndiRef.h"
#include "store/ddLibraRef.h"
#include "store/ddUtils.h"
#include "store/pClassID.h"

namespace {
// The mark that begins the stored name of a named system identifier. It keeps system and user
// names apart in one lookup, so both kinds may use the word CLASS.
const String bullet = "\xE2\x80\xA2";
}

TEST(StoreIdentifiers, NewStoreIsEmpty) {
  auto d = make<ddDepot>();
  EXPECT_EQ(d->rowCount(), 0);
  // Row 0 is a placeholder that rowCount leaves out, so looking up 0 answers 0 without there being
  // a valid record.
  EXPECT_EQ(d->getRECORD(0), 0);
  EXPECT_FALSE(d->isValidRecord(0));
  EXPECT_EQ(d->lastMrk(), 0);
  EXPECT_EQ(d->asID("a")->no, 1);
  EXPECT_EQ(d->asIDsystem("b")->no, -1);
}

TEST(StoreIdentifiers, SystemAndUserIdentifiersByName) {
  auto d = make<ddDepot>();
  auto cls = d->asIDsystem("CLASS");
  EXPECT_EQ(cls->no, -1);
  EXPECT_EQ(cls->nm, bullet + "CLASS");
  EXPECT_EQ(d->asIDsystem("CLASS"), cls);
  EXPECT_EQ(d->asSYSID("class"), cls);
  // Without the bullet, toID looks for a user identifier, and none is called CLASS yet. It only
  // looks up and creates nothing, unlike asID further down.
  EXPECT_EQ(d->toID("CLASS"), nullptr);
  EXPECT_EQ(d->toID(bullet + "CLASS"), cls);
  EXPECT_EQ(d->toID(bullet + "class"), cls);
  EXPECT_EQ(d->toID(-1), cls);
  // Only an Integer is taken as an identifier number: neither the Double -1.0 nor a Boolean finds
  // the identifier numbered -1.
  EXPECT_EQ(d->toID(-1.0), nullptr);
  EXPECT_EQ(d->toID(true), nullptr);
  EXPECT_EQ(d->toID(Variant()), nullptr);
  EXPECT_EQ(d->toID(cls), cls);

  auto user = d->asID("CLASS");
  EXPECT_NE(user, cls);
  EXPECT_EQ(user->no, 1);
  EXPECT_EQ(user->nm, "CLASS");
  EXPECT_EQ(d->asIDuser("class"), user);
  EXPECT_EQ(user->nm, "CLASS");  // the first spelling stays
  EXPECT_EQ(d->toID("CLASS"), user);

  // The Integer 5 names the user identifier "5", not the identifier numbered 5.
  auto five = d->asID(5);
  EXPECT_EQ(five->nm, "5");
  EXPECT_EQ(five->no, 2);
  EXPECT_EQ(d->asID(Variant()), nullptr);
  // Empty text gives no user identifier, whereas asIDsystemNamed accepts an empty name.
  EXPECT_EQ(d->asID(""), nullptr);
}

TEST(StoreIdentifiers, SystemNamesGivenAsTextAreTheSameIdentifiers) {
  auto d = make<ddDepot>();
  struct Case {
    String first, again;
  };
  // Case-blind, beyond ASCII too, and the empty name is a name.
  const Case cases[] = {{"PAINTSTYLE", "paintStyle"},
                        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},
                        {"", ""},
                        {"OBJECTrestrictions", "objectRESTRICTIONS"}};
  for (const auto& c : cases) {
    auto id = d->asIDsystemNamed(c.first);
    EXPECT_EQ(id->nm, bullet + c.first) << c.first;
    EXPECT_EQ(d->asIDsystemNamed(c.again), id) << c.first;
    EXPECT_EQ(d->asIDsystem(c.again), id) << c.first;
    EXPECT_EQ(d->toID(bullet + c.again), id) << c.first;
    EXPECT_EQ(d->toID(id->no), id) << c.first;
  }
  // nextSYSID holds the last number given, not the one to come. Four different names were created,
  // so it stands at -4; the respelled requests and the lookups used up no number.
  EXPECT_EQ(d->nextSYSID, -4);
}

// Once the store is emptied or read anew, a system name asked before is the identifier of the new content.
TEST(StoreIdentifiers, SystemNamesAskedBeforeFollowTheNewContent) {
  auto d = make<ddDepot>();
  auto before = d->asIDsystemNamed("PAINTSTYLE");
  d->directEmptyAll();
  auto after = d->asIDsystemNamed("PAINTSTYLE");
  // before is still held here, so the new identifier cannot share its address and the comparison
  // of references means something.
  EXPECT_NE(after, before);
  EXPECT_EQ(after->no, -1);
  EXPECT_EQ(d->toID(bullet + "paintstyle"), after);

  // A user identifier renamed into the system name merges with it; the name still answers that one.
  auto user = d->asID("other");
  EXPECT_TRUE(d->directChangeID(bullet + "PAINTSTYLE", user));
  // The numbers are compared, not the references: after a merge the renamed object carries the
  // number of the identifier it joined.
  EXPECT_EQ(d->asIDsystemNamed("PAINTSTYLE")->no, after->no);
}

TEST(StoreIdentifiers, UnnamedSystemIdentifiers) {
  auto d = make<ddDepot>();
  auto a = d->asIDsystem();
  auto b = d->asSYSID(Variant());
  EXPECT_EQ(a->no, -1);
  EXPECT_EQ(b->no, -2);
  EXPECT_EQ(a->nm, "");
  // Unnamed identifiers are not entered in the name table, so they can be found by number only.
  EXPECT_EQ(d->nm2id->Count(), 0);
  EXPECT_EQ(d->toID(-1), a);
  EXPECT_EQ(d->toID(-2), b);
  EXPECT_EQ(d->asIDsystem("x")->no, -3);  // named and unnamed share the numbers
}

TEST(StoreIdentifiers, NamesAndValidity) {
  auto d = make<ddDepot>();
  auto cls = d->asIDsystem("CLASS");
  auto user = d->asID("Bob");
  EXPECT_EQ(d->toNAME(cls), bullet + "CLASS");
  // name() leaves out the bullet that nm and toNAME keep.
  EXPECT_EQ(cls->name(), "CLASS");
  EXPECT_EQ(user->name(), "Bob");
  EXPECT_EQ(d->asIDsystem()->name(), "");
  // This identifier points to the store but was built by hand, and the store never gave the number
  // 77. It has no name there, even though its own nm is "x".
  auto stranger = make<ddID>(d, 77, "x");
  EXPECT_EQ(d->toNAME(stranger), "");
  EXPECT_THROW(d->toNAME(Ref<ddID>()), NilObjectException);

  auto empty = make<ddDepot>();
  // A negative number passes even in a store that has given no system identifier, while a positive
  // one must have been given: 1 fails here and passes in d, where Bob holds it.
  EXPECT_TRUE(empty->isValidNo(-5));
  EXPECT_FALSE(empty->isValidNo(0));
  EXPECT_FALSE(empty->isValidNo(1));
  EXPECT_TRUE(d->isValidNo(1));
  EXPECT_TRUE(d->isValidName(bullet + "class"));
  EXPECT_FALSE(d->isValidName("CLASS"));
  EXPECT_TRUE(d->isValidName("bob"));
}

TEST(StoreIdentifiers, ComparisonAndTextForm) {
  auto d1 = make<ddDepot>();
  auto d2 = make<ddDepot>();
  auto a = d1->asIDsystem("A");
  auto b = d2->asIDsystem("B");
  EXPECT_EQ(a->operator_compare(b), 0);  // same number, stores not compared
  EXPECT_EQ(b->operator_compare(a), 0);
  // C is numbered -2, yet the answer is -1, the same as for the number 1 below. A result other
  // than 0 therefore says that the numbers differ, not which is the larger.
  EXPECT_EQ(a->operator_compare(d1->asIDsystem("C")), -1);
  EXPECT_EQ(a->operator_compare(Ref<ddID>()), -1);
  EXPECT_EQ(a->operator_compare(-1), 0);
  EXPECT_EQ(a->operator_compare(1), -1);
  EXPECT_EQ(a->operator_convert(), "<-1:" + bullet + "A>");
  // A took -1 and C, created inside the comparison above, took -2, so this unnamed one is -3.
  // Adding a system identifier to d1 earlier in the test would change this text.
  EXPECT_EQ(d1->asIDsystem()->serializeDUMP(), "<-3:>");
  EXPECT_EQ(Variant(a).stringValue(), "<-1:" + bullet + "A>");
  EXPECT_TRUE(a->isSystem());
  EXPECT_FALSE(d1->asID("u")->isSystem());
  ddID bare;
  EXPECT_EQ(bare.no, 0);
  EXPECT_EQ(bare.serializTYP(), -1);
  EXPECT_EQ(a->serializeVALUE(), -1);
}

TEST(StoreIdentifiers, ChangeID) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  auto bob = d->asID("Bob");
  auto ann = d->asID("Ann");
  // A system identifier given a plain name, an identifier of another store and an empty name are
  // refused with false; a null identifier throws instead.
  EXPECT_FALSE(d->directChangeID("Q", prp));
  EXPECT_FALSE(d->directChangeID("Q", make<ddDepot>()->asID("x")));
  EXPECT_FALSE(d->directChangeID("", bob));
  EXPECT_THROW(d->directChangeID("Q", Ref<ddID>()), NilObjectException);

  // A free name: renamed, found under the new name only.
  EXPECT_TRUE(d->directChangeID("Robert", bob));
  EXPECT_EQ(bob->nm, "Robert");
  EXPECT_EQ(d->toID("Robert"), bob);
  EXPECT_EQ(d->toID("Bob"), nullptr);

  // A taken name: merged into the identifier that carries it.
  d->directAdd(obj, prp, bob);
  // Bob now stands as a value in the first row and as the object of this one, so the merge has to
  // replace him in both places.
  Integer row = d->directAdd(bob, prp, 1);
  EXPECT_TRUE(d->directChangeID("ANN", bob));
  EXPECT_EQ(bob->no, ann->no);
  EXPECT_EQ(bob->nm, "Ann");
  EXPECT_EQ(d->getO(row)->no, ann->no);
  // The first row held Bob as its value; it now matches Ann, since identifiers are compared by
  // number.
  EXPECT_TRUE(d->sameV(1, ann));
  EXPECT_EQ(d->toID(1), nullptr);  // Bob's old number is gone
  EXPECT_EQ(d->toID(2), ann);
  EXPECT_EQ(d->toID("Ann"), ann);
}

TEST(StoreRecords, AddRefusesForeignIdentifiers) {
  auto d = make<ddDepot>();
  auto other = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  // The change mark is shared by the stores, so it is compared with its earlier value instead of
  // with 0. A refused add must leave it alone, as well as the row count and the store's own last
  // mark.
  Integer before = ddUtils::ddChangeMark;
  EXPECT_EQ(d->directAdd(obj, other->asIDsystem("P"), 1), -9999);
  EXPECT_EQ(d->directAdd(other->asIDsystem(), prp, 1), -9999);
  EXPECT_EQ(ddUtils::ddChangeMark, before);
  EXPECT_EQ(d->rowCount(), 0);
  EXPECT_EQ(d->lastMrk(), 0);
  EXPECT_THROW(d->directAdd(Ref<ddID>(), prp, 1), NilObjectException);

  // directAdd answers the index of the new row, counted from 1, or -9999 when it refuses an
  // identifier.
  EXPECT_EQ(d->directAdd(obj, prp, 1), 1);
  EXPECT_EQ(d->directAdd(obj, prp, 2), 2);  // one object and property may have several rows
  EXPECT_EQ(d->getN(1), 1);
  EXPECT_EQ(d->getN(2), 2);
  EXPECT_EQ(d->getV(2), Variant(2));
  EXPECT_EQ(d->getO(1), obj);
  EXPECT_EQ(d->getP(1), prp);
  EXPECT_EQ(d->getT(1), 0);
  EXPECT_FALSE(d->isDead(1));
}

TEST(StoreRecords, StampsGrowAcrossStores) {
  auto d1 = make<ddDepot>();
  auto d2 = make<ddDepot>();
  Integer r1 = d1->directAdd(d1->asIDsystem(), d1->asIDsystem("P"), 1);
  Integer r2 = d2->directAdd(d2->asIDsystem(), d2->asIDsystem("P"), 1);
  EXPECT_EQ(d1->getC(r1), d1->lastMrk());
  EXPECT_GT(d2->getC(r2), d1->getC(r1));
  // The stamp is copied before setV, which replaces it with a newer one.
  Integer old = d1->getC(r1);
  d1->setV(r1, 5);
  EXPECT_GT(d1->getC(r1), old);
  EXPECT_EQ(d1->getC(r1), d1->lastMrk());
  EXPECT_EQ(d1->getV(r1), Variant(5));
}

TEST(StoreRecords, DeleteUpdateAndEmpty) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  d->directAdd(obj, prp, "x");
  d->directAdd(obj, prp, "y");
  EXPECT_FALSE(d->directDelete(0));
  EXPECT_FALSE(d->directDelete(3));
  EXPECT_TRUE(d->directDelete(1));
  // A deleted row keeps its place, so the rows after it keep their index and rowCount stays 2. Its
  // number becomes -999 and its object, property and value are cleared.
  EXPECT_EQ(d->getN(1), -999);
  EXPECT_TRUE(d->getV(1).isNil());
  EXPECT_EQ(d->getO(1), nullptr);
  EXPECT_EQ(d->getP(1), nullptr);
  EXPECT_TRUE(d->isDead(1));
  EXPECT_EQ(d->rowCount(), 2);
  Integer stamp = d->getC(1);
  EXPECT_TRUE(d->directDelete(1));  // again: succeeds and renews the stamp
  EXPECT_GT(d->getC(1), stamp);
  EXPECT_EQ(d->getRECORD(2), 2);
  EXPECT_EQ(d->getRECORD(1), -1);
  EXPECT_TRUE(d->isValidRecord(2));
  EXPECT_FALSE(d->isValidRecord(1));

  // Updating a deleted row revives it but it keeps its deleted number.
  auto obj2 = d->asIDsystem();
  stamp = d->getC(1);
  // The missing value keeps what the row held, which is nothing since the deletion. Object and
  // property are set again, and that is enough for the row to count as alive.
  EXPECT_TRUE(d->directUpdate(1, obj2, prp, Variant()));
  EXPECT_FALSE(d->isDead(1));
  EXPECT_EQ(d->getN(1), -999);
  EXPECT_GT(d->getC(1), stamp);
  EXPECT_TRUE(d->getV(1).isNil());
  EXPECT_TRUE(d->directUpdate(2, Ref<ddID>(), Ref<ddID>(), Variant()));
  EXPECT_EQ(d->getV(2), Variant("y"));  // a missing value keeps the old one
  // Null identifiers likewise leave the object and property as they were.
  EXPECT_EQ(d->getO(2), obj);
  EXPECT_TRUE(d->directUpdate(2, Ref<ddID>(), Ref<ddID>(), 0));
  EXPECT_EQ(d->getV(2), Variant(0));  // 0 is a value
  // Refused are the placeholder row, an index past the last row, and an object from another store.
  EXPECT_FALSE(d->directUpdate(0, obj, prp, 1));
  EXPECT_FALSE(d->directUpdate(3, obj, prp, 1));
  EXPECT_FALSE(d->directUpdate(2, make<ddDepot>()->asIDsystem(), prp, 1));

  Integer mark = d->lastMrk();
  d->directEmptyAll();
  EXPECT_EQ(d->rowCount(), 0);
  EXPECT_EQ(d->nm2id->Count(), 0);
  EXPECT_EQ(d->id2nm->Count(), 0);
  EXPECT_EQ(d->nextID, 0);
  EXPECT_EQ(d->nextNO, 0);
  EXPECT_EQ(d->nextSYSID, 0);
  // The identifier and row counters go back to 0 but the last mark does not, so stamps never run
  // backwards when a store is emptied.
  EXPECT_EQ(d->lastMrk(), mark);
  EXPECT_EQ(d->asIDsystem("P")->no, -1);
}

TEST(StoreRecords, IndexOutOfRangeAnswersNoRecord) {
  auto d = make<ddDepot>();
  d->directAdd(d->asIDsystem(), d->asIDsystem("P"), 1);
  // With one row in the store these are an index below the placeholder, the first one past the
  // end, and one far beyond.
  for (Integer index : {-1, 2, 1000}) {
    EXPECT_EQ(d->getO(index), nullptr);
    EXPECT_EQ(d->getP(index), nullptr);
    EXPECT_TRUE(d->getV(index).isNil());
    // -1 means that there is no such row, while a deleted row answers -999. isDead is true for
    // both, so it cannot tell them apart.
    EXPECT_EQ(d->getN(index), -1);
    EXPECT_EQ(d->getT(index), 0);
    EXPECT_EQ(d->getC(index), 0);
    EXPECT_TRUE(d->isDead(index));
    // A missing row matches no value, not even nil, although getV answers nil for it.
    EXPECT_FALSE(d->sameV(index, Variant()));
    Integer mark = d->lastMrk();
    d->setV(index, 5);
    EXPECT_EQ(d->lastMrk(), mark);
    EXPECT_EQ(d->rowCount(), 1);
  }
  d->setV(0, 5);  // the placeholder row is never changed
  EXPECT_TRUE(d->getV(0).isNil());
}

TEST(StoreRecords, SameValue) {
  auto d = make<ddDepot>();
  auto other = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  auto code = make<pClassID>("dIRC");
  auto ref = make<ddIndiRef>(d, 3);
  auto libra = make<ddLibraRef>(d, Variant(), 0);
  Integer rId = d->directAdd(obj, prp, obj);
  Integer rCode = d->directAdd(obj, prp, code);
  Integer rRef = d->directAdd(obj, prp, ref);
  Integer rLibra = d->directAdd(obj, prp, libra);
  Integer rText = d->directAdd(obj, prp, "Abc");
  Integer rInt = d->directAdd(obj, prp, 1);
  struct Case {
    Integer row;
    Variant value;
    bool same;
  };
  // Identifiers and indirect references match by number, even across stores; class codes and
  // library references only when they are the same object. Texts match whatever their case, and
  // numbers across numeric kinds, but the text "1" does not match the number 1.
  const Case cases[] = {
      {rId, make<ddID>(other, obj->no), true},  // identifiers by number
      {rId, make<ddID>(d, 99), false},
      {rCode, code, true},
      {rCode, make<pClassID>("dIRC"), false},  // other stored values by identity
      {rRef, make<ddIndiRef>(other, 3), true},
      {rRef, make<ddIndiRef>(d, 4), false},
      {rLibra, libra, true},
      {rLibra, make<ddLibraRef>(d, Variant(), 0), false},
      {rText, "aBC", true},
      {rText, Variant(), false},
      {rInt, 1.0, true},
      {rInt, "1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(d->sameV(c.row, c.value), c.same) << c.row;
}

TEST(StoreRecords, ValuesSetInAnyOrderReadBackAsTheLastOneWritten) {
  // Rows are given numbers, texts, objects and nothing, in a shuffled order and again, also rows before
  // the last one holding a plain value; every row reads back what was written last.
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<Integer> rows;
  std::vector<Variant> model;
  auto valueFor = [&](unsigned pick, int n) {
    switch (pick % 4) {
      case 0:
        return Variant(Integer(n));
      case 1:
        return Variant("text " + std::to_string(n));
      case 2:
        // 100 + n % 900 stays between 100 and 999, so the code is four characters long for any n
        // used here: n = 1000 gives k200.
        return Variant(make<pClassID>("k" + std::to_string(100 + n % 900)));
      default:
        return Variant();
    }
  };
  for (int i = 0; i < 300; ++i) {
    model.push_back(valueFor(random(), i));
    rows.push_back(d->directAdd(obj, prp, model.back()));
  }
  auto expectModel = [&](const char* when) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const Variant got = d->getV(rows[i]);
      // A failed ASSERT leaves only this lambda, at the first wrong row; the rounds after it still
      // run.
      ASSERT_EQ(got.kind(), model[i].kind()) << when << " row " << i;
      ASSERT_TRUE(got == model[i]) << when << " row " << i;
    }
  };
  expectModel("added");
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 2000; ++k) {
      const size_t i = random() % rows.size();
      // The numbers start at 1000, above the 0 to 299 of the first filling, so a number or text
      // left over from then cannot pass for a newer one.
      model[i] = valueFor(random(), 1000 * (round + 1) + k);
      d->setV(rows[i], model[i]);
    }
    expectModel("changed");
  }
}

TEST(StoreRecords, EveryKindOfValueReadsBackAsWrittenThroughChangesOfKind) {
  // Rows mostly hold objects; the others hold numbers, colours, texts and raw bytes, and a row may change
  // from one kind to another and back, be emptied or deleted.
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  auto code = make<pClassID>("dIRC");
  const std::vector<Variant> values = {
      Variant(true),   Variant(Integer(-7)),          Variant(2.5),  Variant(Color(0x123456)),
      Variant("text"), Variant::rawBytes("\x01\x02"), Variant(code), Variant(obj)};
  std::vector<Integer> rows;
  for (const Variant& v : values) rows.push_back(d->directAdd(obj, prp, v));
  auto expectRows = [&](const std::vector<Variant>& want) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const Variant got = d->getV(rows[i]);
      EXPECT_EQ(got.kind(), want[i].kind()) << i;
      // isRaw is compared besides the kind, so raw bytes that came back as ordinary text would
      // show.
      EXPECT_EQ(got.isRaw(), want[i].isRaw()) << i;
      EXPECT_TRUE(got == want[i]) << i;
      EXPECT_TRUE(d->sameV(rows[i], want[i])) << i;
    }
  };
  expectRows(values);
  // Each row takes the value of the next one, of another kind.
  std::vector<Variant> turned;
  // The modulo gives the last row the first value: row 0 goes from true to -7, and row 7 from an
  // identifier to true.
  for (size_t i = 0; i < rows.size(); ++i) turned.push_back(values[(i + 1) % values.size()]);
  // The new values come from turned, not from the neighbouring rows, so a row already overwritten
  // does not affect the next.
  for (size_t i = 0; i < rows.size(); ++i) d->setV(rows[i], turned[i]);
  expectRows(turned);
  for (size_t i = 0; i < rows.size(); ++i) d->setV(rows[i], values[i]);
  expectRows(values);
  // rows[6] held code, then obj, then code again; it must give back that very object, not an equal
  // copy.
  EXPECT_EQ(d->getV(rows[6]).objectValue(), Ref<Object>(code));
  // Deleted rows hold nothing, whatever they held.
  for (Integer row : rows) EXPECT_TRUE(d->directDelete(row));
  // Read in a second loop, once the deletions are done, so a later deletion that disturbed an
  // earlier row would be seen.
  for (Integer row : rows) EXPECT_TRUE(d->getV(row).isNil());
  // The rows renumbered and emptied hold nothing either; new rows hold what they are given.
  d->directEmptyAll();
  // Emptying the store drops its identifiers, so new ones are requested instead of reusing obj and
  // prp. The new row takes index 1, where true was stored before.
  auto o2 = d->asIDsystem();
  const Integer fresh = d->directAdd(o2, d->asIDsystem("Q"), 42);
  EXPECT_EQ(d->getV(fresh), Variant(42));
  EXPECT_EQ(d->rowCount(), 1);
}
