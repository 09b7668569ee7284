#pragma once
// An icon tool button with a large embossed one-line label beside its icon: left of it (alignment 3) or
// right of it (alignment 1). The label counts in the button's width, so the group lays the next buttons
// out after it, and it is painted into the finder picture, so a click on the text presses the button.
// Without a label the button is a plain tool button.

#include "canvas/btnTool.h"

class textMetrics;

class btnToolBigLabel : public btnTool {
 public:
  using btnTool::btnTool;

  // Nil until makeItBig.
  Ref<textMetrics> bigText;
  Integer bigMargX = 0;
  // The icon part's width, before the label is added.
  Integer btnWidth = 0;
  Color cLT{0xFFFFFF};
  Color cDK{0x000000};
  // What the label adds to the width: bigMargX + label width + 5.
  Integer txtWidth = 0;
  // The label's size as made.
  Integer bigSize = 0;
  // Above 0: the most the label may add to the width. A longer text is drawn smaller, down to
  // smallestSize, and cut at its end beyond that.
  Integer labelRoom = 0;
  static constexpr Integer smallestSize = 12;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Integer delta(Integer axis) override;
  void calcWH() override;
  // Once, right after construction and before the button joins its group.
  virtual void makeItBig(const String& text, Integer align, Integer size, bool bold, Color light, Color dark);
  // A new text for the label, measured again with the button's width.
  virtual void setBigText(const String& text);
  // The label's left edge for the button's present place.
  Integer labelLeft() const;
  // The label fitted to that room again (0: no limit), measured with the button's width.
  virtual void setLabelRoom(Integer room);

 private:
  // What the text itself may take of labelRoom.
  Integer textRoom() const;
};
