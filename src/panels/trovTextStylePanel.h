#pragma once
// The text sub-panel: font, size and colour of characters, alignment, indents and spacings of
// paragraphs, and the question toggle of the selected objects. A menu choice, a colour, an alignment or
// the toggle applies at once; a typed value on Tab or Return, and Escape drops it.

#include <array>

#include "panels/trovSubPanel.h"

class btnColor;
class btnLeftCenterRight;
class btnLoneToggle;
class menuAnchor;
class paragStyle;
class textStyle;
class uiFieldWithMenu;

class trovTextStylePanel : public trovSubPanel {
 public:
  trovTextStylePanel() = default;

  // Left, right and first-line indents.
  std::array<Ref<uiFieldWithMenu>, 3> fieldDX;
  // Space before, space after and line spacing.
  std::array<Ref<uiFieldWithMenu>, 3> fieldDY;
  // Chosen from its menu only.
  Ref<uiFieldWithMenu> fieldFont;
  Ref<uiFieldWithMenu> fieldSize;
  Ref<menuAnchor> menuFont;
  Ref<menuAnchor> menuSize;
  // Shared by the six spacing fields: the field that opens it is its client.
  Ref<menuAnchor> menuSpace;
  // What the panel shows; a key the selection does not carry keeps the value shown before.
  Ref<textStyle> txStyle;
  Ref<paragStyle> pgStyle;
  Ref<btnColor> btnTColor;
  Ref<btnLeftCenterRight> btn3aligns;
  Ref<btnLoneToggle> btnNOQUEST;

  void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  void ConstructPanel() override;
  virtual void ConstructMenus();
  // The platform's font families, in its order.
  virtual void initMenuFont();

  // The size and spacing limits of typed values.
  static constexpr Integer sizeMin = 4, sizeMax = 120, spaceLimit = 60;
};
