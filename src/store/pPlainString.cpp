#include "store/pPlainString.h"

#include "store/binaryUtils.h"

String pPlainString::serializeDUMP() {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
  return text;
}

void pPlainString::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // The count is checked against the payload: the text reader alone stops quietly at its end.
  const int64_t start = stream->Position();
  whole_ = stream->remaining() >= 4;
  if (whole_) {
    Integer n = stream->ReadInt32();
    whole_ = n >= 0 && n <= stream->remaining();
    stream->setPosition(start);
  }
  text = binaryUtils::readUTF8(stream);
}

void pPlainString::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
  binaryUtils::writeUTF8(stream, text);
}
