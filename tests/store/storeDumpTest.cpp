/*
 * Checks two ways of looking into a store: collecting one named object's properties into a
 * dictionary, and describing records as text. Both depend on record order and on system
 * identifiers being numbered downwards from -1, so adding or moving an asIDsystem call or a
 * directAdd changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "store/ddArray.h"
#include "store/ddDepot.h"

namespace {
// The prefix that asIDsystem puts before a given name: P is registered as this mark followed by P.
const String dumpBullet = "\xE2\x80\xA2";
}

TEST(StoreExtraction, ObjectPropertiesIntoDictionary) {
  auto d = make<ddDepot>();
  auto bmp = d->asIDsystem("BMP");
  auto other = d->asIDsystem();
  auto upper = d->asIDsystem("Pic");
  // A second property whose registered name differs only in case (only a file can make one).
  auto lower = make<ddID>(d, -90, dumpBullet + "PIC");
  // Registered by hand under its own number, so that Pic and PIC exist as two identifiers.
  d->id2nm->setValue(-90, lower);
  d->directAdd(bmp, upper, "older");
  d->directAdd(bmp, lower, "newer");
  d->directAdd(bmp, d->asIDsystem("gone"), "x");
  d->directDelete(3);
  d->directAdd(bmp, d->asIDsystem(), "unnamed property");
  d->directAdd(bmp, d->asIDsystem("nothing"), Variant());
  d->directAdd(bmp, d->asIDsystem("zero"), 0);
  d->directAdd(other, upper, "not mine");

  auto dict = d->extractObjectsIntoDictionary("BMP");
  // Seven records leave two entries: Pic and PIC share the lower-case key pic, and zero keeps its
  // 0. The deleted record, the unnamed property, the nil value and the other object's record are
  // left out.
  EXPECT_EQ(dict->Count(), 2);
  EXPECT_EQ(dict->Lookup(dumpBullet + "pic", Variant()), Variant("newer"));  // the newest record wins
  EXPECT_EQ(dict->Lookup(dumpBullet + "zero", Variant()), Variant(0));
  EXPECT_FALSE(dict->HasKey(dumpBullet + "gone"));
  EXPECT_FALSE(dict->HasKey(dumpBullet + "nothing"));
}

TEST(StoreExtraction, UnknownNameGivesEmptyDictionaryAndNewIdentifier) {
  auto d = make<ddDepot>();
  d->asIDsystem("A");
  auto dict = d->extractObjectsIntoDictionary("faceLib");
  EXPECT_EQ(dict->Count(), 0);
  auto id = d->toID(dumpBullet + "faceLib");
  ASSERT_TRUE(id);
  // A took -1, so extraction and lookup together used up just one number for faceLib.
  EXPECT_EQ(id->no, -2);
}

TEST(StoreDump, LinesAndNumbers) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  auto list = make<ddArray>();
  // The dump shows this element in brackets: ddArray[3] is a list holding 3, not a list of three.
  list->append(3);
  d->directAdd(obj, prp, "text");
  d->directAdd(obj, prp, list);
  d->directAdd(obj, prp, obj);
  d->directAdd(obj, prp, 1);
  d->directDelete(4);
  struct Case {
    Integer index;
    String line;
  };
  const String b = "  |  ";
  const Case cases[] = {
      {1, "1  ---  1" + b + "<-1:>" + b + "<-2:" + dumpBullet + "P>" + b + "text" + b + "0" + b + "(live)"},
      {2, "2  ---  2" + b + "<-1:>" + b + "<-2:" + dumpBullet + "P>" + b + "ddArray[3]" + b + "0" + b +
              "(live)"},
      {3, "3  ---  3" + b + "<-1:>" + b + "<-2:" + dumpBullet + "P>" + b + "<-1:>" + b + "0" + b + "(live)"},
      {4, "4  ---  -999" + b + "--nil--" + b + "--nil--" + b + "" + b + "0" + b + "DEAD!"},
  };
  for (const auto& c : cases) EXPECT_EQ(d->dumpLineText(c.index), c.line);
  EXPECT_EQ(d->toDUMP(-2), dumpBullet + "P(-2)");
  EXPECT_EQ(d->toDUMP(-1), "(-1)");
  EXPECT_EQ(d->toDUMP(12), "(12)");
  EXPECT_EQ(d->dumpV(Variant()), "");
  EXPECT_EQ(d->dumpV(true), "True");
  // The dumps only trace; they change nothing.
  d->dump();
  d->dumpDict();
  // Index 99 lies past the four rows and must be tolerated.
  d->dumpLine(99);
  EXPECT_EQ(d->rowCount(), 4);
}
