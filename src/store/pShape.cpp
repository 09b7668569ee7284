#include "store/pShape.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

String pShape::serializeDUMP() {
  auto column = [](const Ref<bPoint>& handle, double bPoint::*coordinate) {
    return handle ? "      " + Str((*handle).*coordinate) : String("      NIL");
  };
  for (const Ref<bPointplex>& p : line) {
    if (!p) continue;
    trace::put("x = | " + Str(p->x) + column(p->h1, &bPoint::x) + column(p->h2, &bPoint::x) + " |");
    trace::put("y = | " + Str(p->y) + column(p->h1, &bPoint::y) + column(p->h2, &bPoint::y) + " |");
  }
  return String();
}

void pShape::serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>& stream) {
  // The count byte holds the last index: an empty shape has none, and a longer shape would wrap round
  // and be misread, so it goes as the empty shape.
  if (line.empty()) return;
  if (line.size() > mostPoints) {
    trace::put("pShape.write() <ERROR> " + Str(int64_t(line.size())) + " points, at most 256: written empty");
    return;
  }
  stream->WriteUInt8(uint8_t(line.size() - 1));
  for (const Ref<bPointplex>& p : line) {
    const bPointplex empty;
    const bPointplex& q = p ? *p : empty;
    const int kind = 1 + (q.h1 ? 1 : 0) + (q.h2 ? 2 : 0);
    stream->WriteUInt8(uint8_t(kind));
    stream->WriteDouble(q.x);
    stream->WriteDouble(q.y);
    if (q.h1) {
      stream->WriteDouble(q.h1->x);
      stream->WriteDouble(q.h1->y);
    }
    if (q.h2) {
      stream->WriteDouble(q.h2->x);
      stream->WriteDouble(q.h2->y);
    }
  }
}

void pShape::serializeREAD(const Ref<ddDepot>&, Integer, const Ref<BinaryStream>& stream) {
  whole_ = true;
  if (stream->remaining() == 0) return;  // the empty shape
  const int count = stream->ReadUInt8() + 1;
  for (int i = 0; i < count; ++i) {
    // Each point needs its kind byte and the Doubles the kind announces; a point cut short is damage.
    whole_ = stream->remaining() >= 1;
    if (!whole_) return;
    const int kind = stream->ReadUInt8();
    const int doubles = kind == 1 ? 2 : kind == 2 || kind == 3 ? 4 : kind == 4 ? 6 : 0;
    whole_ = stream->remaining() >= doubles * 8;
    if (!whole_) return;
    auto p = make<bPointplex>(0.0, 0.0);
    if (doubles > 0) {
      p->x = stream->ReadDouble();
      p->y = stream->ReadDouble();
    }
    if (kind == 2 || kind == 4) {
      double hx = stream->ReadDouble();
      double hy = stream->ReadDouble();
      p->setH1(hx, hy);
    }
    if (kind == 3 || kind == 4) {
      double hx = stream->ReadDouble();
      double hy = stream->ReadDouble();
      p->setH2(hx, hy);
    }
    line.push_back(p);
  }
}
