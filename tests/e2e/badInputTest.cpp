// Bad input: files that are no documents opened from File > Open show the read error and the program goes
// on; a Save As that cannot write (a locked folder, a file past the size limit) shows the write error and
// leaves the document changed and whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class BadInput : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(BadInput, Session) {
  Session s(GetParam());
  const String open = s.say("Open", "Ouvrir"), file = s.say("File", "Fichier");
  testSupport::writeBytes(s.inHome("notes.vyx"), "These are my notes, not a document.\n");
  testSupport::writeBytes(s.inHome("empty.vyx"), "");
  ASSERT_EQ(::mkdir((s.home() + "/folder.vyx").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((s.home() + "/pipe.vyx").c_str(), 0644), 0);
  for (const char* name : {"notes.vyx", "empty.vyx", "folder.vyx", "pipe.vyx"}) {
    SCOPED_TRACE(name);
    s.dialogs().asked.clear();
    s.dialogs().files.push_back(s.inHome(name));
    s.choose({file, open});
    ASSERT_EQ(s.dialogs().asked.size(), 2u);
    EXPECT_EQ(s.dialogs().asked[1].kind, "msgBox");
    EXPECT_NE(s.dialogs().asked[1].message.find(
                  s.say("Impossible to read file [", "Impossible de lire le fichier [") + name),
              String::npos)
        << s.dialogs().asked[1].message;
    EXPECT_EQ(s.windowCount(), 1u);
  }
  // The program goes on: the start-up document takes a new card.
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  const uiDriver::Box row = e2e::firstIndexRow(d);
  ASSERT_TRUE(e2e::inked(d, row));
  ASSERT_TRUE(s.frontWindow()->Modified());

  // A folder no one may write in (root may write anywhere but in the kernel's read-only /proc).
  String locked = s.home() + "/locked";
  ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
  if (::geteuid() == 0) locked = "/proc";
  s.dialogs().asked.clear();
  s.dialogs().files.push_back(make<FolderItem>(locked + "/study.vyx"));
  s.choose({file, s.say("Save as...", "Enregistrer sous...")});
  ASSERT_EQ(s.dialogs().asked.size(), 2u);
  EXPECT_EQ(s.dialogs().asked[0].kind, "saveFile");
  EXPECT_EQ(s.dialogs().asked[1].kind, "msgBox");
  EXPECT_EQ(s.dialogs().asked[1].message.find(s.say("Impossible to write file [study.vyx]",
                                                    "Impossible d'écrire dans le fichier [study.vyx]")),
            0u)
      << s.dialogs().asked[1].message;
  EXPECT_TRUE(s.frontWindow()->Modified());
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-1", "Sans titre 1"));
  EXPECT_FALSE(make<FolderItem>(locked + "/study.vyx")->Exists());
  EXPECT_TRUE(e2e::inked(s.driver(), row));

  // A file past the size this process may write (ulimit -f, a quota, a FAT stick's 4 GB): the write fails
  // and says why, the program and the document stay as they were.
  {
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    struct LimitBack {
      rlimit was;
      ~LimitBack() { ::setrlimit(RLIMIT_FSIZE, &was); }
    } back{was};
    struct rlimit small = was;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    s.dialogs().asked.clear();
    s.dialogs().files.push_back(s.inHome("big.vyx"));
    s.choose({file, s.say("Save as...", "Enregistrer sous...")});
    ASSERT_EQ(s.dialogs().asked.size(), 2u);
    EXPECT_EQ(s.dialogs().asked[1].kind, "msgBox");
    const String& told = s.dialogs().asked[1].message;
    EXPECT_EQ(told.find(s.say("Impossible to write file [big.vyx]",
                              "Impossible d'écrire dans le fichier [big.vyx]")),
              0u)
        << told;
    EXPECT_NE(told.find(s.say("The file is too big for this disk or folder. (27)",
                              "Le fichier est trop gros pour ce disque ou ce dossier. (27)")),
              String::npos)
        << told;
    EXPECT_TRUE(s.frontWindow()->Modified());
    EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-1", "Sans titre 1"));
    EXPECT_FALSE(s.inHome("big.vyx")->Exists());
    EXPECT_TRUE(e2e::inked(s.driver(), row));
  }

  // Saved where it can be, it is whole.
  s.dialogs().asked.clear();
  s.dialogs().files.push_back(s.inHome("study.vyx"));
  s.choose({file, s.say("Save as...", "Enregistrer sous...")});
  EXPECT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_FALSE(s.frontWindow()->Modified());
  EXPECT_EQ(s.frontWindow()->Title(), "study");
  EXPECT_TRUE(s.inHome("study.vyx")->Exists());
}

INSTANTIATE_TEST_SUITE_P(Pupil, BadInput, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
