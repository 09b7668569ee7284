// Keyboard editing: caret moves, deletions, insertions under the limits and locks, and the undo hooks
// each change calls.
#include "../support/testSupport.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "text/hyperString.h"

using namespace editorTest;

namespace {
// Sets a live selection whichever way the arguments run. chBegin is the caret and chEnd the other
// end, so 7 then 3 covers characters 3 to 6, and a call with 3 then 7 gives the same kind of range
// the other way round. Clearing inactive is what turns the two positions into a selection.
void selectLeftwards(Fixture& f, Integer from, Integer to) {
  f.ed->chBegin->setCH(from);
  f.ed->chEnd->setCH(to);
  f.ed->chEnd->inactive = false;
}
}  // namespace

TEST(EditorKeys, BackspaceOverALeftwardSelection) {
  Fixture f;
  f.focus();
  selectLeftwards(f, 7, 3);
  f.ed->hooks.clear();
  // Positions count from 1 and stand before their character, so 7 to 3 takes out characters 3, 4,
  // 5 and 6, "cdef". The caret lands on the lower end although it stood at the higher one.
  EXPECT_TRUE(f.key(Chr(8)));
  EXPECT_EQ(f.ed->text(), "abghij");
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_TRUE(f.ed->chEnd->inactive);
  // The removal is a whole undo step of its own: prepared at the lower end, handed the lost text,
  // closed, and a new one prepared at the same place. The single-character deletions below report
  // through keyDel instead.
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"prepare 3", "deleted cdef", "close 0", "prepare 3"}));
}

TEST(EditorKeys, DeletionsAtTheCaret) {
  Fixture f;
  f.focus();
  f.ed->chBegin->setCH(1);
  f.ed->hooks.clear();
  // With nothing before the caret the key still counts as handled, but no hook runs, so no empty
  // undo step appears.
  EXPECT_TRUE(f.key(Chr(8)));
  EXPECT_EQ(f.ed->text(), "abcdefghij");
  EXPECT_TRUE(f.ed->hooks.empty());

  f.ed->chBegin->setCH(11);
  EXPECT_TRUE(f.key(Chr(127)));
  EXPECT_EQ(f.ed->text(), "abcdefghij");
  // Forward delete at the end differs from Backspace at the start: the text stays whole, yet
  // closeInsert and keyDel are still called with position 11, one past the tenth character.
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"closeInsert 11", "keyDel 11"}));

  f.ed->hooks.clear();
  f.ed->chBegin->setCH(4);
  EXPECT_TRUE(f.key(Chr(8)));
  // Backspace at 4 removes "c" and moves the caret to 3. Delete then removes "d", now at 3, and
  // the caret stays, which is why both keys report position 3.
  EXPECT_TRUE(f.key(Chr(127)));
  EXPECT_EQ(f.ed->text(), "abefghij");
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"closeInsert 3", "keyDel 3", "closeInsert 3", "keyDel 3"}));
}

TEST(EditorKeys, TypingGroupsWithoutCloses) {
  Fixture f("");
  f.focus();
  f.ed->hooks.clear();
  for (const char* k : {"é", "œ", "«»"}) EXPECT_TRUE(f.key(k));
  EXPECT_EQ(f.ed->text(), "éœ«»");
  // Positions and srcLength count characters, not UTF-8 bytes: four characters typed from 1 leave
  // the caret at 5, though each of them takes two bytes.
  EXPECT_EQ(f.ed->chBegin->ch, 5);
  EXPECT_EQ(f.ed->srcLength, 4);
  // A key of two characters puts both into the typing step, so that one undo takes both away.
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"closeDelete 1", "keyAdd 1", "closeDelete 2", "keyAdd 2",
                                              "closeDelete 3", "keyAdd 3", "keyAdd 4"}));

  // Over a selection the removed text is handed over first.
  selectLeftwards(f, 3, 1);
  // Clears the typing hooks so that the list below holds just the replacement. The selection 3 to
  // 1 covers the first two characters, and the new one is then added at 1 with no closeDelete
  // before it.
  f.ed->hooks.clear();
  EXPECT_TRUE(f.key("x"));
  EXPECT_EQ(f.ed->text(), "x«»");
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"prepare 1", "deleted éœ", "keyAdd 1"}));
}

