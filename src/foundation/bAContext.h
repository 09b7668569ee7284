#pragma once
// A scroll movement that glides over seven animation frames, slow at first, fastest in the middle and
// slow at the end. The context's own offsets are the destination.

#include <vector>

#include "foundation/bGContext.h"

class bAContext : public bGContext {
 public:
  bAContext() = default;

  bool animX = false;
  bool animY = false;
  // Per-frame steps in pixels, applied from the highest index down.
  std::vector<Integer> avanceX;
  std::vector<Integer> avanceY;
  Integer avanceI = 0;

  String toStr() const override;
  // Prepares a movement of viewContext's offsets to (destX, destY).
  virtual bool setDestination(const Ref<bGContext>& viewContext, Integer destX, Integer destY);
  // Moves viewContext's offsets one step; true while further steps remain. The last step always lands
  // exactly on the destination.
  virtual bool pushForward(const Ref<bGContext>& viewContext);
};
