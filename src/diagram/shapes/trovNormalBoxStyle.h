#pragma once
// The rectangular box shapes: "rect" (the shape of a new box), "rounded" (its corners rounded 12 units
// deep) and "underline" (a rule along the bottom edge and no frame). Their hooks lie on the frame.

#include "diagram/shapes/trovBoxStyle.h"
#include "foundation/beziers.h"

// "rect": 12 hooks, the quarter points of the edges and then their middles.
class trovNormalBoxStyle : public trovBoxStyle {
 public:
  void recalcHooks(const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
};

// "rounded": the hooks of "rect", on the frame rather than on the rounded corners.
class trovRoundRectBoxStyle : public trovNormalBoxStyle {
 public:
  // The top-right corner piece, made by the first outline and shared by every rounded box.
  beziers::controlPoints coin;

  void recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) override;
};

// "underline": 3 hooks along the bottom edge; the outline of "rect" is filled but never framed.
class trovUnderlineBoxStyle : public trovNormalBoxStyle {
 public:
  void drawBizarreShape(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                        const Ref<trovBoxStyled>& box) override;
  void initHooks(const Ref<trovBoxStyled>& box) override;
  void recalcHooks(const Ref<trovBoxStyled>& box) override;
};
