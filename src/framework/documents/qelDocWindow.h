#pragma once
// The window of one document. Its only control is the canvas named "theCanvas", on which the page, the
// chrome, dialogs, tips and pop-up menus are all drawn. It turns the window's events into calls on its
// document, always with the canvas's drawing event of the moment, and answers what menu commands ask of
// a document window: the event of "now", the page view shown, the object the Edit menu asks about.

#include "editing/clipABLE.h"
#include "platform/Window.h"

class qelDocument;
class qelView;
class uiCanvas;
class uiEditor;
class uiEvent;

class qelDocWindow : public Window {
 public:
  // A new document window with its canvas, titled "Untitled", known to the window factory; not shown.
  static Ref<qelDocWindow> create();

  // The document shown; it owns the window, so the window only points back. Nil after the close.
  WeakRef<qelDocument> theDocument;
  // An empty editor that refuses every clipboard command, made when first needed.
  Ref<uiEditor> phonyCliper;

  // The control named "theCanvas" (emptied by the close).
  Ref<uiCanvas> theCanvas() const;

  // The canvas's drawing event, refreshed with the mouse position now; nil without a canvas.
  virtual Ref<uiEvent> evDraw();
  // Styles the selection of the page view with the paragraph alignment; false without a page view.
  virtual bool setAlignment(Integer alignment);
  // Whose selection the Edit menu consults: the focused editor when it takes clipboard commands, else the
  // page view, else the refusing empty editor.
  virtual Ref<clipABLE> theClipable();
  // The page view installed on the canvas, or nil.
  virtual Ref<qelView> theView();

 protected:
  void eventActivate() override;
  void eventDeactivate() override;
  // The document's save question; true keeps the window open.
  bool eventCancelClose(bool appQuitting) override;
  void eventClose() override;
  void eventResized() override;
  void eventMoved() override;

 private:
  // Closes a pop-up menu open on the canvas.
  void closePopup(const Ref<uiEvent>& ev);
};
