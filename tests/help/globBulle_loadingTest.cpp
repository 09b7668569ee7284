/*
 * Runs help loading and export against real files in the application folder that FolderTest
 * provides. getHelpReady fills the shared catalog from the text file of the current language as
 * long as the catalog holds no page; the exports then write from that catalog. Dialogs are
 * scripted: answers for the folder chooser are queued in dialogs->files before the call, and each
 * dialog shown is noted in dialogs->asked, which is how the tests tell a silent failure from a
 * reported one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "foundation/generalUtils.h"
#include "help/globBulle.h"
#include "help/pHyperPresenter.h"
#include "helpSupport.h"
#include "platform/Opener.h"
#include "study/document/globTROV.h"
#include "support/scriptedResponder.h"

namespace {

using helpTest::crLines;
using helpTest::HelpLibrary;
using helpTest::paragraphTexts;
using testSupport::readBytes;
using testSupport::writeBytes;

class HelpLoading : public FolderTest {
 protected:
  // The language is global and one test sets it to 1, so it goes back to 0, the edition that reads
  // help_zqlc.u8, before each test.
  HelpLoading() { generalUtils::theApplicationLanguage = 0; }
  void SetUp() override {
    FolderTest::SetUp();
    globTROV::initTROVtranslationDict();
  }
  Ref<FolderItem> inApp(const String& name) { return appFolder()->Child(name); }
  std::vector<String> codes() {
    std::vector<String> out;
    for (Integer i = 0; i < globBulle::bullePages->count(); ++i)
      out.push_back(globBulle::bullePages->pageGetNo(i));
    return out;
  }
  HelpLibrary lib;
  ScriptedDialogs dialogs;
};

TEST_F(HelpLoading, EachEditionReadsItsOwnFileOnly) {
  writeBytes(inApp("help_zqlc.u8"), crLines({"EN/0/", "1/1", "Q/0/0/English"}));
  writeBytes(inApp("aide_zqla.u8"), crLines({"FR/0/", "1/1",
                                             "Q/0/0/Fran\xC3\xA7"
                                             "ais"}));
  // This is the name exportHelpToTextFile writes to; a start must take no pages from it.
  writeBytes(inApp("help_plain.u8"), crLines({"PL/0/", "1/1", "Q/0/0/plain"}));
  globBulle::getHelpReady();
  EXPECT_EQ(codes(), (std::vector<String>{"EN"}));
  generalUtils::theApplicationLanguage = 1;
  // getHelpReady reads nothing while the catalog holds pages, so without this the English page
  // would stay and the French file would not be read.
  lib.catalog()->pageDict->Clear();
  globBulle::getHelpReady();
  EXPECT_EQ(codes(), (std::vector<String>{"FR"}));
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(HelpLoading, AMissingFileIsLookedForAgainAtTheNextStart) {
  TraceCapture traces;
  globBulle::getHelpReady();
  EXPECT_EQ(lib.catalog()->count(), 0);
  EXPECT_TRUE(dialogs->asked.empty());
  // A missing file is reported by one trace with its full path and no dialog, unlike a file that
  // exists but cannot be opened.
  EXPECT_EQ(helpTest::traceCount(traces, inApp("help_zqlc.u8")->AbsolutePath()), 1u);

  writeBytes(inApp("help_zqlc.u8"), crLines({"I00/0/", "1/1", "Q/0/0/first"}));
  globBulle::getHelpReady();
  EXPECT_EQ(codes(), (std::vector<String>{"I00"}));
  // Once pages are in, a start does not read the file again.
  writeBytes(inApp("help_zqlc.u8"),
             crLines({"I00/0/", "1/1", "Q/0/0/second", "", "C1-01/0/", "1/1", "Q/0/0/c"}));
  globBulle::getHelpReady();
  EXPECT_EQ(codes(), (std::vector<String>{"I00"}));
  // A reload replaces the pages it holds and keeps the others.
  lib.catalog()->pageSet("X", globBulle::decodeFromTxt("X/0/\r1/1\rQ/0/0/x"));
  globBulle::initHelpFromTextFile();
  // The replaced I00 keeps its place at the front, and the new C1-01 is added after X.
  EXPECT_EQ(codes(), (std::vector<String>{"I00", "X", "C1-01"}));
  EXPECT_EQ(paragraphTexts(lib.catalog()->pageGet("I00")), (std::vector<String>{"second"}));
}

TEST_F(HelpLoading, AStartWithoutTheLibraryMakesIt) {
  globBulle::bullePages = nullptr;
  globBulle::getHelpReady();
  ASSERT_TRUE(globBulle::bullePages);
  // The eleven paragraph styles show that the new catalog comes with its style table filled, ready
  // for decoding.
  EXPECT_EQ(globBulle::bullePages->ps.size(), 11u);
}

TEST_F(HelpLoading, AFileThatCannotBeOpenedShowsTheReadError) {
  struct Case {
    const char* what;
    // Returns false when the case cannot be set up on this machine, and the loop then skips it.
    std::function<bool()> make;
  };
  const std::vector<Case> cases{
      {"a folder in its place", [&] { return inApp("help_zqlc.u8")->CreateAsFolder(); }},
      {"mode 000",
       [&] {
         if (::geteuid() == 0) return false;  // root reads it all the same
         writeBytes(inApp("help_zqlc.u8"), crLines({"I00/0/", "1/1", "Q/0/0/x"}));
         return ::chmod(inApp("help_zqlc.u8")->AbsolutePath().c_str(), 0) == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves a folder under this name, which has to go before the second case can
    // write a file there.
    inApp("help_zqlc.u8")->Delete();
    dialogs->asked.clear();
    if (!c.make()) continue;
    globBulle::getHelpReady();
    EXPECT_EQ(lib.catalog()->count(), 0);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
    EXPECT_NE(dialogs->asked[0].message.find("help_zqlc.u8"), String::npos) << dialogs->asked[0].message;
    ::chmod(inApp("help_zqlc.u8")->AbsolutePath().c_str(), 0644);
  }
}

// A catalog holding a page for every listed code, the quiz's page and one more.
void fillEveryCode() {
  for (const String& code : globBulle::getAllHelpCodes()) {
    // Just one page gets an index code, so the export can be compared with and without the buttons
    // that depend on it.
    const String index = code == "C1-05" ? "I0-1" : "";
    globBulle::bullePages->pageSet(code, globBulle::decodeFromTxt(code + "/0/" + index + "\r1/1\rQ/0/0/" +
                                                                  code + "\rP/1\rH0/0/2/I00/index\r"));
  }
  // These two codes are in the catalog but not in the list, so the HTML export must pass them
  // over.
  globBulle::bullePages->pageSet("Eff-05", globBulle::decodeFromTxt("Eff-05/0/\r1/1\rQ/0/0/quiz\r"));
  globBulle::bullePages->pageSet("Z1-01", globBulle::decodeFromTxt("Z1-01/0/\r1/1\rQ/0/0/z\r"));
}

TEST_F(HelpLoading, HtmlExportWritesOneFileForEachListedCode) {
  fillEveryCode();
  Ref<FolderItem> out = rootItem()->Child("site");
  ASSERT_TRUE(out->CreateAsFolder());
  dialogs->files.push_back(out);
  globBulle::exportAllAsHTML();
  // The catalog holds 80 pages, the 78 listed ones and two others, and just the listed ones become
  // files.
  EXPECT_EQ(out->Count(), 78);
  for (const String& code : globBulle::getAllHelpCodes())
    EXPECT_TRUE(out->Child(code + ".php")->Exists()) << code;
  EXPECT_FALSE(out->Child("Eff-05.php")->Exists());
  EXPECT_FALSE(out->Child("Z1-01.php")->Exists());
  const String prefix = "apprentis.php?D=conseils&H=";
  // A link's code is put behind the common prefix to form its target. I00 has no index code, so
  // the output ends with its last paragraph.
  EXPECT_EQ(readBytes(out->Child("I00.php")),
            "<p class='bulleTITRE'><b>I00</b></p>\r<p class='bulleTEXTE'><a href='" + prefix +
                "I00' class='bulleURL'>index</a></p>\r");
  // The index code I0-1 adds a closing paragraph with a link back and a link to the index page.
  // Unlike the others, it has no carriage return after it.
  EXPECT_EQ(readBytes(out->Child("C1-05.php")),
            "<p class='bulleTITRE'><b>C1-05</b></p>\r<p class='bulleTEXTE'><a href='" + prefix +
                "I00' class='bulleURL'>index</a></p>\r<p class='bulleIndexBtn'><a "
                "href='javascript:history.back()'>PR\xC3\x89"
                "C\xC3\x89"
                "DENTE</a><a href='" +
                prefix + "I0-1'>INDEX</a></p>");
  EXPECT_TRUE(dialogs->asked.size() == 1 && dialogs->asked[0].kind == "selectFolder");
}

TEST_F(HelpLoading, HtmlExportGoesOnPastMissingPagesAndUnwritableFiles) {
  fillEveryCode();
  lib.catalog()->pageDict->Remove("C2-03");
  Ref<FolderItem> out = rootItem()->Child("site");
  ASSERT_TRUE(out->CreateAsFolder());
  // Folders bearing the names of two output files make both writes fail, while C2-03 has no page
  // at all.
  ASSERT_TRUE(out->Child("C1-05.php")->CreateAsFolder());
  ASSERT_TRUE(out->Child("C3-01.php")->CreateAsFolder());
  dialogs->files.push_back(out);
  globBulle::exportAllAsHTML();
  EXPECT_FALSE(out->Child("C2-03.php")->Exists());
  // C6-02 is the last listed code, so its file shows that the export ran on past both failures to
  // the end.
  EXPECT_TRUE(out->Child("C6-02.php")->Exists());
  EXPECT_TRUE(out->Child("C3-02.php")->Exists());
  // One box, naming the first file that could not be written.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[1].kind, "msgBox");
  EXPECT_NE(dialogs->asked[1].message.find("C1-05.php"), String::npos) << dialogs->asked[1].message;

  // A cancelled folder chooser writes nothing.
  Ref<FolderItem> other = rootItem()->Child("other");
  dialogs->files.push_back(nullptr);
  globBulle::exportAllAsHTML();
  EXPECT_FALSE(other->Exists());
  // The chooser is the one new entry after the earlier two: cancelling raises no message.
  EXPECT_EQ(dialogs->asked.size(), 3u);
}

TEST_F(HelpLoading, PlainExportWritesTheCatalogAsHelpText) {
  // The old content is longer than anything exported here, so leftover bytes would show if the
  // file were not emptied before writing.
  writeBytes(inApp("help_plain.u8"), String(5000, 'x'));
  testSupport::RecordedOpener opener;
  globBulle::exportHelpToTextFile();
  EXPECT_EQ(readBytes(inApp("help_plain.u8")), "");
  ASSERT_EQ(Opener::recorded().size(), 1u);
  EXPECT_EQ(Opener::recorded()[0].target, appFolder()->AbsolutePath());

  lib.catalog()->pageSet("I00", globBulle::decodeFromTxt("I00/0/\r1/1\rQ/0/0/Help\r"));
  globBulle::exportHelpToTextFile();
  // The page's last line ends with a carriage return, and a second one makes the blank line that
  // closes the page.
  EXPECT_EQ(readBytes(inApp("help_plain.u8")), "I00/0/\r1/1\rQ/0/0/Help\r\r");
}

// The store file written for three pages.
String writtenStore() {
  globBulle::bullePages->pageSet("I00",
                                 globBulle::decodeFromTxt("I00/0/\r1/1\rQ/0/0/Help\rP/1\rH0/0/2/C1-01/x"));
  globBulle::bullePages->pageSet("C1-01", globBulle::decodeFromTxt("C1-01/0/I00\r1/1\rQ/0/0/Cards"));
  globBulle::bullePages->pageSet("C1-02", globBulle::decodeFromTxt("C1-02/0/I00\r1/1\rQ/0/0/More"));
  // saveInto adds the .vpref ending and writes to the application folder. The bytes are returned
  // so that the caller can write them back cut at different lengths.
  globBulle::bullePages->saveInto("helpLib");
  return readBytes(SpecialFolder::ApplicationFolder()->Child("helpLib.vpref"));
}

TEST_F(HelpLoading, HostileFilesLoadWhatTheyCan) {
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  String noise(200000, '\0');
  for (char& c : noise) c = char(random() % 256);
  String headers;
  for (int i = 0; i < 100000; ++i) headers += "A" + std::to_string(i % 50) + "/0/\r";
  String h3;
  for (int i = 0; i < 50000; ++i) h3 += "H3/0/999999999/\r";
  struct Case {
    const char* what;
    String bytes;
    // Laying out megabytes of text is the text engine's long job (linear, seconds under the sanitizers):
    // the long line is read, not shown.
    bool decode;
  };
  const std::vector<Case> cases{
      {"random bytes", noise, true},
      {"one line of 5 MB", "I00/0/\r1/1\rQ/0/0/" + String(5 << 20, 'w'), false},
      {"every line a link with a huge style", h3, true},
      {"headers without body", headers, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lib.catalog()->pageDict->Clear();
    writeBytes(inApp("help_zqlc.u8"), c.bytes);
    globBulle::getHelpReady();
    if (!c.decode) {
      ASSERT_EQ(lib.catalog()->count(), 1);
      // The line is kept whole: 5 MB of text plus the six bytes of "Q/0/0/". It is at index 2,
      // after the header and the style line. The page is taken by pageAt because pageGet would lay
      // the text out.
      EXPECT_EQ(lib.catalog()->pageAt(0)->cache.at(2).size(), size_t(5 << 20) + 6);
      continue;
    }
    // Every page decodes and exports.
    for (Integer i = 0; i < lib.catalog()->count(); ++i) {
      auto page = lib.catalog()->pageGet(lib.catalog()->pageGetNo(i));
      ASSERT_TRUE(page);
      EXPECT_TRUE(page->txtPres);
      globBulle::pageAsHTML(page);
    }
    globBulle::encodeToBigTxt();
  }

  // Pages left by the cases above would otherwise be saved into the store along with the three it
  // should hold.
  lib.catalog()->pageDict->Clear();
  const String whole = writtenStore();
  ASSERT_GT(whole.size(), 100u);
  // The cuts run from an empty file to almost the whole store in steps of 7 bytes. How many pages
  // a cut store yields is left open; whatever is loaded must still be fetched and exported, and a
  // page that comes back null is skipped.
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    writeBytes(inApp("helpLib.vpref"), whole.substr(0, cut));
    lib.catalog()->readFrom("helpLib");
    for (Integer i = 0; i < lib.catalog()->count(); ++i) {
      auto page = lib.catalog()->pageGet(lib.catalog()->pageGetNo(i));
      if (page) globBulle::pageAsHTML(page);
    }
  }
  // After all the cut stores, the whole one must still give its three pages in order, so no failed
  // read may leave something behind that spoils the next.
  writeBytes(inApp("helpLib.vpref"), whole);
  lib.catalog()->readFrom("helpLib");
  EXPECT_EQ(codes(), (std::vector<String>{"I00", "C1-01", "C1-02"}));
  EXPECT_TRUE(dialogs->asked.empty());
}

}  // namespace
