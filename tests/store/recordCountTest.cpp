// The record count that study documents and planners carry as their first record: written as an ordinary
// record of its own object and property, read as one by any reader, taken out again by the documents'
// reader, which tells a file cut between two records from a whole one; and the look at a file's head that
// tells what a store file holds without reading it whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "hexBytes.h"
#include "platform/Strings.h"
#include "store/ddFile.h"
#include "store/pClassID.h"
#include "store/recordStarts.h"
#include "storeTestSupport.h"
#include "support/testSupport.h"

namespace {
const String countMark = "\xE2\x80\xA2";

const String countMagicHex = "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33";
const String countNamesHex =
    "04 E2 80 A2 41 FF FF FF FF "
    "04 E2 80 A2 42 FF FF FF FE";
const String countRecordsHex =
    "00 00 00 01 FF FF FF FD FF FF FF FF "
    "00 00 00 05 00 00 00 04 64 6C 44 47 "
    "00 00 00 03 FF FF FF FD FF FF FF FE "
    "FF FF FF FF FF FF FF FC "
    "00 00 00 04 FF FF FF FC FF FF FF FF "
    "00 00 00 00 00 00 00 03 61 62 63";
// The count's two names come after the store's own, with the next system numbers (-5 and -6); the count
// record is numbered after the highest record (5) and holds the text "3".
const String countedFileHex = countMagicHex + " 00 00 00 04 " + countNamesHex +
                              " 0F E2 80 A2 52 45 43 4F 52 44 5F 43 4F 55 4E 54 FF FF FF FB"
                              " 10 E2 80 A2 52 45 43 4F 52 44 53 5F 41 46 54 45 52 FF FF FF FA"
                              " 00 00 00 05 FF FF FF FB FF FF FF FA 00 00 00 00 00 00 00 01 33 " +
                              countRecordsHex;

class RecordCount : public FolderTest {
 protected:
  storeTest::ResponderGuard responder;
  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(root + "/" + name); }
  Integer save(const Ref<ddDepot>& d, const String& name, bool counted) {
    auto f = make<ddFile>(d);
    f->linkDirect(item(name), "", "");
    f->countsRecords = counted;
    return f->write();
  }
  Integer load(const Ref<ddDepot>& d, const String& name, bool counted) {
    auto f = make<ddFile>(d);
    f->linkDirect(item(name), "", "");
    f->countsRecords = counted;
    return f->read();
  }
  // The live rows as "record number: object name or number = value".
  static std::vector<String> rows(const Ref<ddDepot>& d) {
    std::vector<String> out;
    for (Integer r = 1; r <= d->rowCount(); ++r) {
      if (d->isDead(r)) continue;
      Ref<ddID> o = d->getO(r);
      out.push_back(Str(d->getN(r)) + ": " + (o->nm.empty() ? Str(o->no) : o->nm) + " = " +
                    d->getV(r).stringValue());
    }
    return out;
  }
};
}  // namespace

TEST_F(RecordCount, ADocumentsFileBeginsWithItsCountWhichAnyReaderReadsAsARecord) {
  // Without the count, the format's bytes as they were.
  ASSERT_GT(save(storeTest::workedStore(), "plain.dd", false), 0);
  EXPECT_EQ(hex(testSupport::readBytes(item("plain.dd"))),
            countMagicHex + " 00 00 00 02 " + countNamesHex + " " + countRecordsHex);
  // With it: two more names and one more record, first of the record section.
  EXPECT_EQ(save(storeTest::workedStore(), "doc.dd", true), 2 + 2 * 4 + 5 * 4);
  EXPECT_EQ(hex(testSupport::readBytes(item("doc.dd"))), countedFileHex);

  // A reader of the format takes it as an ordinary record.
  auto plain = make<ddDepot>();
  EXPECT_EQ(load(plain, "doc.dd", false), 2 + 2 * 4 + 5 * 4);
  ASSERT_EQ(plain->rowCount(), 4);
  EXPECT_EQ(plain->getO(1)->nm, countMark + ddDepot::recordCountObject);
  EXPECT_EQ(plain->getP(1)->nm, countMark + ddDepot::recordCountProperty);
  EXPECT_EQ(plain->getV(1).stringValue(), "3");
  EXPECT_EQ(plain->getN(2), 1);

  // The documents' reader takes it out again: the store holds what was written.
  auto doc = make<ddDepot>();
  EXPECT_EQ(load(doc, "doc.dd", true), 2 + 2 * 4 + 5 * 4);
  EXPECT_EQ(rows(doc).size(), 3u);
  EXPECT_EQ(rows(doc), rows(storeTest::workedStore()));
  // Numbers go on from the records' own, and the document saved again is written the same.
  EXPECT_EQ(doc->nextNO, 4);
  EXPECT_GT(save(doc, "again.dd", true), 0);
  EXPECT_EQ(hex(testSupport::readBytes(item("again.dd"))), countedFileHex);
}

