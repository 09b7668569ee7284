#pragma once
// The diagram sub-panel: the shape, square lock, surface hooks and text side of boxes, the arrow heads,
// line style and end mode of links, and the button that makes the one selected box the page's title.
// A control's change is one key of the shared diagram style names for the selection; the title is a
// property of the page.

#include <vector>

#include "panels/trovSubPanel.h"

class btnLine3menus;
class btnLoneToggle;
class btnText;
class menuMatrix;

class trovTopoStylePanel : public trovSubPanel {
 public:
  trovTopoStylePanel() = default;

  Ref<menuMatrix> mtxBox;
  std::vector<String> codesArrow;
  std::vector<String> codesLink;
  std::vector<String> codesBox;
  std::vector<String> codesTxtDispo;
  Ref<menuMatrix> mtxTxtDispo;
  Ref<menuMatrix> mtxAutoLink;
  // "Fluid" (1) first, then "Fixed" (0).
  std::vector<Integer> codesAutoLink;
  // Menu 0 the head at the first end, 1 the line, 2 the head at the second end.
  Ref<btnLine3menus> threeChoicesLink;
  Ref<btnLoneToggle> btnKEEPSQUARE;
  Ref<btnLoneToggle> btnSURFATTACH;
  Ref<btnText> btnMakeTitle;

  void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) override;
  // The page title goes to the page's properties, anything else to the selection's style.
  void actionApply(const Ref<uiEvent>& ev) override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  void ConstructPanel() override;
  // Stores the title key when the page shows one selected box; beeps otherwise.
  virtual void prepareMakeTitle(const Ref<uiEvent>& ev);
  // A diagram page with exactly one object selected, a box.
  virtual bool isPossibleToMakeTitle(const Ref<uiEvent>& ev);
};
