// The workshop's random draw: the dialog with its twelve decks in three rows, and the drawn card written
// into the project card, a new record of a character list or a new margin note of the manuscript.

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/progress.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/objects/uiBitmapEditor.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/plixDocument.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "text/textObj.h"
#include "workshop/draw/hazBucket.h"
#include "workshop/draw/hazBucketKinds.h"
#include "workshop/draw/hazDialog.h"

using generalUtils::MU;

namespace {

// The deck of that place of the workshop's deck table; nil where the table stops short.
Ref<hazDeck> hazDeckAt(size_t index) {
  return index < globPlix::hazMachine.size() ? cast<hazDeck>(globPlix::hazMachine[index]) : nullptr;
}

// The text in the editor's current style.
Ref<textObj> hazStyled(const Ref<uiEvent>& ev, const Ref<uiTextEditor>& ed, const String& text) {
  auto styled = make<textObj>();
  styled->becomesWith(text, ed->styleExtract(ev, nullptr));
  return styled;
}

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
  Ref<hazDialog> dialog = hazDialog::create(Ref<hazardable>(selfRef(this)));
  hazPanel = dialog;
  const Ref<Picture> five = uiBitmapLibrary::getAppBmpPicture("card4five");
  const Ref<Picture> three = uiBitmapLibrary::getAppBmpPicture("card4three");
  const Ref<Picture> one = uiBitmapLibrary::getAppBmpPicture("card4one");
  const Ref<Picture> cover = uiBitmapLibrary::getAppBmpPicture("card4cover");
  progress::progressRun(-1);
  // A place the deck table lacks gives an empty entry, so that row ends early rather than offering a deck
  // with nothing to draw.
  auto textOnly = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                     const Ref<Picture>& back, bool longText) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowTextOnly>(viewNo, MU(tag), MU(label), cards, back, longText);
  };
  auto record = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                   const Ref<Picture>& back) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowRecord>(viewNo, MU(tag), MU(label), cards, back, true);
  };
  auto pictured = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                     const Ref<Picture>& back, Integer qty, Integer styleMode,
                     bool scaleImage) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowTextAndPic>(viewNo, MU(tag), MU(label), cards, back, qty, styleMode, scaleImage);
  };
  const Ref<hazBucket> first1 = textOnly(1, "tplTit", "Haz1-1", 0, one, false);
  dialog->addBlindly(first1);
  dialog->addBlindly(textOnly(1, "tplSuj", "Haz1-2", 1, one, false));
  dialog->addBlindly(textOnly(5, "A", "Haz1-3", 2, one, true));
  dialog->addBlindly(pictured(1, "tplAbs", "Haz1-4", 3, five, 5, 2, false));
  dialog->addBlindly(pictured(1, "tplIMA1", "Haz1-5", 4, cover, 1, 4, true));
  dialog->addBlindly(nullptr);
  progress::progressRun(-1);
  const Ref<hazBucket> first2 = record(31, "P", "Haz2-1", 5, one);
  dialog->addBlindly(first2);
  dialog->addBlindly(record(32, "O", "Haz2-2", 6, one));
  dialog->addBlindly(record(33, "L", "Haz2-3", 7, one));
  dialog->addBlindly(nullptr);
  progress::progressRun(-1);
  const Ref<hazBucket> first3 = pictured(5, "A", "Haz3-1", 8, three, 1, 3, false);
  dialog->addBlindly(first3);
  for (auto [label, deck] : {std::pair{"Haz3-2", size_t(9)}, {"Haz3-3", size_t(10)}, {"Haz3-4", size_t(11)}})
    dialog->addBlindly(pictured(5, "3", label, deck, five, 3, 2, false));
  progress::progressRun(-1);
  // A header whose first deck is missing has nothing to stand beside and is not drawn.
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT1"), first1, 0));
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT2"), first2, 0));
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT3"), first3, 0));
  progress::progressRun(-1);
}

void plixDocument::hazardActivate(const Ref<uiEvent>& ev, const Ref<qelView>& page) {
  if (!page) return;
  page->beforeFirstDrawAction(ev);
  viewOnlyActivate(ev, viewID2index(page->pID()), -999);
}

void plixDocument::hazardHasHappened(Integer viewNo, const String& fieldTag, const Ref<hazCard>& card,
                                     const Ref<hazCard>& keyCard) {
  if (!card) return;
  Ref<uiCanvas> canvas = theCanvas();
  Ref<uiEvent> ev = canvas ? canvas->eventDraw : nullptr;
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
      auto pictureEditor = cast<uiBitmapEditor>(valueEditor);
      if (!picture || !pictureEditor) return;
      pictureEditor->directInsertReplace(ev, picture);
    } else {
      String text = "<ERROR!?>";
      if (sameText(fieldTag, MU("tplTit")) || sameText(fieldTag, MU("tplSuj"))) {
        text = card->text();
      } else if (sameText(fieldTag, MU("tplAbs"))) {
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
      ed->selectCaretAtEnd(ev);
      ed->directInsertReplace(ev, styled, false);
    }
    titleView->selectAndOpenEditor(ev, field, true);
  } else if (viewNo >= 31 && viewNo <= 33) {
    auto page = cast<plixLiDBView>(charDBView[size_t(viewNo - 31)]);
    if (!page) return;
    hazardActivate(ev, page);
    page->addNewRecord(ev, true);
    Ref<qelRecord> rec = page->lastRecordAdded;
    if (!rec) return;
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
    Ref<qelNote> note = editView->noteApplyingThere(ev, 0, 20 - mathAndGraphics::aRandom(40));
    Ref<uiTextEditor> ed = note ? Ref<uiTextEditor>(note->myEditor) : nullptr;
    if (!ed) return;
    ed->directInsertReplace(ev, hazStyled(ev, ed, text), false);
    undos::doMerge(ev);
  }
}
