// The study document of a planner's school work or subject item: its window brought back, its file
// opened, found again beside a moved planner or made anew; what a planner's path may open; the planner
// window; and the changed documents shown before quitting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "foundation/bDate.h"
#include "framework/documents/docManagement.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/trovSchoolwork.h"
#include "platform/Beep.h"
#include "platform/Window.h"
#include "study/document/studyDocumentSupport.h"

namespace {
using studyDocumentTest::StudyDocuments;
using testSupport::Restore;

// A planner document as the school works see it: a document of the planner kind in its own window.
class plannerStandIn : public qelDocument {
 public:
  plannerStandIn() { docType = 1; }
};
// The planner page that holds the school works, with its subject catalog.
class subjectsPage : public qelView, public globTROV::knowledgeBasesABLE {
 public:
  Ref<kbCatalog> catalog = make<kbCatalog>();
  Ref<kbCatalog> knowledgeBases() override { return catalog; }
};

class SchoolworkDocuments : public StudyDocuments {
 protected:
  Restore<std::vector<Ref<FolderItem>>> recents{docManagement::recentList, {}};
  Restore<decltype(globTROV::newEmptyStudyDocument)> blank{
      globTROV::newEmptyStudyDocument,
      [this](Integer number, const Ref<bDate>& due, const String& name) -> Ref<qelDocument> {
        ++blankDocuments;
        blankDue = due;
        auto d = trovDocument::createNew(number, due, name, String());
        made.push_back(d);
        docManagement::documentRegister(d);
        return d;
      }};
  Integer blankDocuments = 0;
  Ref<bDate> blankDue;
  Ref<subjectsPage> page = make<subjectsPage>();
  Ref<plannerStandIn> planner;

  void TearDown() override {
    if (planner && planner->theWindow()) planner->theWindow()->CloseForQuit();
    for (auto& d : docManagement::documentList) d->hasChanged = false;
    for (const Ref<qelDocument>& d : std::vector(docManagement::documentList))
      if (d->theWindow()) d->theWindow()->CloseForQuit();
    StudyDocuments::TearDown();
  }

  Ref<FolderItem> folder(const String& path) {
    std::filesystem::create_directories(root + "/" + path);
    return make<FolderItem>(root + "/" + path);
  }
  // A study file written at the path below the test folder (its folders made), its document closed.
  Ref<FolderItem> studyFile(const String& folderPath, const String& name) {
    Ref<FolderItem> file = folder(folderPath)->Child(name);
    auto d = newDocument();
    dialogs->files = {file};
    EXPECT_TRUE(d->saveAs());
    d->theWindow()->CloseForQuit();
    return file;
  }
  // The planner open from "<folder>/Week.agda", and the event of its window.
  Ref<uiEvent> plannerIn(const String& folderPath) {
    planner = qelDocument::create<plannerStandIn>(Integer(1));
    planner->f->vf = folder(folderPath)->Child("Week.agda");
    testSupport::writeBytes(planner->f->vf, "");
    Ref<uiCanvas> c = planner->theCanvas();
    if (!c->eventDraw) c->snapEventDraw();
    return c->eventDraw;
  }
  Ref<trovSchoolwork> work() { return make<trovSchoolwork>(page); }
  Ref<trovSchoolwork> subjectItem(Integer k) {
    auto w = work();
    w->KBnumber = 1;
    w->userMatterAssociated = {k};
    return w;
  }
  static Ref<trovDocument> documentOf(const Ref<Window>& w) {
    auto dw = cast<qelDocWindow>(w);
    return dw ? cast<trovDocument>(dw->theDocument.lock()) : nullptr;
  }
  static String pathOf(const Ref<qelDocument>& d) {
    return d && d->f && d->f->vf ? d->f->vf->AbsolutePath() : String();
  }
};
}  // namespace

