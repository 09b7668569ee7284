// The shell's side of documents: its menu bar with the registry's placeholders in each language, the
// document of each kind, the new-document dialog's answers, the blank untitled document and the
// knowledge-base template copied only when the dialog asks for a knowledge base.

#include <gtest/gtest.h>

#include "app/actionCentral.h"
#include "app/newDocumentAnswers.h"
#include "app/trovMenuBars.h"
#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/winFactory.h"
#include "planner/plannerAnswers.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovProjectView.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
// The common ground of these tests: an empty document registry, numbering from 0, no recent files,
// and scripted answers for the ordinary dialogs and the new-document dialog. Members that replace
// global values are built before the constructor's body runs.
class ShellDocuments : public FolderTest {
 protected:
  Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  Restore<Integer> numbers{docManagement::nextNumber, 0};
  Restore<std::vector<Ref<FolderItem>>> recents{docManagement::recentList, {}};
  Ref<MenuBar> savedBar = MenuBar::applicationBar();
  ScriptedDialogs dialogs;
  NewDocumentAnswers newDocuments;
  // Documents to be closed at the end of a test. Some that the tests make are never registered, so
  // closing the registered ones would not reach them.
  std::vector<Ref<qelDocument>> kept;
  // A study file of that name in the folder, written by a document of that work name, then closed.
  Ref<FolderItem> studyFile(const Ref<FolderItem>& folder, const String& name, const String& workName) {
    Ref<FolderItem> file = folder->Child(name);
    // The file is made by the real saving code, with the file dialog's answer scripted. That
    // overwrites the list of scripted files, so a test calls this before it sets file answers of
    // its own.
    auto d = trovDocument::createNew(99, nullptr, workName, String());
    dialogs->files = {file};
    EXPECT_TRUE(d->saveAs());
    d->theWindow()->CloseForQuit();
    return file;
  }
  static String pathOf(const Ref<qelDocument>& d) {
    // A null document, one without a file object and one whose file has no place on disk all give
    // an empty path, so tests can compare without checking first.
    return d && d->f && d->f->vf ? d->f->vf->AbsolutePath() : String();
  }
  ShellDocuments() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    // docManagement makes documents through this hook; without it docGetNew would not reach the
    // code under test.
    docManagement::newApplicationDocument = actionCentral::newApplicationDocument;
  }
  void SetUp() override {
    // The base class comes first, as the tests work in the folders it provides, and it is the last
    // to be undone.
    FolderTest::SetUp();
    // One screen of fixed size, so that windows do not depend on the machine running the tests.
    platformTesting::setScreens({{0, 0, 1600, 1000}});
    globTROV::initTROVtranslationDict();
    MenuBar::setApplicationBar(menuBars::forLanguage(0));
  }
  void TearDown() override {
    // Some tests close a kept document themselves, hence the check for a window.
    for (auto& d : kept)
      if (d->theWindow()) d->theWindow()->CloseForQuit();
    kept.clear();
    closeEveryDocument();
    // The old menu bar returns after the documents are closed, so the changes that closing makes
    // to the Window menu fall on the test's own bar.
    MenuBar::setApplicationBar(savedBar);
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }
};
}  // namespace

