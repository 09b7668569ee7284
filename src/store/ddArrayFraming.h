#pragma once
// What the Integer and the Double arrays share: their payload (the last index, -1 when empty, then every
// element), their dump text, and telling their owner before they are written or dumped.

#include <algorithm>
#include <vector>

#include "platform/Strings.h"
#include "store/ddDepot.h"

namespace ddArrayFraming {

// Appends the elements of a payload: as many as its last index asks for and the payload holds (a damaged
// file may ask for more); a last index below -1 reads no element.
template <typename T, typename ReadOne>
void read(const Ref<BinaryStream>& stream, std::vector<T>& elements, int64_t elementBytes, ReadOne readOne) {
  int64_t count = int64_t(stream->ReadInt32()) + 1;
  count = std::min(count, stream->remaining() / elementBytes);
  // Room for them all at once, rather than growing element by element.
  if (count > 0) elements.reserve(elements.size() + size_t(count));
  for (int64_t i = 0; i < count; ++i) elements.push_back(readOne());
}

template <typename T, typename WriteOne>
void write(const Ref<BinaryStream>& stream, const std::vector<T>& elements, WriteOne writeOne) {
  stream->WriteInt32(Integer(elements.size()) - 1);
  for (const T& v : elements) writeOne(v);
}

// "ddArray[" then the elements separated by "," (or "<empty>"), then "]", for both kinds.
template <typename T>
String dump(const std::vector<T>& elements) {
  if (elements.empty()) return "ddArray[<empty>]";
  String s = "ddArray[";
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) s += ",";
    s += Str(elements[i]);
  }
  return s + "]";
}

inline void notifyOwner(const WeakRef<ddSerialNoticable>& owner, const Ref<ddSerializable>& value) {
  if (auto o = owner.lock()) o->prepareSerialize(value);
}

// The identifier an element names: nil for 0 or a number the store does not know.
inline Ref<ddID> identifier(const Ref<ddDepot>& store, Integer number) {
  if (number == 0) return Ref<ddID>();
  return store->toID(number);
}

}  // namespace ddArrayFraming