TEST_F(SchoolworkDocuments, ASavedPathIsFoundBesideTheMovedPlannerInProjectsElseInKB) {
  struct Case {
    const char* saved;
    const char* besides;  // the folders beside the planner holding Essay.vyx: "P" Projects, "K" KB
    const char* foundIn;  // "" nothing found
  };
  const Case cases[] = {
      {"Disk:Users:pupil:Planner:Projects:Essay.vyx", "P", "Projects"},
      {"C:\\Planner\\Projects\\Essay.vyx", "P", "Projects"},
      {"/Volumes/Disk/Planner/Projects/Essay.vyx", "P", "Projects"},
      {"Disk:Users:pupil:Planner:KB:Essay.vyx", "K", "KB"},
      {"Disk:Users:pupil:Planner:KB:Essay.vyx", "PK", "Projects"},
      // Only "Projects" is searched when it exists, even when the file lies in "KB".
      {"C:\\Planner\\KB\\Essay.vyx", "pK", ""},
      {"Essay.vyx", "P", ""},
      {"Disk:Planner:Projects:Other.vyx", "P", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    const String where = "moved" + std::to_string(++n);
    const String besides = c.besides;
    if (besides.find('P') != String::npos) studyFile(where + "/Projects", "Essay.vyx");
    if (besides.find('p') != String::npos) folder(where + "/Projects");
    if (besides.find('K') != String::npos) studyFile(where + "/KB", "Essay.vyx");
    Ref<uiEvent> ev = plannerIn(where);
    Ref<FolderItem> found = globTROV::swLocateFileAdaptively(ev, c.saved);
    if (String(c.foundIn).empty()) {
      EXPECT_FALSE(found) << found->AbsolutePath();
    } else {
      ASSERT_TRUE(found);
      EXPECT_EQ(found->AbsolutePath(), root + "/" + where + "/" + c.foundIn + "/Essay.vyx");
      // Without the planner's window there is nowhere to look beside it.
      EXPECT_FALSE(globTROV::swLocateFileAdaptively(nullptr, c.saved));
    }
    planner->theWindow()->CloseForQuit();
  }
}

TEST_F(SchoolworkDocuments, APathThatStillResolvesIsTakenAsItStands) {
  Ref<FolderItem> kept = studyFile("kept", "Essay.vyx");
  studyFile("moved/Projects", "Essay.vyx");
  Ref<uiEvent> ev = plannerIn("moved");
  Ref<FolderItem> found = globTROV::swLocateFileAdaptively(ev, kept->AbsolutePath());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->AbsolutePath(), kept->AbsolutePath());
  // Its folder still there but the file deleted: not searched beside the planner.
  ASSERT_TRUE(kept->Delete());
  EXPECT_FALSE(globTROV::swLocateFileAdaptively(ev, kept->AbsolutePath()));
}

TEST_F(SchoolworkDocuments, APlannersPathOpensOnlyAPlainStudyDocument) {
  studyFile("moved/Projects", "Essay.vyx");
  folder("moved/Projects/Folder.vyx");
  Ref<FolderItem> tool = folder("moved/Projects")->Child("tool");
  testSupport::writeBytes(tool, "#!/bin/sh\n");
  ::chmod(tool->AbsolutePath().c_str(), 0755);
  Ref<uiEvent> ev = plannerIn("moved");
  const String unsafe[] = {
      "Disk:Planner:Projects:..",
      "C:\\Planner\\Projects\\.",
      "Disk:Planner:Projects:Folder.vyx",
      "Disk:Planner:Projects:tool",
      root + "/moved/Projects/Folder.vyx",
      root + "/moved/Projects/tool",
      root + "/moved/Projects/..",
      "Disk:Planner:x/../Projects/Essay.vyx",
      "Disk:Planner:Projects:",
  };
  for (const String& path : unsafe) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(globTROV::swLocateFileAdaptively(ev, path));
    // The school work then falls through to a new document; nothing is opened from the path.
    auto w = work();
    w->projectFilePathSaved->text = path;
    const Integer before = blankDocuments;
    // The pupil is told the document was not found and chooses a new one.
    dialogs->answer(generalUtils::MU("swMovedNew"));
    globTROV::swShowProjectFile(ev, w);
    EXPECT_EQ(blankDocuments, before + 1);
    EXPECT_FALSE(w->projectFile);
  }
  for (const Ref<qelDocument>& d : docManagement::documentList) EXPECT_EQ(pathOf(d), "");
  // A file given directly that is not a study document opens nothing either.
  const size_t registered = docManagement::documentList.size();
  globTROV::swOpenProjectFile(work(), tool, make<bDate>(1, 6, 2009), false);
  EXPECT_EQ(docManagement::documentList.size(), registered);
}

