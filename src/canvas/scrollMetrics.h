#pragma once
// The arithmetic of one scroll axis: a world (the content) and the visible part of it (the view) mapped
// onto a scroll bar's track of sDim pixels, giving the thumb's start and length; and a thumb movement in
// pixels turned back into a new view start. The scrolled object chooses the units.

#include "platform/Object.h"

class scrollMetrics : public Object {
 public:
  double wDim = 0;
  double wStart = 0;
  double vDim = 0;
  double vStart = 0;
  // The track's length in pixels.
  Integer sDim = 0;
  Integer tDim = 0;
  // From the start of the track.
  Integer tStart = 0;
  // Track pixels per world unit.
  double factor = 0;

  // Start before length, world before view.
  virtual void worldChanged(double wStart, double wDim, double vStart, double vDim);
  virtual void scrollerChanged(Integer sDim);
  // A world of length 0 leaves the thumb as it was.
  virtual void recalc();
  // Moves the thumb within the track and answers the resulting view start; with nothing to scroll
  // (factor 0) the view start stays.
  virtual double moveThumbBy(Integer pixels);
};
