/*
 * Pins the bytes of the integer, text and colour helpers and of a few small stored values, then
 * the rules that turn a type code into a value. Bytes are compared as spaced hex text:
 * writtenBytes() saves a value into a fresh stream, and in() turns such text into a stream to
 * read. Owner and Fixed stand in for a value's owner and for a registered factory. The factory
 * registry outlives a test, so the test that changes it holds a guard.
 */
#include <gtest/gtest.h>

#include "hexBytes.h"
#include "store/binaryUtils.h"
#include "store/ddArray.h"
#include "store/ddArrayDouble.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/ddIndiRef.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "storeTestSupport.h"

namespace {
Ref<BinaryStream> out() {
  return BinaryStream::fromBytes("");
}

Ref<BinaryStream> in(const String& hexBytes) {
  return BinaryStream::fromBytes(unhex(hexBytes), false);
}

String writtenBytes(const Ref<ddSerializable>& v) {
  auto s = out();
  v->serializeWRITE(Ref<ddDepot>(), s);
  return hex(s->bytes());
}

// Alters the value at each notice, so the saved bytes show whether the notice came before the
// write: an array gains a 9 and a plain string becomes "fresh". A ddSerializable is not itself an
// Object, hence the dynamic_pointer_cast before cast can test the type.
struct Owner : Object, ddSerialNoticable {
  Integer calls = 0;
  void prepareSerialize(const Ref<ddSerializable>& value) override {
    calls += 1;
    if (auto a = cast<ddArray>(Ref<Object>(std::dynamic_pointer_cast<Object>(value.shared())))) a->append(9);
    if (auto p = cast<pPlainString>(Ref<Object>(std::dynamic_pointer_cast<Object>(value.shared())))) {
      p->text = "fresh";
    }
  }
};

// Ignores the code asked for and hands out the same value each time, so a test can tell which
// factory answered.
struct Fixed : Object, newInstanceCapable {
  explicit Fixed(Variant v) : value(std::move(v)) {}
  Variant value;
  Variant newInstance(Integer) override { return value; }
};
}  // namespace

TEST(BinaryUtils, ByteLayouts) {
  struct Case {
    std::function<void(const Ref<BinaryStream>&)> write;
    String bytes;
  };
  // Holds the two values 1 and 2. The cases capture it by reference, so it must outlive them.
  // Width 3 writes the count alone, and width 1 keeps the low byte, so 300 becomes 2C (300 - 256 =
  // 44).
  const std::vector<Integer> twelve = {1, 2};
  const Case cases[] = {
      {[](auto s) { binaryUtils::writeUTF8(s, "\xC3\xA9"); }, "00 00 00 02 C3 A9"},
      {[](auto s) { binaryUtils::writeUTF8(s, ""); }, "00 00 00 00"},
      {[](auto s) { binaryUtils::writeColor(s, RGB(255, 128, 0)); }, "FF 80 00"},
      {[&](auto s) { binaryUtils::writeIntegerArray(s, twelve, 4); }, "00 00 00 02 00 00 00 01 00 00 00 02"},
      {[&](auto s) { binaryUtils::writeIntegerArray(s, twelve, 1); }, "00 00 00 02 01 02"},
      {[&](auto s) { binaryUtils::writeIntegerArray(s, twelve, 2); }, "00 00 00 02 00 01 00 02"},
      {[&](auto s) { binaryUtils::writeIntegerArray(s, twelve, 3); }, "00 00 00 02"},
      {[](auto s) { binaryUtils::writeIntegerArray(s, {}, 4); }, "00 00 00 00"},
      {[](auto s) { binaryUtils::writeIntegerArray(s, {}, 1); }, "00 00 00 00"},
      {[](auto s) { binaryUtils::writeIntegerArray(s, {300}, 1); }, "00 00 00 01 2C"},
  };
  for (const auto& c : cases) {
    auto s = out();
    c.write(s);
    EXPECT_EQ(hex(s->bytes()), c.bytes);
  }
}

