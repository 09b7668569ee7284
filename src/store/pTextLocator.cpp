/*
 * Writes and reads a text position as fixed fields whose order both methods must share, since
 * nothing in the payload names them.
 */
#include "store/pTextLocator.h"

void pTextLocator::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  stream->WriteInt32(ch);
  stream->WriteInt32(pgiNo);
  stream->WriteInt32(wrapLine);
  stream->WriteDouble(h);
  stream->WriteDouble(x);
  stream->WriteDouble(y);
  stream->WriteBoolean(inactive);
}

void pTextLocator::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // A payload too short for the position changes nothing.
  whole_ = stream->remaining() >= payloadSize;
  // 3 * 4 + 3 * 8 + 1 = 37, so after this one test no read below runs short.
  if (!whole_) return;
  ch = stream->ReadInt32();
  pgiNo = stream->ReadInt32();
  wrapLine = stream->ReadInt32();
  h = stream->ReadDouble();
  x = stream->ReadDouble();
  y = stream->ReadDouble();
  inactive = stream->ReadUInt8() != 0;
  pleaseRefresh = 1;
}
