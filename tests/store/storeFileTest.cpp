#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "hexBytes.h"
#include "platform/BinaryStream.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "store/BinaryFile.h"
#include "store/ddArray.h"
#include "store/ddArrayDouble.h"
#include "store/ddFIleUtils.h"
#include "store/ddFile.h"
#include "store/ddIndiRef.h"
#include "store/pClassID.h"
#include "storeTestSupport.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "support/timeGrowth.h"

namespace {
const String fileBullet = "\xE2\x80\xA2";

// The reference file: •A (-1), •B (-2), anonymous -3 and -4; records 1, 3 and 4 (2 was deleted).
const String workedExample =
    "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 "
    "00 00 00 02 "
    "04 E2 80 A2 41 FF FF FF FF "
    "04 E2 80 A2 42 FF FF FF FE "
    "00 00 00 01 FF FF FF FD FF FF FF FF "
    "00 00 00 05 00 00 00 04 64 6C 44 47 "
    "00 00 00 03 FF FF FF FD FF FF FF FE "
    "FF FF FF FF FF FF FF FC "
    "00 00 00 04 FF FF FF FC FF FF FF FF "
    "00 00 00 00 00 00 00 03 61 62 63";

using storeTest::workedStore;

String fileBytes(const String& path) {
  std::ifstream in(path, std::ios::binary);
  return String(std::istreambuf_iterator<char>(in), {});
}

// A stored value whose owner is gone half way through its payload.
struct Failing : Object, ddSerializable {
  String serializeDUMP() override { return ""; }
  Integer serializTYP() override { return 50; }
  void serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>&) override {}
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) override {
    stream->WriteInt32(1);
    Ref<ddID> gone;
    stream->WriteInt32(gone->no);
  }
  Integer serializeVALUE() override { return 0; }
};

void putBytes(const String& path, const String& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A number as the file holds it: four bytes, most significant first.
String int32Bytes(Integer n) {
  String b(4, '\0');
  uint32_t u = uint32_t(n);
  for (int i = 3; i >= 0; --i, u >>= 8) b[size_t(i)] = char(u & 0xFF);
  return b;
}

const String storeMagic = "\x10TULMEKddFile 0.3";

// Registers a value code whose payload the test reads its own way; the test keeps the factories guarded.
void registerReading(Integer code, std::function<void(const Ref<ddDepot>&, const Ref<BinaryStream>&)> read) {
  struct Reading : Object, ddSerializable {
    Integer code = 0;
    std::function<void(const Ref<ddDepot>&, const Ref<BinaryStream>&)> read;
    String serializeDUMP() override { return ""; }
    Integer serializTYP() override { return code; }
    void serializeREAD(const Ref<ddDepot>& store, Integer, const Ref<BinaryStream>& stream) override {
      read(store, stream);
    }
    void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>&) override {}
    Integer serializeVALUE() override { return 0; }
  };
  struct Maker : Object, newInstanceCapable {
    Integer code = 0;
    std::function<void(const Ref<ddDepot>&, const Ref<BinaryStream>&)> read;
    Variant newInstance(Integer) override {
      auto value = make<Reading>();
      value->code = code;
      value->read = read;
      return value;
    }
  };
  auto maker = make<Maker>();
  maker->code = code;
  maker->read = std::move(read);
  ddFIleUtils::ddRegisterSerialFactory(code, maker);
}
}  // namespace

class StoreFile : public FolderTest {
 protected:
  String path(const String& name = "doc.dd") const { return root + "/" + name; }
  Ref<FolderItem> item(const String& name = "doc.dd") const { return make<FolderItem>(path(name)); }
  Integer save(const Ref<ddDepot>& d, const String& name = "doc.dd") {
    auto f = make<ddFile>(d);
    f->linkDirect(item(name), "", "");
    return f->write();
  }
  Integer load(const Ref<ddDepot>& d, const String& name = "doc.dd") {
    auto f = make<ddFile>(d);
    f->linkDirect(item(name), "", "");
    return f->read();
  }
};

TEST_F(StoreFile, WorkedExampleByteForByte) {
  EXPECT_EQ(save(workedStore()), 2 + 2 * 2 + 5 * 3);
  String bytes = fileBytes(path());
  EXPECT_EQ(bytes.size(), 106u);
  EXPECT_EQ(hex(bytes), workedExample);

  auto d = make<ddDepot>();
  d->asID("left over");
  EXPECT_EQ(load(d), 2 + 2 * 2 + 5 * 3);
  ASSERT_EQ(d->rowCount(), 3);
  EXPECT_EQ(d->getN(1), 1);
  EXPECT_EQ(d->getN(2), 3);
  EXPECT_EQ(d->getN(3), 4);
  EXPECT_EQ(d->nextNO, 4);
  EXPECT_EQ(d->nextID, 0);
  EXPECT_EQ(d->nextSYSID, -4);
  EXPECT_EQ(d->toID("left over"), nullptr);
  EXPECT_EQ(d->getC(1), d->lastMrk());
  EXPECT_EQ(d->getC(3), d->lastMrk());
  auto code = d->getV(1).objectAs<pClassID>();
  ASSERT_TRUE(code);
  EXPECT_EQ(code->k4, "dlDG");
  EXPECT_EQ(d->getT(1), 5);
  // -4 is rebuilt once, from the value of record 3, and found again as the object of record 4.
  auto four = d->getV(2).objectAs<ddID>();
  ASSERT_TRUE(four);
  EXPECT_EQ(four->no, -4);
  EXPECT_EQ(d->getO(3), four);
  EXPECT_EQ(d->getO(1), d->getO(2));
  EXPECT_EQ(d->getP(1), d->toID(fileBullet + "A"));
  EXPECT_EQ(d->getV(3), Variant("abc"));
  EXPECT_TRUE(d->getV(3).isRaw());
  EXPECT_EQ(d->directAdd(four, d->asIDsystem("A"), 1), 4);
  EXPECT_EQ(d->getN(4), 5);  // new numbers follow the highest one read

  // Written again, the same bytes.
  EXPECT_EQ(d->directDelete(4), true);
  EXPECT_EQ(save(d, "again.dd"), 21);
  EXPECT_EQ(hex(fileBytes(path("again.dd"))), workedExample);
}