TEST_F(SchoolworkDocuments, AWorkOpensItsFileOnceThenBringsItsWindowBack) {
  Ref<FolderItem> essay = studyFile("work", "Essay.vyx");
  auto w = work();
  w->projectFile = essay;
  globTROV::swShowProjectFile(nullptr, w);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  auto doc = cast<trovDocument>(docManagement::documentList[0]);
  ASSERT_TRUE(doc && doc->theWindow());
  EXPECT_EQ(pathOf(doc), essay->AbsolutePath());
  EXPECT_EQ(w->liveWindow.lock(), Ref<Window>(doc->theWindow()));
  EXPECT_EQ(doc->liveSchoolwork.lock(), Ref<Object>(w));
  EXPECT_EQ(doc->liveAgenda.lock(), Ref<Object>(page));
  ASSERT_EQ(docManagement::recentList.size(), 1u);
  EXPECT_EQ(docManagement::recentList[0]->AbsolutePath(), essay->AbsolutePath());
  // Another window in front; the second click brings the work's window back and opens nothing.
  auto other = newDocument();
  ASSERT_EQ(Window::WindowAt(0), Ref<Window>(other->theWindow()));
  globTROV::swShowProjectFile(nullptr, w);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(Window::WindowAt(0), Ref<Window>(doc->theWindow()));
  // Its document closed, the work forgets the window.
  doc->theWindow()->CloseForQuit();
  EXPECT_FALSE(w->liveWindow.lock());
}

TEST_F(SchoolworkDocuments, ADocumentOpenedThroughFileOpenIsBroughtForwardNotOpenedTwice) {
  Ref<FolderItem> essay = studyFile("work", "Essay.vyx");
  Restore<docManagement::DocumentMaker> maker{
      docManagement::newApplicationDocument, [](Integer, const Ref<FolderItem>& f, Integer) {
        return Ref<qelDocument>(trovDocument::open(f, nullptr, String()));
      }};
  docManagement::documentOpen(essay, 0);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  Ref<qelDocument> opened = docManagement::documentList[0];
  auto front = newDocument();
  // The planner's own reference to the file: another object of the same path.
  auto w = work();
  w->projectFile = make<FolderItem>(essay->AbsolutePath());
  globTROV::swShowProjectFile(nullptr, w);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(Window::WindowAt(0), Ref<Window>(opened->theWindow()));
  EXPECT_EQ(w->liveWindow.lock(), Ref<Window>(opened->theWindow()));
  EXPECT_EQ(cast<trovDocument>(opened)->liveSchoolwork.lock(), Ref<Object>(w));
}

TEST_F(SchoolworkDocuments, TheSourcesOfAWorkAreTriedInTurn) {
  // A template copy: untitled, detached from the template, not a recent file, due at the work's end.
  Ref<FolderItem> tmpl = studyFile("templates", "Report.vyx");
  auto w = work();
  w->templateFile = tmpl;
  globTROV::swShowProjectFile(nullptr, w);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  auto copy = cast<trovDocument>(docManagement::documentList[0]);
  ASSERT_TRUE(copy && copy->theWindow());
  EXPECT_EQ(pathOf(copy), "");
  EXPECT_EQ(copy->theWindow()->Title().substr(0, 9), "Untitled-");
  EXPECT_TRUE(docManagement::recentList.empty());
  EXPECT_EQ(copy->schoolworkDueDate()->text, w->dateEnd->longDate(true));
  EXPECT_EQ(w->liveWindow.lock(), Ref<Window>(copy->theWindow()));
  // The saved template path found beside the planner, then the saved project path tried first again.
  studyFile("moved/Projects", "Report.vyx");
  Ref<uiEvent> ev = plannerIn("moved");
  auto w2 = work();
  w2->projectFilePathSaved->text = "Disk:Planner:Projects:Missing.vyx";
  w2->templateFilePathSaved->text = "Disk:Planner:Projects:Report.vyx";
  // Asked once whether to look for the missing document, though its path is tried twice.
  dialogs->answer(generalUtils::MU("swMovedNew"));
  dialogs->asked.clear();
  globTROV::swShowProjectFile(ev, w2);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "messageDialog");
  ASSERT_TRUE(w2->templateFile);
  EXPECT_EQ(w2->templateFile->AbsolutePath(), root + "/moved/Projects/Report.vyx");
  EXPECT_FALSE(w2->projectFile);
  EXPECT_EQ(docManagement::documentList.size(), 2u);
  EXPECT_EQ(blankDocuments, 0);
  // Neither files nor paths: a new untitled document due at the work's end.
  auto w3 = work();
  globTROV::swShowProjectFile(ev, w3);
  EXPECT_EQ(blankDocuments, 1);
  ASSERT_TRUE(blankDue);
  EXPECT_EQ(blankDue->longDate(true), w3->dateEnd->longDate(true));
  EXPECT_EQ(w3->liveWindow.lock(), Ref<Window>(docManagement::documentList.back()->theWindow()));
}

