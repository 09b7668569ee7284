// The File, Edit and Special commands on the front window, the undo label, and a shortcut typed into a
// window's Qt menu bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include "app/initCentral.h"
#include "app/menuCommandsFixture.h"
#include "canvas/undoContext.h"

#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiSprite.h"
#include "editing/bClipboard.h"
#include "editing/clipABLE.h"
#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "foundation/someParams.h"
#include "framework/documents/panelTabsABLE.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelNote.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "menus/btnToolOfPanel.h"
#include "planner/kbCatalog.h"
#include "planner/plannerAnswers.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "platform/Beep.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "study/document/hazardable.h"
#include "tools/buttons/toolbarActions.h"
#include "workshop/draw/hazDialog.h"

namespace {
// A change that counts its reversals and can be reversed again and again.
class countedChange : public Object, public undoABLE {
 public:
  Integer undone = 0;
  // Handing back the same context leaves something to do again, so Redo is on after an undo, and
  // `undone` goes up by one at each further reversal.
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override {
    ++undone;
    return change;
  }
};

// Files a change with the undo list through the window's own drawing event. The label becomes the
// tail of the menu text, so "Move" gives "Undo Move". The change is returned so that a test can
// read how often it was reversed.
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
    // Holds the language for this pass only. With the documents closed at the end of the pass, the
    // French round starts from no document and an empty undo list.
    Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
    Ref<qelDocument> doc = newDocument();
    Ref<countedChange> change = recordChange(doc, "Move");
    MenuBar::refresh();
    const String label = lang == 1 ? "Annuler Move" : "Undo Move";
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_EQ(item("EditUndo")->Text, label);
    EXPECT_TRUE(choose("EditUndo"));
    EXPECT_EQ(change->undone, 1);
    // The label and the enabled state are read after a refresh. The undo has emptied the list, so
    // the item must go off while its text stays the one built above.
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
  // No refresh is called between recording the change and typing the key, so the shortcut has to
  // work without the test bringing the menus up to date first.
  platformTesting::typeChord(*window, "Ctrl+Z");
  EXPECT_EQ(change->undone, 1);
  // The mirror shows the disabled item now, and a second Ctrl+Z fires nothing.
  MenuBar::refresh();
  // A mirror line reads menu, " > ", text, then "|" and the shortcut, with "|off" at the end for a
  // disabled item. The search therefore checks label, key and state at once.
  EXPECT_NE(window->menuMirrorText().find("Edit > Undo Move|Ctrl+Z|off"), String::npos)
      << window->menuMirrorText();
  platformTesting::typeChord(*window, "Ctrl+Z");
  // Still 1: a count of 2 would mean the disabled item had fired.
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
  // `rfind` gives the start of the last Help line and `find` the start of the About line. They are
  // equal only when no Help line follows About.
  EXPECT_EQ(shown.rfind("Help > "), shown.find("Help > About Zib! Quarn..."));
  // The line breaks are part of the searched text: Print, Quit and the first Edit line must follow
  // each other directly, so an item added between them fails here.
  EXPECT_NE(shown.find("File > Print|Ctrl+P\nFile > &Quit|Ctrl+Q\nEdit"), String::npos);
  // A second document: every mirror lists both.
  Ref<qelDocument> other = newDocument();
  MenuBar::updateMirrors();
  EXPECT_NE(window->menuMirrorText().find("Window > Untitled-2"), String::npos);
  EXPECT_NE(other->theWindow()->menuMirrorText().find("Window > Untitled-1"), String::npos);
}

