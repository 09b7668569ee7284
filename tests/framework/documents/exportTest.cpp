// Export of a page as a PNG picture or a UTF-8 text file, with its progress message, its errors and
// its failures to write; the copy of a page's picture or text; the print signature.

#include <gtest/gtest.h>

#include "editing/bClipboard.h"
#include "foundation/progress.h"
#include "framework/documents/docManagement.h"
#include "framework/view/pageSupport.h"
#include "platform/Application.h"
#include "platform/BinaryStream.h"
#include "platform/Encodings.h"
#include "platform/Graphics.h"
#include "platform/Opener.h"
#include "platform/PNG.h"
#include "platform/Wait.h"
#include "support/scriptedResponder.h"

using namespace pageTest;

namespace {
// A page of notes: its picture shows a sheet with one coloured note per line of text; its text is the
// notes, one per paragraph.
class notesPage : public qelView {
 public:
  std::vector<String> notes;
  // When false, exportAsPNG returns null: the page has no picture to give, the case the error and
  // clipboard tests need.
  bool drawable = true;
  Ref<Picture> exportAsPNG(const Ref<uiEvent>&) override {
    if (!drawable) return nullptr;
    // The height follows the number of notes: the three set in SetUp give 40 + 30 * 3 = 130, the
    // figure the size checks below rely on.
    auto pic = Picture::create(120, 40 + 30 * Integer(notes.size()), 32);
    auto g = pic->Graphics();
    g->setForeColor(Color(0xFFFFFF));
    g->FillRect(0, 0, pic->Width(), pic->Height());
    for (size_t i = 0; i < notes.size(); ++i) {
      g->setForeColor(Color(0xFFE27A));
      // Note i starts at y = 20 + 30 * i and is 24 high, so 6 white pixels part two notes; the
      // third ends at 104, inside the 130 of the sheet.
      g->FillRect(10, 20 + 30 * Integer(i), 100, 24);
    }
    return pic;
  }
  String exportAsTXT(const Ref<uiEvent>&) override { return Join(notes, "\r"); }
};

// Every text the progress line showed.
class progressLog : public progressShowable {
 public:
  std::vector<String> texts;
  void setText(const String& text) override { texts.push_back(text); }
  // Looks through the whole history, not just the last text, so a success message that was later
  // replaced still counts.
  bool announced() const {
    for (const auto& t : texts)
      if (t.find(" ---> OK") != String::npos) return true;
    return false;
  }
};

// Sets up one page with three notes, scripted dialogs, a recorder for what is opened and a
// temporary folder. Progress state is global, so the two Restore members handle it around each
// test.
class Export : public Pages {
 protected:
  testSupport::Restore<Ref<progressShowable>> display{progress::theProgressDisplay, nullptr};
  testSupport::Restore<String> message{progress::theProgressMess, ""};
  testSupport::RecordedOpener opener;
  ScriptedDialogs dialogs;
  Ref<notesPage> page;
  std::shared_ptr<progressLog> log = std::make_shared<progressLog>();
  String root;

  void SetUp() override {
    Pages::SetUp();
    root = testSupport::makeTempFolder("export");
    page = qelView::createKind<notesPage>(doc->depot->asIDsystem("NOTES"));
    page->notes = {"Lire le chapitre 3", "Élève : réviser", "Café"};
    // Both exporters build the default file name from this, hence "Notes.png" and "Notes.txt" in
    // the tests.
    page->PRIVnameOfView = "Notes";
    // From here on the progress messages land in log->texts, which the tests read back.
    progress::progressInit(Ref<progressShowable>(log));
  }
  // Builds a path in the test's folder only; the file need not exist yet, nor even its parent
  // folder.
  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(root + "/" + name); }
  static String bytesOf(const Ref<FolderItem>& f) {
    auto in = BinaryStream::Open(f, false);
    // A file that was not written gives this marker, so a comparison fails with readable text
    // instead of a null stream being used.
    if (!in) return "<missing>";
    String s = in->Read(f->Length());
    in->Close();
    return s;
  }
};
}  // namespace

