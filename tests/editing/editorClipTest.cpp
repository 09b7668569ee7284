// The Edit commands of the rich-text editor: copy, cut, clear and paste over a clipboard, with the
// locks, the undo hooks, single-line editors, style restrictions and the maximum length.
#include "../support/testSupport.h"
#include "editing/bClipboard.h"
#include "editing/textExtractAble.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "platform/Beep.h"

using namespace editorTest;

namespace {
// A carrier clipboard: it never talks to the system clipboard.
Ref<bClipboard> carrier() {
  return make<bClipboard>();
}

Ref<textStyle> styleOf(const String& font, Integer size, bool bold) {
  Ref<textStyle> s = make<textStyle>();
  s->set(font, size, bold, false, false, Color(0x0000AA));
  return s;
}

// An Object so that a Variant in cObj can hold it, and a textExtractAble so that a paste can ask
// it for a text. The plain Integer used in PasteRefusals is the opposite case: an entry that gives
// none.
class Note : public Object, public textExtractAble {
 public:
  explicit Note(String t) : text(std::move(t)) {}
  String text;
  String textExtract() override { return text; }
};
}  // namespace

TEST(EditorClip, CopyIgnoresTheLocksCutAndClearDoNot) {
  // The full unlock must be off here. While it is on, isLocked answers false whatever dontChange
  // says, and the refusals below would not happen.
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Fixture f("abcdef");
  f.focus();
  // Places are counted from 1 and stand before their character, so 2 to 5 covers characters 2, 3
  // and 4: "bcd".
  select(f, 2, 5);
  f.ed->dontChange = true;
  Ref<bClipboard> clip = carrier();
  f.ed->hooks.clear();
  EXPECT_TRUE(f.ed->clipCopy(f.ev, clip));
  EXPECT_EQ(plain(clip->cText), "bcd");
  EXPECT_TRUE(f.ed->hooks.empty());

  // The clipboard now holds the copied text and this string. Opening a clipboard empties it, so a
  // locked cut has to be refused before it opens the clipboard, or both would be lost.
  clip->cString = "kept";
  EXPECT_FALSE(f.ed->clipCut(f.ev, clip));
  EXPECT_FALSE(f.ed->clipClear(f.ev));
  EXPECT_FALSE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(f.ed->text(), "abcdef");
  EXPECT_EQ(plain(clip->cText), "bcd");
  EXPECT_EQ(clip->cString, "kept");

  // No selection or no clipboard: nothing.
  f.ed->dontChange = false;
  // The lock is off from here, so these refusals come from the missing selection alone, and the
  // later ones from the null clipboard.
  caretAt(f, 3);
  EXPECT_FALSE(f.ed->clipCopy(f.ev, clip));
  EXPECT_FALSE(f.ed->clipCut(f.ev, clip));
  EXPECT_FALSE(f.ed->clipClear(f.ev));
  select(f, 2, 5);
  EXPECT_FALSE(f.ed->clipCopy(f.ev, nullptr));
  EXPECT_FALSE(f.ed->clipCut(f.ev, nullptr));
  EXPECT_FALSE(f.ed->clipPaste(f.ev, nullptr));
  // Refused although there is a selection and no lock: this editor does not duplicate.
  EXPECT_FALSE(f.ed->clipDuplicate(f.ev));
  EXPECT_EQ(f.ed->text(), "abcdef");
}