TEST_F(RecordCount, ReopenedAndSavedAgainADocumentHoldsOneCount) {
  ASSERT_GT(save(storeTest::workedStore(), "doc.dd", true), 0);
  // Through the documents' reader, and through a reader that keeps the count as a record of its store.
  for (bool countedRead : {true, false}) {
    SCOPED_TRACE(countedRead);
    auto d = make<ddDepot>();
    ASSERT_GT(load(d, "doc.dd", countedRead), 0);
    d->directAdd(d->asIDsystem(), d->asIDsystem("A"), "more");
    ASSERT_GT(save(d, "again.dd", true), 0);
    ASSERT_GT(save(d, "again.dd", true), 0);
    auto check = make<ddDepot>();
    ASSERT_GT(load(check, "again.dd", false), 0);
    std::vector<String> counts;
    for (const String& row : rows(check))
      if (row.find(ddDepot::recordCountObject) != String::npos) counts.push_back(row);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(rows(check).front(), counts.front());
    EXPECT_EQ(check->getV(1).stringValue(), "4");
    EXPECT_EQ(check->rowCount(), 5);
  }
}

TEST_F(RecordCount, AStoreWhoseNewestRecordsWereDeletedIsWrittenTheSameOnceReadAgain) {
  // The newest record deleted, the newest two, and every record but the first: the numbers issued run
  // past the highest one left.
  for (Integer deleted : {1, 2, 4}) {
    SCOPED_TRACE(deleted);
    Ref<ddDepot> d = storeTest::workedStore();
    auto o = d->asIDsystem();
    for (Integer i = 0; i < 3; ++i) d->directAdd(o, d->asIDsystem("A"), "row " + Str(i));
    Integer left = deleted;
    for (Integer r = d->rowCount(); r >= 1 && left > 0; --r) {
      if (d->isDead(r)) continue;
      d->directDelete(r);
      --left;
    }
    ASSERT_GT(save(d, "first.dd", true), 0);
    const String first = testSupport::readBytes(item("first.dd"));
    auto again = make<ddDepot>();
    ASSERT_GT(load(again, "first.dd", true), 1);
    EXPECT_EQ(rows(again), rows(d));
    ASSERT_GT(save(again, "again.dd", true), 0);
    EXPECT_EQ(hex(testSupport::readBytes(item("again.dd"))), hex(first));
    // A record added after the reading takes a number that no record in the file holds.
    again->directAdd(o, again->asIDsystem("B"), "new");
    std::vector<Integer> numbers;
    for (Integer r = 1; r <= again->rowCount(); ++r)
      if (!again->isDead(r)) numbers.push_back(again->getN(r));
    EXPECT_EQ(std::set<Integer>(numbers.begin(), numbers.end()).size(), numbers.size());
  }
}

