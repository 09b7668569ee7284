#pragma once
// Work-management pages of the tests: a document standing in for the study document (its work texts and
// its two flags, its texts written to and read from a record of its store), the record fields' start-up
// values and the study layer's messages, and the page template emptied for each test.

#include "canvas/undoStack.h"
#include "framework/documents/qelDocWindow.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/globTemplates.h"
#include "study/pages/trovLiDBview.h"
#include "study/records/recordsSupport.h"

namespace workPageTest {

class workDocument : public pageTest::testPageDocument, public trovDocumentABLE {
 public:
  bool knowledgeBase = false;
  bool linked = false;
  Ref<pPlainString> type = make<pPlainString>();
  Ref<pPlainString> name = make<pPlainString>();
  Ref<pPlainString> dueDate = make<pPlainString>();
  bool isKnowledgeBase() override { return knowledgeBase; }
  bool isLinkedToAgenda() override { return linked; }
  void setAsKnowledgeBase(bool on) override { knowledgeBase = on; }
  Ref<pPlainString> schoolworkType() override { return type; }
  Ref<pPlainString> schoolworkName() override { return name; }
  Ref<pPlainString> schoolworkDueDate() override { return dueDate; }
  // The texts under the study document's keys of the store record, as its save writes them.
  void writeTexts(const Ref<ddID>& at) {
    auto bag = make<ddStuff>();
    bag->setGather(at);
    bag->setAt("TROV_WORKTYPE", Variant(type->text));
    bag->setAt("TROV_WORKNAME", Variant(name->text));
    bag->setAt("TROV_WORKDUEDATE", Variant(dueDate->text));
  }
  void readTexts(const Ref<ddID>& at) {
    auto bag = make<ddStuff>();
    bag->setGather(at);
    type->text = bag->at("TROV_WORKTYPE").stringValue();
    name->text = bag->at("TROV_WORKNAME").stringValue();
    dueDate->text = bag->at("TROV_WORKDUEDATE").stringValue();
  }
};

class WorkPages : public recordsTest::Fields {
 protected:
  testSupport::Restore<std::vector<Ref<qelRecord>>> shared{globTemplates::workView, {}};
  Ref<workDocument> work;

  void SetUp() override {
    Fields::SetUp();
    globTROV::initTROVtranslationDict();
    work = qelDocument::createWindowless<workDocument>(Integer(1));
    work->undoMem = make<undoStack>(24);
    window->theDocument = work;
    doc = work;
  }
};

}  // namespace workPageTest
