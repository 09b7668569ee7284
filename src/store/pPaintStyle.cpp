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
  const String text = stream->Read(n);
  // Missing parts keep what the style holds; parts after the third are ignored. The parts are read where
  // they stand in the text rather than split off into a list of copies.
  if (text.empty()) return;
  const std::string_view all(text);
  const size_t firstEnd = all.find(':');
  lineSize = Val(all.substr(0, firstEnd));
  if (firstEnd == std::string_view::npos) return;
  const size_t secondEnd = all.find(':', firstEnd + 1);
  // The style's own default colours take the values read.
  generalUtils::string2bColorInto(all.substr(firstEnd + 1, secondEnd - firstEnd - 1), drawColor);
  if (secondEnd == std::string_view::npos) return;
  generalUtils::string2bColorInto(all.substr(secondEnd + 1, all.find(':', secondEnd + 1) - secondEnd - 1),
                                  fillColor);
}

void pPaintStyle::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  binaryUtils::writeUTF8(stream, Str(lineSize) + ":" + generalUtils::bColor2string(drawColor) + ":" +
                                     generalUtils::bColor2string(fillColor));
}

Variant pPaintStyle::newInstance(Integer) {
  return make<pPaintStyle>();
}