TEST(EditorKeys, MaximumLength) {
  struct Case {
    const char* text;
    Integer selectFrom, selectTo;
    bool accepted;
  };
  // A full text refuses a character, nine characters have room for a tenth, and a full text with 3
  // to 5 selected accepts because the selection goes first: 10 - 2 + 1 = 9.
  for (const Case& c :
       {Case{"abcdefghij", 0, 0, false}, Case{"abcdefghi", 0, 0, true}, Case{"abcdefghij", 3, 5, true}}) {
    SCOPED_TRACE(String(c.text) + " " + Str(c.selectFrom));
    Fixture f(c.text);
    f.focus();
    f.ed->fieldMaximumLength = 10;
    // A selectFrom of 0 stands for no selection, since 0 is not a caret position. The caret then
    // stays where the focus left it.
    if (c.selectFrom) selectLeftwards(f, c.selectTo, c.selectFrom);
    const String before = f.ed->text();
    f.ed->hooks.clear();
    // The key is reported as handled even when the limit refuses it. The beep is what tells a
    // refusal from an insertion.
    EXPECT_TRUE(f.key("z"));
    EXPECT_EQ(f.ed->beeps, c.accepted ? 0 : 1);
    if (!c.accepted) {
      EXPECT_EQ(f.ed->text(), before);
      // The limit has to be tested before any undo hook is called, or a refused key would leave a
      // step that changed nothing.
      EXPECT_TRUE(f.ed->hooks.empty());
    } else {
      EXPECT_LE(Len(f.ed->text()), 10);
      EXPECT_NE(f.ed->text(), before);
    }
  }
}

TEST(EditorKeys, ReturnCommandAndControlKeys) {
  Fixture f("Titre");
  Ref<Owner> owner = make<Owner>();
  f.ed->resp = owner;
  // This flag decides what Return does: here it closes the field, while the multi-line editor
  // further down takes the same key as a paragraph break.
  f.ed->singleLineOnly = true;
  f.focus();
  ASSERT_EQ(f.stage.canvas->theEditor, Ref<focusABLE>(f.ed));
  // Return ends the edit and goes to the owner.
  EXPECT_TRUE(f.key(Chr(13)));
  EXPECT_EQ(f.ed->text(), "Titre");
  EXPECT_FALSE(f.ed->inEdition);
  EXPECT_EQ(f.stage.canvas->theEditor, nullptr);
  EXPECT_EQ(owner->keys, std::vector<String>{Chr(13)});

  // A Command chord never reaches the text (Cmd+A, Select All, is the editor's own).
  f.focus();
  // The Return above ended the edition, so the editor is focused again first. Otherwise the
  // untouched text would prove nothing about the chord.
  EXPECT_FALSE(f.key("b", false, true));
  EXPECT_EQ(f.ed->text(), "Titre");

  // Tab and Escape are passed on, never inserted; dontPropagate keeps them.
  owner->keys.clear();
  EXPECT_TRUE(f.key(Chr(9)));
  EXPECT_TRUE(f.key(Chr(27)));
  EXPECT_EQ(owner->keys, (std::vector<String>{Chr(9), Chr(27)}));
  f.ed->dontPropagate = true;
  // The same Tab that returned true through the owner now returns false, and it still must not
  // become a character of the text.
  EXPECT_FALSE(f.key(Chr(9)));
  EXPECT_EQ(f.ed->text(), "Titre");
}

TEST(EditorKeys, ReturnInAMultiLineEditor) {
  Fixture f("abcd");
  f.focus();
  f.ed->chBegin->setCH(3);
  EXPECT_TRUE(f.key(Chr(13)));
  EXPECT_EQ(f.ed->text(), "ab\rcd");
  // Return splits the paragraph in two, and the break itself counts as one character: "ab\rcd" has
  // five, and the caret moves from 3 to 4, the start of the second paragraph.
  EXPECT_EQ(f.ed->src->chops.size(), 2u);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  // A carriage return followed by a form feed arrives as one key and adds two characters: the
  // length goes from 5 to 7 and the caret from 4 to 6.
  EXPECT_TRUE(f.key(Chr(13) + Chr(12)));
  EXPECT_EQ(f.ed->src->length(), 7);
  EXPECT_EQ(f.ed->chBegin->ch, 6);
}

