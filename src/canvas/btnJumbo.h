#pragma once
// The big labelled button of dialogs and pages: a tool button whose face always shows, with a bold label
// centred under its icon, icon and label centred together on the button; the label is its command.

#include "canvas/btnTool.h"

class textMetrics;

class btnJumbo : public btnTool {
 public:
  // The face kind "jumbo+" and the size 9.
  btnJumbo(const Ref<ActionnABLE>& responder, const String& text, const String& icon);
  btnJumbo(const Ref<ActionnABLE>& responder, const String& text, const String& icon, const String& kind,
           Integer size);

  // Half the label's width.
  Integer deltaTX = 0;
  // From the icon's centre down to the label's baseline.
  Integer deltaTY = 0;
  // The label colour of an active (0) and an inactive (1) button.
  Color tCol[2];
  Ref<textMetrics> tMet;
  // How far the icon's centre sits above the button's centre.
  Integer icoY = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void moveTo(Integer x, Integer y) override;
};
