#pragma once
// The image sub-panel: how the picture of a diagram box or a scale item is sized (a fixed width, a fixed
// height, a percentage of its own size or a fixed surface) and the value of that mode, typed or chosen
// from a menu of common values for the mode.

#include <array>

#include "panels/trovSubPanel.h"

class menuAnchor;
class uiFieldWithMenu;

class trovImageStylePanel : public trovSubPanel {
 public:
  trovImageStylePanel() = default;

  // By mode; 0 stays empty, 1 and 2 share the pixel menu.
  std::array<Ref<menuAnchor>, 5> menusScale;
  Ref<menuAnchor> menuMode;
  Ref<uiFieldWithMenu> fieldMode;
  Ref<uiFieldWithMenu> fieldScale;
  // What the mode field shows for each mode; empty at 0.
  std::array<String, 5> codesMode;

  void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  void ConstructPanel() override;
  virtual void ConstructMenus();
};
