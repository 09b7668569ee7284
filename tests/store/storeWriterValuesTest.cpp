#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "storedValueSupport.h"
#include "support/testSupport.h"

namespace {
using storedValues::fileOf;
using storedValues::storeOf;
using storedValues::Verbatim;

// A value that counts its writes and notes the stream it was given.
struct Counted : Object, ddSerializable {
  explicit Counted(Integer t) : tag(t) {}
  Integer tag;
  int writes = 0;
  const BinaryStream* into = nullptr;
  String serializeDUMP() override { return String(); }
  Integer serializTYP() override { return 60; }
  void serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>&) override {}
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& s) override {
    ++writes;
    into = s.get();
    s->WriteInt32(tag);
  }
  Integer serializeVALUE() override { return 0; }
};

// A value that notes where the bytes gathered so far stand in memory.
struct Watching : Object, ddSerializable {
  std::vector<const char*>* seen;
  explicit Watching(std::vector<const char*>* s) : seen(s) {}
  String serializeDUMP() override { return String(); }
  Integer serializTYP() override { return 60; }
  void serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>&) override {}
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& s) override {
    s->Write(String(100, 'w'));
    if (seen) seen->push_back(s->bytes().data());
  }
  Integer serializeVALUE() override { return 0; }
};

// The same kind of value with its bases the other way round, so that its stored value stands first in
// the object.
struct ValueFirst : ddSerializable, Object {
  ValueFirst(Integer c, String b) : code(c), bytes(std::move(b)) {}
  Integer code;
  String bytes;
  String serializeDUMP() override { return String(); }
  Integer serializTYP() override { return code; }
  void serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>&) override {}
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& s) override { s->Write(bytes); }
  Integer serializeVALUE() override { return 0; }
};

// A value class with a base of its own in front of the value's.
struct Ahead {
  virtual ~Ahead() = default;
  double filler[3] = {1, 2, 3};
};
struct Behind : Ahead, Verbatim {
  Behind(Integer c, String b) : Verbatim(c, std::move(b)) {}
};

// An object that is no stored value: the store writes its text.
struct NoValue : Object {
  std::optional<String> toText() const override { return String("plain"); }
};
}  // namespace

TEST(StoreWriter, WritesEachLiveValueOnceStraightIntoTheFilesStream) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem("O");
  auto prp = d->asIDsystem("P");
  std::vector<Ref<Counted>> values;
  for (Integer i = 0; i < 300; ++i) {
    values.push_back(make<Counted>(i));
    d->directAdd(obj, prp, values.back());
  }
  for (Integer row = 3; row <= 300; row += 3) d->directDelete(row);

  auto file = make<BinaryFile>();
  auto out = BinaryStream::fromBytes(String());
  file->bs = out;
  file->opened = 2;
  const Integer writes = d->fileWriteBin(file);
  EXPECT_EQ(writes, 2 + 2 * 2 + 5 * 200);
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE("value " + std::to_string(i));
    const bool live = (i + 1) % 3 != 0;
    EXPECT_EQ(values[i]->writes, live ? 1 : 0);
    // No stream of its own that would be copied into the file's afterwards.
    if (live) {
      EXPECT_EQ(values[i]->into, out.get());
    }
  }
  // Each payload once, in the order of the records.
  std::vector<Integer> liveTags;
  for (Integer i = 0; i < 300; ++i)
    if ((i + 1) % 3 != 0) liveTags.push_back(i);
  Ref<ddDepot> back = storeOf(out->bytes());
  ASSERT_EQ(back->rowCount(), Integer(liveTags.size()));
  for (Integer row = 1; row <= back->rowCount(); ++row) {
    const String payload = back->getV(row).stringValue();
    ASSERT_EQ(payload.size(), 4u);
    EXPECT_EQ((uint8_t(payload[2]) << 8) | uint8_t(payload[3]), liveTags[size_t(row - 1)]) << "row " << row;
  }
}

TEST(StoreWriter, WritesEveryValueWhateverItsClassAndWhereItsValueStandsInTheObject) {
  struct Case {
    const char* what;
    Variant value;
    Integer code;  // what the file says of the record
    String bytes;
  };
  // Each class is met several times, between the others.
  std::vector<Case> cases;
  for (int round = 0; round < 4; ++round) {
    const String n = std::to_string(round);
    cases.push_back({"value after the object", Variant(make<Verbatim>(61, "v" + n)), 61, "v" + n});
    cases.push_back({"value before the object", Variant(make<ValueFirst>(62, "first" + n)), 62, "first" + n});
    cases.push_back({"value behind another base", Variant(make<Behind>(63, "behind" + n)), 63, "behind" + n});
    cases.push_back({"an object that is no value", Variant(make<NoValue>()), 0, "plain"});
    cases.push_back({"a text", Variant("text " + n), 0, "text " + n});
  }
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem("O");
  auto prp = d->asIDsystem("P");
  for (const Case& c : cases) d->directAdd(obj, prp, c.value);

  Ref<ddDepot> back = storeOf(fileOf(d));
  ASSERT_EQ(back->rowCount(), Integer(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Integer row = Integer(i) + 1;
    // The codes have no factory: the payload comes back as it was written, under its code.
    EXPECT_EQ(back->getT(row), cases[i].code);
    EXPECT_EQ(back->getV(row).stringValue(), cases[i].bytes);
  }
}

class StoreWriterFile : public FolderTest {};

TEST_F(StoreWriterFile, SavingAFileAgainGathersItsBytesWithoutMovingThem) {
  // A store of about 1.2 MB, saved once, then saved again with a record more: the second save takes its
  // room at once from the file's length, so the bytes gathered are never copied to a larger block (which
  // holds two copies of the file in memory at once).
  std::vector<const char*> seen;
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem("O");
  auto prp = d->asIDsystem("P");
  std::vector<Ref<Watching>> values;
  for (int i = 0; i < 10000; ++i) {
    values.push_back(make<Watching>(nullptr));
    d->directAdd(obj, prp, values.back());
  }
  auto file = make<ddFile>(d);
  file->linkDirect(make<FolderItem>(root + "/doc.dd"), "", "");
  ASSERT_GT(file->write(), 0);
  for (const Ref<Watching>& v : values) v->seen = &seen;
  d->directAdd(obj, prp, make<Watching>(&seen));
  ASSERT_GT(file->write(), 0);
  ASSERT_EQ(seen.size(), values.size() + 1);
  size_t moves = 0;
  for (size_t i = 1; i < seen.size(); ++i)
    if (seen[i] != seen[i - 1]) ++moves;
  EXPECT_EQ(moves, 0u);
}
