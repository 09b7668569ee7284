// Start-up: the language from the edition and the markers, the version, the picture library (or the stop
// with the library error), the markers of projector colours, tracing and the start-up document, the
// requests recorded while it runs, and what it leaves registered.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <cwctype>
#include <optional>

#include "app/initCentral.h"
#include "app/startUpSupport.h"
#include "canvas/ui.h"
#include "diagram/globToolTopo.h"
#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/toolLink.h"
#include "foundation/bBitmap.h"
#include "foundation/debugWindow.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/picFileUtils.h"
#include "planner/globTROV_planner.h"
#include "platform/BinaryStream.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Resources.h"
#include "platform/testing/platformTesting.h"
#include "scales/toolScaleItem.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/pBitmap.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
// Tests of initLibrary alone, without an application object. Each one starts with libraryLoaded
// false, since a library counted as loaded makes initLibrary throw, and the flag gets its former
// value back when the fixture goes.
class LibraryStart : public FolderTest {
 protected:
  void SetUp() override { FolderTest::SetUp(); }
  // Builds a store with one 6 by 4 picture filed under the type "BMP" and the given name, and
  // writes it where initLibrary looks for "faceLib". An ASSERT here leaves only this helper, so
  // the calling test goes on and fails at its own check of initLibrary.
  void writeLibrary(const String& name) {
    auto store = make<ddDepot>();
    auto pic = make<pBitmap>();
    pic->setBitmap(Picture::create(6, 4, 32));
    store->directAdd(store->asIDsystem("BMP"), store->asIDsystem(name), Variant(Ref<Object>(pic)));
    auto file = make<BinaryFile>();
    ASSERT_TRUE(file->openWrite(appFolder()->Child("faceLib.vPref")));
    ASSERT_GT(store->fileWriteBin(file), 0);
  }
  Restore<bool> loaded{initCentral::libraryLoaded, false};
  ScriptedDialogs dialogs;
};
}  // namespace

TEST_F(LibraryStart, ReadsThePicturesOfTheLibraryObject) {
  writeLibrary("ico UNDO");
  ASSERT_TRUE(initCentral::initLibrary("faceLib", "BMP"));
  ASSERT_TRUE(generalUtils::appLibrary);
  // The picture was stored as "ico UNDO" and is found under a bullet (U+2022, three bytes in
  // UTF-8) followed by the name in lower case. The "i" after \xA2 is no hexadecimal digit, so the
  // escape ends there; a name starting with a to f would need the literal split.
  auto entry = generalUtils::appLibrary->Lookup("\xE2\x80\xA2ico undo", Variant()).objectAs<bBitmap>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->pic->Width(), 6);
  EXPECT_TRUE(dialogs->asked.empty());
  // The first call left libraryLoaded set, and a second load is a programming error rather than a
  // dialog. Tests that run the start-up twice therefore reset the flag first.
  EXPECT_THROW(initCentral::initLibrary("faceLib", "BMP"), std::logic_error);
}

TEST_F(LibraryStart, AMissingOrDamagedFileStopsWithTheLibraryError) {
  // The English text comes first and the French second, so language 0 gives " is not found." The
  // box uses it twice: alone as the title, and after "[faceLib.vPref]" as the message.
  generalUtils::MUdef("libError", " is not found.", " n'est plus accessible.");
  generalUtils::theApplicationLanguage = 0;
  EXPECT_FALSE(initCentral::initLibrary("faceLib", "BMP"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "[faceLib.vPref] is not found.");
  EXPECT_EQ(dialogs->asked[0].style, 16);
  EXPECT_EQ(dialogs->asked[0].title, " is not found.");
  EXPECT_FALSE(generalUtils::appLibrary);

  // The flag is cleared so that the second attempt runs instead of throwing. This time the file
  // exists but holds plain text, which must end in the same refusal; the dialog record is not
  // emptied, so its size goes from 1 to 2.
  initCentral::libraryLoaded = false;
  auto out = BinaryStream::Create(appFolder()->Child("faceLib.vPref"));
  ASSERT_TRUE(out);
  out->Write("not a store file");
  out->Close();
  EXPECT_FALSE(initCentral::initLibrary("faceLib", "BMP"));
  EXPECT_EQ(dialogs->asked.size(), 2u);
}

namespace {
// Whether two pictures have the same size and the same pixels on a grid of sample points.
bool samePicture(const Ref<Picture>& a, const Ref<Picture>& b) {
  // A missing picture is equal to nothing, not even to another missing one, so a resource that
  // fails to load cannot make an EXPECT_TRUE comparison pass.
  if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height()) return false;
  auto ga = a->Graphics(), gb = b->Graphics();
  // Every seventh pixel each way is enough to tell the built-in pictures apart: a width of 404
  // gives 58 columns, from 0 to 399. A difference that lies wholly between the sample points goes
  // unnoticed.
  for (int y = 0; y < a->Height(); y += 7)
    for (int x = 0; x < a->Width(); x += 7)
      if (ga->Pixel(x, y) != gb->Pixel(x, y)) return false;
  return true;
}
// Decodes the embedded resource afresh, so the expected picture does not come from the initCentral
// fields being checked.
Ref<Picture> builtIn(Integer id) {
  return picFileUtils::strpng2picture(Resources::get("TEXT", id), false, -999);
}

}  // namespace

