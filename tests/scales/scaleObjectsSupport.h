#pragma once
// Scale objects of the tests: the walk through an object's editors in tab order, and new scale pages made
// as the pupil makes them, through the add-page command of a study document's index.

#include <map>
#include <vector>

#include "canvas/btnTool.h"
#include "editing/uiEditor.h"
#include "framework/objects/qelObject.h"
#include "scales/trovScaleView.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/recordRows.h"

namespace scaleTest {
// Every editor the object's tab walk gives, from the first; at most ten, so that a loop shows as a fault.
inline std::vector<Ref<uiEditor>> editorWalk(const Ref<qelObject>& o) {
  std::vector<Ref<uiEditor>> out;
  for (Ref<uiEditor> e = o->hasNextEditor(nullptr, false); e && out.size() < 10;
       e = o->hasNextEditor(e, false))
    out.push_back(e);
  return out;
}

// The new-page dialog, answering the kinds the test queues.
class scaleAnsweringDialog : public Object, public globTROV::newPageDialogABLE {
 public:
  std::map<String, entries> lists;
  std::vector<Variant> answers;
  entries choiceEntries(const String& list) override { return lists[list]; }
  void setChoiceEntries(const String& list, const entries& choices) override { lists[list] = choices; }
  void askNewPage(const Ref<uiEvent>&) override {
    if (answers.empty()) return;
    globTROV::chosenViewKind = answers.front();
    answers.erase(answers.begin());
  }
};

// A new page of the kind, shown in the document's window.
inline Ref<trovScaleView> newScalePage(const Ref<uiEvent>& ev, const Ref<trovDocument>& d,
                                       const Ref<scaleAnsweringDialog>& dialog, const char* kind) {
  Ref<trovGroupView> index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  dialog->answers = {Variant(kind)};
  cast<trovInterface>(d->chrome())->grpViewNav[2]->action(ev, nullptr, Variant());
  return cast<trovScaleView>(d->currentView);
}

// The live rows of an object's record, without the scroll place.
inline std::vector<String> scaleRecordRows(const Ref<ddDepot>& store, Integer objectNo) {
  return testSupport::recordRows(store, objectNo);
}
}  // namespace scaleTest
