#pragma once
// A right-hand button row that drops its optional buttons while the window's canvas is narrower than a
// threshold, closing up the kept ones against the right margin, and shows them all again, in the order
// they were added, once the canvas is wider.

#include <vector>

#include "canvas/btnGroup.h"

class btnGroupSensible : public btnGroup {
 public:
  using btnGroup::btnGroup;

  // True while the optional buttons are hidden.
  bool montrerQuandPetit = false;
  // Canvas width in pixels below which the group turns narrow.
  Integer thresholdWidth = 0;
  // One flag per child, in list order: true for an optional button.
  std::vector<bool> facultatifs;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

  // The new threshold applies at the next draw.
  virtual void set(Integer threshold);
  virtual void showHide(bool narrow);
  // Marks the button just added.
  virtual void lastIsFacultatif(bool flag);

 private:
  bool hidden(size_t i) const { return montrerQuandPetit && i < facultatifs.size() && facultatifs[i]; }
};