// Follows one document from its making to its closing, with the Window menu as a second witness,
// then looks at the kinds that give no study document.
TEST_F(ShellDocuments, ANewDocumentIsAStudyDocumentInItsWindowAndQuitsAfterTheSaveQuestion) {
  auto doc = docManagement::docGetNew(0);
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->theWindow());
  // The numbering starts from 0 in this fixture, so the first document is number 1.
  EXPECT_EQ(doc->theWindow()->Title(), "Untitled-1");
  auto study = cast<trovDocument>(doc);
  ASSERT_TRUE(study);
  // It opens on its work-management page.
  EXPECT_EQ(doc->currentView, Ref<qelView>(study->projectView));
  EXPECT_EQ(doc->theCanvas()->theWorld, doc->currentView);
  EXPECT_TRUE(doc->winInterface);
  auto window = MenuBar::applicationBar()->Child("WindowMenu");
  // The open document takes the first place in the menu; after the closing below, the same place
  // reads "No Document".
  EXPECT_EQ(window->Item(0)->Text, "Untitled-1");

  // Changed: closing asks the save question; Cancel keeps it open.
  doc->setChanged(true);
  dialogs->buttons = {DialogButton::Cancel};
  doc->theWindow()->Close();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_TRUE(doc->theWindow());
  // Alternate is the answer that closes without saving: the window goes and the document leaves
  // the registry, with no file given to the dialogs.
  dialogs->buttons = {DialogButton::Alternate};
  doc->theWindow()->Close();
  EXPECT_FALSE(doc->theWindow());
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_EQ(window->Item(0)->Text, "No Document");
  // Kind 2 and beyond make nothing.
  EXPECT_EQ(actionCentral::newApplicationDocument(5, nullptr, 2), nullptr);
  // Kind 1 is a planner; its settings question cancelled, it gets no window.
  {
    // The scripted settings question returns an empty reference, which is how Cancel looks to the
    // planner. The script is limited to this block.
    plannerAnswers::Given cancel{
        {.askSettings = [](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&, const String&) {
          return Ref<someParams>();
        }}};
    Ref<qelDocument> planner = actionCentral::newApplicationDocument(5, nullptr, 1);
    // The cancelled planner is still returned as an object, marked by errorReadingDoc. A caller
    // therefore has to look at that mark and not just for null.
    ASSERT_TRUE(cast<trovAgendaDocument>(planner));
    EXPECT_TRUE(planner->errorReadingDoc);
    EXPECT_FALSE(planner->theWindow());
  }
}

