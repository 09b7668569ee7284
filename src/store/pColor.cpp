/*
 * Reads and writes a colour as three unlabelled Doubles, so both directions must keep the same
 * order.
 */
#include "store/pColor.h"

#include "foundation/generalUtils.h"

String pColor::serializeDUMP() {
  return generalUtils::color2strHSL(c);
}

void pColor::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // Checked before the first read, so a short payload leaves c as it was.
  whole_ = stream->remaining() >= 24;
  if (!whole_) return;
  double h = stream->ReadDouble();
  double s = stream->ReadDouble();
  double v = stream->ReadDouble();
  c = HSV(h, s, v);
}

void pColor::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  stream->WriteDouble(c.Hue());
  stream->WriteDouble(c.Saturation());
  stream->WriteDouble(c.Value());
}
