// The hyperlink dialog through its bag: the picture character of each kind, the destinations from the
// clipboard and the file dialog, and the link rule that keeps OK inactive for what would not be opened.

#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/uiButton.h"
#include "dialogSupport.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogHyperlink.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "foundation/someParams.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace {

class HyperlinkDialog : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The clipboard is shared by all tests, and the dialog takes destinations from it. What an
    // earlier test left there could fill an empty destination, so it is emptied before the dialog
    // is created and again in TearDown.
    uiEditUtils::theClipboard()->clean();
    d = dialogHyperlink::create();
    watched = d;
    folder = GetFolderItem(testSupport::makeTempFolder("links"));
  }
  void TearDown() override {
    uiEditUtils::theClipboard()->clean();
    DialogFixture::TearDown();
  }
  // The mode selects the kind of link and is also the index into choicePrincipal, groupMode and
  // destMode. An empty dest leaves it to the dialog or to the steps to supply one.
  static Ref<someParams> request(Integer mode, const String& text, const String& dest) {
    auto bag = make<someParams>();
    bag->setValue("mode", mode);
    bag->setValue("text", text);
    bag->setValue("dest", dest);
    return bag;
  }
  // The steps run while the dialog is open and before Return, so they can inspect it or trigger
  // its actions; the bag that comes back holds the result of both.
  Ref<someParams> confirm(const Ref<someParams>& bag, const std::function<void()>& steps = {}) {
    return ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
      if (steps) steps();
      drive.key("Return");
    });
  }
  // Real files are written because the link rule depends on more than the name: content and the
  // execute permission count too. The permission is added to those the file has, so it stays
  // readable.
  Ref<FolderItem> file(const String& name, const String& bytes, bool executable = false) {
    Ref<FolderItem> f = folder->Child(name);
    testSupport::writeBytes(f, bytes);
    if (executable)
      std::filesystem::permissions(std::filesystem::path(f->AbsolutePath()),
                                   std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    return f;
  }
  Ref<dialogHyperlink> d;
  Ref<FolderItem> folder;
  ScriptedDialogs fileDialogs;
};

}  // namespace

TEST_F(HyperlinkDialog, TheVisibleTextStartsWithTheCharacterOfItsKind) {
  bool pageShown = false;
  Ref<someParams> answer = confirm(request(1, "  Révision", ""), [&] {
    // The state is copied into a flag while the dialog is open. It demands both halves: the group
    // of mode 1 is visible and the group of mode 3 is hidden.
    pageShown = d->choicePrincipal[1]->state == 1 && !d->groupMode[1]->dontShowAtAll &&
                d->groupMode[3]->dontShowAtAll;
  });
  EXPECT_TRUE(pageShown);
  ASSERT_TRUE(answer->OK());
  // The two leading spaces are gone and the character of the kind stands directly before the word.
  // For modes 1 to 3 in these tests that character is Chr(mode).
  EXPECT_EQ(answer->Lookup("text", "").stringValue(), Chr(1) + "Révision");
  EXPECT_EQ(answer->Lookup("mode", -1).integerValue(), 1);

  // A ticked check box opens as an empty one and answers "check".
  answer = confirm(request(0, Chr(29) + "Done", "check"));
  EXPECT_EQ(answer->Lookup("mode", -1).integerValue(), 0);
  // Mode 0 does not follow Chr(mode): the check box has characters of its own, and 29 in the
  // request comes back as 28.
  EXPECT_EQ(answer->Lookup("text", "").stringValue(), Chr(28) + "Done");
  EXPECT_EQ(answer->Lookup("dest", "").stringValue(), "check");
}

