#include "foundation/bPoint.h"

#include "platform/Strings.h"

bPoint::bPoint(double nx, double ny) : x(nx), y(ny) {}

bPoint::bPoint(const Ref<bPoint>& p) {
  copyFrom(p);
}

void bPoint::becomes(const Ref<bPoint>& p) {
  copyFrom(p);
}

void bPoint::copyFrom(const Ref<bPoint>& p) {
  if (!p) return;
  x = p->x;
  y = p->y;
}

Integer bPoint::xi() const {
  return toInteger(x);
}

Integer bPoint::yi() const {
  return toInteger(y);
}

Integer bPoint::wi() const {
  return toInteger(x);
}

Integer bPoint::hi() const {
  return toInteger(y);
}

void bPoint::becomes(double nx, double ny) {
  x = nx;
  y = ny;
}

String bPoint::toStr() const {
  return "[" + Str(x) + "," + Str(y) + "] ";
}

void bPoint::isAdditionOf(const Ref<bPoint>& a, const Ref<bPoint>& b) {
  const bPoint& pa = *a;
  const bPoint& pb = *b;
  x = pa.x + pb.x;
  y = pa.y + pb.y;
}

void bPoint::isSubstractionOf(const Ref<bPoint>& a, const Ref<bPoint>& b) {
  const bPoint& pa = *a;
  const bPoint& pb = *b;
  x = pa.x - pb.x;
  y = pa.y - pb.y;
}

Integer bPoint::operator_compare(const Ref<bPoint>& other) const {
  if (other && other->x == x && other->y == y) return 0;
  return -1;
}

void bPoint::setCoord(Integer i, double v) {
  if (i == 0)
    x = v;
  else
    y = v;
}

bool bPoint::equals(const Object& other) const {
  auto* p = dynamic_cast<const bPoint*>(&other);
  return p && p->x == x && p->y == y;
}
