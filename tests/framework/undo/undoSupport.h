#pragma once
// A document shown in its window with a canvas whose world is a small page view, for the undo tests:
// the history, the changed mark and the Edit menu's texts can be read from any event of that canvas.

#include <gtest/gtest.h>

#include "app/globVersionUp.h"
#include "canvas/uiCanvas.h"
#include "editing/editorSupport.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/objectSupport.h"
#include "framework/undo/undos.h"
#include "platform/FileType.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace undoTest {

// A page view with an identifier and a page, that counts its follow-ups.
class testView : public qelView {
 public:
  Integer id = 7;
  Integer page = -1;
  Integer postInserted = 0;
  Integer postRemoved = 0;
  Integer pID() const override { return id; }
  Integer currentPage() const override { return page; }
  void setCurrentPage(Integer p) override { page = p; }
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override {
    (inserted ? postInserted : postRemoved) += Integer(objects.size());
  }
};

// A document that knows only the view it shows, by that view's identifier.
class plainDocument : public qelDocument {
 public:
  Ref<qelView> viewSelect(Integer id) override {
    return currentView && currentView->pID() == id ? currentView : nullptr;
  }
};

// A thing at a place, as page objects are.
inline Ref<objectTest::Thing> placed(const String& name, double x, double y) {
  auto t = objectTest::thing(name);
  t->loc = make<bPoint>(x, y);
  return t;
}

class Desk : public FolderTest {
 protected:
  testSupport::Restore<Integer> bigVersion{globVersionUp::appVersionBigInt, 10203};
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  ScriptedDialogs dialogs;

  Ref<plainDocument> doc;
  Ref<uiCanvas> canvas;
  Ref<testView> view;
  Ref<uiEvent> ev;

  Desk() {
    generalUtils::theApplicationLanguage = 0;
    generalUtils::theApplicationVersion = "1.2.3";
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }
  void SetUp() override {
    FolderTest::SetUp();
    globTROV::initTROVtranslationDict();
    doc = qelDocument::create<plainDocument>(1);
    ASSERT_TRUE(doc->theWindow());
    // The window's own canvas, the one the document returns to when a change is undone.
    canvas = doc->theWindow()->theCanvas();
    ASSERT_TRUE(canvas);
    canvas->setBounds(0, 0, 600, 400);
    if (canvas->Closed()) canvas->deliverOpen();
    view = make<testView>();
    view->ctx = make<bGContext>();
    canvas->theWorld = view;
    // The document shows this view: undoing returns to it.
    doc->currentView = view;
    ev = make<uiEvent>(canvas);
  }
  void TearDown() override {
    if (canvas && !canvas->Closed()) canvas->cleanUpAfterClose();
    canvas = nullptr;
    view = nullptr;
    ev = nullptr;
    if (doc) doc->hasChanged = false;
    for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
    winFactory::releaseAll();
    doc = nullptr;
    FolderTest::TearDown();
  }

  // What the Edit menu shows.
  String undoItem() const { return generalUtils::MU("undo") + undos::doUndoGetText(ev); }
  String redoItem() const { return generalUtils::MU("redo") + undos::doRedoGetText(ev); }
  Integer undoCount() const { return Integer(doc->undoMem->undoHistory.size()); }

  // Content of the view, by name.
  String contentNames() const {
    String out;
    for (const Ref<uiSprite>& s : view->content().objects()->spList)
      if (auto t = cast<objectTest::Thing>(s)) out += t->name;
    return out;
  }
  Ref<objectTest::Thing> put(const String& name, double x = 0, double y = 0) {
    auto t = placed(name, x, y);
    view->contentObjectInsert(t, -1);
    return t;
  }
};

}  // namespace undoTest