TEST(EditorClip, CutAndClearRemoveTheSelectionInOneUndoStep) {
  struct Case {
    bool cut;
    String kind;
  };
  // Both commands run the same steps and differ in the number given when the step is closed, 1 for
  // cut and 5 for clear, and in what happens to the clipboard.
  for (const Case& c : {Case{true, "close 1"}, Case{false, "close 5"}}) {
    SCOPED_TRACE(c.kind);
    Fixture f("abcdef");
    f.focus();
    // Selected backwards, from 5 to 2. The removal has to put the two ends in order, and the caret
    // then stands at the lower one, 2.
    select(f, 5, 2);
    // A style waiting for the next typed text. It belongs to the old caret place, so the removal
    // must drop it.
    f.ed->ephemereStyle = make<someParams>(std::initializer_list<Variant>{"bold", true});
    Ref<bClipboard> clip = carrier();
    clip->cString = "before";
    f.ed->hooks.clear();
    EXPECT_TRUE(c.cut ? f.ed->clipCut(f.ev, clip) : f.ed->clipClear(f.ev));
    EXPECT_EQ(f.ed->text(), "aef");
    EXPECT_EQ(f.ed->chBegin->ch, 2);
    EXPECT_TRUE(f.ed->chEnd->inactive);
    EXPECT_FALSE(f.ed->ephemereStyle);
    // The order matters: what was pending is closed first, the state at 2 is prepared, the removed
    // text is handed over, the step is closed, and a new one is prepared at the caret left behind.
    EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0", "prepare 2", "deleted bcd", c.kind, "prepare 2"}));
    if (c.cut) {
      EXPECT_EQ(plain(clip->cText), "bcd");
      // Cut opens the clipboard before filling it, which discards "before". Clear is not given the
      // clipboard, so there the string stays.
      EXPECT_EQ(clip->cString, "");
    } else {
      EXPECT_FALSE(clip->cText);
      EXPECT_EQ(clip->cString, "before");
    }
  }
}

TEST(EditorClip, TheCutTextAndTheUndoStepAreSeparateObjects) {
  // Keeps the very object handed to the undo hook. The hook log holds only its characters, which
  // could not show whether the clipboard shares it.
  class Keeper : public Recorder {
   public:
    using Recorder::Recorder;
    Ref<textObj> removed;
    void cancelSetDeleted(const Ref<uiEvent>&, const Ref<textObj>& t) override { removed = t; }
  };
  canvasTest::Stage stage{400, 200};
  Ref<uiEvent> ev = make<uiEvent>(stage.canvas);
  Ref<Keeper> ed = make<Keeper>(textOf("abcdef"), make<bPoint>(10, 30), 0);
  stage.canvas->activateEditor(ev, ed, false);
  ed->chBegin->setCH(2);
  ed->chEnd->setCH(5);
  // Moving the two ends is not enough: the selection counts only once its end is active.
  ed->chEnd->inactive = false;
  Ref<bClipboard> clip = carrier();
  ASSERT_TRUE(ed->clipCut(ev, clip));
  ASSERT_TRUE(ed->removed && clip->cText);
  EXPECT_NE(ed->removed.get(), clip->cText.get());
  EXPECT_EQ(plain(ed->removed), "bcd");
  // If both were one object, a change to the clipboard's text would also change what an undo puts
  // back.
  clip->cText->changeData("changed");
  EXPECT_EQ(plain(ed->removed), "bcd");
}

TEST(EditorClip, AShownSelectionOfNoCharacters) {
  Fixture f("abcdef");
  f.focus();
  // Whether there is a selection depends on chEnd being active, not on the distance between the
  // ends. With both at 3 and the end active, copy answers true and gives a text of length 0, where
  // a mere caret gets false.
  select(f, 3, 3);
  Ref<bClipboard> clip = carrier();
  EXPECT_TRUE(f.ed->clipCopy(f.ev, clip));
  ASSERT_TRUE(clip->cText);
  EXPECT_EQ(clip->cText->length(), 0);
  f.ed->hooks.clear();
  EXPECT_TRUE(f.ed->clipClear(f.ev));
  EXPECT_EQ(f.ed->text(), "abcdef");
  // Even an empty removal goes through the full round of hooks, with nothing after "deleted ".
  EXPECT_EQ(f.ed->hooks, (std::vector<String>{"close 0", "prepare 3", "deleted ", "close 5", "prepare 3"}));
}

