// Keys, the developer snapshot keys, focus and the focused editor.
#include <gtest/gtest.h>

#include "canvasSupport.h"
#include "editing/uiEditUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace canvasTest;
using testSupport::Restore;

namespace {
// An editor that records what it is told.
class Editor : public Object, public focusABLE {
 public:
  // The log is borrowed, not owned, so it must outlive the editor. A new editor accepts the focus
  // and takes no keys until a test changes its flags.
  Editor(String name, Log* log, bool temporary = false)
      : name(std::move(name)), log(log), temporary(temporary) {}
  String name;
  Log* log;
  bool temporary;
  bool accepts = true;
  bool takesKeys = false;
  bool focusGetting(const Ref<uiEvent>&) override {
    log->add(name + ".get");
    return accepts;
  }
  void focusLoosing(const Ref<uiEvent>&) override { log->add(name + ".lose"); }
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    log->add(name + ".key " + key);
    return takesKeys;
  }
  // Logs the focus state and the kind of the event, so a test can tell which event made the caret
  // blink.
  void nextBlinking(const Ref<uiEvent>& ev, bool focused) override {
    log->add(name + ".blink " + (focused ? "focused" : "unfocused") + " " + ev->kind);
  }
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return temporary; }
};

// A canvas with one of each key receiver, all writing to the same log, so that the order of calls
// across them can be compared as a single list.
struct KeyStage : public Stage {
  KeyStage() {
    world = make<Root>("world", &log);
    chrome = make<Root>("interface", &log);
    dialog = make<Box>("dialog", &log, 0, 0, 0, 0);
    popup = make<Box>("popup", &log, 0, 0, 0, 0);
    editor = make<Editor>("editor", &log);
    canvas->theWorld = world;
    canvas->theInterface = chrome;
    canvas->showDialog(dialog);
    canvas->showPopup(popup);
    canvas->activateEditor(canvas->eventDraw, editor, false);
    // Activating the editor has already logged "editor.get"; emptying the log lets tests compare
    // whole lists from their first call on.
    log.clear();
  }
  Log log;
  Ref<Root> world, chrome;
  Ref<Box> dialog, popup;
  Ref<Editor> editor;
};

struct Tracing {
  Tracing() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  // Must stay declared before keep: members are initialised in declaration order, and keep is
  // given this list.
  Ref<ListBox> list;
  Restore<Ref<ListBox>> keep;
  // The flag is a negative one, so false turns tracing on.
  Restore<bool> on;
};
}  // namespace

TEST(Keys, AreOfferedPopupDialogEditorInterfaceWorldAndTheCanvasAlwaysTakesThem) {
  KeyStage s;
  // No receiver takes the key here, yet the result is still true.
  EXPECT_TRUE(s.canvas->deliverKey("x"));
  EXPECT_EQ(s.log.calls, (std::vector<String>{"popup.key x", "dialog.key x", "editor.key x",
                                              "interface.key x", "world.key x"}));
  struct Case {
    String taker;
    std::vector<String> calls;
  };
  // Each list ends at its taker. With the dialog taking keys, the popup is asked and declines, the
  // dialog takes "y", and the editor, interface and world hear nothing.
  for (const Case& c :
       {Case{"popup", {"popup.key y"}}, Case{"dialog", {"popup.key y", "dialog.key y"}},
        Case{"editor", {"popup.key y", "dialog.key y", "editor.key y"}},
        Case{"interface", {"popup.key y", "dialog.key y", "editor.key y", "interface.key y"}}}) {
    // All four flags are written on each pass, which also clears the taker of the pass before.
    s.popup->takesKeys = c.taker == "popup";
    s.dialog->takesKeys = c.taker == "dialog";
    s.editor->takesKeys = c.taker == "editor";
    s.chrome->takesKeys = c.taker == "interface";
    s.log.clear();
    EXPECT_TRUE(s.canvas->deliverKey("y"));
    EXPECT_EQ(s.log.calls, c.calls) << c.taker;
  }
  // A key drops the roll-over tip without asking for a redraw.
  s.canvas->theRollOver = s.dialog;
  // Cleared first, because an earlier step may have left it set and the check below must see only
  // the effect of this key.
  s.canvas->redrawNeeded = false;
  // The interface still takes keys from the last case, so the tip goes even when a layer uses the
  // key.
  s.canvas->deliverKey("z");
  EXPECT_FALSE(s.canvas->theRollOver);
  EXPECT_FALSE(s.canvas->redrawNeeded);
}

