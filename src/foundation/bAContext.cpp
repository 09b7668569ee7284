/*
 * Glides a view's sx and sy to a destination in seven eased steps. setDestination works out the
 * steps and keeps the target in this object's own sx and sy; each pushForward then moves the view
 * by one step, until it returns false with the view on the target.
 */
#include "foundation/bAContext.h"

#include <cstdlib>

#include "platform/Strings.h"

namespace {
// Fraction of the whole distance covered by each step, in the order they are applied.
constexpr double easing[7] = {0.02, 0.07, 0.18, 0.23, 0.23, 0.20, 0.07};
}  // namespace

String bAContext::toStr() const {
  Integer stepX = 0, stepY = 0;
  if (avanceI >= 0 && size_t(avanceI) < avanceX.size()) stepX = avanceX[size_t(avanceI)];
  if (avanceI >= 0 && size_t(avanceI) < avanceY.size()) stepY = avanceY[size_t(avanceI)];
  return bGContext::toStr() + "  avanceX,Y=  " + Str(stepX) + ", " + Str(stepY);
}

bool bAContext::setDestination(const Ref<bGContext>& viewContext, Integer destX, Integer destY) {
  becomes(viewContext);
  if (avanceX.size() < 7) {
    avanceX.resize(7);
    avanceY.resize(7);
  }
  double dx = double(destX) - sx;
  double dy = double(destY) - sy;
  for (int k = 1; k <= 7; ++k) {
    // Stored backwards because avanceI counts down from 6: a distance of 100 puts 2 at index 6,
    // applied first, and 7 at index 0, applied last.
    avanceX[size_t(7 - k)] = Round(dx * easing[k - 1]);
    avanceY[size_t(7 - k)] = Round(dy * easing[k - 1]);
  }
  avanceI = 6;
  sx = destX;
  sy = destY;
  animX = true;
  animY = true;
  return true;
}

bool bAContext::pushForward(const Ref<bGContext>& viewContext) {
  bGContext& view = *viewContext;
  bool last = avanceI == 0;
  if (animX && size_t(avanceI) < avanceX.size()) {
    Integer x = view.sx + avanceX[size_t(avanceI)];
    animX = std::llabs(int64_t(x) - sx) > 1;
    view.sx = x;
  }
  if (!animX) view.sx = sx;
  if (animY && size_t(avanceI) < avanceY.size()) {
    Integer y = view.sy + avanceY[size_t(avanceI)];
    animY = std::llabs(int64_t(y) - sy) > 1;
    view.sy = y;
  }
  if (!animY) view.sy = sy;
  // Rounded steps may not add up to the distance, so the last one sets the exact target.
  if (last) {
    view.sx = sx;
    view.sy = sy;
    animX = false;
    animY = false;
    return false;
  }
  --avanceI;
  animX = true;
  animY = true;
  return true;
}
