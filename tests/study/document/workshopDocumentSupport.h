#pragma once
// Workshop documents of the tests, made and opened as the program makes them: each in a window of its own
// with a chrome, the pages made by the workshop's makers, the interface pictures the build wrote and every
// shared value of the pages given back after each test.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelFile.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/view/plixView.h"
#include "platform/FolderItem.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/pages/globTemplates.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "support/builtFaceLibrary.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/booklet/plixLiDBnavigView.h"
#include "workshop/draw/globPlan.h"
#include "workshop/draw/hazDialog.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixCharView.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/lists/plixProjView.h"
#include "workshop/lists/plixVocaView.h"
#include "workshop/lists/plixWPview.h"
#include "workshop/manuscript/btnPlixSections.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/workshopWiring.h"

namespace workshopDocumentTest {

using testSupport::Restore;

// A folder of its own for the files of one test, removed with it.
struct scratchFolder {
  explicit scratchFolder(const std::string& prefix) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + std::string(info ? info->name() : "none"));
    std::filesystem::create_directories(path);
  }
  ~scratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  scratchFolder(const scratchFolder&) = delete;
  scratchFolder& operator=(const scratchFolder&) = delete;
  Ref<FolderItem> file(const String& name) const { return make<FolderItem>(String((path / name).string())); }
  std::filesystem::path path;
};

// The workshop document itself, with its own linking.
class workshopFile : public plixDocument {};

// A workshop document shown in a window of its own under a chrome.
struct Opened {
  explicit Opened(const Ref<workshopFile>& d) : doc(d) {
    // The chrome and its zone bar, as a document with a window gets them around its linking.
    auto chrome = make<qelInterface>();
    chrome->init(doc->bottomPanelHeight);
    doc->winInterface = chrome;
    doc->initZonePanel();
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(1000, 700);
    window->theDocument = doc;
    doc->setTheWindow(window);
    canvas = window->theCanvas();
    canvas->setBounds(0, 0, 1000, 700);
    canvas->theInterface = cast<qelInterface>(doc->winInterface);
    ev = make<uiEvent>(canvas);
    canvas->eventDraw = ev;
  }
  ~Opened() {
    canvas->theWorld = nullptr;
    canvas->theDialog = nullptr;
    canvas->theInterface = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    doc->setTheWindow(nullptr);
    window->CloseForQuit();
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  Ref<workshopFile> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
};

class Workshops : public listsTest::ListPages {
 protected:
  Restore<std::vector<Ref<qelRecord>>> checklist{globTemplates::WPView, {}};
  Restore<std::vector<Ref<qelRecord>>> projects{globTemplates::projView, {}};
  Restore<std::vector<Ref<Object>>> decks{globPlix::hazMachine, {}};
  // The pictures the pages fetch from the library on first use.
  Restore<decltype(globTROV::PRIVicobigGroupView)> bigIcons{globTROV::PRIVicobigGroupView};
  std::vector<std::unique_ptr<Opened>> open;

  Workshops() {
    // The pages' table colour, as start-up sets it.
    globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
    generalUtils::theApplicationLanguage = 0;
  }
  void SetUp() override {
    ListPages::SetUp();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    globPlix::initGlobPlix();
    globElastikers::initGlobElastickers();
    globNotes::initGlobNotes();
    globPlan::initGlobPlan();
    workshopWiring::wire();
    globTROV::wire();
  }
  void TearDown() override {
    open.clear();
    ListPages::TearDown();
  }
  Opened& keep(const Ref<workshopFile>& d) {
    open.push_back(std::make_unique<Opened>(d));
    return *open.back();
  }
  // A new workshop document (its chrome made before its linking, as the document base makes it).
  Opened& newWorkshop(Integer number = 3) {
    return keep(qelDocument::createWindowless<workshopFile>(number));
  }
  Opened& openWorkshop(const Ref<FolderItem>& file) {
    return keep(qelDocument::createWindowless<workshopFile>(file));
  }
  // The document written to the file.
  static void saveTo(const Ref<plixDocument>& d, const Ref<FolderItem>& file) {
    d->f = make<qelFile>(documentPreferredType[0]);
    ASSERT_TRUE(d->f->open(file, d->depot));
    ASSERT_TRUE(d->saveFile());
  }
};

}  // namespace workshopDocumentTest
