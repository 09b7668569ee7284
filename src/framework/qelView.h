#pragma once
// The page view, for now only as far as page objects and the style commands reach it: its content and
// selection, and the current style read from the selection and applied back to it. The view core
// (content loading, the object factory, clipboard, undo of style changes, scrolling, zoom, dragging)
// replaces this when it is built.

#include "canvas/uiLayer.h"
#include "foundation/someParams.h"
#include "framework/qelList.h"

class qelObject;
class uiEditor;

class qelView : public uiLayer {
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
  // Applies the style to every selected object that takes styles.
  virtual void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style);
  // The current style read from the selection, each object writing its own entries in selection order.
  virtual void recalcCurrentStyle(const Ref<uiEvent>& ev);

  // Needed by the undo records; the view core fills these in.
  // Views with several pages answer their own; this one has none: -1, and setting it does nothing.
  virtual Integer currentPage() const { return -1; }
  virtual void setCurrentPage(Integer) {}
  // Inserts into the content list at the index (-1 or past the end: at the end) and answers the index.
  virtual Integer contentObjectInsert(const Ref<qelObject>& obj, Integer index);
  virtual void contentObjectRemove(const Ref<qelObject>& obj);
  // Unselects everything, then selects the list's objects in order.
  virtual void selectReplace(const Ref<qelList>& list);

  // Needed by notes and pictures; the view core fills these in.
  // Scrolls while a drag nears the view's edge and answers whether it scrolled; this view does not scroll.
  virtual bool scrollForDragging(const Ref<uiEvent>&) { return false; }
};
