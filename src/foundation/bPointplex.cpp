#include "foundation/bPointplex.h"

#include "graphics/bGraphics.h"
#include "platform/Strings.h"

namespace {
// Most points of a line never show a handle: until one does, its stored handle is this one point at
// (0, 0), shared by every point and never moved, so that making a point makes nothing more.
const Ref<bPoint>& unshownHandle() {
  static const Ref<bPoint> origin = make<bPoint>();
  return origin;
}

// The point's own handle object, made the first time the handle is shown.
const Ref<bPoint>& ownHandle(Ref<bPoint>& stored) {
  if (!stored || stored.get() == unshownHandle().get()) stored = make<bPoint>();
  return stored;
}
}  // namespace

bPointplex::bPointplex() : hideH1(unshownHandle()), hideH2(unshownHandle()) {}

bPointplex::bPointplex(double nx, double ny) : bPointplex() {
  x = nx;
  y = ny;
}

bPointplex::bPointplex(const Ref<bPoint>& p) : bPointplex() {
  x = p->x;
  y = p->y;
}

void bPointplex::becomes(const Ref<bPoint>& p) {
  becomes(p->x, p->y);
}

void bPointplex::becomes(double nx, double ny) {
  x = nx;
  y = ny;
  h1 = nullptr;
  h2 = nullptr;
}

String bPointplex::toStr() const {
  auto handle = [](const Ref<bPoint>& h) {
    return h ? " / " + Str(h->x) + "," + Str(h->y) : String(" / nil");
  };
  return "[" + Str(x) + "," + Str(y) + handle(h1) + handle(h2) + "] ";
}

void bPointplex::setH1(double hx, double hy) {
  if (!h1) h1 = ownHandle(hideH1);
  h1->becomes(hx, hy);
}

void bPointplex::setH2(double hx, double hy) {
  if (!h2) h2 = ownHandle(hideH2);
  h2->becomes(hx, hy);
}

Ref<bPoint> bPointplex::valH1() {
  return h1 ? h1 : pt();
}

Ref<bPoint> bPointplex::valH2() {
  return h2 ? h2 : pt();
}

void bPointplex::becomes(const Ref<bPointplex>& other) {
  x = other->x;
  y = other->y;
  if (other->h1)
    setH1(other->h1->x, other->h1->y);
  else
    h1 = nullptr;
  if (other->h2)
    setH2(other->h2->x, other->h2->y);
  else
    h2 = nullptr;
}

void bPointplex::pointDraw(const Ref<bGraphics>& g) {
  g->setFillPoint(x, y, RGB(153, 0, 0));
  if (h1) g->setDrawPoint(h1->x, h1->y, RGB(0, 153, 0));
  if (h2) g->setDrawPoint(h2->x, h2->y, RGB(0, 0, 153));
}

void bPointplex::moveBy(Integer dx, double dy) {
  x += dx;
  y += dy;
  if (h1) {
    h1->x += dx;
    h1->y += dy;
  }
  if (h2) {
    h2->x += dx;
    h2->y += dy;
  }
}

Ref<bPoint> bPointplex::pt() {
  return selfRef(static_cast<bPoint*>(this));
}
