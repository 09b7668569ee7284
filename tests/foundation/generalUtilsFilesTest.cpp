/*
 * Checks the parts of generalUtils that touch the disk, the clock and the fonts: the preferences
 * folder, temporary names, saving text, the list of unknown keys, the font choices and waiting.
 * Many of them depend on globals such as theApplicationName, unKnownMU and textFontChoices, so the
 * fixtures save or clear these around each test. FolderTest supplies the folder tree that the file
 * tests work in.
 */
#include <gtest/gtest.h>

#include <regex>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/BinaryStream.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/FontList.h"
#include "platform/Wait.h"
#include "platform/testing/platformTesting.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace generalUtils;
using testSupport::readBytes;
using testSupport::writeBytes;

class OwnFiles : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    savedName = theApplicationName;
    // The name becomes part of the preferences folder's name, so the space and the exclamation
    // mark have to come through unchanged.
    theApplicationName = "Zib! Quarn";
  }
  void TearDown() override {
    theApplicationName = savedName;
    FolderTest::TearDown();
  }
  String savedName;
};

TEST_F(OwnFiles, PreferencesFolderIsMadeOnDemandInsideTheConfigFolder) {
  auto expected = make<FolderItem>(root + "/prefs/Zib! Quarn préférences");
  EXPECT_FALSE(expected->Exists());
  auto f = myPreferencesFolder();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->AbsolutePath(), expected->AbsolutePath());
  EXPECT_TRUE(f->IsFolder());
  // Found again, with what it holds.
  writeBytes(f->Child("recent"), "x");
  EXPECT_EQ(readBytes(myPreferencesFolder()->Child("recent")), "x");
}

// Three separate causes, each answered with nil and not with an exception. The path is set back to
// the good one before the third, so that only the name is at fault there.
TEST_F(OwnFiles, PreferencesFolderIsNilWhenItCannotBeMade) {
  // A plain file where the folder should be.
  writeBytes(make<FolderItem>(root + "/prefs/Zib! Quarn préférences"), "not a folder");
  EXPECT_TRUE(myPreferencesFolder().isNil());
  // A preferences folder whose parent is missing.
  SpecialFolder::setPreferences(root + "/no/such/config");
  EXPECT_TRUE(myPreferencesFolder().isNil());
  // A name the folder cannot take.
  SpecialFolder::setPreferences(root + "/prefs");
  theApplicationName = "a/b";
  EXPECT_TRUE(myPreferencesFolder().isNil());
}

// The name is "T_", then year, month, day, hour, minute and second, then the extension. "dd" and
// ".dd" give the same ending, while an empty extension leaves a bare final dot.
TEST(TemporaryNames, AreTheStampOfNowAndTheExtension) {
  auto stamp = [](const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", d.Year(), d.Month(), d.Day(), d.Hour(),
                  d.Minute(), d.Second());
    return String(buf);
  };
  for (const String& ext : {String("dd"), String(".dd"), String("")}) {
    // The clock is read on both sides of the call because a second may end in between: with
    // 10:00:59 before and 10:01:00 after, either stamp is right.
    Date before;
    String name = inventTemporaryFileName(ext);
    Date after;
    String wantedEnd = ext.empty() ? "." : ".dd";
    // The backslash in the pattern escapes the dot that begins wantedEnd, so only a real dot
    // matches.
    ASSERT_TRUE(std::regex_match(name, std::regex("T_[0-9]{14}\\" + wantedEnd))) << name;
    // Skips the two characters of "T_" and takes the 14 digits: four for the year and two for each
    // of the other five parts.
    String s = name.substr(2, 14);
    EXPECT_TRUE(s == stamp(before) || s == stamp(after)) << name;
  }
}

// Only the last dot counts, so "notes.old.txt" keeps "notes.old". A dot in first place starts a
// name and not an extension, which leaves ".profile" whole.
TEST(FileNames, WithoutExtension) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (auto c : std::vector<Case>{{"notes.old.txt", "notes.old"},
                                  {".profile", ".profile"},
                                  {"README", "README"},
                                  {"a.", "a"},
                                  {"Été.vyx", "Été"},
                                  {"", ""}})
    EXPECT_EQ(withoutExtension(c.in), c.out) << c.in;
}

TEST_F(OwnFiles, SaveAsTXTReplacesTheFileWithUTF8Text) {
  auto f = rootItem()->Child("out.txt");
  // Longer than the second text saved and not empty like the last, so any old bytes left behind
  // would show in the comparison.
  writeBytes(f, "a much longer old content\n");
  saveAsTXT(f, "Élève œ «» 中\nb");
  EXPECT_EQ(readBytes(f),
            "\xC3\x89l\xC3\xA8ve \xC5\x93 \xC2\xAB\xC2\xBB \xE4\xB8\xAD\nb");  // no line end added
  saveAsTXT(f, "");
  EXPECT_EQ(readBytes(f), "");
}

