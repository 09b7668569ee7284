#include "graphics/gridSystem.h"

#include <algorithm>
#include <cmath>

#include "editing/uiEditor.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

namespace {
void addOnce(std::vector<double>& list, double v) {
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}
}  // namespace

gridSystem::gridSystem(double snapDistance, bool colourSwitch) : snapDist(snapDistance) {
  lineColor = colourSwitch ? Color(0xEE5555) : Color(0xEEEE00);
  lineColorFantom = colourSwitch ? Color(0x999966) : Color(0xCCCCAA);
}

void gridSystem::addXY(double x, double y) {
  addOnce(gridX, x);
  addOnce(gridY, y);
}

void gridSystem::addXonly(double x) {
  addOnce(gridX, x);
}

void gridSystem::addYonly(double y) {
  addOnce(gridY, y);
}

void gridSystem::clear() {
  gridX.clear();
  gridY.clear();
  lastFoundX = -1;
  lastFoundY = -1;
}

void gridSystem::addLoc(const Ref<bPoint>& p) {
  if (!p) return;
  addXY(p->x, p->y);
}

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
  addXY(e->topX + e->topW / 2, e->loc->y);
}

Integer gridSystem::findNearestX(double v) const {
  return mathAndGraphics::findNearest(gridX, v, snapDist);
}

Integer gridSystem::findNearestY(double v) const {
  return mathAndGraphics::findNearest(gridY, v, snapDist);
}

double gridSystem::adjustDelta(const std::vector<double>& moving, const std::vector<double>& fixed,
                               double delta, Integer& iMoving, Integer& iFixed) const {
  iMoving = -1;
  iFixed = -1;
  bool found = false;
  double best = 0, corrected = delta;
  for (size_t i = 0; i < moving.size(); ++i) {
    double m = moving[i];
    Integer f = mathAndGraphics::findNearest(fixed, m + delta, snapDist);
    if (f < 0) continue;
    double d = std::fabs(fixed[size_t(f)] - (m + delta));
    if (!found || d < best) {
      found = true;
      best = d;
      corrected = fixed[size_t(f)] - m;
      iMoving = Integer(i);
      iFixed = f;
    }
  }
  return corrected;
}

double gridSystem::adjustDeltaX(const Ref<gridSystem>& moving, double dx) {
  Integer iMoving, iFixed;
  double result = adjustDelta(moving->gridX, gridX, dx, iMoving, iFixed);
  lastFoundX = iFixed;
  moving->lastFoundX = iMoving;
  return result;
}

double gridSystem::adjustDeltaY(const Ref<gridSystem>& moving, double dy) {
  Integer iMoving, iFixed;
  double result = adjustDelta(moving->gridY, gridY, dy, iMoving, iFixed);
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
  double s = std::min(1.0, 1.35 * c.Saturation());
  lineColor = HSV(c.Hue(), s, std::min(1.0, 0.8 * c.Value()));
  lineColorFantom = HSV(c.Hue(), s, std::min(1.0, 0.9 * c.Value()));
}