TEST(BinaryUtils, Reading) {
  EXPECT_EQ(binaryUtils::readUTF8(in("00 00 00 02 C3 A9")), "\xC3\xA9");
  EXPECT_EQ(binaryUtils::readUTF8(in("00 00 00 00")), "");
  EXPECT_EQ(binaryUtils::readUTF8(in("FF FF FF FF 41")), "");
  EXPECT_EQ(binaryUtils::readUTF8(in("7F FF FF FF 41 42")), "AB");  // a huge count stops at the end
  EXPECT_EQ(binaryUtils::readColor(in("FF 80 00")), RGB(255, 128, 0));

  struct Case {
    String bytes;
    Integer width;
    std::vector<Integer> expected;
  };
  // One-byte values are read unsigned (FF is 255), two-byte values signed (FF FE is -2). In the
  // cut case three values are announced but six bytes remain, enough for one four-byte value.
  const Case cases[] = {
      {"00 00 00 02 00 00 00 01 00 00 00 02", 4, {1, 2}},
      {"00 00 00 02 01 FF", 1, {1, 255}},
      {"00 00 00 02 FF FE 00 02", 2, {-2, 2}},
      {"FF FF FF FF 00 00 00 05", 4, {}},
      {"00 00 00 03 00 00 00 01 00 00", 4, {1}},  // cut short: only what the stream can hold
      {"7F FF FF FF 01", 1, {1}},
      {"00 00 00 02", 3, {}},
  };
  for (const auto& c : cases) {
    // Old contents show that reading replaces them, even when no value can be read; ddArray's
    // serializeREAD appends instead.
    std::vector<Integer> a = {7, 7, 7, 7};
    binaryUtils::readIntegerArray(in(c.bytes), a, c.width);
    EXPECT_EQ(a, c.expected) << c.bytes;
  }
}

TEST(BinaryUtils, FourCharacterCodes) {
  struct Case {
    String code;
    Integer packed;
  };
  // The first character is the highest byte, and a short code is padded with zero bytes: "ab" is
  // 61 62 00 00.
  const Case cases[] = {
      {"dIRC", 1682526787}, {"pntS", 1886286931}, {"pHyP", 1883797840},
      {"vOBJ", 0x764F424A}, {"ab", 0x61620000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(binaryUtils::asInteger(c.code), c.packed) << c.code;
    EXPECT_EQ(make<pClassID>(c.code)->asInteger(), c.packed) << c.code;
  }
  EXPECT_EQ(pClassID::fromInteger(1682526787), "dIRC");
  EXPECT_EQ(hex(binaryUtils::fromInteger(-1)), "FF FF FF FF");
}

TEST(StoredValues, PayloadLayouts) {
  auto empty = make<ddArray>();
  auto pair = make<ddArray>();
  pair->append(5);
  pair->append(6);
  auto dbl = make<ddArrayDouble>();
  dbl->a = {1.5};
  struct Case {
    Ref<ddSerializable> value;
    Integer code;
    String bytes;
  };
  // Arrays store their last index, not their length: FF FF FF FF (-1) is empty and 00 00 00 01
  // means two values. A plain string stores its byte count, and a class code is four bytes, cut or
  // padded with zeros.
  const Case cases[] = {
      {empty, 1, "FF FF FF FF"},
      {pair, 1, "00 00 00 01 00 00 00 05 00 00 00 06"},
      {make<ddArrayDouble>(), 7, "FF FF FF FF"},
      {dbl, 7, "00 00 00 00 3F F8 00 00 00 00 00 00"},
      {make<pClassID>("vOBJ"), 5, "76 4F 42 4A"},
      {make<pClassID>("vOBJECT"), 5, "76 4F 42 4A"},
      {make<pClassID>("ab"), 5, "61 62 00 00"},
      {make<pPlainString>("\xC3\xA9"), 6, "00 00 00 02 C3 A9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value->serializTYP(), c.code);
    EXPECT_EQ(c.value->serializeVALUE(), 0);
    EXPECT_EQ(writtenBytes(c.value), c.bytes);
    // Read into a new empty value of the code, it writes the same bytes back.
    auto back = ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), c.code);
    if (!back) back = make<pPlainString>();
    // n bytes take 3n - 1 characters of hex text, so size / 3 + 1 gives n: 11 characters are 4
    // bytes.
    back->serializeREAD(Ref<ddDepot>(), Integer(c.bytes.size() / 3 + 1), in(c.bytes));
    EXPECT_EQ(writtenBytes(back), c.bytes) << c.bytes;
  }
}

