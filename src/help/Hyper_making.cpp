// Making and changing links: the link dialog on the selection of the text being edited, and the link run
// put in place of the selection.
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "dialogs/dialogHyperlink.h"
#include "editing/uiTextEditor.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "help/Hyper.h"
#include "platform/Beep.h"
#include "platform/Strings.h"
#include "text/hyperString.h"
#include "text/textObj.h"
#include "text/textString.h"

namespace Hyper {

namespace {
// Gives nil for a nil event, for a canvas that is gone and for an editor of another kind; both
// callers read nil as "no text is being edited".
Ref<uiTextEditor> focusedTextEditor(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas ? cast<uiTextEditor>(canvas->theEditor) : nullptr;
}

// Each call makes a new run with a textStyle object of its own, so the spaces on the two sides of
// a link are separate runs.
Ref<textString> plainSpace(const Ref<textStyle>& style) {
  auto run = make<textString>();
  run->setTData(" ");
  run->tStyle = make<textStyle>(style);
  return run;
}
}  // namespace

// The dialog's starting values come from the text being edited. An existing link gives its mode,
// text and destination; otherwise the selection gives the text alone, and the dialog opens on mode
// 1 with no destination. Without a text editor that has both ends of its selection set, it only
// beeps.
void hyperPasteFromClipboard(const Ref<uiEvent>& ev) {
  Ref<uiTextEditor> editor = focusedTextEditor(ev);
  if (!editor || !editor->chBegin || !editor->chEnd) {
    beep();
    return;
  }
  editor->cancelClose(ev, 0);
  Integer mode = 1;
  String text;
  String dest;
  Integer base = 0, start = 0, end = 0;
  if (Ref<hyperString> link = editor->extendSelectHyper(editor->chBegin->ch, base, start, end)) {
    // Help and new-page links are not made here: the dialog offers only the four other kinds.
    if (link->mode < 0 || link->mode > 3) {
      beep();
      return;
    }
    // Must come before the dialog: hyperCreateAndPaste replaces whatever is selected when the user
    // accepts, so the selection has to cover the whole old link by then, or part of it would stay
    // beside the new one.
    editor->extendSelectHyper(editor->chBegin, editor->chEnd);
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->drawRemote();
    mode = link->mode;
    text = link->tData();
    dest = link->dest;
  } else if (Ref<textObj> selected = editor->directCopy()) {
    text = selected->xtractData(String());
  }
  showHyperDialog(ev, mode, text, dest, true);
}

Ref<textObj> showHyperDialog(const Ref<uiEvent>& ev, Integer mode, const String& text, const String& dest,
                             bool insert) {
  // The same dialog object serves each later call, so the mode, text and destination are all
  // handed over afresh in the bag.
  if (!theHyperlinkDialog) theHyperlinkDialog = dialogHyperlink::create();
  auto bag = make<someParams>();
  bag->setValue("mode", mode);
  bag->setValue("text", text);
  bag->setValue("dest", dest);
  Ref<someParams> answer = theHyperlinkDialog->askUser(ev, bag);
  if (!answer || !answer->OK()) return nullptr;
  // The answer is checked again although the caller filters the mode it passes in: an answer of 4
  // or 5 beeps and gives nil, as a cancelled dialog does without the beep.
  const Integer chosen = toInteger(Val(answer->Lookup("mode", Variant()).stringValue()));
  if (chosen < 0 || chosen > 3) {
    beep();
    return nullptr;
  }
  return hyperCreateAndPaste(ev, chosen, answer->Lookup("dest", String()).stringValue(),
                             answer->Lookup("text", String()).stringValue(), insert);
}

// Builds the text first and touches the editor last, and only when insert is true; the caller gets
// the built text either way. With no text editor at hand the result is the bare link, and nothing
// is inserted whatever insert says.
Ref<textObj> hyperCreateAndPaste(const Ref<uiEvent>& ev, Integer mode, const String& dest, const String& text,
                                 bool insert) {
  if (text.empty()) {
    beep();
    return nullptr;
  }
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  auto style = make<textStyle>(canvas ? canvas->liveStyleText : nullptr);
  // A link run never holds a paragraph break.
  String visible = text;
  // Characters are replaced one for one, so the length stays the same: "a\r\nb" becomes "a", two
  // spaces, "b".
  std::replace(visible.begin(), visible.end(), '\r', ' ');
  std::replace(visible.begin(), visible.end(), '\n', ' ');
  auto link = make<hyperString>(mode, dest, visible, style);
  auto t = make<textObj>();
  const Integer p = t->addPrep(nullptr);
  Ref<uiTextEditor> editor = focusedTextEditor(ev);
  if (!editor) {
    t->addQuickTxt(p, link);
    return t;
  }
  if (!editor->isSomethingSelected()) {
    // Made at a caret, a link gets a space on each side.
    t->addQuickTxt(p, plainSpace(style));
    t->addQuickTxt(p, link);
    t->addQuickTxt(p, plainSpace(style));
  } else {
    // A replaced selection keeps the spacing already around it, so changing the same link several
    // times does not pile up spaces.
    t->addQuickTxt(p, link);
  }
  if (insert) editor->directInsertReplace(ev, t, true);
  return t;
}

String hyperPageDestFromClipboard() {
  return dialogHyperlink::pageDestFromClipboard();
}

}  // namespace Hyper
