#include "store/pPlainString.h"

#include "store/binaryUtils.h"

String pPlainString::serializeDUMP() {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
  return text;
}

void pPlainString::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  text = binaryUtils::readUTF8(stream);
}

void pPlainString::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  if (auto owner = oups.lock()) owner->prepareSerialize(selfRef(this));
  binaryUtils::writeUTF8(stream, text);
}
