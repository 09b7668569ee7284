/*
 * Puts a text style through the version 101 codec, keeping the bytes of an incomplete read for
 * writing back.
 */
#include "store/pTextStyle.h"

String pTextStyle::encoded(const Ref<ddDepot>& store) {
  auto out = BinaryStream::fromBytes(String());
  textSerializUtils::writeTextStyle(store, out, selfRef<textStyle>(this), 101);
  return out->bytes();
}

void pTextStyle::serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) {
  if (kept_.held()) {
    kept_.write(stream, encoded(store));
  } else {
    textSerializUtils::writeTextStyle(store, stream, selfRef<textStyle>(this), 101);
  }
}

void pTextStyle::serializeREAD(const Ref<ddDepot>& store, Integer record, const Ref<BinaryStream>& stream) {
  const int64_t start = stream->Position();
  whole_ = textSerializUtils::readTextStyle(store, stream, selfRef<textStyle>(this), 101);
  // keep takes everything from start to the stream's end, so a nested style (record -999) would
  // also take what follows it.
  if (!whole_ && record >= 0) kept_.keep(stream, start, encoded(store));
}
