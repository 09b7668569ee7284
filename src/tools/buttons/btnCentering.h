#pragma once
// The zone bar's centring button: scrolls the page view back to its origin, in the view's animated scroll.

#include "canvas/btnTool.h"

class btnCentering : public btnTool {
 public:
  explicit btnCentering(const Ref<rollOverDisplayAble>& display);
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
