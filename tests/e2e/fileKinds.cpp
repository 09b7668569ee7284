// Files of every kind opened as a pupil opens them: a study document or a planner opens as what it holds
// whatever its name or the command; a file that is no document, or a document of another version of the
// program, says why it cannot be read and opens nothing; a file cut short says it is damaged (without the
// progress box over that message): cut between two records it opens as a damaged copy, cut right after its
// names it opens as an empty untitled copy, and one written before the record count opens as before; a
// planner's work whose document moved asks before a new one takes its place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocWindow.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovSchoolwork.h"
#include "platform/Window.h"
#include "store/ddFile.h"
#include "store/recordStarts.h"
#include "study/document/trovDocument.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class FileKinds : public ::testing::TestWithParam<Edition> {};
class MovedWorkDocument : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

using e2e::frontPlanner;
using e2e::worksOf;

Ref<qelDocument> frontDocument(Session& s) {
  Ref<qelDocWindow> w = s.frontWindow();
  return w ? w->theDocument.lock() : nullptr;
}

// A new planner with two works, their settings accepted as proposed.
Ref<trovAgendaDocument> newPlannerWithTwoWorks(Session& s) {
  const String file = s.say("File", "Fichier");
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  s.choose({file, s.say("New Planner", "Nouvel agenda")});
  for (int i = 0; i < 2; ++i) {
    s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
    s.choose({file, s.say("New Document", "Nouveau document")});
  }
  Ref<trovAgendaDocument> planner = frontPlanner(s);
  EXPECT_TRUE(planner);
  EXPECT_EQ(worksOf(planner).size(), 2u);
  return planner;
}

// Saved under the name, then under a second one, so that the file of the first name is free to open.
void saveUnderAndLeave(Session& s, const String& name, const String& then) {
  const String file = s.say("File", "Fichier"), saveAs = s.say("Save as...", "Enregistrer sous...");
  s.dialogs().files.push_back(s.inHome(name));
  s.choose({file, saveAs});
  s.dialogs().files.push_back(s.inHome(then));
  s.choose({file, saveAs});
  ASSERT_TRUE(s.inHome(name)->Exists());
  ASSERT_EQ(s.frontWindow()->Title(), generalUtils::withoutExtension(then));
}

// Opens the file with the File menu's command; what the pupil was asked meanwhile.
std::vector<AskedQuestion> openWith(Session& s, const String& command, const Ref<FolderItem>& f) {
  s.dialogs().asked.clear();
  s.dialogs().files.push_back(f);
  s.choose({s.say("File", "Fichier"), command});
  std::vector<AskedQuestion> asked = s.dialogs().asked;
  if (!asked.empty() && asked[0].kind == "openFile") asked.erase(asked.begin());
  return asked;
}

// The progress boxes on the screen now.
size_t progressBoxesShown() {
  size_t shown = 0;
  for (Integer i = 0; i < Window::WindowCount(); ++i) {
    auto box = cast<qelBoxWindow>(Window::WindowAt(i));
    if (box && box->myViewerProgress && box->Visible()) ++shown;
  }
  return shown;
}

// How many progress boxes showed while each message box did, for the guard's life.
class BoxesUnderMessages {
 public:
  explicit BoxesUnderMessages(Session& s) : kept_(s.dialogs().whileShown) {
    s.dialogs().whileShown = [this](const AskedQuestion&) { counts.push_back(progressBoxesShown()); };
  }
  std::vector<size_t> counts;

 private:
  testSupport::Restore<std::function<void(const AskedQuestion&)>> kept_;
};

String damagedText(const Session& s) {
  return s.say(
      "The file is damaged: it was cut short, or some of its records do not read. (ZQLA-101)",
      "Le fichier est endommagé\u00A0: il a été tronqué, ou certains de ses enregistrements ne se lisent "
      "pas. (ZQLA-101)");
}

// The work's open-document button, where the pupil sees its icon.
void clickOpener(Session& s, const Ref<trovSchoolwork>& w) {
  auto& d = s.driver();
  s.runUntilIdle();
  const uiSprite* wanted = w->btnFileOpener.get();
  uiDriver::Found opener = d.find([&](const Ref<uiSprite>& sp) { return sp.get() == wanted; }, "the opener");
  ASSERT_TRUE(opener);
  d.click(opener);
  s.runUntilIdle();
}
}  // namespace

