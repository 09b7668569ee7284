/*
 * Serves seven clipboard commands from one table, whose row is chosen by the button's code.
 * nextFrame works out whether the command can act just now, and action carries it out: rows with
 * an operation go through the shared clipboard routine, the two style rows go to globQEL with the
 * page view.
 */
#include "tools/buttons/btnCutCopyPasteDup.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "editing/bClipboard.h"
#include "editing/clipABLE.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "framework/objects/globQEL.h"
#include "framework/view/qelView.h"
#include "tools/buttons/toolbarActions.h"
#include "tools/buttons/toolbarButtons.h"

namespace {
// A null tip leaves the rollover text unset, and a null operation marks a style command for
// action.
struct Code {
  const char* icon;
  const char* tip;
  const char* operation;
};
// Duplicate is in no toolbar: it takes the copy picture and no tip.
constexpr Code kCodes[] = {
    {"ico CUT", "ro cut", "cut"},
    {"ico DUP", "ro copy", "copy"},
    {"ico PASTE", "ro paste", "paste"},
    {"ico DUP", nullptr, "dup"},
    {"ico TRASH", "ro del", "clear"},
    {"ico COPYSTYLE", "ro copyStyle", nullptr},
    {"ico PASTESTYLE", "ro pasteStyle", nullptr},
};
// Code 0 becomes 1 and code 9 becomes 7, so which - 1 is a valid row of kCodes. Anything that
// writes which later must keep to that range.
Integer clampCode(Integer which) {
  return std::clamp<Integer>(which, 1, 7);
}
}  // namespace

// The code is clamped twice because the base is built before which has its value.
btnCutCopyPasteDup::btnCutCopyPasteDup(Integer code, const Ref<rollOverDisplayAble>& rollOver)
    : btnTool(nullptr, "tool", kCodes[clampCode(code) - 1].icon, false, false, nullptr),
      which(clampCode(code)) {
  if (const char* tip = kCodes[which - 1].tip) rollOverText = generalUtils::MU(tip);
  rollover = rollOver;
  // Stays grey until a frame has found a target and judged the command.
  inactif = true;
}

void btnCutCopyPasteDup::nextFrame(const Ref<uiEvent>& ev) {
  if (toolbarButtons::dialogShown(ev)) {
    toolbarButtons::setInactive(*this, ev, true);
    return;
  }
  bool isEditor = false;
  Ref<clipABLE> target = toolbarActions::clipTarget(ev, &isEditor);
  // Without a target the button keeps the state of the previous frame.
  if (!target) return;
  bool off = false;
  switch (which) {
    case 3:
      // Paste depends on what the clipboard holds, not on a selection.
      off = !uiEditUtils::theClipboard()->isSomethingAvailable();
      break;
    case 4:
      // Duplicating is for the page's selection only, so a target that is an editor turns it off.
      off = !target->isSomethingSelected() || isEditor;
      break;
    case 7:
      // Needs both a copied style and a selection to receive it.
      off = !uiEditUtils::theClipboard()->cStyle || !target->isSomethingSelected();
      break;
    default:
      off = !target->isSomethingSelected();
      break;
  }
  toolbarButtons::setInactive(*this, ev, off);
}

void btnCutCopyPasteDup::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (const char* operation = kCodes[which - 1].operation) {
    toolbarActions::doEditClipboard(ev, operation, nullptr);
    return;
  }
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> view = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  if (which == 6)
    globQEL::clipCopyStyle(ev, view);
  else
    globQEL::clipPasteStyle(ev, view);
}
