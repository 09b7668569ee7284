#include "store/pGContext.h"

#include "platform/Strings.h"

void pGContext::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // A payload too short for the context changes nothing.
  whole_ = stream->remaining() >= 32;
  if (!whole_) return;
  rot = stream->ReadDouble();
  // The offsets were written from Integers; a damaged file's value saturates instead of overflowing.
  sx = toInteger(stream->ReadDouble());
  sy = toInteger(stream->ReadDouble());
  z = stream->ReadDouble();
}

void pGContext::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  stream->WriteDouble(rot);
  const Offsets offsets = offsetsToStore();
  stream->WriteDouble(double(offsets.first));
  stream->WriteDouble(double(offsets.second));
  stream->WriteDouble(z);
}