TEST_F(StoreFile, UnknownTypeCodeSurvivesByteForByte) {
  String bytes = unhex(
      "10 74 75 6C 6D 65 6B 44 44 66 69 6C 65 20 30 2E 33 "  // the magic in other letter case
      "00 00 00 01 02 E2 80 FF FF FF FF "                    // a name that is not valid UTF-8
      "00 00 00 07 FF FF FF FE FF FF FF FF "
      "00 00 00 2A 00 00 00 03 01 02 03 "  // code 42: no factory
      "00 00 00 09 FF FF FF FE FF FF FF FF "
      "00 00 00 03 00 00 00 00 "  // code 3: registered nowhere here either
      "00 00 00 0A FF FF FF FE FF FF FF FF "
      "FF FF FF FD 00 00 00 01 58");  // a negative code without factory: a long token
  putBytes(path(), bytes);
  auto d = make<ddDepot>();
  EXPECT_EQ(load(d), 2 + 2 + 5 * 3);
  EXPECT_EQ(d->getT(1), 42);
  EXPECT_EQ(d->getV(1), Variant::rawBytes("\x01\x02\x03"));
  EXPECT_EQ(d->getT(3), -3);
  EXPECT_EQ(save(d, "copy.dd"), 2 + 2 + 5 * 3);
  EXPECT_EQ(hex(fileBytes(path("copy.dd"))), hex(String("\x10TULMEKddFile 0.3") + bytes.substr(17)));
}

TEST_F(StoreFile, ValuesAndIdentifierRules) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto p = d->asIDsystem("P");
  auto bob = d->asID("Bob");
  auto list = make<ddArray>();
  list->append(bob);
  d->directAdd(obj, p, 12);
  d->directAdd(obj, p, 2.5);
  d->directAdd(obj, p, true);
  d->directAdd(obj, p, Color(0x00FF8000));
  d->directAdd(obj, p, list);
  d->directAdd(obj, p, bob);
  d->directAdd(bob, p, Variant());
  EXPECT_EQ(save(d), 2 + 2 * 2 + 5 * 7);

  auto back = make<ddDepot>();
  EXPECT_EQ(load(back), 2 + 2 * 2 + 5 * 7);
  const char* texts[] = {"12", "2.5", "True", "&h00FF8000"};
  for (Integer i = 1; i <= 4; ++i) {
    EXPECT_EQ(back->getV(i).stringValue(), texts[i - 1]);
    EXPECT_EQ(back->getT(i), 0);
  }
  auto readList = back->getV(5).objectAs<ddArray>();
  ASSERT_TRUE(readList);
  EXPECT_EQ(readList->get(back, 0), back->toID("Bob"));
  EXPECT_EQ(back->getV(6).objectAs<ddID>(), back->toID("Bob"));
  EXPECT_EQ(back->nextID, 1);
  EXPECT_EQ(back->getO(7), back->toID("bob"));
  // No value is written as an empty text and comes back as one.
  EXPECT_EQ(back->getV(7), Variant::rawBytes(""));
}

TEST_F(StoreFile, DamagedNameTableAndIdentifierValues) {
  String bytes = unhex(
      "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 "
      "00 00 00 05 "
      "01 58 00 00 00 00 "  // number 0: no identifier
      "00 00 00 00 05 "     // no name, positive number: "N/A"
      "00 00 00 00 06 "     // again: the same "N/A"
      "04 E2 80 A2 41 FF FF FF FF "
      "04 E2 80 A2 61 FF FF FF F0 "           // the same name twice: the first identifier
      "00 00 00 01 FF FF FF FF 00 00 00 63 "  // an unregistered positive property
      "FF FF FF FF 00 00 00 4D "              // an identifier value the names never registered
      "00 00 00 02 FF FF FF FF FF FF FF FF "
      "FF FF FF FF 00 00 00 4E "  // another: the same "<corrupted>"
      "00 00 00 03 FF FF FF FF FF FF FF FF "
      "FF FF FF FF 00 00 00 00 "  // identifier value 0: no value, code -1
      "00 00 00 04 FF FF FF FF FF FF FF FF "
      "FF FF FF FE 00 00 00 09");  // a reference to a record that does not exist: kept
  putBytes(path(), bytes);
  auto d = make<ddDepot>();
  EXPECT_EQ(load(d), 2 + 2 * 5 + 5 * 4);
  auto na = d->toID("N/A");
  ASSERT_TRUE(na);
  EXPECT_EQ(na->no, 5);
  EXPECT_EQ(d->toID(fileBullet + "a")->no, -1);
  EXPECT_EQ(d->toID(-16), nullptr);
  EXPECT_EQ(d->getP(1), nullptr);
  auto corrupted = d->getV(1).objectAs<ddID>();
  ASSERT_TRUE(corrupted);
  EXPECT_EQ(corrupted->nm, "<corrupted>");
  EXPECT_EQ(corrupted->no, 77);
  EXPECT_EQ(d->getV(2).objectAs<ddID>(), corrupted);
  EXPECT_TRUE(d->getV(3).isNil());
  EXPECT_EQ(d->getT(3), -1);
  auto ref = d->getV(4).objectAs<ddIndiRef>();
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->rec, 9);

  // Identifier value 0 goes back as code -1 with an empty text, and reads back as no value again.
  EXPECT_GT(save(d, "again.dd"), 0);
  auto again = make<ddDepot>();
  EXPECT_GT(load(again, "again.dd"), 0);
  EXPECT_TRUE(again->getV(3).isNil());
  EXPECT_EQ(again->getT(3), -1);
  EXPECT_EQ(
      hex(fileBytes(path("again.dd"))).find("00 00 00 03 FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00") !=
          String::npos,
      true);
}

TEST_F(StoreFile, EmptyStoreGapsAndShrinking) {
  auto d = make<ddDepot>();
  d->asIDsystem("Kept");
  EXPECT_EQ(save(d), 2 + 2);
  auto back = make<ddDepot>();
  EXPECT_EQ(load(back), 4);
  EXPECT_EQ(back->rowCount(), 0);
  EXPECT_TRUE(back->isValidName(fileBullet + "kept"));

  // A smaller store saved over a larger file leaves exactly the new bytes.
  EXPECT_EQ(save(workedStore()), 21);
  EXPECT_EQ(save(d), 4);
  EXPECT_EQ(fileBytes(path()).size(), 17u + 4 + 1 + 7 + 4);
}

