#include "store/pLayoutInfo.h"

#include <array>

namespace {
// The Doubles in stream order.
template <class Layout>
auto doublesOf(Layout& l) {
  return std::array<decltype(&l.editingRes), 15>{
      &l.editingRes,    &l.fontScale,     &l.margBetween,   &l.margHoriz[0],   &l.margHoriz[1],
      &l.margVerti[0],  &l.margVerti[1],  &l.pageHeight[0], &l.pageHeight[1],  &l.pageHeight[2],
      &l.pageHeight[3], &l.pageHeight[4], &l.pageWidth,     &l.paperPageWidth, &l.paperPageHeight};
}
}  // namespace

void pLayoutInfo::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // A payload too short for the layout changes nothing.
  whole_ = stream->remaining() >= payloadSize;
  if (!whole_) return;
  for (double* d : doublesOf(*this)) *d = stream->ReadDouble();
  // The byte reads back unsigned; any byte but 0 is true for a flag.
  pagesBySheet = stream->ReadUInt8();
  rectoVerso = stream->ReadUInt8() != 0;
  withBack = stream->ReadUInt8() != 0;
  withCover = stream->ReadUInt8() != 0;
}

void pLayoutInfo::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  for (double* d : doublesOf(*this)) stream->WriteDouble(*d);
  stream->WriteUInt8(uint8_t(pagesBySheet & 0xFF));
  stream->WriteUInt8(rectoVerso ? 1 : 0);
  stream->WriteUInt8(withBack ? 1 : 0);
  stream->WriteUInt8(withCover ? 1 : 0);
}
