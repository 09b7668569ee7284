// Styles of the rich-text editor: what styleExtract reports, what styleApply changes (the selection,
// the whole text, a link run, or only the typing style at a bare caret) and what styleForce gives to
// whole paragraphs, with the undo step each makes.
#include "../foundation/traceCapture.h"
#include "../support/testSupport.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "foundation/textUtils.h"
#include "text/textUtils_parag.h"

using namespace editorTest;

namespace {
Ref<textStyle> sizedStyle(Integer size, bool bold = false) {
  Ref<textStyle> s = make<textStyle>();
  s->set("Verdana", size, bold, false, false, Color(0x202020));
  return s;
}

// The character style at a character number (1 is the first character).
Variant charKey(const Ref<textObj>& t, Integer character, const String& key) {
  return t->styleExtract(character, nullptr)->Value(key);
}

Integer alignOf(const Ref<paragObj>& p) {
  return p->pStyle ? p->pStyle->align : -1;
}

Ref<someParams> bag(std::initializer_list<Variant> pairs) {
  return make<someParams>(pairs);
}
}  // namespace

TEST(EditorStyles, ExtractReportsTheFirstSelectedCharacterOrTheOneBeforeTheCaret) {
  // "ab" in 12 points bold, "cdef" in 18.
  Fixture f("");
  Ref<textPresenter> t = textOf("ab");
  t->chops[0]->tString[0]->tStyle = sizedStyle(12, true);
  t->addQuickStr(0, "cdef", sizedStyle(18));
  t->contentChanged();
  f.ed->changeSrc(t);
  f.focus();
  struct Case {
    Integer from, to;  // to 0: a bare caret
    Integer size;
    bool bold;
  };
  for (const Case& c : {Case{1, 0, 12, true}, Case{3, 0, 12, true}, Case{4, 0, 18, false},
                        Case{2, 6, 12, true}, Case{6, 2, 12, true}, Case{3, 7, 18, false}}) {
    SCOPED_TRACE(Str(c.from) + "-" + Str(c.to));
    if (c.to == 0)
      caretAt(f, c.from);
    else
      select(f, c.from, c.to);
    Ref<someParams> s = f.ed->styleExtract(f.ev, nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Value("size").integerValue(), c.size);
    EXPECT_EQ(s->Value("bold").booleanValue(), c.bold);
    EXPECT_EQ(s->Value("heightMinimum").integerValue(), 0);
  }
  // Not in edition it reports the first character, into the bag it is given.
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  caretAt(f, 5);
  Ref<someParams> given = bag({"keep", 1});
  EXPECT_EQ(f.ed->styleExtract(f.ev, given), given);
  EXPECT_EQ(given->Value("size").integerValue(), 12);
  EXPECT_TRUE(given->HasKey("keep"));
}

TEST(EditorStyles, ABareCaretKeepsTheStyleForTheNextTypedCharacter) {
  Fixture f("abcdef");
  f.focus();
  caretAt(f, 4);
  f.ed->hooks.clear();
  f.ed->styleApply(f.ev, bag({"bold", true}));
  EXPECT_EQ(f.ed->text(), "abcdef");
  for (Integer i = 1; i <= 6; ++i) EXPECT_FALSE(charKey(f.ed->src, i, "bold").booleanValue()) << i;
  // One undo step of kind 6 whose before and after are the same paragraph.
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0", "prepare 4", "deleted abcdef", "inserted abcdef",
                                              "close 6", "prepare 4"}));
  EXPECT_TRUE(f.ed->styleExtract(f.ev, nullptr)->Value("bold").booleanValue());

  EXPECT_TRUE(f.key("x"));
  EXPECT_EQ(f.ed->text(), "abcxdef");
  EXPECT_TRUE(charKey(f.ed->src, 4, "bold").booleanValue());
  EXPECT_FALSE(charKey(f.ed->src, 5, "bold").booleanValue());
  EXPECT_FALSE(f.ed->ephemereStyle);

  // An arrow drops a typing style: the character before the caret is reported again.
  f.ed->styleApply(f.ev, bag({"italic", true}));
  EXPECT_TRUE(f.ed->styleExtract(f.ev, nullptr)->Value("italic").booleanValue());
  EXPECT_TRUE(f.key(Chr(29)));
  EXPECT_FALSE(f.ed->styleExtract(f.ev, nullptr)->Value("italic").booleanValue());
}