TEST_F(Export, APageOfNotesIsSavedAsAPngAndAnnounced) {
  // One entry answers one save dialog, in order; a null entry stands for a cancelled dialog.
  dialogs->files = {item("notes.png")};
  EXPECT_TRUE(docManagement::ExportIntoFilePNG(ev, page, false));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  EXPECT_EQ(dialogs->asked[0].message, "Notes.png");
  auto pic = PNGu::GetPicture(bytesOf(item("notes.png")), 0);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 120);
  EXPECT_EQ(pic->Height(), 130);
  ASSERT_FALSE(log->texts.empty());
  // The message carries the default name made from the page's name, capital included, not the name
  // of the chosen file, "notes.png".
  EXPECT_EQ(log->texts.back(), "Notes.png ---> OK");
  ASSERT_EQ(Opener::recorded().size(), 1u);
  // What gets opened after a successful export is the folder holding the file, not the file
  // itself.
  EXPECT_EQ(Opener::recorded()[0].target, root);
}

TEST_F(Export, APageOfNotesIsSavedAsUtf8TextWithItsOwnLineEnds) {
  auto f = item("notes.txt");
  {
    auto out = BinaryStream::Create(f);
    // Much longer than the exported text, so any tail left from the old file would show in the
    // comparison.
    out->Write(String(5000, 'z'));
    out->Close();
  }
  dialogs->files = {f};
  docManagement::ExportIntoFileTXT(ev, page, false);
  EXPECT_EQ(dialogs->asked[0].message, "Notes.txt");
  // The old file is replaced whole, in UTF-8, with the paragraph separators the text holds.
  EXPECT_EQ(bytesOf(f), "Lire le chapitre 3\r\xC3\x89l\xC3\xA8ve : r\xC3\xA9viser\rCaf\xC3\xA9");
  EXPECT_EQ(log->texts.back(), "Notes.txt ---> OK");
  // Every character is kept: what other programs on this desktop read back.
  page->notes = {"plain", "\xE2\x82\xAC 5 \xC5\x93 \xC2\xAB\xC2\xBB \xE4\xB8\xAD"};
  dialogs->files = {f};
  docManagement::ExportIntoFileTXT(ev, page, false);
  EXPECT_EQ(bytesOf(f), "plain\r\xE2\x82\xAC 5 \xC5\x93 \xC2\xAB\xC2\xBB \xE4\xB8\xAD");
}

TEST_F(Export, TheSaveDialogIsLimitedToTheKindOfFile) {
  // Records the filter each save dialog is asked with.
  class FilterResponder : public ScriptedResponder {
   public:
    std::vector<String> filters;
    Ref<FolderItem> saveFile(const String& title, const String& defaultName, const String& filter) override {
      filters.push_back(filter);
      // The base class still records the question and hands out the scripted answer; only the
      // filter is noted in addition.
      return ScriptedResponder::saveFile(title, defaultName, filter);
    }
  };
  auto r = std::make_shared<FilterResponder>();
  Modal::setResponder(r);
  // Both dialogs are cancelled: the filter is known once the dialog is asked, so no file is
  // needed.
  r->files = {nullptr, nullptr};
  docManagement::ExportIntoFilePNG(ev, page, false);
  docManagement::ExportIntoFileTXT(ev, page, false);
  EXPECT_EQ(r->filters, (std::vector<String>{"PNG", "TXT"}));
  Modal::setResponder(dialogs.r);
}

