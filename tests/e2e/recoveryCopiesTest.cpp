// Recovery copies: the program killed with SIGKILL after the copies' delay (this test program started again
// on the one test below, in a state folder the session keeps) leaves a card typed into, a diagram and a
// planner; the next start offers the three: Later keeps them, Restore brings every change back with the
// pupil's files untouched until a save, Discard removes them. Then, in the program itself: the copies' names,
// a damaged copy, one older than 30 days, one whose file changed on the disk and one of a document never
// saved; and a killed program's copy whose record is gone, or has a link, a pipe or a folder in its place.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "foundation/traceCapture.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "planner/trovAgendaDocument.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;
namespace fs = std::filesystem;

namespace recoveryCopiesTest {
namespace {
// What the killed program is told: where its copies go, where the pupil's files lie, and the edition.
const char* const stateVariable = "ZIB_E2E_RECOVERY_STATE";
const char* const docsVariable = "ZIB_E2E_RECOVERY_DOCS";
const char* const editionVariable = "ZIB_E2E_EDITION";

String copiesOf(const String& state) {
  return state + "/zib/recovery";
}

// The records of the copies in the folder, by file name.
std::vector<String> records(const String& state) {
  std::vector<String> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(copiesOf(state), ec))
    if (e.path().extension() == ".record") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

String readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void saveAs(Session& s, const String& path) {
  s.dialogs().files.push_back(make<FolderItem>(path));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_EQ(s.frontWindow()->Title(), fs::path(path).stem().string());
}

void save(Session& s) {
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save", "Enregistrer")}));
}

// A change the pupil makes: a new record card on the content pages.
void addCard(Session& s) {
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  s.driver().click(s.driver().byCommand("dIRC"));
  s.runUntilIdle();
  ASSERT_TRUE(s.frontWindow()->Modified());
}

// The copies' delay passes on the test clock, and the program's beat looks.
void idleLongEnough() {
  platformTesting::setMicroseconds(Microseconds() + (docRecovery::idleSeconds + 1) * 1e6);
  docRecovery::tick();
}

// The document of the window of that title.
Ref<qelDocument> documentTitled(const String& title) {
  for (const auto& d : docManagement::documentList)
    if (d->theWindow() && d->theWindow()->Title() == title) return d;
  return nullptr;
}

String windowTitles() {
  String out;
  for (const auto& d : docManagement::documentList)
    if (d->theWindow()) out += "[" + d->theWindow()->Title() + "] ";
  return out;
}

// Starts this test program again on the killed program's test, and kills it once it said its copies are
// written; false when it ended before.
bool runAndKill(const String& state, const String& docs, Edition edition) {
  // Its temporary folders inside the docs' folder: a killed program removes none of its own.
  const String tmp = docs + "/../tmp";
  fs::create_directories(tmp);
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_OUTPUT"}) env.remove(v);
  env.insert(stateVariable, QString::fromStdString(state));
  env.insert(docsVariable, QString::fromStdString(docs));
  env.insert(editionVariable, edition == Edition::French ? "French" : "English");
  env.insert("TMPDIR", QString::fromStdString(tmp));
  env.insert("ASAN_OPTIONS",
             env.value("ASAN_OPTIONS") + (env.value("ASAN_OPTIONS").isEmpty() ? "" : ":") + "detect_leaks=0");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=RecoveryCopiesKilledProgram.*", "--gtest_brief=1"});
  if (!child.waitForStarted(30000)) return false;
  String out;
  while (out.find("copies written") == String::npos) {
    if (!child.waitForReadyRead(300000)) {
      ADD_FAILURE() << "the program ended before its copies were written:\n" << out;
      return false;
    }
    out += child.readAllStandardOutput().toStdString();
  }
  ::kill(pid_t(child.processId()), SIGKILL);
  child.waitForFinished(60000);
  return child.exitStatus() == QProcess::CrashExit;
}

class RecoveryCopies : public ::testing::TestWithParam<Edition> {};
}  // namespace

// The program that is killed: three documents saved, then changed, then copied after the delay.
TEST(RecoveryCopiesKilledProgram, ChangesThreeDocumentsAndWaitsToBeKilled) {
  const char* state = std::getenv(stateVariable);
  const char* docs = std::getenv(docsVariable);
  const char* edition = std::getenv(editionVariable);
  if (!state || !docs || !edition) GTEST_SKIP() << "run by the recovery session as the program it kills";
  Session s(String(edition) == "French" ? Edition::French : Edition::English,
            Session::Start{state, {}, {"KB.vyx", "BdeC.vyx"}});
  const String file = s.say("File", "Fichier");
  // The index's rows tell their titles, so that the new card's row is found.
  e2e::TextParts texts;

  // A record card typed into after the save.
  e2e::openNewCard(s, s.driver());
  const auto parts = e2e::textParts(s.driver());
  ASSERT_GE(parts.size(), 4u);
  saveAs(s, String(docs) + "/notes.vyx");
  s.driver().clickSeen(parts[3]);
  s.driver().type(s.say("Shield volcano", "Volcan bouclier"));
  s.runUntilIdle();

  // A diagram with a box written in.
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  ASSERT_TRUE(s.choose({file, s.say("New Document", "Nouveau document")}));
  saveAs(s, String(docs) + "/diagram.vyx");
  ASSERT_TRUE(e2e::openNewDiagram(s, s.driver()));
  s.driver().click(s.driver().byTip(s.say("Add a box", "Ajouter une boîte")));
  s.driver().click(400, 300);
  s.driver().type("Magma");
  s.runUntilIdle();

  // A planner given a school work.
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  ASSERT_TRUE(s.choose({file, s.say("New Planner", "Nouvel agenda")}));
  saveAs(s, String(docs) + "/planner.agda");
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  s.driver().click(s.driver().byTip(s.say("New Project", "Nouveau projet")));
  s.runUntilIdle();
  for (const char* title : {"notes", "diagram", "planner"}) {
    Ref<qelDocument> doc = documentTitled(title);
    ASSERT_TRUE(doc) << title << " in " << windowTitles();
    ASSERT_TRUE(doc->changed()) << title;
  }
  // Nothing is copied before the delay.
  docRecovery::tick();
  ASSERT_TRUE(records(state).empty());
  idleLongEnough();
  ASSERT_GE(records(state).size(), 3u);
  std::printf("copies written\n");
  std::fflush(stdout);
  // Waits to be killed.
  std::getchar();
  ADD_FAILURE() << "the program was not killed";
}

TEST_P(RecoveryCopies, Session) {
  const String root = testSupport::makeTempFolder("zibrecovery");
  const String state = root + "/state", docs = root + "/docs";
  fs::create_directories(state);
  fs::create_directories(docs);
  const bool french = GetParam() == Edition::French;
  const auto say = [&](const String& en, const String& fr) { return french ? fr : en; };
  const std::vector<String> names = {"notes.vyx", "diagram.vyx", "planner.agda"};
  const auto bytesOfFiles = [&] {
    std::vector<String> out;
    for (const String& n : names) out.push_back(readText(docs + "/" + n));
    return out;
  };

  ASSERT_TRUE(runAndKill(state, docs, GetParam()));
  const std::vector<String> saved = bytesOfFiles();
  const std::vector<String> left = records(state);
  ASSERT_GE(left.size(), 3u);

  // Later: the three are offered with their folder and time, and kept.
  {
    Session s(GetParam(), Session::Start{state, {say("Later", "Plus tard")}, {}});
    ASSERT_FALSE(s.dialogs().asked.empty());
    const AskedQuestion& offer = s.dialogs().asked[0];
    EXPECT_EQ(offer.dialog.actionCaption, say("Restore", "Restaurer"));
    EXPECT_EQ(offer.dialog.alternateCaption, say("Discard", "Abandonner"));
    EXPECT_EQ(offer.dialog.cancelCaption, say("Later", "Plus tard"));
    EXPECT_TRUE(offer.dialog.cancelVisible && offer.dialog.alternateVisible);
    for (const char* title : {"\"notes\"", "\"diagram\"", "\"planner\""})
      EXPECT_NE(offer.dialog.explanation.find(title), String::npos) << offer.dialog.explanation;
    EXPECT_NE(offer.dialog.explanation.find(docs), String::npos) << offer.dialog.explanation;
    EXPECT_NE(offer.dialog.explanation.find(say("copy of ", "copie du ")), String::npos);
    // The start-up document, as without copies.
    EXPECT_EQ(s.windowCount(), 1u);
  }
  EXPECT_EQ(records(state), left);
  EXPECT_EQ(bytesOfFiles(), saved);

  // Restore: each document as it was, changed and titled as recovered, its file untouched until a save.
  {
    Session s(GetParam(), Session::Start{state, {say("Restore", "Restaurer")}, {}});
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const String recovered = say(" (recovered)", " (récupéré)");
    for (const char* title : {"notes", "diagram", "planner"}) {
      Ref<qelDocument> doc = documentTitled(title + recovered);
      ASSERT_TRUE(doc) << title << " in " << windowTitles();
      EXPECT_TRUE(doc->theWindow()->Modified()) << title;
      ASSERT_TRUE(doc->f && doc->f->vf) << title;
      EXPECT_EQ(doc->f->vf->AbsolutePath(),
                docs + "/" + (String(title) + (String(title) == "planner" ? ".agda" : ".vyx")));
    }
    // The planner's new school work came back too: the file holds none.
    EXPECT_EQ(e2e::worksOf(cast<trovAgendaDocument>(documentTitled("planner" + recovered))).size(), 1u);
    EXPECT_EQ(bytesOfFiles(), saved);
    // The old program's copies are this program's now: as many, under other names.
    EXPECT_EQ(records(state).size(), left.size());
    for (const String& r : records(state)) EXPECT_EQ(std::count(left.begin(), left.end(), r), 0) << r;

    // A save writes the file, with the change the pupil typed, and removes its copy.
    Ref<qelDocument> notes = documentTitled("notes" + recovered);
    ASSERT_TRUE(notes);
    notes->theWindow()->Show();
    s.runUntilIdle();
    s.dialogs().asked.clear();
    save(s);
    EXPECT_TRUE(s.dialogs().asked.empty()) << s.dialogs().asked[0].message;
    EXPECT_EQ(s.frontWindow()->Title(), "notes");
    EXPECT_FALSE(s.frontWindow()->Modified());
    EXPECT_NE(readText(docs + "/notes.vyx").find(say("Shield volcano", "Volcan bouclier")), String::npos);
    EXPECT_EQ(records(state).size(), left.size() - 1);
    Ref<qelDocument> diagram = documentTitled("diagram" + recovered);
    ASSERT_TRUE(diagram);
    diagram->theWindow()->Show();
    s.runUntilIdle();
    save(s);
    EXPECT_NE(readText(docs + "/diagram.vyx").find("Magma"), String::npos);
    EXPECT_EQ(readText(docs + "/planner.agda"), saved[2]);
  }
  EXPECT_TRUE(records(state).empty());

  // Killed again: Discard removes the copies, and the next start offers nothing.
  ASSERT_TRUE(runAndKill(state, docs, GetParam()));
  ASSERT_GE(records(state).size(), 3u);
  const std::vector<String> savedAgain = bytesOfFiles();
  {
    Session s(GetParam(), Session::Start{state, {say("Discard", "Abandonner")}, {}});
    EXPECT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_EQ(s.windowCount(), 1u);
  }
  EXPECT_TRUE(records(state).empty());
  EXPECT_EQ(bytesOfFiles(), savedAgain);
  {
    Session s(GetParam(), Session::Start{state, {}, {}});
    EXPECT_TRUE(s.dialogs().asked.empty());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

namespace {
// The copies a killed program would leave: kept aside while the session closes its windows, put back after.
struct LeftBehind {
  String from, aside;
  LeftBehind(const String& state, const String& keep) : from(copiesOf(state)), aside(keep) {
    fs::remove_all(aside);
    fs::copy(from, aside, fs::copy_options::recursive);
  }
  void putBack() const {
    fs::remove_all(from);
    fs::copy(aside, from, fs::copy_options::recursive);
  }
};

// The record of the copy of that file ("" for the documents never saved), by its text.
std::vector<String> recordsNaming(const String& state, const String& file) {
  std::vector<String> out;
  for (const String& r : records(state))
    if (readText(copiesOf(state) + "/" + r).find("\nfile=" + file + "\n") != String::npos) out.push_back(r);
  return out;
}

void setRecordLine(const String& path, const String& key, const String& value) {
  std::istringstream in(readText(path));
  String line, out;
  while (std::getline(in, line)) out += (line.rfind(key + "=", 0) == 0 ? key + "=" + value : line) + "\n";
  std::ofstream(path, std::ios::binary) << out;
}

class RecoveryCopyCases : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(RecoveryCopyCases, Session) {
  const String root = testSupport::makeTempFolder("zibrecoverycases");
  const String state = root + "/state", docs = root + "/docs";
  for (const char* sub : {"/state", "/docs/a", "/docs/b"}) fs::create_directories(root + sub);
  const bool french = GetParam() == Edition::French;
  const auto say = [&](const String& en, const String& fr) { return french ? fr : en; };
  // Two programs of this machine: the first still runs while the second is gone, then neither runs.
  testSupport::Restore<std::function<bool(const String&)>> running{
      platformTesting::processIsRunning, [](const String& who) { return who == Process::identity(); }};
  struct IdentityKept {
    ~IdentityKept() { platformTesting::setProcessIdentity(""); }
  } identityKept;
  const String first = "testhost/boot/100/7", second = "testhost/boot/200/7";
  const String a = docs + "/a/Notes.vyx", b = docs + "/b/Notes.vyx";
  std::optional<LeftBehind> kept;

  {
    Session s(GetParam(), Session::Start{state, {}, {}});
    platformTesting::setProcessIdentity(first);
    const String file = s.say("File", "Fichier");
    // Nothing changed: nothing written, not even the folder of copies.
    idleLongEnough();
    EXPECT_FALSE(fs::exists(state + "/zib")) << "a program without changes made the copies' folder";
    // Two "Notes.vyx" in two folders and a document never saved.
    saveAs(s, a);
    addCard(s);
    s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
    ASSERT_TRUE(s.choose({file, s.say("New Document", "Nouveau document")}));
    saveAs(s, b);
    addCard(s);
    s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
    ASSERT_TRUE(s.choose({file, s.say("New Document", "Nouveau document")}));
    addCard(s);
    idleLongEnough();
    EXPECT_EQ(records(state).size(), 3u);
    // Undone back to what the file holds, the second's copy goes.
    Ref<qelDocument> second_b = docManagement::documentIsRegistered(make<FolderItem>(b));
    ASSERT_TRUE(second_b);
    second_b->theWindow()->Show();
    s.runUntilIdle();
    s.driver().click(s.driver().byTip(s.say("Undo", "Annuler")));
    s.runUntilIdle();
    ASSERT_FALSE(second_b->changed());
    EXPECT_EQ(records(state).size(), 2u);
    EXPECT_TRUE(recordsNaming(state, b).empty());
    addCard(s);
    idleLongEnough();
    EXPECT_EQ(records(state).size(), 3u);
    // A second untitled document, copied by the second program.
    platformTesting::setProcessIdentity(second);
    s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
    ASSERT_TRUE(s.choose({file, s.say("New Document", "Nouveau document")}));
    addCard(s);
    idleLongEnough();
    // Four copies, none shared.
    const std::vector<String> all = records(state);
    EXPECT_EQ(std::set<String>(all.begin(), all.end()).size(), 4u);
    EXPECT_EQ(recordsNaming(state, a).size(), 1u);
    EXPECT_EQ(recordsNaming(state, b).size(), 1u);
    EXPECT_EQ(recordsNaming(state, "").size(), 2u);
    // The copies lie in the state folder only: nothing beside the pupil's files.
    EXPECT_EQ(std::distance(fs::directory_iterator(docs + "/a"), fs::directory_iterator()), 1);
    kept.emplace(state, root + "/kept");
    platformTesting::setProcessIdentity("");
    // The switch off: this program's copies go at once, none is written, and the preferences keep it.
    const std::initializer_list<String> keep = {
        s.say("Special", "Spécial"), s.say("Keep recovery copies", "Garder des copies de secours")};
    ASSERT_TRUE(uiDriver::menuItem(keep)->Checked);
    ASSERT_TRUE(s.choose(keep));
    EXPECT_FALSE(uiDriver::menuItem(keep)->Checked);
    EXPECT_TRUE(records(state).empty());
    addCard(s);
    idleLongEnough();
    EXPECT_TRUE(records(state).empty());
    docRecovery::keepCopies = true;
    docRecovery::readPreferences();
    EXPECT_FALSE(docRecovery::keepCopies);
    ASSERT_TRUE(s.choose(keep));
    EXPECT_TRUE(docRecovery::keepCopies);

    // Changes that go on, one a second, as the document hears of them: no copy while the pupil types,
    // until the pause has been 5 minutes in coming after the longest delay; then, changes for longer than
    // that delay and a pause of 2 s.
    Ref<qelDocument> notes = docManagement::documentIsRegistered(make<FolderItem>(a));
    ASSERT_TRUE(notes);
    const auto copyStamp = [&] {
      const std::vector<String> r = recordsNaming(state, a);
      if (r.empty()) return FileStamp();
      return make<FolderItem>(copiesOf(state) + "/" + r[0].substr(0, r[0].size() - 7) + ".vyx")->Stamp();
    };
    double t = Microseconds();
    const auto change = [&](double seconds) {
      t += seconds * 1e6;
      platformTesting::setMicroseconds(t);
      notes->setChanged(true);
    };
    const auto look = [&](double seconds) {
      platformTesting::setMicroseconds(t + seconds * 1e6);
      docRecovery::tick();
    };
    const int holdBack = int(docRecovery::longestSeconds + docRecovery::waitSeconds);
    change(0);
    for (int second = 1; second < holdBack; ++second) {
      change(1);
      look(0.5);
      ASSERT_FALSE(copyStamp().known) << "a copy while the pupil typed, after " << second << " s";
    }
    change(1);
    look(0.5);
    ASSERT_TRUE(copyStamp().known) << "no copy after 5 minutes past the longest delay";
    const FileStamp first = copyStamp();
    for (int second = 1; second <= int(docRecovery::longestSeconds) + 5; ++second) {
      change(1);
      look(0.5);
    }
    EXPECT_EQ(copyStamp(), first);
    look(2.5);
    EXPECT_NE(copyStamp(), first);
  }
  // The session's end closed the windows without saving, and their copies with them; a killed program
  // leaves them.
  EXPECT_TRUE(records(state).empty());
  EXPECT_TRUE(docRecovery::keepCopies) << "the switch is put back after the session";
  kept->putBack();
  ASSERT_EQ(records(state).size(), 4u);

  // The first program runs still: only the second's copy, of a document never saved, is offered.
  platformTesting::processIsRunning = [&](const String& who) { return who == first; };
  {
    Session s(GetParam(), Session::Start{state, {say("Later", "Plus tard")}, {}});
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const String& offer = s.dialogs().asked[0].dialog.explanation;
    EXPECT_EQ(std::count(offer.begin(), offer.end(), '\n'), 1) << offer;
    EXPECT_NE(offer.find(say("never saved", "jamais enregistré")), String::npos) << offer;
  }
  ASSERT_EQ(records(state).size(), 4u);

  // Neither runs. The copy of b is cut short, the second untitled copy is 31 days old, and a's file is
  // written by another program after its copy.
  platformTesting::processIsRunning = [](const String&) { return false; };
  const String copies = copiesOf(state);
  const String recordB = recordsNaming(state, b).at(0);
  const String copyB = copies + "/" + recordB.substr(0, recordB.size() - 7) + ".vyx";
  const String bytesB = readText(copyB);
  std::ofstream(copyB, std::ios::binary) << bytesB.substr(0, bytesB.size() / 2);
  String oldRecord;
  for (const String& r : recordsNaming(state, ""))
    if (readText(copies + "/" + r).find("process=" + second) != String::npos) oldRecord = r;
  ASSERT_FALSE(oldRecord.empty());
  setRecordLine(copies + "/" + oldRecord, "time", std::to_string(int64_t(std::time(nullptr)) - 31 * 86400));
  const String theirs = readText(b);
  std::ofstream(a, std::ios::binary) << theirs;
  {
    Session s(GetParam(), Session::Start{state, {say("Restore", "Restaurer")}, {}});
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const String& offer = s.dialogs().asked[0].dialog.explanation;
    EXPECT_NE(
        offer.find(say("could not be read and was set aside", "n'a pas pu être lue et a été mise de côté")),
        String::npos)
        << offer;
    // The old copy is gone without a word; the damaged one is kept aside.
    EXPECT_FALSE(fs::exists(copies + "/" + oldRecord));
    EXPECT_TRUE(fs::exists(copies + "/damaged/" + recordB));
    EXPECT_TRUE(fs::exists(copies + "/damaged/" + fs::path(copyB).filename().string()));
    EXPECT_EQ(s.windowCount(), 2u) << windowTitles();
    const String recovered = say(" (recovered)", " (récupéré)");
    Ref<qelDocument> notes = documentTitled("Notes" + recovered);
    ASSERT_TRUE(notes) << windowTitles();
    ASSERT_TRUE(notes->f->vf);
    EXPECT_EQ(notes->f->vf->AbsolutePath(), a);
    // Its file was changed after the copy: the save asks first.
    notes->theWindow()->Show();
    s.runUntilIdle();
    s.dialogs().asked.clear();
    s.dialogs().answer(say("Overwrite", "Remplacer"));
    save(s);
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_NE(s.dialogs().asked[0].message.find(say("changed on the disk", "modifié sur le disque")),
              String::npos);
    EXPECT_NE(readText(a), theirs);
    EXPECT_EQ(s.frontWindow()->Title(), "Notes");
    // The document never saved comes back untitled; its save asks where.
    Ref<qelDocument> untitled;
    for (const auto& d : docManagement::documentList)
      if (d->f && !d->f->vf) untitled = d;
    ASSERT_TRUE(untitled) << windowTitles();
    EXPECT_NE(untitled->theWindow()->Title().find(recovered), String::npos);
    EXPECT_TRUE(untitled->theWindow()->Modified());
    untitled->theWindow()->Show();
    s.runUntilIdle();
    s.dialogs().asked.clear();
    s.dialogs().files.push_back(make<FolderItem>(docs + "/saved.vyx"));
    save(s);
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_EQ(s.dialogs().asked[0].kind, "saveFile");
    EXPECT_TRUE(fs::exists(docs + "/saved.vyx"));
    EXPECT_EQ(s.frontWindow()->Title(), "saved");
    EXPECT_TRUE(records(state).empty());
  }
  // The damaged copy is not offered again.
  {
    Session s(GetParam(), Session::Start{state, {}, {}});
    EXPECT_TRUE(s.dialogs().asked.empty());
  }

  // Copies switched off: a copy restored stays the document's own, holding its work under its old name
  // until a save or a close removes it.
  kept->putBack();
  const std::vector<String> leftAgain = records(state);
  ASSERT_EQ(leftAgain.size(), 4u);
  {
    testSupport::Restore<bool> off{docRecovery::keepCopies, false};
    Session s(GetParam(), Session::Start{state, {say("Restore", "Restaurer")}, {}});
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_EQ(s.windowCount(), 4u) << windowTitles();
    EXPECT_EQ(records(state), leftAgain);
    Ref<qelDocument> notesB = docManagement::documentIsRegistered(make<FolderItem>(b));
    ASSERT_TRUE(notesB) << windowTitles();
    notesB->theWindow()->Show();
    s.runUntilIdle();
    s.dialogs().asked.clear();
    save(s);
    EXPECT_TRUE(s.dialogs().asked.empty());
    EXPECT_FALSE(notesB->changed());
    EXPECT_TRUE(recordsNaming(state, b).empty());
    EXPECT_EQ(records(state).size(), 3u);
  }
  EXPECT_TRUE(records(state).empty());
  std::error_code ec;
  fs::remove_all(root, ec);
}

namespace {
class RecoveryCopyWithoutRecord : public ::testing::TestWithParam<Edition> {};
}  // namespace

// The killed program's copy of a card typed into, its record removed, or a link to a record elsewhere, a
// named pipe or a folder put in its place: the next start offers it as work never saved, and it comes back
// untitled with the pupil's text, the pupil's file untouched; what lay in the record's place goes at the
// restore or the discard, never followed or opened. A copy that does not read is set aside, one of a
// program still running is left to it, and one older than 30 days is removed.
TEST_P(RecoveryCopyWithoutRecord, Session) {
  const String root = testSupport::makeTempFolder("zibrecoveryalone");
  const String state = root + "/state", docs = root + "/docs", copies = copiesOf(state);
  fs::create_directories(state);
  fs::create_directories(docs);
  fs::create_directories(root + "/elsewhere");
  const bool french = GetParam() == Edition::French;
  const auto say = [&](const String& en, const String& fr) { return french ? fr : en; };
  ASSERT_TRUE(runAndKill(state, docs, GetParam()));
  // Only the card's copy is kept.
  const std::vector<String> notes = recordsNaming(state, docs + "/notes.vyx");
  ASSERT_EQ(notes.size(), 1u);
  const String base = notes[0].substr(0, notes[0].size() - 7);
  for (const auto& e : fs::directory_iterator(copies))
    if (e.path().stem().string() != base) fs::remove_all(e.path());
  ASSERT_TRUE(fs::exists(copies + "/" + base + ".vyx"));
  const String record = copies + "/" + base + ".record", copy = copies + "/" + base + ".vyx";
  // The record moved elsewhere, where a link in its place would lead.
  const String elsewhere = root + "/elsewhere/" + base + ".record";
  fs::rename(record, elsewhere);
  const String elsewhereText = readText(elsewhere);
  LeftBehind kept(state, root + "/kept");
  const String savedNotes = readText(docs + "/notes.vyx");
  const String typed = say("Shield volcano", "Volcan bouclier");
  const String recovered = say("Untitled-1 (recovered)", "Sans titre 1 (récupéré)");
  const auto placeThere = [&] { return fs::symlink_status(record).type() != fs::file_type::not_found; };
  // The start asked one question, of one copy, named as unsaved work, then what of it; never by its name.
  const auto toldOfUnsavedWork = [&](Session& s, const String& what) {
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const String& told = s.dialogs().asked[0].dialog.explanation;
    EXPECT_EQ(told.rfind(say("a copy of unsaved work", "une copie de travail non enregistré") + what, 0), 0u)
        << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(told.find(base), String::npos) << told;
  };

  struct Case {
    const char* name;
    std::function<void()> lay;  // what is put in the record's place
  };
  const std::vector<Case> cases = {
      {"missing", [] {}},
      {"link", [&] { fs::create_symlink(elsewhere, record); }},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); }},
      {"folder", [&] { fs::create_directory(record); }},
  };
  // Each step a start of its own from the copy the killed program left, whatever the step before did.
  const auto startWith = [&](const Case& c, bool restoring) {
    SCOPED_TRACE(String(c.name) + (restoring ? " restored" : " discarded"));
    kept.putBack();
    c.lay();
    const String answer = restoring ? say("Restore", "Restaurer") : say("Discard", "Abandonner");
    Session s(GetParam(), Session::Start{state, {answer}, {}});
    toldOfUnsavedWork(s, say(" \xE2\x80\x94 never saved", " \xE2\x80\x94 jamais enregistré"));
    EXPECT_FALSE(placeThere());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(readText(elsewhere), elsewhereText);
    if (!restoring) {
      EXPECT_TRUE(records(state).empty());
      return;
    }
    Ref<qelDocument> back = documentTitled(recovered);
    ASSERT_TRUE(back) << windowTitles();
    EXPECT_EQ(s.windowCount(), 1u) << windowTitles();
    ASSERT_TRUE(back->f);
    EXPECT_FALSE(back->f->vf);
    EXPECT_TRUE(back->theWindow()->Modified());
    // Its save asks where, and writes the card typed into; the pupil's file is untouched.
    back->theWindow()->Show();
    s.runUntilIdle();
    s.dialogs().asked.clear();
    const String saved = docs + "/" + c.name + ".vyx";
    s.dialogs().files.push_back(make<FolderItem>(saved));
    save(s);
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_EQ(s.dialogs().asked[0].kind, "saveFile");
    EXPECT_NE(readText(saved).find(typed), String::npos);
    EXPECT_EQ(readText(docs + "/notes.vyx"), savedNotes);
    EXPECT_TRUE(records(state).empty());
  };
  for (const Case& c : cases)
    for (const bool restoring : {true, false}) startWith(c, restoring);
  [&] {
    // The copy does not read: set aside, and told.
    SCOPED_TRACE("unreadable");
    kept.putBack();
    const String bytes = readText(copy);
    std::ofstream(copy, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    Session s(GetParam(), Session::Start{state, {"OK"}, {}});
    toldOfUnsavedWork(s, say(": this copy could not be read", "\u00a0: cette copie n'a pas pu être lue"));
    EXPECT_TRUE(fs::exists(copies + "/damaged/" + base + ".vyx"));
    EXPECT_FALSE(fs::exists(copy));
  }();
  [&] {
    // Named after a program that runs (this one), without a record: left to it, even older than 30 days.
    SCOPED_TRACE("running");
    kept.putBack();
    const String theirs = copies + "/" + Process::identityForName() + "-90.vyx";
    fs::rename(copy, theirs);
    fs::last_write_time(theirs, fs::file_time_type::clock::now() - std::chrono::hours(24 * 31));
    Session s(GetParam(), Session::Start{state, {}, {}});
    EXPECT_TRUE(s.dialogs().asked.empty());
    EXPECT_TRUE(fs::exists(theirs));
  }();
  {
    // Older than 30 days by its own time, a link in its record's place: removed without a word.
    SCOPED_TRACE("old");
    kept.putBack();
    fs::create_symlink(elsewhere, record);
    fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(24 * 31));
    Session s(GetParam(), Session::Start{state, {}, {}});
    EXPECT_TRUE(s.dialogs().asked.empty());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(placeThere());
    EXPECT_EQ(readText(elsewhere), elsewhereText);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

namespace {
class RecoveryCopyTyping : public ::testing::TestWithParam<Edition> {};
}  // namespace

// Keys typed into a card, one a second, hold the copy back past the longest delay; the pause after them
// lets it be written. A close or a quit that does not save takes the copies away.
TEST_P(RecoveryCopyTyping, KeysHoldTheCopyBackAndACloseOrQuitWithoutSavingRemovesIt) {
  const String root = testSupport::makeTempFolder("zibrecoverytyping");
  const String state = root + "/state";
  fs::create_directories(state);
  {
    Session s(GetParam(), Session::Start{state, {}, {"KB.vyx", "BdeC.vyx"}});
    e2e::TextParts texts;
    e2e::openNewCard(s, s.driver());
    const auto parts = e2e::textParts(s.driver());
    ASSERT_GE(parts.size(), 4u);
    s.driver().clickSeen(parts[3]);
    const auto later = [](double seconds) {
      platformTesting::setMicroseconds(Microseconds() + seconds * 1e6);
    };
    const int keys = int(docRecovery::longestSeconds) + 60;
    for (int key = 1; key <= keys; ++key) {
      later(0.5);
      s.driver().type("a");
      s.runUntilIdle();
      later(0.5);
      docRecovery::tick();
      ASSERT_TRUE(records(state).empty()) << "a copy while the pupil typed, at the key " << key;
    }
    ASSERT_TRUE(s.frontWindow()->Modified());
    later(docRecovery::pauseSeconds + 0.5);
    docRecovery::tick();
    EXPECT_EQ(records(state).size(), 1u);

    // A close that does not save removes the window's copy, and so does a quit that does not save.
    s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
    ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
    addCard(s);
    idleLongEnough();
    ASSERT_EQ(records(state).size(), 2u);
    s.dialogs().answer(s.say("Close", "Fermer"));
    ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
    EXPECT_EQ(s.windowCount(), 1u);
    EXPECT_EQ(records(state).size(), 1u);
    s.dialogs().answer(s.say("Close", "Fermer"));
    EXPECT_TRUE(s.quit());
    EXPECT_TRUE(records(state).empty());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

namespace {
class RecoveryCopyFullDisk : public ::testing::TestWithParam<Edition> {};
}  // namespace

// The disk of the copies is full: a copy's record fits, the copy does not. The pupil types on for 45 seconds
// while the copies are tried again and again: one box, the recovery one, never a save's; no half-written
// file stays; once there is room again the copy is written without a word.
TEST_P(RecoveryCopyFullDisk, TypingOnAFullDiskShowsOneRecoveryBoxAndNeverTheSaveBox) {
  using platformTesting::WriteStep;
  const String root = testSupport::makeTempFolder("zibrecoveryfull");
  const String state = root + "/state";
  fs::create_directories(state);
  testSupport::Restore<double> idle{docRecovery::idleSeconds};
  testSupport::Restore<double> longest{docRecovery::longestSeconds};
  testSupport::Restore<double> pause{docRecovery::pauseSeconds};
  testSupport::Restore<bool> told{docRecovery::toldCannotKeep, false};
  testSupport::Restore<std::function<Integer(const String&, WriteStep)>> full{
      platformTesting::writeStepFailure};
  {
    Session s(GetParam(), Session::Start{state, {}, {"KB.vyx", "BdeC.vyx"}});
    e2e::TextParts texts;
    e2e::openNewCard(s, s.driver());
    const auto parts = e2e::textParts(s.driver());
    ASSERT_GE(parts.size(), 4u);
    s.driver().clickSeen(parts[3]);
    s.dialogs().asked.clear();
    s.dialogs().buttons.push_back(DialogButton::Action);
    // Copies due soon after a change, so that the 45 seconds see many.
    docRecovery::idleSeconds = 1;
    docRecovery::longestSeconds = 2;
    docRecovery::pauseSeconds = 0.5;
    // The disk fills once the pupil is at work.
    platformTesting::writeStepFailure = [copies = copiesOf(state)](const String& path, WriteStep step) {
      return step == WriteStep::write && path.rfind(copies + "/", 0) == 0 && path.ends_with(".vyx") ? ENOSPC
                                                                                                    : 0;
    };
    const auto later = [](double seconds) {
      platformTesting::setMicroseconds(Microseconds() + seconds * 1e6);
    };
    TraceCapture trace;
    // A key every second, the copies looked at in the short pause after it.
    for (int second = 1; second <= 45; ++second) {
      later(0.3);
      s.driver().type("a");
      s.runUntilIdle();
      later(0.7);
      docRecovery::tick();
    }
    size_t tries = 0;
    for (const String& line : trace.lines()) tries += line.find("could not be written") != String::npos;
    EXPECT_GE(tries, 10u) << "the copies were not tried again while the pupil typed";
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    const AskedQuestion& box = s.dialogs().asked[0];
    EXPECT_EQ(box.kind, "messageDialog");
    EXPECT_EQ(box.dialog.message,
              s.say("Recovery copies of your unsaved changes cannot be kept.",
                    "Les copies de secours de vos changements non enregistrés ne peuvent pas "
                    "être gardées."));
    EXPECT_EQ(box.dialog.explanation.rfind(
                  copiesOf(state) + s.say(": the disk is full.", "\u00a0: le disque est plein."), 0),
              0u)
        << box.dialog.explanation;
    std::error_code ec;
    EXPECT_TRUE(fs::is_empty(copiesOf(state), ec)) << "a record or a temporary left behind";
    // Room again: the next look writes the copy, and says nothing.
    platformTesting::writeStepFailure = nullptr;
    later(3);
    docRecovery::tick();
    EXPECT_EQ(records(state).size(), 1u);
    EXPECT_EQ(s.dialogs().asked.size(), 1u);
    ASSERT_TRUE(s.frontWindow()->Modified());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Pupil, RecoveryCopyFullDisk, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

INSTANTIATE_TEST_SUITE_P(Pupil, RecoveryCopyTyping, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

INSTANTIATE_TEST_SUITE_P(Pupil, RecoveryCopyWithoutRecord,
                         ::testing::Values(Edition::English, Edition::French), e2e::editionParamName);

INSTANTIATE_TEST_SUITE_P(Pupil, RecoveryCopyCases, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

INSTANTIATE_TEST_SUITE_P(Pupil, RecoveryCopies, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);

}  // namespace recoveryCopiesTest
