// The manuscript's exports: the web page (classes per paragraph style, runs, escaping, a page any XML
// reader takes, the edition's language), the plain text, and both written to files that the user names.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/uiEvent.h"
#include "foundation/progress.h"
#include "foundation/textStyle.h"
#include "framework/documents/docManagement.h"
#include "platform/Encodings.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "support/scriptedResponder.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/textString.h"
#include "workshop/manuscript/editSupport.h"

namespace {

// A workshop whose project card gives the story's title and author as the card does (braces around
// the tag for an empty field).
class exportWorkshop : public plixDocument {
 public:
  String title, author;
  // The tag stands in for an empty title only when braces are asked for; otherwise the empty title
  // itself is returned.
  String storyTitle(bool braces) override { return title.empty() && braces ? "{tplTit}" : title; }
  String storyAuthor(bool braces) override { return author.empty() && braces ? "{tplNom}" : author; }
};

// Puts a story with a known title and author in the window and gives the tests its web page, whole
// or as body lines. Tests change the paragraphs and runs in place and then export again, since
// html() builds the page anew at each call.
class ExportPage : public editTest::Edit {
 protected:
  Ref<exportWorkshop> story;
  // The hook is a static of plixView, shared by all views, so it is held in a Restore for as long
  // as the fixture lives.
  testSupport::Restore<std::function<Variant(const Ref<qelDocument>&, const String&, bool)>> info{
      plixView::storyInfo, [](const Ref<qelDocument>& d, const String& tag, bool braces) {
        // A document of another kind has no project card here and gets an empty Variant.
        auto w = cast<exportWorkshop>(d);
        if (!w) return Variant();
        return Variant(tag == "tplTit" ? w->storyTitle(braces) : w->storyAuthor(braces));
      }};