TEST_F(OwnFiles, SaveAsTXTThatFailsKeepsTheOldFile) {
  ScriptedDialogs dialogs;
  auto f = rootItem()->Child("out.txt");
  writeBytes(f, "old");

  // The new text has 25 bytes and the limit is 8, so the save fails while writing. The old file is
  // written before the limit applies.
  testSupport::withFileSizeLimit(8, [&] { saveAsTXT(f, "a much longer new content"); });

  EXPECT_EQ(readBytes(f), "old");
  EXPECT_EQ(rootItem()->Count(), 5);  // app, prefs, desktop, tmp, out.txt: no temporary file left

  // A folder that does not exist: nothing is made.
  auto lost = rootItem()->Child("missing")->Child("x.txt");
  saveAsTXT(lost, "text");
  EXPECT_FALSE(lost->Exists());
  EXPECT_THROW(saveAsTXT(nullptr, "text"), NilObjectException);
}

class UnknownKeys : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    savedKeys = unKnownMU;
    savedOff = trace::PUTTRACEOFF;
  }
  void TearDown() override {
    unKnownMU = savedKeys;
    trace::PUTTRACEOFF = savedOff;
    FolderTest::TearDown();
  }
  std::vector<String> savedKeys;
  bool savedOff = false;
};

// The file is left as it was when tracing is off, even with keys waiting, and also when tracing is
// on but no key was missed. Otherwise it is replaced whole, one key to a line and no line end
// after the last.
TEST_F(UnknownKeys, AreWrittenOnlyWithTracingAndSomethingMissed) {
  auto f = appFolder()->Child("unKnownMU.txt");
  writeBytes(f, "older");

  trace::PUTTRACEOFF = true;
  unKnownMU = {"k1", "k2"};
  saveUnKnownMU();
  EXPECT_EQ(readBytes(f), "older");

  trace::PUTTRACEOFF = false;
  unKnownMU.clear();
  saveUnKnownMU();
  EXPECT_EQ(readBytes(f), "older");

  unKnownMU = {"k1", "clé"};
  saveUnKnownMU();
  EXPECT_EQ(readBytes(f), "k1\ncl\xC3\xA9");
}

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { textFontChoices.clear(); }
  void TearDown() override {
    // Undoes setFonts, so that InstalledFontsAreListed sees the machine's own fonts whichever test
    // runs first.
    platformTesting::useInstalledFonts();
    textFontChoices.clear();
  }
};

TEST_F(Fonts, ChoicesFollowThePlatformOrderAndMatchByContainedText) {
  platformTesting::setFonts({"DejaVu Sans", "Times New Roman", "Liberation Serif", "Times"});
  EXPECT_EQ(FontList::Font(4), "");
  EXPECT_EQ(FontList::Font(-1), "");
  initFontAndSizeMenus();
  ASSERT_EQ(textFontChoices.size(), 4u);
  EXPECT_EQ(textFontChoices[0], "DejaVu Sans");
  // Both "Times New Roman" and "Times" contain the text asked for. The first in platform order
  // wins, even though the later one is the closer match.
  EXPECT_EQ(checkIfFontAvailable("times", ""), "Times New Roman");
  EXPECT_EQ(checkIfFontAvailable("SERIF", "System"), "Liberation Serif");
  // With no match the second argument is answered as given, even when it is empty.
  EXPECT_EQ(checkIfFontAvailable("Verdana", "System"), "System");
  EXPECT_EQ(checkIfFontAvailable("Verdana", ""), "");
}

TEST_F(Fonts, InstalledFontsAreListed) {
  initFontAndSizeMenus();
  EXPECT_EQ(Integer(textFontChoices.size()), FontList::FontCount());
}

class Waiting : public ::testing::Test {
 protected:
  // The cancel state is global; left set, it would cut short the waits of later tests.
  void TearDown() override { Wait::setUserCancelled(false); }
};

// The argument is in milliseconds and the clock in microseconds, so 30 becomes 30000. The upper
// bound is loose to allow for a busy machine. Zero and negative waits return at once.
TEST_F(Waiting, WaitsForTheTimeAsked) {
  double t0 = Microseconds();
  waitJustAWhile(30);
  double waited = Microseconds() - t0;
  EXPECT_GE(waited, 30000);
  EXPECT_LT(waited, 2000000);

  t0 = Microseconds();
  waitJustAWhile(0);
  waitJustAWhile(-5);
  EXPECT_LT(Microseconds() - t0, 100000);
}

// A wait that looked only at this clock would never end, as it stays at 1000. Reaching the last
// line is the whole check.
TEST_F(Waiting, EndsEvenWhenTheClockStandsStill) {
  testSupport::ManualClock clock(1000);
  waitJustAWhile(30);
  SUCCEED();
}

TEST_F(Waiting, TheCancelKeysEndAnyWait) {
  Wait::setUserCancelled(true);
  double t0 = Microseconds();
  waitJustAWhile(60000);
  EXPECT_LT(Microseconds() - t0, 100000);
}
