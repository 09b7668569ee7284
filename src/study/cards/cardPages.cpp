/*
 * Connects the card pages to the page factory and the study document through functions that
 * capture nothing, so each works only on the identifier or view passed in its call and keeps no
 * page alive.
 */
#include "study/cards/cardPages.h"

#include "foundation/bStringArray.h"
#include "store/pClassID.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"

namespace cardPages {

void wire() {
  globTROV::registerTROVviewKind(
      "dIRC", [](const Ref<ddID>& id, const Ref<pClassID>& kind, const Ref<pClassID>&, const String& label) {
        // A nil kind gives the view an empty k4 instead of being dereferenced.
        return Ref<trovView>(trovRecordView::create(id, kind ? kind->k4 : String(), label));
      });
  globTROV::registerTROVviewKind(
      "dIQA", [](const Ref<ddID>& id, const Ref<pClassID>& kind, const Ref<pClassID>&, const String& label) {
        return Ref<trovView>(trovQAview::create(id, kind ? kind->k4 : String(), label));
      });
  globTROV::isQuizPage = [](const Ref<qelView>& view) { return isA<trovGameMasterView>(view); };
  // The study document's third top page.
  trovDocument::newQuizPage = [](const Ref<ddID>& id) {
    return Ref<qelView>(trovGameMasterView::create(id));
  };
  trovDocument::quizViewIDfromName = [](const Ref<qelView>& view, const bStringArray& path) {
    auto quiz = cast<trovGameMasterView>(view);
    // For a view that is not a quiz page the cast gives nil and the answer is 0, so the caller
    // need not test the page first.
    return quiz ? quiz->viewIDfromName(path) : 0;
  };
  trovDocument::quizPseudoDialog = [](const Ref<qelView>& view) {
    auto quiz = cast<trovGameMasterView>(view);
    return quiz ? quiz->pseudoDialog : nullptr;
  };
}

}  // namespace cardPages
