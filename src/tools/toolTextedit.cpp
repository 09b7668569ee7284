/*
 * A press is routed by what lies under it: an object with an editor, an editor itself, or anything
 * else. In the first two cases the canvas activates the editor and the event's target names the
 * sprite that takes the press over; otherwise the selection is cleared and no editor stays active.
 */
#include "tools/toolTextedit.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

namespace {
// The selection is set first, because selectionToFront works on what it holds.
void selectAloneInFront(const Ref<qelView>& view, const Ref<qelObject>& object) {
  view->selectAddAlone(view->respConcerned(object));
  view->selectionToFront(view->content().selection);
}
}  // namespace

bool toolTextedit::mouseDown(const Ref<uiEvent>& click) {
  Ref<qelView> view = qelToolUtils::pageViewOf(click);
  if (!view) return false;
  Ref<uiCanvas> canvas = click->stage.lock();
  if (auto object = cast<qelObject>(click->sp)) {
    Ref<uiEditor> editor = object->hasEditor();
    // Refused before anything changes, so pressing an object without an editor leaves selection
    // and focus alone.
    if (!editor) return false;
    selectAloneInFront(view, object);
    canvas->activateEditor(click, editor, false);
    // The object is offered the press before its editor. Whichever gets it must be the target, and
    // the editor's own answer decides the second case.
    if (object->mouseDown(click)) {
      click->target = object;
      return true;
    }
    click->target = editor;
    return editor->mouseDown(click);
  }
  if (auto editor = cast<uiEditor>(click->sp)) {
    // An editor whose owner is no page object skips the selection but is activated all the same.
    if (auto owner = cast<qelObject>(editor->resp.lock())) selectAloneInFront(view, owner);
    click->target = editor;
    canvas->activateEditor(click, editor, false);
    return editor->mouseDown(click);
  }
  // Empty space (or a sprite that is neither): editing ends; the tool keeps the press, so its drag and
  // release do nothing.
  view->selectClear(click);
  canvas->activateEditor(click, nullptr, false);
  return true;
}

void toolTextedit::mouseEnter(const Ref<uiEvent>& over) {
  Ref<uiSprite> sp = over->sp;
  Ref<uiCanvas> canvas = over->stage.lock();
  // Both sides are compared as uiSprite pointers. Testing sp first keeps a missing editor from
  // counting as focused over empty space.
  const bool focused = canvas && sp && dynamic_cast<uiSprite*>(canvas->theEditor.get()) == sp.get();
  if (!sp || focused || cast<uiEditor>(sp) || cast<qelObject>(sp))
    qelToolUtils::showCursor(over, theCursorUTILS::cursTexte);
}

void toolTextedit::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void toolTextedit::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void toolTextedit::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (Ref<qelView> view = qelToolUtils::pageViewOf(over)) view->toolDoubleClicEdit(over);
}
