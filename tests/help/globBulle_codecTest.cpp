/*
 * Checks the translation between the lines of a help page and its laid-out text, in both
 * directions. cacheDecodeFromLines reads the page's cached lines into txtPres, taking style
 * numbers as indexes into the catalog's ps and ts tables. encodeToTxtFromTextPresenter goes from
 * the paragraphs back to lines, and encodeFindStyle turns a style back into its index. Since the
 * tables belong to the catalog, the tests that use styles build a HelpLibrary first.
 */
#include <gtest/gtest.h>

#include "help/globBulle.h"
#include "helpSupport.h"

namespace {

using helpTest::HelpLibrary;
using helpTest::paragraphTexts;

// A page whose lines are the header, the style line and the given content lines, decoded.
Ref<hyperPresenter> decodedPage(const String& styleLine, const std::vector<String>& content) {
  auto page = make<hyperPresenter>();
  page->pageCode = "C1-05";
  // Decoding reads the cache by position: the header at 0, the style line at 1 and content from 2
  // on. The lines must be in place before cacheDecodeFromLines is called.
  page->cache = {"C1-05/0/I00", styleLine};
  page->cache.insert(page->cache.end(), content.begin(), content.end());
  globBulle::cacheDecodeFromLines(page);
  return page;
}

TEST(HelpCodec, SplittersClampNumbersAndCutAtEverySlash) {
  struct Case {
    const char* line;
    const char* c;
    Integer a, b;
    const char* t1;
    const char* t2;
  };
  // With the limits 10 and 15, -999 becomes 0 and 50 becomes 15. Fractions are cut, so 3.7 gives
  // 3; "abc" gives 0 and "12abc" its leading 12. Text after the last expected field is lost, as
  // the final "b" of the first line is.
  const std::vector<Case> cases{
      {"H0/0/1/C1-05/a/b", "H0", 0, 1, "C1-05", "a"},
      {"Q/-999/-999/x", "Q", 0, 0, "x", ""},
      {"Q/2/50/x", "Q", 2, 15, "x", ""},
      {"T/3.7/4.2/y", "T", 3, 4, "y", ""},
      {"T/abc/12abc", "T", 0, 12, "", ""},
      {"H3/0/999999999/", "H3", 0, 15, "", ""},
      {"P", "P", 0, 0, "", ""},
      {"", "", 0, 0, "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    std::vector<String> lines{k.line};
    Integer index = 0;
    String c, t1, t2;
    // Clamped numbers cannot be negative, so starting at -1 exposes a field the splitter leaves
    // unset.
    Integer a = -1, b = -1;
    globBulle::decodeCABTT(10, 15, lines, index, c, a, b, t1, t2);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(c, k.c);
    EXPECT_EQ(a, k.a);
    EXPECT_EQ(b, k.b);
    EXPECT_EQ(t1, k.t1);
    EXPECT_EQ(t2, k.t2);
  }
  // Past the last line every field is missing.
  std::vector<String> none;
  Integer index = 0;
  String t1 = "x", t2 = "x", t3 = "x";
  // The index moves on even when no line is left, and the old contents of the outputs are replaced
  // by empty strings.
  globBulle::decode3T(none, index, t1, t2, t3);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(t1 + t2 + t3, "");
}

TEST(HelpCodec, StyleLineGivesTheDefaultStylesClamped) {
  HelpLibrary lib;
  auto page = decodedPage("-999/-999", {"Q/0/0/a"});
  ASSERT_TRUE(page->txtPres);
  EXPECT_EQ(page->txtPres->defaultParagStyle->name, "bulle TITRE");
  EXPECT_TRUE(page->txtPres->defaultTextStyle->isSameAs(lib.catalog()->ts[0]));
  // Paragraph style 2 is in range, while 50 is clamped to 15, the last index of the sixteen text
  // styles.
  page = decodedPage("2/50", {"Q/0/0/a"});
  EXPECT_EQ(page->txtPres->defaultParagStyle->name, "bulle LISTE");
  EXPECT_TRUE(page->txtPres->defaultTextStyle->isSameAs(lib.catalog()->ts[15]));
  EXPECT_TRUE(page->txtPres->wrap);
  EXPECT_EQ(page->txtPres->width, globBulle::bulleWidthAvailable);
  EXPECT_GT(page->txtPres->height, 0);
}

TEST(HelpCodec, RunsJoinTheCurrentParagraphWhichOnlyAPLineChanges) {
  HelpLibrary lib;
  // P/1 opens the paragraph that "a" joins. The Q line adds "b" as a paragraph of its own but
  // leaves the P paragraph current, so "c" goes back to join "a".
  auto page = decodedPage("1/1", {"P/1", "T/0/1/a", "Q/0/0/b", "T/0/1/c"});
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"a|c", "b"}));
  // A Q paragraph is the current one until a P line comes.
  page = decodedPage("1/1", {"Q/0/0/title", "T/0/1/more", "H2/0/3/guide.pdf/the guide"});
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"title|more|the guide"}));
  auto link = cast<hyperString>(page->txtPres->chops[0]->tString[2]);
  ASSERT_TRUE(link);
  // The mode is the digit after the H, and the line's second number, 3, is the index of the text
  // style.
  EXPECT_EQ(link->mode, 2);
  EXPECT_EQ(link->dest, "guide.pdf");
  EXPECT_EQ(link->tStyle, lib.catalog()->ts[3]);
  // Paragraphs hold copies of the table's styles, runs the table's own text styles.
  EXPECT_NE(page->txtPres->chops[0]->pStyle, lib.catalog()->ps[0]);
  EXPECT_EQ(page->txtPres->chops[0]->pStyle->name, "bulle TITRE");
  EXPECT_EQ(page->txtPres->chops[0]->tString[0]->tStyle, lib.catalog()->ts[0]);
}

