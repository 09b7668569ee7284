#pragma once
// The icon button most buttons are built on: a face hidden until hovered, an icon (one pixel lower while
// pressed), a faded icon while inactive, a roll-over tip, a tool of the tool registry it keeps in step
// with, a faded look while a dialog is shown, and a quick release outside taken as a click.

#include "canvas/btnSprite.h"
#include "canvas/rollOverDisplayAble.h"

class btnTool : public btnSprite {
 public:
  // kind names the faces; the icon is the picture iconName; its second word is the command string.
  btnTool(const Ref<ActionnABLE>& resp, const String& kind, const String& iconName, bool toggle,
          bool noInactiveIcon, const Ref<bPoint>& where);
  btnTool(const Ref<ActionnABLE>& resp, const String& kind, const String& iconName, bool toggle,
          bool noInactiveIcon, const Ref<bPoint>& where, const Ref<rollOverDisplayAble>& rollover,
          const String& tipText);

  // 0 the normal icon, 1 its faded copy (nil when the button has none).
  Ref<uiBitmap> icon[2];
  // The normal icon's rest place while pressed.
  Ref<bPoint> tempLoc;
  // The registry index of the tool the button stands for; 0 or less: none.
  Integer toolRepresented = 0;
  bool fastResponse = false;
  bool fastPossible = false;
  Ref<rollOverDisplayAble> rollover;
  Integer rollOverTimes = 0;
  String rollOverText;
  // Canvas pixel x of the icon's centre at the last draw; -999 without an icon.
  Integer rollOverX = 0;
  // Draws nothing at all.
  bool dontShow = false;
  // Stays active while a dialog is shown.
  bool iWorkForADialog = false;
  Ref<Picture> infopic;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void moveTo(Integer x, Integer y) override;
  // Moves the normal icon only.
  virtual void moveIcon(Integer x, Integer y);
  // infopic with its right edge at x and its middle at y.
  virtual void drawInfo(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, Integer x, Integer y);

  // A release outside this soon after the press still counts as a click.
  static constexpr double fastDelay = 0.4;

 protected:
  // Only the picture button: the tool button's own fields keep their empty defaults.
  struct PictureButtonOnly {};
  btnTool(PictureButtonOnly, const Ref<ActionnABLE>& resp, const String& kind, bool toggle,
          const Ref<bPoint>& where, Integer inset);
};
