#pragma once
// A labelled two-state button: a small face, an off or on icon over it and a label to its right. A click
// flips the state; a radio button that is on cannot be clicked (its responder switches the others off).

#include "canvas/btnTool.h"

class textMetrics;
class textStyle;

class btnRadioCheck : public btnTool {
 public:
  // Icons iconBase + " 0" and " 1"; a nil style takes the labelled buttons' style. extraFlag does nothing.
  btnRadioCheck(const Ref<ActionnABLE>& responder, const String& label, const String& pictureKind,
                const String& iconBase, bool radio, const Ref<textStyle>& style, bool extraFlag);
  // A check box with its icons named in full and label colours of the hue (210 when negative).
  btnRadioCheck(const Ref<ActionnABLE>& responder, const String& label, const String& pictureKind,
                const String& iconOff, const String& iconOn, Integer hue, bool hidden,
                const Ref<textStyle>& style);

  Color tCol[2];
  Ref<textMetrics> tMet;
  // From the centre down to the label's baseline, and right to the label's start.
  Integer deltaTY = 0;
  Integer deltaTX = 0;
  // Half the face's width and height.
  Integer topX = 0;
  Integer topY = 0;
  bool isRadio = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Anchored at the face's top-left corner, the label reaching right.
  Integer delta(Integer axis) override;
  // The size comes from calcWH2.
  void calcWH() override;
  // The state icon does not move while pressed.
  void moveIcon(Integer x, Integer y) override;
  // Size and anchors from the face and the label; again after a change of the label or its style.
  virtual void calcWH2();

 private:
  void setUp(const String& label, const Ref<textStyle>& style, const String& iconOff, const String& iconOn,
             Integer hue);
};
