// The new-document request of the study layer: the project templates of the projects folder with their
// clean names, their step descriptions from the cache file, the answers and the knowledge-base template.

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/dialogNewProject.h"
#include "dialogs/dialogSupport.h"
#include "dialogs/viewTemplateChoices.h"
#include "foundation/someParams.h"
#include "framework/documents/documentPreferredType.h"
#include "platform/Beep.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {

// Each test works in its own temporary application folder. The dialog and the descriptions are
// kept in globals between calls, so both start as null here and get their former values back
// afterwards; without that, one test would see the templates of another.
class ProjectTemplates : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    app = GetFolderItem(testSupport::makeTempFolder("projects"));
    SpecialFolder::setApplicationFolder(app->AbsolutePath());
    // The type is a global that an earlier test may have made already, so it is created only when
    // absent, but registered each time.
    if (!documentPreferredType[0])
      documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    FileType::Register(documentPreferredType[0]);
  }
  void TearDown() override {
    SpecialFolder::setApplicationFolder("");
    DialogFixture::TearDown();
  }
  // The projects folder with the files, each "name" or "name=content".
  Ref<FolderItem> projects(std::initializer_list<const char*> files) {
    Ref<FolderItem> folder = app->Child("Projects");
    folder->CreateAsFolder();
    for (const char* entry : files) {
      const String text(entry);
      // Only the first "=" separates, so the content may hold others. "cache.u8=02-|A|s1" writes
      // 02-|A|s1 into cache.u8, while a bare name gets the single byte "x".
      const size_t eq = text.find('=');
      const String name = eq == String::npos ? text : text.substr(0, eq);
      testSupport::writeBytes(folder->Child(name), eq == String::npos ? String("x") : text.substr(eq + 1));
    }
    return folder;
  }
  // Reads the choices of the dialog left in newProjectDialog by the last request; the list is
  // empty when there is none.
  static std::vector<String> labels() {
    std::vector<String> out;
    Ref<dialogNewProject> d = cast<dialogNewProject>(globTROV::newProjectDialog);
    if (!d) return out;
    for (const String& s : d->initChoices()->LstDesc) out.push_back(s);
    return out;
  }
  Ref<FolderItem> app;
  testSupport::Restore<Ref<Object>> keptDialog{globTROV::newProjectDialog, nullptr};
  testSupport::Restore<Ref<Object>> keptDescriptions{globTROV::projectDescDictionary, nullptr};
};

}  // namespace

// The last extension goes first, then the text up to the first hyphen if it is short: "01-" and
// "A-" are dropped, "1234-" and "Report-" stay. "A-B-C" loses only its first piece, and ".vyx" is
// left whole, as nothing would remain of it.
TEST(ProjectTemplateNames, LoseTheirExtensionAndAShortOrderingPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"01-Essay.vyx", "Essay"},
      {"Essay.vyx", "Essay"},
      {"A-B-C.vyx", "B-C"},
      {"1234-Notes.vyx", "1234-Notes"},
      {"Notes.2008.vyx", "Notes.2008"},
      {".vyx", ".vyx"},
      {"02-Book review.vyx", "Book review"},
      {"Report-2008.vyx", "Report-2008"},
      {"é1-Ré.vyx", "Ré"},
  };
  for (const auto& [name, clean] : cases) EXPECT_EQ(globTROV::cleanUpName(name), clean) << name;
}

TEST_F(ProjectTemplates, TheDialogOffersTheStudyDocumentsAndAnswersTheChosenOne) {
  Ref<FolderItem> folder =
      projects({"Report-2008.vyx", "02-Book review.vyx", "picture.png", "cache.u8=02-|A|s1;s2|0\r"});
  Beep::resetCount();
  auto bag = make<someParams>();
  // The key has to be queued before the request, because the request returns only once the dialog
  // is answered.
  playNext([](uiDriver::Driver& drive) { drive.key("Return"); });
  Variant answer = globTROV::TPLIBdialogNewProjectShow(bag);
  checkPlayed();
  EXPECT_EQ(Beep::count(), 0);
  EXPECT_EQ(labels(), (std::vector<String>{"Book review", "Report-2008"}));
  // The bag passed in is itself the answer, filled with the two entries read below.
  ASSERT_EQ(answer.objectAs<someParams>(), bag);
  Ref<FolderItem> chosen = bag->Lookup("templateFile", Variant()).objectAs<FolderItem>();
  ASSERT_TRUE(chosen);
  // The dialog shows "Book review", but the answer must lead back to the real file, so its
  // ordering prefix and extension are intact here.
  EXPECT_EQ(chosen->AbsolutePath(), folder->Child("02-Book review.vyx")->AbsolutePath());
  EXPECT_EQ(bag->Lookup("projectName", "").stringValue(), "02-Book review.vyx");

  // Without a bag the answer is the type; Cancel answers nothing.
  playNext([](uiDriver::Driver& drive) { drive.key("Return"); });
  Ref<FolderItem> type = globTROV::TPLIBdialogNewProjectShow(nullptr).objectAs<FolderItem>();
  ASSERT_TRUE(type);
  EXPECT_EQ(type->AbsolutePath(), chosen->AbsolutePath());
  checkPlayed();
  playNext([](uiDriver::Driver& drive) { drive.key("Escape"); });
  EXPECT_TRUE(globTROV::TPLIBdialogNewProjectShow(make<someParams>()).isNil());
  checkPlayed();
}

