#pragma once
// The start-up run in a test application folder (holding the built interface picture library), with an
// application object of the program's class and every value the start-up sets put back afterwards. The
// documents made are recorded by kind and file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/App.h"
#include "app/actionCentral.h"
#include "app/globVersionUp.h"
#include "app/initCentral.h"
#include "app/newDocumentAnswers.h"
#include "app/trovMenuBars.h"
#include "canvas/theTools.h"
#include "canvas/uiTimer.h"
#include "diagram/globToolTopo.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "planner/plannerAnswers.h"
#include "planner/trovAgendaView.h"
#include "platform/Dictionary.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "study/document/plixDocument.h"
#include "study/records/globPlix.h"
#include "support/scriptedResponder.h"
#include "support/startUpKept.h"
#include "support/testSupport.h"
#include "tools/qelToolUtils.h"

struct MadeDocument {
  Integer number;
  String path;
  Integer kind;
};

class StartUpTest : public FolderTest {
 protected:
  template <class T>
  using Keep = testSupport::Restore<T>;

  void SetUp() override {
    FolderTest::SetUp();
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    std::filesystem::create_symlink(ZIB_FACELIB, root + "/app/faceLib.vPref");
    int argc = 1;
    static char name[] = "zib";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<App>(argc, argv);
    initCentral::initPlugIns();
    // initPlugIns installs the shell's maker: the recording one stays.
    docManagement::newApplicationDocument = [this](Integer number, const Ref<FolderItem>& file,
                                                   Integer kind) {
      made.push_back({number, file ? file->AbsolutePath() : String(), kind});
      return actionCentral::newApplicationDocument(number, file, kind);
    };
    initCentral::initMenubarApplicationSpecific(1);
    newDocuments = std::make_unique<NewDocumentAnswers>();
  }
  void TearDown() override {
    newDocuments.reset();
    for (auto& d : docManagement::documentList) d->hasChanged = false;
    for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
    winFactory::releaseAll();
    docManagement::documentList.clear();
    initCentral::appBeacon = nullptr;
    app.reset();
    MenuBar::setApplicationBar(savedBar);
    platformTesting::setScreens({});
    Application::useQtTranslations(0);
    FolderTest::TearDown();
  }
  void marker(const String& name) { testSupport::writeBytes(appFolder()->Child(name), ""); }
  // A file of the study type holding nothing readable.
  Ref<FolderItem> fileNamed(const String& name) {
    Ref<FolderItem> f = rootItem()->Child(name);
    testSupport::writeBytes(f, "not a document");
    return f;
  }
  // The start-up as the application's Open runs it.
  void startUp() { app->eventOpen(); }

  Keep<Application::VersionInfo> version{Application::version(), {1, 2, 3, 3, "ZQLB 1.2.3 r123", "ZQLBr123"}};
  testSupport::StartUpKept startUpValues;
  Keep<Integer> language{generalUtils::theApplicationLanguage, 1};
  Ref<MenuBar> savedBar = MenuBar::applicationBar();
  ScriptedDialogs dialogs;
  // A new planner's settings question is answered Cancel instead of waiting on a canvas dialog.
  plannerAnswers::Given plannerSettings{
      {.askSettings = [](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&, const String&) {
        return Ref<someParams>();
      }}};
  std::unique_ptr<App> app;
  std::vector<MadeDocument> made;
  // Declared after the application: initPlugIns lends the real dialog's hooks, which these replace.
  std::unique_ptr<NewDocumentAnswers> newDocuments;
  // The untitled documents registered (the start-up document is made without the registry's maker).
  size_t untitledRegistered() const {
    size_t n = 0;
    for (const auto& d : docManagement::documentList)
      if (!d->f || !d->f->vf) ++n;
    return n;
  }
};
