#pragma once
// The big choice button of the dialogs: a picture on the left and two lines of text beside it, one just
// above and one just below the button's middle line. Its place is its top-left corner. The dialog keeps a
// row of them as a radio group: a selected button is filled and framed and cannot be clicked again, an
// inactive one shows faded and cannot be clicked at all.

#include <array>

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"

class textMetrics;
class textStyle;

class bPalette;

class btnBigCHoice : public uiButton {
 public:
  btnBigCHoice(const Ref<ActionnABLE>& resp, Integer code, const String& command, const String& iconName,
               Integer width, Integer height);

  // The first and second line.
  std::array<Ref<textMetrics>, 2> text;
  // The caller's number for this choice; the button never reads it.
  Integer code = 0;
  // Entry 0 frames the hovered or selected button, entry 2 fills the selected one (entry 1 is unused).
  Ref<bPalette> palColours;
  // The picture, and its faded copy shown while the button is inactive.
  std::array<Ref<uiBitmap>, 2> icon;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // 0 on both axes: the place is the top-left corner.
  Integer delta(Integer axis) override;
  // Both lines in one style.
  virtual void constructTexts(const String& line1, const String& line2, const Ref<textStyle>& style);
};
