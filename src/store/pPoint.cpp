/*
 * Stores a point as two Doubles, x first, limiting coordinates when read but not when written, and
 * picks the point object a binding stores.
 */
#include "store/pPoint.h"

#include <algorithm>
#include <cmath>

#include "platform/Strings.h"
#include "store/ddStuff.h"

String pPoint::serializeDUMP() {
  return Str(x) + " " + Str(y);
}

void pPoint::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  // A payload too short for the point changes nothing.
  whole_ = stream->remaining() >= 16;
  if (!whole_) return;
  x = bounded(stream->ReadDouble());
  y = bounded(stream->ReadDouble());
}

double pPoint::bounded(double v) {
  // NaN is tested first because clamp would let it through; 250000000 reads as 100000000 and
  // -300000000 as -100000000.
  return std::isnan(v) ? 0 : std::clamp(v, -farthest, farthest);
}

void pPoint::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  stream->WriteDouble(x);
  stream->WriteDouble(y);
}

Ref<pPoint> storedPointFor(const Ref<bPoint>& now, double x, double y) {
  if (Ref<pPoint> kept = heldOnlyHereAs<pPoint>(now)) return kept;
  return now ? make<pPoint>(now->x, now->y) : make<pPoint>(x, y);
}
