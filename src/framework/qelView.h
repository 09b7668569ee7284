#pragma once
// The page view, for now only as far as page objects and the style commands reach it: its content and
// selection, and the current style read from the selection and applied back to it. The view core
// (content loading, the object factory, clipboard, undo of style changes, scrolling, zoom, dragging)
// replaces this when it is built.

#include <vector>

#include "canvas/uiLayer.h"
#include "canvas/undoABLE.h"
#include "foundation/someParams.h"
#include "framework/qelList.h"

class qelObject;
class uiEditor;
class undoDrag;
class undoInsert;
class undoQEL;
class undoStyle;

class qelView : public uiLayer, public undoABLE {
 public:
  // The page's objects in drawing order.
  Ref<qelList> content = make<qelList>();
  Ref<qelList> selection = make<qelList>();
  // The style of the selection; nil until asked for, dropped whenever the selection's style may have
  // changed (drawing the page, applying a style), so the next look reads it again.
  Ref<someParams> currentStyle;

  // The number of the view's store identifier; this view has no record yet: 0.
  virtual Integer pID() const { return 0; }
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Scrolls the rectangle and the editor's caret into sight; this view does not scroll yet: false.
  virtual bool scrollForEditor(const Ref<uiEvent>& ev, const Ref<bRect>& r, const Ref<uiEditor>& editor);
  // Merges the current style into the bag (a new one when nil) and answers it.
  virtual Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag);
  // Applies the style to the text part being edited, then to every selected object that takes styles,
  // recording the selection's former styles as one change.
  virtual void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style);
  // The current style read from the selection, each object writing its own entries in selection order.
  virtual void recalcCurrentStyle(const Ref<uiEvent>& ev);

  // Needed by the undo records; the view core fills these in.
  // The drag in progress.
  Ref<undoDrag> cancelDrag;
  // Scrolls while a drag nears an edge; answers whether it scrolled. This view does not scroll: false.
  virtual bool scrollForDragging(const Ref<uiEvent>&) { return false; }
  // Views with several pages answer their own; this one has none: -1, and setting it does nothing.
  virtual Integer currentPage() const { return -1; }
  virtual void setCurrentPage(Integer) {}
  // Inserts into the content list at the index (-1 or past the end: at the end) and answers the index.
  virtual Integer contentObjectInsert(const Ref<qelObject>& obj, Integer index);
  virtual void contentObjectRemove(const Ref<qelObject>& obj);
  // Moves a held object to that index of the content list.
  virtual void contentObjectReorder(const Ref<qelObject>& obj, Integer index);
  // The follow-up once objects were inserted (true) or removed; nothing here.
  virtual void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted);
  // Unselects everything, then selects the list's objects in order.
  virtual void selectReplace(const Ref<qelList>& list);
  // Inserts at the end of the content, each selected alone unless it refuses, as one undoable change.
  virtual void actionInsert(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label);
  virtual void actionInsertMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                                const String& label);
  // Removes as one undoable change; every index is taken before any object goes.
  virtual void actionRemove(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label);
  virtual void actionRemoveMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                                const String& label);
  // A drag of the selection begins: recorded at once when at least one object may move.
  virtual void toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& obj);
  virtual void toolSelectDragAddObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj);
  // Reverses a record of this view and answers the reverse; nil for a record it does not know.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
  virtual Ref<undoDrag> undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record);
  virtual Ref<undoInsert> undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record);
  virtual Ref<undoStyle> undoSTY(const Ref<uiEvent>& ev, const Ref<undoStyle>& record);
};
