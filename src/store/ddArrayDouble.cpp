#include "store/ddArrayDouble.h"

#include <cmath>

#include "platform/Strings.h"
#include "store/ddDepot.h"

double ddArrayDouble::get(Integer index) const {
  if (index < 0 || index > uBound()) return 0;
  return a[size_t(index)];
}

void ddArrayDouble::append(Integer value) {
  a.push_back(double(value));
}

void ddArrayDouble::remove(Integer index) {
  if (index < 0 || index > uBound()) return;
  a.erase(a.begin() + index);
}

Ref<ddID> ddArrayDouble::get(const Ref<ddDepot>& store, Integer index) const {
  // Elements that name identifiers are whole numbers; anything else is cut toward zero.
  double d = get(index);
  if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0) return Ref<ddID>();
  Integer number = Integer(d);
  if (number == 0) return Ref<ddID>();
  return store->toID(number);
}

void ddArrayDouble::append(const Ref<ddID>& id) {
  a.push_back(id ? double(id->no) : 0.0);
}

String ddArrayDouble::toStr() const {
  if (a.empty()) return "ddArray[<empty>]";
  String s = "ddArray[";
  for (size_t i = 0; i < a.size(); ++i) {
    if (i > 0) s += ",";
    s += Str(a[i]);
  }
  return s + "]";
}

void ddArrayDouble::notifyOwner() {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
}

String ddArrayDouble::serializeDUMP() {
  notifyOwner();
  return toStr();
}

void ddArrayDouble::serializeREAD(const Ref<ddDepot>& store, Integer, const Ref<BinaryStream>& stream) {
  int64_t count = int64_t(stream->ReadInt32()) + 1;
  int64_t room = stream->remaining() / 8;
  if ((count < 0 || count > room) && store) store->damagedPayload = true;
  count = std::min(count, room);
  for (int64_t i = 0; i < count; ++i) a.push_back(stream->ReadDouble());
}

void ddArrayDouble::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  notifyOwner();
  stream->WriteInt32(uBound());
  for (double v : a) stream->WriteDouble(v);
}
