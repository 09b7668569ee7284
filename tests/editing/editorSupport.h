#pragma once
// A canvas to edit on, texts in a known font, and an editor that records its undo hooks and beeps.

#include <gtest/gtest.h>

#include "../canvas/canvasSupport.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace editorTest {

inline Ref<textStyle> bodyStyle() {
  Ref<textStyle> body = make<textStyle>();
  body->set("Verdana", 14, false, false, false, Color(0x202020));
  return body;
}

inline Ref<textPresenter> textOf(const String& s) {
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = bodyStyle();
  t->becomesWith(s, nullptr);
  return t;
}

inline Integer countColour(const Ref<Picture>& pic, Color c) {
  Integer n = 0;
  for (Integer y = 0; y < pic->Height(); ++y)
    for (Integer x = 0; x < pic->Width(); ++x)
      if (pic->Graphics()->Pixel(x, y) == c) ++n;
  return n;
}

inline String plain(const Ref<textObj>& t) {
  return t ? t->xtractData("") : String("nil");
}

class Recorder : public uiTextEditor {
 public:
  using uiTextEditor::uiTextEditor;
  std::vector<String> hooks;
  Integer beeps = 0;
  void cancelClose(const Ref<uiEvent>&, Integer k) override { hooks.push_back("close " + Str(k)); }
  void cancelCloseInsert(const Ref<uiEvent>&, Integer p) override {
    hooks.push_back("closeInsert " + Str(p));
  }
  void cancelCloseDelete(const Ref<uiEvent>&, Integer p) override {
    hooks.push_back("closeDelete " + Str(p));
  }
  void cancelPrepare(const Ref<uiEvent>&, Integer p) override { hooks.push_back("prepare " + Str(p)); }
  void cancelSetDeleted(const Ref<uiEvent>&, const Ref<textObj>& t) override {
    hooks.push_back("deleted " + plain(t));
  }
  void cancelKeyDel(const Ref<uiEvent>&, Integer p, const Ref<textObj>&) override {
    hooks.push_back("keyDel " + Str(p));
  }
  void cancelKeyAdd(const Ref<uiEvent>&, Integer p, const Ref<textObj>&) override {
    hooks.push_back("keyAdd " + Str(p));
  }
  void cancelSetInserted(const Ref<uiEvent>&, const Ref<textObj>& t) override {
    hooks.push_back("inserted " + plain(t));
  }
  void beepRefused() override { ++beeps; }
};

// An owner that can refuse the focus and records the keys passed on to it.
class Owner : public uiSprite, public focusABLE {
 public:
  bool accepts = true;
  bool answer = true;
  std::vector<String> keys;
  Integer changes = 0;
  bool focusGetting(const Ref<uiEvent>&) override { return accepts; }
  void focusLoosing(const Ref<uiEvent>&) override {}
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    keys.push_back(key);
    return answer;
  }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
  void internalChange(const Ref<uiEvent>&, const Variant&) override { ++changes; }
};

// An editor over a text at (10, 30) on a canvas, with an event of that canvas.
struct Fixture {
  explicit Fixture(const String& s = "abcdefghij") {
    ed = make<Recorder>(textOf(s), make<bPoint>(10, 30), 0);
    ev = make<uiEvent>(stage.canvas);
  }
  void focus() { stage.canvas->activateEditor(ev, ed, false); }
  bool key(const String& k, bool shift = false, bool command = false) {
    ev->shiftDown = shift;
    ev->commandDown = command;
    return ed->keyDown(ev, k);
  }
  // An event at the place of a text position, inside its line.
  Ref<uiEvent> at(Integer position, const Ref<uiEvent>& e) {
    Ref<textLocator> l = make<textLocator>();
    ed->src->char2Loc(position, l);
    e->mousex = ed->loc->x + l->x + 0.5;
    e->mousey = ed->topY + l->y + l->h / 2;
    return e;
  }
  canvasTest::Stage stage{400, 200};
  Ref<Recorder> ed;
  Ref<uiEvent> ev;
};

// A selection from one text position to another, or a caret.
inline void select(Fixture& f, Integer from, Integer to) {
  f.ed->chBegin->setCH(from);
  f.ed->chEnd->setCH(to);
  f.ed->chEnd->inactive = false;
}

inline void caretAt(Fixture& f, Integer at) {
  f.ed->chBegin->setCH(at);
  f.ed->chEnd->setCH(at);
  f.ed->chEnd->inactive = true;
}
}  // namespace editorTest
