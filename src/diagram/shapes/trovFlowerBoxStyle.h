#pragma once
// "flower": the frame with a rounded lobe around each corner and three petals at the middle of each
// side; 8 hooks on the frame's sides, clear of the ornaments.

#include "diagram/shapes/trovBoxStyle.h"
#include "foundation/beziers.h"

class trovFlowerBoxStyle : public trovBoxStyle {
 public:
  // The two ornaments, made by the first outline and shared by every flower box.
  beziers::controlPoints coin;
  beziers::controlPoints centre;

  void recalcHooks(const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
};
