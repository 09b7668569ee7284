#pragma once
// A rectangular button whose face is a centred line of text, green on a bright green ground while hovered
// or on. A click turns it on and reports to the responder; while on it cannot be clicked until its owner
// turns it off. Its code tells the responder which of several such buttons was clicked.

#include "canvas/uiButton.h"

class bPalette;
class textMetrics;
class textStyle;

class btnPlainText : public uiButton {
 public:
  btnPlainText(const Ref<ActionnABLE>& responder, Integer code, const String& command, Integer w, Integer h);

  Ref<textMetrics> text;
  // 0 the label, 1 the ground while hovered or on, 2 the label then.
  Ref<bPalette> palColours;
  Integer code = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Integer delta(Integer axis) override;
  // Called once by the creator before the first draw.
  virtual void constructText(const String& label, const Ref<textStyle>& style);
};
