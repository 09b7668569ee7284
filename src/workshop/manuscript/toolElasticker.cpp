/*
 * Turns one mouse press into a placed elasticker. The pressed sprite is resolved to a manuscript
 * page's text editor, the press is converted into a text location, and the held elasticker or a
 * newly made one goes to the edit view's actionInsert. A press on nothing and a placement both
 * force the editing tool back, while a press on some other sprite leaves the current tool as it
 * is.
 */
#include "workshop/manuscript/toolElasticker.h"

#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "text/textLocator.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixPage.h"

bool toolElasticker::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<plixEditView> view = canvas ? cast<plixEditView>(canvas->theWorld) : nullptr;
  if (!view) return false;
  if (!ev->sp) {
    view->setFloatSticker(nullptr);
    view->toolForce(ev, theTools::theToolEditing);
    return false;
  }
  Ref<uiTextEditor> editor;
  // The press may land on the text or on the page around it. A text editor counts when its resp is
  // a plixPage, so one belonging to another kind of object is refused.
  if (Ref<uiTextEditor> t = cast<uiTextEditor>(ev->sp)) {
    if (cast<plixPage>(t->resp.lock())) editor = t;
  } else if (Ref<plixPage> p = cast<plixPage>(ev->sp)) {
    editor = cast<uiTextEditor>(p->hasEditor());
  }
  if (!editor) return false;
  // The event must be in world coordinates before loc2char reads it.
  if (view->ctx) ui::mouse2world(ev, view->ctx);
  auto where = make<textLocator>();
  editor->loc2char(ev, where);
  editor->extendSelection(where, nullptr, 0);
  Ref<plixElasticker> e = view->floatSticker();
  if (e) {
    // Once stuck, the elasticker must stop being the floating one, or the next click would move it
    // again.
    e->stickOnPage(where);
    view->setFloatSticker(nullptr);
  } else {
    e = view->newElastickerObject(ev, where);
  }
  view->actionInsert(ev, e, generalUtils::MU("undoApplEla"));
  view->toolForce(ev, theTools::theToolEditing);
  mustRedraw(ev, 0);
  return false;
}
