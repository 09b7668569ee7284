// The routing of menu items to the command handlers and the enabling of the items from the front window.

#include <gtest/gtest.h>

#include "app/actionCommands.h"
#include "app/menuCommandsFixture.h"
#include "app/trovMenuBars.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoABLE.h"
#include "canvas/undoContext.h"
#include "diagram/trovTopoView.h"
#include "framework/documents/qelBoxWindow.h"
#include "platform/testing/platformTesting.h"
#include "scales/trovNumericView.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"

TEST_F(MenuCommands, ItemsNoHandlerKnowsAndEditItemsWithoutAWindowDoNothing) {
  EXPECT_FALSE(choose("FileImport"));
  EXPECT_FALSE(choose("ExporterSousHTML"));
  EXPECT_FALSE(choose("EditUndo"));
  EXPECT_FALSE(choose("EditPaste"));
  EXPECT_FALSE(choose("FileSave"));
  EXPECT_FALSE(choose("EditCopySpecialImage"));
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(MenuCommands, CommandsGoToTheDocumentWindowBehindABoxAndNamesIgnoreCase) {
  Ref<qelDocument> doc = newDocument();
  doc->theWindow()->Show();
  Ref<qelBoxWindow> box = winFactory::getProgressWindow();
  box->Show();
  ASSERT_EQ(Window::WindowAt(0), Ref<Window>(box));
  doc->setChanged(true);
  // A save of an untitled document asks for its file: here, cancelled.
  auto capitals = make<centralizedMenuItem>("Save", "FILESAVE");
  dialogs->files = {nullptr};
  EXPECT_FALSE(actionCentral::actionCentralizedMenus(capitals));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  // Close reaches the document's window, not the box: its save question comes.
  dialogs->buttons = {DialogButton::Alternate};
  EXPECT_TRUE(actionCentral::actionCentralizedMenus(make<centralizedMenuItem>("Close", "fileclose")));
  EXPECT_FALSE(doc->theWindow());
  EXPECT_TRUE(box->Visible());
  box->Close();
}

TEST_F(MenuCommands, TheFileItemsFollowTheWindowItsDocumentAndItsDialog) {
  struct Case {
    const char* what;
    bool window, changed, dialog, planner;
    bool close, save, saveAs, print;
  };
  const Case cases[] = {
      {"no window", false, false, false, false, false, false, false, false},
      {"unchanged", true, false, false, false, true, false, true, true},
      {"changed", true, true, false, false, true, true, true, true},
      {"dialog shown", true, true, true, false, false, false, false, false},
      {"planner", true, true, false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<qelDocument> doc;
    if (c.window) {
      doc = newDocument();
      doc->setChanged(c.changed);
      if (c.planner) doc->docType = 1;
      if (c.dialog) doc->theCanvas()->theDialog = make<uiSprite>();
    }
    MenuBar::refresh();
    EXPECT_TRUE(enabled("FileNew"));
    EXPECT_TRUE(enabled("FileOpen"));
    EXPECT_EQ(enabled("FileClose"), c.close);
    EXPECT_EQ(enabled("FileSave"), c.save);
    EXPECT_EQ(enabled("FileSaveas"), c.saveAs);
    EXPECT_EQ(enabled("FilePageSetup"), c.print);
    EXPECT_EQ(enabled("FilePrint"), c.print);
    // The text export and the page copied as text are offered with any document window in front.
    if (c.window) {
      EXPECT_TRUE(enabled("ExporterSousTXT"));
      EXPECT_TRUE(enabled("ExporterSousPNG"));
      EXPECT_FALSE(enabled("ExporterSousHTML"));
      EXPECT_TRUE(enabled("EditCopySpecialText"));
      EXPECT_TRUE(enabled("EditCopySpecialImage"));
      EXPECT_EQ(enabled("FormatShowStylePalette"), !c.planner);
      EXPECT_EQ(enabled("EditSearchText"), !c.planner);
      // The Edit items follow the clipboard target, dialog or not: the empty page has nothing selected.
      EXPECT_FALSE(enabled("EditCopy"));
      EXPECT_FALSE(enabled("EditDeselect"));
    } else {
      // Without a window the Edit items keep their automatic state.
      EXPECT_TRUE(enabled("EditCopy"));
      EXPECT_FALSE(enabled("EditUndo"));
    }
    if (doc) doc->theCanvas()->theDialog = nullptr;
    closeEveryDocument();
  }
}

TEST_F(MenuCommands, OpenRecentIsEnabledExactlyWhileRecentFilesAreListed) {
  MenuBar::refresh();
  EXPECT_FALSE(enabled("FileOpenRecent"));
  docManagement::recentList = {rootItem()->Child("a.vyx")};
  MenuBar::refresh();
  EXPECT_TRUE(enabled("FileOpenRecent"));
}

TEST_F(MenuCommands, PasteFollowsTheApplicationClipboard) {
  newDocument();
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open();
  clip->close();
  MenuBar::refresh();
  EXPECT_FALSE(enabled("EditPaste"));
  clip->open();
  clip->cString = "words";
  clip->close();
  MenuBar::refresh();
  EXPECT_TRUE(enabled("EditPaste"));
}

TEST_F(MenuCommands, ImportImageAndPasteIsOfferedOnContentPagesOnly) {
  Ref<qelDocument> doc = newDocument();
  struct Case {
    const char* page;
    Ref<uiLayer> view;
    bool offered;
  };
  const Case cases[] = {
      {"diagram", make<trovTopoView>(), true},
      {"record card", make<trovRecordView>("dIRC", "Card"), true},
      {"numeric scale", make<trovNumericView>(), true},
      {"question card", make<trovQAview>("dIQA", "Question"), false},
      {"index", make<trovGroupView>(), false},
      {"work management", make<trovProjectView>(), false},
      {"quiz", make<trovGameMasterView>(), false},
      {"plain page", doc->currentView, false},
  };
  Ref<uiCanvas> canvas = doc->theCanvas();
  Ref<uiLayer> shown = canvas->theWorld;
  for (const Case& c : cases) {
    canvas->theWorld = c.view;
    MenuBar::refresh();
    EXPECT_EQ(enabled("EditImportImageAndPaste"), c.offered) << c.page;
  }
  canvas->theWorld = shown;
}

TEST_F(MenuCommands, TheWindowPlaceholderReadsNoDocumentAfterTheLastClose) {
  for (Integer lang : {0, 1}) {
    Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
    // A bar as the start-up finds it.
    MenuBar::setApplicationBar(lang == 1 ? Ref<MenuBar>(make<trovMenuBarFR>()) : make<trovMenuBarEN>());
    Ref<MenuItem> windows = MenuBar::applicationBar()->Child("WindowMenu");
    ASSERT_EQ(windows->Count(), 1);
    EXPECT_EQ(windows->Item(0)->Text, lang == 1 ? "(aucune)" : "(none)");
    Ref<qelDocument> doc = newDocument();
    EXPECT_EQ(windows->Item(0)->Text, doc->theWindow()->Title());
    doc->theWindow()->Close();
    ASSERT_EQ(windows->Count(), 1);
    EXPECT_EQ(windows->Item(0)->Text, lang == 1 ? "(aucun document)" : "No Document");
    EXPECT_FALSE(windows->Item(0)->Enabled);
  }
}

TEST_F(MenuCommands, AnAmpersandInADocumentsNameIsNoAccessLetter) {
  Ref<qelDocument> doc = newDocument();
  Ref<FolderItem> file = rootItem()->Child("R&D.vyx");
  dialogs->files = {file};
  ASSERT_TRUE(choose("FileSaveas"));
  docManagement::recentList = {file};
  menuManagement::addRecentMenuItem(file, 1);
  Ref<MenuItem> listed = MenuBar::applicationBar()->Child("WindowMenu")->Item(0);
  EXPECT_EQ(listed->Text, "R&D");
  MenuBar::refresh();
  // Qt shows a doubled "&" as the letter itself.
  const String shown = doc->theWindow()->menuMirrorText();
  EXPECT_NE(shown.find("Window > R&&D"), String::npos) << shown;
  EXPECT_NE(shown.find("Open Recent > R&&D"), String::npos) << shown;
  EXPECT_EQ(shown.find("Window > R&D"), String::npos);
  // The menus' own access letters stay.
  EXPECT_NE(shown.find("File > &New Document"), String::npos);
}

namespace {
// A change to undo under a name, which counts its reversals.
class namedChange : public Object, public undoABLE {
 public:
  Integer undone = 0;
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override {
    ++undone;
    return change;
  }
};
}  // namespace

// The names and messages that the menus show keep each "&" as typed, in both editions and in every window's
// bar: the change that Undo and Redo name (the editor's message, a name of messages), a document's name in
// the Window menu and its file's in Open Recent. Qt is given the "&" doubled; the bar's own labels keep their
// access letters, and the keys still act.
TEST_F(MenuCommands, NamesAndMessagesInTheMenusShowTheirAmpersandsInBothEditions) {
  const auto doubled = [](const String& s) { return ReplaceAll(s, "&", "&&"); };
  // The page kinds' descriptions.
  globTROV::initTROVtranslationDict();
  for (Integer lang : {0, 1}) {
    SCOPED_TRACE(lang);
    Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
    MenuBar::setApplicationBar(lang == 1 ? Ref<MenuBar>(make<trovMenuBarFR>()) : make<trovMenuBarEN>());
    const String edit = lang == 1 ? "Edition > " : "Edit > ";
    Ref<qelDocument> named = newDocument();
    dialogs->files = {rootItem()->Child("R&D.vyx")};
    ASSERT_TRUE(actionCentral::actionFile(named->theWindow(), item("FileSaveas")));
    Ref<qelDocument> front = newDocument();
    front->theWindow()->Show();
    // The editor's name of text typed over a selection ("&" in English only), and a name of messages that
    // holds one in both editions: the question-and-answer kind's description after the page-adding prefix.
    const std::vector<String> changes = {generalUtils::MU("undoRep"),
                                         generalUtils::MU("undoAddPage") + generalUtils::MU("zn 004")};
    EXPECT_EQ(changes[0], lang == 1 ? "Effacer et insérer du texte" : "Delete & Insert Text");
    EXPECT_EQ(changes[1], lang == 1 ? "Ajouter un Question & Réponse" : "Add a(n) Question & Answer");
    for (const String& change : changes) {
      SCOPED_TRACE(change);
      auto counted = make<namedChange>();
      auto record = make<undoContext>(counted);
      record->undoDescription = change;
      undos::doAdd(front->theWindow()->evDraw(), record);
      MenuBar::refresh();
      // The model keeps the text as it reads.
      EXPECT_EQ(item("EditUndo")->Text, generalUtils::MU("undo") + change);
      for (const Ref<qelDocument>& doc : {named, front}) {
        const String shown = doc->theWindow()->menuMirrorText();
        EXPECT_NE(shown.find(edit + generalUtils::MU("undo") + doubled(change) + "|Ctrl+Z\n"), String::npos)
            << shown;
      }
      platformTesting::typeChord(*front->theWindow(), "Ctrl+Z");
      EXPECT_EQ(counted->undone, 1);
      MenuBar::refresh();
      const String shown = front->theWindow()->menuMirrorText();
      EXPECT_NE(shown.find(edit + generalUtils::MU("redo") + doubled(change) + "|Ctrl+Shift+Z"), String::npos)
          << shown;
    }
    for (const Ref<qelDocument>& doc : {named, front}) {
      const String shown = doc->theWindow()->menuMirrorText();
      EXPECT_NE(shown.find(lang == 1 ? "Fenêtre > R&&D\n" : "Window > R&&D\n"), String::npos) << shown;
      EXPECT_NE(shown.find(lang == 1 ? "Ouvrir récent > R&&D" : "Open Recent > R&&D"), String::npos) << shown;
      EXPECT_NE(shown.find(lang == 1 ? "Fichier > &Nouveau document|Ctrl+N" : "File > &New Document|Ctrl+N"),
                String::npos)
          << shown;
    }
    closeEveryDocument();
    docManagement::recentList.clear();
  }
}

TEST_F(MenuCommands, ABoxClosesThroughItsOwnCloseShortcut) {
  Ref<qelBoxWindow> box = winFactory::getSplashWindow(true);
  box->showAndWake(false);
  ASSERT_TRUE(box->Visible());
  EXPECT_FALSE(box->menuBar());
  EXPECT_TRUE(box->hasMenuHandler("FileClose"));
  platformTesting::typeChord(*box, "Ctrl+W");
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(box->myViewerProgress);
  // A box whose task still runs stays.
  Ref<qelBoxWindow> progress = winFactory::getProgressWindow();
  progress->showAndWake(false);
  platformTesting::typeChord(*progress, "Ctrl+W");
  EXPECT_TRUE(progress->Visible());
  progress->myViewerProgress->isDoneWith = true;
  platformTesting::typeChord(*progress, "Ctrl+W");
  EXPECT_FALSE(progress->Visible());
}
