#include "store/pPaintStyle.h"

#include "foundation/generalUtils.h"
#include "platform/Strings.h"
#include "store/binaryUtils.h"

Integer pPaintStyle::typeCode() {
  static const Integer code = generalUtils::codeFour2int("pntS");
  return code;
}

void pPaintStyle::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  whole_ = false;
  if (stream->remaining() < 4) return;
  Integer n = stream->ReadInt32();
  if (n < 0 || n > stream->remaining()) return;
  whole_ = true;
  std::vector<String> parts = Split(stream->Read(n), ":");
  // Missing parts keep what the style holds; parts after the third are ignored.
  if (parts.size() >= 1) lineSize = Val(parts[0]);
  if (parts.size() >= 2) drawColor = generalUtils::string2bColor(parts[1]);
  if (parts.size() >= 3) fillColor = generalUtils::string2bColor(parts[2]);
}

void pPaintStyle::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  binaryUtils::writeUTF8(stream, Str(lineSize) + ":" + generalUtils::bColor2string(drawColor) + ":" +
                                     generalUtils::bColor2string(fillColor));
}

Variant pPaintStyle::newInstance(Integer) {
  return make<pPaintStyle>();
}