TEST(EditorKeys, ArrowsMoveAndShapeTheSelection) {
  Fixture f;
  f.focus();
  f.ed->chBegin->setCH(5);
  // With Shift held chBegin moves and chEnd stays as the anchor. Two steps left from 5 give 3 and
  // 5, and a step right then shrinks the selection to 4 and 5.
  f.key(Chr(28), true);
  f.key(Chr(28), true);
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_EQ(f.ed->chEnd->ch, 5);
  EXPECT_FALSE(f.ed->chEnd->inactive);
  f.key(Chr(29), true);
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_EQ(f.ed->chEnd->ch, 5);

  // Without shift a selection collapses to its start or its end, moving no further.
  f.key(Chr(28));
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  EXPECT_TRUE(f.ed->chEnd->inactive);
  // Here the caret is at the lower end, so the right arrow has to carry it across the selection to
  // 7. The case before had it at the start already, where a plain left arrow leaves it at 4.
  selectLeftwards(f, 3, 7);
  f.key(Chr(29));
  EXPECT_EQ(f.ed->chBegin->ch, 7);
  EXPECT_TRUE(f.ed->chEnd->inactive);

  // The limits hold.
  f.ed->chBegin->setCH(1);
  EXPECT_TRUE(f.key(Chr(28)));
  EXPECT_EQ(f.ed->chBegin->ch, 1);
  f.ed->chBegin->setCH(11);
  EXPECT_TRUE(f.key(Chr(29)));
  EXPECT_EQ(f.ed->chBegin->ch, 11);
  f.ed->hooks.clear();
  // On a text of one line the up arrow goes from 11 to the very start, and like the other moves it
  // closes the pending typing step.
  f.key(Chr(30));
  EXPECT_EQ(f.ed->chBegin->ch, 1);
  EXPECT_EQ(f.ed->hooks, std::vector<String>{"close 0"});
}

TEST(EditorKeys, TheChangeLock) {
  // The full unlock lifts the change lock, so it is held off for this test and put back when the
  // guard goes out of scope.
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Fixture f;
  Ref<Owner> owner = make<Owner>();
  owner->answer = false;
  f.ed->resp = owner;
  f.ed->dontChange = true;
  f.focus();
  ASSERT_TRUE(f.ed->inEdition);
  // Under the lock, Backspace, Delete and Return go to the owner instead of the text. Its answer
  // is false here, and that is what the key call gives back.
  for (Integer code : {8, 127, 13}) EXPECT_FALSE(f.key(Chr(code))) << code;
  EXPECT_EQ(owner->keys.size(), 3u);
  // An ordinary character is swallowed: the call returns true, so nobody else acts on it, and the
  // text stays as it was.
  EXPECT_TRUE(f.key("q"));
  EXPECT_EQ(f.ed->text(), "abcdefghij");
  // The lock covers changes, not selecting. The focus had left the caret at 11, after the tenth
  // character, and one Shift step brings it to 10.
  f.key(Chr(28), true);
  EXPECT_EQ(f.ed->chBegin->ch, 10);
  EXPECT_FALSE(f.ed->chEnd->inactive);
  // Losing the focus collapses the selection of a change-locked editor.
  f.stage.canvas->activateEditor(f.ev, nullptr, false);
  EXPECT_TRUE(f.ed->chEnd->inactive);
}

