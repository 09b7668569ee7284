#pragma once
// The page-style button of the booklet's pages screen: one picture of the five page styles side by side
// (text above or below the picture), the style shown as chosen marked with the selection halo, and a
// click on another of the five cells reported to the responder. The button knows nothing of pages: the
// view sets the style and the text position it shows.

#include <array>

#include "canvas/uiButton.h"

class bBitmap;

class btnStylePanel : public uiButton {
 public:
  explicit btnStylePanel(const Ref<ActionnABLE>& responder);

  // The picture drawn: 0 "ico 5pagesTop", 1 "ico 5pagesBot".
  Integer topOrBot = 0;
  std::array<Ref<bBitmap>, 2> ima;
  // The style shown as chosen, 0 to 4.
  Integer style = 0;
  // The left edge in the pixels of mouse events, as found at the last draw.
  Integer realX = 0;

  // The cell grid of the picture: cell k, from the left, stands for style k.
  static constexpr Integer cellWidth = 40;
  static constexpr Integer cellStep = 47;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Chooses the style under the mouse; the responder hears of it only when it changed.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // (x, y) is the top-left corner.
  void moveTo(Integer x, Integer y) override;
  // The style under the event's mouse position; left of the button 0, beyond the last cell 4.
  virtual Integer locate(const Ref<uiEvent>& ev) const;
};
