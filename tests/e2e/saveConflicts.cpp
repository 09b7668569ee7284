// Two programs on one file: each started with a one-program socket of its own (two logins, two sessions on a
// shared folder) opens "notes.vyx"; the other saves first, and the pupil's save here asks before writing
// over that work: Cancel keeps the window changed and the other's file, Overwrite writes here, Save As
// writes elsewhere. A save that the disk refuses says why, and the window keeps its changed mark while it
// says so.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/App.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/BinaryStream.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

extern char** environ;

using appSession::Edition;
using appSession::Session;

namespace {
// What the started program in the other process is told: the file to work on and the edition.
const char* const sharedFileVariable = "ZIB_E2E_SHARED_FILE";
const char* const editionVariable = "ZIB_E2E_EDITION";

// The program listens for later launches as its entry makes it listen, each in a runtime folder of its own.
void listenAlone(Session& s) {
  const String runtime = s.home() + "/run";
  std::filesystem::create_directories(runtime);
  EXPECT_FALSE(s.app().forwardToRunning(Application::instanceNameFor(runtime, ":0"), {}))
      << "another program answered on this session's socket";
}

// A change the pupil makes: new cards on the content pages.
void addCards(Session& s, int count) {
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  for (int i = 0; i < count; ++i) {
    s.driver().click(s.driver().byCommand("dIRC"));
    s.runUntilIdle();
  }
  ASSERT_TRUE(s.frontWindow()->Modified());
}

void openFile(Session& s, const String& path) {
  s.dialogs().files.push_back(make<FolderItem>(path));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open", "Ouvrir")}));
  ASSERT_EQ(s.frontWindow()->Title(), std::filesystem::path(path).stem().string());
}

// The other program: this test program started again on the one test below, which opens the file, changes
// it and saves it; true when that went as a pupil would see it.
bool runOtherProgram(const String& file, Edition edition) {
  // Its own environment: this one's, without what would send its one test to another shard or its report
  // over this one's.
  std::vector<String> variables;
  for (char** e = environ; *e; ++e) {
    const String v = *e;
    if (v.starts_with("GTEST_SHARD_INDEX=") || v.starts_with("GTEST_TOTAL_SHARDS=") ||
        v.starts_with("GTEST_OUTPUT=") || v.starts_with(String(sharedFileVariable) + "=") ||
        v.starts_with(String(editionVariable) + "="))
      continue;
    variables.push_back(v);
  }
  variables.push_back(String(sharedFileVariable) + "=" + file);
  variables.push_back(String(editionVariable) + "=" + (edition == Edition::French ? "French" : "English"));
  std::vector<char*> env;
  for (String& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  char filter[] = "--gtest_filter=SaveConflictsOtherProgram.*";
  char self[] = "/proc/self/exe";
  char* argv[] = {self, filter, nullptr};
  std::fflush(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, env.data()) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool says(const AskedQuestion& q, const String& text) {
  return q.message.find(text) != String::npos;
}

class SaveConflicts : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST(SaveConflictsOtherProgram, OpensChangesAndSavesTheSharedFile) {
  const char* file = std::getenv(sharedFileVariable);
  const char* edition = std::getenv(editionVariable);
  if (!file || !edition) GTEST_SKIP() << "run by the save-conflict session as its other program";
  Session s(String(edition) == "French" ? Edition::French : Edition::English);
  listenAlone(s);
  openFile(s, file);
  addCards(s, 2);
  s.dialogs().asked.clear();
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save", "Enregistrer")}));
  // Nobody wrote the file since this program read it: no question.
  EXPECT_TRUE(s.dialogs().asked.empty()) << s.dialogs().asked[0].message;
  EXPECT_FALSE(s.frontWindow()->Modified());
  s.app().stopListening();
}

TEST_P(SaveConflicts, Session) {
  Session s(GetParam());
  listenAlone(s);
  const String file = s.say("File", "Fichier"), save = s.say("Save", "Enregistrer");
  const String folder = s.home() + "/shared";
  std::filesystem::create_directories(folder + "/class");
  const String notes = folder + "/notes.vyx";

  // The pupil's notes, saved from this program.
  s.dialogs().files.push_back(make<FolderItem>(notes));
  ASSERT_TRUE(s.choose({file, s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_EQ(s.frontWindow()->Title(), "notes");

  // The other program opens them too, adds two cards and saves first.
  const String ours = testSupport::readBytes(make<FolderItem>(notes));
  ASSERT_TRUE(runOtherProgram(notes, GetParam()));
  const String theirs = testSupport::readBytes(make<FolderItem>(notes));
  ASSERT_NE(theirs, ours);

  // The pupil's save here asks before writing over it; Cancel keeps both works.
  addCards(s, 1);
  s.dialogs().asked.clear();
  s.dialogs().answer(s.say("Cancel", "Annuler"));
  ASSERT_TRUE(s.choose({file, save}));
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  const AskedQuestion question = s.dialogs().asked[0];
  EXPECT_EQ(question.kind, "messageDialog");
  EXPECT_TRUE(says(question, s.say("\"notes\" has been changed on the disk by another program",
                                   "\"notes\" a été modifié sur le disque par un autre logiciel")))
      << question.message;
  EXPECT_EQ(question.dialog.actionCaption, s.say("Save As...", "Enregistrer sous..."));
  EXPECT_EQ(question.dialog.alternateCaption, s.say("Overwrite", "Remplacer"));
  EXPECT_EQ(testSupport::readBytes(make<FolderItem>(notes)), theirs);
  EXPECT_TRUE(s.frontWindow()->Modified());
  EXPECT_EQ(s.frontWindow()->Title(), "notes");

  // Asked again, Overwrite writes the pupil's work over theirs; the next save, with nobody in between,
  // asks nothing.
  s.dialogs().asked.clear();
  s.dialogs().answer(s.say("Overwrite", "Remplacer"));
  ASSERT_TRUE(s.choose({file, save}));
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_NE(testSupport::readBytes(make<FolderItem>(notes)), theirs);
  EXPECT_FALSE(s.frontWindow()->Modified());
  addCards(s, 1);
  s.dialogs().asked.clear();
  ASSERT_TRUE(s.choose({file, save}));
  EXPECT_TRUE(s.dialogs().asked.empty()) << s.dialogs().asked[0].message;
  EXPECT_FALSE(s.frontWindow()->Modified());

  // Written from elsewhere once more: Save As keeps theirs and puts the pupil's work beside it.
  testSupport::writeBytes(make<FolderItem>(notes), theirs);
  addCards(s, 1);
  s.dialogs().asked.clear();
  s.dialogs().answer(s.say("Save As...", "Enregistrer sous..."));
  const String mine = folder + "/class/mine.vyx";
  s.dialogs().files.push_back(make<FolderItem>(mine));
  ASSERT_TRUE(s.choose({file, save}));
  ASSERT_EQ(s.dialogs().asked.size(), 2u);
  EXPECT_EQ(s.dialogs().asked[1].kind, "saveFile");
  EXPECT_EQ(testSupport::readBytes(make<FolderItem>(notes)), theirs);
  EXPECT_TRUE(make<FolderItem>(mine)->Exists());
  EXPECT_EQ(s.frontWindow()->Title(), "mine");
  EXPECT_FALSE(s.frontWindow()->Modified());

  // A save that cannot be made says why, and the window shows its work unsaved all the while.
  struct Refusal {
    const char* what;
    String says;
    std::function<void()> before, after;
  };
  testSupport::Restore<std::function<Integer(const String&)>> disk{platformTesting::writeRefusal};
  const std::vector<Refusal> refusals = {
      {"full disk", s.say("The disk is full", "Le disque est plein"),
       [] { platformTesting::writeRefusal = [](const String&) { return Integer(ENOSPC); }; },
       [] { platformTesting::writeRefusal = nullptr; }},
  };
  // A file or folder gone is no refusal: the save asks where to save instead.
  const String access = s.say("access restrictions", "restrictions d'accès");
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    addCards(s, 1);
    const String before = testSupport::readBytes(make<FolderItem>(mine));
    s.dialogs().asked.clear();
    std::vector<bool> changedWhileShown;
    s.dialogs().whileShown = [&](const AskedQuestion&) {
      changedWhileShown.push_back(s.frontWindow()->Modified());
    };
    r.before();
    EXPECT_TRUE(s.choose({file, save}));
    r.after();
    s.dialogs().whileShown = nullptr;
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const AskedQuestion& box = s.dialogs().asked[0];
    EXPECT_EQ(box.kind, "msgBox");
    EXPECT_TRUE(says(
        box, s.say("Impossible to write file [mine.vyx]", "Impossible d'écrire dans le fichier [mine.vyx]")))
        << box.message;
    EXPECT_TRUE(says(box, r.says)) << box.message;
    EXPECT_FALSE(says(box, access)) << box.message;
    EXPECT_EQ(changedWhileShown, std::vector<bool>{true});
    EXPECT_TRUE(s.frontWindow()->Modified());
    EXPECT_EQ(testSupport::readBytes(make<FolderItem>(mine)), before);
  }

  // Once the disk takes it again the work is saved.
  s.dialogs().asked.clear();
  ASSERT_TRUE(s.choose({file, save}));
  EXPECT_TRUE(s.dialogs().asked.empty()) << s.dialogs().asked[0].message;
  EXPECT_FALSE(s.frontWindow()->Modified());
  s.app().stopListening();
}

INSTANTIATE_TEST_SUITE_P(Pupil, SaveConflicts, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
