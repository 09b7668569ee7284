/*
 * Sets process-wide state for a test and takes it back afterwards: the file size limit, the clock,
 * the handler of unhandled exceptions, the opener's recording and the special folders. The guards
 * work by constructor and destructor, the fixtures by SetUp and TearDown. Temporary folders come
 * from makeTempFolder, which notes them in a list whose destructor removes them at the program's
 * end. The other helpers read and write whole files, save pictures, and supply or measure test
 * material.
 */
#include "support/testSupport.h"

#include "platform/Application.h"
#include "platform/BinaryStream.h"
#include "platform/Clock.h"
#include "platform/Opener.h"
#include "platform/PNG.h"
#include "platform/Printer.h"
#include "platform/testing/platformTesting.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Folders made by the tests, removed when the test program ends.
struct Cleanup {
  std::vector<String> folders;
  ~Cleanup() {
    // With an error code remove_all reports a failure instead of throwing out of a destructor; a
    // folder that TearDown has already removed is no error.
    std::error_code ec;
    for (auto& f : folders) fs::remove_all(f, ec);
  }
};
std::vector<String>& madeFolders() {
  static Cleanup cleanup;
  return cleanup.folders;
}
}  // namespace

namespace testSupport {
// A write past the limit raises SIGXFSZ, which by default ends the process; with the signal
// ignored the write fails with an error that the tested code can handle.
void withFileSizeLimit(size_t bytes, const std::function<void()>& f) {
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // The limit and the signal go back however f ends (a failed assertion, an exception).
  struct Guard {
    struct rlimit limit;
    void (*handler)(int);
    ~Guard() {
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, handler);
    }
  } guard{old, signal(SIGXFSZ, SIG_IGN)};
  struct rlimit tiny = old;
  // Only the soft limit goes down: a hard limit, once lowered, could not be raised again without
  // privileges.
  tiny.rlim_cur = bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  f();
}

ManualClock::ManualClock(double microseconds) {
  platformTesting::setMicroseconds(microseconds);
}
ManualClock::~ManualClock() {
  platformTesting::useRealClock();
}
void ManualClock::set(double microseconds) {
  platformTesting::setMicroseconds(microseconds);
}

UnhandledReports::UnhandledReports() : saved_(Application::unhandledHandler) {
  // The handler holds this guard's address, so guards that overlap must end in the reverse order
  // of their making.
  Application::unhandledHandler = [this](const String& text) { reports.push_back(text); };
}
UnhandledReports::~UnhandledReports() {
  Application::unhandledHandler = saved_;
}

RecordedOpener::RecordedOpener() {
  Opener::startRecording();
}
RecordedOpener::~RecordedOpener() {
  Opener::startRecording();
}

String makeTempFolder(const String& prefix) {
  String tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  // mkdtemp writes the final name over the X's, so it needs a writable buffer with its own end
  // mark.
  buf.push_back('\0');
  char* made = ::mkdtemp(buf.data());
  if (!made) return String();
  madeFolders().push_back(made);
  return made;
}
void saveLook(const Ref<Picture>& pic, const String& name) {
  const String bytes = PNGu::GetData(pic, 0);
  ASSERT_FALSE(bytes.empty());
  std::vector<String> folders = {makeTempFolder("look")};
  if (const char* dir = std::getenv("ZIB_LOOK_DIR"); dir && *dir) folders.push_back(dir);
  for (const String& folder : folders) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    EXPECT_TRUE(out.good()) << folder;
  }
}
}  // namespace testSupport

void FolderTest::SetUp() {
  root = testSupport::makeTempFolder();
  for (const char* sub : {"app", "prefs", "desktop", "tmp"}) fs::create_directories(root + "/" + sub);
  SpecialFolder::setApplicationFolder(root + "/app");
  SpecialFolder::setPreferences(root + "/prefs");
  SpecialFolder::setDesktop(root + "/desktop");
  SpecialFolder::setTemporary(root + "/tmp");
}

void FolderTest::TearDown() {
  SpecialFolder::setApplicationFolder("");
  SpecialFolder::setPreferences("");
  SpecialFolder::setDesktop("");
  SpecialFolder::setTemporary("");
  std::error_code ec;
  fs::remove_all(root, ec);
}

void PdfPrinterTest::SetUp() {
  // The base goes first because the PDF's path needs its root; TearDown runs the other way round.
  FolderTest::SetUp();
  pdf = root + "/print.pdf";
  Printer::usePdfPrinter(pdf);
}

void PdfPrinterTest::TearDown() {
  Printer::usePdfPrinter("");
  FolderTest::TearDown();
}

String testSupport::readBytes(const Ref<FolderItem>& f) {
  auto s = BinaryStream::Open(f);
  return s ? s->Read(s->Length()) : String("<missing>");
}

String testSupport::repeated(const String& unit, size_t n) {
  String s;
  s.reserve(unit.size() * n);
  for (size_t i = 0; i < n; ++i) s += unit;
  return s;
}

void testSupport::writeBytes(const Ref<FolderItem>& f, const String& bytes) {
  auto s = BinaryStream::Create(f);
  ASSERT_TRUE(s);
  s->Write(bytes);
  ASSERT_TRUE(s->Close());
}

// With a gap of 2 and ink at 2, 3, 5 and 8, the single blank at 4 is bridged and the two at 6 and
// 7 are not: {2, 5} and {8, 8}.
std::vector<testSupport::Ink> testSupport::inkStretches(int from, int to, int gap,
                                                        const std::function<bool(int)>& inked) {
  std::vector<Ink> out;
  // Starting at gap lets the first inked column open a stretch.
  int blank = gap;
  for (int x = from; x < to; ++x) {
    if (!inked(x)) {
      ++blank;
      continue;
    }
    if (blank >= gap || out.empty())
      out.push_back({x, x});
    else
      out.back().right = x;
    blank = 0;
  }
  return out;
}

const std::vector<testSupport::WordsLine>& testSupport::rightToLeftLines() {
  static const std::vector<WordsLine> all = {
      {"Hebrew", {"ו", "ספר", "מחברות", "התלמידים"}},
      {"pointed Hebrew", {"וְ", "סֵפֶר", "מַחְבָּרוֹת", "הַתַּלְמִידִים"}},
      {"Arabic", {"و", "كتب", "المدرسة", "والمعلمون"}},
      {"Latin and digits in Hebrew", {"ספר", "notebook", "מחברות", "12"}},
      {"Hebrew in Latin", {"the", "מחברות", "notebook", "ו"}},
  };
  return all;
}
