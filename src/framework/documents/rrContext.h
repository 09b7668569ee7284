#pragma once
// A saved place in a document: which page view and which of its pages, the view's zoom and scroll, the
// selected objects and the caret or selected text of a text editor. It is filled by its owner and jumped
// to on request, any number of times; jumping does not change it. Each part is the place's own copy
// (the text context still names the caller's editor).

#include "editing/bEContext.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelList.h"
#include "framework/view/bVContext.h"

class qelView;
class uiEvent;
class uiTextEditor;
class textLocator;

class rrContext : public Object {
 public:
  // Scroll offsets and zoom.
  Ref<bGContext> ctx;
  // The caret or selection in one text editor; nil when the place holds no text position.
  Ref<bEContext> editCtx;
  // The selected objects (the same objects, in a list of the place's own).
  Ref<qelList> sel;
  // The view's identifier number and its current page.
  Ref<bVContext> viewInfo;

  // The whole state of the view now, with the text editor that has the focus in the event's canvas.
  // Nothing without a view.
  virtual void snapAllViewState(const Ref<uiEvent>& ev, const Ref<qelView>& view);
  // Copies the other place's present parts; its absent parts leave these as they are.
  virtual void becomes(const Ref<rrContext>& other);
  // Takes the document of the event's window to the place. A place without its view pair or its text
  // context, a window that is not a document's, or a view the document no longer has: nothing happens.
  virtual void jumpNow(const Ref<uiEvent>& ev);
  // Sets the four fields from the values given; each absent value clears its field.
  virtual void snapThese(const Ref<qelView>& view, const Ref<bGContext>& gctx, const Ref<qelList>& list,
                         const Ref<bEContext>& ectx);
  // The text context becomes a caret at start (no end) or the selection from start to end in the editor.
  virtual void snapThisTextLocations(const Ref<uiTextEditor>& editor, const Ref<textLocator>& start,
                                     const Ref<textLocator>& end);
};