TEST_P(FileKinds, Session) {
  Session s(GetParam());
  const String open = s.say("Open", "Ouvrir"), openPlanner = s.say("Open Planner", "Ouvrir un agenda");
  const String cannotRead = s.say("Impossible to read file [", "Impossible de lire le fichier [");
  const String access = s.say("access restrictions", "restrictions d'accès");
  const String notADocument =
      s.say(" is not a study document or planner.", " n'est ni un document d'étude ni un agenda.");

  // A study document named like a planner opens as a study document from either command, with no planner
  // question.
  saveUnderAndLeave(s, "work.agda", "notes.vyx");
  for (const String& command : {openPlanner, open}) {
    SCOPED_TRACE(command);
    EXPECT_TRUE(openWith(s, command, s.inHome("work.agda")).empty());
    Ref<qelDocument> doc = frontDocument(s);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(cast<trovDocument>(doc) && !cast<trovAgendaDocument>(doc));
    EXPECT_EQ(s.frontWindow()->Title(), "work");
    s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")});
  }
  EXPECT_EQ(s.dialogsPlayed(), 0);

  // A planner named like a study document opens as the planner it is, its works on it.
  newPlannerWithTwoWorks(s);
  const Integer played = s.dialogsPlayed();
  saveUnderAndLeave(s, "plan.vyx", "year.agda");
  s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")});
  for (const String& command : {open, openPlanner}) {
    SCOPED_TRACE(command);
    EXPECT_TRUE(openWith(s, command, s.inHome("plan.vyx")).empty());
    Ref<trovAgendaDocument> planner = frontPlanner(s);
    ASSERT_TRUE(planner);
    EXPECT_EQ(worksOf(planner).size(), 2u);
    EXPECT_EQ(s.frontWindow()->Title(), "plan");
    s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")});
  }
  EXPECT_EQ(s.dialogsPlayed(), played);

  // Files that are no documents say why, open nothing and leave the program as it was.
  const size_t windows = s.windowCount();
  std::filesystem::copy_file(s.appFolder()->Child("faceLib.vPref")->AbsolutePath(),
                             s.inHome("pictures.vyx")->AbsolutePath());
  testSupport::writeBytes(s.inHome("text.vyx"), "These are my notes, not a document.\n");
  testSupport::writeBytes(s.inHome("empty.agda"), "");
  ASSERT_EQ(::mkdir((s.home() + "/folder.vyx").c_str(), 0755), 0);
  // The planner written by an older and by newer versions of the program's store.
  const String planner = testSupport::readBytes(s.inHome("plan.vyx"));
  const String magic = "TULMEKddFile 0.3";
  ASSERT_EQ(planner.substr(1, magic.size()), magic);
  for (const char* version : {"0.2", "0.4", "1.0"})
    testSupport::writeBytes(
        s.inHome(String("v") + version + ".agda"),
        planner.substr(0, 1 + magic.size() - 3) + version + planner.substr(1 + magic.size()));
  // A link left behind when its folder was moved away.
  ASSERT_EQ(::symlink((s.home() + "/moved/notes.vyx").c_str(), (s.home() + "/linked.vyx").c_str()), 0);
  const String otherVersion =
      s.say(" was made by another version of the program", " a été fait par une autre version du programme");
  struct Case {
    String shown;  // the file name the box gives
    Ref<FolderItem> file;
    String cause;  // followed by the read error's code
  };
  const Case cases[] = {
      {"pictures.vyx", s.inHome("pictures.vyx"), "\"pictures.vyx\"" + notADocument},
      {"text.vyx", s.inHome("text.vyx"), "\"text.vyx\"" + notADocument},
      {"empty.agda", s.inHome("empty.agda"), "\"empty.agda\"" + notADocument},
      {"zero", make<FolderItem>("/dev/zero"), "\"zero\"" + notADocument},
      {"folder.vyx", s.inHome("folder.vyx"), "\"folder.vyx\"" + s.say(" is a folder.", " est un dossier.")},
      {"gone.vyx", s.inHome("gone.vyx"), s.say("The file no longer exists.", "Le fichier n'existe plus.")},
      {"linked.vyx", s.inHome("linked.vyx"),
       s.say("The folder of the file no longer exists: it may have been moved, renamed or deleted.",
             "Le dossier du fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé.")},
      {"v0.2.agda", s.inHome("v0.2.agda"), "\"v0.2.agda\"" + otherVersion},
      {"v0.4.agda", s.inHome("v0.4.agda"), "\"v0.4.agda\"" + otherVersion},
      {"v1.0.agda", s.inHome("v1.0.agda"), "\"v1.0.agda\"" + otherVersion},
  };
  for (const Case& c : cases) {
    for (const String& command : {open, openPlanner}) {
      SCOPED_TRACE(c.shown + " " + command);
      const std::vector<AskedQuestion> asked = openWith(s, command, c.file);
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].kind, "msgBox");
      EXPECT_EQ(asked[0].message.find(cannotRead + c.shown + "]"), 0u) << asked[0].message;
      const size_t cause = asked[0].message.find(c.cause);
      ASSERT_NE(cause, String::npos) << asked[0].message;
      const size_t code = asked[0].message.find(" (ZQLA-101)");
      EXPECT_NE(code, String::npos) << asked[0].message;
      EXPECT_GE(code, cause + c.cause.size()) << asked[0].message;
      EXPECT_EQ(asked[0].message.find(access), String::npos) << asked[0].message;
      EXPECT_EQ(s.windowCount(), windows);
    }
  }
  EXPECT_EQ(s.dialogsPlayed(), played);
  // Where the cause is access, the box still says so (root reads every file: nothing to show then).
  testSupport::writeBytes(s.inHome("locked.vyx"), "");
  ::chmod(s.inHome("locked.vyx")->AbsolutePath().c_str(), 0);
  if (::access(s.inHome("locked.vyx")->AbsolutePath().c_str(), R_OK) != 0) {
    const std::vector<AskedQuestion> asked = openWith(s, open, s.inHome("locked.vyx"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].message.find(access), String::npos) << asked[0].message;
  }
}

