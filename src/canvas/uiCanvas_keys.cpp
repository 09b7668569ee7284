// The canvas's keys, focus, focused editor and sleep.
#include "canvas/uiCanvas.h"
#include "canvas/winMisc.h"
#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

namespace {
// The developer keys act only while tracing is on: otherwise "§" and "ß" are letters like any other.
bool tracing() {
  return trace::putplace && !trace::PUTTRACEOFF;
}

// The code of the key's first character.
uint32_t firstCode(const String& key) {
  // An empty key gives 0, which matches none of the codes tested below.
  return key.empty() ? 0 : uint32_t(Asc(key));
}
}  // namespace

bool uiCanvas::eventKeyDown(const String& key) {
  // A key wakes a sleeping canvas before it is handled, so the change it makes can be drawn by a
  // frame.
  wake();
  return keyDownInternal(key);
}

void uiCanvas::eventGotFocus() {
  iHaveTheFocus = true;
  if (!eventDraw) return;
  snapEventDraw();
  if (Ref<uiLayer> world = theWorld) world->gettingFocus(eventDraw);
  if (Ref<uiLayer> chrome = theInterface) chrome->gettingFocus(eventDraw);
}

void uiCanvas::eventLostFocus() {
  iHaveTheFocus = false;
  if (!eventDraw) return;
  snapEventDraw();
  dropRollOver();
  if (Ref<uiLayer> world = theWorld) world->loosingFocus(eventDraw);
  if (Ref<uiLayer> chrome = theInterface) chrome->loosingFocus(eventDraw);
}

bool uiCanvas::keyDownInternal(const String& key) {
  if (!eventDraw || cleanedUp_) return true;
  theRollOver = nullptr;
  snapEventDraw();
  // Held locally, because a handler may close the canvas, and cleanUpAfterClose drops eventDraw.
  Ref<uiEvent> ev = eventDraw;
  if (tracing()) {
    const uint32_t code = firstCode(key);
    if (code == 167 || (ev->shiftDown && ev->controlDown && sameText(key, "S"))) {
      picFileUtils::takeSnapShot(bufferView, 0);
      return true;
    }
    if (code == 223 || (ev->controlDown && !ev->shiftDown && sameText(key, "s"))) {
      picFileUtils::takeSnapShot(bufferView, 1);
      return true;
    }
  }
  // The front receiver is asked first, and the first to answer true keeps the key: pop-up, dialog,
  // focused editor, interface, world. The editor comes before the interface, so a key it accepts
  // never reaches the chrome.
  if (Ref<uiSprite> popup = thePopup; popup && popup->keyDown(ev, key)) return true;
  if (Ref<uiSprite> dialog = theDialog; dialog && dialog->keyDown(ev, key)) return true;
  if (Ref<focusABLE> editor = theEditor; editor && editor->keyDown(ev, key)) {
    winMisc::ObscureCursor();
    return true;
  }
  if (Ref<uiLayer> chrome = theInterface; chrome && chrome->keyDown(ev, key)) return true;
  if (Ref<uiLayer> world = theWorld) world->keyDown(ev, key);
  return true;
}

// Moves the keyboard focus between editors, with one place on hold for a lasting editor that a
// temporary one interrupts. Say A is active and temporary T comes: A goes on hold and T becomes
// theEditor. A second temporary U makes T lose the focus and leaves A on hold. A temporary nil
// then ends U and puts A back. A is told neither focusLoosing nor focusGetting along the way,
// because being on hold does not count as losing the focus.
void uiCanvas::activateEditor(const Ref<uiEvent>& ev, const Ref<focusABLE>& editor, bool temporary) {
  if (editor == theEditor) return;
  if (!temporary) {
    if (Ref<focusABLE> onHold = theEditorOnHold) {
      if (editor == onHold) {
        theEditorOnHold = nullptr;
        trace::put("   <><><><> uiCanvas.activateEditor( HEY! it was me ON HOLD!! )");
        if (Ref<focusABLE> current = theEditor) current->focusLoosing(ev);
        theEditor = editor;
        return;
      }
      trace::put("   <><><><> uiCanvas.activateEditor( real ONE but the was another editor ON HOLD ! )");
      // It was put on hold without focusLoosing, so it must hear it now, before it is forgotten.
      onHold->focusLoosing(ev);
      theEditorOnHold = nullptr;
    }
    if (Ref<focusABLE> current = theEditor) {
      current->focusLoosing(ev);
      theEditor = nullptr;
    }
    // A nil editor, or one that refuses, leaves no editor active.
    if (editor && editor->focusGetting(ev)) theEditor = editor;
    return;
  }
  trace::put("   <><><><> uiCanvas.activateEditor( TEMPORARY )");
  if (!editor) {
    if (Ref<focusABLE> current = theEditor) current->focusLoosing(ev);
    if (!theEditorOnHold) {
      theEditor = nullptr;
    } else {
      trace::put("   <><><><> editor=NIL, and ONHOLD regain focus...");
      theEditor = theEditorOnHold;
      theEditorOnHold = nullptr;
    }
    return;
  }
  if (Ref<focusABLE> current = theEditor) {
    if (!current->isTemporary()) {
      if (Ref<focusABLE> old = theEditorOnHold) {
        trace::put(
            "   <><><><> error :: theEditor is NOT temporary AND theEditorOnHold is NOT NIL!!! <><><><><><>");
        old->focusLoosing(ev);
      }
      theEditorOnHold = current;
    } else {
      trace::put("   <><><><> it was another TEMPORARY editor active, don't touch the ONHOLD...");
      current->focusLoosing(ev);
    }
    theEditor = nullptr;
  }
  if (editor->focusGetting(ev))
    theEditor = editor;
  else
    trace::put("   <><><><> ...the intended editor REFUSE to get focus!!???");
  // The newcomer refused, so the editor on hold is asked to take the focus again; if it refuses
  // too, it stays on hold and theEditor stays nil.
  if (!theEditor && theEditorOnHold) {
    trace::put(
        "   <><><><> STRANGE situation where theEditorOnHold <> NIL and theEditor is left NIL ?? ?? ?? ?? ?? "
        "?? ??");
    Ref<focusABLE> onHold = theEditorOnHold;
    if (onHold->focusGetting(ev)) {
      theEditor = onHold;
      theEditorOnHold = nullptr;
      trace::put("   <><><><>  ...on hold becomes again the MAIN active editor");
    } else {
      trace::put("   <><><><>  ...onHold refuse!!! gettingFocus(ev) !!!???");
    }
  }
}

void uiCanvas::bringIntoFocus() {
  if (Ref<Window> w = ParentWindow()) w->Show();
  restoreFocus();
}

void uiCanvas::restoreFocus() {
  SetFocus();
}

void uiCanvas::sleep() {
  havingBadDreams = true;
  if (beacon) beacon->switchOff();
}

void uiCanvas::wake() {
  havingBadDreams = false;
  // A closed canvas stays off: nothing may reach its sprites.
  if (cleanedUp_ || Closed()) return;
  // wake runs on every key press, so a timer that is already on is left alone.
  if (beacon && !beacon->Enabled()) beacon->switchOn();
}