TEST(EditorStyles, EachStyleAtTheCaretStartsAgainFromTheText) {
  Fixture f("abcdef");
  f.focus();
  caretAt(f, 3);
  f.ed->styleApply(f.ev, bag({"bold", true}));
  f.ed->styleApply(f.ev, bag({"italic", true}));
  Ref<someParams> typing = f.ed->ephemereStyle;
  ASSERT_TRUE(typing);
  EXPECT_TRUE(typing->Value("italic").booleanValue());
  EXPECT_FALSE(typing->Value("bold").booleanValue());
  EXPECT_EQ(typing->Value("size").integerValue(), 14);
}

TEST(EditorStyles, ParagraphKeysAtTheCaretChangeTheParagraphAtOnce) {
  Fixture f("one\rtwo\rthree");
  f.focus();
  caretAt(f, 6);
  f.ed->styleApply(f.ev, bag({"align", 2}));
  EXPECT_EQ(alignOf(f.ed->src->chops[1]), 2);
  EXPECT_NE(alignOf(f.ed->src->chops[0]), 2);
  EXPECT_NE(alignOf(f.ed->src->chops[2]), 2);
}

TEST(EditorStyles, ApplyToTheSelectionTheWholeTextOrALinkRun) {
  // A selection: exactly its characters.
  {
    Fixture f("abcdef");
    f.focus();
    select(f, 5, 2);
    f.ed->styleApply(f.ev, bag({"size", 20}));
    for (Integer i = 1; i <= 6; ++i)
      EXPECT_EQ(charKey(f.ed->src, i, "size").integerValue(), i >= 2 && i <= 4 ? 20 : 14) << i;
    EXPECT_EQ(f.ed->chBegin->ch, 5);
    EXPECT_EQ(f.ed->chEnd->ch, 2);
  }
  // Not in edition: the whole text, and the typing style goes.
  {
    Fixture f("abcdef");
    f.ed->ephemereStyle = bag({"bold", true});
    f.ed->styleApply(f.ev, bag({"size", 9}));
    for (Integer i = 1; i <= 6; ++i) EXPECT_EQ(charKey(f.ed->src, i, "size").integerValue(), 9) << i;
    EXPECT_FALSE(f.ed->ephemereStyle);
  }
  // A caret in a link run: the whole run, left selected.
  {
    Fixture f("");
    Ref<textPresenter> t = textOf("voir ");
    t->addQuickTxt(0, make<hyperString>(1, "page2", "la suite", bodyStyle()));
    t->addQuickStr(0, " ici", bodyStyle());
    t->contentChanged();
    f.ed->changeSrc(t);
    f.focus();
    caretAt(f, 8);
    f.ed->styleApply(f.ev, bag({"bold", true}));
    EXPECT_EQ(std::min(f.ed->chBegin->ch, f.ed->chEnd->ch), 6);
    EXPECT_EQ(std::max(f.ed->chBegin->ch, f.ed->chEnd->ch), 14);
    EXPECT_FALSE(f.ed->chEnd->inactive);
    EXPECT_FALSE(charKey(f.ed->src, 5, "bold").booleanValue());
    for (Integer i = 6; i <= 13; ++i) EXPECT_TRUE(charKey(f.ed->src, i, "bold").booleanValue()) << i;
    EXPECT_FALSE(charKey(f.ed->src, 14, "bold").booleanValue());
  }
}

TEST(EditorStyles, MinimumHeightTravelsInTheBag) {
  Fixture f("abc");
  f.focus();
  f.ed->styleApply(f.ev, bag({"heightMinimum", 40}));
  EXPECT_EQ(f.ed->heightMinimum(), 40);
  EXPECT_EQ(f.ed->styleExtract(f.ev, nullptr)->Value("heightMinimum").integerValue(), 40);
  EXPECT_GE(f.ed->topH, 40);
}

TEST(EditorStyles, AStyleReachesTheTextExactlyWhenItHoldsATextParagraphOrHeightKey) {
  // Each key alone, in any letter case, and beside keys of lines and boxes, against the readings of the
  // text and paragraph styles themselves.
  std::vector<String> keys = {
      "font",   "SIZE",         "color",           "bold",         "Italic",   "underline",
      "name",   "pageFeed",     "heightMinimum",   "lineSize",     "linesize", "drawColor",
      "noFILL", "boxStyleName", "textDisposition", "dontQuestion", "fonts",    "siz",
      ""};
  for (const String& k : textUtils::sixParagStyleTag()) keys.push_back(k);
  for (const String& k : keys) {
    for (bool withOthers : {false, true}) {
      SCOPED_TRACE(k + (withOthers ? " with others" : ""));
      Ref<someParams> style = withOthers ? bag({"lineSize", 2, "boxStyleName", "rect"}) : bag({});
      style->setValue(k, 1);
      const bool expected = textUtils::holdsTextKeys(*style) || textUtils::holdsParagKeys(*style) ||
                            style->HasKey("heightMinimum");
      EXPECT_EQ(uiTextEditor::styleReachesText(style), expected);
    }
  }
  EXPECT_FALSE(uiTextEditor::styleReachesText(bag({})));
  EXPECT_FALSE(uiTextEditor::styleReachesText(nullptr));
}

