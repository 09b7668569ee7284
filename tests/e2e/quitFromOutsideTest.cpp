// A logout or a shutdown (SIGTERM, SIGHUP), or Ctrl+C in the terminal (SIGINT), while the program answers a
// second launch that named a document already open: the program itself is started, as the desktop starts it,
// in a folder of its own, then launched again on the same document, which asks whether to go back to the
// saved version; the signal comes while that question waits. The program must end cleanly, having written its
// recent files.
//
// Freed memory is filled when the sanitizers' build frees it (the runtime's own code is not checked by
// them), so that a socket used after it was deleted fails here as it does in the optimised build. The
// program tried is the one the test build writes; E2E_PROGRAM may name another build's (the optimised one
// of `make build-release`).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/e2eSupport.h"
#include "support/testSupport.h"

using appSession::Edition;

namespace {
namespace fs = std::filesystem;

class QuitFromOutside : public ::testing::TestWithParam<Edition> {};

String programPath() {
  const char* other = std::getenv("E2E_PROGRAM");
  return other && *other ? String(other) : String(ZIB_PROGRAM);
}

String readWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The processor time a process has used, in clock ticks; -1 once it has gone.
long long cpuTicks(qint64 pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// Waits, in steps of a few milliseconds, until the program has had nothing to do for a while: its start-up
// or its answer is over and it waits for the pupil. False when it ended or never came to rest.
bool waitUntilAtRest(QProcess& program) {
  constexpr int stepMs = 10, restSteps = 40, maxSteps = 12000;
  long long last = -1;
  int still = 0;
  for (int i = 0; i < maxSteps; ++i) {
    if (program.state() != QProcess::Running) return false;
    const long long now = cpuTicks(program.processId());
    still = now == last ? still + 1 : 0;
    last = now;
    if (still >= restSteps) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
  return false;
}

// The folders of one run: the pupil's home with the document, the preferences, the session's runtime folder
// (where the one-program socket lies) and the program's own folder, holding a copy of the program beside the
// data files the build writes, with the edition's marker.
struct Installation {
  String root = testSupport::makeTempFolder("zibquit");
  String program = root + "/app/zib";
  String document = root + "/home/notes.vyx";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

  explicit Installation(bool french) {
    for (const char* sub : {"home", "prefs", "run", "tmp", "app"}) fs::create_directories(root + "/" + sub);
    ::chmod((root + "/run").c_str(), 0700);
    fs::copy_file(programPath(), program);
    for (const auto& e : fs::directory_iterator(String(ZIB_BUILT_DATA))) {
      const String ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".vPref" || ext == ".u8"))
        fs::create_symlink(e.path(), root + "/app/" + e.path().filename().string());
    }
    std::ofstream(root + "/app/" + (french ? "FR.ok" : "EN.ok")).put('\n');
    // A study document the build writes, as the pupil's own.
    fs::copy_file(String(ZIB_BUILT_DATA) + "/KB.vyx", document);
    environment.insert("HOME", QString::fromStdString(root + "/home"));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(root + "/prefs"));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(root + "/run"));
    environment.insert("TMPDIR", QString::fromStdString(root + "/tmp"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("SESSION_MANAGER");
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") +
                                           "max_free_fill_size=1048576:free_fill_byte=190:detect_leaks=0");
  }
  ~Installation() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void start(QProcess& p, const QStringList& arguments) const {
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(QString::fromStdString(root + "/home"));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QString::fromStdString(program), arguments);
  }

  // The recent files the program wrote, wherever its preferences folder lies inside the preferences.
  String recents() const {
    for (const auto& e : fs::recursive_directory_iterator(root + "/prefs"))
      if (e.path().filename() == "recents.txt") return readWhole(e.path());
    return String();
  }
};

}  // namespace

TEST_P(QuitFromOutside,
       ATermHangUpOrInterruptDuringASecondLaunchsQuestionEndsCleanlyWithTheRecentFilesWritten) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : "SIGINT");
    Installation place(GetParam() == Edition::French);
    QProcess first;
    place.start(first, {QString::fromStdString(place.document)});
    ASSERT_TRUE(first.waitForStarted(20000));
    ASSERT_TRUE(waitUntilAtRest(first)) << "the program did not come to rest after its start-up";

    // The second launch hands the document to the first and ends at once.
    QProcess second;
    place.start(second, {QString::fromStdString(place.document)});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The first now asks whether to go back to the saved version, and waits.
    ASSERT_TRUE(waitUntilAtRest(first)) << "the program ended on the second launch";

    ::kill(pid_t(first.processId()), signal);
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_NE(place.recents().find(place.document), String::npos) << place.recents();
    EXPECT_FALSE(fs::exists(place.root + "/run/zib-nodisplay.socket"));
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, QuitFromOutside, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
