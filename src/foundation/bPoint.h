#pragma once
// A position or a size in world units. Points are shared by reference and changed in place, so a change
// through one holder is seen by every other.

#include "platform/Object.h"

class bPoint : public Object {
 public:
  bPoint() = default;
  bPoint(double x, double y);
  // A copy of p's coordinates; (0, 0) when p is nil.
  explicit bPoint(const Ref<bPoint>& p);

  double x = 0;
  double y = 0;

  // Width and height when the point is a size.
  virtual double w() const { return x; }
  virtual double h() const { return y; }
  // Copies p's coordinates; nil changes nothing.
  virtual void becomes(const Ref<bPoint>& p);
  // Truncated toward zero.
  virtual Integer xi() const;
  virtual Integer yi() const;
  virtual Integer wi() const;
  virtual Integer hi() const;
  virtual void setW(double v) { x = v; }
  virtual void setH(double v) { y = v; }
  virtual void becomes(double nx, double ny);
  // "[x,y] " for developer traces.
  virtual String toStr() const;
  // The receiver may be one of the arguments. A nil argument throws before anything is written.
  virtual void isAdditionOf(const Ref<bPoint>& a, const Ref<bPoint>& b);
  virtual void isSubstractionOf(const Ref<bPoint>& a, const Ref<bPoint>& b);
  // 0 when equal (exact), -1 otherwise, also for nil: points have equality, no order.
  virtual Integer operator_compare(const Ref<bPoint>& other) const;
  // x for 0, y for any other index.
  virtual double coord(Integer i) const { return i == 0 ? x : y; }
  virtual void setCoord(Integer i, double v);

  bool equals(const Object& other) const override;

 private:
  // The constructor's step, also what becomes does.
  void copyFrom(const Ref<bPoint>& p);
};
