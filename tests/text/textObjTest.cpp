// The text model: building from strings, positions over paragraphs, copies, defaults and restrictions.
#include <gtest/gtest.h>

#include <climits>

#include "../foundation/traceCapture.h"
#include "foundation/textUtils.h"
#include "textSupport.h"

using namespace textTest;

namespace {

// Only "\r" separates paragraphs; "\n" is an ordinary character, so "a\r\nb" gives "a" and "\nb"
// with length 4. A trailing "\r" leaves an empty last paragraph that adds no position beyond the
// break itself. With singleLineOnly, everything from the first "\r" on is dropped.
TEST(TextObj, BuildingFromStrings) {
  struct Case {
    String source;
    bool single;
    String shape;
    Integer length;
  };
  std::vector<Case> cases = {
      {"", false, "", 0},        {"x", false, "x", 1},      {"ab\rcd", false, "ab¶cd", 5},
      {"\r", false, "¶", 1},     {"\n", false, "\n", 1},    {"a\r\nb", false, "a¶\nb", 4},
      {"ab\r", false, "ab¶", 3}, {"ab\rcd", true, "ab", 2}, {"é€\r😀", false, "é€¶😀", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Ref<textObj> t = make<textObj>();
    t->singleLineOnly = c.single;
    t->chopInParags(c.source);
    EXPECT_EQ(shape(t), c.shape);
    EXPECT_EQ(t->length(), c.length);
  }
  Ref<textStyle> ts = style(true);
  Ref<paragStyle> ps = make<paragStyle>();
  Ref<textObj> t = make<textObj>();
  t->chopInParags("a\rb", ps, ts);
  EXPECT_EQ(t->chops[0]->tString[0]->tStyle.get(), ts.get());
  EXPECT_EQ(t->chops[1]->tString[0]->tStyle.get(), ts.get());
  // Each paragraph gets its own copy of the paragraph style, while the runs share the text style
  // that was passed.
  EXPECT_NE(t->chops[0]->pStyle.get(), ps.get());
  EXPECT_NE(t->chops[0]->pStyle.get(), t->chops[1]->pStyle.get());
}

// findChop returns the paragraph's index and rewrites its argument as the offset inside it. A
// break belongs to the paragraph it ends, so 3 is offset 3 of "ab", and 4 becomes 4 - 3 = 1 in
// "cd". Nothing is clamped: positions below 1 stay as they are in the first paragraph and those
// past the end run on in the last, as 9 gives 6. Callers must bound the offset themselves.
TEST(TextObj, FindChop) {
  Ref<textObj> t = text("ab¶cd");
  struct Case {
    Integer position, index, offset;
  };
  for (const Case& c : std::vector<Case>{{3, 0, 3},
                                         {4, 1, 1},
                                         {6, 1, 3},
                                         {9, 1, 6},
                                         {0, 0, 0},
                                         {INT_MIN, 0, INT_MIN},
                                         {INT_MAX, 1, INT_MAX - 3}}) {
    Integer at = c.position;
    EXPECT_EQ(t->findChop(at), c.index) << c.position;
    EXPECT_EQ(at, c.offset) << c.position;
  }
  Integer at = 5;
  EXPECT_EQ(make<textObj>()->findChop(at), -1);
  EXPECT_EQ(at, -1);
}

TEST(TextObj, PlainTextAndBuilders) {
  EXPECT_EQ(text("ab¶cd")->xtractData(""), "ab\rcd");
  EXPECT_EQ(text("ab¶cd")->xtractData(" / "), "ab / cd");
  EXPECT_EQ(make<textObj>()->xtractData(""), "");
  Ref<textObj> t = text("a¶b¶c");
  Ref<textStyle> s = style(true);
  // The text had paragraphs 0 to 2; addPrep appends one and returns its index, which the
  // addQuickStr calls then use.
  EXPECT_EQ(t->addPrep(nullptr), 3);
  t->addQuickStr(3, "x", s);
  t->addQuickStr(3, "y", s);
  EXPECT_EQ(shape(t), "a¶b¶c¶x|y");
  // Three letters and three breaks make 6, and x and y bring it to 8.
  EXPECT_EQ(t->length(), 8);
  // Indexes outside the paragraphs and nil runs add nothing.
  t->addQuickStr(-1, "z", s);
  // Valid indexes are now 0 to 3, so 4 is the first one past the end.
  t->addQuickStr(4, "z", s);
  t->addQuickTxt(INT_MAX, run("z"));
  t->addQuickTxt(0, nullptr);
  EXPECT_EQ(shape(t), "a¶b¶c¶x|y");
}

// absorbContent shares the paragraph objects, so the X inserted through src shows in absorbed too,
// while becomesContent makes paragraphs of its own and stays "ab¶cd".
TEST(TextObj, CopiesShareOrNot) {
  Ref<textObj> src = text("ab¶cd", style());
  Ref<textObj> absorbed = make<textObj>();
  absorbed->absorbContent(src);
  Ref<textObj> copied = make<textObj>();
  copied->becomesContent(src);
  src->chops[0]->insert(0, "X");
  EXPECT_EQ(shape(absorbed), "Xab¶cd");
  EXPECT_EQ(shape(copied), "ab¶cd");
  // This paragraph was not edited, yet it is marked from its first character.
  EXPECT_EQ(absorbed->chops[1]->dirtyAt, 1);
  Ref<someParams> restrictions = make<someParams>();
  src->defaultStyle(nullptr, nullptr, restrictions);
  src->singleLineOnly = true;
  Ref<textObj> dup = src->duplicate();
  // The duplicate holds the same restriction bag, not a copy, so a change to the bag reaches both
  // texts.
  EXPECT_EQ(dup->styleRestrictions.get(), restrictions.get());
  // singleLineOnly was set on the source after it got two paragraphs, and the duplicate keeps just
  // the first.
  EXPECT_EQ(shape(dup), "Xab");
  EXPECT_FALSE(dup->batardStyleObject);
}

Ref<paragStyle> spaced(double left, bool pageFeed = false, Integer id = 0) {
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dxLeft = left;
  ps->pageFeed = pageFeed;
  ps->ID = id;
  return ps;
}

// A copy's default styles: its first character's where that has them, the source's otherwise, always in
// objects of the copy's own; the page feed and identifier are those of the copy's former default.
TEST(TextObj, ACopyTakesItsDefaultStylesFromItsFirstCharacter) {
  // The first flags describe the source and the receiver; left, size, pageFeed and id are the
  // values expected in the copy's defaults.
  struct defaultsCase {
    const char* name;
    bool firstParagStyled, firstRunStyled, empty, receiverHasDefault;
    double left;
    Integer size;
    bool pageFeed;
    Integer id;
  };
  // The paragraph style and the text style are chosen separately. The source's defaults are 5 and
  // 14 and its first character has 9 and 20, so a first run without a style gives 9 with 14, and a
  // first paragraph without one gives 5 with 20.
  const defaultsCase cases[] = {
      {"first character styled", true, true, false, false, 9, 20, false, 0},
      {"first paragraph without a style", false, true, false, false, 5, 20, false, 0},
      {"first run without a style", true, false, false, false, 9, 14, false, 0},
      {"empty source", false, false, true, false, 5, 14, false, 0},
      {"receiver with a default of its own", true, true, false, true, 9, 20, true, 3},
      {"receiver with a default, empty source", false, false, true, true, 5, 14, true, 3},
  };
  for (const defaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<textObj> src = make<textObj>();
    // The page feed and the identifiers 7 and 8 set on the source must not turn up in the copy: it
    // expects false and 0, or true and 3 from its own former default.
    src->defaultParagStyle = spaced(5, true, 7);
    src->defaultTextStyle = style(false, false, 14);
    src->styleRestrictions = make<someParams>();
    if (!c.empty) {
      // The later run without a style, the size 30 and the left of 40 below differ from the
      // expected values, so a default taken from anywhere but the first character would show.
      src->chops = {parag({run("ab", c.firstRunStyled ? style(true, false, 20) : nullptr), run("c")}),
                    parag({run("d", style(false, true, 30))})};
      if (c.firstParagStyled) src->chops[0]->pStyle = spaced(9, true, 8);
      src->chops[1]->pStyle = spaced(40);
    }
    Ref<textObj> copy = make<textObj>();
    // 1 and 11 are used nowhere else, so a former default that was kept by mistake is easy to
    // recognise.
    Ref<paragStyle> former = spaced(1, true, 3);
    Ref<textStyle> formerText = style(false, false, 11);
    if (c.receiverHasDefault) {
      copy->defaultParagStyle = former;
      copy->defaultTextStyle = formerText;
    }
    copy->becomes(src);
    ASSERT_TRUE(copy->defaultParagStyle && copy->defaultTextStyle);
    EXPECT_EQ(copy->defaultParagStyle->dxLeft, c.left);
    EXPECT_EQ(copy->defaultParagStyle->pageFeed, c.pageFeed);
    EXPECT_EQ(copy->defaultParagStyle->ID, c.id);
    EXPECT_EQ(copy->defaultTextStyle->tSize, c.size);
    EXPECT_EQ(copy->styleRestrictions.get(), src->styleRestrictions.get());
    // Nothing of the source's, nor the former default paragraph style, is changed or held.
    EXPECT_NE(copy->defaultParagStyle.get(), src->defaultParagStyle.get());
    EXPECT_NE(copy->defaultTextStyle.get(), src->defaultTextStyle.get());
    EXPECT_NE(copy->defaultParagStyle.get(), former.get());
    // becomes must put a new object in place and not write into the former one, which other texts
    // may still hold.
    EXPECT_EQ(former->dxLeft, 1);
    EXPECT_EQ(src->defaultParagStyle->dxLeft, 5);
    EXPECT_EQ(src->defaultTextStyle->tSize, 14);
    if (!c.empty) {
      EXPECT_NE(copy->defaultParagStyle.get(), src->chops[0]->pStyle.get());
      EXPECT_NE(copy->defaultTextStyle.get(), src->chops[0]->tString[0]->tStyle.get());
      EXPECT_EQ(shape(copy), "ab|c¶d");
    }
  }
}

TEST(TextObj, LockStyleAndRestrictions) {
  Ref<textObj> t = make<textObj>();
  EXPECT_EQ(t->lockStyle(), 0);
  t->setLockStyle(1);
  EXPECT_EQ(t->lockStyle(), 1);
  // The lock lives in the restriction bag, which the first non-zero lock creates.
  EXPECT_EQ(t->styleRestrictions->Count(), 1);
  t->styleRestrictions->setValue("font", 1);
  // Going back to 0 drops the whole bag, including the font entry added just above.
  t->setLockStyle(0);
  EXPECT_EQ(t->lockStyle(), 0);
  EXPECT_FALSE(t->styleRestrictions);

  struct Case {
    Integer lock;
    String font;
    bool bold;
  };
  // Lock 1 refuses the font but lets bold through, lock 2 refuses both, and 0 accepts both. A
  // refused value stays as in the default style, hence Verdana.
  for (const Case& c : std::vector<Case>{{1, "Verdana", true}, {2, "Verdana", false}, {0, "Times", true}}) {
    Ref<textObj> u = make<textObj>();
    u->setLockStyle(c.lock);
    u->becomesStyle(
        make<someParams>(std::initializer_list<Variant>{"font", "Times", "size", 30, "bold", true}));
    EXPECT_EQ(u->defaultTextStyle->tFont, c.font) << c.lock;
    EXPECT_EQ(u->defaultTextStyle->tBold, c.bold) << c.lock;
    // The text must have a style object of its own: the default one is shared, and writing bold
    // into it would change every text that relies on it, as the check after the loop would show.
    EXPECT_NE(u->defaultTextStyle.get(), textUtils::getDefaultTextStyle().get());
  }
  EXPECT_FALSE(textUtils::getDefaultTextStyle()->tBold);

  // Restricting to another text without a restriction bag changes nothing.
  Ref<textObj> v = text("ab", style(true));
  Ref<textStyle> before = v->chops[0]->tString[0]->tStyle;
  v->styleRestrict(make<textObj>());
  EXPECT_EQ(v->chops[0]->tString[0]->tStyle.get(), before.get());
  // The call must not create a default style as a side effect either.
  EXPECT_FALSE(v->defaultTextStyle);
}

// The receiver's bag has a font entry, yet the pasted runs keep Georgia. As the receiver is empty,
// the pasted paragraphs become its text and its defaults are taken from them, Times included,
// while the bag itself stays.
TEST(TextObj, PastingIntoAnEmptyRestrictedText) {
  Ref<textObj> receiver = make<textObj>();
  Ref<textStyle> times = style();
  times->tFont = "Times";
  receiver->defaultStyle(nullptr, times, make<someParams>(std::initializer_list<Variant>{"font", 1}));
  Ref<textStyle> georgia = style(true);
  georgia->tFont = "Georgia";
  receiver->paste(1, 0, text("ab¶cd", georgia));
  EXPECT_TRUE(receiver->styleRestrictions);
  EXPECT_EQ(receiver->defaultTextStyle->tFont, "Georgia") << "the defaults follow the first pasted run";
  EXPECT_TRUE(receiver->defaultTextStyle->tBold);
  for (const Ref<paragObj>& p : receiver->chops) EXPECT_EQ(p->tString[0]->tStyle->tFont, "Georgia");
}

TEST(TextObj, DumpWritesEveryParagraph) {
  // The capture has to exist before dump is called, because the lines are looked up in what it has
  // collected.
  TraceCapture trace;
  // This text has no default paragraph style, which the dump writes as <NIL> instead of failing;
  // an empty text gets a line of its own.
  text("a¶b")->dump("ignored");
  EXPECT_TRUE(trace.has("   DEF-PARAG-STY: <NIL>"));
  make<textObj>()->dump("");
  EXPECT_TRUE(trace.has("   <textobj is empty right now!>"));
}

}  // namespace
