// The contents of the new-page dialog: the recent pages of the document, the templates of the library,
// the project's preselection and the blank pages of the kinds the index accepts, each of a kind the pupil
// is offered new pages of.

#include <algorithm>
#include <cstdlib>

#include "foundation/bDate.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/plixLiDBView.h"

namespace globTROV {

namespace {
using entries = newPageDialogABLE::entries;

bool isIndex(const Ref<trovViewObject>& o) {
  return o && cast<trovGroupView>(o->cocoonedView) != nullptr;
}

// Later dates first, then the page made later (the store numbers records away from zero); pages without
// a date last.
bool newerThan(const Ref<trovViewObject>& a, const Ref<trovViewObject>& b) {
  auto dateOf = [](const Ref<trovViewObject>& o) {
    Ref<trovView> v = o->cocoonedView;
    if (!v || !v->myDate || v->myDate->Day() < 0) return -1e300;
    return v->myDate->Year() * 10000.0 + v->myDate->Month() * 100.0 + v->myDate->Day();
  };
  const double da = dateOf(a), db = dateOf(b);
  if (da != db) return da > db;
  return std::abs(a->insideID()) > std::abs(b->insideID());
}

// A page or template whose kind the pupil is offered new pages of.
bool ofKindOffered(const Ref<trovViewObject>& o) {
  Ref<pClassID> kind = o ? o->myKind() : nullptr;
  return kind && isViewKindOffered(kind->k4);
}

String officialTitle(const Ref<trovViewObject>& o) {
  return o->cocoonedView ? o->cocoonedView->myOfficialTitle() : o->rowTitle();
}
}  // namespace

String kindChoiceDescription(const String& kind) {
  String label = viewDescription ? viewDescription->Lookup(kind, Variant(String())).stringValue() : String();
  return viewkind2ascii(kind) + label;
}

entries TPLIBdialogChooserInitTenLastViews(const Ref<qelDocument>& doc) {
  entries list;
  auto* pages = dynamic_cast<studyPagesABLE*>(doc.get());
  Ref<trovGroupView> top = pages ? pages->studyContentIndex() : nullptr;
  if (!top) return list;
  std::vector<Ref<trovViewObject>> gathered;
  for (const auto& sprite : top->content().objects()->spList) {
    auto o = cast<trovViewObject>(sprite);
    Ref<trovGroupView> sub = o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
    if (!sub) continue;
    for (const auto& recent : sub->tenLastViewObj)
      if (ofKindOffered(recent)) gathered.push_back(recent);
    Wait::backgroundYield();
  }
  const size_t kept = std::min<size_t>(10, gathered.size());
  std::partial_sort(gathered.begin(), gathered.begin() + kept, gathered.end(), newerThan);
  for (size_t i = 0; i < kept; ++i)
    list.emplace_back(Variant(Ref<Object>(gathered[i])), officialTitle(gathered[i]));
  return list;
}

entries TPLIBdialogChooserInitAllTemplates() {
  entries list;
  Ref<trovGroupView> catalog = TPLIBgetCatalog();
  if (!catalog) return list;
  for (const auto& sprite : catalog->content().objects()->spList) {
    auto category = cast<trovViewObject>(sprite);
    Ref<trovGroupView> index = category ? cast<trovGroupView>(category->cocoonedView) : nullptr;
    if (!index) continue;
    for (const auto& inner : index->content().objects()->spList) {
      auto o = cast<trovViewObject>(inner);
      if (o && o->cocoonedView && !isIndex(o) && ofKindOffered(o))
        list.emplace_back(Variant(Ref<Object>(o)), officialTitle(o));
      Wait::backgroundYield();
    }
  }
  return list;
}

entries TPLIBdialogChooserInitProjTemplates(const Ref<qelDocument>& doc, const entries& all,
                                            const entries& blank) {
  entries list;
  auto* pages = dynamic_cast<studyPagesABLE*>(doc.get());
  Ref<plixLiDBView> project = pages ? cast<plixLiDBView>(pages->studyProjectView()) : nullptr;
  const String wanted = project ? project->findFieldValue("PRESELECTION") : String();
  if (wanted.empty() || all.empty()) return list;
  std::vector<String> coded;
  coded.reserve(all.size());
  for (const auto& entry : all) {
    auto o = entry.first.objectAs<trovViewObject>();
    coded.push_back(o && o->cocoonedView ? o->cocoonedView->myCodedTitle() : String());
  }
  for (const String& raw : Split(wanted, ",")) {
    const String item = Trim(raw);
    bool found = false;
    for (size_t i = 0; i < all.size() && !found; ++i)
      if (sameText(coded[i], item)) {
        list.push_back(all[i]);
        found = true;
      }
    for (size_t i = 0; i < blank.size() && !found; ++i)
      if (blank[i].first.isString() && sameText(blank[i].first.stringValue(), item)) {
        list.push_back(blank[i]);
        found = true;
      }
    if (!found) trace::put("TPLIBdialogChooserInitProjTemplates: nothing named [" + item + "]");
  }
  return list;
}

void TPLIBdialogChooserInit(const Ref<qelDocument>& doc, newPageDialogABLE& dialog,
                            const Ref<trovGroupView>& index) {
  dialog.setChoiceEntries("RecentPages", TPLIBdialogChooserInitTenLastViews(doc));
  if (dialog.choiceEntries("AllTemplates").empty())
    dialog.setChoiceEntries("AllTemplates", TPLIBdialogChooserInitAllTemplates());
  if (dialog.choiceEntries("EmptyTemplates").empty() && index) {
    entries blank;
    for (const String& kind : index->viewAcceptable)
      if (!sameText(kind, "anyv") && isViewKindOffered(kind))
        blank.emplace_back(Variant(kind), kindChoiceDescription(kind));
    dialog.setChoiceEntries("EmptyTemplates", blank);
  }
  if (dialog.choiceEntries("PrivilegedTemplates").empty())
    dialog.setChoiceEntries("PrivilegedTemplates",
                            TPLIBdialogChooserInitProjTemplates(doc, dialog.choiceEntries("AllTemplates"),
                                                                dialog.choiceEntries("EmptyTemplates")));
}

Variant TPLIBdialogChooserShow(const Ref<uiEvent>& ev, const Ref<trovGroupView>& index) {
  chosenViewKind = Variant();
  Ref<qelDocument> doc = undos::getDocument(ev);
  if (!doc) return chosenViewKind;
  auto* holder = dynamic_cast<newPageDialogHolderABLE*>(doc.get());
  Ref<Object> dialog = holder ? holder->studyNewPageDialog() : nullptr;
  if (!dialog && makeNewPageDialog) {
    dialog = makeNewPageDialog();
    if (holder) holder->setStudyNewPageDialog(dialog);
  }
  auto* asked = dynamic_cast<newPageDialogABLE*>(dialog.get());
  if (!asked) {
    trace::put("TPLIBdialogChooserShow: no new-page dialog");
    return chosenViewKind;
  }
  TPLIBdialogChooserInit(doc, *asked, index);
  asked->askNewPage(ev);
  // Only a kind code or a page object is an answer.
  if (!chosenViewKind.isNil() && !chosenViewKind.isString() && !chosenViewKind.objectAs<trovViewObject>()) {
    trace::put("TPLIBdialogChooserShow: an answer of an unexpected kind is dropped");
    chosenViewKind = Variant();
  }
  return chosenViewKind;
}

}  // namespace globTROV
