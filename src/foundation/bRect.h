#pragma once
// An axis-aligned rectangle in world units: an origin and a size held as shared points, an undefined
// flag (the neutral start of a union) and an optional registration offset.

#include "foundation/bPoint.h"

class bRect : public Object {
 public:
  // Undefined, origin and size (0, 0).
  bRect();
  // Normalized and defined.
  bRect(double x, double y, double w, double h);
  // Adopts the two points themselves (see encapsulate).
  bRect(const Ref<bPoint>& p, const Ref<bPoint>& s);

  bool unDef = true;
  Ref<bPoint> xy;
  Ref<bPoint> wh;
  // Registration offset from the origin; nil until first set.
  Ref<bPoint> reg;

  // Union with r (its flag is not consulted); nil changes nothing.
  virtual void addRect(const Ref<bRect>& r);
  // Undefined, origin and size zeroed in place.
  virtual void empty();
  virtual void addXY(double px, double py);
  // Normalizes, then grows by dx and dy in all, half on each side.
  virtual void inflateXY(double dx, double dy);
  virtual String toStr() const;
  // Same area with a non-negative size; the rectangle becomes defined.
  virtual void normalize();
  virtual void moveXY(double dx, double dy);
  // Copies r's values and flag; nil changes nothing.
  virtual void becomes(const Ref<bRect>& r);
  virtual void addPoint(const Ref<bPoint>& p);
  // Edges are inclusive; an undefined rectangle contains nothing. These normalize in place.
  virtual bool contains(const Ref<bPoint>& p);
  virtual bool contains(double px, double py);
  virtual bool contains(const Ref<bRect>& r);
  virtual void addPtDim(const Ref<bPoint>& p, const Ref<bPoint>& s);
  virtual double x() const { return xy->x; }
  virtual double y() const { return xy->y; }
  virtual double w() const { return wh->w(); }
  virtual double h() const { return wh->h(); }
  virtual void setH(double v) { wh->setH(v); }
  virtual void setW(double v) { wh->setW(v); }
  virtual void setX(double v) { xy->x = v; }
  virtual void setY(double v) { xy->y = v; }
  // Adopts p and s as origin and size (no copies); a nil one is replaced by a new (0, 0) and leaves the
  // rectangle undefined.
  virtual void encapsulate(const Ref<bPoint>& p, const Ref<bPoint>& s);
  virtual void becomes(const Ref<bPoint>& p, const Ref<bPoint>& s);
  virtual void becomes(double nx, double ny, double nw, double nh);
  // Touching counts; an undefined rectangle intersects nothing. Normalizes both in place.
  virtual bool intersects(const Ref<bRect>& r);
  virtual double centerX() const;
  virtual double centerY() const;
  virtual void setCenter(const Ref<bPoint>& p);
  // Corners 0 to 3 clockwise from the origin; the answer goes into p (a new point when p is nil).
  virtual Ref<bPoint> corner(Integer i, Ref<bPoint> p) const;
  // Drags corner i to p, the opposite corner staying put; not normalized.
  virtual void setCorner(Integer i, const Ref<bPoint>& p);
  virtual Ref<bPoint> center(Ref<bPoint> p) const;
  // As setCorner, keeping at least minW by minH; the flag is left as it was.
  virtual void setCornerLimit(Integer i, double minW, double minH, const Ref<bPoint>& p);
  // Sets the registration offset while the location stays put.
  virtual void setRegPt(const Ref<bPoint>& p);
  // The offset, or p untouched when there is none.
  virtual Ref<bPoint> regPt(Ref<bPoint> p) const;
  // Origin plus offset, or p untouched when there is no offset.
  virtual Ref<bPoint> loc(Ref<bPoint> p) const;
  // Moves the rectangle so that its location is p.
  virtual void setLoc(const Ref<bPoint>& p);
  virtual bool undefined() const { return unDef; }
  // Same flag, origin and size (the registration offset is not compared).
  virtual bool isSameAs(const Ref<bRect>& r) const;
  virtual Integer operator_compare(const Ref<bRect>& r) const;

  bool equals(const Object& other) const override;

 private:
  bool sameAs(const bRect& r) const;
  // The constructors' steps, also what normalize and encapsulate do.
  void normalizeStored();
  void adopt(const Ref<bPoint>& p, const Ref<bPoint>& s);
};