TEST_F(StartUpTest, TheLanguageFollowsTheEditionThenEnOkThenFrOk) {
  struct Case {
    String shortVersion, packageInfo;
    std::vector<String> markers;
    Integer language;
  };
  // The edition gives a first answer: "ZQLB" and "ZQLC" mean 0, while "ZQLA", a bare "ZQL" and an
  // empty text mean 1. EN.ok then turns it to 0 and FR.ok to 1, in that order, so with both
  // markers the result is 1. The last row shows packageInfo being used when shortVersion is empty.
  const Case cases[] = {
      {"ZQLB 1.2.3 r123", "", {}, 0},
      {"ZQLB 1.2.3 r123", "", {"FR.ok"}, 1},
      {"ZQLB 1.2.3 r123", "", {"EN.ok", "FR.ok"}, 1},
      {"ZQLA 1.2.3 r123", "", {"EN.ok"}, 0},
      {"ZQLA 1.2.3 r123", "", {}, 1},
      {"ZQLCanything", "", {}, 0},
      {"ZQL", "", {}, 1},
      {"", "", {}, 1},
      {"", "ZQLB r123", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortVersion + " / " + c.packageInfo);
    // Markers are empty files in the application folder, where only their presence counts. They
    // are deleted at the end of the round, otherwise an FR.ok would decide the cases after it.
    for (const String& m : c.markers) marker(m);
    Application::version().shortVersion = c.shortVersion;
    Application::version().packageInfo = c.packageInfo;
    EXPECT_EQ(initCentral::checkLang(), c.language);
    // checkLang both returns the language and stores it, and it also loads the three start-up
    // pictures; the progress picture is the same in both languages.
    EXPECT_EQ(generalUtils::theApplicationLanguage, c.language);
    EXPECT_TRUE(samePicture(initCentral::splashPic, builtIn(c.language == 0 ? 169 : 171)));
    EXPECT_TRUE(samePicture(initCentral::generiquePic, builtIn(c.language == 0 ? 170 : 172)));
    EXPECT_TRUE(samePicture(initCentral::progressPic, builtIn(173)));
    for (const String& m : c.markers) appFolder()->Child(m)->Delete();
  }
  // The two languages' splash pictures are not the same picture.
  EXPECT_FALSE(samePicture(builtIn(169), builtIn(171)));
  EXPECT_EQ(builtIn(169)->Width(), 404);
  EXPECT_EQ(builtIn(173)->Height(), 102);
}