TEST_F(SchoolworkDocuments, AMovedDocumentLookedForMustBeAStudyDocumentAndOneFoundBesideIsNotAskedFor) {
  Ref<FolderItem> essay = studyFile("elsewhere", "work.agda");  // a study document whatever its name
  Ref<FolderItem> text = folder("elsewhere")->Child("notes.vyx");
  testSupport::writeBytes(text, "my notes");
  Ref<uiEvent> ev = plannerIn("moved");
  // Chosen, a file that is no study document opens nothing and says why; the work stays as it was.
  auto w = work();
  w->projectFilePathSaved->text = root + "/gone/Essay.vyx";
  dialogs->asked.clear();
  dialogs->answer(generalUtils::MU("swMovedFind"));
  dialogs->files = {text};
  globTROV::swShowProjectFile(ev, w);
  ASSERT_EQ(dialogs->asked.size(), 3u);
  EXPECT_EQ(dialogs->asked[1].kind, "openFile");
  EXPECT_EQ(dialogs->asked[2].kind, "msgBox");
  EXPECT_NE(dialogs->asked[2].message.find("is not a study document or planner"), String::npos);
  EXPECT_FALSE(w->projectFile);
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_EQ(blankDocuments, 0);
  // A study document opens and becomes the work's.
  dialogs->asked.clear();
  dialogs->answer(generalUtils::MU("swMovedFind"));
  dialogs->files = {essay};
  globTROV::swShowProjectFile(ev, w);
  ASSERT_TRUE(w->projectFile);
  EXPECT_EQ(w->projectFile->AbsolutePath(), essay->AbsolutePath());
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(pathOf(docManagement::documentList[0]), essay->AbsolutePath());
  // Found beside the planner, the document opens without a question.
  studyFile("moved/Projects", "Essay.vyx");
  auto w2 = work();
  w2->projectFilePathSaved->text = "Disk:Planner:Projects:Essay.vyx";
  dialogs->asked.clear();
  globTROV::swShowProjectFile(ev, w2);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(pathOf(docManagement::documentList.back()), root + "/moved/Projects/Essay.vyx");
}

TEST_F(SchoolworkDocuments, ASubjectItemOpensItsKnowledgeBaseOrSaysTheTemplateIsMissing) {
  page->catalog->append(Color(0xFF0000), "k0", "History");
  page->catalog->append(Color(0x00FF00), "k1", "Maths");
  auto item = subjectItem(1);
  Beep::resetCount();
  globTROV::swShowProjectFile(nullptr, item);
  EXPECT_EQ(Beep::count(), 1);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "KB.vyx" + generalUtils::MU("libError"));
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_FALSE(page->catalog->windowAT(1));
  // With the knowledge-base template beside the program: a copy named after the subject.
  Ref<FolderItem> kb = studyFile("app", "KB.vyx");
  globTROV::swShowProjectFile(nullptr, item);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  Ref<qelDocument> copy = docManagement::documentList[0];
  EXPECT_EQ(pathOf(copy), "");
  EXPECT_EQ(page->catalog->windowAT(1), Ref<Window>(copy->theWindow()));
  EXPECT_FALSE(item->liveWindow.lock());
  EXPECT_TRUE(docManagement::recentList.empty());
  // The catalog's own file opens as it is and becomes a recent file.
  Ref<FolderItem> maths = studyFile("subjects", "Maths.vyx");
  page->catalog->setFileAT(0, maths);
  globTROV::swShowProjectFile(nullptr, subjectItem(0));
  ASSERT_EQ(docManagement::documentList.size(), 2u);
  EXPECT_EQ(pathOf(docManagement::documentList[1]), maths->AbsolutePath());
  EXPECT_EQ(page->catalog->windowAT(0), Ref<Window>(docManagement::documentList[1]->theWindow()));
  ASSERT_EQ(docManagement::recentList.size(), 1u);
}

