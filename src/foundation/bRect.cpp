#include "foundation/bRect.h"

#include "platform/Strings.h"

bRect::bRect() : xy(make<bPoint>()), wh(make<bPoint>()) {}

bRect::bRect(double nx, double ny, double nw, double nh)
    : xy(make<bPoint>(nx, ny)), wh(make<bPoint>(nw, nh)) {
  normalizeStored();
}

bRect::bRect(const Ref<bPoint>& p, const Ref<bPoint>& s) {
  adopt(p, s);
}

void bRect::addRect(const Ref<bRect>& r) {
  if (!r) return;
  if (unDef) {
    unDef = false;
    setX(r->x());
    setY(r->y());
    setW(r->w());
    setH(r->h());
    normalize();
    return;
  }
  double rx = r->x(), ry = r->y(), rw = r->w(), rh = r->h();
  addXY(rx, ry);
  addXY(rx + rw, ry + rh);
}

void bRect::empty() {
  unDef = true;
  xy->becomes(0, 0);
  wh->becomes(0, 0);
}

void bRect::addXY(double px, double py) {
  if (unDef) {
    xy->becomes(px, py);
    wh->becomes(0, 0);
    unDef = false;
    return;
  }
  double x0 = x(), w0 = w(), y0 = y(), h0 = h();
  if (px < x0) {
    setW(x0 + w0 - px);
    setX(px);
  } else if (px > x0 + w0) {
    setW(px - x0);
  }
  if (py < y0) {
    setH(y0 + h0 - py);
    setY(py);
  } else if (py > y0 + h0) {
    setH(py - y0);
  }
}

void bRect::inflateXY(double dx, double dy) {
  normalize();
  setX(x() - dx / 2);
  setY(y() - dy / 2);
  setW(w() + dx);
  setH(h() + dy);
}

String bRect::toStr() const {
  if (unDef) return "[ rect is undefined? ]";
  return "[xy:" + CStr(x()) + "," + CStr(y()) + " wh:" + CStr(w()) + "," + CStr(h()) + "]";
}

void bRect::normalize() {
  normalizeStored();
}

void bRect::normalizeStored() {
  if (wh->w() < 0) {
    xy->x += wh->w();
    wh->setW(-wh->w());
  }
  if (wh->h() < 0) {
    xy->y += wh->h();
    wh->setH(-wh->h());
  }
  unDef = false;
}

void bRect::moveXY(double dx, double dy) {
  setX(x() + dx);
  setY(y() + dy);
}

void bRect::becomes(const Ref<bRect>& r) {
  if (!r) return;
  xy->becomes(r->xy);
  wh->becomes(r->wh);
  normalize();
  unDef = r->unDef;
}

void bRect::addPoint(const Ref<bPoint>& p) {
  if (p) addXY(p->x, p->y);
}

bool bRect::contains(const Ref<bPoint>& p) {
  if (unDef) return false;
  normalize();
  return contains(p->x, p->y);
}

bool bRect::contains(double px, double py) {
  if (unDef) return false;
  normalize();
  double dx = px - x();
  double dy = py - y();
  return !(dx < 0 || dy < 0 || dx > w() || dy > h());
}

bool bRect::contains(const Ref<bRect>& r) {
  if (!r || r->unDef || unDef) return false;
  normalize();
  r->normalize();
  return contains(r->x(), r->y()) && contains(r->x() + r->w(), r->y() + r->h());
}

void bRect::addPtDim(const Ref<bPoint>& p, const Ref<bPoint>& s) {
  if (!p) return;
  addPoint(p);
  addXY(p->x + s->w(), p->y + s->h());
}

void bRect::encapsulate(const Ref<bPoint>& p, const Ref<bPoint>& s) {
  adopt(p, s);
}

void bRect::adopt(const Ref<bPoint>& p, const Ref<bPoint>& s) {
  xy = p ? p : make<bPoint>();
  wh = s ? s : make<bPoint>();
  normalizeStored();
  unDef = !p || !s;
}

void bRect::becomes(const Ref<bPoint>& p, const Ref<bPoint>& s) {
  if (p)
    xy->becomes(p);
  else
    xy = make<bPoint>();
  if (s)
    wh->becomes(s);
  else
    wh = make<bPoint>();
  normalize();
  unDef = !p || !s;
}

void bRect::becomes(double nx, double ny, double nw, double nh) {
  setX(nx);
  setY(ny);
  setW(nw);
  setH(nh);
  normalize();
}