TEST_F(StoreFile, IdentifiersIssuedAfterAReadAreFoundByNumber) {
  // Unnamed identifiers issued before a save, read back from the file, then new ones issued after the
  // read and after emptying: each number answers its one identifier, and a number no longer issued none.
  ASSERT_GT(save(workedStore()), 0);
  auto d = make<ddDepot>();
  ASSERT_GT(load(d), 0);
  Ref<ddID> read3 = d->toID(-3), read4 = d->toID(-4);
  ASSERT_TRUE(read3 && read4);
  EXPECT_EQ(d->getO(1), read3);
  std::vector<Ref<ddID>> issued;
  for (int i = 0; i < 3000; ++i) issued.push_back(d->asIDsystem());
  EXPECT_EQ(issued.front()->no, -5);
  EXPECT_EQ(issued.back()->no, -3004);
  for (const Ref<ddID>& id : issued) ASSERT_EQ(d->toID(id->no), id) << id->no;
  EXPECT_EQ(d->toID(-3), read3);
  EXPECT_EQ(d->toID(-1), d->asIDsystemNamed("A"));
  EXPECT_FALSE(d->toID(-3005));
  EXPECT_EQ(d->toDUMP(-6), "(-6)");
  EXPECT_EQ(d->toDUMP(-1), fileBullet + "A(-1)");

  // Saved with records and read again: the new numbers come back as identifiers of the file.
  d->directAdd(issued[1], d->asIDsystemNamed("B"), issued[2]);
  ASSERT_GT(save(d, "again.dd"), 0);
  auto back = make<ddDepot>();
  ASSERT_GT(load(back, "again.dd"), 0);
  Ref<ddID> obj = back->getO(back->rowCount());
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->no, -6);
  EXPECT_EQ(back->toID(-6), obj);
  EXPECT_EQ(back->getV(back->rowCount()).objectAs<ddID>(), back->toID(-7));
  EXPECT_EQ(back->asIDsystem()->no, -8);  // below the lowest number the file holds
  EXPECT_TRUE(back->indexMatchesRows());

  // An emptied store answers no number, and issues from -1 again.
  d->directEmptyAll();
  EXPECT_FALSE(d->toID(-5));
  EXPECT_FALSE(d->toID(-3));
  Ref<ddID> fresh = d->asIDsystem();
  EXPECT_EQ(fresh->no, -1);
  EXPECT_EQ(d->toID(-1), fresh);
  EXPECT_FALSE(d->hasRows(-1));
}

TEST_F(StoreFile, HiddenRowsAndTheNamesOnlyTheyUseStayOutOfTheFileUntilShown) {
  // A page's rows added to the worked example: under a name of their own and under •A, with the page's
  // field named by a value.
  auto d = workedStore();
  const String before = storeTest::written(d);
  auto page = d->asIDsystem();
  auto field = d->asIDsystem();
  d->directAdd(page, d->asIDsystem("Own"), "secret");
  d->directAdd(page, d->asIDsystem("A"), field);
  d->directAdd(field, d->asIDsystem("Value"), "typed");
  const String shown = storeTest::written(d);
  ASSERT_NE(shown.find("secret"), String::npos);

  // Hidden, they leave the file as it was, their names with them; shown, they come back as they were.
  std::vector<Integer> hidden = d->hideRowsOf(page->no);
  const std::vector<Integer> fieldRows = d->hideRowsOf(field->no);
  hidden.insert(hidden.end(), fieldRows.begin(), fieldRows.end());
  EXPECT_EQ(hidden.size(), 3u);
  EXPECT_TRUE(d->hideRowsOf(page->no).empty()) << "rows hidden twice";
  EXPECT_TRUE(storeTest::written(d) == before);
  EXPECT_TRUE(d->indexMatchesRows());
  d->showRows(hidden);
  EXPECT_TRUE(storeTest::written(d) == shown);
  EXPECT_TRUE(d->indexMatchesRows());

  // A row deleted while hidden stays deleted when the others are shown.
  hidden = d->hideRowsOf(field->no);
  ASSERT_EQ(hidden.size(), 1u);
  ASSERT_TRUE(d->directDelete(hidden[0]));
  d->showRows(hidden);
  EXPECT_EQ(d->getN(hidden[0]), ddDepot::deletedNO);
  EXPECT_TRUE(d->isDead(hidden[0]));

  // A name that no row names is written as before, and so is one the file held, whatever names it now.
  auto kept = make<ddDepot>();
  kept->asIDsystem("Kept");
  EXPECT_NE(storeTest::written(kept).find("Kept"), String::npos);
  ASSERT_GT(save(d), 0);
  auto back = make<ddDepot>();
  ASSERT_GT(load(back), 0);
  const String read = storeTest::written(back);
  Ref<ddID> readPage = back->toID(page->no);
  ASSERT_TRUE(readPage);
  back->hideRowsOf(readPage->no);
  const String readHidden = storeTest::written(back);
  EXPECT_EQ(readHidden.find("secret"), String::npos);
  EXPECT_NE(readHidden.find(fileBullet + "Own"), String::npos);
  // The text record (head, code, length, six bytes) and the identifier record (head, code, number) less.
  EXPECT_EQ(readHidden.size(), read.size() - (12 + 8 + 6) - (12 + 8)) << "the names all kept";
}

TEST_F(StoreFile, WrongMagicLeavesTheStoreAlone) {
  putBytes(path(), unhex("10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 32 00 00 00 00"));
  auto d = workedStore();
  EXPECT_EQ(load(d), 1);
  EXPECT_EQ(d->rowCount(), 4);
  EXPECT_TRUE(d->isValidName(fileBullet + "B"));
}

TEST_F(StoreFile, LongNamesAreCutAtACharacter) {
  auto d = make<ddDepot>();
  String name = "a";
  for (int i = 0; i < 127; ++i) name += "\xC3\xA9";  // 255 bytes
  auto id = d->asIDsystem(name);                     // 258 bytes with its mark
  d->directAdd(d->asIDsystem(), id, 1);
  EXPECT_GT(save(d), 0);
  auto back = make<ddDepot>();
  EXPECT_GT(load(back), 0);
  String cut = back->getP(1)->nm;
  EXPECT_EQ(cut.size(), 254u);  // 255 would split the last "é"
  EXPECT_EQ(cut, fileBullet + name.substr(0, 251));
}

