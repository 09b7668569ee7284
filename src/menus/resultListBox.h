#pragma once
// The scrolling one-column list whose rows its owner draws (search results, folder lists, the choice
// lists of dialogs): a choice grid of full-width rows without a frame, over a plain colour or a
// background picture that stays put while the rows scroll, with an optional separator picture along its
// bottom (and top) edge, an optional thin outline and a vertical picture scroll bar only.

#include "foundation/bBitmap.h"
#include "menus/menuMatrix.h"

class resultListBox : public menuMatrix {
 public:
  resultListBox() = default;
  // separator: any non-empty text asks for the separator picture; background: an interface picture name.
  static Ref<resultListBox> create(const Ref<ActionnABLE>& responder, Integer width, Integer height,
                                   Integer rowHeight, Integer arrowRoom, const String& separator,
                                   const String& background, bool stretchAcross, bool stretchDown);

  Ref<bVeil> bgImage;
  // Draws the background veil into the visible area's picture.
  Ref<bGraphics> bgGr;
  Ref<bBitmap> separLine;
  Color bgCol{0};
  // The separator is drawn above the list too.
  bool auDessusAussi = false;
  // The room kept at each end of the scroll bar for its arrows.
  Integer scrollArrowHeight = 0;
  bool littleBorderPlease = false;
  bool keepOldMenuMatrixLook = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The frame's height plus the separator picture's.
  double height() override;
  void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface) override;
  void construScrollers() override;
  using menuMatrix::resize;
  // Rows as wide as the list, their height kept.
  virtual void resize(Integer width, Integer height);
};
