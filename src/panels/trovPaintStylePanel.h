#pragma once
// The paint sub-panel: the line and fill colours of the working object as two overlapping swatches, a
// grid of six line sizes and a button that removes the fill. Each change is one key for the selection.

#include <vector>

#include "panels/trovSubPanel.h"

class btnColor;
class btnTool;
class menuMatrix;

class trovPaintStylePanel : public trovSubPanel {
 public:
  trovPaintStylePanel() = default;

  Ref<btnColor> btnForeColor;
  Ref<btnColor> btnBackColor;
  Ref<menuMatrix> linesizeMatrix;
  // The first size is 0: a line drawn as thin as the surface allows.
  std::vector<double> presetLines;
  Ref<btnTool> btnNoFill;

  void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  void ConstructPanel() override;
};