TEST(HelpCodec, RunsBeforeAnyParagraphAreDropped) {
  HelpLibrary lib;
  TraceCapture traces;
  auto page = decodedPage("1/1", {"T/0/1/lost", "H0/0/1/I00/lost too", "P/1", "T/0/1/kept"});
  EXPECT_EQ(paragraphTexts(page), (std::vector<String>{"kept"}));
  // One trace for each dropped run: the T line and the H0 line.
  EXPECT_EQ(helpTest::traceCount(traces, "before any paragraph is dropped"), 2u);
  // A page of no content stays without paragraphs.
  page = decodedPage("1/1", {"Z/0/0/nothing"});
  // The unknown letter Z adds no paragraph, yet txtPres is made, so a decoded page without text
  // differs from one that was not decoded.
  ASSERT_TRUE(page->txtPres);
  EXPECT_TRUE(page->txtPres->chops.empty());
  // A page without lines is not decoded at all.
  auto bare = make<hyperPresenter>();
  globBulle::cacheDecodeFromLines(bare);
  EXPECT_FALSE(bare->txtPres);
}

TEST(HelpCodec, EncodesSingleRunsAsQLinesAndOthersAsPLinesWithRuns) {
  HelpLibrary lib;
  const auto& ps = lib.catalog()->ps;
  const auto& ts = lib.catalog()->ts;
  auto page = lib.catalog()->pageNew("C9-99", 2, "I00");
  page->defaultStyle(ps[1], ts[1]);
  page->addQuick("Title", ps[0], ts[0]);
  Integer p = page->addPrep(ps[7]);
  // A paragraph holding just a link is written as a P line and an H0 line, because a Q line has no
  // field for a destination.
  page->addQuickTxt(p, make<hyperString>(0, "I00", "back", ts[2]));
  p = page->addPrep(ps[1]);
  page->addQuickStr(p, "Open ", ts[1]);
  page->addQuickTxt(p, make<hyperString>(4, "C1-05", "help", ts[2]));
  // A paragraph without runs still gets its P line, and the missing style takes the page's default
  // index, 1.
  page->addPrep(nullptr);
  // A style not in the table takes the default's index.
  page->addQuick("odd", ps[1], make<textStyle>());
  EXPECT_EQ(globBulle::encodeToTxtFromTextPresenter(page),
            "C9-99/2/I00\r1/1\r"
            "Q/0/0/Title\r"
            "P/7\rH0/0/2/I00/back\r"
            "P/1\rT/0/1/Open \rH4/0/2/C1-05/help\r"
            "P/1\r"
            "Q/1/1/odd\r");
}

