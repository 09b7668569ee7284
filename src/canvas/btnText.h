#pragma once
// A push button that shows a one-line title on a background picture cut in three slices, so that the
// picture spans the title's width: the left part, one stretched column, the right part. No toggle, no
// icon; a click reports the button's command string to its responder.

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"

class textMetrics;
class textStyle;

class btnText : public uiButton {
 public:
  // A nil style takes the shared labelled-button style; kind names the pictures "btn " and "hi " + kind.
  btnText(const Ref<ActionnABLE>& resp, const String& title, Integer widthMin, const Ref<textStyle>& style,
          const String& kind);

  String title;
  Integer widthMin = 0;
  // 0 normal, 1 highlighted, 2 inactive (a copy of the normal one).
  Ref<uiBitmap> btn[3];
  Ref<textMetrics> tMet;
  // 0 active, 1 inactive.
  Color tCol[2] = {Color(0), Color(0)};
  // The picture's width, its left part, the stretched column (1), its right part.
  Integer ww[4] = {0, 0, 0, 0};
  // The least margin between the edge and the title.
  Integer margX = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  virtual void calcWH();
};