TEST_F(Export, TheDefaultNameKeepsTheWholeWordsOfThePageNameThatFitInTwentyFiveCharacters) {
  struct Case {
    String name;
    String png;
  };
  // The 25th character of "The water cycle and how the rain falls" is the "t" of "the", so the cut
  // goes back to "how". With "hows b" the 25th is the space, and "hows" stays whole. A single long
  // word has no space to go back to and is cut at 25 letters, "a" to "y". A name of exactly 25 is
  // untouched.
  for (const Case& c : {Case{"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwxy.png"},
                        Case{"", ".png"}, Case{"Élèves de 5e année, groupe B", "Élèves de 5e année,.png"},
                        Case{"The water cycle and how the rain falls", "The water cycle and how.png"},
                        Case{"The water cycle and how ab", "The water cycle and how.png"},
                        Case{"The water cycle and hows b", "The water cycle and hows.png"},
                        Case{"Exactly twenty-five chars", "Exactly twenty-five chars.png"}}) {
    page->PRIVnameOfView = c.name;
    dialogs->files = {nullptr, nullptr};
    docManagement::ExportIntoFilePNG(ev, page, false);
    docManagement::ExportIntoFileTXT(ev, page, false);
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].message, c.png);
    // Drops the four characters of ".png" to get the stem, which both exporters must share.
    EXPECT_EQ(dialogs->asked[1].message, c.png.substr(0, c.png.size() - 4) + ".txt");
    // Without this, the next case would find four questions and the indexes 0 and 1 would point at
    // old ones.
    dialogs->asked.clear();
  }
  // A cancelled dialog writes and reports nothing.
  EXPECT_FALSE(log->announced());
  EXPECT_TRUE(Opener::recorded().empty());
}

TEST_F(Export, TheDefaultNameIsThePagesTitleMadeSafeForAFileName) {
  struct Case {
    String title;
    String png;
  };
  // Separators and reserved characters each become a hyphen; control characters, leading dots and
  // outer spaces vanish. The tab is dropped, not turned into a space, hence "Cartede". The "\x06"
  // literal is split because the C of "Country" is a hex digit and would be read as part of the
  // escape.
  for (const Case& c : {Case{"Volcans / séismes", "Volcans - séismes.png"},
                        Case{"\x06"
                             "Country",
                             "Country.png"},
                        Case{"..cachée", "cachée.png"}, Case{"a:b*c?d\"e<f>g|h\\i", "a-b-c-d-e-f-g-h-i.png"},
                        Case{"  Carte\tde concepts  ", "Cartede concepts.png"}}) {
    SCOPED_TRACE(c.title);
    page->PRIVnameOfView = c.title;
    dialogs->files = {nullptr, nullptr};
    docManagement::ExportIntoFilePNG(ev, page, false);
    docManagement::ExportIntoFileTXT(ev, page, false);
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].message, c.png);
    EXPECT_EQ(dialogs->asked[1].message, c.png.substr(0, c.png.size() - 4) + ".txt");
    dialogs->asked.clear();
  }
}

TEST_F(Export, NothingToExportShowsTheErrorAndNoDialog) {
  page->drawable = false;
  page->notes.clear();
  docManagement::ExportIntoFilePNG(ev, page, false);
  docManagement::ExportIntoFileTXT(ev, page, false);
  // The base page has no text either.
  docManagement::ExportIntoFileTXT(ev, view, false);
  // Three exports, three questions, all of them error boxes: the content is checked before a save
  // dialog is shown.
  ASSERT_EQ(dialogs->asked.size(), 3u);
  EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
  EXPECT_EQ(dialogs->asked[0].message, "Internal error: Invalid picture");
  EXPECT_EQ(dialogs->asked[1].message, "Internal error: text not available");
  EXPECT_EQ(dialogs->asked[2].message, "Internal error: text not available");
  // A null page is accepted silently: the result is true and the count of questions stays at 3.
  EXPECT_TRUE(docManagement::ExportIntoFilePNG(ev, nullptr, true));
  EXPECT_EQ(dialogs->asked.size(), 3u);
}

TEST_F(Export, AFailedWriteShowsTheErrorAndIsNeverAnnounced) {
  using Exporter = bool (*)(const Ref<uiEvent>&, const Ref<qelView>&, bool);
  // Both exporters share one signature, so a function pointer runs the same checks on each.
  for (Exporter exporter :
       {Exporter(docManagement::ExportIntoFilePNG), Exporter(docManagement::ExportIntoFileTXT)}) {
    dialogs->asked.clear();
    log->texts.clear();
    // The parent folder does not exist, so the file cannot be created.
    dialogs->files = {item("no such folder/notes")};
    // True even though the write fails: the result does not tell whether a file was written. The
    // message box does.
    EXPECT_TRUE(exporter(ev, page, false));
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "msgBox");
    // The error names the last part of the path only, "notes".
    EXPECT_NE(dialogs->asked[1].message.find("Impossible to write file [notes]"), String::npos)
        << dialogs->asked[1].message;
    EXPECT_FALSE(log->announced());
    EXPECT_TRUE(Opener::recorded().empty());
  }
}

