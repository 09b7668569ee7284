#include "foundation/bGContext.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

bGContext::bGContext(const String& text) : sx(0), sy(0), z(0), rot(0) {
  std::vector<String> parts = Split(text, ",");
  if (parts.size() > 0) sx = toInteger(Val(parts[0]));
  if (parts.size() > 1) sy = toInteger(Val(parts[1]));
  if (parts.size() > 2) z = Val(parts[2]);
  if (!(z > 0)) z = 1;
}

void bGContext::becomes(const Ref<bGContext>& other) {
  const bGContext& o = *other;
  rot = o.rot;
  sx = o.sx;
  sy = o.sy;
  z = o.z;
}

void bGContext::dump() const {
  trace::put("bGContext=" + toStr());
}

String bGContext::toStr() const {
  return "[ZOOM = " + Str(z) + "  sx = " + Str(sx) + "  sy = " + Str(sy) + "]";
}

void bGContext::add(const Ref<bGContext>& other) {
  const bGContext& o = *other;
  rot += o.rot;
  sx += o.sx;
  sy += o.sy;
  z *= o.z;
}

void bGContext::becomesAdd(const Ref<bGContext>& a, const Ref<bGContext>& b) {
  if (!a) {
    if (b) becomes(b);
    return;
  }
  if (!b) {
    becomes(a);
    return;
  }
  rot = b->rot + a->rot;
  sx = b->sx + a->sx;
  sy = b->sy + a->sy;
  z = b->z * a->z;
}

void bGContext::add(Integer dx, Integer dy) {
  sx += dx;
  sy += dy;
}

String bGContext::toHyper() const {
  return Str(sx) + "," + Str(sy) + "," + Str(z);
}