TEST(EditorClip, PastePrefersStyledTextThenThePlainStringThenTheObjects) {
  Ref<textObj> styled = textOf("STYLED");
  struct Case {
    bool withText;
    String string;
    std::vector<String> notes;
    String result;
    Integer caret;
  };
  // The objects' texts join with carriage returns, the empty ones left out.
  for (const Case& c :
       {Case{true, "plain", {"note"}, "aSTYLEDf", 8}, Case{false, "plain", {"note"}, "aplainf", 7},
        Case{false, "", {"one", "", "two"}, "aone\rtwof", 9}}) {
    SCOPED_TRACE(c.result);
    Fixture f("abcdef");
    f.focus();
    // Covers "bcde", so each result is "a", the pasted text, then "f". The caret lands at 2 plus
    // the pasted length: 8 after "STYLED", 7 after "plain", and 9 after "one\rtwo", whose return
    // counts as one character.
    select(f, 2, 6);
    Ref<bClipboard> clip = carrier();
    if (c.withText) clip->cText = styled;
    clip->cString = c.string;
    // Only the objects are filled in; cX and cY stay empty, as a paste into text has no use for
    // places.
    for (const String& n : c.notes) clip->cObj.push_back(Variant(Ref<Object>(make<Note>(n))));
    f.ed->hooks.clear();
    EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
    EXPECT_EQ(f.ed->text(), c.result);
    EXPECT_EQ(f.ed->chBegin->ch, c.caret);
    EXPECT_EQ(f.ed->hooks.back(), "prepare " + Str(c.caret));
  }
  // The clipboard's styled text is not taken itself: pasting twice gives two copies.
  Fixture f("");
  f.focus();
  Ref<bClipboard> clip = carrier();
  clip->cText = styled;
  EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
  EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(f.ed->text(), "STYLEDSTYLED");
  EXPECT_EQ(plain(styled), "STYLED");
}

TEST(EditorClip, PasteRefusals) {
  // The count is shared by all tests, so it starts again from zero here.
  Beep::resetCount();
  Fixture f("abcdef");
  f.focus();
  caretAt(f, 3);
  // A picture alone: refused without a beep, so that the page view gets the paste.
  Ref<bClipboard> clip = carrier();
  clip->cPic = Picture::create(4, 4, 32);
  EXPECT_FALSE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(Beep::count(), 0);
  // Objects that give no text: refused with the error beep.
  clip->cObj.push_back(Variant(Integer(7)));
  clip->cX.push_back(0);
  clip->cY.push_back(0);
  EXPECT_FALSE(f.ed->clipPaste(f.ev, clip));
  // For such objects getAnyText gives the empty text without a beep, so the one counted here
  // belongs to the refusal.
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(f.ed->text(), "abcdef");
}

TEST(EditorClip, ASingleLineEditorPastesOneLine) {
  // One object serves several cases. The single-line editor must shorten a copy of it, or the
  // third case, which pastes it into a multi-line editor, would find "second" gone.
  Ref<textObj> twoParagraphs = textOf("first\rsecond");
  struct Case {
    bool single, styled;
    String result;
  };
  for (const Case& c : {Case{true, true, "xfirsty"}, Case{true, false, "xfirsty"},
                        Case{false, true, "xfirst\rsecondy"}, Case{false, false, "xfirst\rsecondy"}}) {
    SCOPED_TRACE(c.result + (c.styled ? " styled" : " plain"));
    Fixture f("xy");
    f.ed->singleLineOnly = c.single;
    f.focus();
    caretAt(f, 2);
    Ref<bClipboard> clip = carrier();
    if (c.styled)
      clip->cText = twoParagraphs;
    else
      clip->cString = "first\rsecond";
    EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
    EXPECT_EQ(f.ed->text(), c.result);
    // There is one chop for each paragraph, so this shows that the second paragraph was really
    // left out and not merely drawn on the same line.
    EXPECT_EQ(f.ed->src->chops.size(), c.single ? 1u : 2u);
  }
}