TEST_F(RecordCount, AFileCutBetweenTwoRecordsReadsAsDamagedOnlyWithItsCount) {
  ASSERT_GT(save(storeTest::workedStore(), "doc.dd", true), 0);
  const String whole = testSupport::readBytes(item("doc.dd"));
  const std::vector<size_t> starts = storeBytes::recordStarts(whole);
  ASSERT_EQ(starts.size(), 5u);  // the count, three records, the end
  // From right after the name table (not even the count left) to the whole file.
  for (size_t kept = 0; kept <= 4; ++kept) {
    SCOPED_TRACE(kept);
    testSupport::writeBytes(item("cut.dd"), whole.substr(0, starts[kept]));
    auto d = make<ddDepot>();
    const Integer answer = load(d, "cut.dd", true);
    if (kept == 4) {
      EXPECT_GT(answer, 1);
    } else {
      EXPECT_EQ(answer, -1);
    }
    // What was read stays, without the count.
    EXPECT_EQ(rows(d).size(), kept == 0 ? 0 : kept - 1);
  }
  // The plain reader reads the names alone as an empty store, as it always did.
  testSupport::writeBytes(item("cut.dd"), whole.substr(0, starts[0]));
  auto names = make<ddDepot>();
  EXPECT_GT(load(names, "cut.dd", false), 1);
  EXPECT_EQ(names->rowCount(), 0);
  // A file without the count cut the same way reads as a short whole file, as it always did.
  ASSERT_GT(save(storeTest::workedStore(), "plain.dd", false), 0);
  const String plain = testSupport::readBytes(item("plain.dd"));
  testSupport::writeBytes(item("cut.dd"), plain.substr(0, storeBytes::recordStarts(plain)[2]));
  auto d = make<ddDepot>();
  EXPECT_GT(load(d, "cut.dd", true), 1);
  EXPECT_EQ(rows(d).size(), 2u);
}

TEST_F(RecordCount, ACountThatIsNoNumberOrSaysMoreThanFollowsIsDamage) {
  ASSERT_GT(save(storeTest::workedStore(), "doc.dd", true), 0);
  const String whole = testSupport::readBytes(item("doc.dd"));
  const size_t value = storeBytes::recordStarts(whole)[0] + 16;  // the count's length, then its text "3"
  struct Case {
    String text;
    bool damaged;
  };
  const Case cases[] = {{"3", false}, {"2", false}, {"0", false}, {"4", true},
                        {"x", true},  {"-1", true}, {"", true},   {"99999999999", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    String bytes = whole.substr(0, value);
    const uint32_t n = uint32_t(c.text.size());
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char((n >> shift) & 0xFF);
    bytes += c.text + whole.substr(value + 5);
    testSupport::writeBytes(item("edited.dd"), bytes);
    auto d = make<ddDepot>();
    const Integer answer = load(d, "edited.dd", true);
    EXPECT_EQ(answer == -1, c.damaged) << answer;
    EXPECT_EQ(rows(d).size(), 3u);
  }
}

TEST_F(RecordCount, TheHeadOfAFileTellsWhetherItIsAStoreAndItsNames) {
  std::vector<String> names;
  // Not store files, none of them read without end.
  testSupport::writeBytes(item("text.vyx"), "These are my notes.\n");
  testSupport::writeBytes(item("empty.vyx"), "");
  ASSERT_EQ(::mkdir((root + "/folder.vyx").c_str(), 0755), 0);
  for (const String& path : {root + "/text.vyx", root + "/empty.vyx", root + "/folder.vyx",
                             String("/dev/zero"), root + "/missing.vyx"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ddFile::readNames(make<FolderItem>(path), names), ddFile::Head::notAStore);
    EXPECT_TRUE(names.empty());
  }
  ASSERT_GT(save(storeTest::workedStore(), "doc.dd", true), 0);
  ASSERT_EQ(ddFile::readNames(item("doc.dd"), names), ddFile::Head::names);
  EXPECT_EQ(names,
            (std::vector<String>{countMark + "A", countMark + "B", countMark + ddDepot::recordCountObject,
                                 countMark + ddDepot::recordCountProperty}));
  // A name table running past the file's end: a damaged store, whose kind is not told.
  const String whole = testSupport::readBytes(item("doc.dd"));
  testSupport::writeBytes(item("cut.dd"), whole.substr(0, 30));
  EXPECT_EQ(ddFile::readNames(item("cut.dd"), names), ddFile::Head::cut);
  EXPECT_TRUE(names.empty());
  // A table larger than a first look at the head is read whole all the same.
  auto big = make<ddDepot>();
  for (Integer i = 0; i < 4000; ++i) big->asIDsystem("a property of some length, number " + Str(i));
  ASSERT_GT(save(big, "big.dd", false), 0);
  ASSERT_GT(item("big.dd")->Length(), 65536 * 2);
  ASSERT_EQ(ddFile::readNames(item("big.dd"), names), ddFile::Head::names);
  ASSERT_EQ(names.size(), 4000u);
  EXPECT_EQ(names.back(), countMark + "a property of some length, number 3999");
}