class SnapshotKeys : public FolderTest {};

TEST_F(SnapshotKeys, ActOnlyWhileTracingAndOtherwiseAreOrdinaryLetters) {
  KeyStage s;
  InputState control;
  control.control = true;
  InputState controlShift = control;
  controlShift.shift = true;
  struct Case {
    String key;
    InputState input;
  };
  const std::vector<Case> cases{{"\xC2\xA7", {}}, {"\xC3\x9F", {}}, {"s", control}, {"S", controlShift}};
  // Tracing off: "§" and "ß" are typed like any letter, and Control-S too.
  for (const Case& c : cases) {
    // deliverKey is given the letter alone, so the modifiers have to be held while it runs. The
    // object lives for one pass of the loop.
    HeldInput input(c.input);
    s.log.clear();
    s.canvas->deliverKey(c.key);
    // The world is asked last, so its entry shows that the receivers before it were offered the
    // key and declined.
    EXPECT_EQ(s.log.count("world.key " + c.key), 1u) << c.key;
  }
  auto responder = std::make_shared<ScriptedResponder>();
  Modal::setResponder(responder);
  Tracing tracing;
  // Numbering starts at 1 and two of the four cases write a file: the first gives "Screen
  // 0001.PNG", the last "Screen 0002.PNG". The two clipboard cases use up no number, hence no
  // 0003.
  Restore<Integer> counter(picFileUtils::snapshots, 1);
  for (const Case& c : cases) {
    HeldInput input(c.input);
    s.log.clear();
    EXPECT_TRUE(s.canvas->deliverKey(c.key));
    // The popup is normally asked first, so an empty log means the canvas used the key without
    // offering it to anyone.
    EXPECT_TRUE(s.log.calls.empty()) << c.key;
  }
  // "§" and Control-Shift-S wrote files; "ß" and Control-S went to the clipboard.
  EXPECT_TRUE(appFolder()->Child("Screen 0001.PNG")->Exists());
  EXPECT_TRUE(appFolder()->Child("Screen 0002.PNG")->Exists());
  EXPECT_FALSE(appFolder()->Child("Screen 0003.PNG")->Exists());
  // An assertion that stops the test, since the next line dereferences the picture.
  ASSERT_TRUE(uiEditUtils::theClipboard()->cPic);
  EXPECT_EQ(uiEditUtils::theClipboard()->cPic->Width(), 200);
  // The responder is set through a static call and would stay in place after this test, so a fresh
  // one replaces it.
  Modal::setResponder(std::make_shared<ScriptedResponder>());
}

TEST(Keys, FocusEventsReachTheLayersAndTheCaretBlinksWithTheDrawEvent) {
  KeyStage s;
  s.canvas->deliverFocus(false);
  EXPECT_FALSE(s.canvas->iHaveTheFocus);
  s.canvas->deliverFocus(true);
  EXPECT_TRUE(s.canvas->iHaveTheFocus);
  s.canvas->nextFrame();
  // Stops the test on an empty log, where reading the first entry would be out of range.
  ASSERT_FALSE(s.log.calls.empty());
  EXPECT_EQ(s.log.calls[0], "editor.blink focused DRAW");
  // With this on, a frame still reaches the editor after the canvas has lost the focus, and the
  // editor is told so.
  s.canvas->animateInBackground = true;
  s.canvas->deliverFocus(false);
  s.log.clear();
  s.canvas->nextFrame();
  EXPECT_EQ(s.log.calls[0], "editor.blink unfocused DRAW");
}