TEST_F(MenuCommands, SaveWithoutAWindowAndAFailedSaveAnswerFalse) {
  // No document has been made yet, so there is no front window to save and the command must answer
  // false.
  EXPECT_FALSE(choose("FileSave"));
  Ref<qelDocument> doc = newDocument();
  doc->setChanged(true);
  // Save as into a folder that does not exist is refused.
  dialogs->files = {rootItem()->Child("missing")->Child("page.vyx")};
  EXPECT_FALSE(choose("FileSaveas"));
  // The flag has to survive the failed save. Were it cleared, the document would pass for saved
  // although nothing was written.
  EXPECT_TRUE(doc->changed());
  // Saved, then its file deleted behind the program's back: the save asks where, and cancelled, false.
  Ref<FolderItem> file = rootItem()->Child("page.vyx");
  dialogs->files = {file};
  EXPECT_TRUE(choose("FileSaveas"));
  ASSERT_TRUE(file->Delete());
  doc->setChanged(true);
  // Forgets the questions of the two earlier saves, so that `asked[0]` below is the one put by
  // this save.
  dialogs->asked.clear();
  // A null file is the answer of a cancelled file dialog.
  dialogs->files = {nullptr};
  EXPECT_FALSE(choose("FileSave"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  // The question carries the path of the deleted file, so the lost place is the one proposed for
  // saving again.
  EXPECT_EQ(dialogs->asked[0].message, file->AbsolutePath());
  EXPECT_TRUE(doc->changed());
}

TEST_F(MenuCommands, NewDocumentWithOnlyStudyDocumentsMakesAnUntitledOne) {
  newDocument();
  EXPECT_TRUE(choose("FileNew"));
  ASSERT_EQ(docManagement::documentList.size(), 2u);
  // The list keeps the order of creation: index 0 is the document made by the fixture call, index
  // 1 the one made by the command.
  EXPECT_EQ(docManagement::documentList[1]->theWindow()->Title(), "Untitled-2");
}

TEST_F(MenuCommands, NewDocumentWithAPlannerOpenAddsASchoolWorkToThePlanner) {
  // Kind 1 must have its file type before `docGetNew(1)` below asks for a document of that kind.
  documentPreferredType[1] = make<FileType>("agenda/vyx", ".agda", "QrA1", "Wrx3");
  // Answers the planner's settings question for as long as `settings` lives. It returns the dates
  // it was offered, as names and values in turn, so the planner is created without a dialog
  // waiting for someone.
  plannerAnswers::Given settings{{.askSettings = [](const Ref<bDate>& begin, const Ref<bDate>& end,
                                                    const Ref<kbCatalog>&, const String&) {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(begin),
                                                           Variant("DATEEND"), Variant(end)});
  }}};
  Integer asked = 0;
  // Counts the question and gives the bag back unchanged, like a user who accepts the proposed
  // values. The count later proves that the command asked exactly once.
  plannerAnswers::Given project{{.askNewProject = [&asked](const Ref<someParams>& bag) {
    ++asked;
    return Variant(bag);
  }}};
  Ref<qelDocument> study = newDocument();
  auto planner = cast<trovAgendaDocument>(docManagement::docGetNew(1));
  ASSERT_TRUE(planner && planner->theWindow());
  // The study window is put in front on purpose: the command must find the open planner even when
  // it is not the front window, and the last check then sees it come forward.
  study->theWindow()->Show();
  EXPECT_TRUE(choose("FileNew"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(docManagement::documentList.size(), 2u) << "no new document";
  Ref<qelList> content = planner->agendaView->content().objects();
  // `uBound` is the last index, so 0 means exactly one object in the planner.
  ASSERT_EQ(content->uBound(), 0);
  EXPECT_TRUE(cast<trovSchoolwork>(content->getObj(0)));
  EXPECT_EQ(Window::WindowAt(0), Ref<Window>(planner->theWindow())) << "the planner comes to the front";
}

TEST_F(MenuCommands, ProjectorModeIsApplicationWideAndTheCheckMarkFollows) {
  // Starts from a known false and gives the application-wide flag its former value at the end, so
  // the mode cannot leak into other tests.
  Restore<bool> projector{generalUtils::usedWithAProjector, false};
  newDocument();
  EXPECT_TRUE(choose("HelpMultimediaProjector"));
  EXPECT_TRUE(generalUtils::usedWithAProjector);
  // Read straight after the choice, with no refresh by the test, so the check mark must already
  // agree with the flag when `choose` returns.
  EXPECT_TRUE(item("HelpMultimediaProjector")->Checked);
  EXPECT_TRUE(choose("HelpMultimediaProjector"));
  EXPECT_FALSE(generalUtils::usedWithAProjector);
  EXPECT_FALSE(item("HelpMultimediaProjector")->Checked);
}

TEST_F(MenuCommands, ImportingAPictureAndCancellingBeepsAndLeavesTheClipboard) {
  newDocument();
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // The text is written between `open` and `close`, and read back at the end to prove that a
  // cancelled import did not touch it.
  clip->open();
  clip->cString = "kept";
  clip->close();
  dialogs->files = {nullptr};
  // The beep counter runs on from whatever came before, so the test compares with its value here
  // and not with a fixed number.
  int beeps = Beep::count();
  // A cancelled import still counts as a handled command: the answer is true and the beep alone
  // tells the user.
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
  // The old text must go when the picture comes in. If "before" stayed beside it, the clipboard
  // would hold two unrelated contents.
  EXPECT_TRUE(clip->cString.empty());
}

namespace {
// An editor that takes the clipboard commands and records them; it takes a paste only when told.
class recordingEditor : public uiSprite, public focusABLE, public clipABLE {
 public:
  // Points to the fixture's list and must be set before a command arrives, because `note` writes
  // through it without a check.
  std::vector<String>* calls = nullptr;
  bool takesPaste = false;
  bool focusGetting(const Ref<uiEvent>&) override { return true; }
  void focusLoosing(const Ref<uiEvent>&) override {}
  bool keyDown(const Ref<uiEvent>&, const String&) override { return false; }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
  bool clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("editor copy"); }
  bool clipCut(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("editor cut"); }
  bool clipPaste(const Ref<uiEvent>&, const Ref<bClipboard>&) override {
    // `note` stands first and answers true, so a refused paste is recorded too and `takesPaste`
    // alone decides the result.
    return note("editor paste") && takesPaste;
  }
  // Constantly true, so that no command is held back for want of a selection.
  bool isSomethingSelected() override { return true; }
  bool isSomethingThere() override { return true; }
  bool clipClear(const Ref<uiEvent>&) override { return note("editor clear"); }
  bool clipDuplicate(const Ref<uiEvent>&) override { return note("editor dup"); }
  // Select all and deselect have no answer to give, so the result of `note` is dropped.
  void selectAll(const Ref<uiEvent>&) override { note("editor select all"); }
  void selectClear(const Ref<uiEvent>&) override { note("editor deselect"); }

 private:
  bool note(const String& what) {
    calls->push_back(what);
    return true;
  }
};

// A page with objects selected that records the clipboard commands and exports a known text.
class recordingPage : public qelView {
 public:
  std::vector<String>* calls = nullptr;
  bool takesPaste = false;
  bool clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("page copy"); }
  bool clipCut(const Ref<uiEvent>&, const Ref<bClipboard>&) override { return note("page cut"); }
  bool clipPaste(const Ref<uiEvent>&, const Ref<bClipboard>&) override {
    // The same order as in the editor: record first, then answer, so a test sees that the page was
    // asked even when it refuses.
    return note("page paste") && takesPaste;
  }
  bool isSomethingSelected() override { return true; }
  bool clipClear(const Ref<uiEvent>&) override { return note("page clear"); }
  bool clipDuplicate(const Ref<uiEvent>&) override { return note("page dup"); }
  // Accented letters and a bare return are chosen so that the export test can tell both the
  // encoding and the line ending from the bytes of the file.
  String exportAsTXT(const Ref<uiEvent>&) override { return "Élève\rcafé"; }

 private:
  bool note(const String& what) {
    calls->push_back(what);
    return true;
  }
};

// Puts a recording page in place of the front document's own page, so that real menu commands end
// in recorders. The editor is made too, but takes part only once `editing` is called.
class PageCommands : public MenuCommands {
 protected:
  // Shared by the page and the editor, so the order in which the two were asked can be read from
  // one list.
  std::vector<String> calls;
  Ref<qelDocument> doc;
  Ref<uiCanvas> canvas;
  // The document's own page, kept here to be put back in `TearDown`.
  Ref<uiLayer> shown;
  Ref<recordingPage> page = make<recordingPage>();
  Ref<recordingEditor> editor = make<recordingEditor>();
  void SetUp() override {
    MenuCommands::SetUp();
    doc = newDocument();
    canvas = doc->theCanvas();
    shown = canvas->theWorld;
    page->calls = &calls;
    editor->calls = &calls;
    canvas->theWorld = page;
  }
  // The canvas gets its own page back, and loses the editor, before the base class tears down, so
  // that work never meets the recorders.
  void TearDown() override {
    canvas->theEditor = nullptr;
    canvas->theWorld = shown;
    MenuCommands::TearDown();
  }
  // Setting `theEditor` is what makes the canvas count as editing a text; a null there ends it.
  void editing() { canvas->theEditor = editor; }
  // Chooses one item and returns only the calls it caused, since the list is emptied first. It
  // also expects the command to count as handled, even when a paste is refused on both sides.
  std::vector<String> after(const String& itemName) {
    calls.clear();
    EXPECT_TRUE(choose(itemName)) << itemName;
    return calls;
  }
};
}  // namespace

