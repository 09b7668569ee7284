/*
 * Sets up one screen, the English menus and the shell's wiring around each test, which then works
 * through menu item names. A document comes from the registry's maker, and choosing an item hands
 * it to the same central handler for every command. TearDown closes the documents before it gives
 * back the former menu bar and screens.
 */
#pragma once
// A document window of the shell's plain document with the English bar installed, for the command tests.

#include <gtest/gtest.h>

#include "app/actionCentral.h"
#include "app/actionCommands.h"
#include "app/initCentral.h"
#include "app/newDocumentAnswers.h"
#include "app/trovMenuBars.h"
#include "canvas/uiCanvas.h"
#include "diagram/trovTopoView.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "scales/trovNumericView.h"
#include "store/ddFIleUtils.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

class MenuCommands : public FolderTest {
 protected:
  // The registry and the recent files start empty and the numbering at 0. The former values return
  // when the fixture is destroyed, which is after TearDown has closed the documents.
  Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  Restore<std::vector<Ref<FolderItem>>> recents{docManagement::recentList, {}};
  Restore<Integer> numbers{docManagement::nextNumber, 0};
  // Read during construction, before SetUp installs another bar.
  Ref<MenuBar> savedBar = MenuBar::applicationBar();
  ScriptedDialogs dialogs;
  // File > New asks the new-document dialog: the blank document unless a test queues another answer.
  NewDocumentAnswers newDocuments;
  MenuCommands() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    docManagement::newApplicationDocument = actionCentral::newApplicationDocument;
  }
  void SetUp() override {
    FolderTest::SetUp();
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    actionCentral::initMenus(0);
    initCentral::wire();
  }
  void TearDown() override {
    closeEveryDocument();
    uiEditUtils::theClipboard()->open();
    uiEditUtils::theClipboard()->close();
    MenuBar::setApplicationBar(savedBar);
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }
  // An ASSERT cannot be used in a function that returns a value, so a failed creation is reported
  // and the test goes on.
  Ref<qelDocument> newDocument() {
    Ref<qelDocument> doc = docManagement::docGetNew(0);
    EXPECT_TRUE(doc && doc->theWindow());
    return doc;
  }
  static Ref<MenuItem> item(const String& name) { return MenuBar::applicationBar()->Find(name); }
  // The name must belong to an item of the installed bar, since Enabled is read straight from what
  // Find returns.
  static bool enabled(const String& name) { return item(name)->Enabled; }
  static bool choose(const String& name) { return actionCentral::actionCentralizedMenus(item(name)); }
};
