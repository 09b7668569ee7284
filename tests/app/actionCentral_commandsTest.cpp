// The File, Edit and Special commands on the front window, the undo label, and a shortcut typed into a
// window's Qt menu bar.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include "app/menuCommandsFixture.h"
#include "canvas/undoContext.h"

#include "platform/Beep.h"
#include "platform/Window.h"

namespace {
// A change that counts its reversals and can be reversed again and again.
class countedChange : public Object, public undoABLE {
 public:
  Integer undone = 0;
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override {
    ++undone;
    return change;
  }
};

Ref<countedChange> recordChange(const Ref<qelDocument>& doc, const String& label) {
  auto change = make<countedChange>();
  auto record = make<undoContext>(change);
  record->undoDescription = label;
  undos::doAdd(doc->theWindow()->evDraw(), record);
  return change;
}
}  // namespace

TEST_F(MenuCommands, UndoIsRelabelledAfterAChangeAndKeepsItsLabelOnceNothingIsLeft) {
  for (Integer lang : {0, 1}) {
    Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
    Ref<qelDocument> doc = newDocument();
    Ref<countedChange> change = recordChange(doc, "Move");
    MenuBar::refresh();
    const String label = lang == 1 ? "Annuler Move" : "Undo Move";
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_EQ(item("EditUndo")->Text, label);
    EXPECT_TRUE(choose("EditUndo"));
    EXPECT_EQ(change->undone, 1);
    MenuBar::refresh();
    EXPECT_FALSE(enabled("EditUndo"));
    EXPECT_EQ(item("EditUndo")->Text, label);
    EXPECT_TRUE(enabled("EditRedo"));
    closeEveryDocument();
  }
}

TEST_F(MenuCommands, CtrlZThroughTheWindowsMenuBarUndoesAndDoesNothingWhenNothingIsLeft) {
  Ref<qelDocument> doc = newDocument();
  Ref<qelDocWindow> window = doc->theWindow();
  window->Show();
  ASSERT_TRUE(window->menuBar());
  Ref<countedChange> change = recordChange(doc, "Move");
  window->typeChordForTest("Ctrl+Z");
  EXPECT_EQ(change->undone, 1);
  // The mirror shows the disabled item now, and a second Ctrl+Z fires nothing.
  MenuBar::refresh();
  EXPECT_NE(window->menuMirrorText().find("Edit > Undo Move|Ctrl+Z|off"), String::npos)
      << window->menuMirrorText();
  window->typeChordForTest("Ctrl+Z");
  EXPECT_EQ(change->undone, 1);
}

TEST_F(MenuCommands, TheMirrorShowsTheModelAndItsChanges) {
  Ref<qelDocument> doc = newDocument();
  Ref<qelDocWindow> window = doc->theWindow();
  MenuBar::refresh();
  String shown = window->menuMirrorText();
  EXPECT_NE(shown.find("File > &New Document|Ctrl+N"), String::npos) << shown;
  EXPECT_NE(shown.find("Special > Show Style Panel|Ctrl+/"), String::npos);
  EXPECT_NE(shown.find("Window > Untitled-1"), String::npos);
  // About is the last of Help, Quit the last of File.
  EXPECT_NE(shown.find("Help > -\nHelp > About Zib! Quarn..."), String::npos);
  EXPECT_EQ(shown.rfind("Help > "), shown.find("Help > About Zib! Quarn..."));
  EXPECT_NE(shown.find("File > Print|Ctrl+P\nFile > &Quit|Ctrl+Q\nEdit"), String::npos);
  // A second document: every mirror lists both.
  Ref<qelDocument> other = newDocument();
  MenuBar::updateMirrors();
  EXPECT_NE(window->menuMirrorText().find("Window > Untitled-2"), String::npos);
  EXPECT_NE(other->theWindow()->menuMirrorText().find("Window > Untitled-1"), String::npos);
}

TEST_F(MenuCommands, SaveWithoutAWindowAndAFailedSaveAnswerFalse) {
  EXPECT_FALSE(choose("FileSave"));
  Ref<qelDocument> doc = newDocument();
  doc->setChanged(true);
  // Save as into a folder that does not exist is refused.
  dialogs->files = {rootItem()->Child("missing")->Child("page.vyx")};
  EXPECT_FALSE(choose("FileSaveas"));
  EXPECT_TRUE(doc->changed());
  // Saved, then its file deleted behind the program's back: the write error, and false.
  Ref<FolderItem> file = rootItem()->Child("page.vyx");
  dialogs->files = {file};
  EXPECT_TRUE(choose("FileSaveas"));
  ASSERT_TRUE(file->Delete());
  doc->setChanged(true);
  dialogs->asked.clear();
  EXPECT_FALSE(choose("FileSave"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].message.find("ZQLA001"), String::npos) << dialogs->asked[0].message;
  EXPECT_TRUE(doc->changed());
}

TEST_F(MenuCommands, NewDocumentWithOnlyStudyDocumentsMakesAnUntitledOne) {
  newDocument();
  EXPECT_TRUE(choose("FileNew"));
  ASSERT_EQ(docManagement::documentList.size(), 2u);
  EXPECT_EQ(docManagement::documentList[1]->theWindow()->Title(), "Untitled-2");
}

TEST_F(MenuCommands, ProjectorModeIsApplicationWideAndTheCheckMarkFollows) {
  Restore<bool> projector{generalUtils::usedWithAProjector, false};
  newDocument();
  EXPECT_TRUE(choose("HelpMultimediaProjector"));
  EXPECT_TRUE(generalUtils::usedWithAProjector);
  EXPECT_TRUE(item("HelpMultimediaProjector")->Checked);
  EXPECT_TRUE(choose("HelpMultimediaProjector"));
  EXPECT_FALSE(generalUtils::usedWithAProjector);
  EXPECT_FALSE(item("HelpMultimediaProjector")->Checked);
}

TEST_F(MenuCommands, ImportingAPictureAndCancellingBeepsAndLeavesTheClipboard) {
  newDocument();
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open();
  clip->cString = "kept";
  clip->close();
  dialogs->files = {nullptr};
  int beeps = Beep::count();
  EXPECT_TRUE(choose("EditImportImageAndPaste"));
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(clip->cString, "kept");
}

TEST_F(MenuCommands, CopyEverythingIntoImageReplacesTheClipboard) {
  newDocument();
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open();
  clip->cString = "before";
  clip->close();
  EXPECT_TRUE(choose("EditCopySpecialImage"));
  EXPECT_TRUE(clip->cPic);
  EXPECT_TRUE(clip->cString.empty());
}
