#pragma once
// A single on/off switch of the style panels: a small picture standing on a base plate, with a highlight
// over the plate while on. A click flips it and tells the owner, which reads the new state. It is placed
// by its top-left corner and shows no tip.

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"

class Picture;
class rollOverDisplayAble;

class btnLoneToggle : public uiButton {
 public:
  // The tip display and text are taken and not used.
  btnLoneToggle(const Ref<ActionnABLE>& responder, const String& pictureName, Integer w, Integer h,
                const Ref<rollOverDisplayAble>& rollOver, const String& tip);

  // [0] the plate, [1] its faded copy for the inactive look.
  Ref<uiBitmap> toggleBase[2];
  Ref<Picture> toggleHilite;
  // [0] the switch's picture, [1] its faded copy.
  Ref<uiBitmap> icon[2];

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Integer delta(Integer axis) override;
};