TEST(EditorClip, APlainStringTakesTheStyleAtTheCaret) {
  Fixture f("abc");
  f.focus();
  caretAt(f, 4);
  // With no selection the style changes no existing character and waits at the caret. The paste
  // then gives it to characters 4 to 6, "new", while character 3 stays as it was.
  f.ed->styleApply(f.ev, make<someParams>(std::initializer_list<Variant>{"bold", true, "size", 22}));
  Ref<bClipboard> clip = carrier();
  clip->cString = "new";
  EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(f.ed->text(), "abcnew");
  for (Integer i = 4; i <= 6; ++i) {
    Ref<someParams> s = f.ed->src->styleExtract(i, nullptr);
    EXPECT_TRUE(s->Value("bold").booleanValue()) << i;
    EXPECT_EQ(s->Value("size").integerValue(), 22) << i;
  }
  EXPECT_FALSE(f.ed->src->styleExtract(3, nullptr)->Value("bold").booleanValue());
}

TEST(EditorClip, StyleRestrictionsOnPastedStyledText) {
  Ref<textObj> foreign = textOf("");
  foreign->chopInParags("XY", nullptr, styleOf("Courier", 30, true));
  struct Case {
    String key;
    String font;
    Integer size;
    bool bold;
  };
  // The pasted text is Courier, 30, bold. Restricting "font" refuses its font but lets size and
  // bold through; "ALL" refuses all three.
  for (const Case& c : {Case{"font", "Verdana", 30, true}, Case{"ALL", "Verdana", 14, false}}) {
    SCOPED_TRACE(c.key);
    Fixture f("ab");
    f.ed->styleRestrictions = make<someParams>(std::initializer_list<Variant>{c.key, true});
    f.focus();
    caretAt(f, 2);
    Ref<bClipboard> clip = carrier();
    clip->cText = foreign;
    EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
    EXPECT_EQ(f.ed->text(), "aXYb");
    Ref<someParams> s = f.ed->src->styleExtract(2, nullptr);
    EXPECT_EQ(s->Value("font").stringValue(), c.font);
    EXPECT_EQ(s->Value("size").integerValue(), c.size);
    EXPECT_EQ(s->Value("bold").booleanValue(), c.bold);
  }
}

TEST(EditorClip, PastePastTheMaximumLengthBeepsAndStillAnswersTrue) {
  Fixture f("abcdefghij");
  f.ed->fieldMaximumLength = 10;
  f.focus();
  // Replacing the one character "c" by two would give 10 - 1 + 2 = 11, over the limit of 10. The
  // paste is refused whole, and must be refused before the selection is removed, since text and
  // selection are both expected unchanged.
  select(f, 3, 4);
  Ref<bClipboard> clip = carrier();
  clip->cString = "XY";
  EXPECT_TRUE(f.ed->clipPaste(f.ev, clip));
  EXPECT_EQ(f.ed->beeps, 1);
  EXPECT_EQ(f.ed->text(), "abcdefghij");
  EXPECT_EQ(f.ed->chBegin->ch, 3);
  EXPECT_EQ(f.ed->chEnd->ch, 4);
  EXPECT_FALSE(f.ed->chEnd->inactive);
}

TEST(EditorClip, DirectCopy) {
  Fixture f("abcdef");
  f.focus();
  caretAt(f, 3);
  EXPECT_EQ(f.ed->directCopy(), nullptr);
  // Backwards again: 4 to 2 gives "bc".
  select(f, 4, 2);
  f.ed->hooks.clear();
  Ref<textObj> copy = f.ed->directCopy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(plain(copy), "bc");
  copy->changeData("zz");
  EXPECT_EQ(f.ed->text(), "abcdef");
  // A direct copy leaves no trace: no undo hook is called and the selection stays shown.
  EXPECT_TRUE(f.ed->hooks.empty());
  EXPECT_FALSE(f.ed->chEnd->inactive);
}