bool bRect::intersects(const Ref<bRect>& r) {
  if (!r || r->unDef || unDef) return false;
  normalize();
  r->normalize();
  bool horizontal = r->x() <= x() + w() && x() <= r->x() + r->w();
  bool vertical = r->y() <= y() + h() && y() <= r->y() + r->h();
  return horizontal && vertical;
}

double bRect::centerX() const {
  return x() + w() / 2;
}

double bRect::centerY() const {
  return y() + h() / 2;
}

void bRect::setCenter(const Ref<bPoint>& p) {
  const bPoint& c = *p;
  setX(c.x - w() / 2);
  setY(c.y - h() / 2);
}

Ref<bPoint> bRect::center(Ref<bPoint> p) const {
  if (!p) p = make<bPoint>();
  p->becomes(x() + w() / 2, y() + h() / 2);
  return p;
}

Ref<bPoint> bRect::corner(Integer i, Ref<bPoint> p) const {
  if (!p) p = make<bPoint>();
  switch (i) {
    case 0:
      p->becomes(xy);
      break;
    case 1:
      p->becomes(x() + w(), y());
      break;
    case 2:
      p->becomes(x() + w(), y() + h());
      break;
    case 3:
      p->becomes(x(), y() + h());
      break;
    default:
      break;
  }
  return p;
}

namespace {
// The size and origin that dragging corner i to p gives, the opposite corner staying put.
struct CornerMove {
  double x, y, w, h;
};

CornerMove moveCorner(Integer i, double x, double y, double w, double h, const bPoint& p) {
  switch (i) {
    case 0:
      return {p.x, p.y, x + w - p.x, y + h - p.y};
    case 1:
      return {x, p.y, p.x - x, y + h - p.y};
    case 2:
      return {x, y, p.x - x, p.y - y};
    case 3:
      return {p.x, y, x + w - p.x, p.y - y};
    default:
      return {x, y, 0, 0};
  }
}
}  // namespace

void bRect::setCorner(Integer i, const Ref<bPoint>& p) {
  if (!p) return;
  CornerMove m = moveCorner(i, x(), y(), w(), h(), *p);
  setX(m.x);
  setY(m.y);
  setW(m.w);
  setH(m.h);
  unDef = false;
}

void bRect::setCornerLimit(Integer i, double minW, double minH, const Ref<bPoint>& p) {
  if (!p) return;
  CornerMove m = moveCorner(i, x(), y(), w(), h(), *p);
  if (i >= 0 && i <= 3) {
    if (m.w < minW) {
      if (i == 0 || i == 3) m.x += m.w - minW;
      m.w = minW;
    }
    if (m.h < minH) {
      if (i == 0 || i == 1) m.y += m.h - minH;
      m.h = minH;
    }
  }
  setX(m.x);
  setY(m.y);
  setW(m.w);
  setH(m.h);
}

void bRect::setRegPt(const Ref<bPoint>& p) {
  if (!reg) reg = make<bPoint>();
  const bPoint& np = *p;
  double dx = reg->x - np.x;
  double dy = reg->y - np.y;
  moveXY(dx, dy);
  reg->becomes(np.x, np.y);
}

Ref<bPoint> bRect::regPt(Ref<bPoint> p) const {
  if (!reg) return p;
  if (!p) return make<bPoint>(reg);
  p->becomes(reg);
  return p;
}

Ref<bPoint> bRect::loc(Ref<bPoint> p) const {
  if (!reg) return p;
  if (!p) p = make<bPoint>();
  p->becomes(x() + reg->x, y() + reg->y);
  return p;
}

void bRect::setLoc(const Ref<bPoint>& p) {
  if (!reg) {
    if (p) xy->becomes(p);
    return;
  }
  const bPoint& np = *p;
  xy->becomes(np.x - reg->x, np.y - reg->y);
}

bool bRect::sameAs(const bRect& r) const {
  return unDef == r.unDef && xy->operator_compare(r.xy) == 0 && wh->operator_compare(r.wh) == 0;
}

bool bRect::isSameAs(const Ref<bRect>& r) const {
  return r && sameAs(*r);
}

Integer bRect::operator_compare(const Ref<bRect>& r) const {
  return isSameAs(r) ? 0 : -1;
}

bool bRect::equals(const Object& other) const {
  auto* r = dynamic_cast<const bRect*>(&other);
  return r && sameAs(*r);
}
