/*
 * Gives an array of doubles bounds-checked access and its stored form. Reading, writing, dump text
 * and the notice to the owner all go through ddArrayFraming, which leaves only the 8-byte element
 * and the conversions to and from Integer here.
 */
#include "store/ddArrayDouble.h"

#include <cmath>

#include "store/ddArrayFraming.h"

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
  // Converting NaN or a double beyond the Integer range is undefined in C++, so such elements
  // answer nil first. The lower bound lets -2147483648.5 through, as it cuts to -2147483648.
  if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0) return Ref<ddID>();
  return ddArrayFraming::identifier(store, Integer(d));
}

void ddArrayDouble::append(const Ref<ddID>& id) {
  a.push_back(id ? double(id->no) : 0.0);
}

String ddArrayDouble::toStr() const {
  return ddArrayFraming::dump(a);
}

void ddArrayDouble::notifyOwner() {
  ddArrayFraming::notifyOwner(oups, selfRef(this));
}

String ddArrayDouble::serializeDUMP() {
  notifyOwner();
  return toStr();
}

void ddArrayDouble::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  ddArrayFraming::read(stream, a, 8, [&] { return stream->ReadDouble(); });
}

void ddArrayDouble::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  // Told before the count goes out, so an element the owner changes at that moment is still
  // written.
  notifyOwner();
  ddArrayFraming::write(stream, a, [&](double v) { stream->WriteDouble(v); });
}