TEST_P(FileKinds, PlannerCutBetweenRecords) {
  Session s(GetParam());
  const String openPlanner = s.say("Open Planner", "Ouvrir un agenda");
  newPlannerWithTwoWorks(s);
  saveUnderAndLeave(s, "year.agda", "kept.agda");
  const String whole = testSupport::readBytes(s.inHome("year.agda"));
  const std::vector<size_t> starts = storeBytes::recordStarts(whole);
  ASSERT_GT(starts.size(), 10u);

  // Cut where a record ends, as a copy cut short: the read error, then an untitled copy; the file stays.
  const String cut = whole.substr(0, starts[starts.size() / 2]);
  testSupport::writeBytes(s.inHome("cut.agda"), cut);
  const size_t windows = s.windowCount();
  BoxesUnderMessages boxes(s);
  std::vector<AskedQuestion> asked = openWith(s, openPlanner, s.inHome("cut.agda"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, "msgBox");
  EXPECT_EQ(asked[0].message.find(
                s.say("Impossible to read file [cut.agda]", "Impossible de lire le fichier [cut.agda]")),
            0u)
      << asked[0].message;
  EXPECT_NE(asked[0].message.find(damagedText(s)), String::npos) << asked[0].message;
  EXPECT_EQ(boxes.counts, std::vector<size_t>{0}) << "the progress box stayed over the message";
  ASSERT_EQ(s.windowCount(), windows + 1);
  ASSERT_TRUE(frontPlanner(s));
  EXPECT_EQ(s.frontWindow()->Title(), "(?)cut");
  EXPECT_FALSE(frontDocument(s)->f->vf) << "an untitled copy";
  EXPECT_EQ(testSupport::readBytes(s.inHome("cut.agda")), cut);

  // The same planner written before the record count, cut or not, opens under its name as it did.
  auto store = make<ddDepot>();
  auto reader = make<ddFile>(store);
  reader->linkDirect(s.inHome("year.agda"), "", "");
  reader->countsRecords = true;
  ASSERT_GT(reader->read(), 1);
  auto writer = make<ddFile>(store);
  writer->linkDirect(s.inHome("old.agda"), "", "");
  ASSERT_GT(writer->write(), 0);
  ASSERT_EQ(storeBytes::recordStarts(testSupport::readBytes(s.inHome("old.agda"))).size(), starts.size() - 1);
  asked = openWith(s, openPlanner, s.inHome("old.agda"));
  EXPECT_TRUE(asked.empty());
  ASSERT_TRUE(frontPlanner(s));
  EXPECT_EQ(s.frontWindow()->Title(), "old");
  EXPECT_EQ(worksOf(frontPlanner(s)).size(), 2u);
}

TEST_P(FileKinds, CutRightAfterItsNamesADocumentOrPlannerOpensAsAnEmptyUntitledCopy) {
  Session s(GetParam());
  const String file = s.say("File", "Fichier");
  saveUnderAndLeave(s, "notes.vyx", "kept.vyx");
  newPlannerWithTwoWorks(s);
  saveUnderAndLeave(s, "year.agda", "kept.agda");
  const size_t windows = s.windowCount();
  BoxesUnderMessages boxes(s);
  int copies = 0;
  for (const char* name : {"notes.vyx", "year.agda"}) {
    SCOPED_TRACE(name);
    const bool planner = String(name) == "year.agda";
    const String whole = testSupport::readBytes(s.inHome(name));
    // Not one record left, not even the count: the name table names a count that no record gives.
    const String cut = whole.substr(0, storeBytes::recordStarts(whole)[0]);
    const String cutName = String("cut-") + name;
    testSupport::writeBytes(s.inHome(cutName), cut);
    boxes.counts.clear();
    for (const String& command : {s.say("Open", "Ouvrir"), s.say("Open Planner", "Ouvrir un agenda")}) {
      SCOPED_TRACE(command);
      // A planner's copy asks its settings, as a new planner does.
      const Integer played = s.dialogsPlayed();
      if (planner) s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
      const std::vector<AskedQuestion> asked = openWith(s, command, s.inHome(cutName));
      EXPECT_EQ(s.dialogsPlayed(), played + (planner ? 1 : 0));
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].kind, "msgBox");
      EXPECT_EQ(
          asked[0].message.find(
              s.say("Impossible to read file [cut-", "Impossible de lire le fichier [cut-") + name + "]"),
          0u)
          << asked[0].message;
      EXPECT_NE(asked[0].message.find(damagedText(s)), String::npos) << asked[0].message;
      // An empty untitled copy of the kind the file holds, drawn as any window; the file stays as it was.
      ASSERT_EQ(s.windowCount(), windows + 1);
      EXPECT_EQ(s.frontWindow()->Title(), "(?)" + generalUtils::withoutExtension(cutName));
      Ref<qelDocument> copy = frontDocument(s);
      ASSERT_TRUE(copy);
      EXPECT_FALSE(copy->f->vf) << "an untitled copy";
      EXPECT_EQ(bool(frontPlanner(s)), planner);
      if (planner) {
        EXPECT_TRUE(worksOf(frontPlanner(s)).empty());
      }
      s.runUntilIdle();
      EXPECT_EQ(testSupport::readBytes(s.inHome(cutName)), cut);
      // Saved elsewhere, it is a document of its own that opens without a word.
      const String saved = "copy-" + Str(++copies) + (planner ? ".agda" : ".vyx");
      s.dialogs().files.push_back(s.inHome(saved));
      ASSERT_TRUE(s.choose({file, s.say("Save as...", "Enregistrer sous...")}));
      ASSERT_TRUE(s.inHome(saved)->Exists());
      EXPECT_EQ(testSupport::readBytes(s.inHome(cutName)), cut);
      ASSERT_TRUE(s.choose({file, s.say("Close", "Fermer")}));
      ASSERT_EQ(s.windowCount(), windows);
      EXPECT_TRUE(openWith(s, command, s.inHome(saved)).empty());
      ASSERT_EQ(s.windowCount(), windows + 1);
      EXPECT_EQ(s.frontWindow()->Title(), generalUtils::withoutExtension(saved));
      EXPECT_EQ(bool(frontPlanner(s)), planner);
      ASSERT_TRUE(s.choose({file, s.say("Close", "Fermer")}));
      ASSERT_EQ(s.windowCount(), windows);
    }
    EXPECT_EQ(boxes.counts, (std::vector<size_t>{0, 0})) << "the progress box stayed over the message";
  }
}