// The blocks build on one another: each starts with the editors that the previous one left focused
// or parked, so a step cannot be moved or removed alone. When no editor is given, true hands the
// focus back to the parked one and false closes everything.
TEST(Editors, SwitchingParkingAndGivingBack) {
  Log log;
  Stage stage;
  Ref<uiCanvas> c = stage.canvas;
  Ref<uiEvent> ev = c->eventDraw;
  auto text = make<Editor>("text", &log), other = make<Editor>("other", &log);
  auto field = make<Editor>("field", &log, true), field2 = make<Editor>("field2", &log, true);

  c->activateEditor(ev, text, false);
  EXPECT_EQ(c->theEditor, text);
  c->activateEditor(ev, text, false);  // already focused: nothing
  EXPECT_EQ(log.calls, (std::vector<String>{"text.get"}));

  // A temporary field parks the text editor without ending its edit, and gives the focus straight back.
  log.clear();
  c->activateEditor(ev, field, true);
  EXPECT_EQ(c->theEditor, field);
  EXPECT_EQ(c->theEditorOnHold, text);
  c->activateEditor(ev, nullptr, true);
  EXPECT_EQ(c->theEditor, text);
  EXPECT_FALSE(c->theEditorOnHold);
  EXPECT_EQ(log.calls, (std::vector<String>{"field.get", "field.lose"}));

  // One temporary field after another leaves the parked editor alone.
  log.clear();
  c->activateEditor(ev, field, true);
  c->activateEditor(ev, field2, true);
  // A temporary field that is replaced by another is ended, not parked in its turn, so the place
  // on hold still belongs to the text editor.
  EXPECT_EQ(c->theEditorOnHold, text);
  EXPECT_EQ(log.calls, (std::vector<String>{"field.get", "field.lose", "field2.get"}));

  // The parked editor made current again gets no second focusGetting.
  log.clear();
  c->activateEditor(ev, text, false);
  EXPECT_EQ(c->theEditor, text);
  EXPECT_FALSE(c->theEditorOnHold);
  EXPECT_EQ(log.calls, (std::vector<String>{"field2.lose"}));

  // Another main editor while one is parked: the parked one ends too.
  c->activateEditor(ev, field, true);
  log.clear();
  c->activateEditor(ev, other, false);
  // The parked editor ends before the focused one, and only then is the new one asked.
  EXPECT_EQ(log.calls, (std::vector<String>{"text.lose", "field.lose", "other.get"}));
  EXPECT_EQ(c->theEditor, other);
  EXPECT_FALSE(c->theEditorOnHold);

  // Closing closes the focused editor and any parked one.
  c->activateEditor(ev, field, true);
  log.clear();
  c->activateEditor(ev, nullptr, false);
  // Here "other" is the parked one, so again the parked editor goes first.
  EXPECT_EQ(log.calls, (std::vector<String>{"other.lose", "field.lose"}));
  EXPECT_FALSE(c->theEditor);
  EXPECT_FALSE(c->theEditorOnHold);

  // A refusal leaves no focused editor; a refusing temporary field hands the focus back to the parked one.
  other->accepts = false;
  c->activateEditor(ev, other, false);
  EXPECT_FALSE(c->theEditor);
  other->accepts = true;
  c->activateEditor(ev, text, false);
  field->accepts = false;
  log.clear();
  c->activateEditor(ev, field, true);
  // The field never got the focus, so it has no "field.lose". Unlike the plain hand-back above,
  // which logs no "text.get", this one asks the parked editor again, and so it can be refused.
  EXPECT_EQ(log.calls, (std::vector<String>{"field.get", "text.get"}));
  EXPECT_EQ(c->theEditor, text);
  EXPECT_FALSE(c->theEditorOnHold);
  // And a parked editor that refuses too stays parked.
  text->accepts = false;
  log.clear();
  c->activateEditor(ev, field, true);
  EXPECT_FALSE(c->theEditor);
  EXPECT_EQ(c->theEditorOnHold, text);
}
