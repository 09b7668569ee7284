/*
 * Checks how filePDF finds a guide by its bare name, first beside the program and then in its
 * "pdf" folder, and hands it to the system's opener. Opener only records here, so nothing is
 * launched and opened() tells which paths would have been. The outcome is also kept in the globals
 * ErrorOpeningPDF and APPhasFolderPDF, which TearDown puts back to their starting values.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/filePDF.h"
#include "foundation/generalUtils.h"
#include "platform/BinaryStream.h"
#include "platform/Opener.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

class UserGuides : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    Opener::startRecording();
    savedLanguage = generalUtils::theApplicationLanguage;
    generalUtils::theApplicationLanguage = 0;
    generalUtils::MUdef("docNotFound", "Requested document not found.",
                        "Le document demandé est introuvable.");
  }
  void TearDown() override {
    generalUtils::theApplicationLanguage = savedLanguage;
    filePDF::APPhasFolderPDF = false;
    filePDF::ErrorOpeningPDF = 0;
    FolderTest::TearDown();
  }
  // Writes a file that begins as a PDF does. That start matters: a file with other contents can be
  // refused despite its name.
  Ref<FolderItem> put(const Ref<FolderItem>& folder, const String& name) {
    auto f = folder->Child(name);
    auto s = BinaryStream::Create(f);
    s->Write("%PDF-1.4");
    s->Close();
    return f;
  }
  // Makes the folder at the first call only, so a test can call it repeatedly without losing what
  // it holds.
  Ref<FolderItem> pdfFolder() {
    auto d = appFolder()->Child("pdf");
    if (!d->Exists()) d->CreateAsFolder();
    return d;
  }
  // The paths handed to the system's opener.
  std::vector<String> opened() const {
    std::vector<String> paths;
    for (const auto& r : Opener::recorded()) paths.push_back(r.target);
    return paths;
  }
  Integer savedLanguage = 1;
};

// Goes through the three states in turn: no folder, an empty folder, a folder with one file.
TEST_F(UserGuides, FolderPDFCountsOnlyWhenItHoldsSomething) {
  filePDF::checkFolderPDF();
  EXPECT_FALSE(filePDF::APPhasFolderPDF);
  pdfFolder();
  filePDF::checkFolderPDF();
  EXPECT_FALSE(filePDF::APPhasFolderPDF);
  put(pdfFolder(), "Guide.pdf");
  filePDF::checkFolderPDF();
  EXPECT_TRUE(filePDF::APPhasFolderPDF);
}

TEST_F(UserGuides, TheGuideBesideTheProgramComesFirst) {
  ScriptedDialogs dialogs;
  auto beside = put(appFolder(), "ZibQuarn Guide.pdf");
  put(pdfFolder(), "ZibQuarn Guide.pdf");
  // The extension in capitals is accepted too, and this guide exists only in the folder, so the
  // second place searched gets its turn.
  auto inside = put(pdfFolder(), "Other.PDF");

  EXPECT_TRUE(filePDF::openAcrobatPDF("ZibQuarn Guide.pdf"));
  EXPECT_EQ(filePDF::ErrorOpeningPDF, 0);
  EXPECT_TRUE(filePDF::openAcrobatPDF("Other.PDF"));
  EXPECT_EQ(opened(), (std::vector<String>{beside->AbsolutePath(), inside->AbsolutePath()}));
  EXPECT_TRUE(dialogs->asked.empty());
}

// The error tells the two failures apart: 2 when there is no "pdf" folder at all, 1 when the
// folder is there but lacks the guide.
TEST_F(UserGuides, AMissingGuideIsShownAndAnswersFalse) {
  ScriptedDialogs dialogs;
  EXPECT_FALSE(filePDF::openAcrobatPDF("Guide.pdf"));
  EXPECT_EQ(filePDF::ErrorOpeningPDF, 2);
  pdfFolder();
  EXPECT_FALSE(filePDF::openAcrobatPDF("Guide.pdf"));
  EXPECT_EQ(filePDF::ErrorOpeningPDF, 1);

  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
  EXPECT_EQ(dialogs->asked[0].style, 16);
  EXPECT_EQ(dialogs->asked[0].title, "");
  EXPECT_EQ(dialogs->asked[0].message, "Requested document not found.\n[Guide.pdf]");
  EXPECT_TRUE(opened().empty());

  // Put back to 0 by the next success.
  put(pdfFolder(), "Guide.pdf");
  EXPECT_TRUE(filePDF::openAcrobatPDF("Guide.pdf"));
  EXPECT_EQ(filePDF::ErrorOpeningPDF, 0);
}

TEST_F(UserGuides, OnlyABarePDFNameIsOpened) {
  ScriptedDialogs dialogs;
  put(appFolder(), "notes.txt");
  // This file really exists, one level above the program, so refusing "../outside.pdf" and its
  // full path is due to the form of the name and not to a missing file.
  put(rootItem(), "outside.pdf");
  auto script = pdfFolder()->Child("run.pdf");
  {
    auto s = BinaryStream::Create(script);
    s->Write("#!/bin/sh\necho run\n");
    // The contents must be on disk before the file is tried, since they are what gives it away as
    // a program.
    ASSERT_TRUE(s->Close());
  }
  ::chmod(script->AbsolutePath().c_str(), 0755);
  for (const String& name : {String("notes.txt"), String("../outside.pdf"), String("pdf/run.pdf"),
                             String(".."), String(""), String(".pdf"), String(root + "/outside.pdf")}) {
    EXPECT_FALSE(filePDF::openAcrobatPDF(name)) << name;
  }
  // A program is never started, even under a PDF name.
  EXPECT_FALSE(filePDF::openAcrobatPDF("run.pdf"));
  EXPECT_TRUE(opened().empty());
  // A folder named like a guide is not a guide.
  appFolder()->Child("Folder.pdf")->CreateAsFolder();
  EXPECT_FALSE(filePDF::openAcrobatPDF("Folder.pdf"));
  EXPECT_TRUE(opened().empty());
}

TEST_F(UserGuides, ANameWithDotsInsideAndAnExecuteBitStillOpens) {
  // Neither the ".." inside a bare name nor an execute bit from a copied stick makes a guide a program.
  struct Case {
    const char* name;
    mode_t mode;
  };
  for (const Case& c : std::vector<Case>{{"Guide v2..final.pdf", 0644}, {"Copied guide.pdf", 0755}}) {
    SCOPED_TRACE(c.name);
    // Starts an empty record for this round; otherwise the path from the first case would still be
    // in opened() during the second.
    Opener::startRecording();
    auto f = put(pdfFolder(), c.name);
    ASSERT_EQ(::chmod(f->AbsolutePath().c_str(), c.mode), 0);
    // "Copied guide.pdf" has the same 0755 mode as the refused run.pdf of the test above. Only the
    // contents differ, so the execute bit alone decides nothing.
    EXPECT_TRUE(filePDF::openAcrobatPDF(c.name));
    EXPECT_EQ(filePDF::ErrorOpeningPDF, 0);
    EXPECT_EQ(opened(), std::vector<String>{f->AbsolutePath()});
  }
}
