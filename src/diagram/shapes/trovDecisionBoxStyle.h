#pragma once
// "decision": a rhombus a quarter wider and higher than the frame, around the same centre, with a hook at
// each vertex.

#include "diagram/shapes/trovBoxStyle.h"

class trovDecisionBoxStyle : public trovBoxStyle {
 public:
  void recalcHooks(const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
};
