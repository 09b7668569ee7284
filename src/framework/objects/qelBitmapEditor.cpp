/*
 * Adapts the base picture editor to a page view and to undo. A press stores the view and its
 * context, which the drag then uses to scroll and to convert the mouse position. An edit passes
 * through cancelPrepare, which starts a record, cancelSetDeleted, which gives it the earlier
 * picture, and cancelClose, which names it and hands it to the history. undo puts a record's
 * picture back and returns a second record holding the picture it replaced, so passing that one in
 * swaps them again.
 */
#include "framework/objects/qelBitmapEditor.h"

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undoImageEdit.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"

namespace {
Ref<qelView> pageViewOf(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? cast<qelView>(stage->theWorld) : nullptr;
}
}  // namespace

qelBitmapEditor::qelBitmapEditor() {
  toolSheep = true;
}

qelBitmapEditor::qelBitmapEditor(const Ref<bBitmap>& holder, const Ref<bPoint>& corner)
    : uiBitmapEditor(holder, corner) {
  toolSheep = true;
}

void qelBitmapEditor::ConstructorInit() {
  uiBitmapEditor::ConstructorInit();
  toolSheep = true;
}

Ref<uiBitmapEditor> qelBitmapEditor::clone() {
  Ref<qelBitmapEditor> copy = make<qelBitmapEditor>();
  copy->becomes(selfRef(this));
  return copy;
}

bool qelBitmapEditor::mouseDown(const Ref<uiEvent>& ev) {
  Ref<qelView> view = pageViewOf(ev);
  // Refused before curView and ctx are touched, so they keep the values of the last accepted
  // press.
  if (!view) return false;
  curView = view;
  ctx = view->ctx;
  ui::mouse2world(ev, ctx);
  return uiBitmapEditor::mouseDown(ev);
}

void qelBitmapEditor::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (evNow->still) return;
  // The view is held weakly: once it is gone the drag goes on without scrolling.
  if (Ref<qelView> view = curView.lock())
    if (view->scrollForDragging(evNow)) mustRedraw(evNow, 0);
  // Converted after the scroll, so the context is read as the scroll left it.
  ui::mouse2world(evNow, ctx);
  uiBitmapEditor::mouseDrag(evClick, evNow);
}

void qelBitmapEditor::cancelPrepare(const Ref<uiEvent>& ev) {
  // The record kept so far is the history's alone from now on.
  if (cancel) cancel->holdPlaceAgain();
  cancel = make<undoImageEdit>(selfRef(this));
  cancel->undoDescription = generalUtils::MU("undoImaEdit");
  cancel->deled = nullptr;
  cancel->snapView(ev, pageViewOf(ev));
  // Kept by this editor, the record holds its place weakly: the place leads back here.
  cancel->holdPlaceWeakly();
}

void qelBitmapEditor::cancelSetDeleted(const Ref<uiEvent>&, const Ref<Picture>& pic) {
  if (cancel) cancel->deled = pic;
}

void qelBitmapEditor::cancelSetInserted(const Ref<uiEvent>&, const Ref<Picture>&) {}

void qelBitmapEditor::cancelClose(const Ref<uiEvent>& ev, Integer kind) {
  if (!cancel) return;
  switch (kind) {
    case kindCut:
      cancel->undoDescription = generalUtils::MU("undoImaCut");
      break;
    case kindPaste:
      cancel->undoDescription = generalUtils::MU("undoImaPas");
      break;
    case kindClear:
      cancel->undoDescription = generalUtils::MU("undoImaDel");
      break;
    default:
      // The description set by cancelPrepare stays.
      break;
  }
  // The editor keeps its reference after the hand-over, which lets undo recognise this record
  // later.
  undos::doAdd(ev, cancel);
}

Ref<undoContext> qelBitmapEditor::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  Ref<qelView> view = pageViewOf(ev);
  Ref<undoImageEdit> record = cast<undoImageEdit>(change);
  // An editor left without a holder has nowhere to put the picture back.
  if (!view || !record || !bitmap) return nullptr;
  Ref<undoImageEdit> reverse = make<undoImageEdit>(selfRef(this));
  reverse->snapView(ev, view);
  reverse->undoDescription = record->undoDescription;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->activateEditor(ev, nullptr, false);
  // The current picture must be saved before the next line replaces it.
  reverse->deled = bitmap->pic;
  // The holder gets a duplicate, so later drawing in it leaves the record's picture unchanged.
  bitmap->pic = mathAndGraphics::duplicatePicture(record->deled, true, false);
  blinkVisible = true;
  blink = 0;
  winFactory::doViewActivate(ev, record);
  // This editor still owns the record, so a strong place would make the two keep each other alive.
  if (record == cancel) cancel->holdPlaceWeakly();
  recalc(ev);
  mustRedraw(ev, 0);
  return reverse;
}
