/*
 * Checks how help text is split into pages and written back. decodeFromBigTxt skips comments and
 * blank lines between pages and stores each complete page in the catalog as plain lines; pageGet
 * later decodes those lines for display. encodeToBigTxt writes the stored lines out again, so what
 * the reader drops is gone from the written text. decodeFromTxt takes a single page and returns it
 * to the caller.
 */
#include <gtest/gtest.h>

#include "help/globBulle.h"
#include "helpSupport.h"

namespace {

using helpTest::crLines;
using helpTest::HelpLibrary;
using helpTest::paragraphTexts;

// Each test gets its own HelpLibrary and so starts with an empty catalog; a test that reads
// several texts has to clear pageDict in between.
class HelpText : public ::testing::Test {
 protected:
  HelpLibrary lib;
  Ref<helpCatalog> catalog() { return lib.catalog(); }
  // The codes of the catalog in its order.
  std::vector<String> codes() {
    std::vector<String> out;
    for (Integer i = 0; i < catalog()->count(); ++i) out.push_back(catalog()->pageGetNo(i));
    return out;
  }
};

TEST_F(HelpText, NeedsAHeaderAStyleLineAndContent) {
  struct Case {
    const char* what;
    String text;
    std::vector<String> codes;
  };
  // A page needs three lines: header, style line and at least one line of content. In "no content"
  // a blank line ends page A before it has any, so A is dropped and reading goes on with B.
  const std::vector<Case> cases{
      {"empty", "", {}},
      {"two lines", "A/0/\r1/1", {}},
      {"three lines", "A/0/\r1/1\rQ/0/0/a", {"A"}},
      {"header on the last line", "-- x\r\r-- y\rA/0/", {}},
      {"no content", "A/0/\r1/1\r\rB/0/\r1/1\rQ/0/0/b\r", {"B"}},
      {"only comments", "-- a\r// b\r' c\r", {}},
      {"comments and blanks around",
       "-- head\r\r\r// x\rA/0/\r1/1\r-- in\rQ/0/0/a\r\r\r' between\rB/0/\r1/1\rQ/0/0/b\r\r-- end\r\r",
       {"A", "B"}},
      {"header after the last page", "A/0/\r1/1\rQ/0/0/a\r\rB/0/", {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    catalog()->pageDict->Clear();
    globBulle::decodeFromBigTxt(c.text);
    EXPECT_EQ(codes(), c.codes);
  }
}

TEST_F(HelpText, BodyLinesAreKeptDroppedOrEndThePage) {
  // The second line is taken as the style line whatever it looks like, so its dashes do not make
  // it a comment. Among the content, a lower-case q passes, while Z and a Q followed by a space
  // are dropped. "/x", with nothing before its slash, ends the page as a blank line does.
  globBulle::decodeFromBigTxt(crLines({"C1-05/3/I0-1", "-- not a comment here", "// remark", "q/0/0/lower",
                                       "H30/0/1/I00/three", "H4/0/1/x/four", "Z/0/0/z", "Q /0/0/space", "P/1",
                                       "' quote", "T/0/1/t", "/x", "Q/0/0/after the end"}));
  // The page is taken straight from the dictionary because pageGet would decode it, and the check
  // below that txtPres is still unset would fail.
  auto page = catalog()->pageDict->Lookup("C1-05", Variant()).objectAs<hyperPresenter>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->subGroup, 3);
  EXPECT_EQ(page->indexCode, "I0-1");
  EXPECT_EQ(page->cache, (std::vector<String>{"C1-05/3/I0-1", "-- not a comment here", "q/0/0/lower",
                                              "H30/0/1/I00/three", "P/1", "T/0/1/t"}));
  // Reading only splits lines.
  EXPECT_FALSE(page->txtPres);
  page = catalog()->pageGet("C1-05");
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"lower|three", "t"}));
  // H30 gives mode 3, not 30: just the first digit after the H counts.
  EXPECT_EQ(cast<hyperString>(page->txtPres->chops[0]->tString[1])->mode, 3);
  // After "/x" the next line reads as a header of its own, with no style line left: no page.
  EXPECT_EQ(codes(), (std::vector<String>{"C1-05"}));
}

TEST_F(HelpText, SlashesCutFields) {
  globBulle::decodeFromBigTxt(crLines({"A/0/", "1/1", "Q/0/1/left/right", "P/1", "H0/0/1/C1-05/a/b"}));
  auto page = catalog()->pageGet("A");
  // "right" and "b" are lost. The link line has one more text field than the Q line, so C1-05 is
  // its destination and "a" its text.
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"left", "a"}));
  EXPECT_EQ(cast<hyperString>(page->txtPres->chops[1]->tString[0])->dest, "C1-05");
}

