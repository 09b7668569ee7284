#pragma once
// The rich-text editor of the page layer, and the base of every text part of a page object. It turns the
// editor's undo hooks into text-edit records (a run of typing, or of deleting, is one record), undoes and
// redoes them on its own text, and reads the mouse in page units of the view under it.

#include "canvas/undoABLE.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"

class qelView;
class undoTextEdit;

class qelTextEditor : public uiTextEditor, public undoABLE {
 public:
  qelTextEditor();
  qelTextEditor(const Ref<textPresenter>& text, const Ref<bPoint>& location, Integer align);

  // The record being grouped; nil when none is open.
  Ref<undoTextEdit> cancel;
  // The page view's own context, taken at each press, so that scrolling during a drag is seen.
  Ref<bGContext> ctx;
  // The view under the editor at the last press; the view owns its objects, so only a back reference.
  WeakRef<qelView> curView;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  Ref<uiTextEditor> clone() override;
  void cancelClose(const Ref<uiEvent>& ev, Integer kind) override;
  void cancelCloseInsert(const Ref<uiEvent>& ev, Integer position) override;
  void cancelCloseDelete(const Ref<uiEvent>& ev, Integer position) override;
  void cancelPrepare(const Ref<uiEvent>& ev, Integer position) override;
  void cancelSetDeleted(const Ref<uiEvent>& ev, const Ref<textObj>& removed) override;
  void cancelKeyDel(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited) override;
  void cancelKeyAdd(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited) override;
  void cancelSetInserted(const Ref<uiEvent>& ev, const Ref<textObj>& inserted) override;

  // Reverses a text record of this editor and answers the record that reverses it again.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
  bool recordIsOpen() const override { return cancel != nullptr; }
  // The records of typing made so far, for tests that count them.
  static inline size_t recordsMade = 0;
  // Hands the open record to the document's history, once.
  virtual void cancelRegister(const Ref<uiEvent>& ev);

 private:
  // The open record holds its place weakly (the place leads back to this editor); closed, it holds it
  // again and this editor lets it go.
  void closeOpenRecord();
};
