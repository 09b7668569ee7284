#pragma once
// The assistant character at the end of every document window's zone bar. A click makes it talk: its
// bubble opens as the canvas's dialog on the help page that fits the page shown, and the character shows
// its talking picture; any click outside the bubble, the character included, closes it again.

#include "canvas/btnTool.h"

class bulleBoy;

class btnHelperBoy : public btnTool {
 public:
  // The character drawn lift pixels higher, with its bubble.
  static Ref<btnHelperBoy> create(Integer lift);
  explicit btnHelperBoy(Integer lift);

  bool talking = false;
  Ref<bulleBoy> bulle;
  // The canvas's dialog that the bubble replaced; nil when there was none.
  Ref<uiSprite> oldDialog;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  // Wherever the release lies, the click counts.
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void moveTo(Integer x, Integer y) override;
  void calcWH() override;

  virtual void stopTalking(const Ref<uiEvent>& ev);
  // An empty code opens the page that fits the page shown; while open, turns the bubble to the page.
  virtual void startTalking(const Ref<uiEvent>& ev, const String& code);
};
