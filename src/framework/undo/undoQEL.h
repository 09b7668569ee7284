#pragma once
// The base of every undo record of the document layer. Beside what the undo stack needs it remembers
// where the user was when the change was made (page view, page, zoom and scroll, selected objects, the
// caret of a focused text editor), so that undoing and redoing first bring the window back there.
// Nothing makes a plain undoQEL: each kind of change has its own subclass.

#include <vector>

#include "canvas/undoContext.h"
#include "editing/bEContext.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelList.h"

class qelView;

class undoQEL : public undoContext {
 public:
  using undoContext::undoContext;

  // Each part stays nil until first filled; the record owns its copies, editCtx only points at its editor.
  Ref<bGContext> ctx;
  Ref<qelList> sel;
  Ref<bEContext> editCtx;
  Integer viewID = 0;
  Integer pageID = 0;

  // Fills the place from the live window: a nil view changes nothing.
  virtual void snapView(const Ref<uiEvent>& ev, const Ref<qelView>& view);
  // Copies the place kept in another record; its absent parts leave ours as they are.
  virtual void snapREDO(const Ref<undoQEL>& other);
  // The place as it can still be shown now: a place held weakly is taken back, selected objects that left
  // their page are dropped, and the caret and selection ends are held inside the editor's present text.
  virtual void clampPlace();
  // An editor that keeps this record is reached again through the place (its owner among the selected
  // objects, itself in editCtx): while it keeps it, the place is held weakly, so that neither keeps the
  // other alive. Held again, the place has what still exists.
  void holdPlaceWeakly();
  void holdPlaceAgain();
  bool placeHeldWeakly() const { return placeWeak_; }

  // While one exists, the records that a change of many objects makes on that view (each object's text
  // restyled records its own step) share one copy of the selection, as long as the selection stays the
  // same, instead of copying it once per object; a record copies the shared one before changing it.
  class sharedSelection {
   public:
    explicit sharedSelection(const Ref<qelView>& view);
    ~sharedSelection();
    sharedSelection(const sharedSelection&) = delete;
    sharedSelection& operator=(const sharedSelection&) = delete;

    // How many entries of the view's selection were read to tell whether it is still the shared one.
    size_t entriesCompared() const { return compared_; }

   private:
    friend class undoQEL;
    // Whether the view's selection still holds what the shared list holds: read through once, and again
    // only when its count, its storage or its end entries have moved since.
    bool stillShared(const qelList& live);
    const qelView* view_;
    Ref<qelList> list_;
    sharedSelection* outer_;
    const qelList* seen_ = nullptr;
    const Ref<uiSprite>* seenData_ = nullptr;
    size_t seenSize_ = 0;
    const uiSprite* seenFirst_ = nullptr;
    const uiSprite* seenLast_ = nullptr;
    size_t compared_ = 0;
  };

 private:
  bool placeWeak_ = false;
  std::vector<WeakRef<uiSprite>> weakSel_;
  WeakRef<uiTextEditor> weakEd_;
  // Whether sel is the list of a sharedSelection (never changed in place); held weakly, the shared list.
  bool selShared_ = false;
  WeakRef<qelList> weakShared_;
  // sel as a list of this record's own, to be changed.
  void ownSelection();
  static inline sharedSelection* shared_ = nullptr;
};