TEST_F(StartUpTest, WithoutAMarkerTheDesktopsLanguageChoosesTheEdition) {
  // Given no second argument, Keep only remembers the present value; the loop below then sets the
  // desktop's language case by case.
  Keep<std::optional<String>> locale(platformTesting::desktopLocale);
  Keep<Application::VersionInfo> version(Application::version());
  struct Case {
    String edition, desktop;
    std::vector<String> markers;
    Integer language;
  };
  // A desktop language, when there is one, overrules the edition: "ZQLB" alone gives 0 but becomes
  // 1 with "fr" or "fr_FR.UTF-8", and "ZQLA" alone gives 1 but becomes 0 with any of the other
  // languages tried, German and "C" included.
  const Case cases[] = {
      {"ZQLB 1.0.0 r100", "fr_FR.UTF-8", {}, 1},
      {"ZQLB 1.0.0 r100", "fr", {}, 1},
      {"ZQLA 1.0.0 r100", "en_US.UTF-8", {}, 0},
      {"ZQLA 1.0.0 r100", "C.UTF-8", {}, 0},
      {"ZQLA 1.0.0 r100", "de_DE", {}, 0},
      // None set: the build's edition.
      {"ZQLA 1.0.0 r100", "", {}, 1},
      {"ZQLB 1.0.0 r100", "", {}, 0},
      // The markers still decide.
      {"ZQLB 1.0.0 r100", "fr_FR", {"EN.ok"}, 0},
      {"ZQLB 1.0.0 r100", "en_GB", {"FR.ok"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition + " / " + c.desktop);
    for (const String& m : c.markers) marker(m);
    Application::version().shortVersion = c.edition;
    platformTesting::desktopLocale = c.desktop;
    EXPECT_EQ(initCentral::checkLang(), c.language);
    for (const String& m : c.markers) appFolder()->Child(m)->Delete();
  }
  Application::useQtTranslations(0);
}

TEST(DesktopLanguage, TheFirstOfLcAllLcMessagesAndLangThatIsSet) {
  testSupport::Restore<std::optional<String>> locale(platformTesting::desktopLocale, std::nullopt);
  struct Case {
    const char *all, *messages, *lang, *expected;
  };
  // In a row, nullptr means the variable is unset and "" that it is set but empty. The second row
  // shows that an empty LC_ALL is passed over like an unset one, leaving LC_MESSAGES to answer.
  const Case cases[] = {
      {"fr_FR.UTF-8", "en_US", "en_US", "fr_FR.UTF-8"},
      {"", "fr_BE", "en_US", "fr_BE"},
      {nullptr, nullptr, "fr_CH.UTF-8", "fr_CH.UTF-8"},
      {nullptr, nullptr, nullptr, ""},
  };
  std::vector<std::pair<String, std::optional<String>>> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The value is copied into a String at once, because a later setenv or unsetenv may change the
    // memory that getenv points to. An unset variable is kept as nullopt, apart from an empty one,
    // so that it can be unset again.
    const char* v = std::getenv(name);
    saved.emplace_back(name, v ? std::optional<String>(v) : std::nullopt);
  }
  for (const Case& c : cases) {
    // The order must match the names in saved, as the same index picks the variable and its value.
    const char* values[] = {c.all, c.messages, c.lang};
    for (size_t i = 0; i < 3; ++i) {
      if (values[i])
        ::setenv(saved[i].first.c_str(), values[i], 1);
      else
        ::unsetenv(saved[i].first.c_str());
    }
    EXPECT_EQ(Application::desktopLocale(), c.expected);
  }
  // The checks above are EXPECTs, which do not leave the test, so the environment is put back even
  // after a failed case.
  for (const auto& [name, value] : saved) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

TEST_F(StartUpTest, BeforeStartUpFrenchAndTheFrenchBarThenTheEditionsLanguageThroughout) {
  // The fixture has set language 1 and installed the French bar. Its version text is of the "ZQLB"
  // edition, so the start-up has to change both the language and a bar that already exists.
  EXPECT_EQ(generalUtils::theApplicationLanguage, 1);
  EXPECT_EQ(MenuBar::applicationBar()->Child("FileMenu")->Text, "Fichier");
  startUp();
  EXPECT_EQ(generalUtils::theApplicationLanguage, 0);
  EXPECT_EQ(MenuBar::applicationBar()->Child("FileMenu")->Text, "File");
  EXPECT_EQ(generalUtils::theApplicationName, "Zib! Quarn");
  EXPECT_EQ(generalUtils::MU("init01"), "Initializing");
  EXPECT_TRUE(samePicture(initCentral::splashPic, builtIn(169)));
  testSupport::saveLook(initCentral::splashPic, "startUpSplashEnglish.png");
  testSupport::saveLook(builtIn(172), "startUpCreditsFrench.png");
}

TEST_F(StartUpTest, TheVersionTextItsNumberAndWhatTheSplashShows) {
  struct Case {
    Integer major, minor, bug, stage;
    String shortVersion, text;
    Integer number;
    String shown;
  };
  // The number is major * 10000 + minor * 100 + bug, so 1.2.3 gives 10203 and 2.0.0 gives 20000.
  // The splash shows the dotted version at stage 3, but the release code at stage 1, as with
  // "b7x9".
  const Case cases[] = {
      {1, 2, 3, 3, "ZQLB 1.2.3 r123", "1.2.3", 10203, "1.2.3"},
      {2, 0, 0, 3, "ZQLB 2.0.0 f200", "2.0.0", 20000, "2.0.0"},
      {1, 2, 3, 1, "ZQLB 1.2.3 b7x9", "1.2.3", 10203, "b7x9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortVersion);
    Application::version() = {c.major, c.minor, c.bug, c.stage, c.shortVersion, ""};
    initCentral::computeVersion();
    EXPECT_EQ(generalUtils::theApplicationVersion, c.text);
    EXPECT_EQ(globVersionUp::appVersionBigInt, c.number);
    // The release code is the last four characters of the short version, "r123" in the first row.
    // A row added here needs a short version of at least four characters, or the subtraction wraps
    // round.
    EXPECT_EQ(initCentral::theApplicationReleaseCode, c.shortVersion.substr(c.shortVersion.size() - 4));
    EXPECT_EQ(initCentral::splashVersionText(), c.shown);
  }
}

TEST_F(StartUpTest, WithoutThePictureLibraryTheStopBoxAndTheQuitWithNoWindow) {
  appFolder()->Child("faceLib.vPref")->Delete();
  startUp();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  // Read after the start-up, so that the text is in the language the start-up chose.
  const String text = generalUtils::MU("libError");
  EXPECT_EQ(dialogs->asked[0].title, text);
  EXPECT_EQ(dialogs->asked[0].message, "[faceLib.vPref]" + text);
  EXPECT_EQ(dialogs->asked[0].style, 16);
  EXPECT_TRUE(app->hasQuit());
  EXPECT_TRUE(winFactory::docWindows.empty());
  EXPECT_TRUE(made.empty());
  // The stop comes before the beacon is made, yet duringInitialisation must still be cleared,
  // since requests are held back as long as it is set.
  EXPECT_FALSE(initCentral::appBeacon);
  EXPECT_FALSE(docManagement::duringInitialisation);
}

TEST_F(StartUpTest, ProjectorMarkerSetsTheColoursAndTheCheckMark) {
  startUp();
  EXPECT_FALSE(generalUtils::usedWithAProjector);
  EXPECT_FALSE(MenuBar::applicationBar()->Child("FormatMenu")->Child("HelpMultimediaProjector")->Checked);
  marker("mmp.ok");
  // A second start-up in the same test needs both lines: the flag, because initLibrary throws
  // while it is set, and the library itself, so that the pictures are read anew.
  initCentral::libraryLoaded = false;
  generalUtils::appLibrary = nullptr;
  startUp();
  EXPECT_TRUE(generalUtils::usedWithAProjector);
  EXPECT_TRUE(MenuBar::applicationBar()->Child("FormatMenu")->Child("HelpMultimediaProjector")->Checked);
}

TEST_F(StartUpTest, TracingMarkerOpensTheConsoleAndTheQuitWritesTheMissingKeys) {
  startUp();
  EXPECT_TRUE(trace::PUTTRACEOFF);
  marker("dw.ok");
  // Only the tracing step is run again, which finds the new marker without a second load of the
  // picture library.
  initCentral::initTrace();
  EXPECT_FALSE(trace::PUTTRACEOFF);
  Ref<DebugWindow> console = debugWindow();
  EXPECT_TRUE(console->Visible());
  // The console stands 40 from the right edge of the fixture's 1600 wide screen: a width of 400
  // would put its left side at 1160.
  EXPECT_EQ(console->Left(), 1600 - (console->Width() + 40));
  EXPECT_EQ(console->Top(), 100);
  // Asking for an unknown key is what records it; the closing event then writes the recorded keys
  // to unKnownMU.txt.
  generalUtils::MU("noSuchMessageKeyAnywhere");
  app->eventClose();
  EXPECT_NE(testSupport::readBytes(appFolder()->Child("unKnownMU.txt")).find("noSuchMessageKeyAnywhere"),
            String::npos);
  // Closed as the quit closes it, which lets the console go.
  console->CloseForQuit();
  trace::PUTTRACEOFF = true;
}

TEST_F(StartUpTest, TheStartUpDocumentFollowsThePlannerMarkers) {
  startUp();
  made.clear();
  // "a1.ok" without a planner saved last: a new planner; with "d1.ok" too, a new study document.
  marker("a1.ok");
  // The marker files stay in place from step to step: this call sees a1.ok alone and asks for kind
  // 1, the next sees d1.ok as well and asks for kind 0.
  initCentral::startWithADocument();
  marker("d1.ok");
  initCentral::startWithADocument();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].kind, 1);
  EXPECT_EQ(made[1].kind, 0);
  // With a planner saved last, that planner opens as a planner.
  Ref<FolderItem> planner = rootItem()->Child("week.agda");
  testSupport::writeBytes(planner, "");
  // Records the file as the planner saved last. Both markers are still there, so the kind 1
  // expected below also shows that a saved planner goes before d1.ok. The file is empty, as only
  // the request's path and kind are checked.
  docManagement::trackAgendaSave(planner, true);
  made.clear();
  initCentral::startWithADocument();
  ASSERT_GE(made.size(), 1u);
  EXPECT_EQ(made[0].path, planner->AbsolutePath());
  EXPECT_EQ(made[0].kind, 1);
}

