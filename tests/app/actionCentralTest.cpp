// The shell's least side of documents: its menu bar with the registry's placeholders in each language,
// and the document it makes, shown in its window with one empty page, registered by the registry.

#include <gtest/gtest.h>

#include "app/actionCentral.h"
#include "app/trovMenuBars.h"
#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/Screen.h"
#include "store/bSerialFactory.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovProjectView.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
class ShellDocuments : public FolderTest {
 protected:
  Restore<Ref<Dictionary>> tables{generalUtils::dict2dictLang, nullptr};
  Restore<Integer> language{generalUtils::theApplicationLanguage, 0};
  Restore<Ref<FileType>> studyType{documentPreferredType[0],
                                   make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3")};
  Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  Restore<Integer> numbers{docManagement::nextNumber, 0};
  Restore<docManagement::DocumentMaker> maker{docManagement::newApplicationDocument,
                                              actionCentral::newApplicationDocument};
  Restore<decltype(ddFIleUtils::ddSerialFactories)> factories{ddFIleUtils::ddSerialFactories};
  Ref<MenuBar> savedBar = MenuBar::applicationBar();
  ScriptedDialogs dialogs;
  void SetUp() override {
    FolderTest::SetUp();
    Screen::setTestScreens({{0, 0, 1600, 1000}});
    bSerialFactory::create();
    globQEL::init();
    globTROV::initTROVtranslationDict();
    MenuBar::setApplicationBar(menuBars::forLanguage(0));
  }
  void TearDown() override {
    closeEveryDocument();
    MenuBar::setApplicationBar(savedBar);
    Screen::setTestScreens({});
    FolderTest::TearDown();
  }
};
}  // namespace

TEST_F(ShellDocuments, ANewDocumentIsAStudyDocumentInItsWindowAndQuitsAfterTheSaveQuestion) {
  auto doc = docManagement::docGetNew(0);
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->theWindow());
  EXPECT_EQ(doc->theWindow()->Title(), "Untitled-1");
  auto study = cast<trovDocument>(doc);
  ASSERT_TRUE(study);
  // It opens on its work-management page.
  EXPECT_EQ(doc->currentView, Ref<qelView>(study->projectView));
  EXPECT_EQ(doc->theCanvas()->theWorld, doc->currentView);
  EXPECT_TRUE(doc->winInterface);
  auto window = MenuBar::applicationBar()->Child("WindowMenu");
  EXPECT_EQ(window->Item(0)->Text, "Untitled-1");

  // Changed: closing asks the save question; Cancel keeps it open.
  doc->setChanged(true);
  dialogs->buttons = {DialogButton::Cancel};
  doc->theWindow()->Close();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_TRUE(doc->theWindow());
  dialogs->buttons = {DialogButton::Alternate};
  doc->theWindow()->Close();
  EXPECT_FALSE(doc->theWindow());
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_EQ(window->Item(0)->Text, "No Document");
  // Kinds the shell cannot make yet give nothing.
  EXPECT_EQ(actionCentral::newApplicationDocument(5, nullptr, 2), nullptr);
  // Kind 1 is a planner; its settings question cancelled, it gets no window.
  {
    Restore<decltype(trovAgendaView::askSettings)> cancel{
        trovAgendaView::askSettings, [](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&,
                                        const String&) { return Ref<someParams>(); }};
    Ref<qelDocument> planner = actionCentral::newApplicationDocument(5, nullptr, 1);
    ASSERT_TRUE(cast<trovAgendaDocument>(planner));
    EXPECT_TRUE(planner->errorReadingDoc);
    EXPECT_FALSE(planner->theWindow());
  }
}
