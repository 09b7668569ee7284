// The three scale page kinds added to a study document through the add-page dialog: each opens as an
// empty page built on the scale page base, and the document saves and reopens them with their records as
// they were.

#include <gtest/gtest.h>

#include <map>

#include "platform/Strings.h"
#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"

namespace {

using namespace studyDocumentTest;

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

// The live rows of the page's record, as the store tells them, without their row numbers. The scroll
// place ("GCONTEXT") is the view core's and follows the window, so it is left out.
std::vector<String> scaleRecordRows(const Ref<ddDepot>& store, Integer objectNo) {
  std::vector<String> out;
  for (Integer row : store->rowsOf(objectNo))
    if (!store->isDead(row)) {
      Ref<ddID> prop = store->getP(row);
      if (prop && sameText(Right(prop->nm, 8), "GCONTEXT")) continue;
      out.push_back((prop ? prop->serializeDUMP() : String("--nil--")) + " = " +
                    store->dumpV(store->getV(row)));
    }
  return out;
}

TEST_F(StudyDocuments, TheThreeScaleKindsOpenAsEmptyScalePagesAndKeepTheirRecords) {
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovGroupView> index =
      cast<trovGroupView>(cast<trovViewObject>(d->AllGroupView->content()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(index);
  struct Case {
    const char* kind;
    std::function<bool(const Ref<qelView>&)> isKind;
  } cases[] = {
      {"dlSH", [](const Ref<qelView>& v) { return isA<trovTimeView>(v); }},
      {"dlSN", [](const Ref<qelView>& v) { return isA<trovNumericView>(v); }},
      {"dlSZ", [](const Ref<qelView>& v) { return isA<trovSegmentView>(v); }},
  };
  std::map<Integer, std::vector<String>> records;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
    dialog->answers = {Variant(c.kind)};
    cast<trovInterface>(d->chrome())->grpViewNav[2]->action(eventOf(d), nullptr, Variant());
    Ref<qelView> page = d->currentView;
    ASSERT_TRUE(page && page != Ref<qelView>(index));
    EXPECT_TRUE(isA<trovScaleView>(page));
    EXPECT_TRUE(c.isKind(page));
    EXPECT_EQ(page->content()->uBound(), -1);
    d->theCanvas()->deliverPaint();
  }
  Ref<FolderItem> file = saveAs(d, "scales.vyx");
  Ref<ddDepot> saved = readStore(file);
  for (const auto& s : index->content()->spList) {
    auto o = cast<trovViewObject>(s);
    if (o && isA<trovScaleView>(o->cocoonedView))
      records[o->cocoonedView->pID()] = scaleRecordRows(saved, o->cocoonedView->pID());
  }
  ASSERT_EQ(records.size(), 3u);
  d->theWindow()->CloseForQuit();

  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  // The pages are found in the index as they were, without being shown (showing one centres it again).
  Ref<trovGroupView> reopened = cast<trovGroupView>(
      cast<trovViewObject>(again->AllGroupView->content()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(reopened);
  Integer scales = 0;
  for (const auto& s : reopened->content()->spList) {
    auto o = cast<trovViewObject>(s);
    Ref<trovView> page = o ? o->cocoonedView : nullptr;
    if (!page || !records.count(page->pID())) continue;
    ++scales;
    EXPECT_TRUE(isA<trovScaleView>(page));
    EXPECT_EQ(page->content()->uBound(), -1);
  }
  EXPECT_EQ(scales, 3);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  Ref<ddDepot> resaved = readStore(file);
  for (const auto& [id, rows] : records) EXPECT_EQ(scaleRecordRows(resaved, id), rows) << id;
}

}  // namespace