TEST_F(StartUpTest, RequestsMadeWhileStartUpRunsAreServedAtItsEnd) {
  // open(name) or new() before the start-up's end; the file opened, or -1 for the start-up document.
  struct Case {
    const char* label;
    std::vector<String> requests;
    String opened;  // "" for the start-up document, "-" for nothing
  };
  // Only the last request counts. After "a.vyx" then new, the file is forgotten and the start-up
  // document is made; after two opens, only "b.vyx" is opened. An empty string in the requests
  // stands for new.
  const Case cases[] = {
      {"one open", {"a.vyx"}, "a.vyx"},
      {"new then open", {"", "a.vyx"}, "a.vyx"},
      {"open then new", {"a.vyx", ""}, ""},
      {"two opens", {"a.vyx", "b.vyx"}, "b.vyx"},
      {"none", {}, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    made.clear();
    initCentral::libraryLoaded = false;
    generalUtils::appLibrary = nullptr;
    // Set by hand to imitate a start-up in progress: the events below then only note what was
    // asked, in wantsANewDocument and selectedFolderItem, and startUp serves it.
    docManagement::duringInitialisation = true;
    for (const String& r : c.requests) {
      if (r.empty())
        app->eventNewDocument();
      else
        app->eventOpenDocument(fileNamed(r));
    }
    docManagement::duringInitialisation = false;
    EXPECT_TRUE(made.empty());
    startUp();
    if (c.opened == "-") {
      EXPECT_TRUE(made.empty());
      EXPECT_TRUE(docManagement::documentList.empty());
      // The platform's new-document request that follows makes the start-up document.
      app->eventNewDocument();
      // The start-up document does not pass through the recording maker, so it leaves made empty
      // and has to be counted among the registered documents instead.
      EXPECT_TRUE(made.empty());
      EXPECT_EQ(untitledRegistered(), 1u);
    } else if (c.opened.empty()) {
      // The start-up document, made as a blank study document without asking the dialog.
      EXPECT_TRUE(made.empty());
      EXPECT_EQ(untitledRegistered(), 1u);
      EXPECT_TRUE(newDocuments->asked.empty());
    } else {
      ASSERT_GE(made.size(), 1u);
      EXPECT_EQ(made[0].path, rootItem()->Child(c.opened)->AbsolutePath());
      // A file to open reaches the maker with kind -1, unlike the new documents, which are asked
      // for with kind 0 or 1.
      EXPECT_EQ(made[0].kind, -1);
    }
    // Both notes must be used up, or the request of this case would be served again in the next
    // one.
    EXPECT_FALSE(docManagement::wantsANewDocument);
    EXPECT_FALSE(docManagement::selectedFolderItem);
    // The loop walks a copy, since closing a window can change docWindows. Emptying the document
    // list afterwards lets untitledRegistered count from zero in the next case.
    for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
    docManagement::documentList.clear();
  }
  // After start-up a request is served at once.
  made.clear();
  app->eventOpenDocument(fileNamed("c.vyx"));
  ASSERT_GE(made.size(), 1u);
  EXPECT_EQ(made[0].path, rootItem()->Child("c.vyx")->AbsolutePath());
}

TEST_F(StartUpTest, AnUnreadableFileAskedForAtStartUpShowsTheReadErrorAndLeavesTheStartUpDocument) {
  // A folder with a document's extension exists but cannot be read as a file, which brings about
  // the read error whatever the user's access rights.
  Ref<FolderItem> folder = rootItem()->Child("folder.vyx");
  ASSERT_TRUE(folder->CreateAsFolder());
  docManagement::duringInitialisation = true;
  app->eventOpenDocument(folder);
  docManagement::duringInitialisation = false;
  startUp();
  ASSERT_FALSE(dialogs->asked.empty());
  EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
  EXPECT_EQ(untitledRegistered(), 1u);
  EXPECT_EQ(winFactory::docWindows.size(), 1u);
  // Likewise when the request comes after the start-up, as the command line's files do, and no window is
  // open; with a window open nothing more is made.
  for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
  dialogs->asked.clear();
  made.clear();
  docManagement::documentList.clear();
  app->eventOpenDocument(folder);
  EXPECT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(untitledRegistered(), 1u);
  // The start-up document made by the failed open just before now has a window, so this failure
  // adds no second one.
  app->eventOpenDocument(folder);
  EXPECT_EQ(untitledRegistered(), 1u);
  EXPECT_EQ(winFactory::docWindows.size(), 1u);
}

TEST_F(StartUpTest, WhatStartUpLeavesRegistered) {
  startUp();
  // The shortcuts and toolList run in parallel, 17 entries each: index 13 has "l" and the link
  // tool, while 14 to 16 have "-". A tool added to one list needs its entry in the other.
  EXPECT_EQ(theTools::toolAccel, (std::vector<String>{"", "e", "n", "p", "01s", "2t", "4b", "3l", "8", "ca",
                                                      "x", "z", "v", "l", "-", "-", "-"}));
  ASSERT_EQ(theTools::toolList.size(), 17u);
  EXPECT_TRUE(theTools::toolList[0]);
  EXPECT_EQ(theTools::toolList[1], qelToolUtils::theToolElasticker);
  EXPECT_EQ(theTools::toolList[2], qelToolUtils::theToolNotetaking);
  EXPECT_EQ(theTools::toolList[3], qelToolUtils::theToolElasCreator);
  EXPECT_FALSE(theTools::toolList[6]);  // the box-editing tool comes with the diagrams
  // The pages' own tools, made by the start-up before any page asks: the diagram's link tool, which the
  // box and link drawings compare with the current tool, its two box tools, and the scale pages' item tool.
  EXPECT_EQ(theTools::toolList[13], Ref<uiSprite>(globToolTopo::theLinkItemCreator()));
  EXPECT_EQ(theTools::toolList[14], Ref<uiSprite>(globToolTopo::theBoxItemCreator()));
  EXPECT_EQ(theTools::toolList[15], Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator()));
  EXPECT_EQ(theTools::toolList[16], Ref<uiSprite>(globScale::theScaleItemCreator()));
  // The comparisons above would also hold between two null references, so each tool is checked to
  // exist as well.
  for (size_t i = 13; i < 17; ++i) EXPECT_TRUE(theTools::toolList[i]) << i;
  // The box style holds the link tool weakly and the topo view gets it through a function; both
  // must lead to the very object in toolList, because the drawings compare it by identity with the
  // current tool.
  EXPECT_EQ(trovBoxStyle::theLinkTool.lock(), theTools::toolList[13]);
  ASSERT_TRUE(trovTopoView::theLinkTool);
  EXPECT_EQ(trovTopoView::theLinkTool(), theTools::toolList[13]);
  // The elasticker and plan-item tools take no press: there is no manuscript or plan page.
  EXPECT_FALSE(qelToolUtils::theToolElasticker->mouseDown(nullptr));
  EXPECT_FALSE(qelToolUtils::theToolElasCreator->mouseDown(nullptr));
  ASSERT_TRUE(documentPreferredType[0] && documentPreferredType[1] && documentPreferredType[2]);
  EXPECT_EQ(documentPreferredType[0]->Name, "document/vyx");
  EXPECT_EQ(documentPreferredType[1]->Name, "agenda/vyx");
  EXPECT_EQ(documentPreferredType[2]->Name, "documentTempVyx/vpref");
  EXPECT_EQ(globPlix::tableColor, mathAndGraphics::HSB(70, 10, 100));
  EXPECT_EQ(generalUtils::multipleClickDelay, 333000);
  EXPECT_EQ(generalUtils::multipleClickMarge, 4);
  EXPECT_EQ(globTopoStyle::currLinkStyle, "straight");
  EXPECT_EQ(globTopoStyle::currFootArrow, "none");
  EXPECT_EQ(globTopoStyle::currHeadArrow, "std");
  // The French Quit shows the changed documents behind a planner first; a school work's new document is
  // the shell's untitled study document.
  ASSERT_TRUE(menuBars::bringOtherWindowToFront);
  // target gives the stored function only if it is held as exactly this pointer type, and null
  // otherwise. Wrapping the hook in a lambda would thus fail here, even if it called the same
  // function.
  auto* front = menuBars::bringOtherWindowToFront.target<void (*)()>();
  ASSERT_TRUE(front);
  EXPECT_EQ(*front, &globTROV::bringOtherWindowToFront);
  ASSERT_TRUE(globTROV::newEmptyStudyDocument);
  const size_t before = docManagement::documentList.size();
  Ref<qelDocument> workDoc =
      globTROV::newEmptyStudyDocument(docManagement::untitledNumber(), globTROV::giveMeToday(), String());
  ASSERT_TRUE(cast<trovDocument>(workDoc));
  EXPECT_EQ(docManagement::documentList.size(), before + 1);
  // The beacon runs every 5000 ms; the splash box is gone and start-up is over.
  ASSERT_TRUE(initCentral::appBeacon);
  EXPECT_EQ(initCentral::appBeacon->Period(), 5000);
  EXPECT_FALSE(docManagement::duringInitialisation);
}