// Checks a table of file, kind and marker. The content of a file outweighs its extension and a
// kind of 0 or 1, while a kind of 2 or more gives nothing even with a good file.
TEST_F(ShellDocuments, TheKindComesFromTheFileOrTheMarkerAndOnlyAStudyDocumentAsksTheDialog) {
  Ref<FolderItem> study = studyFile(rootItem(), "essay.vyx", "Essay");
  // A study document under a planner's extension, to set name and content against each other.
  Ref<FolderItem> studyAsPlanner = studyFile(rootItem(), "essay.agda", "Essay");
  // A planner's store as far as its kind shows: the root record naming the planner's page.
  auto plannerFile = [&](const String& name) {
    // Builds the smallest store that tells its kind: a root record and the planner page's name,
    // with none of a real planner's content.
    auto store = make<ddDepot>();
    auto root = make<ddStuff>();
    root->setGather(store->asIDsystem("TROV_DOCUMENT"));
    root->asIDat("TROV_AGENDA_VIEW");
    auto f = make<ddFile>(store);
    f->linkDirect(rootItem()->Child(name), "", "");
    EXPECT_GT(f->write(), 0);
    return rootItem()->Child(name);
  };
  Ref<FolderItem> planner = plannerFile("week.agda");
  Ref<FolderItem> plannerAsStudy = plannerFile("week.vyx");
  // One answer is enough, since a single row of the table leads to the dialog. The empty Variant
  // is Cancel, so that row makes no document.
  newDocuments.answers = {Variant()};
  // Both flags false means that no document is expected. The questions count how often the
  // new-document dialog is asked, not the planner's settings.
  struct Case {
    const char* label;
    Ref<FolderItem> file;
    Integer kind;
    bool marker;
    bool studyDocument;
    size_t questions;
    bool planner = false;
  };
  const Case cases[] = {
      {"study file, kind -1", study, -1, false, true, 0},
      {"planner file, kind -1", planner, -1, false, false, 0, true},
      {"planner file as a study document", study, 0, true, true, 0},
      // What the file holds tells, whatever its name and the kind asked for.
      {"study file named as a planner, kind 1", studyAsPlanner, 1, false, true, 0},
      {"study file named as a planner, kind -1", studyAsPlanner, -1, false, true, 0},
      {"planner file named as a study document, kind 0", plannerAsStudy, 0, false, false, 0, true},
      {"no file, kind -1: the dialog", nullptr, -1, false, false, 1},
      {"no file, kind -1 with a1.ok: a planner", nullptr, -1, true, false, 0, true},
      {"kind 2", nullptr, 2, false, false, 0},
      {"kind 7 with a file", study, 7, false, false, 0},
  };
  // A new planner's settings question is answered with Cancel.
  plannerAnswers::Given cancel{{.askSettings = [](const Ref<bDate>&, const Ref<bDate>&, const Ref<kbCatalog>&,
                                                  const String&) { return Ref<someParams>(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The marker is a file in the application's folder whose presence matters, not its content.
    // With no file and kind -1 it gives a planner where the dialog would otherwise be asked.
    if (c.marker) testSupport::writeBytes(appFolder()->Child("a1.ok"), "");
    newDocuments.asked.clear();
    Ref<qelDocument> doc = actionCentral::newApplicationDocument(3, c.file, c.kind);
    if (doc) kept.push_back(doc);
    EXPECT_EQ(bool(cast<trovAgendaDocument>(doc)), c.planner);
    // The planner is ruled out explicitly, so the check holds even if a planner document also
    // passes the cast to trovDocument.
    EXPECT_EQ(bool(cast<trovDocument>(doc)) && !cast<trovAgendaDocument>(doc), c.studyDocument);
    if (c.studyDocument) {
      EXPECT_EQ(pathOf(doc), c.file->AbsolutePath());
    }
    EXPECT_EQ(newDocuments.asked.size(), c.questions);
    // Removed after each row, or the marker would change the answer of those that follow.
    appFolder()->Child("a1.ok")->Delete();
  }
  // Making a document through this function does not register it; even the kept ones are absent
  // from the list.
  EXPECT_TRUE(docManagement::documentList.empty());
}

// Goes through the dialog's answers in turn: nothing usable, a template file, and the blank and
// knowledge-base choices when no knowledge-base template exists.
TEST_F(ShellDocuments, TheNewDocumentDialogGivesATemplateCopyOrTheBlankDocument) {
  Ref<FolderItem> folder = rootItem()->Child("Projects");
  ASSERT_TRUE(folder->CreateAsFolder());
  Ref<FolderItem> tmpl = studyFile(folder, "01-Report.vyx", "Report");
  // The bytes are kept from before the copy is made, to be compared after the copy has been
  // changed and saved.
  const String tmplBytes = testSupport::readBytes(tmpl);
  Ref<bDate> today = globTROV::giveMeToday();
  // A clone, because nextDay changes the date it is called on and today is still needed below.
  Ref<bDate> tomorrow = today->clone();
  tomorrow->nextDay(1);

  // Cancel, and answers without a usable type, make nothing.
  newDocuments.answers = {Variant(), Variant(Ref<Object>(make<someParams>()))};
  EXPECT_FALSE(actionCentral::newProjectDocument(4));
  EXPECT_FALSE(actionCentral::newProjectDocument(4));
  ASSERT_EQ(newDocuments.asked.size(), 2u);
  // The dialog is given its starting dates under these two keys: today for the beginning and
  // tomorrow for the end.
  auto begin = newDocuments.asked[0]->Lookup("DATEBEGIN", Variant()).objectAs<bDate>();
  auto end = newDocuments.asked[0]->Lookup("DATEEND", Variant()).objectAs<bDate>();
  ASSERT_TRUE(begin && end);
  // Dates are compared as written out in words, the form that the document's due-date field also
  // shows.
  EXPECT_EQ(begin->longDate(true), today->longDate(true));
  EXPECT_EQ(end->longDate(true), tomorrow->longDate(true));
  EXPECT_TRUE(docManagement::documentList.empty());

  // A template: an untitled numbered copy due tomorrow, no longer tied to the template, not registered.
  newDocuments.answers = {Variant(Ref<Object>(tmpl))};
  auto copy = cast<trovDocument>(actionCentral::newProjectDocument(4));
  ASSERT_TRUE(copy && copy->theWindow());
  // This copy is not in the registry, so it has to be kept here for TearDown to close it.
  kept.push_back(copy);
  EXPECT_EQ(copy->theWindow()->Title(), "Untitled-4");
  EXPECT_EQ(pathOf(copy), "");
  // The name comes from inside the template and is kept, while the title shows the number passed
  // to the call.
  EXPECT_EQ(copy->schoolworkName()->text, "Report");
  EXPECT_EQ(copy->schoolworkDueDate()->text, tomorrow->longDate(true));
  EXPECT_TRUE(docManagement::documentList.empty());
  copy->setChanged(true);
  dialogs->files = {rootItem()->Child("mine.vyx")};
  EXPECT_TRUE(copy->save());
  // The save has gone to mine.vyx, so the template must be the same byte for byte.
  EXPECT_EQ(testSupport::readBytes(tmpl), tmplBytes);

  // Without the knowledge-base template, blank and knowledge base alike: the blank document, registered,
  // due at the date the dialog shows, or at the one typed there.
  const Ref<bDate> typed = make<bDate>(14, 2, 2027);
  // One round: the dialog's choice, the date typed into it or null, and the due date expected from
  // both.
  struct Blank {
    Integer kind;
    Ref<bDate> typed;
    Ref<bDate> due;
  };
  const Blank blanks[] = {
      {2, nullptr, tomorrow}, {3, nullptr, tomorrow}, {2, typed, typed}, {3, typed, typed}};
  // Goes on after the template copy's number 4, so the four titles run from Untitled-5 to
  // Untitled-8.
  Integer n = 5;
  for (const Blank& b : blanks) {
    SCOPED_TRACE(n);
    newDocuments.answers = {Variant(b.kind)};
    // Cleared so that a date scripted for one round cannot be taken by another that types none.
    newDocuments.dueDates.clear();
    if (b.typed) newDocuments.dueDates = {b.typed};
    auto blank = cast<trovDocument>(actionCentral::newProjectDocument(n));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->theWindow()->Title(), "Untitled-" + Str(n));
    EXPECT_EQ(blank->schoolworkName()->text, "School assignment");
    EXPECT_EQ(blank->schoolworkDueDate()->text, b.due->longDate(true));
    EXPECT_FALSE(blank->liveAgenda.lock());
    EXPECT_EQ(docManagement::documentList.back(), Ref<qelDocument>(blank));
    ++n;
  }
  // The four blank documents. The template copy, still open, is not among them.
  EXPECT_EQ(docManagement::documentList.size(), 4u);
}

// The template is put in place first, to show that its mere presence does not change what
// newEmptyDocument makes.
TEST_F(ShellDocuments, TheUntitledDocumentIsBlankThoughTheKnowledgeBaseTemplateIsThere) {
  Ref<bDate> due = make<bDate>(30, 6, 2009);
  studyFile(appFolder(), "KB.vyx", "My knowledge base");
  // An empty name gives the default one; the second document below is given a name and keeps it.
  auto doc = actionCentral::newEmptyDocument(1, due, String());
  ASSERT_TRUE(doc && doc->theWindow());
  EXPECT_EQ(doc->theWindow()->Title(), "Untitled-1");
  EXPECT_EQ(pathOf(doc), "");
  EXPECT_EQ(doc->schoolworkName()->text, "School assignment");
  EXPECT_EQ(doc->schoolworkDueDate()->text, due->longDate(true));
  EXPECT_FALSE(doc->liveAgenda.lock());
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_TRUE(docManagement::recentList.empty());
  auto named = actionCentral::newEmptyDocument(2, due, "Named");
  ASSERT_TRUE(named && named->theWindow());
  EXPECT_EQ(named->theWindow()->Title(), "Untitled-2");
  EXPECT_EQ(named->schoolworkName()->text, "Named");
  EXPECT_EQ(docManagement::documentList.size(), 2u);
  // studyFile has closed its own window, so the two counted here belong to the two new documents.
  EXPECT_EQ(winFactory::docWindows.size(), 2u);
}

// Covers the template's whole use: copied on request, left alone by the blank choice, chosen by
// language, and replaced by a blank document when it cannot be read.
TEST_F(ShellDocuments, TheDialogsKnowledgeBaseChoiceCopiesTheTemplateWhenItCanBeRead) {
  Ref<bDate> tomorrow = globTROV::giveMeToday();
  tomorrow->nextDay(1);
  // "KB.vyx" in English, "BdeC.vyx" in French.
  Ref<FolderItem> kb = studyFile(appFolder(), "KB.vyx", "My knowledge base");
  const String kbBytes = testSupport::readBytes(kb);
  // The knowledge base: an untitled copy due at the date chosen, registered, tied to no planner; the blank
  // choice beside it stays blank.
  newDocuments.answers = {Variant(Integer(3)), Variant(Integer(2))};
  auto copy = cast<trovDocument>(actionCentral::newProjectDocument(1));
  ASSERT_TRUE(copy && copy->theWindow());
  EXPECT_EQ(copy->theWindow()->Title(), "Untitled-1");
  EXPECT_EQ(pathOf(copy), "");
  EXPECT_EQ(copy->schoolworkName()->text, "My knowledge base");
  EXPECT_EQ(copy->schoolworkDueDate()->text, tomorrow->longDate(true));
  EXPECT_FALSE(copy->liveAgenda.lock());
  EXPECT_FALSE(copy->liveSchoolwork.lock());
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  // Unlike the copy of an ordinary template, this one is registered, so TearDown closes it without
  // its being kept.
  EXPECT_EQ(docManagement::documentList[0], Ref<qelDocument>(copy));
  EXPECT_TRUE(docManagement::recentList.empty());
  auto blank = cast<trovDocument>(actionCentral::newProjectDocument(2));
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->schoolworkName()->text, "School assignment");
  EXPECT_EQ(docManagement::documentList.size(), 2u);
  // The copy saved goes to a file of its own, never back to the template.
  copy->setChanged(true);
  dialogs->files = {rootItem()->Child("subject.vyx")};
  EXPECT_TRUE(copy->save());
  // The bytes taken before the copy was made show that saving it has not touched the template.
  EXPECT_EQ(testSupport::readBytes(kb), kbBytes);
  {
    // Language 1 for this block alone. KB.vyx is still there at first, yet no template is found,
    // which shows that the file's name depends on the language.
    Restore<Integer> french{generalUtils::theApplicationLanguage, 1};
    EXPECT_FALSE(globTROV::getKnowledgeBaseTemplateFile());
    ASSERT_TRUE(appFolder()->Child("KB.vyx")->Delete());
    studyFile(appFolder(), "BdeC.vyx", "Ma base");
    ASSERT_TRUE(globTROV::getKnowledgeBaseTemplateFile());
    // The answer is checked by name, as a template left over from the English part would also pass
    // the check for existence.
    EXPECT_EQ(globTROV::getKnowledgeBaseTemplateFile()->Name(), "BdeC.vyx");
  }
  // An unreadable template: a plain blank document in its place, and nothing else left behind.
  testSupport::writeBytes(appFolder()->Child("KB.vyx"), "not a study document");
  newDocuments.answers = {Variant(Integer(3))};
  auto instead = cast<trovDocument>(actionCentral::newProjectDocument(3));
  ASSERT_TRUE(instead && instead->theWindow());
  EXPECT_EQ(instead->theWindow()->Title(), "Untitled-3");
  EXPECT_EQ(instead->schoolworkName()->text, "School assignment");
  // The knowledge-base copy, the blank document and this one. A half-opened copy of the unreadable
  // template would show up as a fourth document here or a fourth window below.
  EXPECT_EQ(docManagement::documentList.size(), 3u);
  EXPECT_EQ(winFactory::docWindows.size(), 3u);
}
