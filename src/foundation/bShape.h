#pragma once
// A bezier outline: control points in the shape's own frame (line), turned and scaled into an adjusted
// copy (lineTemp), flattened into a polygon in the framework's layout (element 0 unused, then x, y
// pairs), which the owner moves into place and hands to the drawing surface.

#include <vector>

#include "foundation/bPointplex.h"

class bGraphics;

class bShape : public Object {
 public:
  std::vector<double> polygon;
  std::vector<Ref<bPointplex>> lineTemp;
  std::vector<Ref<bPointplex>> line;
  double privStamp = 0;

  virtual void adjust(double angle, double scale, Integer resolution);
  virtual void empty();
  virtual void calcCurve(const Ref<bPointplex>& a, const Ref<bPointplex>& b, double resolution, bool isLast);
  virtual void adjust();
  virtual void dump() const;
  virtual void adjust(double angle);
  virtual void adjust(double angle, double scale);
  // Stores p itself.
  virtual void append(const Ref<bPointplex>& p);
  virtual void dumpLine(const std::vector<Ref<bPointplex>>& points) const;
  virtual void pointDraw(const Ref<bGraphics>& g);
  // Moves the polygon only; the control points stay in the shape's own frame.
  virtual void moveTo(double dx, double dy);
  // The change stamp becomes the microsecond clock. (The setting form of stamp: C++ cannot tell the two
  // forms apart by their result alone.)
  virtual void setStamp();
  virtual double stamp() const { return privStamp; }
  virtual void calcBezier(Integer resolution);
  // A new control point at p, both handles hidden.
  virtual void append(const Ref<bPoint>& p);
  virtual void lineDraw(const Ref<bGraphics>& g);
  virtual void adjustAsIs(Integer resolution);
  // A new plain shape with copies of the control points; it must be adjusted before it is drawn.
  virtual Ref<bShape> duplicate() const;

 private:
  void addpoly(const Ref<bPoint>& p);
};
