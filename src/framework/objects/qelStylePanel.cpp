/*
 * Lays style sub-panels side by side and turns what happens in their controls into style changes
 * on the working view. A control's command reaches the action of its sub-panel, which grabs the
 * values, applies fuzzyStyle as one undo step, then moves to the next field or gives the focus
 * back to the editor on hold. The Tab walk crosses both classes: a sub-panel searches its own
 * fields and calls the host when it runs out, and the host calls the neighbouring sub-panel.
 */
#include "framework/objects/qelStylePanel.h"

#include <algorithm>

#include "canvas/btnPanel.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "editing/uiField.h"
#include "foundation/bVeil.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"

// --- The panel

qelStylePanel::qelStylePanel() : optionalPanel(4, 14, 1, 1) {}

// Runs from create, after the C++ constructor has finished: a virtual call made inside a
// constructor would not reach the ConstructAllPanel of a derived panel.
void qelStylePanel::Constructor() {
  ConstructAllPanel();
  setMarges(13, 22);
}

void qelStylePanel::ConstructAllPanel() {}

void qelStylePanel::updatePanel(const Ref<uiEvent>&) {}

void qelStylePanel::justBeenOpened(const Ref<uiEvent>&) {}

void qelStylePanel::addSubPanel(const Ref<qelSubPanel>& sub) {
  if (!sub) return;
  // The margins are taken from the layout cursor before the cursor moves on. With renduX at 20,
  // margeX at 10 and a sub-panel 100 wide, the next one starts at 130.
  sub->outMargeX = renduX;
  sub->outMargeY = renduY;
  addBlindly(sub);
  subPanels.push_back(sub);
  sub->available = true;
  renduX += sub->width() + margeX;
  biggestHeight = std::max(biggestHeight, sub->height());
}

void qelStylePanel::findPanelOfButton(const Ref<uiSprite>& sprite) {
  curPanel = nullptr;
  curPanIndex = -1;
  for (size_t i = 0; i < subPanels.size(); ++i)
    if (subPanels[i]->has(sprite) >= 0) {
      curPanel = subPanels[i];
      curPanIndex = Integer(i);
    }
}

void qelStylePanel::actionNextFLD(const Ref<uiEvent>& ev, const Ref<qelSubPanel>& from) {
  if (subPanels.empty()) return;
  // The sub-panels hand the Tab back here when they have no active field to offer: without a stop, a
  // panel whose fields are all inactive would pass it round for ever.
  if (handOvers >= subPanels.size()) return;
  // The host and its sub-panels call each other within one walk, so handOvers counts nested calls
  // and the outermost one alone resets it. With three sub-panels whose fields are all inactive,
  // the count goes 1, 2, 3 and the fourth call returns at the guard.
  const bool outermost = handOvers == 0;
  ++handOvers;
  // Shift+Tab walks the sub-panels the other way, into the last active field of the one before.
  const bool back = ev && ev->shiftDown;
  const size_t n = subPanels.size();
  // A sub-panel that is not in the list starts the walk at the first one, or at the last one going
  // back. Among three, going back from index 0 gives 2, and going forward from index 2 gives 3,
  // which wraps to 0.
  const auto at = std::find(subPanels.begin(), subPanels.end(), from);
  size_t next = 0;
  if (back)
    next = at == subPanels.end() || at == subPanels.begin() ? n - 1 : size_t(at - subPanels.begin()) - 1;
  else
    next = at == subPanels.end() ? 0 : size_t(at - subPanels.begin()) + 1;
  if (next >= n) next = 0;
  const Ref<qelSubPanel> sub = subPanels[next];
  // Passing the sub-panel as its own sender makes it search from outside its fields, not from the
  // field that was left.
  sub->actionNextFLD(ev, sub);
  if (outermost) handOvers = 0;
}

void qelStylePanel::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {
  trace::put("Bizarre: le main panel recoit un Action() ???");
}

void qelStylePanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                   const Ref<bGraphics>& finder, const Ref<bRect>& area) {
  updatePanel(ev);
  optionalPanel::drawIntoBounds(ev, view, finder, area);
}

// --- A sub-panel

qelSubPanel::qelSubPanel() : btnGroup(0, 0, 1, 1) {}

