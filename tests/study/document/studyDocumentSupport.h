#pragma once
// Study documents of the tests, made and opened as the program makes them: in a window of their own under
// the study chrome, with the interface pictures the build wrote, the standard tools, the toolbar buttons,
// the study layer's messages and every page kind. Every shared value this changes is given back.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/btnGroup.h"
#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/globToolTopo.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelFile.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/view/plixView.h"
#include "graphics/textMetrics.h"
#include "menus/menuServices.h"
#include "platform/FileType.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "scales/toolScaleItem.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/ddStuff.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/globTemplates.h"
#include "study/pages/trovGroupView.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "support/builtFaceLibrary.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "support/toolRegistryKept.h"
#include "support/wiring.h"
#include "tools/qelToolUtils.h"
#include "tools/rollOverDisplay.h"

namespace studyDocumentTest {

using testSupport::Restore;

// The planner page and school work standing in for the planner: they record what the document tells them.
class recordingAgenda : public Object, public agendaTrackABLE {
 public:
  std::vector<String> told;
  void trackKBfile(const Ref<qelDocWindow>& window, const Ref<FolderItem>& file) override {
    told.push_back(String("kb ") + (window ? "window " : "nil ") + (file ? file->Name() : String("nil")));
  }
  void trackSWfile(const Ref<Object>& work, const Ref<FolderItem>& file) override {
    told.push_back(String("sw ") + (work ? "work " : "nil ") + (file ? file->Name() : String("nil")));
  }
};
class recordingWork : public Object, public schoolworkLiveABLE {
 public:
  Integer forgotten = 0;
  void setLiveWindow(const Ref<qelDocWindow>& w) override {
    if (!w) ++forgotten;
  }
};

class StudyDocuments : public FolderTest {
 protected:
  Restore<bool> snapSwitch{qelView::snapGridSwitch, false};
  testSupport::ToolRegistryKept tools;
  Restore<Integer> currentTool{theTools::currentTool, 0};
  Restore<bool> authoring{globTROV::superEditorMode, false};
  Restore<Integer> separHeight{globTROV::globSEPARTOOLheight, 0};
  Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  Restore<Integer> numbers{docManagement::nextNumber, 0};
  Restore<std::vector<Ref<qelRecord>>> projectTemplate{globTemplates::workView, {}};
  ScriptedDialogs dialogs;
  std::vector<Ref<trovDocument>> made;

  StudyDocuments() {
    generalUtils::theApplicationLanguage = 0;
    // Named as the started program is, so that its preferences folder can be had.
    generalUtils::theApplicationName = "Zib! Quarn";
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    globLiDB::fieldsAreStylingThemselves = true;
  }
  void SetUp() override {
    FolderTest::SetUp();
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    globNotes::initGlobNotes();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    winFactory::ROzoneMetrics = make<textMetrics>();
    winFactory::ROzoneMetrics->set("", "Serif", 24, true, true);
    winFactory::ROtoptoolMetrics = make<textMetrics>();
    winFactory::ROtoptoolMetrics->set("", "Serif", 16, true, false);
    globTROV::initTROVtranslationDict();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    // The tools' tip displays, the floors' wiring up to the page kinds, and the tools, the pages' own
    // after the standard ones, as the start-up makes them.
    winFactory::ROzoneDisplay = make<rollOverDisplay>(winFactory::ROzoneMetrics, 2, 1, -24, 2);
    winFactory::ROtoptoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 1, -1, 0, 0);
    winFactory::RObottoolDisplay = make<rollOverDisplay>(winFactory::ROtoptoolMetrics, 2, 0, 0, 0);
    testSupport::wireUpTo("cardPages");
    qelToolUtils::initNoteTool();
    qelToolUtils::initTheTools();
    globToolTopo::init();
    globScale::initScaleItemTool();
  }
  void TearDown() override {
    for (const Ref<trovDocument>& d : made) {
      d->hasChanged = false;
      if (Ref<qelDocWindow> w = d->theWindow()) w->CloseForQuit();
    }
    made.clear();
    winFactory::releaseAll();
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }

  Ref<trovDocument> newDocument(const Ref<bDate>& due = nullptr, const String& name = String(),
                                const String& kind = String()) {
    auto d = trovDocument::createNew(++docManagement::nextNumber, due, name, kind);
    made.push_back(d);
    return d;
  }
  Ref<trovDocument> openDocument(const Ref<FolderItem>& file, const Ref<bDate>& due = nullptr,
                                 const String& name = String()) {
    auto d = trovDocument::open(file, due, name);
    made.push_back(d);
    return d;
  }
  // The document written to a new file of that name in the test's folder, and the file.
  Ref<FolderItem> saveAs(const Ref<trovDocument>& d, const String& name) {
    Ref<FolderItem> file = rootItem()->Child(name);
    dialogs->files = {file};
    EXPECT_TRUE(d->saveAs());
    return file;
  }
  // The document's card pages, in the order of its page list.
  static std::vector<Ref<trovRecordView>> cardsOf(const Ref<trovDocument>& d) {
    std::vector<Ref<qelView>> pages;
    globTROV::fillViewList(d, nullptr, pages, true, false);
    std::vector<Ref<trovRecordView>> cards;
    for (const Ref<qelView>& page : pages)
      if (auto card = cast<trovRecordView>(page)) cards.push_back(card);
    return cards;
  }
  // The text under a key of the document's root record; "<absent>" when none.
  static String key(const Ref<trovDocument>& d, const String& k) {
    const Variant v = d->stuff->at(k);
    if (v.isNil()) return "<absent>";
    if (auto t = v.objectAs<pPlainString>()) return t->text;
    return v.stringValue();
  }
  static Ref<uiEvent> eventOf(const Ref<trovDocument>& d) {
    Ref<uiCanvas> c = d->theCanvas();
    if (!c->eventDraw) c->snapEventDraw();
    return c->eventDraw;
  }
  // The store of a study file, and a store written over one.
  static Ref<ddDepot> readStore(const Ref<FolderItem>& file) {
    auto store = make<ddDepot>();
    auto f = make<qelFile>(documentPreferredType[0]);
    EXPECT_TRUE(f->open(file, store));
    EXPECT_GT(f->read(), 0);
    f->close();
    return store;
  }
  static void writeStore(const Ref<ddDepot>& store, const Ref<FolderItem>& file) {
    auto f = make<qelFile>(documentPreferredType[0]);
    ASSERT_TRUE(f->open(file, store));
    ASSERT_GT(f->write(), 0);
    f->close();
  }
};

}  // namespace studyDocumentTest