TEST_P(MovedWorkDocument, Session) {
  Session s(GetParam());
  const String file = s.say("File", "Fichier"), saveAs = s.say("Save as...", "Enregistrer sous...");
  const String close = s.say("Close", "Fermer");
  Ref<trovAgendaDocument> planner = newPlannerWithTwoWorks(s);
  ASSERT_TRUE(planner);
  // Each work's document made from the planner and saved in a folder of its own.
  std::filesystem::create_directories(s.home() + "/school/essay");
  std::filesystem::create_directories(s.home() + "/school/report");
  const String names[] = {"essay", "report"};
  for (size_t i = 0; i < 2; ++i) {
    clickOpener(s, worksOf(planner)[i]);
    Ref<qelDocument> doc = frontDocument(s);
    ASSERT_TRUE(cast<trovDocument>(doc) && !cast<trovAgendaDocument>(doc));
    s.dialogs().files.push_back(s.inHome("school/" + names[i] + "/" + names[i] + ".vyx"));
    s.choose({file, saveAs});
    s.choose({file, close});
    ASSERT_EQ(frontPlanner(s), planner);
  }
  s.dialogs().files.push_back(s.inHome("year.agda"));
  s.choose({file, saveAs});
  s.choose({file, close});
  // Both documents move away; their folders go.
  std::filesystem::create_directories(s.home() + "/elsewhere");
  for (const String& name : names) {
    std::filesystem::rename(s.home() + "/school/" + name + "/" + name + ".vyx",
                            s.home() + "/elsewhere/" + name + ".vyx");
  }
  std::filesystem::remove_all(s.home() + "/school");
  s.dialogs().files.push_back(s.inHome("year.agda"));
  s.choose({file, s.say("Open Planner", "Ouvrir un agenda")});
  planner = frontPlanner(s);
  ASSERT_TRUE(planner);
  ASSERT_EQ(worksOf(planner).size(), 2u);
  EXPECT_FALSE(s.frontWindow()->Modified());
  const size_t windows = s.windowCount();
  const String lookFor = s.say("Look for It...", "Le chercher...");
  const String makeNew = s.say("New Document", "Nouveau document");

  // The first work: the pupil is told, with the document's last place, looks for it and finds it.
  s.dialogs().asked.clear();
  s.dialogs().answer(lookFor);
  s.dialogs().files.push_back(s.inHome("elsewhere/essay.vyx"));
  clickOpener(s, worksOf(planner)[0]);
  ASSERT_EQ(s.dialogs().asked.size(), 2u);
  const AskedQuestion told = s.dialogs().asked[0];
  EXPECT_EQ(told.kind, "messageDialog");
  EXPECT_EQ(told.message,
            s.say("The document of this work was not found.", "Le document de ce travail est introuvable."));
  EXPECT_NE(told.dialog.explanation.find(s.home() + "/school/essay/essay.vyx"), String::npos)
      << told.dialog.explanation;
  EXPECT_EQ(told.dialog.alternateCaption, makeNew);
  EXPECT_EQ(s.dialogs().asked[1].kind, "openFile");
  ASSERT_EQ(s.windowCount(), windows + 1);
  EXPECT_EQ(s.frontWindow()->Title(), "essay");
  ASSERT_TRUE(worksOf(planner)[0]->projectFile);
  EXPECT_EQ(worksOf(planner)[0]->projectFile->AbsolutePath(), s.home() + "/elsewhere/essay.vyx");
  // The work keeps it: the planner is to be saved, and the next click brings the window back.
  EXPECT_TRUE(planner->changed());
  s.choose({s.say("Window", "Fenêtre"), "year"});
  ASSERT_EQ(frontPlanner(s), planner);
  s.dialogs().asked.clear();
  clickOpener(s, worksOf(planner)[0]);
  EXPECT_TRUE(s.dialogs().asked.empty());
  EXPECT_EQ(s.frontWindow()->Title(), "essay");
  EXPECT_EQ(s.windowCount(), windows + 1);

  // The second work: cancelled, nothing opens; asked again, a new document takes its place.
  s.choose({s.say("Window", "Fenêtre"), "year"});
  ASSERT_EQ(frontPlanner(s), planner);
  s.dialogs().asked.clear();
  s.dialogs().answer(s.say("Cancel", "Annuler"));
  clickOpener(s, worksOf(planner)[1]);
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_EQ(s.windowCount(), windows + 1);
  EXPECT_EQ(frontPlanner(s), planner);
  s.dialogs().asked.clear();
  s.dialogs().answer(makeNew);
  clickOpener(s, worksOf(planner)[1]);
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_NE(s.dialogs().asked[0].dialog.explanation.find(s.home() + "/school/report/report.vyx"),
            String::npos);
  ASSERT_EQ(s.windowCount(), windows + 2);
  Ref<qelDocument> made = frontDocument(s);
  ASSERT_TRUE(cast<trovDocument>(made));
  EXPECT_FALSE(made->f->vf) << "a new untitled document";
  EXPECT_FALSE(worksOf(planner)[1]->projectFile);
}

INSTANTIATE_TEST_SUITE_P(Pupil, FileKinds, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
INSTANTIATE_TEST_SUITE_P(Pupil, MovedWorkDocument, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
