#pragma once
// A real study document in its window for the search tests: cards, diagrams and index pages made as the
// index makes them, its work page's records, and the engine's hits read back in a form a test compares.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "editing/bEContext.h"
#include "editing/uiTextEditor.h"
#include "panels/SearchEngine.h"
#include "study/cards/storedPagesSupport.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "text/textLocator.h"

namespace panelsTest {

// A hit's two positions, and the hits as "before[match]after".
inline Integer beginOf(const Ref<textPointer>& hit) {
  return hit->editCtx->chBegin->ch;
}
inline Integer endOf(const Ref<textPointer>& hit) {
  return hit->editCtx->chEnd->ch;
}
inline std::vector<String> shown(const Ref<SearchEngine>& engine) {
  std::vector<String> out;
  for (const Ref<textPointer>& hit : engine->foundItems)
    out.push_back(hit->sBefore + "[" + hit->sWhat + "]" + hit->sAfter);
  return out;
}

// The quiz tests' study document in its window, its content index empty, with the search's own steps.
class SearchDocument : public quizTest::StoredPages {
 protected:
  Ref<trovGroupView> subIndex(const Ref<trovGroupView>& in, const String& title) {
    Ref<trovGroupView> index = cast<trovGroupView>(addTo(in, "anyv")->cocoonedView);
    if (index && !title.empty()) index->myDefaultTitle->text = title;
    return index;
  }
  // The whole document, as the panel lists it.
  std::vector<Ref<qelView>> allPages() {
    std::vector<Ref<qelView>> pages;
    globTROV::fillViewList(d, nullptr, pages, true, false);
    return pages;
  }
  // The work page's record at that place of its stack.
  Ref<qelRecord> workRecord(Integer at) {
    Ref<trovProjectView> work = d->projectView;
    // The work page starts with its three records and its own command adds none: the first is copied.
    while (work->stack->content->uBound() < at) {
      Ref<qelRecord> copy = work->recordNew(cast<qelRecord>(work->stack->content->getBlindly(0)), false);
      if (!copy) break;
      work->newIDforObject(copy);
      work->stack->content->addBlindly(copy);
      copy->setContainer(work->stack);
    }
    EXPECT_GE(work->stack->content->uBound(), at);
    return cast<qelRecord>(work->stack->content->getBlindly(at));
  }
  static Ref<qelFldText> firstTextField(const Ref<qelRecord>& record) {
    for (const Ref<uiSprite>& s : record->content->spList)
      if (Ref<qelFldText> f = cast<qelFldText>(s)) return f;
    return nullptr;
  }
};

}  // namespace panelsTest
