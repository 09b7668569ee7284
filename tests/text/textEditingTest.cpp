// Editing a styled text: copying, clearing, pasting and Return, with hostile positions clamped.
#include <gtest/gtest.h>

#include <climits>

#include "textSupport.h"

using namespace textTest;

namespace {

// ab¶cd with a paragraph style of its own on each paragraph (align 2 and 3) and a style per run.
struct AbCd : ::testing::Test {
  // The fixture keeps the four run styles so that tests can compare them by pointer and tell which
  // run a new character took its style from.
  Ref<textStyle> sa = style(true), sb = style(false, true), sc = style(false, false, 20), sd = style();
  Ref<textObj> t;
  // Positions count from 1 and a break takes one: a is 1, b 2, the break 3, c 4, d 5. Each call
  // builds a new text and new paragraph styles, while the run styles stay the same objects.
  void SetUp() override {
    t = make<textObj>();
    t->chops.push_back(parag({run("a", sa), run("b", sb)}));
    t->chops.push_back(parag({run("c", sc), run("d", sd)}));
    t->chops[0]->pStyle = make<paragStyle>();
    t->chops[0]->pStyle->align = 2;
    t->chops[1]->pStyle = make<paragStyle>();
    t->chops[1]->pStyle->align = 3;
  }
  // With an empty separator xtractData joins the paragraphs with "\r", shown here as ¶ to match
  // the tables.
  String plain() const { return ReplaceAll(t->xtractData(""), "\r", "¶"); }
};

// When a range crosses the break, the joined paragraph keeps the first paragraph's style if any of
// its characters survives, otherwise the second's. So (2, 3) removes b, the break and c and leaves
// "ad" with align 2, while (1, 3) removes all of the first paragraph and leaves "cd" with align 3.
// A start below 1 counts as 1 with its length unchanged, so (INT_MIN, 2) still removes two
// characters. A length of zero or less, or a start past the end, changes nothing.
TEST_F(AbCd, ClearTable) {
  struct Case {
    Integer start, length;
    String result;
    Integer firstAlign;
  };
  std::vector<Case> cases = {
      {3, 1, "abcd", 2},   {2, 2, "acd", 2},       {1, 3, "cd", 3},      {2, 3, "ad", 2},
      {1, 4, "d", 3},      {1, 2, "¶cd", 2},       {7, 1, "ab¶cd", 2},   {1, 0, "ab¶cd", 2},
      {2, 100, "a", 2},    {INT_MIN, 2, "¶cd", 2}, {2, INT_MAX, "a", 2}, {INT_MAX, INT_MAX, "ab¶cd", 2},
      {3, -7, "ab¶cd", 2}, {6, 1, "ab¶cd", 2},     {5, 5, "ab¶c", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clear(" << c.start << ", " << c.length << ")");
    // The previous case has edited the text, so it is rebuilt here; the call made by gtest itself
    // only covers the first case.
    SetUp();
    t->clear(c.start, c.length);
    EXPECT_EQ(plain(), c.result);
    EXPECT_EQ(t->chops[0]->pStyle->align, c.firstAlign);
    // Even a paragraph without characters must hold a run, since that run carries the style for
    // whatever is typed there next.
    for (const Ref<paragObj>& p : t->chops) EXPECT_FALSE(p->tString.empty());
  }
}

// The range stops just before the break at 3, so the two paragraphs are not joined. The emptied
// one still has length 1, which is its break.
TEST_F(AbCd, ClearingAParagraphToNothingKeepsIt) {
  t->clear(1, 2);
  ASSERT_EQ(t->chops.size(), 2u);
  EXPECT_EQ(t->chops[0]->length(), 1);
  EXPECT_GE(t->chops[0]->dirtyAt, 1);
}

// In a shape, | separates runs and ¶ separates paragraphs. A copied break shows up as one more
// paragraph: (2, 2) takes b and the break and gives "b¶", whose second paragraph is empty.
TEST_F(AbCd, CopyTable) {
  struct Case {
    Integer start, length;
    String shape;
  };
  std::vector<Case> cases = {
      {2, 2, "b¶"},      {1, 2, "a|b"},           {3, 1, "¶"},      {7, 1, ""}, {1, 5, "a|b¶c|d"},
      {INT_MIN, 1, "a"}, {1, INT_MAX, "a|b¶c|d"}, {INT_MAX, 1, ""}, {3, 0, ""}, {2, -3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "copy(" << c.start << ", " << c.length << ")");
    Ref<textObj> slice = t->copy(c.start, c.length);
    EXPECT_EQ(shape(slice), c.shape);
    EXPECT_EQ(plain(), "ab¶cd");
  }
  // copy(3, 1): two empty paragraphs, b's style then c's (the run after the break).
  Ref<textObj> breakOnly = t->copy(3, 1);
  // A break exists only between two paragraphs, so a copy of nothing but the break needs both
  // sides.
  ASSERT_EQ(breakOnly->chops.size(), 2u);
  EXPECT_EQ(breakOnly->chops[0]->tString[0]->tStyle.get(), sb.get());
  EXPECT_EQ(breakOnly->chops[1]->tString[0]->tStyle.get(), sc.get());
  // A collapsed copy takes the style of the character at the position, not of the last run.
  EXPECT_EQ(t->copy(1, 0)->chops[0]->tString[0]->tStyle.get(), sa.get());
  EXPECT_EQ(t->copy(2, 0)->chops[0]->tString[0]->tStyle.get(), sb.get());
  EXPECT_EQ(t->copy(4, 0)->chops[0]->tString[0]->tStyle.get(), sc.get());
  // Position 4 starts the second paragraph, so the slice must carry that paragraph's style and not
  // the first one's. The paragraph style is duplicated, whereas the run styles checked above are
  // shared by pointer.
  Ref<textObj> cd = t->copy(4, 2);
  EXPECT_EQ(cd->chops[0]->pStyle->align, 3);
  EXPECT_NE(cd->chops[0]->pStyle.get(), t->chops[1]->pStyle.get());
}

TEST_F(AbCd, CutAndPasteBackRestores) {
  Ref<textObj> slice = t->cut(1, 2);
  EXPECT_EQ(shape(slice), "a|b");
  EXPECT_EQ(plain(), "¶cd");
  t->paste(1, 0, slice);
  EXPECT_EQ(plain(), "ab¶cd");
  EXPECT_EQ(shape(slice), "a|b") << "paste copies the pasted text";
}

TEST_F(AbCd, TypingTakesTheStyleBeforeTheCaret) {
  // Position 3 is the break, so x goes in front of it, at the end of b's run, and joins that run
  // instead of making a new one.
  t->paste(3, 0, "x", nullptr);
  EXPECT_EQ(shape(t), "a|bx¶c|d");
  EXPECT_EQ(t->chops[0]->tString[1]->tStyle.get(), sb.get());
  // Nothing stands before position 1, so the style comes from the character that follows.
  t->paste(1, 0, "y", nullptr);
  EXPECT_EQ(shape(t), "ya|bx¶c|d");
  EXPECT_EQ(t->chops[0]->tString[0]->tStyle.get(), sa.get());
  // Past the end appends to the last run; before the start, prepends.
  t->paste(INT_MAX, 0, "z", nullptr);
  t->paste(INT_MIN, 0, "w", nullptr);
  EXPECT_EQ(plain(), "wyabx¶cdz");
  // "°" is typed like any character.
  t->paste(1, 0, "°", nullptr);
  EXPECT_EQ(plain(), "°wyabx¶cdz");
}

// Return is a paste of "\r". The new paragraph takes the run style found before the caret and its
// own copy of the paragraph style, so a later change of alignment in one half does not reach the
// other.
TEST_F(AbCd, ReturnSplits) {
  t->paste(3, 0, "\r", nullptr);
  EXPECT_EQ(plain(), "ab¶¶cd");
  ASSERT_EQ(t->chops.size(), 3u);
  EXPECT_EQ(t->chops[1]->tString[0]->tStyle.get(), sb.get());
  EXPECT_EQ(t->chops[1]->pStyle->align, 2);
  EXPECT_NE(t->chops[1]->pStyle.get(), t->chops[0]->pStyle.get());
  // The break goes after d, and the new empty last paragraph holds a run in d's style.
  t->paste(INT_MAX, 0, "\r", nullptr);
  EXPECT_EQ(plain(), "ab¶¶cd¶");
  EXPECT_EQ(t->chops[3]->tString[0]->tStyle.get(), sd.get());
  Ref<textObj> single = text("ab¶cd");
  // The flag is set after the text was built, so both paragraphs are still there; what is checked
  // is that Return adds no third one.
  single->singleLineOnly = true;
  single->paste(3, 0, "\r", nullptr);
  EXPECT_EQ(shape(single), "ab¶cd");
  Ref<textObj> empty = make<textObj>();
  empty->paste(1, 0, "\r", nullptr);
  EXPECT_EQ(empty->chops.size(), 2u);
}

// The first pasted line joins the head and the last one takes the tail: a + x, then y + b. Both
// lines take the style of a, the character before position 2.
TEST(TextEditing, PlainPasteOfTwoLines) {
  Ref<textStyle> s = style(true);
  Ref<textObj> t = text("ab", s);
  t->chops[0]->pStyle = make<paragStyle>();
  t->chops[0]->pStyle->align = 3;
  t->paste(2, 0, "x\ry", nullptr);
  EXPECT_EQ(shape(t), "ax¶yb");
  EXPECT_EQ(t->chops[0]->tString[0]->tStyle.get(), s.get());
  EXPECT_EQ(t->chops[1]->tString[0]->tStyle.get(), s.get());
  EXPECT_EQ(t->chops[1]->pStyle->align, 3);
  EXPECT_NE(t->chops[1]->pStyle.get(), t->chops[0]->pStyle.get());
}

TEST(TextEditing, PasteStyledTextAndPasteSpecial) {
  Ref<textObj> t = text("ab¶cd", style());
  Ref<textObj> pasted = text("X¶Y", style(true));
  // The range is removed first: without b and the break the text is "acd", and X¶Y then goes in at
  // 2, between a and c.
  t->paste(2, 2, pasted);
  EXPECT_EQ(ReplaceAll(t->xtractData(""), "\r", "¶"), "aX¶Ycd");
  EXPECT_EQ(shape(pasted), "X¶Y");
  Ref<textObj> special = text("P¶Q", style(true));
  Ref<paragObj> last = special->chops[1];
  // Unlike paste, this hands over the paragraphs of special, so they now belong to t's text. The
  // old first paragraph "aX" is appended to the pasted Q.
  t->pasteSpecial(1, 0, special);
  EXPECT_EQ(ReplaceAll(t->xtractData(""), "\r", "¶"), "P¶QaX¶Ycd");
  EXPECT_EQ(t->chops[1].get(), last.get()) << "pasteSpecial inserts the objects themselves";
  EXPECT_EQ(runs(last), "Q|a|X") << "its last paragraph took the tail";
  // Into an empty text the pasted paragraphs become the text, the range ignored.
  Ref<textObj> e = make<textObj>();
  e->paste(5, 3, "m\rn", nullptr);
  EXPECT_EQ(shape(e), "m¶n");
  // An empty string only clears the range.
  t->paste(1, 2, "", nullptr);
  // Positions 1 and 2 were P and its break, so Q's paragraph comes first.
  EXPECT_EQ(ReplaceAll(t->xtractData(""), "\r", "¶"), "QaX¶Ycd");
}

TEST(TextEditing, StyleBagPasteMakesTheParagraphStyle) {
  Ref<textObj> t = text("ab¶cd", style());
  // Position 4 is the start of the second paragraph. One bag carries both kinds of setting: bold
  // goes to the pasted run and align to the paragraph that receives it.
  t->paste(4, 0, "Z", make<someParams>(std::initializer_list<Variant>{"bold", true, "align", 2}));
  EXPECT_EQ(ReplaceAll(t->xtractData(""), "\r", "¶"), "ab¶Zcd");
  EXPECT_TRUE(t->chops[1]->tString[0]->tStyle->tBold);
  ASSERT_TRUE(t->chops[1]->pStyle);
  EXPECT_EQ(t->chops[1]->pStyle->align, 2);
}

TEST(TextEditing, MultiByteCharactersCountOnce) {
  Ref<textObj> t = text("é€¶😀x");
  EXPECT_EQ(t->length(), 5);
  // The text becomes é 1, ü 2, € 3, break 4, 😀 5, x 6, so the cut of three from 3 takes €, the
  // break and 😀, and joins what is left.
  t->paste(2, 0, "ü", nullptr);
  EXPECT_EQ(t->xtractData(" "), "éü€ 😀x");
  Ref<textObj> slice = t->cut(3, 3);
  EXPECT_EQ(slice->xtractData(" "), "€ 😀");
  EXPECT_EQ(t->xtractData(" "), "éüx");
}

TEST(TextEditing, OnlyTheParagraphsConcernedAreMarked) {
  Ref<textObj> t = text("aa¶bb¶cc¶dd");
  // A newly built paragraph is already marked, so the marks are reset to 0 to show which ones the
  // edits set.
  for (const Ref<paragObj>& p : t->chops) p->dirtyAt = 0;
  Ref<paragObj> first = t->chops[0], last = t->chops[3];
  // Position 5 is the second b. After the x, the first c has moved from 7 to 8, where the cut
  // below finds it, so the edits touch just the two middle paragraphs.
  t->paste(5, 0, "x", nullptr);
  t->cut(8, 1);
  EXPECT_EQ(first->dirtyAt, 0);
  EXPECT_EQ(last->dirtyAt, 0);
  EXPECT_EQ(t->chops[0].get(), first.get());
  EXPECT_GE(t->chops[1]->dirtyAt, 1);
  EXPECT_GE(t->chops[2]->dirtyAt, 1);
}

}  // namespace