TEST(EditorKeys, TheTypingStyleIsTakenOnceAndDroppedByMoves) {
  Fixture f("abc");
  f.focus();
  Ref<someParams> red = make<someParams>();
  red->setValue("color", Variant(Color(0xFF0000)));
  f.ed->ephemereStyle = red;
  // Typing uses up the pending style, so a second character would not take it again. It is set
  // once more below to show that a plain arrow drops it without typing.
  f.key("x");
  EXPECT_EQ(f.ed->ephemereStyle, nullptr);
  f.ed->ephemereStyle = red;
  f.key(Chr(28));
  EXPECT_EQ(f.ed->ephemereStyle, nullptr);
}

TEST(EditorText, ReplacingTheContent) {
  Fixture f("Paris");
  f.ed->chBegin->setCH(2);
  // Setting the same text again leaves the caret at 2. A text that differs sends it to the end,
  // length plus one: 6 for "paris", 5 for "Lyon".
  f.ed->changeSrcData("Paris");
  EXPECT_EQ(f.ed->chBegin->ch, 2);
  // A change of letter case only is a change of text.
  f.ed->changeSrcData("paris");
  EXPECT_EQ(f.ed->text(), "paris");
  EXPECT_EQ(f.ed->chBegin->ch, 6);
  f.ed->changeSrcData("Lyon");
  EXPECT_EQ(f.ed->text(), "Lyon");
  EXPECT_EQ(f.ed->chBegin->ch, 5);
  EXPECT_EQ(f.ed->blinkCycle, 3);
  // A null text is ignored, so the editor keeps the content it has.
  f.ed->changeSrc(nullptr);
  EXPECT_EQ(f.ed->text(), "Lyon");
  Ref<textPresenter> other = textOf("Marseille");
  f.ed->changeSrc(other);
  // The editor takes the presenter it is given, not a copy, so later changes to that object are
  // changes to the edited text.
  EXPECT_EQ(f.ed->src, other);
  EXPECT_EQ(f.ed->srcLength, 9);
  EXPECT_EQ(f.ed->chBegin->ch, 10);
}

TEST(EditorText, DirectInsertReplace) {
  Fixture f;
  f.focus();
  selectLeftwards(f, 5, 2);
  f.ed->hooks.clear();
  // An empty insertion over a selection works as a deletion, but its undo step still records both
  // sides, the inserted one being empty.
  f.ed->directInsertReplace(f.ev, textOf(""), false);
  EXPECT_EQ(f.ed->text(), "aefghij");
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0", "prepare 2", "deleted bcd", "inserted ", "close 3",
                                              "prepare 2"}));
  f.ed->hooks.clear();
  f.ed->directInsertReplace(f.ev, textOf("XY"), true);
  EXPECT_EQ(f.ed->text(), "aXYefghij");
  EXPECT_EQ(f.ed->chBegin->ch, 4);
  // At a bare caret nothing is handed over as deleted. The next step is prepared at 4, after the
  // two new characters, where the empty insertion stayed at 2.
  EXPECT_EQ(f.ed->hooks,
            (std::vector<String>{"close 0", "prepare 2", "inserted XY", "close 3", "prepare 4"}));
  f.ed->fieldMaximumLength = 10;
  f.ed->hooks.clear();
  // Nine characters plus three would make twelve, over the limit of ten. The whole insertion is
  // refused rather than cut to fit, but the pending typing step has already been closed by then.
  f.ed->directInsertReplace(f.ev, textOf("123"), false);
  EXPECT_EQ(f.ed->beeps, 1);
  EXPECT_EQ(f.ed->text(), "aXYefghij");
  EXPECT_EQ(f.ed->hooks, std::vector<String>{"close 0"});
}

TEST(EditorText, AnInsertionAsItStandsRecordsWhatWasInserted) {
  Fixture f;
  f.ed->changeSrc(textOf("ab"));
  f.focus();
  f.ed->chBegin->setCH(2);
  f.ed->chEnd->inactive = true;
  // Its last run takes in the text after the caret once it is part of the text: the record must not.
  auto t = make<textPresenter>();
  t->defaultTextStyle = bodyStyle();
  const Integer p = t->addPrep(nullptr);
  t->addQuickStr(p, " ", bodyStyle());
  t->addQuickTxt(p, make<hyperString>(1, "-5", "link", nullptr));
  t->addQuickStr(p, " ", bodyStyle());
  f.ed->hooks.clear();
  f.ed->directInsertReplace(f.ev, t, true);
  // Space, "link" and space are six characters put in at 2, so the caret ends at 8, just before
  // the "b" that was there.
  EXPECT_EQ(f.ed->text(), "a link b");
  EXPECT_EQ(f.ed->chBegin->ch, 8);
  EXPECT_EQ(f.ed->hooks,
            (std::vector<String>{"close 0", "prepare 2", "inserted  link ", "close 3", "prepare 8"}));
}