TEST_F(SchoolworkDocuments, AKnowledgeBaseMovedAwayIsAskedForBeforeACopyOfTheTemplateStandsIn) {
  studyFile("app", "KB.vyx");
  Ref<FolderItem> found = studyFile("usb", "History notes.vyx");
  const String gone = root + "/subjects/History.vyx";
  folder("subjects");
  struct Case {
    const char* answer;
    bool chooses;
    // What opens: "" nothing, "copy" the template's untitled copy, "found" the file chosen.
    String opens;
  };
  const std::vector<Case> cases = {
      {"B annul", false, ""},
      {"kbMovedNew", false, "copy"},
      {"kbMovedFind", false, ""},
      {"kbMovedFind", true, "found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.chooses ? " and a file" : ""));
    for (const Ref<qelDocument>& d : std::vector(docManagement::documentList))
      if (d->theWindow()) d->theWindow()->CloseForQuit();
    page->catalog = make<kbCatalog>();
    page->catalog->append(Color(0xFF0000), "k0", "History");
    page->catalog->kbPATH[0] = gone;
    dialogs->asked.clear();
    dialogs->answer(generalUtils::MU(c.answer));
    if (String(c.answer) == "kbMovedFind") dialogs->files = {c.chooses ? found : nullptr};
    globTROV::swShowProjectFile(nullptr, subjectItem(0));
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked[0].kind, "messageDialog");
    EXPECT_EQ(dialogs->asked[0].dialog.actionCaption, generalUtils::MU("kbMovedFind"));
    const MessageDialogAsk& asked = dialogs->asked[0].dialog;
    EXPECT_EQ(asked.message + asked.explanation, generalUtils::MU("kbMoved1") + generalUtils::MU("swMoved2") +
                                                     gone + EndOfLine() + generalUtils::MU("kbMoved3"));
    if (c.opens.empty()) {
      EXPECT_TRUE(docManagement::documentList.empty());
      EXPECT_FALSE(page->catalog->fileAT(0));
      continue;
    }
    ASSERT_EQ(docManagement::documentList.size(), 1u);
    Ref<qelDocument> opened = docManagement::documentList[0];
    EXPECT_EQ(page->catalog->windowAT(0), Ref<Window>(opened->theWindow()));
    if (c.opens == "copy") {
      EXPECT_EQ(pathOf(opened), "");
      EXPECT_FALSE(page->catalog->fileAT(0));
    } else {
      EXPECT_EQ(pathOf(opened), found->AbsolutePath());
      ASSERT_TRUE(page->catalog->fileAT(0));
      EXPECT_EQ(page->catalog->fileAT(0)->AbsolutePath(), found->AbsolutePath());
    }
  }
}

TEST_F(SchoolworkDocuments, BeforeQuittingOnlyChangedDocumentsAfterThePlannerComeForward) {
  EXPECT_FALSE(globTROV::swFindAgendaWindow());
  // Made in the order B, C, A, then the planner; registered as [A, planner, B, C].
  auto b = newDocument();
  auto c = newDocument();
  auto a = newDocument();
  plannerIn("planner");
  docManagement::documentList = {a, planner, b, c};
  a->setChanged(true);
  b->setChanged(true);
  EXPECT_EQ(globTROV::swFindAgendaWindow(), planner->theWindow());
  ASSERT_EQ(Window::WindowAt(0), Ref<Window>(planner->theWindow()));
  globTROV::bringOtherWindowToFront();
  EXPECT_EQ(Window::WindowAt(0), Ref<Window>(b->theWindow()));
  EXPECT_EQ(Window::WindowAt(1), Ref<Window>(planner->theWindow()));
  // Without a planner nothing comes forward.
  docManagement::documentList = {a, b, c};
  c->theWindow()->Show();
  globTROV::bringOtherWindowToFront();
  EXPECT_EQ(Window::WindowAt(0), Ref<Window>(c->theWindow()));
}