TEST(HelpCodec, StylesAreFoundByTheirSettings) {
  HelpLibrary lib;
  const auto& ps = lib.catalog()->ps;
  const auto& ts = lib.catalog()->ts;
  // No table index is negative, so getting -5 back shows that the fallback argument was returned.
  EXPECT_EQ(globBulle::encodeFindStyle(ps, ts, nullptr, nullptr, -5), -5);
  EXPECT_EQ(globBulle::encodeFindStyle(ps, ts, make<paragStyle>(ps[10]), nullptr, -5), 10);
  // A given paragraph style decides the search alone: ts[3] would match at index 3, yet the result
  // is the fallback.
  EXPECT_EQ(globBulle::encodeFindStyle(ps, ts, make<paragStyle>(), ts[3], -5), -5);
  EXPECT_EQ(globBulle::encodeFindStyle(ps, ts, nullptr, make<textStyle>(ts[9]), -5), 9);
  EXPECT_EQ(globBulle::encodeFindStyle(ps, ts, nullptr, make<textStyle>(), -5), -5);
}

TEST(HelpCodec, APageWrittenFromItsTextReadsBackWithEveryStyle) {
  HelpLibrary lib;
  auto first = decodedPage("1/4", {"Q/0/0/Title", "Q/2/1/- one", "Q/10/1/- two", "P/7", "T/0/5/see ",
                                   "H0/0/2/C1-05/cards", "Q/4/14/index"});
  // Without the cached lines the text can come from the laid-out paragraphs alone, which is the
  // path under test.
  first->cache.clear();
  auto again = globBulle::decodeFromTxt(globBulle::encodeToTxtFromTextPresenter(first));
  ASSERT_TRUE(again);
  globBulle::cacheDecodeFromLines(again);
  ASSERT_EQ(again->txtPres->chops.size(), first->txtPres->chops.size());
  EXPECT_EQ(again->cache.at(1), "1/4");
  for (size_t i = 0; i < first->txtPres->chops.size(); ++i) {
    const auto& a = first->txtPres->chops[i];
    const auto& b = again->txtPres->chops[i];
    EXPECT_EQ(b->pStyle->name, a->pStyle->name) << i;
    ASSERT_EQ(b->tString.size(), a->tString.size()) << i;
    for (size_t r = 0; r < a->tString.size(); ++r) {
      // Runs point at the table's own text styles, so both pages must share the same objects.
      // Paragraph styles are copies and are therefore compared by name above.
      EXPECT_EQ(b->tString[r]->tStyle, a->tString[r]->tStyle) << i << " " << r;
      EXPECT_EQ(b->tString[r]->tData(), a->tString[r]->tData());
    }
  }
}

TEST(HelpCodec, FieldsThatWouldReadBackCutAreTraced) {
  HelpLibrary lib;
  TraceCapture traces;
  auto page = lib.catalog()->pageNew("C9-99", 0, "");
  Integer p = page->addPrep(nullptr);
  // A slash separates fields, so this destination would read back as "http:" and the link's text
  // as empty. In the same way "either/or" would come back as "either". Each of the two runs is
  // traced once.
  page->addQuickTxt(p, make<hyperString>(3, "http://example.org", "web", nullptr));
  page->addQuickStr(p, "either/or", nullptr);
  globBulle::encodeToTxtFromTextPresenter(page);
  EXPECT_EQ(helpTest::traceCount(traces, "will read back cut"), 2u);
}

}  // namespace