TEST(EditorKeys, HomeAndEndGoToTheTextsEndsAndWithShiftSelectThere) {
  // Each case from a plain caret at 5 of "ab cd\ref gh" (two paragraphs): the caret and the other end of
  // the selection after the keys, 0 for no selection.
  struct Case {
    const char* what;
    std::vector<std::pair<Integer, bool>> keys;  // code, Shift held
    Integer caret;
    Integer other;
  };
  // The text has eleven characters with its break, so its end is 12. End goes there from the first
  // paragraph, not to that paragraph's end at 6. With Shift the anchor stays: after Shift+End,
  // Shift+Home swings the caret from 12 to 1 and keeps 5.
  const Case cases[] = {
      {"Home", {{1, false}}, 1, 0},
      {"End", {{4, false}}, 12, 0},
      {"Shift+Home", {{1, true}}, 1, 5},
      {"Shift+End", {{4, true}}, 12, 5},
      {"Home then Shift+End", {{1, false}, {4, true}}, 12, 1},
      {"Shift+End then Shift+Home", {{4, true}, {1, true}}, 1, 5},
      {"Shift+Home then Home", {{1, true}, {1, false}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f("ab cd\ref gh");
    Ref<Owner> owner = make<Owner>();
    f.ed->resp = owner;
    f.focus();
    caretAt(f, 5);
    for (const auto& [code, shift] : c.keys) EXPECT_TRUE(f.key(Chr(code), shift));
    EXPECT_TRUE(owner->keys.empty()) << "the editor takes them";
    EXPECT_EQ(f.ed->chBegin->ch, c.caret);
    EXPECT_EQ(f.ed->chEnd->inactive, c.other == 0);
    if (c.other != 0) {
      EXPECT_EQ(f.ed->chEnd->ch, c.other);
    }
    EXPECT_EQ(f.ed->text(), "ab cd\ref gh");
  }

  // What is typed then goes there.
  Fixture f("2027/1/8");
  f.focus();
  caretAt(f, 5);
  f.key(Chr(1));
  f.key("X");
  EXPECT_EQ(f.ed->text(), "X2027/1/8");
  f.key(Chr(4));
  f.key("Y");
  EXPECT_EQ(f.ed->text(), "X2027/1/8Y");
  f.key(Chr(1));
  f.key(Chr(4), true);
  // Home then Shift+End has selected everything, so this one character replaces the whole text.
  f.key("2");
  EXPECT_EQ(f.ed->text(), "2");
  // A move by Home or End ends the pending typing step, as the arrows do.
  f.ed->hooks.clear();
  f.key(Chr(1));
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0"}));
}

TEST(EditorKeys, CommandASelectsTheWholeText) {
  Fixture f("le chat");
  f.focus();
  caretAt(f, 3);
  EXPECT_TRUE(f.key("a", false, true));
  // The smaller and larger ends are compared so that the test does not depend on which end holds
  // the caret. Seven characters give 1 to 8.
  EXPECT_EQ(std::min(f.ed->chBegin->ch, f.ed->chEnd->ch), 1);
  EXPECT_EQ(std::max(f.ed->chBegin->ch, f.ed->chEnd->ch), 8);
  EXPECT_FALSE(f.ed->chEnd->inactive);
  EXPECT_EQ(f.ed->text(), "le chat");
  f.key("x");
  EXPECT_EQ(f.ed->text(), "x");
  // Cmd+Shift+A is no Select All.
  EXPECT_FALSE(f.key("A", true, true));
  EXPECT_TRUE(f.ed->chEnd->inactive);
}
