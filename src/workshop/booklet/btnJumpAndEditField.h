#pragma once
// A click zone of a booklet cover: the cover fills the zone into the canvas's finder picture in the
// button's identifier colour, and a press released on the zone opens the story project card at the
// button's field for editing. It draws nothing itself and belongs to no sprite list.

#include "canvas/uiSprite.h"

class bGraphics;

class btnJumpAndEditField : public uiSprite {
 public:
  btnJumpAndEditField() = default;
  btnJumpAndEditField(const String& fieldTag, Integer record) { Constructor(fieldTag, record); }

  // The project card's field tag and the card's record holding it.
  String tag;
  Integer rec = 0;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& release) override;
  virtual void Constructor(const String& fieldTag, Integer record);
  // The zone in the button's identifier colour on the finder; nothing without one.
  virtual void fillZone(const Ref<bGraphics>& finder, double x, double y, double w, double h);
};
