#pragma once
// What the style panel's five sub-panels share: the side panel they serve, the apply step that leaves a
// change that filled no key alone and shows the selection as the change left it, Escape, and the small
// readings of their fields and grids.

#include <vector>

#include "framework/objects/qelStylePanel.h"

class menuMatrix;
class someParams;
class trovStylePanel;
class uiField;

class trovSubPanel : public qelSubPanel {
 public:
  // A change that put no key into the bag (a refused action, a grid released outside every cell with
  // none chosen before) applies nothing and records no undo step.
  void actionApply(const Ref<uiEvent>& ev) override;
  // Escape shows the selection's values again, in the field it was typed in too; the field's own end of
  // editing then gives the focus back to the page's editor on hold.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

 protected:
  Ref<trovStylePanel> host() const;
  // The bag of the change being taken, emptied.
  Ref<someParams> freshBag();
  bool bagIsEmpty() const;
  // After a change: the working state read again from the page, the controls refreshed, a redraw.
  void showAfterApply(const Ref<uiEvent>& ev);
  // The number at the start of the field's text, 0 when it starts with none.
  static double leadingNumber(const Ref<uiField>& field);
  static Integer clampedWhole(double value, Integer low, Integer high);
  // The field's text unless the pupil is typing in it: a refresh never overwrites what is being typed,
  // except in the field Escape was typed in.
  void showUnlessEdited(const Ref<uiEvent>& ev, const Ref<uiField>& field, const String& text);
  bool isBeingEdited(const Ref<uiField>& field) const;
  static void setFieldActive(const Ref<uiEvent>& ev, const Ref<uiField>& field, bool active);
  // A grid of picture cells, one per name, in order.
  static void fillWithPictures(const Ref<menuMatrix>& grid, const std::vector<String>& names);

 private:
  // The field whose Escape is being answered.
  Ref<uiField> restoring;
};