void qelSubPanel::Constructor(const Ref<qelStylePanel>& host, Integer spacingX, Integer spacingY, Integer,
                              Integer) {
  myPanelHost = host;
  margeX = spacingX;
  margeY = spacingY;
  alignX = 1;
  alignY = 1;
  ConstructPanel();
  setMarges(0, 0);
}

void qelSubPanel::ConstructPanel() {}

void qelSubPanel::updatePanel(const Ref<uiEvent>&) {}

void qelSubPanel::actionGrabChanges(const Ref<uiEvent>&, const Ref<uiSprite>&) {}

void qelSubPanel::actionApply(const Ref<uiEvent>& ev) {
  Ref<qelStylePanel> host = myPanelHost.lock();
  Ref<qelView> target = host ? host->workingView : nullptr;
  if (!target) return;
  target->styleApply(ev, fuzzyStyle);
  // Read back after applying, so that the controls show what the selection now has.
  updatePanel(ev);
  mustRedraw(ev, 0);
}

void qelSubPanel::actionDoApply(const Ref<uiEvent>& ev) {
  // The mark is taken before the style is applied; the steps recorded since then are merged back
  // to it.
  const Integer mark = undos::doMultiMergePrepare(ev);
  actionApply(ev);
  undos::doMultiMergeUntil(ev, mark);
}

void qelSubPanel::resumeEditorOnHold(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (stage && stage->theEditorOnHold) stage->activateEditor(ev, nullptr, true);
}

void qelSubPanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  const String what = command.stringValue();
  if (what == "TAB") {
    trace::put("qelSubPanel: TAB");
    actionGrabChanges(ev, sender);
    // The changes are applied before the focus moves on. The editor on hold is not resumed here,
    // because the next field is to take the focus.
    actionDoApply(ev);
    actionNextFLD(ev, sender);
  } else if (what == "ENTER") {
    trace::put("qelSubPanel: ENTER");
    actionGrabChanges(ev, sender);
    actionDoApply(ev);
    resumeEditorOnHold(ev);
  } else if (what == "ESC") {
    trace::put("qelSubPanel: ESC");
    // Nothing is grabbed or applied on this path; updatePanel puts the selection's values back
    // over what was typed.
    resumeEditorOnHold(ev);
    updatePanel(ev);
  } else {
    actionGrabChanges(ev, sender);
    actionDoApply(ev);
    resumeEditorOnHold(ev);
  }
}

void qelSubPanel::actionNextFLD(const Ref<uiEvent>& ev, const Ref<uiSprite>& from) {
  if (tabNavig.empty()) return;
  // Shift+Tab goes back: from the end of the fields when the walk starts here.
  const bool back = ev && ev->shiftDown;
  const Integer n = Integer(tabNavig.size());
  // The start lies one step outside the fields, so that the first step lands on an end. With three
  // fields, forward goes from -1 to 0 and back goes from 3 to 2; a field found at 1 leads to 2 or
  // 0. A field missing from tabNavig keeps the outside start.
  Integer start = back ? n : -1;
  if (from.get() == this) {
  } else if (Ref<uiField> field = cast<uiField>(from)) {
    const auto at = std::find(tabNavig.begin(), tabNavig.end(), field);
    if (at != tabNavig.end()) start = Integer(at - tabNavig.begin());
  } else {
    return;
  }
  for (Integer i = start + (back ? -1 : 1); i >= 0 && i < n; i += back ? -1 : 1) {
    const Ref<uiField>& f = tabNavig[size_t(i)];
    if (!f || f->inactif) continue;
    // The field becomes the canvas's temporary editor, then takes its opening selection.
    if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->activateEditor(ev, f, true);
    f->selectOnOpening(ev);
    mustRedraw(ev, 0);
    return;
  }
  if (Ref<qelStylePanel> host = myPanelHost.lock()) host->actionNextFLD(ev, selfRef(this));
}

void qelSubPanel::addNiceUnderline() {
  auto rule = make<btnHandleline>(nullptr, "x", "handle subpanel");
  rule->dansMargeX = 13;
  if (rule->theLine) rule->theLine->mode = 4;
  renduY += 4;
  addButton(rule, true);
  newLine(0);
  renduY -= 10;
}

void qelSubPanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Hiding a sub-panel does not close the gap: addSubPanel has already advanced the cursor past
  // it.
  if (available) btnGroup::draw(ev, view, finder);
}
