#pragma once
// The picture editor of a page object: positions read in page units, the page scrolls while the mouse is
// dragged past its edge, and every cut, clear, paste or replacement of the picture becomes one undo
// record on the document's history.

#include "canvas/undoABLE.h"
#include "framework/objects/uiBitmapEditor.h"

class bGContext;
class qelView;
class undoImageEdit;

class qelBitmapEditor : public uiBitmapEditor, public undoABLE {
 public:
  qelBitmapEditor();
  qelBitmapEditor(const Ref<bBitmap>& holder, const Ref<bPoint>& corner);

  // The record of the change in progress; it keeps the last record made, whose place it then holds
  // weakly.
  Ref<undoImageEdit> cancel;
  // The page view's own context and the view, taken at each press.
  Ref<bGContext> ctx;
  WeakRef<qelView> curView;

  void ConstructorInit() override;
  Ref<uiBitmapEditor> clone() override;
  // Refused on a canvas that shows no page view.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void cancelClose(const Ref<uiEvent>& ev, Integer kind) override;
  void cancelPrepare(const Ref<uiEvent>& ev) override;
  void cancelSetDeleted(const Ref<uiEvent>& ev, const Ref<Picture>& pic) override;
  void cancelSetInserted(const Ref<uiEvent>& ev, const Ref<Picture>& pic) override;
  // Swaps the picture kept in the record with the current one and answers the record of the swap back.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
};