TEST_F(StoreFile, DamagedFilesNeverCrash) {
  const String good = unhex(workedExample);
  // notAStore: refused (1); whole: read to its end; damaged: stopped at a broken frame (-1), keeping at
  // most the records before it; anything: only sound, whatever it answers. A refused file always leaves
  // the store as it was.
  enum class Expect { notAStore, whole, damaged, anything };
  struct Case {
    String name;
    String bytes;
    Expect expect;
    std::function<void(const Ref<ddDepot>&)> check = {};
  };
  std::vector<Case> cases;
  // Cuts at a record boundary are shorter, sound files.
  const std::set<size_t> boundaries = {39, 63, 83};
  for (size_t cut = 0; cut < good.size(); ++cut) {
    Expect e = cut < 17 ? Expect::notAStore : boundaries.count(cut) ? Expect::whole : Expect::damaged;
    cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), e});
  }
  auto patched = [&](size_t at, const String& hexBytes) {
    String b = good;
    String p = unhex(hexBytes);
    b.replace(at, p.size(), p);
    return b;
  };
  cases.push_back({"negative name count", patched(17, "FF FF FF FF"), Expect::damaged});
  cases.push_back({"huge name count", patched(17, "7F FF FF FF"), Expect::damaged});
  cases.push_back({"name longer than the file", patched(21, "FF"), Expect::damaged});
  cases.push_back({"negative payload length", patched(55, "FF FF FF F0"), Expect::damaged});
  cases.push_back({"huge payload length", patched(55, "7F FF FF FF"), Expect::damaged});
  cases.push_back({"negative text length", patched(99, "80 00 00 00"), Expect::damaged});
  cases.push_back({"huge text length", patched(99, "7F FF FF FF"), Expect::damaged});
  // A count the payload cannot hold damages that value only.
  cases.push_back({"huge array count",
                   good.substr(0, 51) + unhex("00 00 00 01 00 00 00 08 7F FF FF FF 00 00 00 01"),
                   Expect::whole, [](const Ref<ddDepot>& d) {
                     ASSERT_EQ(d->rowCount(), 1);
                     EXPECT_EQ(d->getV(1).objectAs<ddArray>()->aPRIV, std::vector<Integer>{1});
                   }});
  cases.push_back(
      {"short class code", good.substr(0, 51) + unhex("00 00 00 05 00 00 00 01 64"), Expect::whole,
       [](const Ref<ddDepot>& d) { EXPECT_EQ(d->getV(1).objectAs<pClassID>()->k4, String("d\0\0\0", 4)); }});
  std::mt19937 gen(7);
  for (int i = 0; i < 40; ++i) {
    String noise = good.substr(0, 39);
    for (int j = 0; j < 60; ++j) noise += char(gen() & 0xFF);
    cases.push_back({"random records " + std::to_string(i), noise, Expect::anything});
    String all;
    for (int j = 0; j < 80; ++j) all += char(gen() & 0xFF);
    cases.push_back({"random bytes " + std::to_string(i), all, Expect::anything});
  }
  for (const auto& c : cases) {
    putBytes(path(), c.bytes);
    auto d = workedStore();
    Integer answer = load(d);
    if (answer == 1) {
      EXPECT_EQ(d->rowCount(), 4) << c.name;  // not a store file: left alone
    }
    switch (c.expect) {
      case Expect::notAStore:
        EXPECT_EQ(answer, 1) << c.name;
        break;
      case Expect::whole:
        EXPECT_GT(answer, 1) << c.name;
        break;
      case Expect::damaged:
        EXPECT_EQ(answer, -1) << c.name;
        EXPECT_LE(d->rowCount(), 3) << c.name;
        break;
      case Expect::anything:
        break;
    }
    if (c.check) c.check(d);
    EXPECT_TRUE(d->indexMatchesRows()) << c.name;
    // Whatever was read can be written and read again.
    EXPECT_GT(save(d, "resaved.dd"), 0) << c.name;
    EXPECT_GT(load(make<ddDepot>(), "resaved.dd"), 1) << c.name;
  }
}

TEST_F(StoreFile, AnInconsistentValueDamagesThatValueOnly) {
  // One record with the payload under test, then a sound record: the value reads what its payload holds,
  // its record is kept, and the next record is read in full.
  const String head = "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00 ";
  const String recordHead = "00 00 00 01 FF FF FF FF FF FF FF FE ";
  const String next = "00 00 00 02 FF FF FF FF FF FF FF FE 00 00 00 00 00 00 00 03 61 62 63";
  struct Case {
    String name;
    String value;  // type code, length and payload
    std::vector<double> elements;
  };
  const Case cases[] = {
      {"count beyond the payload", "00 00 00 01 00 00 00 0C 00 00 00 05 00 00 00 07 00 00 00 08", {7, 8}},
      {"huge count", "00 00 00 01 00 00 00 08 7F FF FF FF 00 00 00 09", {9}},
      {"count with a partial element", "00 00 00 01 00 00 00 0A 00 00 00 02 00 00 00 04 00 00", {4}},
      {"last index -1", "00 00 00 01 00 00 00 04 FF FF FF FF", {}},
      {"last index -2", "00 00 00 01 00 00 00 08 FF FF FF FE 00 00 00 04", {}},
      {"lowest last index", "00 00 00 01 00 00 00 08 80 00 00 00 00 00 00 04", {}},
      {"no last index", "00 00 00 01 00 00 00 02 00 00", {}},
      {"payload longer than its elements",
       "00 00 00 01 00 00 00 0C 00 00 00 00 00 00 00 06 00 00 00 07",
       {6}},
      {"double count beyond the payload",
       "00 00 00 07 00 00 00 0C 00 00 00 03 3F F8 00 00 00 00 00 00",
       {1.5}},
      {"double last index below -1", "00 00 00 07 00 00 00 0C FF FF FF F0 3F F8 00 00 00 00 00 00", {}},
  };
  for (const auto& c : cases) {
    putBytes(path(), unhex(head + recordHead + c.value + " " + next));
    auto d = make<ddDepot>();
    EXPECT_EQ(load(d), 2 + 5 * 2) << c.name;
    ASSERT_EQ(d->rowCount(), 2) << c.name;
    std::vector<double> got;
    if (auto a = d->getV(1).objectAs<ddArray>()) got.assign(a->aPRIV.begin(), a->aPRIV.end());
    if (auto a = d->getV(1).objectAs<ddArrayDouble>()) got = a->a;
    EXPECT_TRUE(d->getV(1).isObject()) << c.name;
    EXPECT_EQ(got, c.elements) << c.name;
    EXPECT_EQ(d->getN(2), 2) << c.name;
    EXPECT_EQ(d->getV(2), Variant("abc")) << c.name;
  }
}

