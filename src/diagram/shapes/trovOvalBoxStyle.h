#pragma once
// "ellipse": an ellipse through the four corners of the frame (the frame grown by the square root of 2
// about its centre), with 8 hooks on it: the frame's corners and the ends of the ellipse's axes.

#include "diagram/shapes/trovBoxStyle.h"

class trovOvalBoxStyle : public trovBoxStyle {
 public:
  // Scale of the ellipse; 1 from the first initHooks on.
  double lilbitSmaller = 0.0;

  void recalcHooks(const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
  void recalcInternSave(const Ref<bRect>& r, const Ref<trovBoxStyled>& box) override;

  // The bounds of the ellipse around a frame. Every call works it out afresh from the frame it is given:
  // the style is shared, so nothing of one box may linger for the next.
  Ref<bRect> extendedBounds(const Ref<bRect>& frame) const;
};
