// The page layer's text editor: how typing and deleting group into undo steps, their names in the Edit
// menu, undo and redo on the editor's own text with the caret and selection put back, and the mouse read
// in page units.

#include "framework/objects/qelTextEditor.h"
#include "framework/undo/undoSupport.h"
#include "framework/undo/undoTextEdit.h"
#include "platform/Strings.h"

using namespace undoTest;

namespace {

const String BS = Chr(8), DEL = Chr(127), LEFT = Chr(28), RIGHT = Chr(29);

class TextEdits : public Desk {
 protected:
  Ref<qelTextEditor> ed;

  void edit(const String& text, Integer caret) {
    ed = make<qelTextEditor>(editorTest::textOf(text), make<bPoint>(20, 40), 0);
    canvas->activateEditor(ev, ed, false);
    ASSERT_EQ(canvas->theEditor, Ref<focusABLE>(ed));
    // The caret is moved as the user moves it: by the arrow keys from the end.
    for (Integer i = ed->src->length() + 1; i > caret; --i) key(LEFT);
  }
  void key(const String& k, bool shift = false) {
    ev->shiftDown = shift;
    ed->keyDown(ev, k);
    ev->shiftDown = false;
  }
  void type(const String& s) {
    CharCursor c(s);
    while (!c.atEnd()) key(Chr(c.next()));
  }
  String text() const { return ed->text(); }
  Integer caret() const { return ed->chBegin->ch; }
  // The selection as "start-end", or "-" without one.
  String selection() const {
    if (ed->chEnd->inactive) return "-";
    return Str(std::min(ed->chBegin->ch, ed->chEnd->ch)) + "-" +
           Str(std::max(ed->chBegin->ch, ed->chEnd->ch));
  }
  std::vector<String> history() const {
    std::vector<String> out;
    for (const Ref<undoContext>& u : doc->undoMem->undoHistory) out.push_back(u->undoDescription);
    return out;
  }
  Ref<undoTextEdit> newest() const { return cast<undoTextEdit>(doc->undoMem->undoHistory.back()); }
  void closeRun() { canvas->activateEditor(ev, nullptr, false); }
  void TearDown() override {
    if (canvas) canvas->activateEditor(ev, nullptr, false);
    ed = nullptr;
    Desk::TearDown();
  }
};

}  // namespace

TEST_F(TextEdits, TypingThenBackspacingMakesTwoNamedSteps) {
  for (Integer lang : {0, 1}) {
    SCOPED_TRACE(lang);
    generalUtils::theApplicationLanguage = lang;
    doc->undoMem->clearAll();
    edit("", 1);
    type("abc");
    key(BS);
    key(BS);
    EXPECT_EQ(text(), "a");
    const std::vector<String> names = lang == 0 ? std::vector<String>{"Insert Text", "Delete Text"}
                                                : std::vector<String>{"Insérer du texte", "Effacer du texte"};
    EXPECT_EQ(history(), names);
    auto del = newest();
    EXPECT_EQ(editorTest::plain(del->deled), "bc");
    EXPECT_EQ(del->ch, 2);
    auto ins = cast<undoTextEdit>(doc->undoMem->undoHistory[0]);
    EXPECT_EQ(editorTest::plain(ins->added), "abc");
    EXPECT_EQ(ins->ch, 1);
    // Closing the run keeps the names.
    closeRun();
    EXPECT_EQ(history(), names);

    undos::doUndo(ev);
    EXPECT_EQ(text(), "abc");
    undos::doUndo(ev);
    EXPECT_EQ(text(), "");
    undos::doRedo(ev);
    undos::doRedo(ev);
    EXPECT_EQ(text(), "a");
  }
}

TEST_F(TextEdits, DeletionRunsKeepTheirCharactersInTextOrder) {
  struct Case {
    const char* name;
    Integer caret;
    std::vector<String> keys;
    const char* after;
    const char* removed;
  };
  const Case cases[] = {
      {"three forward deletes", 2, {DEL, DEL, DEL}, "aef", "bcd"},
      {"backspaces then a forward delete", 4, {BS, BS, DEL}, "aef", "bcd"},
      {"backspaces", 5, {BS, BS, BS}, "aef", "bcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->undoMem->clearAll();
    edit("abcdef", c.caret);
    for (const String& k : c.keys) key(k);
    EXPECT_EQ(text(), c.after);
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(editorTest::plain(newest()->deled), c.removed);
    EXPECT_EQ(newest()->ch, 2);
    undos::doUndo(ev);
    EXPECT_EQ(text(), "abcdef");
    // The caret is where it was before the first key.
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(selection(), "-");
  }
}

TEST_F(TextEdits, TypingOverASelectedWordIsOneReplacement) {
  edit("hello world", 1);
  for (Integer i = 0; i < 5; ++i) key(RIGHT, true);
  EXPECT_EQ(selection(), "1-6");
  type("xyz");
  EXPECT_EQ(text(), "xyz world");
  EXPECT_EQ(history(), std::vector<String>{"Delete & Insert Text"});

  undos::doUndo(ev);
  EXPECT_EQ(text(), "hello world");
  EXPECT_EQ(selection(), "1-6");
  EXPECT_EQ(redoItem(), "Redo Delete & Insert Text");
  undos::doRedo(ev);
  EXPECT_EQ(text(), "xyz world");
  EXPECT_EQ(caret(), 4);
  EXPECT_EQ(selection(), "-");
  EXPECT_EQ(undoItem(), "Undo Delete & Insert Text");
}

TEST_F(TextEdits, MovingTheCaretBetweenTwoCharactersSplitsTheTyping) {
  edit("", 1);
  type("ab");
  key(LEFT);
  key(RIGHT);
  type("c");
  EXPECT_EQ(history(), (std::vector<String>{"Insert Text", "Insert Text"}));
  EXPECT_EQ(newest()->ch, 3);
  undos::doUndo(ev);
  EXPECT_EQ(text(), "ab");

  // Typing somewhere else: the record starts where the typing began, and undo takes exactly it out.
  key(LEFT);
  key(LEFT);
  type("XY");
  EXPECT_EQ(text(), "XYab");
  EXPECT_EQ(newest()->ch, 1);
  undos::doUndo(ev);
  EXPECT_EQ(text(), "ab");
}

TEST_F(TextEdits, UndoWhileTypingClosesTheRunFirst) {
  edit("", 1);
  type("ab");
  undos::doUndo(ev);
  EXPECT_EQ(text(), "");
  type("c");
  type("d");
  EXPECT_EQ(history(), std::vector<String>{"Insert Text"});
  EXPECT_EQ(editorTest::plain(newest()->added), "cd");
  EXPECT_FALSE(undos::doIsRedoPossible(ev));
}

TEST_F(TextEdits, ARecordUndoneAfterTheFieldClosedReopensIt) {
  edit("note", 5);
  type("s!");
  closeRun();
  EXPECT_FALSE(canvas->theEditor);
  undos::doUndo(ev);
  EXPECT_EQ(text(), "note");
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(ed));
  EXPECT_TRUE(ed->inEdition);
  EXPECT_EQ(caret(), 5);
}

