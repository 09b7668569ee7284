#pragma once
// The style side panel of a study document's window: the text, paint, image, diagram and record
// sub-panels in one column, of which each refresh shows those that fit the page in front. Every refresh
// rebuilds the working view, object, editor and style from the canvas: an editor on the page wins over the
// selection, the selection's last object over its first.

#include "framework/objects/qelStylePanel.h"
#include "menus/btnPanelStyles.h"

class trovImageStylePanel;
class trovPaintStylePanel;
class trovRecordStylePanel;
class trovTextStylePanel;
class trovTopoStylePanel;

class trovStylePanel : public qelStylePanel, public fontMenuABLE {
 public:
  trovStylePanel() = default;

  Ref<trovTextStylePanel> textPanel;
  Ref<trovTopoStylePanel> topoPanel;
  Ref<trovRecordStylePanel> recordPanel;
  Ref<trovImageStylePanel> imagePanel;
  Ref<trovPaintStylePanel> paintPanel;

  // Spacing 4 and 4, the sub-panels, then the outer margins 13 and 13.
  void Constructor() override;
  void ConstructAllPanel() override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  // The text sub-panel's font menu read again from the platform.
  void initMenuFont() override;
  virtual void updatePrepareWorkings(const Ref<uiEvent>& ev);

  // The panels floor's wiring: the style tab makes this panel, and the diagram page and the quiz marks
  // recognise it; the study toolbar's search tab comes with its panel.
  static void wire();
};