TEST_F(PageCommands, WhileATextIsEditedCopyCutClearAndDuplicateActOnTheTextOnly) {
  editing();
  using V = std::vector<String>;
  EXPECT_EQ(after("EditCopy"), V{"editor copy"});
  EXPECT_EQ(after("EditCut"), V{"editor cut"});
  EXPECT_EQ(after("EditClear"), V{"editor clear"});
  // The item is chosen without a refresh, and Duplicate reaches the editor. A refresh during
  // editing turns the same item off, as a later test checks.
  EXPECT_EQ(after("EditDuplicate"), V{"editor dup"});
  EXPECT_EQ(after("EditSelectAll"), V{"editor select all"});
  // No editor: the page takes them.
  canvas->theEditor = nullptr;
  EXPECT_EQ(after("EditCopy"), V{"page copy"});
  EXPECT_EQ(after("EditDuplicate"), V{"page dup"});
}

TEST_F(PageCommands, PasteTriesTheEditorThenThePageThenBeeps) {
  struct Case {
    bool editor, editorTakes, pageTakes;
    std::vector<String> calls;
    int beeps;
  };
  // Second row, for example: the editor is asked and refuses, the page is asked and takes it, so
  // two calls and no beep. In the third row the page refuses too, which gives the one beep.
  const Case cases[] = {
      {true, true, true, {"editor paste"}, 0},
      {true, false, true, {"editor paste", "page paste"}, 0},
      {true, false, false, {"editor paste", "page paste"}, 1},
      {false, false, true, {"page paste"}, 0},
      {false, false, false, {"page paste"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.editor << c.editorTakes << c.pageTakes);
    canvas->theEditor = c.editor ? Ref<focusABLE>(editor) : nullptr;
    editor->takesPaste = c.editorTakes;
    page->takesPaste = c.pageTakes;
    // Taken anew for each row, so the difference below counts the beeps of this paste alone.
    const int beeps = Beep::count();
    EXPECT_EQ(after("EditPaste"), c.calls);
    EXPECT_EQ(Beep::count() - beeps, c.beeps);
  }
}

TEST_F(PageCommands, TheMenuAndTheToolbarShareOneCaseBlindClipboardCommand) {
  editing();
  page->takesPaste = true;
  Ref<uiEvent> ev = doc->theWindow()->evDraw();
  std::vector<std::vector<String>> seen;
  // Each spelling goes once through the menu's function and once through the toolbar's. With the
  // menu item itself that makes seven recorded lists, which must all be equal.
  for (const char* operation : {"paste", "Paste", "PASTE"}) {
    calls.clear();
    actionCentral::actionEditClipboard(ev, operation, nullptr);
    seen.push_back(calls);
    calls.clear();
    toolbarActions::doEditClipboard(ev, operation, nullptr);
    seen.push_back(calls);
  }
  seen.push_back(after("EditPaste"));
  // The editor keeps its default refusal and the page takes the paste, so a shared command must
  // leave both calls in this order.
  for (const auto& s : seen) EXPECT_EQ(s, (std::vector<String>{"editor paste", "page paste"}));
}

TEST_F(PageCommands, TheExportsWriteTheFrontPage) {
  Ref<FolderItem> txt = rootItem()->Child("page.txt");
  Ref<FolderItem> png = rootItem()->Child("page.png");
  // The dialogs give these answers in turn, so the order must match the two exports below: text
  // first, picture second.
  dialogs->files = {txt, png};
  EXPECT_TRUE(choose("ExporterSousTXT"));
  EXPECT_TRUE(choose("ExporterSousPNG"));
  auto bytes = testSupport::readBytes;
  // The text in UTF-8, its lines ended by returns.
  EXPECT_EQ(bytes(txt), "\xC3\x89l\xC3\xA8ve\rcaf\xC3\xA9");
  // Reading the bytes back as a picture proves a usable PNG without tying the test to exact file
  // contents.
  Ref<Picture> pic = PNGu::GetPicture(bytes(png), 0);
  ASSERT_TRUE(pic);
  EXPECT_GT(pic->Width(), 0);
}

TEST_F(MenuCommands, SaveAsOntoTheFileOfAnotherOpenDocumentIsRefusedAndBothStayAsTheyWere) {
  Ref<qelDocument> first = newDocument();
  Ref<FolderItem> file = rootItem()->Child("shared.vyx");
  dialogs->files = {file};
  ASSERT_TRUE(choose("FileSaveas"));
  // Kept to show at the end that the refused save wrote nothing into the first document's file.
  const Integer length = file->Length();
  Ref<qelDocument> second = newDocument();
  second->setChanged(true);
  // The commands act on the front window. Were the first document still in front, the save below
  // would go to its own file and be allowed.
  ASSERT_EQ(Window::WindowAt(0), Ref<Window>(second->theWindow()));
  dialogs->asked.clear();
  // The same path written another way still names the same file.
  dialogs->files = {rootItem()->Child("shared.vyx")};
  EXPECT_FALSE(choose("FileSaveas"));
  // Two questions in order: the file dialog, then the message that refuses the choice.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  EXPECT_NE(dialogs->asked[1].message.find("ZQLA002"), String::npos) << dialogs->asked[1].message;
  EXPECT_TRUE(second->changed());
  EXPECT_EQ(second->theWindow()->Title(), "Untitled-2");
  // The file must still belong to the first document; a refused save may not move the registration
  // to the second.
  EXPECT_EQ(docManagement::documentIsRegistered(file), first);
  EXPECT_EQ(file->Length(), length);
  // Its own file again is no other document's: saving as onto it is allowed.
  first->setChanged(true);
  first->theWindow()->Show();
  dialogs->files = {file};
  EXPECT_TRUE(choose("FileSaveas"));
  EXPECT_FALSE(first->changed());
}

TEST_F(MenuCommands, TheFrenchQuitBringsTheWindowsForwardThenQuits) {
  Restore<Integer> french{generalUtils::theApplicationLanguage, 1};
  // Rebuilds the menus in French. The items are looked up only afterwards, so that the test holds
  // the one now in the bar.
  actionCentral::initMenus(1);
  initCentral::wire();
  std::vector<String> steps;
  // The recorders go in after `wire`, so that nothing it sets can replace them. They are declared
  // after `steps`, which they write to, and so are gone before it is.
  Restore<std::function<void()>> bring{menuBars::bringOtherWindowToFront, [&] { steps.push_back("bring"); }};
  Restore<std::function<void()>> quit{QuitMenuItem::quitRequest, [&] { steps.push_back("quit"); }};
  Ref<MenuItem> quitItem = item("FileQuit");
  ASSERT_TRUE(cast<trovQuitMenu>(quitItem));
  EXPECT_EQ(quitItem->Text, "&Quitter");
  // Its action answers false: the quit runs the close sequence, not a command.
  EXPECT_FALSE(quitItem->Action());
  EXPECT_EQ(steps, (std::vector<String>{"bring", "quit"}));
  // Until the start-up gives it a body, nothing is brought forward and the quit still comes.
  menuBars::bringOtherWindowToFront = nullptr;
  steps.clear();
  MenuBar::choose(quitItem);
  EXPECT_EQ(steps, (std::vector<String>{"quit"}));
}

TEST_F(PageCommands, DuplicateIsOffWhileATextIsEditedAndTheEditItemsFollowTheEditor) {
  MenuBar::refresh();
  EXPECT_TRUE(enabled("EditDuplicate"));
  // Paste as link needs a text editor, not merely a selected object, so it is off for the page and
  // on once `editing` has been called.
  EXPECT_FALSE(enabled("EditPasteAsLink"));
  editing();
  MenuBar::refresh();
  EXPECT_FALSE(enabled("EditDuplicate"));
  EXPECT_TRUE(enabled("EditCopy"));
  EXPECT_TRUE(enabled("EditCut"));
  EXPECT_TRUE(enabled("EditClear"));
  EXPECT_TRUE(enabled("EditPasteAsLink"));
  // A dialog sprite shown: the file items go off, the Edit items still follow the editor.
  canvas->theDialog = make<uiSprite>();
  MenuBar::refresh();
  for (const char* off : {"FileClose", "FileSave", "FileSaveas", "FilePageSetup", "FilePrint"})
    EXPECT_FALSE(enabled(off)) << off;
  EXPECT_TRUE(enabled("EditCopy"));
  EXPECT_FALSE(enabled("EditDuplicate"));
  // Taken away again so that the dialog sprite is not left on the canvas for the teardown.
  canvas->theDialog = nullptr;
}

TEST_F(MenuCommands, TheStyleCommandsWorkOnThePagesSelection) {
  Ref<qelDocument> doc = newDocument();
  Ref<uiCanvas> canvas = doc->theCanvas();
  Ref<uiLayer> shown = canvas->theWorld;
  Ref<qelView> view = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = view;
  Ref<uiEvent> ev = doc->theWindow()->evDraw();
  Ref<qelNote> a = view->noteCreate(ev, 20, 20);
  view->contentObjectInsert(a, -1);
  Ref<qelNote> b = view->noteCreate(ev, 300, 20);
  view->contentObjectInsert(b, -1);
  // Only the first note is selected. The second stays plain and later shows that Paste Style
  // really carried the style across.
  view->selectAdd(a);
  auto bold = [&](const Ref<qelNote>& note) {
    return note->styleExtract(ev, nullptr)->thisAsBoolean("bold");
  };
  // The page reads its selection's style at each drawing; the menu commands come between drawings.
  auto choice = [&](const Ref<MenuItem>& it) {
    view->omniStyleExtract(ev);
    return actionCentral::actionCentralizedMenus(it);
  };
  // Bold toggles: once bold, twice plain again.
  auto styleBold = make<centralizedMenuItem>("Gras", "StyleBold");
  ASSERT_FALSE(bold(a));
  EXPECT_TRUE(choice(styleBold));
  EXPECT_TRUE(bold(a));
  EXPECT_TRUE(choice(styleBold));
  EXPECT_FALSE(bold(a));
  // A third Bold leaves the note bold, so the copied style differs from the plain second note and
  // pasting it has a visible effect.
  EXPECT_TRUE(choice(styleBold));
  // Copy Style after Copy: the clipboard holds the style alone, and Paste pastes nothing.
  EXPECT_TRUE(choice(item("EditCopy")));
  EXPECT_TRUE(choice(item("EditCopyStyle")));
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  EXPECT_TRUE(clip->cStyle);
  // The last index before the paste; an unchanged value afterwards means that no object was added.
  const Integer objects = view->content().objects()->uBound();
  EXPECT_TRUE(choice(item("EditPaste")));
  EXPECT_EQ(view->content().objects()->uBound(), objects);
  // Paste Style gives the other note the copied style.
  view->selectClear(ev);
  view->selectAdd(b);
  EXPECT_FALSE(bold(b));
  EXPECT_TRUE(choice(item("EditPasteStyle")));
  EXPECT_TRUE(bold(b));
  canvas->theWorld = shown;
}

TEST_F(MenuCommands, TheEnglishAndFrenchBarsOfAStudyWindowWithTheEditMenuOpen) {
  for (Integer lang : {0, 1}) {
    Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
    // The bar is built again for each language, before the window is made and shown, so the
    // picture has the right titles.
    actionCentral::initMenus(lang);
    initCentral::wire();
    Ref<qelDocument> doc = newDocument();
    Ref<qelDocWindow> window = doc->theWindow();
    window->Show();
    Ref<Picture> pic = window->pictureWithMenuOpen(lang == 1 ? "Edition" : "Edit");
    ASSERT_TRUE(pic);
    // The open menu may reach beyond the window, so the picture can be wider but never narrower
    // than the window.
    EXPECT_GE(pic->Width(), window->Width());
    // One file name for each language, so the French picture does not overwrite the English one.
    testSupport::saveLook(pic, lang == 1 ? "menus_fr_edit.png" : "menus_en_edit.png");
    closeEveryDocument();
  }
}

TEST_F(MenuCommands, ShowStylePanelTwiceHidesItAgain) {
  Ref<qelDocument> doc = newDocument();
  ASSERT_TRUE(doc);
  // The cast gives null when the window's interface has no panel tabs, and the assertion then
  // stops the test before `chrome` is used.
  auto* chrome = dynamic_cast<panelTabsABLE*>(doc->winInterface.get());
  ASSERT_TRUE(chrome);
  Ref<btnToolOfPanel> tab = chrome->stylePanelTab();
  ASSERT_TRUE(tab);
  auto ev = make<uiEvent>(doc->theWindow()->theCanvas());
  EXPECT_FALSE(tab->panelShown(ev));
  EXPECT_TRUE(choose("FormatShowStylePalette"));
  EXPECT_TRUE(tab->panelShown(ev));
  // The same item shows and hides: the first choice opens the panel, and this one must find it
  // open and close it.
  EXPECT_TRUE(choose("FormatShowStylePalette"));
  EXPECT_FALSE(tab->panelShown(ev));
}

namespace {
// An owner of the random draw that takes nothing.
class quietDrawOwner : public Object, public hazardable {
 public:
  void hazardHasHappened(Integer, const String&, const Ref<hazCard>&, const Ref<hazCard>&) override {}
};
}  // namespace

TEST_F(MenuCommands, WhileTheDrawDialogShowsMenuShortcutsStillReachTheBarAndOtherKeysReachTheDialog) {
  Ref<qelDocument> doc = newDocument();
  Ref<qelDocWindow> window = doc->theWindow();
  window->Show();
  ASSERT_TRUE(window->menuBar());
  Ref<uiCanvas> canvas = window->theCanvas();
  ASSERT_TRUE(canvas);
  // Recorded before the dialog opens, so that Ctrl+Z has something to undo while the dialog is on
  // screen.
  Ref<countedChange> change = recordChange(doc, "Move");

  // Opened, drawn once and ticked until the stage is frozen behind it.
  Ref<hazDialog> dialog = hazDialog::create(make<quietDrawOwner>());
  auto ev = make<uiEvent>(canvas);
  dialog->screenGrabControl(ev);
  Ref<Picture> shown = Picture::create(canvas->Width(), canvas->Height(), 32);
  Ref<Picture> found = Picture::create(canvas->Width(), canvas->Height(), 32);
  auto g = make<bGraphics>(shown->Graphics(), make<bGContext>());
  auto finder = make<bGraphics>(found->Graphics(), make<bGContext>());
  finder->initIDALL();
  // At most two rounds of drawing and ticking, ending early at phase 1. The bound keeps a dialog
  // that never gets there from hanging the test; the assertion below reports it.
  for (int frame = 0; frame < 2 && dialog->phase < 1; ++frame) {
    dialog->draw(ev, g, finder);
    dialog->nextFrame(ev);
  }
  ASSERT_EQ(dialog->phase, 1);

  platformTesting::typeChord(*window, "Ctrl+Z");
  EXPECT_EQ(change->undone, 1);
  // The shortcut was used by the menu bar and the dialog stayed open, so the key did not reach
  // both.
  EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(dialog));
  // A plain key goes to the dialog, which closes on Escape.
  platformTesting::typeChord(*window, "Esc");
  EXPECT_FALSE(canvas->theDialog);
}

