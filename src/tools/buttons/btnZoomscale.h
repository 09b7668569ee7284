#pragma once
// The zone bar's zoom slider: a row of five knob places 13 pixels apart, one per zoom step of the page
// view. A press on the row picks the step under it, a press in the band above steps down on its left
// part and up on its right part; the release applies the step to the page view. The knob takes the step
// of each page view that becomes current and otherwise keeps its own.

#include "canvas/btnTool.h"

class qelView;

class btnZoomscale : public btnTool {
 public:
  explicit btnZoomscale(const Ref<rollOverDisplayAble>& display);

  // Top of the knob row's band, in canvas pixels at the last draw.
  Integer by = 0;
  Ref<bPoint> regPoint;
  // The step the knob shows, 0 .. 4.
  Integer rendu = 2;
  // Left end of the knob row, in canvas pixels at the last draw.
  Integer x0 = 0;
  WeakRef<qelView> lastView;
  // The knob (the icon grid of the base holds only the two backgrounds).
  Ref<uiBitmap> knob;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void moveTo(Integer x, Integer y) override;
  void calcWH() override;

  virtual void locate(const Ref<uiEvent>& ev);

 private:
  void sizeFromBackground();
};
