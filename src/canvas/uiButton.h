#pragma once
// The base of every button sprite: its size, centre, command string and responder, and the turning of
// the canvas's press, drags and release into one click report. A bare button draws nothing.

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class uiButton : public uiSprite {
 public:
  bool canBeToggled = false;
  Integer height = 0;
  // Refuses clicks.
  bool inactif = false;
  // 1 while the pointer is known to be over the button.
  Integer mOver = 0;
  // The face shows only while hovered, pressed or toggled on.
  bool normalyHidden = false;
  bool pressed = false;
  // Told of clicks; the responder usually owns the button, so it is not kept alive by it. Nil: the
  // canvas's page view is told.
  WeakRef<ActionnABLE> resp;
  Integer state = 0;
  Integer width = 0;
  // The centre, in the coordinates of the surface the button is drawn on.
  Ref<bPoint> loc;
  String doThisPlease;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  // Reports the button itself and its own command string, whatever the caller passes.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual void moveTo(Integer x, Integer y);
  // Half the width (axis 0) or the height, integer part.
  virtual Integer delta(Integer axis);
};