TEST_F(StartUpTest, TheUpdateCheckStartsAtTheFirstBeaconTickOnly) {
  int checks = 0;
  // The counter takes the place of the real check before the start-up, so a call made too early,
  // ahead of the first tick, would be counted too.
  initCentral::checkWebUpdate = [&] { ++checks; };
  startUp();
  EXPECT_EQ(checks, 0);
  initCentral::appBeacon->tick();
  initCentral::appBeacon->tick();
  EXPECT_EQ(checks, 1);
  // Quitting before the first tick prevents it.
  initCentral::didOnceInitCheckWebUpdate = false;
  // The once-only flag has just been cleared, so the check would be due again; otherwise the count
  // would stay at 1 whether or not quitting had any effect.
  app->eventCancelClose();
  initCentral::recurringChecks();
  EXPECT_EQ(checks, 1);
}

namespace {
// Where a French text sets ? ! : or ; without the no-break space before it (U+00A0, or the narrow U+202F),
// with the text around it; empty when every one has it. Addresses, paths, times, the product's name and a
// mark that follows another are not sentences.
String frenchPunctuationFault(const String& text) {
  // In UTF-32 each character is one element, so the one before a mark can be read directly; in
  // UTF-8 a no-break space takes two or three bytes.
  const std::u32string t = QString::fromStdString(text).toStdU32String();
  for (size_t i = 0; i < t.size(); ++i) {
    const char32_t c = t[i];
    if (c != U'?' && c != U'!' && c != U':' && c != U';') continue;
    // Beyond either end of the text a plain blank is assumed, so a text that begins with ": " is a
    // fault.
    const char32_t before = i > 0 ? t[i - 1] : U' ';
    const char32_t after = i + 1 < t.size() ? t[i + 1] : U' ';
    if (before == U'\u00A0' || before == U'\u202F') continue;
    // A mark after another, or one standing for itself in brackets ("(?)").
    if (before == U'?' || before == U'!' || before == U'(') continue;
    if (c == U':' && (after == U'/' || (std::iswdigit(wint_t(before)) && std::iswdigit(wint_t(after)))))
      continue;
    if (c == U'!' && i >= 3 && t.compare(i - 3, 3, U"Zib") == 0) continue;
    // A word of an address or a path: what stands around the mark has no blank and holds a "/" or "=".
    size_t from = i, to = i;
    while (from > 0 && !std::iswspace(wint_t(t[from - 1]))) --from;
    while (to < t.size() && !std::iswspace(wint_t(t[to]))) ++to;
    const std::u32string word = t.substr(from, to - from);
    if (word.find(U'/') != std::u32string::npos || word.find(U'=') != std::u32string::npos) continue;
    // The first fault ends the search, so a text with several faults is reported once, whole and
    // in quotes.
    return "\"" + text + "\"";
  }
  return String();
}

// Collects the item's own text and then those of its submenus, depth first. A null item adds
// nothing.
void menuTexts(const Ref<MenuItem>& item, std::vector<String>& out) {
  if (!item) return;
  out.push_back(item->Text);
  for (Integer i = 0; i < item->Count(); ++i) menuTexts(item->Item(i), out);
}
}  // namespace

