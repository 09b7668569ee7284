/*
 * Collects the x and y places of guides and corrects a movement so that one of the moving places
 * lands on a guide. The add methods end in addOnce, which refuses a value its axis already holds.
 * adjustDeltaX and adjustDeltaY search this grid for each place of the moving grid and note the
 * match in both grids; draw then picks out the matched lines. Each axis has an index beside its
 * list, rebuilt when the list's length no longer agrees with it.
 */
#include "graphics/gridSystem.h"

#include <algorithm>
#include <cmath>

#include "editing/uiEditor.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

// Staleness is judged by length alone: the held set is refilled when the list has grown or shrunk
// since the last add.
void gridSystem::addOnce(std::vector<double>& list, axisIndex& index, double v) {
  // Guides set from outside (the lists are open) make the index again.
  if (index.heldFrom != list.size()) {
    index.held.clear();
    for (double held : list) index.held.add(held);
    index.heldFrom = list.size();
  }
  // A value that is not a number equals none, itself neither, and is added each time.
  if (!index.held.add(v)) return;
  list.push_back(v);
  index.heldFrom = list.size();
  // The sorted copy is only marked here and rebuilt at the next search, so a run of adds costs one
  // sort.
  index.sortedStale = true;
}

// Returns a place in list, not in the sorted copy, or -1 when nothing is within maxDistance.
Integer gridSystem::nearestIn(const std::vector<double>& list, axisIndex& index, double v,
                              double maxDistance) {
  if (index.sortedStale || index.sortedFrom != list.size()) {
    index.sorted.clear();
    // Values that are not numbers are left out, since they would break the order that the sort and
    // the binary search rely on.
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == list[i]) index.sorted.emplace_back(list[i], Integer(i));
    // Pairs sort by value and then by place, so lower_bound meets the first place of a repeated
    // value.
    std::sort(index.sorted.begin(), index.sorted.end());
    index.sortedFrom = list.size();
    index.sortedStale = false;
  }
  if (v != v) return -1;
  const auto& sorted = index.sorted;
  // The first place of each value: an equal value first, else the nearest within the distance, the first
  // place among those as near.
  auto at = std::lower_bound(sorted.begin(), sorted.end(), v,
                             [](const std::pair<double, Integer>& e, double x) { return e.first < x; });
  // An equal value is returned without a look at maxDistance.
  if (at != sorted.end() && at->first == v) return at->second;
  double best = 0;
  Integer taken = -1;
  // False means out of reach and ends the walk on that side. For the list 30, 10, 20 with v = 15
  // and a distance of 8, 20 is taken first at place 2; then 10, just as near, wins with its lower
  // place 1.
  auto consider = [&](const std::pair<double, Integer>& e) {
    const double d = std::fabs(e.first - v);
    if (!(d <= maxDistance)) return false;
    if (taken < 0 || d < best || (d == best && e.second < taken)) {
      best = d;
      taken = e.second;
    }
    return true;
  };
  // Outward on each side for as long as the distance can still equal the best: rounding may make two
  // values as near.
  for (auto right = at; right != sorted.end() && consider(*right) && std::fabs(right->first - v) <= best;
       ++right) {
  }
  for (auto left = at; left != sorted.begin();) {
    --left;
    if (!consider(*left) || std::fabs(left->first - v) > best) break;
  }
  return taken;
}

gridSystem::gridSystem(double snapDistance, bool colourSwitch) : snapDist(snapDistance) {
  lineColor = colourSwitch ? Color(0xEE5555) : Color(0xEEEE00);
  lineColorFantom = colourSwitch ? Color(0x999966) : Color(0xCCCCAA);
}

void gridSystem::addXY(double x, double y) {
  addOnce(gridX, indexX_, x);
  addOnce(gridY, indexY_, y);
}

void gridSystem::addXonly(double x) {
  addOnce(gridX, indexX_, x);
}

void gridSystem::addYonly(double y) {
  addOnce(gridY, indexY_, y);
}

void gridSystem::clear() {
  gridX.clear();
  gridY.clear();
  // The indexes go with the lists: once a list is refilled to its old length, the length test
  // could not tell an old index from a current one.
  indexX_ = axisIndex();
  indexY_ = axisIndex();
  // -1 stands for no match, and draw skips it.
  lastFoundX = -1;
  lastFoundY = -1;
}

void gridSystem::addLoc(const Ref<bPoint>& p) {
  if (!p) return;
  addXY(p->x, p->y);
}

// Two opposite corners give all four edges, because x and y go to separate lists: a rectangle at
// 10, 20 sized 30 by 40 adds x 10 and 40, y 20 and 60.
void gridSystem::addBounds(const Ref<bRect>& r) {
  if (!r) return;
  addXY(r->x(), r->y());
  addXY(r->x() + r->w(), r->y() + r->h());
}

void gridSystem::addBoundsAndCenter(const Ref<bRect>& r, bool onlyX) {
  if (!r) return;
  double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  if (onlyX) {
    addXonly(x);
    addXonly(x + w);
    addXonly(x + w / 2);
    return;
  }
  addXY(x, y);
  addXY(x + w, y + h);
  addXY(x + w / 2, y + h / 2);
}

void gridSystem::addEditor(const Ref<uiEditor>& e) {
  if (!e) return;
  addLoc(e->loc);
  addXY(e->topX, e->topY);
  addXY(e->topX + e->topW, e->topY + e->topH);
}

