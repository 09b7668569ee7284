// HTML of styled text: runs, link runs and the manuscript's paragraph elements.
#include <gtest/gtest.h>

#include "../foundation/traceCapture.h"
#include "text/textPresenter.h"
#include "textSupport.h"

using textTest::run;

namespace {

// Fields other than the three flags stay as make leaves them, so the tags expected below come from
// these flags alone. Each call gives a separate object, so changing one run's style leaves the
// others alone.
Ref<textStyle> emphasis(bool bold, bool italic, bool underline) {
  Ref<textStyle> s = make<textStyle>();
  s->tBold = bold;
  s->tItalic = italic;
  s->tUnderline = underline;
  return s;
}

// Bold is the innermost tag, then italic, then the underline span. A non-empty prefix drops that
// span and turns an empty run into a non-breaking space.
TEST(HtmlExport, Runs) {
  struct Case {
    const char* name;
    String text;
    Ref<textStyle> style;
    String prefix;
    String html;
  };
  // A style with no flag set is not the same as no style: "\x01go" loses its first byte with plain
  // but keeps it with nullptr.
  Ref<textStyle> plain = emphasis(false, false, false);
  std::vector<Case> cases = {
      {"bold underlined", "ab", emphasis(true, false, true), "",
       "<span style=\"text-decoration: underline\"><b>ab</b></span>"},
      {"bold underlined with a prefix", "ab", emphasis(true, false, true), "p=", "<b>ab</b>"},
      {"all three", "ab", emphasis(true, true, true), "",
       "<span style=\"text-decoration: underline\"><i><b>ab</b></i></span>"},
      {"empty", "", plain, "", ""},
      {"empty with a prefix", "", plain, "p=", "&nbsp;"},
      {"a styled control character alone", "\x01", plain, "", ""},
      {"a styled run loses its picture character", "\x01go", plain, "", "go"},
      {"an unstyled run keeps it", "\x01go", nullptr, "", "\x01go"},
      {"markup passes through", "a<b & c", plain, "p=", "a<b & c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.text, c.style)->toHtml(c.prefix), c.html);
  }
}

TEST(HtmlExport, Links) {
  Ref<textStyle> plain = emphasis(false, false, false);
  // Mode 0 gives an anchor whose href is the prefix followed by the destination, so "p=" and "d7"
  // make "p=d7".
  Ref<hyperString> next = make<hyperString>(0, "d7", "next", plain);
  EXPECT_EQ(next->toHtml(""), "<a href='d7' class='bulleURL'>next</a>");
  EXPECT_EQ(next->toHtml("p="), "<a href='p=d7' class='bulleURL'>next</a>");
  // Modes 3 and 4 give a span instead, with the mode ending the class name and the destination
  // left out.
  Ref<hyperString> help = make<hyperString>(4, "h1", "help", plain);
  EXPECT_EQ(help->toHtml(""), "<span class='bulleURL4'>help</span>");
  help->tStyle = emphasis(false, false, true);
  EXPECT_EQ(help->toHtml(""),
            "<span class='bulleURL4'><span style=\"text-decoration: underline\">help</span></span>");
  EXPECT_EQ(make<hyperString>(3, "x", "web", plain)->toHtml(""), "<span class='bulleURL3'>web</span>");
  // A destination cannot break out of its attribute.
  Ref<hyperString> hostile = make<hyperString>(0, "a'b\"c<d>&e", "x", plain);
  // The href is delimited by single quotes, so a raw one in the destination would end it early.
  EXPECT_EQ(hostile->toHtml("p="), "<a href='p=a&#39;b&quot;c&lt;d&gt;&amp;e' class='bulleURL'>x</a>");
}

TEST(HtmlExport, ManuscriptParagraphs) {
  TraceCapture tc;
  const String eol = EndOfLine();
  Ref<textPresenter> empty = make<textPresenter>();
  EXPECT_EQ(empty->exportAsHTML(), " <p class='StoryText'></p>" + eol);

  Ref<textPresenter> t = make<textPresenter>();
  // The final \r opens a fifth, empty paragraph. The loop below names only the first four, so the
  // fifth shows what an unnamed one gives.
  t->chopInParags("Un\rDeux\rTrois\rQuatre\r", nullptr, emphasis(false, false, false));
  std::vector<String> names = {"CHAPitre", "extrait", "texte", "autre"};
  for (size_t i = 0; i < names.size(); ++i) {
    // One style object shared by the four would leave them all with the last name written.
    t->chops[i]->pStyle = make<paragStyle>();
    t->chops[i]->pStyle->name = names[i];
  }
  // Case does not matter in "CHAPitre", and the unknown name "autre" falls back to StoryText.
  EXPECT_EQ(t->exportAsHTML(), "<p class='StoryChap'>Un</p>" + eol + "<p class='StoryExtra'>Deux</p>" + eol +
                                   "<p class='StoryText'>Trois</p>" + eol +
                                   "<p class='StoryText'>Quatre</p>" + eol + "<p class='StoryText'></p>" +
                                   eol);
}

TEST(HtmlExport, ThePupilsTextIsEscaped) {
  TraceCapture tc;
  Ref<textPresenter> t = make<textPresenter>();
  t->chopInParags("a<b & c");
  // The link's text has to be escaped before its tags are added, or the bold tags would be escaped
  // with it.
  t->chops[0]->tString.push_back(make<hyperString>(0, "d'7", "Tom & Jerry", emphasis(true, false, false)));
  EXPECT_EQ(t->exportAsHTML(),
            "<p class='StoryText'>a&lt;b &amp; c<a href='d&#39;7' class='bulleURL'><b>Tom &amp; "
            "Jerry</b></a></p>" +
                EndOfLine());
  // The paragraph's own form (used by the help export) leaves the text as it is.
  EXPECT_EQ(t->chops[0]->xtractHtml("p="),
            "a<b & c<a href='p=d&#39;7' class='bulleURL'><b>Tom & Jerry</b></a>");
}

}  // namespace
