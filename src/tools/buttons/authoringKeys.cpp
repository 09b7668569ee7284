/*
 * Applies one authoring key to the object, field or editor being worked on. keyDown gives a
 * studyHandler the key first; without one it checks the key against the known list, finds the
 * targets through the event's canvas and runs a single branch. A branch that acts ends with a
 * redraw of the page, and marks the document changed unless it cleared that flag.
 */
#include "tools/buttons/authoringKeys.h"

#include "canvas/uiCanvas.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "study/records/qelField.h"

namespace authoringKeys {

namespace {
// A new branch in keyDown needs its key here too: an unlisted key returns false before any target
// is looked up.
const char* const kKnown[] = {"0", "m", "n", "c", "7", "2", "3", "1", "r",
                              "5", "6", "!", "@", "#", "$", ")", "e", "x"};

void flip(bool& flag, const char* name) {
  flag = !flag;
  trace::put(String(name) + " = " + (flag ? "True" : "False"));
}

// With a focused editor, the page object answering for the editor's owner; else the one selected object.
Ref<qelObject> currentObject(const Ref<qelView>& page, const Ref<uiEditor>& editor) {
  if (!page) return nullptr;
  // A focused editor rules out the selection: when its owner is gone or is no qelObject the result
  // is nil, even with one object selected.
  if (editor) {
    Ref<qelObject> owner = cast<qelObject>(editor->resp.lock());
    return owner ? page->respConcerned(owner) : nullptr;
  }
  if (page->content().selection && page->content().selection->spList.size() == 1)
    return cast<qelObject>(page->content().selection->spList[0]);
  return nullptr;
}
}  // namespace

bool keyDown(const Ref<uiEvent>& ev, const String& key) {
  // The hook replaces everything below, the test of known keys included, and its answer is
  // returned as it stands.
  if (studyHandler) return studyHandler(ev, key);
  bool known = false;
  for (const char* k : kKnown) known = known || sameText(key, k);
  if (!known) return false;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> page = canvas ? cast<qelView>(canvas->theWorld) : nullptr;
  Ref<uiEditor> editor = canvas ? cast<uiEditor>(canvas->theEditor) : nullptr;
  Ref<qelObject> object = currentObject(page, editor);
  // Nil when the object is of another kind, which makes the field branches below fall through to
  // the last else.
  Ref<qelField> field = cast<qelField>(object);
  // What the file holds marks the document; the unlock is the run's.
  bool acted = true;
  bool changed = true;
  if (key == "0") {
    flip(generalUtils::APPfullUnlockEdit, "APPfullUnlockEdit");
    changed = false;
  } else if (sameText(key, "c") && object) {
    flip(object->dontQuestion, "dontQuestion");
  } else if (key == "7" && object) {
    flip(object->dontClip, "dontClip");
  } else if (key == "2" && editor) {
    flip(editor->dontChange, "dontChange");
  } else if (key == "3" && field) {
    flip(field->dontShowLabel, "dontShowLabel");
  } else if ((key == "1" || sameText(key, "r")) && field) {
    Ref<uiEditor> value = field->valueEditor();
    // One state, the opposite of the value editor's, goes to both editors, so they agree
    // afterwards even if they differed before.
    const bool locked = !(value && value->dontChange);
    if (value) value->dontChange = locked;
    if (Ref<uiEditor> label = field->labelEditor()) label->dontChange = locked;
    trace::put(String("field dontChange = ") + (locked ? "True" : "False"));
  } else if (key == "5" && field) {
    flip(field->hidden, "hidden");
  } else if (key == "6" && field) {
    flip(field->sideLabel, "sideLabel");
  } else if (field && (key == "!" || key == "@" || key == "#" || key == "$" || key == ")")) {
    const String codes = ")!@#$";
    // The position in codes, counted from zero, is the look: ")" gives 0, and "@" is found third
    // and gives 2.
    const Integer look = InStr(codes, key) - 1;
    // Choosing the look the field already has redraws the page but leaves the document unmarked.
    changed = field->decorationCode != look;
    field->decorationCode = look;
    trace::put("decorationCode = " + Str(field->decorationCode));
  } else {
    // The knowledge-base state and the placeholder texts wait for the study layer's handler.
    if (sameText(key, "m") || sameText(key, "n") || sameText(key, "e") || sameText(key, "x"))
      trace::put("authoring key " + key + " needs the study layer");
    acted = false;
  }
  // The key is still used up when its target is missing, but nothing is marked or redrawn.
  if (!acted) return true;
  if (changed) undos::doChangedWithoutStep(ev);
  if (page) page->mustRedraw(ev, 1);
  return true;
}

}  // namespace authoringKeys
