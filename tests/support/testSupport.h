#pragma once
// Shared test helpers: a temporary folder per test, with every special folder pointed into it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/FolderItem.h"
#include "platform/Picture.h"

namespace testSupport {
// Runs f with writes limited to the given file size, so that any longer write fails (even for root).
void withFileSizeLimit(size_t bytes, const std::function<void()>& f);
// A new empty folder under the system's temporary folder, removed at the end of the test program.
String makeTempFolder(const String& prefix = "zibtest");
// Writes a picture to look at as the PNG file name, in a temporary folder and in $ZIB_LOOK_DIR when it is
// set; a failed encode or write fails the test.
void saveLook(const Ref<Picture>& pic, const String& name);
// The bytes of a file, or "<missing>" when it cannot be opened.
String readBytes(const Ref<FolderItem>& f);
// Writes the bytes as the whole file; a failed write fails the test.
void writeBytes(const Ref<FolderItem>& f, const String& bytes);
// The unit n times over.
String repeated(const String& unit, size_t n);

// Restores a global value when it goes out of scope, so that a failed assertion cannot leak a test's
// setting into the next test.
template <class T>
class Restore {
 public:
  explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
  Restore(T& variable, T value) : variable_(variable), saved_(variable) { variable_ = std::move(value); }
  ~Restore() { variable_ = std::move(saved_); }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& variable_;
  T saved_;
};

// A manual clock at the given microseconds for the guard's life; the real clock afterwards.
class ManualClock {
 public:
  explicit ManualClock(double microseconds);
  ~ManualClock();
  void set(double microseconds);
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
};

// Catches the unhandled-exception reports for the guard's life, and puts the previous handler back.
class UnhandledReports {
 public:
  UnhandledReports();
  ~UnhandledReports();
  UnhandledReports(const UnhandledReports&) = delete;
  UnhandledReports& operator=(const UnhandledReports&) = delete;
  std::vector<String> reports;

 private:
  std::function<void(const String&)> saved_;
};

// The system opener records afresh for the guard's life; afterwards it records as the test program
// started it (nothing ever reaches the desktop).
class RecordedOpener {
 public:
  RecordedOpener();
  ~RecordedOpener();
  RecordedOpener(const RecordedOpener&) = delete;
  RecordedOpener& operator=(const RecordedOpener&) = delete;
};
// A stretch of columns that show ink, from left to right included.
struct Ink {
  int left = 0, right = 0;
  double centre() const { return (left + right + 1) / 2.0; }
  int width() const { return right - left + 1; }
};
// The stretches of the columns from..to-1 that inked(x) says show ink, those apart by fewer than gap columns
// that show none taken as one.
std::vector<Ink> inkStretches(int from, int to, int gap, const std::function<bool(int)>& inked);

// Lines of words written right to left, or in both directions, each with its name: the tests of text read
// from the right click, type into and copy each word.
struct WordsLine {
  const char* name;
  std::vector<String> words;
};
const std::vector<WordsLine>& rightToLeftLines();

}  // namespace testSupport

// Base of tests that touch files: each test gets its own folder, and the application, preferences,
// desktop and temporary folders all point inside it.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  String root;
  Ref<FolderItem> rootItem() const { return make<FolderItem>(root); }
  Ref<FolderItem> appFolder() const { return make<FolderItem>(root + "/app"); }
};

// A file test whose printer draws into the PDF file `pdf` inside the test folder.
class PdfPrinterTest : public FolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  String pdf;
};