TEST(FrenchTypography, AMarkNeedsTheNoBreakSpaceBeforeIt) {
  struct Case {
    const char* text;
    bool fault;
  };
  const Case cases[] = {
      {"Combien de questions\u00A0?", false},
      {"Combien de questions?", true},
      {"Combien de questions ?", true},
      {"Attention\u202F!", false},
      {"Introuvable : ", true},
      {"\u00A0: ", false},
      {": ", true},
      {"Quoi\u00A0?!", false},
      {"Zib! Vorra", false},
      {"https://exemple.fr/a.php?D=conseils", false},
      {"à 10:30", false},
      {"un ; deux", true},
      {"un document ZIB (?)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!frenchPunctuationFault(c.text).empty(), c.fault) << c.text;
}

TEST_F(StartUpTest, EveryFrenchTextOfTheDictionariesAndMenusHasTheNoBreakSpaceBeforeItsMarks) {
  // The fixture's edition alone would start in English; the marker has to be there before the
  // start-up for the menus to be in French.
  marker("FR.ok");
  startUp();
  ASSERT_EQ(generalUtils::theApplicationLanguage, 1);
  std::vector<String> texts;
  Ref<Dictionary> french = generalUtils::MUdictionary(1);
  ASSERT_TRUE(french);
  // Guards against a dictionary that is empty or hardly filled, with which the search for faults
  // would pass without testing anything.
  EXPECT_GT(french->Count(), 500);
  Ref<Dictionary> english = generalUtils::MUdictionary(0);
  ASSERT_TRUE(english);
  // A developer's text left the same in both editions is not French.
  for (Integer i = 0; i < french->Count(); ++i) {
    const String text = french->Value(french->Key(i)).stringValue();
    // A text is examined if its key is missing from the English dictionary or if the two texts
    // differ.
    if (!english->HasKey(french->Key(i)) || english->Value(french->Key(i)).stringValue() != text)
      texts.push_back(text);
  }
  Ref<MenuBar> bar = MenuBar::applicationBar();
  ASSERT_TRUE(bar);
  for (Integer i = 0; i < bar->Count(); ++i) menuTexts(bar->Menu(i), texts);
  std::vector<String> faults;
  for (const String& text : texts)
    if (String fault = frenchPunctuationFault(text); !fault.empty()) faults.push_back(fault);
  // The faults are gathered first and reported in one failure, so a single run lists every text to
  // correct.
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts:\n" << Join(faults, "\n");
}
