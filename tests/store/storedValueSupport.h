#pragma once
// Helpers of the stored-value tests: the value factories registered for the test, payload bytes in and
// out, and store files (in memory) that hold given payloads under given type codes.

#include <utility>
#include <vector>

#include "framework/objects/globQEL.h"
#include "hexBytes.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddReadChecked.h"
#include "storeTestSupport.h"
#include "text/textString.h"

namespace storedValues {
// Registers the wrappers' factory and the paint style's for the test; the registry is put back after.
struct Factories {
  storeTest::FactoriesGuard registry;
  testSupport::Restore<Integer> paintCode{globQEL::TYP_paintStyle};
  Factories() {
    bSerialFactory::create();
    globQEL::initPaintPersistent();
  }
};

inline Ref<BinaryStream> payload(const String& bytes) {
  return BinaryStream::fromBytes(bytes, false);
}

inline String written(const Ref<ddSerializable>& v) {
  auto s = BinaryStream::fromBytes(String());
  v->serializeWRITE(Ref<ddDepot>(), s);
  return s->bytes();
}

template <class T>
Ref<T> as(const Ref<ddSerializable>& v) {
  return cast<T>(Ref<Object>(std::dynamic_pointer_cast<Object>(v.shared())));
}

// A new value of the code, read from the bytes as a store record would be (the payload's length given).
inline Ref<ddSerializable> readAs(Integer code, const String& bytes) {
  auto v = ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), code);
  if (v) v->serializeREAD(Ref<ddDepot>(), Integer(bytes.size()), payload(bytes));
  return v;
}

inline bool readWhole(const Ref<ddSerializable>& v) {
  auto checked = dynamic_cast<ddReadChecked*>(v.get());
  return !checked || checked->readWhole();
}

// A value that writes the bytes it was given under the code it was given.
struct Verbatim : Object, ddSerializable {
  Verbatim(Integer c, String b) : code(c), bytes(std::move(b)) {}
  Integer code;
  String bytes;
  String serializeDUMP() override { return String(); }
  Integer serializTYP() override { return code; }
  void serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>&) override {}
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& s) override { s->Write(bytes); }
  Integer serializeVALUE() override { return 0; }
};

inline String fileOf(const Ref<ddDepot>& store) {
  return storeTest::written(store);
}

// The store read from the file's bytes, and what the reader answered.
inline Ref<ddDepot> storeOf(const String& bytes, Integer* answer = nullptr) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(bytes, false);
  file->opened = 1;
  auto store = make<ddDepot>();
  Integer a = store->fileReadBin(file);
  if (answer) *answer = a;
  return store;
}

// A store file with one record per payload, in order, then a plain text "after" that shows the reading
// went on past them.
inline String fileHolding(const std::vector<std::pair<Integer, String>>& payloads) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem("O");
  auto prp = d->asIDsystem("P");
  for (const auto& [code, bytes] : payloads) d->directAdd(obj, prp, make<Verbatim>(code, bytes));
  d->directAdd(obj, prp, "after");
  return fileOf(d);
}

// A plain run of styled text.
inline Ref<textString> run(const String& text, const Ref<textStyle>& style = nullptr) {
  auto r = make<textString>();
  r->setTData(text);
  r->tStyle = style;
  return r;
}

// The stored value of the store's row.
inline Ref<ddSerializable> valueAt(const Ref<ddDepot>& store, Integer row) {
  return asSerializable(store->getV(row));
}
}  // namespace storedValues
