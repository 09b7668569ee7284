#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/pages/trovLiDBview.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"

namespace {

enum class Needs { nothing, object, editor, field, textEditor };

struct AuthoringKey {
  const char* key;
  Needs needs;
  bool redecorates;
};

constexpr AuthoringKey authoringKeys[] = {
    {"0", Needs::nothing, true}, {"m", Needs::nothing, false},    {"n", Needs::nothing, false},
    {"c", Needs::object, false}, {"7", Needs::object, false},     {"2", Needs::editor, false},
    {"3", Needs::field, true},   {"1", Needs::field, true},       {"r", Needs::field, true},
    {"5", Needs::field, true},   {"6", Needs::field, true},       {"!", Needs::field, true},
    {"@", Needs::field, true},   {"#", Needs::field, true},       {"$", Needs::field, true},
    {")", Needs::field, true},   {"e", Needs::textEditor, false}, {"x", Needs::textEditor, false},
};

void traceFlag(const String& flag, bool value) {
  trace::put("keyDownSpecial: " + flag + " = " + (value ? "true" : "false"));
}

// Toggles a flag, traced.
void toggle(bool& flag, const String& name) {
  flag = !flag;
  traceFlag(name, flag);
}

}  // namespace

namespace globTROV {

bool keyDownSpecial(const Ref<uiEvent>& ev, const String& key) {
  const AuthoringKey* entry = nullptr;
  for (const AuthoringKey& k : authoringKeys)
    if (sameText(key, k.key)) entry = &k;
  if (!entry) return false;
  const String code = entry->key;

  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelView> view = stage ? cast<qelView>(stage->theWorld) : nullptr;
  Ref<uiEditor> editor = stage ? cast<uiEditor>(stage->theEditor) : nullptr;
  Ref<qelObject> object;
  if (editor) {
    Ref<qelObject> owner = cast<qelObject>(editor->resp.lock());
    if (owner && view) object = view->respConcerned(owner);
  } else if (view && view->content().selection && view->content().selection->uBound() == 0) {
    object = cast<qelObject>(view->content().selection->getBlindly(0));
  }
  Ref<qelField> field = cast<qelField>(object);
  Ref<uiTextEditor> text = cast<uiTextEditor>(editor);

  switch (entry->needs) {
    case Needs::object:
      if (!object) return true;
      break;
    case Needs::editor:
      if (!editor) return true;
      break;
    case Needs::field:
      if (!field) return true;
      break;
    case Needs::textEditor:
      if (!text) return true;
      break;
    case Needs::nothing:
      break;
  }

  // Every switch but the run-wide unlock is part of the document: it must be saved.
  bool documentChanged = true;
  if (code == "0") {
    toggle(generalUtils::APPfullUnlockEdit, "APPfullUnlockEdit");
    documentChanged = false;
  } else if (code == "m" || code == "n") {
    Ref<qelDocWindow> window = undos::getWindow(ev);
    Ref<qelDocument> document = window ? window->theDocument.lock() : nullptr;
    auto* study = document ? dynamic_cast<trovDocumentABLE*>(document.get()) : nullptr;
    if (!study) return true;
    // Asked for the state the document already has, the file would hold the same.
    const bool knowledgeBase = code == "m";
    documentChanged = study->isKnowledgeBase() != knowledgeBase;
    study->setAsKnowledgeBase(knowledgeBase);
    traceFlag("isKnowledgeBase", knowledgeBase);
  } else if (code == "c") {
    toggle(object->dontQuestion, "dontQuestion");
  } else if (code == "7") {
    toggle(object->dontClip, "dontClip");
  } else if (code == "2") {
    toggle(editor->dontChange, "dontChange");
  } else if (code == "3") {
    toggle(field->dontShowLabel, "dontShowLabel");
  } else if (code == "1" || code == "r") {
    Ref<uiEditor> value = field->valueEditor();
    Ref<uiEditor> label = field->labelEditor();
    const bool locked = !(value && value->dontChange);
    if (value) value->dontChange = locked;
    if (label) label->dontChange = locked;
    traceFlag("dontChange (label+value)", locked);
  } else if (code == "5") {
    toggle(field->hidden, "hidden");
  } else if (code == "6") {
    toggle(field->sideLabel, "sideLabel");
  } else if (code == "!" || code == "@" || code == "#" || code == "$" || code == ")") {
    const String codes = ")!@#$";
    const Integer look = Integer(codes.find(code));
    documentChanged = field->decorationCode != look;
    field->decorationCode = look;
    trace::put("keyDownSpecial: decorationCode = " + Str(field->decorationCode));
  } else if (code == "e") {
    // An empty placeholder counts as none: taking it would only wipe the text.
    if (!text->explicText || text->explicText->tData.empty()) {
      trace::beepError();
      trace::put("keyDownSpecial: the editor has no placeholder text");
      return true;
    }
    text->changeSrcData(text->explicText->tData);
    text->explicText->tData = "";
  } else if (code == "x") {
    const String typed = text->text();
    if (typed.empty()) {
      trace::beepError();
      trace::put("keyDownSpecial: an empty text makes no placeholder");
      return true;
    }
    text->changeExplicText(typed, 12, 1);
    text->changeSrcData("");
  }

  if (entry->redecorates)
    if (Ref<plixLiDBView> cards = cast<plixLiDBView>(view)) cards->needDecoration = true;
  if (documentChanged) undos::doChangedWithoutStep(ev);
  if (view) view->mustRedraw(ev, 1);
  return true;
}

}  // namespace globTROV
