#pragma once
// The record sub-panel: the width of a card page, and for the selected record fields their value's least
// height, the place of their label, their decoration and their order. On a card page one change is one
// undo step for the page's properties and the fields' styles together.

#include "panels/trovSubPanel.h"

class btnTool;
class menuMatrix;
class qelField;
class qelView;
class uiField;

class trovRecordStylePanel : public trovSubPanel {
 public:
  trovRecordStylePanel() = default;

  Ref<uiField> minHeightFld;
  Ref<uiField> largeurFicheFld;
  // Cell 0 the label above the value, 1 beside it.
  Ref<menuMatrix> mtxSideOrStack;
  // Cell n draws decoration n.
  Ref<menuMatrix> mtxDeco;
  Ref<btnTool> btnMoveUp;
  Ref<btnTool> btnMoveDn;

  // The move buttons move the page's selected fields; every other report takes the change cycle.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void actionGrabChanges(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) override;
  // The page's properties first, then the selection's style.
  void actionApply(const Ref<uiEvent>& ev) override;
  void updatePanel(const Ref<uiEvent>& ev) override;
  void ConstructPanel() override;
  // The working object when it is a record field.
  virtual Ref<qelField> availableField(const Ref<uiEvent>& ev);
  virtual Ref<qelView> availableView(const Ref<uiEvent>& ev);

  static constexpr Integer widthMin = 300, widthMax = 3000, heightMax = 500;
};
