#pragma once
// Snap guides: vertical guides (x values) and horizontal guides (y values) in world units, gathered from
// the edges, centres and anchors of objects. A fixed set corrects a dragged distance so that the closest
// guide of a moving set lands exactly on one of its own, remembers which guides met, and draws them.

#include <utility>
#include <vector>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/valueSet.h"
#include "platform/Color.h"

class bGraphics;
class uiEditor;

class gridSystem : public Object {
 public:
  // The colour switch picks the red pair (true) or the yellow pair (false).
  gridSystem(double snapDistance, bool colourSwitch);

  std::vector<double> gridX;
  std::vector<double> gridY;
  // Inclusive, world units; only the fixed set's distance counts in a correction.
  double snapDist = 0;
  Color lineColor;
  bool isActive = false;
  // Indexes of the guides met by the last correction, -1 for none.
  Integer lastFoundX = 0;
  Integer lastFoundY = 0;
  Color lineColorFantom;

  // Each value is kept once; absent objects add nothing.
  virtual void addXY(double x, double y);
  virtual void clear();
  virtual void addBounds(const Ref<bRect>& r);
  virtual void addEditor(const Ref<uiEditor>& e);
  virtual void addLoc(const Ref<bPoint>& p);
  // Draws the met guides (all: every guide, the others in the fantom colour) across the whole surface.
  virtual void draw(const Ref<bGraphics>& g, bool all);
  virtual Integer findNearestX(double v) const;
  virtual Integer findNearestY(double v) const;
  virtual double adjustDeltaX(const Ref<gridSystem>& moving, double dx);
  // The delta that puts the moving guide nearest to a fixed guide exactly on it, or delta itself when no
  // guide comes within the snap distance (both indexes then -1).
  virtual double adjustDelta(const std::vector<double>& moving, const std::vector<double>& fixed,
                             double delta, Integer& iMoving, Integer& iFixed) const;
  virtual double adjustDeltaY(const Ref<gridSystem>& moving, double dy);
  virtual void addOnlyCenterEditor(const Ref<uiEditor>& e);
  virtual void addBoundsAndCenter(const Ref<bRect>& r, bool onlyX);
  virtual void addYonly(double y);
  virtual void addXonly(double x);
  // A darker, more saturated tint of the background for both colours.
  virtual void adaptColor(Color background);

 private:
  // The guides of each axis by value, so that a page of many objects keeps each value once and finds the
  // guide nearest to a moving one without looking at every guide. Each is made again when its guides no
  // longer are the ones it was made from.
  struct axisIndex {
    valueSet held;
    size_t heldFrom = 0;
    // Value and place, in the order of values then places; the values that are not numbers left out.
    std::vector<std::pair<double, Integer>> sorted;
    size_t sortedFrom = 0;
    bool sortedStale = true;
  };
  axisIndex indexX_, indexY_;
  static void addOnce(std::vector<double>& list, axisIndex& index, double v);
  // As findNearest over the list, through its index.
  static Integer nearestIn(const std::vector<double>& list, axisIndex& index, double v, double maxDistance);
  double adjustDeltaIndexed(const std::vector<double>& moving, const std::vector<double>& fixed,
                            axisIndex& index, double delta, Integer& iMoving, Integer& iFixed) const;
};
