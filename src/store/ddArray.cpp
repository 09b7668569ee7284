#include "store/ddArray.h"

#include "platform/Strings.h"
#include "store/ddDepot.h"

Integer ddArray::get(Integer index) const {
  if (index < 0 || index > uBound()) return 0;
  return aPRIV[size_t(index)];
}

void ddArray::append(Integer value) {
  aPRIV.push_back(value);
}

void ddArray::remove(Integer index) {
  if (index < 0 || index > uBound()) return;
  aPRIV.erase(aPRIV.begin() + index);
}

Ref<ddID> ddArray::get(const Ref<ddDepot>& store, Integer index) const {
  Integer number = get(index);
  if (number == 0) return Ref<ddID>();
  return store->toID(number);
}

void ddArray::append(const Ref<ddID>& id) {
  aPRIV.push_back(id ? id->no : 0);
}

String ddArray::toStr() const {
  if (aPRIV.empty()) return "ddArray[<empty>]";
  String s = "ddArray[";
  for (size_t i = 0; i < aPRIV.size(); ++i) {
    if (i > 0) s += ",";
    s += Str(aPRIV[i]);
  }
  return s + "]";
}

void ddArray::setA(Integer index, Integer value) {
  if (index < 0) return;
  if (index > uBound()) aPRIV.resize(size_t(index) + 1, 0);
  aPRIV[size_t(index)] = value;
}

Integer ddArray::a(Integer index, Integer defaultValue) const {
  if (index < 0 || index > uBound()) return defaultValue;
  return aPRIV[size_t(index)];
}

Integer ddArray::indexOf(Integer value) const {
  for (size_t i = 0; i < aPRIV.size(); ++i) {
    if (aPRIV[i] == value) return Integer(i);
  }
  return -1;
}

void ddArray::notifyOwner() {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
}

String ddArray::serializeDUMP() {
  notifyOwner();
  return toStr();
}

void ddArray::serializeREAD(const Ref<ddDepot>& store, Integer, const Ref<BinaryStream>& stream) {
  int64_t count = int64_t(stream->ReadInt32()) + 1;
  // A count below 0 or beyond the bytes that remain comes only from a damaged file: the elements that are
  // there are read, and the store's reader is told.
  int64_t room = stream->remaining() / 4;
  if ((count < 0 || count > room) && store) store->damagedPayload = true;
  count = std::min(count, room);
  for (int64_t i = 0; i < count; ++i) aPRIV.push_back(stream->ReadInt32());
}

void ddArray::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  notifyOwner();
  stream->WriteInt32(uBound());
  for (Integer v : aPRIV) stream->WriteInt32(v);
}
