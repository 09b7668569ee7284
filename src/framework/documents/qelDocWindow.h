#pragma once
// The window of one document. Its only control is the canvas named "theCanvas", on which the page, the
// chrome, dialogs, tips and pop-up menus are all drawn. It turns the window's events into calls on its
// document, always with the canvas's drawing event of the moment, and answers what menu commands ask of
// a document window: the event of "now", the page view shown, the object the Edit menu asks about.

#include <optional>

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

  // A window's place (left, top) and size.
  struct Place {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
  };
  // The place the document stored, and the one the window was given for it (fitted to the screen, moved
  // off another window's title bar, then wherever the window system put it by itself from there); none
  // for a window placed otherwise.
  std::optional<Place> placeStored, placeGiven;
  Place placeNow() const;
  // The window now stands where it was given for the stored place.
  void givePlace(const Place& stored);
  // The place the document stores at its next save: the one it stored while the window stands where it was
  // given for it (the pupil neither moved nor resized it), so that opening a document changes nothing in
  // it; else where the window stands.
  Place placeToStore() const;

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
  // Where the window stood at its last move or resize; the window system moving it by itself from the
  // place given takes the place given along, which neither the program nor the pupil moving it does.
  Place placeSeen_;
  void followPlacing();
};
