#pragma once
// The colour swatch of the style panels: a small square showing a colour, or a cross for none. A click
// opens the platform colour picker from the colour shown; a confirmed colour becomes the button's and is
// reported to the responder as "COLORSELECTED". It draws itself entirely: no face, icon or tip.

#include <array>

#include "canvas/btnTool.h"
#include "foundation/bColor.h"

class textMetrics;

class btnColor : public btnTool {
 public:
  btnColor(const Ref<ActionnABLE>& responder, Integer side, const Ref<textMetrics>& label, Integer hue);

  // Nil: no colour.
  Ref<bColor> curColor;
  // Shown by the picker, in the interface's language.
  String prompt;
  // 0 frame, 1 bevel, 2 the pale inside of an empty or inactive swatch, 3 the cross and the label.
  std::array<Color, 4> colors{};
  // Drawn above the swatch; nil for none.
  Ref<textMetrics> label;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The picker, on a click.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // 0: a row puts the top-left corner at its position.
  Integer delta(Integer axis) override;
  // The swatch in the rectangle (x, y, w, h).
  virtual void drawAll(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h);
  virtual void setHue(Integer hue);
};