void gridSystem::addOnlyCenterEditor(const Ref<uiEditor>& e) {
  if (!e) return;
  // The y is that of loc, not the middle of the height. loc is read directly here, so it must be
  // set, whereas addEditor leaves that test to addLoc.
  addXY(e->topX + e->topW / 2, e->loc->y);
}

Integer gridSystem::findNearestX(double v) const {
  return mathAndGraphics::findNearest(gridX, v, snapDist);
}

Integer gridSystem::findNearestY(double v) const {
  return mathAndGraphics::findNearest(gridY, v, snapDist);
}

namespace {
// The delta corrected so that the moving value nearest a fixed one meets it; `nearest` finds the fixed
// value within reach of a place (-1 when none).
template <class Nearest>
double snapDelta(const std::vector<double>& moving, const std::vector<double>& fixed, double delta,
                 Integer& iMoving, Integer& iFixed, const Nearest& nearest) {
  // With moving places 10 and 50, a guide at 100, a delta of 47 and a reach of 5, the place 50
  // arrives at 97 and the result is 50. With no match the delta comes back unchanged and both
  // indexes stay -1.
  iMoving = -1;
  iFixed = -1;
  bool found = false;
  double best = 0, corrected = delta;
  for (size_t i = 0; i < moving.size(); ++i) {
    double m = moving[i];
    Integer f = nearest(m + delta);
    if (f < 0) continue;
    double d = std::fabs(fixed[size_t(f)] - (m + delta));
    // The strict comparison keeps the earlier moving place when two are equally near.
    if (!found || d < best) {
      found = true;
      best = d;
      // Taken from the unmoved place, so the result replaces delta and is not added to it.
      corrected = fixed[size_t(f)] - m;
      iMoving = Integer(i);
      iFixed = f;
    }
  }
  return corrected;
}
}  // namespace

double gridSystem::adjustDelta(const std::vector<double>& moving, const std::vector<double>& fixed,
                               double delta, Integer& iMoving, Integer& iFixed) const {
  return snapDelta(moving, fixed, delta, iMoving, iFixed,
                   [&](double v) { return mathAndGraphics::findNearest(fixed, v, snapDist); });
}

double gridSystem::adjustDeltaIndexed(const std::vector<double>& moving, const std::vector<double>& fixed,
                                      axisIndex& index, double delta, Integer& iMoving,
                                      Integer& iFixed) const {
  return snapDelta(moving, fixed, delta, iMoving, iFixed,
                   [&](double v) { return nearestIn(fixed, index, v, snapDist); });
}

double gridSystem::adjustDeltaX(const Ref<gridSystem>& moving, double dx) {
  Integer iMoving, iFixed;
  double result = adjustDeltaIndexed(moving->gridX, gridX, indexX_, dx, iMoving, iFixed);
  // A miss stores -1 in both grids, which drops the match of an earlier call.
  lastFoundX = iFixed;
  moving->lastFoundX = iMoving;
  return result;
}

double gridSystem::adjustDeltaY(const Ref<gridSystem>& moving, double dy) {
  Integer iMoving, iFixed;
  double result = adjustDeltaIndexed(moving->gridY, gridY, indexY_, dy, iMoving, iFixed);
  lastFoundY = iFixed;
  moving->lastFoundY = iMoving;
  return result;
}

void gridSystem::draw(const Ref<bGraphics>& g, bool all) {
  Ref<Graphics> gr = g->graphics();
  if (!gr) return;
  Integer W = g->width(), H = g->height();
  Ref<bGContext> ctx = g->Context();
  gr->setPenWidth(1);
  gr->setPenHeight(1);
  gr->setForeColor(lineColor);
  auto column = [&](size_t i) { return toInteger(bGraphics::toPixel(gridX[i], ctx->z, ctx->sx)); };
  auto row = [&](size_t i) { return toInteger(bGraphics::toPixel(gridY[i], ctx->z, ctx->sy)); };
  // A noted match is only an index, and the open lists may have become shorter since, so it is
  // checked before use.
  auto valid = [](Integer index, const std::vector<double>& list) {
    return index >= 0 && size_t(index) < list.size();
  };
  if (all) {
    for (size_t i = 0; i < gridX.size(); ++i) {
      gr->setForeColor(Integer(i) == lastFoundX ? lineColor : lineColorFantom);
      gr->DrawLine(column(i), 0, column(i), H);
    }
    for (size_t i = 0; i < gridY.size(); ++i) {
      gr->setForeColor(Integer(i) == lastFoundY ? lineColor : lineColorFantom);
      gr->DrawLine(0, row(i), W, row(i));
    }
    return;
  }
  if (valid(lastFoundX, gridX)) gr->DrawLine(column(size_t(lastFoundX)), 0, column(size_t(lastFoundX)), H);
  if (valid(lastFoundY, gridY)) gr->DrawLine(0, row(size_t(lastFoundY)), W, row(size_t(lastFoundY)));
}

void gridSystem::adaptColor(Color c) {
  // The saturation is raised but capped: 0.8 would give 1.08 and becomes 1. The two value factors
  // leave lineColor darker than lineColorFantom, except for black.
  double s = std::min(1.0, 1.35 * c.Saturation());
  lineColor = HSV(c.Hue(), s, std::min(1.0, 0.8 * c.Value()));
  lineColorFantom = HSV(c.Hue(), s, std::min(1.0, 0.9 * c.Value()));
}
