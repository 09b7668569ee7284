#pragma once
// The transform between world units and pixels for one view: a scroll offset in whole pixels and a zoom.
// A world value v is drawn at v * z + offset.

#include "foundation/bPoint.h"

class bGContext : public Object {
 public:
  // No offset, zoom 1.
  bGContext() = default;
  // From the compact form "sx,sy,z". A missing, zero or negative zoom reads as 1: such texts come from
  // documents, and a zero zoom would divide by zero.
  explicit bGContext(const String& text);

  Integer sx = 0;
  Integer sy = 0;
  double z = 1;
  // Carried along by copies, sums and storage; no transform reads it.
  double rot = 1;
  Ref<bPoint> wh;

  // Copies rot, sx, sy and z (not wh); a nil other throws.
  virtual void becomes(const Ref<bGContext>& other);
  virtual void dump() const;
  virtual String toStr() const;
  virtual void add(const Ref<bGContext>& other);
  // The sum of two contexts; either may be nil.
  virtual void becomesAdd(const Ref<bGContext>& a, const Ref<bGContext>& b);
  virtual void add(Integer dx, Integer dy);
  // "sx,sy,z", the form in which a hyperlink keeps a view's scroll and zoom.
  virtual String toHyper() const;
};
