#pragma once
// The centre tool: what the pupil clicks comes to the middle of the page area with an animated scroll.
// Empty space centres the clicked point, an object (or the editor open in it) the middle of the object,
// a diagram link the end farther from the middle. It hangs on the page as its floating sprite while the
// animation runs and lets go at the first drawing after it ended.

#include <functional>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class qelObject;
class qelView;

class toolCenter : public uiSprite {
 public:
  toolCenter();

  // The middle of the page area and the point brought there, canvas pixels; both recomputed at each
  // press.
  Ref<bPoint> milieuScr;
  Ref<bPoint> targetScr;
  // The page of the last accepted press; not kept alive by the tool, which outlives every page.
  WeakRef<qelView> curView;

  // The diagram layer lends this at start-up: for a link, the page point of its end farther from the
  // given page point; nil for any other object.
  static inline std::function<Ref<bPoint>(const Ref<qelObject>& link, const Ref<bPoint>& from)> linkFarEnd;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
};