TEST_F(ProjectTemplates, DescriptionsComeFromTheCacheByTheFirstThreeCharacters) {
  // LF, CRLF and CR line ends alike; a line without "|" is skipped; the first of two equal keys wins.
  Ref<FolderItem> folder =
      projects({"cache.u8=01-Essay.vyx|A|s1;s2;s3|0\n01-Other.vyx|B|x|1\r\nRep|C|y|2\rno bar at all\n"});
  // The first line is stored under "01-" with the text from its first bar on, "|A|s1;s2;s3|0". The
  // second line has the same key and is ignored.
  globTROV::TPLIBloadCacheDescProject(folder);
  struct Case {
    Integer language;
    const char* name;
    const char* description;
  };
  // "Report-2008.vyx" is looked up as "Rep". "Zed.vyx" has no entry and gets the default in the
  // current language. "no bar.vyx" shares its first three characters with the skipped line, so the
  // default there shows that the line left no entry.
  const Case cases[] = {
      {0, "01-Essay.vyx", "|A|s1;s2;s3|0"}, {0, "01-Whatever.vyx", "|A|s1;s2;s3|0"},
      {0, "Report-2008.vyx", "|C|y|2"},     {0, "Zed.vyx", "|K|To do|0"},
      {1, "Zed.vyx", "|K|À faire|0"},       {0, "no bar.vyx", "|K|To do|0"},
  };
  for (const Case& c : cases) {
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, c.language};
    EXPECT_EQ(globTROV::getProjectDescription(c.name), c.description) << c.name;
  }
}

TEST_F(ProjectTemplates, AMissingCacheBeepsOnceAndNoTemplateLeavesTheBlankDocument) {
  projects({"01-Essay.vyx"});
  Beep::resetCount();
  // The second request must not beep again, so two passes still give a count of one.
  for (int i = 0; i < 2; ++i) {
    playNext([](uiDriver::Driver& drive) { drive.key("Escape"); });
    globTROV::TPLIBdialogNewProjectShow(nullptr);
    checkPlayed();
  }
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(globTROV::getProjectDescription("01-Essay.vyx"), "|K|To do|0");

  // No projects folder at all: no template, the blank document answered.
  std::filesystem::remove_all(std::filesystem::path(app->Child("Projects")->AbsolutePath()));
  // The old dialog is dropped so that labels() below reads one built after the folder was removed.
  globTROV::newProjectDialog = nullptr;
  playNext([](uiDriver::Driver& drive) { drive.key("Return"); });
  Variant type = globTROV::TPLIBdialogNewProjectShow(nullptr);
  checkPlayed();
  EXPECT_TRUE(labels().empty());
  // Without a template the answer is a number and not a file.
  EXPECT_EQ(type.integerValue(), 2);
}

TEST_F(ProjectTemplates, TheKnowledgeBaseTemplateIsTheFileOfTheLanguage) {
  // With neither file in the application folder the answer is null.
  EXPECT_FALSE(globTROV::getKnowledgeBaseTemplateFile());
  testSupport::writeBytes(app->Child("KB.vyx"), "x");
  testSupport::writeBytes(app->Child("BdeC.vyx"), "x");
  // Both files are present in both passes, so the name found depends on the language and not on
  // which file exists.
  for (Integer language : {0, 1}) {
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, language};
    Ref<FolderItem> kb = globTROV::getKnowledgeBaseTemplateFile();
    ASSERT_TRUE(kb);
    EXPECT_EQ(kb->Name(), language == 0 ? "KB.vyx" : "BdeC.vyx");
  }
}
