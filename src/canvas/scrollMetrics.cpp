/*
 * Each change of world, view or track ends in recalc, which derives the thumb from them.
 */
#include "canvas/scrollMetrics.h"

#include <algorithm>

#include "platform/Strings.h"

void scrollMetrics::worldChanged(double ws, double wd, double vs, double vd) {
  wStart = ws;
  wDim = wd;
  vStart = vs;
  vDim = vd;
  recalc();
}

void scrollMetrics::scrollerChanged(Integer s) {
  sDim = s;
  recalc();
}

void scrollMetrics::recalc() {
  if (wDim == 0) return;
  // The range covers both the world and the view, so the thumb never leaves the track.
  double a = wStart, L = wDim;
  if (wStart > vStart) {
    a = vStart;
    L = wDim + (wStart - vStart);
  }
  if (a + L < vStart + vDim) L = vStart + vDim - a;
  if (L == 0) return;
  // A track of 200, a world of 0 to 1000 and a view of 250 at 100 give factor 0.2, thumb start 20
  // and length 50.
  factor = sDim / L;
  tStart = Round((vStart - a) * factor);
  tDim = Round(vDim * factor);
}

double scrollMetrics::moveThumbBy(Integer pixels) {
  if (factor == 0) return vStart;
  // Clamped so the thumb stays on the track.
  const Integer n = toInteger(std::max(0.0, std::min(double(sDim) - tDim, double(tStart) + pixels)));
  if (n == tStart) return vStart;
  vStart = vStart + (n - tStart) / factor;
  recalc();
  return vStart;
}