TEST(StoredValues, ArrayReadAppendsAndSurvivesDamage) {
  auto a = make<ddArray>();
  a->append(1);
  a->serializeREAD(Ref<ddDepot>(), 12, in("00 00 00 01 00 00 00 05 00 00 00 06"));
  EXPECT_EQ(a->aPRIV, (std::vector<Integer>{1, 5, 6}));
  auto damaged = make<ddArray>();
  // The last index is the highest a signed 32-bit number can hold, so adding one to get a count
  // would overflow it. Reading keeps the one value present; the negative index below reads none.
  damaged->serializeREAD(Ref<ddDepot>(), 8, in("7F FF FF FF 00 00 00 05"));
  EXPECT_EQ(damaged->aPRIV, std::vector<Integer>{5});
  auto negative = make<ddArray>();
  negative->serializeREAD(Ref<ddDepot>(), 8, in("80 00 00 00 00 00 00 05"));
  EXPECT_TRUE(negative->aPRIV.empty());
  auto d = make<ddArrayDouble>();
  d->serializeREAD(Ref<ddDepot>(), 12, in("00 00 00 00 3F F8 00 00 00 00 00 00"));
  EXPECT_EQ(d->get(0), 1.5);
}

TEST(StoredValues, ArrayOperations) {
  auto a = make<ddArray>();
  EXPECT_EQ(a->uBound(), -1);
  EXPECT_FALSE(a->isNotEmpty());
  EXPECT_EQ(a->toStr(), "ddArray[<empty>]");
  a->setA(3, 9);
  EXPECT_EQ(a->aPRIV, (std::vector<Integer>{0, 0, 0, 9}));
  a->empty();
  for (Integer v : {3, 0, -7}) a->append(v);
  EXPECT_EQ(a->toStr(), "ddArray[3,0,-7]");
  EXPECT_EQ(a->serializeDUMP(), "ddArray[3,0,-7]");
  // The second argument answers for index 10, past the end, but the 0 stored at index 1 is not
  // taken as missing.
  EXPECT_EQ(a->a(10, 7), 7);
  EXPECT_EQ(a->a(1, 7), 0);
  a->setA(10, 7);
  EXPECT_EQ(a->uBound(), 10);
  for (Integer i = 3; i <= 9; ++i) EXPECT_EQ(a->get(i), 0);
  // Removing shifts later values down: 3, 0, -7 becomes 0, -7. Indexes outside the array, such as
  // 50 and -1, change nothing.
  a->remove(0);
  EXPECT_EQ(a->get(0), 0);
  EXPECT_EQ(a->get(1), -7);
  EXPECT_EQ(a->uBound(), 9);
  a->remove(50);
  a->remove(-1);
  EXPECT_EQ(a->get(-1), 0);
  EXPECT_EQ(a->uBound(), 9);

  auto b = make<ddArray>();
  for (Integer v : {4, 4, 5}) b->append(v);
  EXPECT_EQ(b->indexOf(4), 0);
  EXPECT_EQ(b->indexOf(5), 2);
  EXPECT_EQ(b->indexOf(6), -1);

  auto d = make<ddDepot>();
  auto id = d->asIDsystem("X");
  auto ids = make<ddArray>();
  // A null identifier is stored as 0 and id as its number, -1 in the double array's text below.
  // get(d, i) looks the number up in the store and gives null for 0 and for an unknown one such as
  // -42.
  ids->append(Ref<ddID>());
  ids->append(id);
  ids->append(-42);
  EXPECT_EQ(ids->get(d, 0), nullptr);
  EXPECT_EQ(ids->get(d, 1), id);
  EXPECT_EQ(ids->get(d, 2), nullptr);

  auto dbl = make<ddArrayDouble>();
  dbl->append(id);
  dbl->append(Ref<ddID>());
  dbl->append(2);
  EXPECT_EQ(dbl->get(d, 0), id);
  EXPECT_EQ(dbl->get(d, 1), nullptr);
  EXPECT_EQ(dbl->toStr(), "ddArray[-1,0,2]");
  // This is far outside the integer range, where converting a double is undefined in C++; the
  // answer has to be null.
  dbl->a.push_back(1e300);
  EXPECT_EQ(dbl->get(d, 3), nullptr);
}

TEST(StoredValues, OwnerIsToldBeforeWriteAndDump) {
  auto owner = make<Owner>();
  auto a = make<ddArray>();
  a->oups = owner;
  // The array is empty until the write tells owner, which appends 9: last index 0, then the value.
  // The dump tells it again, hence two nines, and the string's write is the third call.
  EXPECT_EQ(writtenBytes(a), "00 00 00 00 00 00 00 09");
  EXPECT_EQ(a->serializeDUMP(), "ddArray[9,9]");
  auto p = make<pPlainString>("stale");
  p->oups = owner;
  EXPECT_EQ(writtenBytes(p), "00 00 00 05 66 72 65 73 68");
  EXPECT_EQ(owner->calls, 3);
}