TEST_F(HelpText, LaterPagesOfACodeReplaceEarlierOnes) {
  globBulle::decodeFromBigTxt(crLines({"I00/0/", "1/1", "Q/0/0/first", "", "I00/1/", "1/1", "Q/0/0/second"}));
  EXPECT_EQ(codes(), (std::vector<String>{"I00"}));
  EXPECT_EQ(paragraphTexts(catalog()->pageGet("I00")), (std::vector<String>{"second"}));
}

TEST_F(HelpText, WritingBackKeepsEveryPagesLines) {
  const String file =
      crLines({"-- the help", "I00/0/", "0/1", "Q/0/0/Help", "P/1", "T/0/1/See ", "H0/0/2/C1-05/cards", "",
               "", "-- cards", "C1-05/1/I00", "1/1", "// x", "Q/1/1/Cards", "Z/0/0/dropped", "", "", ""});
  globBulle::decodeFromBigTxt(file);
  // A page shown (decoded) is still written from its lines.
  ASSERT_TRUE(catalog()->pageGet("I00"));
  // Comments, the Z line and surplus blank lines are gone, and one blank line closes each page.
  const String expected = crLines({"I00/0/", "0/1", "Q/0/0/Help", "P/1", "T/0/1/See ", "H0/0/2/C1-05/cards",
                                   "", "C1-05/1/I00", "1/1", "Q/1/1/Cards", ""});
  EXPECT_EQ(globBulle::encodeToBigTxt(), expected);
  // And that text reads back the same pages.
  catalog()->pageDict->Clear();
  globBulle::decodeFromBigTxt(expected);
  // Text in the written form is stable: reading it and writing it again changes nothing.
  EXPECT_EQ(globBulle::encodeToBigTxt(), expected);
}

TEST_F(HelpText, LineFeedsAndCarriageReturnLineFeedsReadAsLineEnds) {
  const std::vector<String> lines{"-- x",        "I00/0/", "0/1",         "Q/0/0/Help", "",
                                  "C1-05/1/I00", "1/1",    "Q/1/1/Cards", "P/1",        "T/0/1/more"};
  String cr, lf, crlf;
  for (const String& l : lines) {
    cr += l + "\r";
    lf += l + "\n";
    // The pair must count as one line end. Read as two, it would put a blank line after each
    // header and no page would be complete.
    crlf += l + "\r\n";
  }
  globBulle::decodeFromBigTxt(cr);
  // The result for plain carriage returns is the reference the other two line ends are compared
  // with.
  const String expected = globBulle::encodeToBigTxt();
  for (const String& text : {lf, crlf}) {
    catalog()->pageDict->Clear();
    globBulle::decodeFromBigTxt(text);
    EXPECT_EQ(globBulle::encodeToBigTxt(), expected);
  }
  EXPECT_EQ(codes(), (std::vector<String>{"I00", "C1-05"}));
}

TEST_F(HelpText, OnePageOfAText) {
  // The leading comment is skipped and reading stops at the end of page A, so B is ignored.
  auto page = globBulle::decodeFromTxt(
      crLines({"-- editor", "A/0/", "1/1", "Q/0/0/a", "", "B/0/", "1/1", "Q/0/0/b"}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->pageCode, "A");
  EXPECT_FALSE(globBulle::decodeFromTxt("-- only\r// comments\r"));
  // A style line that is empty or looks like a comment is kept.
  page = globBulle::decodeFromTxt(crLines({"A/0/", "-- style", "Q/0/0/a"}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->cache.at(1), "-- style");
  // encodeToTxt puts carriage returns between the lines and none after the last, whereas
  // encodeToBigTxt ends each page with a blank line.
  EXPECT_EQ(globBulle::encodeToTxt(page), "A/0/\r-- style\rQ/0/0/a");
}

TEST_F(HelpText, BytesThatAreNotUTF8AreKept) {
  // None of these bytes is valid UTF-8 here: E9 lacks its continuation bytes, and FF and FE never
  // occur in that encoding. They must pass through both the cache and the decoded text unchanged.
  const String odd = "Q/0/0/caf\xE9 \xFF\xFE";
  globBulle::decodeFromBigTxt(crLines({"A/0/", "1/1", odd}));
  auto page = catalog()->pageGet("A");
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"caf\xE9 \xFF\xFE"}));
  EXPECT_EQ(page->cache.at(2), odd);
}

}  // namespace