TEST_F(TextEdits, AStyleChangeIsOneStepThatRestoresEveryParagraph) {
  edit("one\rtwo\rthree", 1);
  for (Integer i = 0; i < 9; ++i) key(RIGHT, true);
  auto bold = make<someParams>();
  bold->setValue("bold", Variant(true));
  // The hook calls the editor makes around a style change, in its order.
  ed->cancelClose(ev, 0);
  Ref<textObj> snapBefore = ed->src->undoParagsCopy(1, 9);
  ed->cancelPrepare(ev, 1);
  ed->cancelSetDeleted(ev, snapBefore);
  ed->src->styleApply(1, 9, bold);
  ed->cancelSetInserted(ev, ed->src->undoParagsCopy(1, 9));
  ed->cancelClose(ev, 6);
  ed->cancelPrepare(ev, 1);
  EXPECT_EQ(history(), std::vector<String>{"Apply Style to Text"});
  auto before = newest()->deled;
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->batardStyleObject);
  auto styleAt = [&](Integer p) { return ed->src->styleExtract(p, nullptr)->thisAsBoolean("bold"); };
  EXPECT_TRUE(styleAt(2));
  EXPECT_TRUE(styleAt(6));
  undos::doUndo(ev);
  EXPECT_FALSE(styleAt(2));
  EXPECT_FALSE(styleAt(6));
  EXPECT_EQ(text(), "one\rtwo\rthree");
  undos::doRedo(ev);
  EXPECT_TRUE(styleAt(6));
}

TEST_F(TextEdits, TypingAfterASaveInTheSameRunMarksTheDocumentChanged) {
  edit("", 1);
  type("ab");
  dialogs->files.push_back(make<FolderItem>(root + "/typed.vyx"));
  ASSERT_TRUE(doc->save());
  EXPECT_FALSE(doc->changed());
  type("c");
  EXPECT_EQ(history().size(), 1u);
  EXPECT_TRUE(doc->changed());
  // The saved text "ab" is not a step of the history any more: undoing the run does not reach it.
  undos::doUndo(ev);
  EXPECT_TRUE(doc->changed());
}

TEST_F(TextEdits, AClickIsReadInPageUnits) {
  ed = make<qelTextEditor>(editorTest::textOf("words"), make<bPoint>(20, 40), 0);
  view->ctx->z = 2;
  view->ctx->sx = 10;
  view->ctx->sy = 20;
  ev->mousex = 110;
  ev->mousey = 60;
  EXPECT_TRUE(ed->mouseDown(ev));
  EXPECT_EQ(ev->mousex, 50);
  EXPECT_EQ(ev->mousey, 20);
  EXPECT_EQ(ed->ctx, view->ctx);
  EXPECT_EQ(ed->curView.lock(), Ref<qelView>(view));
  EXPECT_TRUE(ed->toolSheep);

  // Outside a page view the click is refused and nothing is converted.
  canvas->theWorld = make<uiLayer>();
  ev->mousex = 110;
  EXPECT_FALSE(ed->mouseDown(ev));
  EXPECT_EQ(ev->mousex, 110);
  EXPECT_EQ(ed->ctx, view->ctx);
  canvas->theWorld = view;
}

TEST_F(TextEdits, UndoRefusesWhatIsNotItsOwn) {
  edit("abc", 4);
  auto other = make<undoContext>(Ref<undoABLE>(ed));
  EXPECT_FALSE(ed->undo(ev, other));
  auto r = make<undoTextEdit>(Ref<undoABLE>(ed));
  canvas->theWorld = make<uiLayer>();
  EXPECT_FALSE(ed->undo(ev, r));
  canvas->theWorld = view;
  // A clone is an editor of the same class without the open record.
  type("d");
  auto copy = cast<qelTextEditor>(ed->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->text(), "abcd");
  EXPECT_FALSE(copy->cancel);
}