TEST(StoredValues, ClassCodes) {
  auto code = make<pClassID>("dlDG");
  EXPECT_EQ(code->operator_compare(make<pClassID>("DLDG")), 0);
  EXPECT_EQ(code->operator_compare(code), 0);
  // dlDG would sort after dIRC, yet the answer is -1: the result tells equal from different and
  // gives no order.
  EXPECT_EQ(code->operator_compare(make<pClassID>("dIRC")), -1);
  EXPECT_EQ(code->operator_compare(Ref<pClassID>()), -1);
  EXPECT_EQ(code->serializeDUMP(), "[dlDG]");
  EXPECT_EQ(make<pClassID>("vOBJECT")->k4, "vOBJ");
  EXPECT_EQ(make<pClassID>()->k4, "");

  // A short code reads back padded and no longer equals the short text.
  auto shortCode = make<pClassID>("ab");
  auto back = make<pClassID>();
  back->serializeREAD(Ref<ddDepot>(), 4, in(writtenBytes(shortCode)));
  EXPECT_EQ(back->k4, String("ab\0\0", 4));
  EXPECT_EQ(back->operator_compare(shortCode), -1);

  // Bytes read from a file are kept as they are, also when they look like UTF-8.
  auto raw = make<pClassID>();
  raw->serializeREAD(Ref<ddDepot>(), 4, in("C3 A9 41 42"));
  EXPECT_EQ(writtenBytes(raw), "C3 A9 41 42");
  EXPECT_EQ(raw->asInteger(), Integer(0xC3A94142u));
  auto packed = make<pClassID>();
  packed->setFromInteger(1682526787);
  EXPECT_EQ(packed->k4, "dIRC");
  EXPECT_EQ(writtenBytes(packed), "64 49 52 43");
  auto truncated = make<pClassID>();
  truncated->serializeREAD(Ref<ddDepot>(), 4, in("41 42"));
  EXPECT_EQ(writtenBytes(truncated), "41 42 00 00");
}

TEST(TypeCodeRegistry, BuiltInCodesAndFactories) {
  auto d = make<ddDepot>();
  // The guard must come before the reset, since it is what puts the earlier factories back.
  storeTest::FactoriesGuard factories;
  ddFIleUtils::ddSerialFactories.reset();
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(d, 2), nullptr);
  auto obj = [](const Ref<ddSerializable>& v) {
    return Ref<Object>(std::dynamic_pointer_cast<Object>(v.shared()));
  };
  EXPECT_TRUE(isA<ddID>(obj(ddFIleUtils::ddCreateInstanceFrom(d, -1))));
  EXPECT_TRUE(isA<ddIndiRef>(obj(ddFIleUtils::ddCreateInstanceFrom(d, -2))));
  EXPECT_TRUE(isA<ddArray>(obj(ddFIleUtils::ddCreateInstanceFrom(d, 1))));
  EXPECT_TRUE(isA<ddArrayDouble>(obj(ddFIleUtils::ddCreateInstanceFrom(d, 7))));
  EXPECT_TRUE(isA<pClassID>(obj(ddFIleUtils::ddCreateInstanceFrom(d, 5))));
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(d, 0), nullptr);

  auto first = make<Fixed>(make<pPlainString>("first"));
  auto second = make<Fixed>(make<pPlainString>("second"));
  EXPECT_EQ(ddFIleUtils::ddRegisterSerialFactory(2, first), nullptr);
  // Registering returns the factory it replaces, null for a free code, and the newest one answers
  // from then on.
  EXPECT_EQ(ddFIleUtils::ddRegisterSerialFactory(2, second).get(), first.get());
  auto made = obj(ddFIleUtils::ddCreateInstanceFrom(d, 2));
  EXPECT_EQ(cast<pPlainString>(made)->text, "second");

  ddFIleUtils::ddRegisterSerialFactory(1, first);
  // The factory just registered for the built-in code 1 is not used: the answer is still an array.
  EXPECT_TRUE(isA<ddArray>(obj(ddFIleUtils::ddCreateInstanceFrom(d, 1))));
  ddFIleUtils::ddRegisterSerialFactory(3, make<Fixed>(Variant()));
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(d, 3), nullptr);
  ddFIleUtils::ddRegisterSerialFactory(8, make<Fixed>(Variant("text")));  // not a stored value
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(d, 8), nullptr);
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(d, 9), nullptr);
}
