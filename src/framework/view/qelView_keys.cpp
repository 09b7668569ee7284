// The keys that reach a page view: Tab, Return, Escape, Delete, digits, the scrolling keys, space, the
// developer dumps and the rest, each group in an operation of its own that a page kind can replace.

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"

namespace {
// The developer dumps write only while tracing is on.
bool tracing() {
  return trace::putplace && !trace::PUTTRACEOFF;
}

Ref<uiCanvas> canvasOf(const Ref<uiEvent>& ev) {
  return ev ? ev->stage.lock() : Ref<uiCanvas>();
}
}  // namespace

bool qelView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const Integer c = key.empty() ? 0 : Asc(key);
  switch (c) {
    case 9:
      return keyDown09tab(ev, key, 9);
    case 10:
    case 13:
      return keyDown1013return(ev, key, c);
    case 27:
      return keyDown27esc(ev, key, 27);
    case 8:
    case 127:
      return keyDown08127delete(ev, key, c);
    case 1:
    case 4:
    case 11:
    case 12:
      return keyDown1_4_11_12scroll(ev, key, c);
    case 32:
      return keyDown32space(ev, key, 32);
    default:
      break;
  }
  if (c >= 48 && c <= 57) return keyDown48to57numbers(ev, key, c);
  // The developer dumps: always taken by the page, written out only while tracing is on (a dump of the
  // whole store is not made for nobody to read).
  if (c == '.' || c == ':' || c == ';') {
    if (!tracing()) return true;
    if (c == '.') {
      if (Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>()) store->dump();
    } else if (c == ':') {
      content().objects()->dump("  ");
    } else if (Ref<qelObject> first = content().selection->getObj(0)) {
      first->dump("");
    }
    return true;
  }
  trace::put("qelView.keyDown: key code " + Str(c));
  return keyDownUnmanaged(ev, key, c);
}

bool qelView::keyDown09tab(const Ref<uiEvent>& ev, const String&, Integer) {
  Ref<uiCanvas> canvas = canvasOf(ev);
  return selectAndOpenNextEditor(ev, canvas ? cast<uiEditor>(canvas->theEditor) : Ref<uiEditor>());
}

bool qelView::keyDown1013return(const Ref<uiEvent>& ev, const String&, Integer) {
  if (content().selection->uBound() != 0) return false;
  Ref<qelObject> o = content().selection->getObj(0);
  if (!o) return false;
  Ref<uiEditor> editor = o->hasEditor();
  Ref<uiCanvas> canvas = canvasOf(ev);
  if (!editor || !canvas) return false;
  if (canvas->theEditor == editor) {
    canvas->activateEditor(ev, nullptr, false);
    toolForce(ev, theTools::theToolSelecting);
  } else {
    canvas->activateEditor(ev, editor, false);
    toolForce(ev, theTools::theToolEditing);
  }
  return true;
}

bool qelView::keyDown27esc(const Ref<uiEvent>& ev, const String&, Integer) {
  Ref<uiCanvas> canvas = canvasOf(ev);
  if (!canvas || !canvas->theEditor)
    selectClear(ev);
  else
    canvas->activateEditor(ev, nullptr, false);
  toolForce(ev, theTools::theToolSelecting);
  return true;
}

bool qelView::keyDown08127delete(const Ref<uiEvent>& ev, const String&, Integer) {
  if (content().selection->uBound() < 0) return false;
  if (!clipClear(ev)) trace::put("qelView.keyDown08127delete: the selection was not cleared");
  return true;
}

bool qelView::keyDown48to57numbers(const Ref<uiEvent>& ev, const String& key, Integer) {
  Ref<uiSprite> tool = theTools::curTool();
  return tool ? tool->keyDown(ev, key) : false;
}

bool qelView::keyDown1_4_11_12scroll(const Ref<uiEvent>& ev, const String&, Integer code) {
  switch (code) {
    case 1:
    case 4:
      // Home and End keep the page where it is.
      mustRedraw(ev, 0);
      return true;
    case 11:
      scrollDeltaPage(ev, nullptr, -1, 1);
      mustRedraw(ev, 0);
      return true;
    case 12:
      scrollDeltaPage(ev, nullptr, 1, 1);
      mustRedraw(ev, 0);
      return true;
    default:
      return false;
  }
}

bool qelView::keyDown32space(const Ref<uiEvent>&, const String&, Integer) {
  // The space bar's part is the hand tool while it is held, not a key press.
  return true;
}

bool qelView::keyDownUnmanaged(const Ref<uiEvent>& ev, const String& key, Integer) {
  if (Ref<uiSprite> tool = theTools::curTool()) return tool->keyDown(ev, key);
  Ref<uiSprite> shown = spriteVisible();
  return shown ? shown->keyDown(ev, key) : false;
}

Ref<qelObject> qelView::getNextObject(const Ref<uiEvent>&, const Ref<qelObject>& obj) {
  const std::vector<Ref<uiSprite>>& list = content().objects()->spList;
  if (list.empty()) return nullptr;
  size_t next = 0;
  if (obj) {
    Integer i = -1;
    if (nextObjectHint_ < list.size() && list[nextObjectHint_].get() == obj.get())
      i = Integer(nextObjectHint_);
    else
      i = content().objects()->has(obj);
    if (list.size() == 1) return i == 0 ? Ref<qelObject>() : cast<qelObject>(list[0]);
    next = size_t(i + 1) < list.size() ? size_t(i + 1) : 0;
  }
  nextObjectHint_ = next;
  return cast<qelObject>(list[next]);
}