TEST_F(StoreFile, FailedSaveKeepsTheOldFile) {
  // A file size limit below the new file's size makes the writing fail, even for root.
  putBytes(path("limited.dd"), "old bytes");
  storeTest::ResponderGuard guard;
  auto& responder = guard.responder;
  Integer answer = -1;
  testSupport::withFileSizeLimit(20, [&] { answer = save(workedStore(), "limited.dd"); });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(fileBytes(path("limited.dd")), "old bytes");
  // The failure is shown once, as the write error.
  ASSERT_EQ(responder->asked.size(), 1u);
  EXPECT_NE(responder->asked[0].message.find("[limited.dd]"), String::npos);

  // An error half way through the writing leaves the old file as it was.
  putBytes(path(), "old bytes");
  auto d = workedStore();
  d->directAdd(d->asIDsystem(), d->asIDsystem("A"), make<Failing>());
  auto f = make<ddFile>(d);
  f->linkDirect(item(), "", "");
  EXPECT_THROW(f->write(), NilObjectException);
  f = Ref<ddFile>();
  EXPECT_EQ(fileBytes(path()), "old bytes");
}

TEST_F(StoreFile, SaveIntoReadOnlyFolderKeepsTheOldFile) {
  String folder = root + "/locked";
  ::mkdir(folder.c_str(), 0755);
  putBytes(folder + "/doc.dd", "old bytes");
  ::chmod(folder.c_str(), 0555);
  Integer answer = -1;
  if (geteuid() == 0) {
    // Permissions do not bind the superuser: save as an ordinary user in a child process.
    ::chmod(root.c_str(), 0755);
    pid_t pid = fork();
    if (pid == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
      if (::access(folder.c_str(), W_OK) == 0) _exit(98);
      _exit(save(workedStore(), "locked/doc.dd") == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 99) << "could not become an ordinary user";
    ASSERT_NE(WEXITSTATUS(status), 98) << "the folder stayed writeable";
    answer = WEXITSTATUS(status);
  } else {
    ASSERT_NE(::access(folder.c_str(), W_OK), 0);
    answer = save(workedStore(), "locked/doc.dd");
  }
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(fileBytes(folder + "/doc.dd"), "old bytes");
}

TEST_F(StoreFile, SaveOntoAReadOnlyDiskKeepsTheOldFileAndSaysSoWithTheSystemsCode) {
  putBytes(path("doc.dd"), "old bytes");
  storeTest::ResponderGuard guard;
  testSupport::Restore<Integer> english{generalUtils::theApplicationLanguage, 0};
  struct ReadOnlyDisk {
    explicit ReadOnlyDisk(const String& at) { platformTesting::refuseWrites(at, EROFS); }
    ~ReadOnlyDisk() { platformTesting::refuseWrites("", 0); }
  };
  Integer answer = -1;
  {
    ReadOnlyDisk disk(root);
    answer = save(workedStore());
  }
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(fileBytes(path("doc.dd")), "old bytes");
  ASSERT_EQ(guard.responder->asked.size(), 1u);
  const String& box = guard.responder->asked[0].message;
  EXPECT_NE(box.find("The disk is read-only: nothing can be written on it. (" + Str(EROFS) + ")"),
            String::npos)
      << box;
}

TEST_F(StoreFile, BindingRules) {
  auto f = make<ddFile>();
  ASSERT_TRUE(f->depot);
  EXPECT_EQ(f->read(), 0);
  EXPECT_EQ(f->write(), 0);
  EXPECT_FALSE(f->linkDirect(Ref<FolderItem>(), "", ""));
  EXPECT_EQ(f->fileExt, ".dd");
  EXPECT_TRUE(f->linkDirect(item(), "document/vyx", ".vyx"));
  EXPECT_TRUE(f->linkDirect(item(), "", ""));
  EXPECT_EQ(f->fileExt, ".vyx");
  EXPECT_EQ(f->fileType, "document/vyx");
  EXPECT_EQ(f->tempFileName.rfind("T_", 0), 0u);
  EXPECT_EQ(f->tempFileName.substr(f->tempFileName.size() - 4), ".vyx");
  EXPECT_EQ(f->read(), 0);  // no such file yet
  EXPECT_EQ(f->write(), 2 + 0);
  EXPECT_TRUE(item()->Exists());
  f->cleanUp();
}

TEST(TokenStream, WidthsCountsAndClosedStreams) {
  String root = testSupport::makeTempFolder();
  auto file = make<FolderItem>(root + "/t.bin");
  auto b = make<BinaryFile>();
  b->writeNumber(1, 4);  // not open: nothing
  EXPECT_EQ(b->writes, 0);
  ASSERT_TRUE(b->openWrite(file));
  EXPECT_EQ(b->fileType, "application/ddFile");
  for (Integer w : {0, 3, 4}) b->writeNumber(-2, w);
  b->writeNumber(258, 2);
  b->writeNumber(513, 1);
  b->writeToken("ab", 1);
  b->writeToken("cd", 7);
  EXPECT_EQ(b->readNumber(4), 0);  // open the other way: nothing
  EXPECT_EQ(b->writes, 7);
  EXPECT_TRUE(b->close());
  EXPECT_TRUE(b->close());
  std::ifstream in(root + "/t.bin", std::ios::binary);
  String bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(hex(bytes), "FF FF FF FE FF FF FF FE FF FF FF FE 01 02 01 02 61 62 00 00 00 02 63 64");

  ASSERT_TRUE(b->openRead(file));
  EXPECT_EQ(b->reads, 0);
  for (Integer w : {0, 3, 4}) EXPECT_EQ(b->readNumber(w), -2);
  EXPECT_EQ(b->readNumber(2), 258);
  EXPECT_EQ(b->readNumber(1), 1);
  EXPECT_EQ(b->readToken(1, BinaryFile::Encoding::utf8), "ab");
  EXPECT_EQ(b->readToken(4, BinaryFile::Encoding::none), "cd");
  EXPECT_TRUE(b->eof());
  EXPECT_FALSE(b->damaged());
  EXPECT_EQ(b->readNumber(4), 0);  // past the end
  EXPECT_TRUE(b->damaged());
  b->writeToken("x", 1);
  EXPECT_EQ(b->reads, 8);
  b->close();
  EXPECT_EQ(file->Length(), int64_t(bytes.size()));
  EXPECT_FALSE(b->openRead(make<FolderItem>(root + "/missing.bin")));
  EXPECT_EQ(b->opened, 0);
  b->close();
}

TEST_F(StoreFile, PlainValueInARowReadWithAnotherCodeReadsBack) {
  // Rows read with the codes of stored values, then given plain values: each must come back as its text,
  // and the records after it must stay in place.
  const String head = "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00 ";
  const String tail = "00 00 00 09 FF FF FF FF FF FF FF FE 00 00 00 00 00 00 00 03 61 62 63";
  struct Case {
    String name;
    String record;
    Variant value;
    String text;
  };
  const Case cases[] = {
      {"identifier 0", "00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF FF 00 00 00 00 ", "hello", "hello"},
      {"identifier", "00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF FF FF FF FF FF ", 7, "7"},
      {"record reference", "00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF FE 00 00 00 01 ", false, "False"},
      {"array", "00 00 00 01 FF FF FF FF FF FF FF FE 00 00 00 01 00 00 00 08 00 00 00 00 00 00 00 07 ", "",
       ""},
      {"class code", "00 00 00 01 FF FF FF FF FF FF FF FE 00 00 00 05 00 00 00 04 64 6C 44 47 ", "dlDGx",
       "dlDGx"},
  };
  for (const auto& c : cases) {
    putBytes(path(), unhex(head + c.record + tail));
    auto d = make<ddDepot>();
    ASSERT_GT(load(d), 1) << c.name;
    d->setV(1, c.value);
    ASSERT_GT(save(d), 0) << c.name;
    auto back = make<ddDepot>();
    EXPECT_EQ(load(back), 2 + 5 * 2) << c.name;
    ASSERT_EQ(back->rowCount(), 2) << c.name;
    EXPECT_FALSE(back->getV(1).isObject()) << c.name;
    EXPECT_EQ(back->getV(1).stringValue(), c.text) << c.name;
    EXPECT_EQ(back->getN(2), 9) << c.name;
    EXPECT_EQ(back->getV(2), Variant("abc")) << c.name;
  }
}

TEST_F(StoreFile, NegativeCodeWithAFactoryIsReadAsText) {
  struct Maker : Object, newInstanceCapable {
    Variant newInstance(Integer) override { return make<ddArray>(); }
  };
  storeTest::FactoriesGuard factories;
  ddFIleUtils::ddRegisterSerialFactory(-7, make<Maker>());
  const String bytes = unhex(
      "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00 "
      "00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF F9 00 00 00 02 58 59");
  putBytes(path(), bytes);
  auto d = make<ddDepot>();
  EXPECT_EQ(load(d), 2 + 5);
  EXPECT_EQ(d->getV(1), Variant::rawBytes("XY"));
  EXPECT_EQ(d->getT(1), -7);
  EXPECT_GT(save(d, "copy.dd"), 0);
  EXPECT_EQ(hex(fileBytes(path("copy.dd"))), hex(bytes));
}

TEST_F(StoreFile, AValueThatFailsToReadLeavesTheStoreSound) {
  storeTest::FactoriesGuard factories;
  registerReading(60, [](const Ref<ddDepot>&, const Ref<BinaryStream>&) {
    Ref<ddID> gone;
    (void)gone->no;
  });
  putBytes(path(), unhex("10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00 "
                         "00 00 00 01 FF FF FF FF FF FF FF FE 00 00 00 3C 00 00 00 00"));
  auto d = make<ddDepot>();
  EXPECT_THROW(load(d), NilObjectException);
  EXPECT_TRUE(d->indexMatchesRows());
  Integer row = d->directAdd(d->asIDsystem(), d->asIDsystem("P"), 1);
  EXPECT_TRUE(d->isValidRecord(d->getN(row)));
}

TEST_F(StoreFile, NumbersAtTheEndsOfTheRangeLeaveRoomForNewOnes) {
  // Only a damaged file holds them; the next record or identifier issued must not run past the range.
  const String head = "10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 ";
  const String record = "00 00 00 01 FF FF FF FF FF FF FF FE 00 00 00 00 00 00 00 01 78 ";
  struct Case {
    String name;
    String bytes;
    Integer answer;  // -1: damaged, else the count of reads
    Integer rows;
  };
  const Case cases[] = {
      {"highest record number",
       head + "00 00 00 00 " + record + "7F FF FF FF FF FF FF FF FF FF FF FE 00 00 00 00 00 00 00 00", -1, 1},
      {"highest user number", head + "00 00 00 01 01 75 7F FF FF FF " + record, 2 + 2 + 5, 1},
      {"lowest system number", head + "00 00 00 01 04 E2 80 A2 41 80 00 00 00 " + record, 2 + 2 + 5, 1},
      {"lowest object number",
       head + "00 00 00 00 00 00 00 01 80 00 00 00 FF FF FF FE 00 00 00 00 00 00 00 00", 2 + 5, 1},
      {"lowest identifier value",
       head + "00 00 00 00 00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF FF 80 00 00 00", 2 + 5, 1},
      {"highest identifier value",
       head + "00 00 00 00 00 00 00 01 FF FF FF FF FF FF FF FE FF FF FF FF 7F FF FF FF", 2 + 5, 1},
  };
  for (const auto& c : cases) {
    putBytes(path(), unhex(c.bytes));
    auto d = make<ddDepot>();
    EXPECT_EQ(load(d), c.answer) << c.name;
    EXPECT_EQ(d->rowCount(), c.rows) << c.name;
    auto user = d->asID("new user");
    auto system = d->asIDsystem();
    ASSERT_TRUE(user && system) << c.name;
    EXPECT_GT(user->no, 0) << c.name;
    EXPECT_LT(system->no, 0) << c.name;
    Integer row = d->directAdd(system, d->asIDsystem("P"), 1);
    EXPECT_GT(d->getN(row), 0) << c.name;
  }
}

TEST_F(StoreFile, ManyRecordReferencesReadInLinearTime) {
  // Each reference is checked against the records read so far; a file full of them must not take
  // quadratic time: four times the records, about four times the time.
  const String fields = unhex("FF FF FF FF FF FF FF FE FF FF FF FE");
  auto writeFile = [&](Integer count) {
    String bytes = unhex("10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00");
    for (Integer i = 1; i <= count; ++i) bytes += int32Bytes(i) + fields + int32Bytes(i);
    putBytes(path(), bytes);
  };
  auto d = make<ddDepot>();
  auto read = [&](Integer count) {
    EXPECT_EQ(load(d), 2 + 5 * count);
    EXPECT_EQ(d->getV(count).objectAs<ddIndiRef>()->rec, count);
  };
  const Integer n = 10000;
  EXPECT_TRUE(testSupport::growsLessThan(10.0, read, n, writeFile));
  EXPECT_TRUE(d->isValidRecord(4 * n));
  EXPECT_FALSE(d->isValidRecord(4 * n + 1));
}

TEST_F(StoreFile, WhileAFileIsReadTheRecordsReadSoFarAreKnownInAnyOrder) {
  // A value that asks the store, as it is read, which of the numbers its payload lists are records.
  std::vector<bool> answers;
  storeTest::FactoriesGuard factories;
  registerReading(61, [&](const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) {
    while (stream->remaining() >= 4) answers.push_back(store->isValidRecord(stream->ReadInt32()));
  });
  const String fields = unhex("FF FF FF FF FF FF FF FE");
  auto plain = [&](Integer no) { return int32Bytes(no) + fields + int32Bytes(0) + int32Bytes(1) + "x"; };
  auto asking = [&](Integer no, const std::vector<Integer>& numbers) {
    String payload;
    for (Integer n : numbers) payload += int32Bytes(n);
    return int32Bytes(no) + fields + int32Bytes(61) + int32Bytes(Integer(payload.size())) + payload;
  };
  const std::vector<Integer> asked = {5, 3, 9000000, 2, 4, 6, 0, -4};
  struct Case {
    const char* name;
    std::vector<Integer> before;  // the plain records read before the asking one, numbered 2
    std::vector<bool> expected;
  };
  const Case cases[] = {
      {"in increasing order", {1}, {false, false, false, true, false, false, false, false}},
      {"out of order, far apart", {5, 3, 9000000}, {true, true, true, true, false, false, false, false}},
      {"out of order, one below zero", {5, -4, 3}, {true, true, false, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    String bytes = unhex("10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00");
    for (Integer no : c.before) bytes += plain(no);
    bytes += asking(2, asked);
    putBytes(path(), bytes);
    answers.clear();
    auto d = make<ddDepot>();
    EXPECT_GT(load(d), 0) << c.name;
    EXPECT_EQ(answers, c.expected) << c.name;
  }
}

TEST_F(StoreFile, ProgressTotals) {
  storeTest::ProgressGuard guard;
  progress::theProgressToReach = 0;
  auto d = workedStore();
  EXPECT_GT(save(d), 0);
  EXPECT_EQ(progress::theProgressToReach, 4.0);  // every record slot, the deleted one too
  EXPECT_GT(load(make<ddDepot>()), 1);
  EXPECT_EQ(progress::theProgressToReach, 106.0);  // the file's length in bytes
}

TEST(TokenStream, TwoByteLengthsReadBackUnsigned) {
  String root = testSupport::makeTempFolder();
  auto file = make<FolderItem>(root + "/t.bin");
  auto b = make<BinaryFile>();
  const String text(40000, 'x');
  ASSERT_TRUE(b->openWrite(file));
  b->writeToken(text, 2);
  EXPECT_TRUE(b->close());
  ASSERT_TRUE(b->openRead(file));
  EXPECT_TRUE(b->readToken(2, BinaryFile::Encoding::none) == text);
  EXPECT_FALSE(b->damaged());
  b->close();
}

// Every input the reader's fuzz target ever failed on stays here as a fixture.
TEST_F(StoreFile, FuzzFixturesReadSafely) {
  auto data = make<FolderItem>(ZIB_TEST_DATA);
  ASSERT_TRUE(data->Exists());
  Integer fixtures = 0;
  for (Integer i = 1; i <= data->Count(); ++i) {
    auto fixture = data->Item(i);
    if (fixture->Name().size() < 3 || fixture->Name().substr(fixture->Name().size() - 3) != ".dd") continue;
    fixtures += 1;
    putBytes(path(), fileBytes(fixture->AbsolutePath()));
    auto d = make<ddDepot>();
    Integer answer = load(d);
    if (answer == 1) continue;
    Integer kept = 0;
    for (Integer r = 1; r <= d->rowCount(); ++r) kept += d->getN(r) > ddDepot::deletedNO ? 1 : 0;
    EXPECT_GT(save(d, "resaved.dd"), 0) << fixture->Name();
    auto again = make<ddDepot>();
    EXPECT_GT(load(again, "resaved.dd"), 1) << fixture->Name();
    EXPECT_EQ(again->rowCount(), kept) << fixture->Name();
  }
  EXPECT_GE(fixtures, 1);
}

TEST_F(StoreFile, EveryIdentifierNumberReadNamesOneIdentifier) {
  // Numbers near 0, as a store issues them, and far out, as only old or damaged files hold them, met first
  // as an object, a property or a value: each number read is one identifier wherever it appears.
  const std::vector<Integer> users = {1, 2, 9, 4000000, INT_MAX - 1};
  const std::vector<Integer> systems = {-1, -2, -3, -17, -1200, -1300, -250000, INT_MIN + 1};
  std::vector<Integer> all = users;
  all.insert(all.end(), systems.begin(), systems.end());
  String bytes = storeMagic + int32Bytes(Integer(users.size()));
  for (Integer u : users) {
    String name = "u" + std::to_string(u);
    bytes += char(name.size()) + name + int32Bytes(u);
  }
  struct Row {
    Integer obj, prp, value;  // value 0: a text
  };
  std::vector<Row> rows;
  std::mt19937 gen(3);
  auto any = [&] { return all[gen() % all.size()]; };
  for (Integer r = 1; r <= 400; ++r) {
    Row row{any(), any(), gen() % 2 ? any() : 0};
    rows.push_back(row);
    bytes += int32Bytes(r) + int32Bytes(row.obj) + int32Bytes(row.prp);
    if (row.value != 0) {
      bytes += int32Bytes(-1) + int32Bytes(row.value);
    } else {
      bytes += int32Bytes(0) + int32Bytes(2) + "t" + char('a' + r % 26);
    }
  }
  putBytes(path(), bytes);
  auto d = make<ddDepot>();
  EXPECT_EQ(load(d), Integer(2 + 2 * users.size() + 5 * rows.size()));
  ASSERT_EQ(d->rowCount(), Integer(rows.size()));
  std::map<Integer, const ddID*> seen;
  auto same = [&](const Ref<ddID>& id, Integer number) {
    if (!id) return false;
    auto [at, added] = seen.emplace(number, id.get());
    return id->no == number && at->second == id.get() && d->toID(number).get() == id.get();
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    Integer r = Integer(i) + 1;
    EXPECT_TRUE(same(d->getO(r), rows[i].obj)) << r;
    EXPECT_TRUE(same(d->getP(r), rows[i].prp)) << r;
    if (rows[i].value != 0) {
      EXPECT_TRUE(same(d->getV(r).objectAs<ddID>(), rows[i].value)) << r;
    }
  }
  EXPECT_EQ(d->nextSYSID, INT_MIN + 1);
  EXPECT_EQ(d->nextID, INT_MAX - 1);
  EXPECT_TRUE(d->indexMatchesRows());
  EXPECT_GT(save(d, "copy.dd"), 0);
  EXPECT_EQ(hex(fileBytes(path("copy.dd"))), hex(bytes));
}

TEST_F(StoreFile, NumbersNextToTheEndsOfTheirRangeLeaveRoomForNewRecordsAndIdentifiers) {
  // A damaged file: its identifiers and its last record sit next to the ends of the Int32 range.
  const String top = "top", sys =
                                "\xE2\x80\xA2"
                                "sys";
  String bytes = storeMagic + int32Bytes(2);
  bytes += char(top.size()) + top + int32Bytes(INT_MAX - 1);
  bytes += char(sys.size()) + sys + int32Bytes(INT_MIN + 1);
  for (Integer r : {7, INT_MAX - 2, INT_MAX - 1})
    bytes += int32Bytes(r) + int32Bytes(INT_MAX - 1) + int32Bytes(INT_MIN + 1) + int32Bytes(0) +
             int32Bytes(1) + "v";
  putBytes(path(), bytes);
  auto d = make<ddDepot>();
  ASSERT_GT(load(d), 1);
  // The records are numbered again in their order; the identifiers keep their numbers.
  EXPECT_EQ((std::vector<Integer>{d->getN(1), d->getN(2), d->getN(3)}), (std::vector<Integer>{1, 2, 3}));
  std::set<Integer> numbers{INT_MAX - 1, INT_MIN + 1};
  std::vector<Ref<ddID>> made;
  for (Integer i = 0; i < 10; ++i) {
    made.push_back(d->asID(Variant("user" + Str(i))));
    made.push_back(d->asIDsystem());
    made.push_back(d->asIDsystemNamed("named" + Str(i)));
  }
  for (const Ref<ddID>& id : made) {
    ASSERT_TRUE(id);
    EXPECT_TRUE(numbers.insert(id->no).second) << id->no;
    EXPECT_NE(id->no, INT_MAX);
    EXPECT_NE(id->no, INT_MIN);
    EXPECT_NE(id->no, 0);
    d->directAdd(id, made[1], Variant("made"));
  }
  EXPECT_GT(save(d, "again.dd"), 0);
  auto again = make<ddDepot>();
  ASSERT_GT(load(again, "again.dd"), 1);
  EXPECT_EQ(again->rowCount(), 3 + Integer(made.size()));
  for (Integer r = 4; r <= again->rowCount(); ++r) {
    ASSERT_TRUE(again->getO(r));
    EXPECT_EQ(again->getO(r)->no, made[size_t(r - 4)]->no);
  }
}

TEST_F(StoreFile, AnIdentifierMadeWhileReadingIsTheOneTheRecordsAfterName) {
  // A stored value may make identifiers as it reads its payload; later records naming the number find it.
  struct Minting : Object, ddSerializable {
    Ref<ddID> minted;
    String serializeDUMP() override { return ""; }
    Integer serializTYP() override { return 61; }
    void serializeREAD(const Ref<ddDepot>& store, Integer, const Ref<BinaryStream>&) override {
      minted = store->asIDsystem();
    }
    void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>&) override {}
    Integer serializeVALUE() override { return 0; }
  };
  struct Maker : Object, newInstanceCapable {
    Variant newInstance(Integer) override { return make<Minting>(); }
  };
  storeTest::FactoriesGuard factories;
  ddFIleUtils::ddRegisterSerialFactory(61, make<Maker>());
  putBytes(path(), unhex("10 54 55 4C 4D 45 4B 64 64 46 69 6C 65 20 30 2E 33 00 00 00 00 "
                         "00 00 00 01 FF FF FF FE FF FF FF FF 00 00 00 3D 00 00 00 00 "
                         "00 00 00 02 FF FF FF FD FF FF FF FF 00 00 00 00 00 00 00 01 78 "
                         "00 00 00 03 FF FF FF FF FF FF FF FD FF FF FF FF FF FF FF FD"));
  auto d = make<ddDepot>();
  EXPECT_EQ(load(d), 2 + 5 * 3);
  auto value = d->getV(1).objectAs<Minting>();
  ASSERT_TRUE(value && value->minted);
  EXPECT_EQ(value->minted->no, -3);
  EXPECT_EQ(d->getO(2), value->minted);
  EXPECT_EQ(d->getP(3), value->minted);
  EXPECT_EQ(d->getV(3).objectAs<ddID>(), value->minted);
  EXPECT_EQ(d->nextSYSID, -3);
  EXPECT_TRUE(d->indexMatchesRows());
}
