#pragma once
// Study pages of the tests: a document standing in for the study document (its top pages and page
// counters), whose window holds a canvas, with the study layer's messages and every page kind registered;
// helpers to build index trees, to save the store and to open it again.

#include <gtest/gtest.h>

#include <map>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelFile.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"
#include "support/wiring.h"

namespace studyPagesTest {

class testStudyDocument : public qelDocument, public globTROV::studyPagesABLE {
 public:
  Ref<qelView> project;
  Ref<trovGroupView> top;
  std::map<String, Integer> counters;
  Ref<qelView> studyProjectView() override { return project; }
  Ref<trovGroupView> studyContentIndex() override { return top; }
  Integer studyNextNumber(const String& kind) override { return ++counters[kind]; }
};

inline Ref<FileType> studyType() {
  return make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
}

// The store written to the file with the store writer.
inline void saveStore(const Ref<ddDepot>& store, const Ref<FolderItem>& file) {
  auto f = make<qelFile>(studyType());
  ASSERT_TRUE(f->open(file, store));
  ASSERT_GT(f->write(), 0);
  f->close();
}

// A new store read from the file.
inline Ref<ddDepot> openStore(const Ref<FolderItem>& file) {
  auto store = make<ddDepot>();
  auto f = make<qelFile>(studyType());
  EXPECT_TRUE(f->open(file, store));
  EXPECT_GT(f->read(), 0);
  f->close();
  return store;
}

class StudyPages : public FolderTest {
 protected:
  Ref<testStudyDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;

  StudyPages() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = studyType();
  }
  void SetUp() override {
    FolderTest::SetUp();
    globTROV::initTROVtranslationDict();
    testSupport::wireUpTo("cardPages");
    doc = qelDocument::createWindowless<testStudyDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = doc;
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 400, 300);
    window->addControl(canvas);
    ev = make<uiEvent>(canvas);
  }
  void TearDown() override {
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    window->CloseForQuit();
    winFactory::releaseAll();
    FolderTest::TearDown();
  }

  Ref<ddDepot> store() const { return doc->depot; }
  // A top index of the document's store, built as the study document builds its own.
  Ref<trovGroupView> newTop(const Ref<ddDepot>& in = nullptr) {
    Ref<ddDepot> s = in ? in : store();
    auto top = trovGroupView::create(s->asIDsystem(), make<pClassID>("anyv"));
    top->isTopFolder = true;
    top->ConstructName(generalUtils::MU("allindex"));
    return top;
  }
  // A new blank page of the kind in the index, numbered as the document numbers it.
  Ref<trovViewObject> addPage(const Ref<trovGroupView>& index, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(doc->studyNextNumber(kind));
    index->contentObjectInsert(o, -1);
    return o;
  }
  static Ref<trovGroupView> indexOf(const Ref<trovViewObject>& o) {
    return cast<trovGroupView>(o->cocoonedView);
  }
  // The identifiers under "CONTENT" of a record.
  std::vector<Integer> contentOf(const Ref<qelView>& view) const {
    view->prepareSerialize(view->content().contentID);
    return view->content().contentID->aPRIV;
  }
};

}  // namespace studyPagesTest