  void SetUp() override {
    Edit::SetUp();
    // The base SetUp has already put up a plain workshop document; the story replaces it in the
    // window, and edit must be made again on the story's own store.
    story = qelDocument::createWindowless<exportWorkshop>(Integer(3));
    story->title = "Le loup";
    story->author = "Léa";
    window->theDocument = story;
    edit = newEdit(story->depot->asIDsystem());
  }
  String html() { return edit->exportAsHTML(ev, nullptr); }
  // The body lines between the story header and the closing of the container.
  std::vector<String> bodyLines() {
    const std::vector<String> all = Split(html(), EndOfLine());
    std::vector<String> out;
    // Turns true at the </div> that directly follows the author line, which ends the story header.
    // The flag is set after the push, so that </div> is not collected itself.
    bool in = false;
    // Stops one line early because the test for the end looks at the line after the current one.
    for (size_t i = 0; i + 1 < all.size(); ++i) {
      // A </div> alone does not end the body; only the one right before </body> closes the
      // container. Breaking before the push keeps it out of the result.
      if (in && all[i] == "</div>" && all[i + 1] == "</body>") break;
      if (in) out.push_back(all[i]);
      // On the author line itself the flag stays false. The second condition looks for the class
      // name in the line before, so it also holds when the author is shown escaped or as its tag.
      if (all[i] == "    <p class='StoryAuthor'>" + story->author + "</p>" ||
          (i > 0 && all[i - 1].find("StoryAuthor") != String::npos && all[i] == "</div>"))
        in = all[i] == "</div>";
    }
    return out;
  }
  // Makes a new style object at each call, so marking one run does not mark others that share the
  // style of the page.
  static Ref<textStyle> style(bool bold, bool italic, bool underline) {
    auto s = make<textStyle>();
    s->set("Times", 12, bold, italic, underline, Color(0));
    return s;
  }
  // Reads the page to its end and also picks up the language of the html element. The reader
  // counts as at its end after an error too, so the loop stops on a broken page and hasError()
  // gives the verdict. lang keeps its old value when the attribute is missing.
  static bool wellFormed(const String& page, String& lang) {
    QXmlStreamReader reader(QByteArray::fromStdString(page));
    while (!reader.atEnd()) {
      reader.readNext();
      if (reader.isStartElement() && reader.name() == u"html")
        for (const auto& a : reader.attributes())
          if (a.qualifiedName() == u"xml:lang") lang = a.value().toString().toStdString();
    }
    return !reader.hasError();
  }
};

TEST_F(ExportPage, EachParagraphStyleGivesItsClassInOrder) {
  write("Un\rdeux\rtrois");
  // The names can differ only if each paragraph has a style object of its own; with a shared one
  // the last name would win for all three.
  text()->chops[0]->pStyle->name = "Chapitre";
  text()->chops[1]->pStyle->name = "texte";
  text()->chops[2]->pStyle->name = "extrait";
  const std::vector<String> lines = bodyLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<p class='StoryChap'>Un</p>");
  EXPECT_EQ(lines[1], "<p class='StoryText'>deux</p>");
  EXPECT_EQ(lines[2], "<p class='StoryExtra'>trois</p>");
}

TEST_F(ExportPage, RunsArePlainMarkedOrLinkedAndAPageFeedIsDropped) {
  write("avant\r\fapr\xC3\xA8s");
  text()->chops[0]->tString[0]->tStyle = style(true, true, false);
  // The run is added straight to the paragraph, with no new layout, so the export has to read the
  // runs themselves.
  text()->chops[0]->tString.push_back(
      make<hyperString>(0, "http://x.org/?a=1&b=2", "lien", style(false, false, true)));
  const std::vector<String> lines = bodyLines();
  ASSERT_EQ(lines.size(), 2u);
  // Italic encloses bold, and the underline is a span with a style because XHTML Strict has no u
  // element. The & of the address must be escaped inside the attribute as well.
  EXPECT_EQ(lines[0],
            "<p class='StoryText'><i><b>avant</b></i><a href='http://x.org/?a=1&amp;b=2' "
            "class='bulleURL'><span style=\"text-decoration: underline\">lien</span></a></p>");
  EXPECT_EQ(lines[1], "<p class='StoryText'>apr\xC3\xA8s</p>");
}

TEST_F(ExportPage, AnEmptyManuscriptGivesOneEmptyParagraph) {
  // Leaves no paragraph at all, not even an empty one. The line expected for this case begins with
  // a space, unlike the lines of real paragraphs.
  text()->chops.clear();
  EXPECT_EQ(bodyLines(), std::vector<String>{" <p class='StoryText'></p>"});
}

TEST_F(ExportPage, TitleAndAuthorAreEscapedOrGiveTheirTagsWhenEmpty) {
  struct Case {
    String title, author, shownTitle, shownAuthor;
  };
  // Escaping must happen exactly once: a second pass would turn &lt; into &amp;lt;. The tags of
  // empty fields come through with their braces unchanged.
  const std::vector<Case> cases = {{"Tom & Jerry <3", "A > B", "Tom &amp; Jerry &lt;3", "A &gt; B"},
                                   {"", "", "{tplTit}", "{tplNom}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    story->title = c.title;
    story->author = c.author;
    write("a < b & c");
    const String page = html();
    EXPECT_NE(page.find("<title>" + c.shownTitle + "</title>"), String::npos);
    EXPECT_NE(page.find("    <p class='StoryTitle'>" + c.shownTitle + "</p>"), String::npos);
    EXPECT_NE(page.find("    <p class='StoryAuthor'>" + c.shownAuthor + "</p>"), String::npos);
    EXPECT_NE(page.find("<p class='StoryText'>a &lt; b &amp; c</p>"), String::npos);
  }
}

TEST_F(ExportPage, EveryPageIsWellFormedAndSaysTheEditionsLanguage) {
  struct Fixture {
    String what;
    std::function<void()> make;
  };
  // Each fixture runs once per language. Those that write replace the whole text first, so the
  // added link is not doubled on the second run. The title stays changed once set, which is why
  // that fixture stands last.
  const std::vector<Fixture> fixtures = {
      {"three styles", [&] { write("Un\rdeux\rtrois"); }},
      {"empty", [&] { text()->chops.clear(); }},
      {"page break", [&] { write("a\r\fb"); }},
      {"marks and link",
       [&] {
         write("x < y");
         text()->chops[0]->tString[0]->tStyle = style(true, true, true);
         // The apostrophe would end the single-quoted href if it were written as it is, and the &
         // would break the link's text.
         text()->chops[0]->tString.push_back(make<hyperString>(2, "p'2", "l&i", style(false, true, false)));
       }},
      {"escaped title", [&] { story->title = "Tom & Jerry <3"; }}};
  for (const Fixture& f : fixtures) {
    for (Integer language : {0, 1}) {
      SCOPED_TRACE(f.what + " " + Str(language));
      testSupport::Restore<Integer> edition{generalUtils::theApplicationLanguage, language};
      f.make();
      // Starts empty, so a page without the attribute fails the language check.
      String lang;
      const String page = html();
      EXPECT_TRUE(wellFormed(page, lang)) << page;
      EXPECT_EQ(lang, language == 0 ? "en" : "fr");
      // The length of the default style sheet in lines; adding or removing a line there means
      // changing this number.
      EXPECT_EQ(Split(edit->exportDefaultCSS(), EndOfLine()).size(), 48u);
      EXPECT_NE(page.find("<meta http-equiv='content-type' content='text/html; charset=utf-8' />"),
                String::npos);
    }
  }
}

TEST_F(ExportPage, ControlCharactersInsideAParagraphAreWrittenAsWhatTheyMean) {
  struct Case {
    String what, text, line;
  };
  // XML 1.0 allows no control characters below a space except tab, line feed and return, so the
  // others must become markup or vanish. The literals are cut after the hex escapes because a
  // following b or c would be read as another hex digit.
  const std::vector<Case> cases = {
      {"manual line break", "un\vdeux\vtrois", "<p class='StoryText'>un<br />deux<br />trois</p>"},
      {"page feed left inside", "un\fdeux", "<p class='StoryText'>undeux</p>"},
      {"picture characters",
       "a\x01"
       "b\x1C"
       "c\x1D",
       "<p class='StoryText'>abc</p>"},
      {"tab", "a\tb", "<p class='StoryText'>a\tb</p>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.text);
    EXPECT_EQ(bodyLines(), std::vector<String>{c.line});
  }
  // A run without a style is written the same way.
  write("x");
  // With no style set, the export has to handle the text without reading marks from one: the
  // vertical tab still gives a break and the page feed still goes.
  Ref<textString> unstyled = make<textString>();
  unstyled->setTData(
      "a\vb\x0C"
      "c");
  text()->chops[0]->tString[0] = unstyled;
  EXPECT_EQ(bodyLines(), std::vector<String>{"<p class='StoryText'>a<br />bc</p>"});
}

// The page checked against the XHTML 1.0 Strict document type, which the system's XML catalogue holds.
TEST_F(ExportPage, EveryPageIsValidXhtmlStrict) {
  const String folder = testSupport::makeTempFolder("xhtml");
  const std::vector<std::pair<String, std::function<void()>>> fixtures = {
      {"three styles", [&] { write("Un\rdeux\rtrois"); }},
      {"empty", [&] { text()->chops.clear(); }},
      {"page break", [&] { write("a\r\fb"); }},
      {"underline, marks and links",
       [&] {
         write("x < y");
         text()->chops[0]->tString[0]->tStyle = style(true, true, true);
         text()->chops[0]->tString.push_back(
             make<hyperString>(0, "http://x.org/?a=1&b=2", "lien", style(false, false, true)));
         text()->chops[0]->tString.push_back(make<hyperString>(2, "p'2", "l&i", style(false, true, true)));
       }},
      {"control characters", [&] { write("un\vdeux\fx\x01y\x1Dz\tw\rsuite\v"); }},
      {"title and author with control characters", [&] {
         story->title = "Tom\v& Jerry <3";
         story->author =
             "L\x01"
             "ea";
       }}};
  for (const auto& [what, prepare] : fixtures) {
    SCOPED_TRACE(what);
    prepare();
    const String file = folder + "/page.html";
    testSupport::writeBytes(make<FolderItem>(file), html());
    // --valid checks against the document type and not just the syntax, --nonet keeps xmllint from
    // fetching it over the network, and 2>&1 sends its complaints into the pipe so that a failure
    // can show them.
    const String command = "xmllint --noout --valid --nonet '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // This fails only if the shell could not be started; a missing xmllint shows up in the status
    // below.
    ASSERT_TRUE(pipe);
    String said;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, n);
    // The output has been read to its end by now, so xmllint cannot be stuck on a full pipe while
    // pclose waits for it. Zero means that it ran and found the page valid.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << said << html();
  }
}

TEST_F(ExportPage, TheTextHasItsHeaderTheParagraphsJoinedByReturnsAndTwoLineEnds) {
  write("Un\r\fdeux\rNo\xC3\xABl \xE2\x98\xBA");
  const String le = EndOfLine();
  // Title, author with a tab, name of the view and an empty line, then the text. Unlike the web
  // page, the plain text keeps the return and the page feed as they are. The literal is cut before
  // the a, which would otherwise be taken into the hex escape.
  const String expected = "Le loup" + le +
                          "L\xC3\xA9"
                          "a\t" +
                          le + edit->nameOfView() + le + le + "Un\r\fdeux\rNo\xC3\xABl \xE2\x98\xBA" + le +
                          le;
  EXPECT_EQ(edit->exportAsTXT(ev), expected);
}

// Every text the progress line showed.
class manuscriptProgressLog : public progressShowable {
 public:
  std::vector<String> texts;
  void setText(const String& text) override { texts.push_back(text); }
  // Looks through all the texts and not just the last, so an announcement that was replaced on
  // display is still found.
  bool announced() const {
    for (const auto& t : texts)
      if (t.find(" ---> OK") != String::npos) return true;
    return false;
  }
};

// The exports written through the File menu's commands, into a folder of the test.
class ExportFiles : public ExportPage {
 protected:
  // The display and its message are globals; holding them in Restore members keeps this log from
  // staying installed for later tests.
  testSupport::Restore<Ref<progressShowable>> display{progress::theProgressDisplay, nullptr};
  testSupport::Restore<String> message{progress::theProgressMess, ""};
  testSupport::RecordedOpener opener;
  ScriptedDialogs dialogs;
  std::shared_ptr<manuscriptProgressLog> log = std::make_shared<manuscriptProgressLog>();
  String root;

  void SetUp() override {
    ExportPage::SetUp();
    root = testSupport::makeTempFolder("manuscript");
    progress::progressInit(Ref<progressShowable>(log));
    // Two characters that take two and three bytes in UTF-8; the second does not exist in Latin-1,
    // so a single-byte encoding could not pass.
    write("No\xC3\xABl \xE2\x98\xBA");
  }
  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(root + "/" + name); }
};

using manuscriptExporter = bool (*)(const Ref<uiEvent>&, const Ref<qelView>&, bool);

TEST_F(ExportFiles, TheWebPageAndTheTextAreBothWrittenInUtf8) {
  edit->PRIVnameOfView = "Le loup et les sept chevreaux";
  // Answers for the two file dialogs, in the order in which they are asked.
  dialogs->files = {item("page.html"), item("page.txt")};
  EXPECT_TRUE(docManagement::ExportIntoFileHTML(ev, edit, false));
  EXPECT_TRUE(docManagement::ExportIntoFileTXT(ev, edit, false));
  ASSERT_EQ(dialogs->asked.size(), 2u);
  // The name offered is a shortened form of the view's name: 19 characters, ending at a whole
  // word, plus the extension.
  EXPECT_EQ(dialogs->asked[0].message, "Le loup et les sept.html");
  EXPECT_EQ(dialogs->asked[1].message, "Le loup et les sept.txt");
  EXPECT_EQ(testSupport::readBytes(item("page.html")), edit->exportAsHTML(ev, nullptr));
  const String plain = testSupport::readBytes(item("page.txt"));
  EXPECT_NE(plain.find("No\xC3\xABl \xE2\x98\xBA" + EndOfLine() + EndOfLine()), String::npos);
  // The announcement begins with the name that was offered, not with page.txt, the file chosen.
  EXPECT_EQ(log->texts.back().find("Le loup et les sept.txt ---> OK"), 0u);
}

TEST_F(ExportFiles, AFailedWriteKeepsTheOldFileShowsTheBoxAndIsNeverAnnounced) {
  struct Case {
    String what;
    manuscriptExporter exporter;
    bool full;
  };
  const std::vector<Case> cases = {{"web page, read-only folder", docManagement::ExportIntoFileHTML, false},
                                   {"web page, disk full", docManagement::ExportIntoFileHTML, true},
                                   {"text, read-only folder", docManagement::ExportIntoFileTXT, false},
                                   {"text, disk full", docManagement::ExportIntoFileTXT, true}};
  // Content that neither export would produce, so the last check can tell an untouched file from a
  // partly written one.
  const String old = String(40, 'o');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Permissions do not hold for root.
    if (!c.full && ::geteuid() == 0) continue;
    const String folder = testSupport::makeTempFolder("readonly");
    auto f = make<FolderItem>(folder + "/story");
    testSupport::writeBytes(f, old);
    // The folder is locked and not the file, so an export that wrote directly into the old file
    // would still succeed and fail this test.
    if (!c.full) ::chmod(folder.c_str(), 0555);
    // The dialogs and the log live through all the cases, and the checks below count from an empty
    // list.
    dialogs->asked.clear();
    log->texts.clear();
    dialogs->files = {f};
    // The limit of 8 bytes is less than either export needs, so the write breaks off. The exporter
    // returns true even so; the box, the log and the old bytes are what show the failure.
    if (c.full)
      testSupport::withFileSizeLimit(8, [&] { EXPECT_TRUE(c.exporter(ev, edit, false)); });
    else
      EXPECT_TRUE(c.exporter(ev, edit, false));
    ::chmod(folder.c_str(), 0755);
    // The file dialog comes first and the error box second.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "msgBox");
    EXPECT_NE(dialogs->asked[1].message.find("Impossible to write file [story]"), String::npos)
        << dialogs->asked[1].message;
    EXPECT_FALSE(log->announced());
    EXPECT_EQ(testSupport::readBytes(f), old);
  }
}

TEST_F(ExportFiles, AnEmptyWebPageShowsItsErrorAndNoDialog) {
  // A page view of another kind has no web page.
  Ref<qelView> other = qelView::create(doc->depot->asIDsystem());
  docManagement::ExportIntoFileHTML(ev, other, false);
  // One entry in all: the empty page is noticed before a file name is asked for, so the error box
  // is the only thing shown.
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
  EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("errEXPORT:HTML=EMPTY"));
  EXPECT_FALSE(log->announced());
}

}  // namespace
