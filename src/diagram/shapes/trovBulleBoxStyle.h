#pragma once
// "bulle": a speech bubble, broadly rounded, with a short tail hanging below the bottom side just left of
// its middle; 8 hooks on the outline, the tail's tip among them.

#include "diagram/shapes/trovBoxStyle.h"

class trovBulleBoxStyle : public trovBoxStyle {
 public:
  void recalcHooks(const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
};
