#pragma once
// A small round "t" button holding a saved place: a click jumps there, or hands the place to the owner
// (a record field that found the place in the manuscript) to decide.

#include "canvas/btnLiCircle.h"

class rrContext;

class btnRemoteRef : public btnLiCircle {
 public:
  // A side of 0 takes the margin notes' head size less 3.
  btnRemoteRef(const Ref<uiSprite>& owner, double side);

  // Empty at first; the creator fills it.
  Ref<rrContext> labas;
  // Made without an owner: a click jumps itself.
  bool ownerless = true;

  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