TEST_F(Export, AnExistingPngIsOverwrittenAndCutToTheNewLength) {
  auto f = item("old.png");
  {
    auto out = BinaryStream::Create(f);
    out->Write(String(200000, 'p'));
    out->Close();
  }
  dialogs->files = {f};
  docManagement::ExportIntoFilePNG(ev, page, false);
  const String bytes = bytesOf(f);
  // Even as raw 32-bit pixels the picture takes 120 * 130 * 4 = 62,400 bytes, so a length of
  // 200,000 or more would mean the old tail survived.
  EXPECT_LT(bytes.size(), 200000u);
  // A PNG file starts with one non-text byte, then these three letters.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST_F(Export, WithTheProgressBoxTheExportEndsItsBox) {
  dialogs->files = {item("boxed.png")};
  docManagement::ExportIntoFilePNG(ev, page, true);
  EXPECT_TRUE(item("boxed.png")->Exists());
  // SetUp installed the log as display; the export itself must have removed it and cleared the
  // message.
  EXPECT_FALSE(progress::theProgressDisplay);
  EXPECT_EQ(progress::theProgressMess, "");
}

TEST_F(Export, CopiesPutThePictureOrTheTextOnTheApplicationClipboard) {
  // The application clipboard goes with an application of the test's own.
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  // The arguments are declared before the application, so they outlive it.
  Application app{argc, argv};
  auto clip = uiEditUtils::theClipboard();
  clip->open();
  // Seeds the clipboard, so that the picture copy can be seen to remove older text.
  clip->cString = "earlier text";
  page->setCodeOfView("NOTE");
  EXPECT_TRUE(docManagement::EditCopySpecialImage(ev, page));
  ASSERT_TRUE(clip->cPic);
  EXPECT_EQ(clip->cPic->Height(), 130);
  EXPECT_EQ(clip->cString, "");  // the copy emptied the clipboard first
  EXPECT_EQ(clip->cViewID, page->pID());
  EXPECT_EQ(clip->cViewCode, "NOTE");
  EXPECT_TRUE(docManagement::EditCopySpecialText(ev, page));
  EXPECT_EQ(clip->cString, "Lire le chapitre 3\rÉlève : réviser\rCafé");
  // The text copy in turn removed the picture: the two are not held together.
  EXPECT_FALSE(clip->cPic);
  // Nothing to copy: the clipboard keeps what it holds, and nothing is said.
  page->drawable = false;
  page->notes.clear();
  // Here too the result is true although nothing was copied. The clipboard may be emptied only
  // once there is something to put in it.
  EXPECT_TRUE(docManagement::EditCopySpecialImage(ev, page));
  EXPECT_TRUE(docManagement::EditCopySpecialText(ev, page));
  EXPECT_EQ(clip->cString, "Lire le chapitre 3\rÉlève : réviser\rCafé");
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(Export, ThePrintSignatureNamesTheProductInTheLanguage) {
  EXPECT_EQ(docManagement::theSoftwarePrintSignature(), "Zib! Quarn  -  www.zib-quarn.example");
  generalUtils::theApplicationLanguage = 1;
  // The signature follows the global language at each call; nothing is kept from the first one.
  EXPECT_EQ(docManagement::theSoftwarePrintSignature(), "Zib! Vorra  -  www.zib-vorra.example");
}

TEST_F(Export, TheBasePageExportsTheWholePageAsItsPicture) {
  fill({"a", "b"});
  // The bounds must take in the elements just added before they are read as the expected size.
  view->recalcBounds();
  auto bounds = view->getBounds();
  dialogs->files = {item("page.png")};
  docManagement::ExportIntoFilePNG(ev, view, false);
  auto pic = PNGu::GetPicture(bytesOf(item("page.png")), 0);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), Integer(bounds->w()));
  EXPECT_EQ(pic->Height(), Integer(bounds->h()));
  // The page has no name, so the message shows the bare extension although the file is "page.png".
  EXPECT_EQ(log->texts.back(), ".png ---> OK");
}
