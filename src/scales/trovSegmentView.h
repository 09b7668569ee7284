#pragma once
// The segmented timeline page (kind "dlSZ"): a band of zones end to end, in the order the line stores, and
// flags above the band anchored to the zones. "zone+" adds a zone after the selected one (or at the end);
// a zone's handle resizes it and the zones after it follow; a dragged zone takes the place where it is
// dropped, the others' moves joining the same step.

#include "scales/trovScaleView.h"

class trovSegmentView : public trovScaleView {
 public:
  trovSegmentView() : trovScaleView("ZOLI", "ZOIT") {}

  static Ref<trovSegmentView> create(const Ref<ddID>& id) { return createScale<trovSegmentView>(id); }

  // The zones in the line's order.
  std::vector<Ref<trovSegmentZone>> zones();
  // Inserts a zone after the selected one, or at the end, with its undo, and opens its name.
  Ref<trovSegmentZone> addZone(const Ref<uiEvent>& ev);
  // The palette's next colour, as new zones take them in turn.
  void giveNextColour(const Ref<trovSegmentZone>& zone);

  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  void loadDefaultContent() override;
  void linkLoadedContent() override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override;
  void toolSelectDragEnd(const Ref<uiEvent>& ev) override;
  void placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  void anchorNewItem(const Ref<trovScaleItem>& item, double x) override;
  void contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) override;
  // Copies of the line and the items keep to the copies of their zones.
  void contentCloneUpdate() override;
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  // The segments in order, each with its items.
  String exportAsTXT(const Ref<uiEvent>& ev) override;

 protected:
  void layoutZones(const Ref<trovScaleLine>& line) override;
  void layoutItems(const Ref<trovScaleLine>& line, const std::vector<Ref<trovScaleItem>>& list) override;
  void applyLineLength(const Ref<trovScaleLine>& line, double newLength) override;
  dragState snapDragState() override;
  void giveDragState(const dragState& state) override;

 private:
  // The zones' order, by their objects, with the places of zones an undo may bring back; rebuilt from the
  // line's stored numbers when read.
  std::vector<WeakRef<trovSegmentZone>> order_;
  void orderFromLine();
  void orderTidy();
  void anchorStrays(const std::vector<Ref<qelObject>>& objs);
  Integer nextColour_ = 0;
};