TEST_F(MenuCommands, TheDesktopsKeysSaveAsHelpAndTheMenuTitlesAccessLetters) {
  Ref<qelDocument> doc = newDocument();
  Ref<qelDocWindow> window = doc->theWindow();
  window->Show();
  MenuBar::refresh();
  const String shown = window->menuMirrorText();
  EXPECT_NE(shown.find("File > Save as...|Ctrl+Shift+S"), String::npos) << shown;
  // An item with more than one shortcut shows them in one field, parted by a comma and a space.
  EXPECT_NE(shown.find("Help > Ask Mirebo for Advice|Ctrl+H, F1"), String::npos) << shown;
  // Redo keeps the label of the last change it named, so only the start of its label counts.
  const size_t redo = shown.find("Edit > Redo");
  ASSERT_NE(redo, String::npos) << shown;
  // Cuts out the Redo line alone, so the shortcuts and "off" cannot be matched on another item's
  // line. Without a line break after it, `substr` would simply run to the end of the text.
  const String redoLine = shown.substr(redo, shown.find('\n', redo) - redo);
  EXPECT_NE(redoLine.find("|Ctrl+Shift+Z, Ctrl+Y|off"), String::npos) << shown;
  // Ctrl+Shift+S asks where to save, as the item does.
  dialogs->files = {nullptr};
  platformTesting::typeChord(*window, "Ctrl+Shift+S");
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  // Alt and a title's letter open that menu.
  platformTesting::typeChord(*window, "Alt+F");
  // Qt gives the popup open at this moment, so a null here means that Alt+F opened no menu.
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  auto* menu = qobject_cast<QMenu*>(popup);
  ASSERT_NE(menu, nullptr);
  // The title still holds its access-letter mark. It is removed from the returned copy, so the
  // menu itself is unchanged.
  EXPECT_EQ(menu->title().remove('&').toStdString(), "File");
  // An open popup would stay the active one and could take the keys of later tests.
  menu->close();
}
