/*
 * Gives the sub-panels their common path for a change and for a refresh. A change is gathered in
 * the bag fuzzyStyle and applied to the host's working view; the host's working state is then read
 * again before the controls are refreshed from it. During a refresh, a field being typed in is
 * skipped unless it is held in restoring.
 */
#include "panels/trovSubPanel.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiClickPicture.h"
#include "editing/uiField.h"
#include "foundation/someParams.h"
#include "framework/view/qelView.h"
#include "menus/menuMatrix.h"
#include "panels/trovStylePanel.h"
#include "platform/Strings.h"

void trovSubPanel::actionApply(const Ref<uiEvent>& ev) {
  Ref<trovStylePanel> panel = host();
  if (!panel || !panel->workingView || bagIsEmpty()) return;
  panel->workingView->styleApply(ev, fuzzyStyle);
  showAfterApply(ev);
}

void trovSubPanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (command.stringValue() != "ESC") {
    qelSubPanel::action(ev, sender, command);
    return;
  }
  // Set only around updatePanel, so that isBeingEdited answers false for this field and the
  // refresh may overwrite the typed text. A sender that is not a field leaves it nil, and no field
  // is exempted.
  restoring = cast<uiField>(sender);
  updatePanel(ev);
  restoring = nullptr;
}

Ref<trovStylePanel> trovSubPanel::host() const {
  return cast<trovStylePanel>(myPanelHost.lock());
}

Ref<someParams> trovSubPanel::freshBag() {
  if (!fuzzyStyle) fuzzyStyle = make<someParams>();
  fuzzyStyle->Clear();
  return fuzzyStyle;
}

bool trovSubPanel::bagIsEmpty() const {
  return !fuzzyStyle || fuzzyStyle->Count() == 0;
}

void trovSubPanel::showAfterApply(const Ref<uiEvent>& ev) {
  if (Ref<trovStylePanel> panel = host()) panel->updatePrepareWorkings(ev);
  updatePanel(ev);
  mustRedraw(ev, 0);
}

double trovSubPanel::leadingNumber(const Ref<uiField>& field) {
  if (!field) return 0;
  const double n = Val(field->text());
  // "nan" or "1e999" read as numbers that no limit brings back.
  return std::isfinite(n) ? n : 0;
}

Integer trovSubPanel::clampedWhole(double value, Integer low, Integer high) {
  if (!std::isfinite(value)) return low;
  // Limiting before converting keeps the double between the two bounds; the conversion then drops
  // the fraction, so 12.7 gives 12, and 200 with a high of 120 gives 120.
  return Integer(std::clamp(value, double(low), double(high)));
}

bool trovSubPanel::isBeingEdited(const Ref<uiField>& field) const {
  return field && field->inEdition && field != restoring;
}

void trovSubPanel::showUnlessEdited(const Ref<uiEvent>&, const Ref<uiField>& field, const String& text) {
  if (!field || isBeingEdited(field)) return;
  if (field->text() != text) field->changeSrcData(text);
}

void trovSubPanel::setFieldActive(const Ref<uiEvent>& ev, const Ref<uiField>& field, bool active) {
  // inactif is the opposite of active, so equal values mean the field is in the wrong state, and
  // only then is it switched.
  if (field && field->inactif == active) field->setInactivate(ev, !active);
}

void trovSubPanel::fillWithPictures(const Ref<menuMatrix>& grid, const std::vector<String>& names) {
  if (!grid) return;
  for (const String& name : names) grid->addBlindly(make<uiClickPicture>(name, 0, 0));
}