TEST_F(HyperlinkDialog, DestinationsComeFromTheClipboardAndTheFileDialog) {
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // With a context set, the clipboard offers a page. ID 7 and page 3 give a destination that
  // starts with "7#3;"; rfind with position 0 tests just that beginning.
  clip->cViewCtx = make<bGContext>();
  clip->cViewID = 7;
  clip->cViewPG = 3;
  EXPECT_EQ(dialogHyperlink::pageDestFromClipboard().rfind("7#3;", 0), 0u);
  // With this value the page part drops out together with its "#", so the destination starts with
  // "7;".
  clip->cViewPG = -999;
  // The request has an empty destination and no steps, so what the answer holds was taken from the
  // clipboard by the dialog itself.
  Ref<someParams> answer = confirm(request(1, "Page", ""));
  const String pageDest = answer->Lookup("dest", "").stringValue();
  EXPECT_EQ(pageDest.rfind("7;", 0), 0u) << pageDest;
  EXPECT_EQ(pageDest.find('#'), String::npos);

  // The page is withdrawn before the text is set, so that the clipboard offers an address only.
  clip->cViewCtx = nullptr;
  clip->cString = "http://host.example/path";
  answer = confirm(request(3, "Site", ""), [&] { d->action(nullptr, d, Variant(String("pasteURL"))); });
  EXPECT_EQ(answer->Lookup("dest", "").stringValue(), "http://host.example/path");
  // Pasting replaces the visible text as well: "Site" gives way to the host of the address,
  // without scheme and path.
  EXPECT_EQ(answer->Lookup("text", "").stringValue(), Chr(3) + "host.example");

  Ref<FolderItem> pdf = file("notes.pdf", "%PDF-1.4");
  // The file is queued before the action runs, because the scripted dialog answers from this list
  // at the moment it is asked.
  fileDialogs->files.push_back(pdf);
  answer = confirm(request(2, "typed", ""), [&] { d->action(nullptr, d, Variant(String("selectFile"))); });
  EXPECT_EQ(answer->Lookup("dest", "").stringValue(), pdf->AbsolutePath());
  EXPECT_EQ(answer->Lookup("text", "").stringValue(), Chr(2) + "notes.pdf");

  // An address without a scheme is a web page.
  answer = confirm(request(3, "Site", "host.example"));
  EXPECT_EQ(answer->Lookup("dest", "").stringValue(), "https://host.example");
}

TEST_F(HyperlinkDialog, OKStaysInactiveForALinkThatWouldNotBeOpened) {
  struct Case {
    Integer mode;
    String dest;
    bool accepted;
  };
  // An existing folder, used as the last case: a path that exists is not enough, it has to be a
  // file.
  const String sub = folder->AbsolutePath() + "/sub";
  std::filesystem::create_directories(std::filesystem::path(sub));
  // Addresses pass with http, https in either case, mailto or no scheme; other schemes and an
  // empty address do not. For files the ending alone does not decide: "tool.txt" holds plain text
  // but is executable, and "run.txt" is not executable but begins with "#!", and both are refused.
  const Case cases[] = {
      {3, "http://host.example/a", true},
      {3, "HTTPS://host.example", true},
      {3, "mailto:a@b.example", true},
      {3, "host.example", true},
      {3, "javascript:alert(1)", false},
      {3, "data:text/html,x", false},
      {3, "ftp://host.example", false},
      {3, "file:///etc/passwd", false},
      {3, "", false},
      {2, file("essay.vyx", "x")->AbsolutePath(), true},
      {2, file("planner.agda", "x")->AbsolutePath(), true},
      {2, file("notes.pdf", "%PDF-1.4")->AbsolutePath(), true},
      {2, file("picture.png", "\x89PNG")->AbsolutePath(), true},
      {2,
       file("program",
            "\x7f"
            "ELF\x02\x01",
            true)
           ->AbsolutePath(),
       false},
      {2, file("tool.txt", "plain", true)->AbsolutePath(), false},
      {2, file("run.txt", "#!/bin/sh\necho hi\n")->AbsolutePath(), false},
      {2, file("start.desktop", "[Desktop Entry]\n")->AbsolutePath(), false},
      {2, sub, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dest);
    bool inactive = false;
    Ref<someParams> answer = ask(d, nullptr, request(c.mode, "Link", c.dest), [&](uiDriver::Driver& drive) {
      // Read before Return, since a confirmed dialog is already closed afterwards.
      inactive = d->defaultOKbtn->inactif;
      drive.key("Return");
      // Return does nothing while OK is inactive, so a refused link leaves the dialog open and it
      // has to be closed with Escape before the next case.
      if (d->isShown()) drive.key("Escape");
    });
    EXPECT_EQ(!inactive, c.accepted);
    EXPECT_EQ(answer->OK(), c.accepted);
  }
  // An edit of the address is checked at once.
  ask(d, nullptr, request(3, "Link", "host.example"), [&](uiDriver::Driver& drive) {
    d->destMode[3]->changeSrcData("javascript:alert(1)");
    // The text was set by code and not by keys, so the change is reported by hand, with the field
    // as the value that says what changed.
    d->internalChange(nullptr, Variant(Ref<Object>(d->destMode[3])));
    EXPECT_TRUE(d->defaultOKbtn->inactif);
    drive.key("Escape");
  });
}
