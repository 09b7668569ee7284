/*
 * Keeps a growable list of Integers that can also stand for identifiers, and stores it through the
 * shared framing helpers. Reading outside the list is harmless and gives a default.
 */
#include "store/ddArray.h"

#include "store/ddArrayFraming.h"

Integer ddArray::get(Integer index) const {
  // The 0 given here looks like a stored 0; use a() with another default to tell them apart.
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
  return ddArrayFraming::identifier(store, get(index));
}

void ddArray::append(const Ref<ddID>& id) {
  // A null identifier still takes a place, as 0, so later indexes do not shift.
  aPRIV.push_back(id ? id->no : 0);
}

String ddArray::toStr() const {
  return ddArrayFraming::dump(aPRIV);
}

void ddArray::setA(Integer index, Integer value) {
  if (index < 0) return;
  // Setting index 5 in a list of two makes it six long, with zeros at 2 to 4.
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
  ddArrayFraming::notifyOwner(oups, selfRef(this));
}

String ddArray::serializeDUMP() {
  notifyOwner();
  return toStr();
}

void ddArray::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  ddArrayFraming::read(stream, aPRIV, 4, [&] { return stream->ReadInt32(); });
}

void ddArray::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  // The owner is told first, so changes it makes to the list are still written.
  notifyOwner();
  ddArrayFraming::write(stream, aPRIV, [&](Integer v) { stream->WriteInt32(v); });
}
