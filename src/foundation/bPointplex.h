#pragma once
// One anchor of a bezier path with two optional handles, each an absolute position. A hidden handle
// (nil) counts as lying on the anchor. hideH1 and hideH2 are never nil: a new point's are one shared
// point at (0, 0), replaced by the point's own object when the handle is first shown, which is kept while
// hidden, so showing a handle again allocates nothing.

#include "foundation/bPoint.h"

class bGraphics;

class bPointplex : public bPoint {
 public:
  bPointplex();
  bPointplex(double x, double y);
  // p's position with both handles hidden; a nil p throws NilObjectException.
  explicit bPointplex(const Ref<bPoint>& p);

  Ref<bPoint> h1;
  Ref<bPoint> h2;
  Ref<bPoint> hideH1;
  Ref<bPoint> hideH2;

  // These set the anchor and hide both handles. A nil p throws NilObjectException.
  void becomes(const Ref<bPoint>& p) override;
  void becomes(double nx, double ny) override;
  // "[x,y / h1x,h1y / nil] "
  String toStr() const override;

  virtual void setH1(double hx, double hy);
  virtual void setH2(double hx, double hy);
  // The shown handle, or the point itself when hidden.
  virtual Ref<bPoint> valH1();
  virtual Ref<bPoint> valH2();
  // Copies the anchor and the handle positions, never the other's handle objects.
  virtual void becomes(const Ref<bPointplex>& other);
  virtual void pointDraw(const Ref<bGraphics>& g);
  virtual void moveBy(Integer dx, double dy);
  virtual Ref<bPoint> pt();
};
