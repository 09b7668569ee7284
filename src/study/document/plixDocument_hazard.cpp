// The workshop's random draw: the dialog from the workshop's table, and the drawn card written into the
// project card, a new record of a character list or a new margin note of the manuscript.

#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/objects/uiBitmapEditor.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "text/textObj.h"

using generalUtils::MU;

namespace {

// The text in the editor's current style.
Ref<textObj> hazStyled(const Ref<uiEvent>& ev, const Ref<uiTextEditor>& ed, const String& text) {
  // The style is taken from the editor at this moment, so callers prepare the text once the target
  // editor is known.
  auto styled = make<textObj>();
  styled->becomesWith(text, ed->styleExtract(ev, nullptr));
  return styled;
}

// Tag "A" takes the card's whole text; tag "3" needs exactly three values, 0 to 2, and puts each
// in its own paragraph. Any other case yields a marker text, which the caller writes into the note
// like ordinary text.
String hazManuscriptText(const String& tag, const Ref<hazCard>& card) {
  if (tag == "A") return card->text();
  if (tag == "3") {
    if (card->lastIndex() != 2) return "<ERROR?>";
    return card->value(0) + "\r" + card->value(1) + "\r" + card->value(2);
  }
  return "<ERROR!?>";
}

}  // namespace

void plixDocument::initHazardDialog() {
  hazPanel = workshopPages::newRandomDraw(Ref<hazardable>(selfRef(this)));
}

void plixDocument::hazardActivate(const Ref<uiEvent>& ev, const Ref<qelView>& page) {
  if (!page) return;
  page->beforeFirstDrawAction(ev);
  // viewOnlyActivate wants a position, hence the lookup. A page that is not registered gives
  // position 0, which is refused, so nothing is brought on screen for it.
  viewOnlyActivate(ev, viewID2index(page->pID()), -999);
}

// Each target follows the same course: bring its page on screen, find or make the place to write,
// then insert through that place's editor. A nil card or a missing page ends the method before
// anything changes, but a missing field or editor is noticed only after the page has been shown.
void plixDocument::hazardHasHappened(Integer viewNo, const String& fieldTag, const Ref<hazCard>& card,
                                     const Ref<hazCard>& keyCard) {
  if (!card) return;
  Ref<uiCanvas> canvas = theCanvas();
  Ref<uiEvent> ev = canvas ? canvas->eventDraw : nullptr;
  // An event is made when the canvas holds none; without a canvas ev stays nil and is passed on as
  // such.
  if (!ev && canvas) ev = make<uiEvent>(canvas);
  if (viewNo == 1) {
    if (!titleView) return;
    hazardActivate(ev, titleView);
    titleView->showRecord(Integer(0));
    Ref<qelField> field = titleView->findField(fieldTag);
    if (!field) return;
    Ref<uiEditor> valueEditor = field->valueEditor();
    if (sameText(fieldTag, MU("tplIMA1"))) {
      Ref<Picture> picture = card->picture(0);
      // The picture goes in only when the card has one and the field's editor takes bitmaps;
      // otherwise the field is left as it was.
      auto pictureEditor = cast<uiBitmapEditor>(valueEditor);
      if (!picture || !pictureEditor) return;
      pictureEditor->directInsertReplace(ev, picture);
    } else {
      // This marker remains for a tag that none of the cases below handles, and is then inserted
      // visibly.
      String text = "<ERROR!?>";
      if (sameText(fieldTag, MU("tplTit")) || sameText(fieldTag, MU("tplSuj"))) {
        text = card->text();
      } else if (sameText(fieldTag, MU("tplAbs"))) {
        // A single value goes in as it is. Five values each start a new paragraph with the key
        // card's value in front: keys K0, K1 and values a, b begin the text as return, K0a,
        // return, K1b. Any other number gives a marker.
        if (card->lastIndex() == 0) {
          text = card->value(0);
        } else if (card->lastIndex() == 4) {
          text.clear();
          for (Integer i = 0; i <= 4; ++i)
            text += "\r" + (keyCard ? keyCard->value(i) : String()) + card->value(i);
        } else {
          text = "<ERROR?>";
        }
      }
      auto ed = cast<uiTextEditor>(valueEditor);
      if (!ed) return;
      Ref<textObj> styled = hazStyled(ev, ed, text);
      // With the caret at the end, the drawn text is added after what the field already holds; the
      // record fields further down are selected whole and replaced instead.
      ed->selectCaretAtEnd(ev);
      ed->directInsertReplace(ev, styled, false);
    }
    titleView->selectAndOpenEditor(ev, field, true);
  } else if (viewNo >= 31 && viewNo <= 33) {
    // 31, 32 and 33 become slots 0, 1 and 2, the same order as the first three entries of the
    // import table: characters, props, places.
    auto page = cast<plixLiDBView>(charDBView[size_t(viewNo - 31)]);
    if (!page) return;
    hazardActivate(ev, page);
    page->addNewRecord(ev, true);
    Ref<qelRecord> rec = page->lastRecordAdded;
    if (!rec) return;
    // The key card names the fields and the drawn card holds the values at the same indexes. Names
    // the record lacks are skipped, and without a key card the new record gets no drawn values.
    for (Integer i = 0; keyCard && i <= keyCard->lastIndex(); ++i) {
      if (Ref<qelField> field = rec->findField(keyCard->value(i))) {
        // A field that is not a text field keeps its value.
        if (auto ed = cast<uiTextEditor>(field->valueEditor())) {
          Ref<textObj> styled = hazStyled(ev, ed, card->value(i));
          ed->selectAll(ev);
          ed->directInsertReplace(ev, styled, false);
          undos::doMerge(ev);
        }
      }
      Wait::backgroundYield();
    }
    page->showRecord(rec);
  } else if (viewNo == 5) {
    if (!editView) return;
    hazardActivate(ev, editView);
    const String text = hazManuscriptText(fieldTag, card);
    // The random term changes the last argument from one draw to the next.
    Ref<qelNote> note = editView->noteApplyingThere(ev, 0, 20 - mathAndGraphics::aRandom(40));
    Ref<uiTextEditor> ed = note ? Ref<uiTextEditor>(note->myEditor) : nullptr;
    if (!ed) return;
    ed->directInsertReplace(ev, hazStyled(ev, ed, text), false);
    undos::doMerge(ev);
  }
}
