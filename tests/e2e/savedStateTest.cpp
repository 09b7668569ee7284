// The saved state of a document in the program: changes undone back to what the file holds leave the
// document unchanged and take its recovery copy away, whatever the change was; and a save whose file is no
// longer there asks where to save, proposing the file's name and folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2eSupport.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "graphics/lowASCII.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/testing/platformTesting.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;
namespace fs = std::filesystem;

namespace {
class SavedState : public ::testing::TestWithParam<Edition> {};

// The records of the recovery copies in the state folder.
size_t copyRecords(const String& state) {
  size_t n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(state + "/zib/recovery", ec))
    if (e.path().extension() == ".record") ++n;
  return n;
}

// The copies' delay passes on the test clock, and the program's beat looks.
void idleLongEnough() {
  platformTesting::setMicroseconds(Microseconds() + (docRecovery::idleSeconds + 1) * 1e6);
  docRecovery::tick();
}

String editionText(Edition e, const String& english, const String& french) {
  return e == Edition::French ? french : english;
}

void saveAs(Session& s, const String& path) {
  s.dialogs().files.push_back(make<FolderItem>(path));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_EQ(s.frontWindow()->Title(), fs::path(path).stem().string());
}

// A new index, from the button of the content pages' index, as a pupil adds one: it opens.
void addIndex(Session& s) {
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byTip(s.say("New index", "Nouvel index")));
  s.runUntilIdle();
}

void undo(Session& s) {
  s.driver().click(s.driver().byTip(s.say("Undo", "Annuler")));
  s.runUntilIdle();
}
}  // namespace

TEST_P(SavedState, Session) {
  const String root = testSupport::makeTempFolder("zibsavedstate");
  const String state = root + "/state", docs = root + "/docs";
  fs::create_directories(state);
  fs::create_directories(docs);
  {
    Session s(GetParam(), Session::Start{state, {}, {}});
    saveAs(s, docs + "/notes.vyx");
    Ref<qelDocument> doc = docManagement::documentIsRegistered(make<FolderItem>(docs + "/notes.vyx"));
    ASSERT_TRUE(doc);
    ASSERT_FALSE(s.frontWindow()->Modified());

    // A new index, its row then ticked in the index of indexes, copied after the delay: two steps, undone
    // back to the saved content, leave nothing changed and no copy.
    addIndex(s);
    auto added = cast<trovGroupView>(s.canvas()->theWorld);
    ASSERT_TRUE(added);
    s.driver().click(s.driver().byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
    Ref<trovViewObject> row;
    for (const auto& sprite : e2e::studyOf(s)->AllGroupView->content().objects()->spList)
      if (auto o = cast<trovViewObject>(sprite); o && o->cocoonedView == Ref<trovView>(added)) row = o;
    ASSERT_TRUE(row);
    s.driver().click(e2e::spriteOf(s.driver(), row->funkyCheck));
    s.runUntilIdle();
    ASSERT_EQ(added->myCheck->text, lowASCII::getLowAsciiChar("chk1"));
    idleLongEnough();
    ASSERT_EQ(copyRecords(state), 1u);
    undo(s);
    EXPECT_EQ(added->myCheck->text, lowASCII::getLowAsciiChar("chk0"));
    EXPECT_TRUE(s.frontWindow()->Modified());
    undo(s);
    EXPECT_FALSE(doc->undoMem->undoPossible());
    EXPECT_FALSE(doc->changed());
    EXPECT_FALSE(s.frontWindow()->Modified());
    EXPECT_EQ(copyRecords(state), 0u) << "the copy outlived the undo back to the saved content";

    // A new index alone, undone: nothing left to undo, nothing changed, no copy.
    addIndex(s);
    ASSERT_TRUE(s.frontWindow()->Modified());
    idleLongEnough();
    ASSERT_EQ(copyRecords(state), 1u);
    undo(s);
    EXPECT_FALSE(doc->undoMem->undoPossible()) << "more than the new index was recorded";
    EXPECT_FALSE(doc->changed());
    EXPECT_FALSE(s.frontWindow()->Modified());
    EXPECT_EQ(copyRecords(state), 0u) << "the copy outlived the undo back to the saved content";
  }

  // A document restored from its copy whose file, or whose folder, went since: Save asks where, offering
  // the file's name in its folder, or in the folder above when that went too.
  struct Case {
    const char* what;
    String folder, proposed;
  };
  const std::vector<Case> cases = {{"file gone", docs + "/lost", docs + "/lost/notes.vyx"},
                                   {"folder gone", docs + "/lost", docs + "/notes.vyx"}};
  testSupport::Restore<std::function<bool(const String&)>> running{platformTesting::processIsRunning,
                                                                   [](const String&) { return false; }};
  struct IdentityKept {
    ~IdentityKept() { platformTesting::setProcessIdentity(""); }
  } identityKept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(c.folder);
    fs::create_directories(c.folder);
    const String file = c.folder + "/notes.vyx";
    {
      // The copy a killed program leaves: kept aside while the session closes its windows.
      Session s(GetParam(), Session::Start{state, {}, {}});
      platformTesting::setProcessIdentity("testhost/boot/300/7");
      saveAs(s, file);
      addIndex(s);
      idleLongEnough();
      ASSERT_EQ(copyRecords(state), 1u);
      fs::remove_all(root + "/kept");
      fs::copy(state + "/zib/recovery", root + "/kept", fs::copy_options::recursive);
      platformTesting::setProcessIdentity("");
    }
    fs::remove_all(state + "/zib/recovery");
    fs::copy(root + "/kept", state + "/zib/recovery", fs::copy_options::recursive);
    if (String(c.what) == "file gone")
      fs::remove(file);
    else
      fs::remove_all(c.folder);
    {
      Session s(GetParam(), Session::Start{state, {editionText(GetParam(), "Restore", "Restaurer")}, {}});
      Ref<qelDocument> notes;
      for (const auto& d : docManagement::documentList)
        if (d->f && d->f->vf && d->f->vf->AbsolutePath() == file) notes = d;
      ASSERT_TRUE(notes);
      notes->theWindow()->Show();
      s.runUntilIdle();
      // Cancelled, nothing is written and the work stays changed.
      s.dialogs().asked.clear();
      s.dialogs().files.push_back(nullptr);
      ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save", "Enregistrer")}));
      ASSERT_EQ(s.dialogs().asked.size(), 1u);
      EXPECT_EQ(s.dialogs().asked[0].kind, "saveFile");
      EXPECT_EQ(s.dialogs().asked[0].message, c.proposed);
      EXPECT_TRUE(notes->changed());
      EXPECT_FALSE(fs::exists(file));
      // Answered with what it offers, the work is written there and the copy goes.
      s.dialogs().asked.clear();
      s.dialogs().files.push_back(make<FolderItem>(c.proposed));
      ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save", "Enregistrer")}));
      EXPECT_EQ(s.dialogs().asked.size(), 1u);
      EXPECT_TRUE(fs::exists(c.proposed));
      EXPECT_FALSE(notes->changed());
      EXPECT_EQ(s.frontWindow()->Title(), "notes");
      EXPECT_EQ(copyRecords(state), 0u);
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Pupil, SavedState, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