TEST(EditorStyles, ForceGivesTheStyleToWholeParagraphs) {
  Fixture f("first\rsecond\rthird\rfourth");
  f.focus();
  // From the middle of paragraph 2 ("sec|ond", position 10) to the middle of paragraph 3 ("th|ird", 16).
  select(f, 10, 16);
  f.ed->hooks.clear();
  f.ed->styleForce(f.ev, bag({"size", 24, "align", 3}), false);
  const std::vector<Integer> sizes{14, 24, 24, 14};
  Integer at = 1;
  for (size_t p = 0; p < 4; ++p) {
    const Integer n = f.ed->src->chops[p]->length() - 1;
    for (Integer i = at; i < at + n; ++i)
      EXPECT_EQ(charKey(f.ed->src, i, "size").integerValue(), sizes[p]) << i;
    EXPECT_EQ(alignOf(f.ed->src->chops[p]) == 3, sizes[p] == 24) << p;
    at += n + 1;
  }
  EXPECT_EQ(f.ed->src->defaultTextStyle->tSize, 24);
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0", "prepare 7", "deleted second\rthird",
                                              "inserted second\rthird", "close 6", "prepare 7"}));
  EXPECT_FALSE(f.ed->ephemereStyle);

  // The whole text hands over copies of all of it.
  f.ed->hooks.clear();
  f.ed->styleForce(f.ev, bag({"size", 10}), true);
  EXPECT_EQ(f.ed->hooks,
            (std::vector<String>{"close 0", "prepare 1", "deleted first\rsecond\rthird\rfourth",
                                 "inserted first\rsecond\rthird\rfourth", "close 6", "prepare 1"}));
  for (Integer i = 1; i <= f.ed->src->length(); ++i) {
    if (i == 6 || i == 13 || i == 19) continue;  // the breaks
    EXPECT_EQ(charKey(f.ed->src, i, "size").integerValue(), 10) << i;
  }

  // A bare caret restyles its paragraph and keeps only the given keys as the typing style.
  caretAt(f, 3);
  f.ed->styleForce(f.ev, bag({"size", 30}), false);
  EXPECT_EQ(charKey(f.ed->src, 1, "size").integerValue(), 30);
  EXPECT_EQ(charKey(f.ed->src, 7, "size").integerValue(), 10);
  ASSERT_TRUE(f.ed->ephemereStyle);
  EXPECT_EQ(f.ed->ephemereStyle->Count(), 1);
}

TEST(EditorStyles, ForceOnATextWithoutParagraphsSetsItsDefaultStyle) {
  Fixture f("");
  f.focus();
  TraceCapture traces;
  f.ed->styleForce(f.ev, bag({"size", 31}), false);
  EXPECT_TRUE(traces.has("OUPS! no chops in that text!!"));
  EXPECT_EQ(f.ed->src->defaultTextStyle->tSize, 31);
}

TEST(EditorStyles, Locks) {
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Fixture f("abcdef");
  f.focus();
  select(f, 1, 4);
  f.ed->dontChange = true;
  f.ed->hooks.clear();
  f.ed->styleApply(f.ev, bag({"size", 20}));
  f.ed->styleForce(f.ev, bag({"size", 20}), true);
  EXPECT_TRUE(f.ed->hooks.empty());
  EXPECT_EQ(charKey(f.ed->src, 1, "size").integerValue(), 14);
  // Still reported under the change lock.
  EXPECT_EQ(f.ed->styleExtract(f.ev, nullptr)->Value("size").integerValue(), 14);

  // Under the edit lock the argument comes back as it was; nil stays nil.
  f.ed->dontChange = false;
  f.ed->dontEdit = true;
  EXPECT_EQ(f.ed->styleExtract(f.ev, nullptr), nullptr);
  Ref<someParams> given = bag({"keep", 1});
  EXPECT_EQ(f.ed->styleExtract(f.ev, given), given);
  EXPECT_EQ(given->Count(), 1);

  // The full unlock lifts both.
  testSupport::Restore<bool> full(generalUtils::APPfullUnlockEdit, true);
  f.ed->styleApply(f.ev, bag({"size", 20}));
  EXPECT_EQ(charKey(f.ed->src, 1, "size").integerValue(), 20);
}
