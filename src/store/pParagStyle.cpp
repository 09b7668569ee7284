/*
 * Puts a paragraph style through the version 101 codec; after an incomplete read, writing returns
 * the original bytes while the style still encodes the same.
 */
#include "store/pParagStyle.h"

String pParagStyle::encoded(const Ref<ddDepot>& store) {
  auto out = BinaryStream::fromBytes(String());
  textSerializUtils::writeParagStyle(store, out, selfRef<paragStyle>(this), 101);
  return out->bytes();
}

void pParagStyle::serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) {
  if (kept_.held()) {
    kept_.write(stream, encoded(store));
  } else {
    textSerializUtils::writeParagStyle(store, stream, selfRef<paragStyle>(this), 101);
  }
}

void pParagStyle::serializeREAD(const Ref<ddDepot>& store, Integer record, const Ref<BinaryStream>& stream) {
  const int64_t start = stream->Position();
  whole_ = textSerializUtils::readParagStyle(store, stream, selfRef<paragStyle>(this), 101);
  // Encoding right after the partial read gives the baseline that kept_.write later compares with.
  if (!whole_ && record >= 0) kept_.keep(stream, start, encoded(store));
}
