// Find-next over the text editors of the current page, object after object in content order, wrapping
// from the last to the first, until the find comes back to its first result.

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/SearchLocator.h"
#include "study/document/plixDocument.h"

namespace {

// An object may have an editor of another sort; the cast turns that into nil, so callers see only
// text editors.
Ref<uiTextEditor> findEditorOf(const Ref<qelObject>& o) {
  return o ? cast<uiTextEditor>(o->hasEditor()) : nullptr;
}

void findFocus(const Ref<uiCanvas>& canvas) {
  if (canvas) canvas->bringIntoFocus();
}

// The editor's whole text, paragraphs joined by carriage returns.
Integer findIn(const Ref<uiTextEditor>& ed, const String& s, Integer from) {
  // Positions count from 1 and 0 means no hit. Raising the start to 1 lets callers pass 0 for
  // "from the beginning".
  return ed ? InStr(std::max<Integer>(1, from), ed->text(), s) : 0;
}

}  // namespace

void plixDocument::findTextBegin(const Ref<uiEvent>& ev, const Ref<SearchLocator>& cursor,
                                 const Ref<SearchLocator>& end) {
  if (!cursor || !end) return;
  Ref<uiCanvas> canvas = theCanvas();
  Ref<uiTextEditor> open = canvas ? cast<uiTextEditor>(canvas->theEditor) : nullptr;
  if (open) {
    end->snap(open, open->chBegin);
    // The caret is kept a second time in pgiNo because findTextSearch overwrites end->ch with the
    // position of its first result. pgiNo is what puts the caret back when the find ends.
    end->pgiNo = end->ch;
    trace::put("Starting search - with an editor OPENED (search will end at) = " + end->toStr());
  } else {
    Ref<qelView> page = view();
    Ref<qelObject> first = page ? page->getNextObject(ev, nullptr) : nullptr;
    if (!first) {
      findFocus(canvas);
      return;
    }
    Ref<qelObject> o = first;
    while (!findEditorOf(o)) {
      o = page->getNextObject(ev, o);
      // The walk has come full circle, or run out of objects, without meeting a text editor; the
      // test after the loop then leaves both places without a new editor.
      if (!o || o == first) break;
      if (Wait::userCancelled()) {
        findFocus(canvas);
        return;
      }
      Wait::backgroundYield();
    }
    Ref<uiTextEditor> ed = findEditorOf(o);
    if (!ed) {
      findFocus(canvas);
      return;
    }
    end->ch = 1;
    // -999 records that no editor was open, so the end of the find clears the selection instead of
    // restoring a caret.
    end->pgiNo = -999;
    end->snap(ed);
    end->resp = o;
    trace::put("Starting search - with editor = NIL (search will end at) = " + end->toStr());
  }
  // findTextSearch looks from ch + 1, so stepping back by one makes the caller's own position
  // count: 5 becomes 4, and the search starts at 5.
  cursor->ch = cursor->ch - 1;
  cursor->editor = end->editor;
  cursor->resp = end->resp;
  cursor->inactive = false;
  // An inactive end marker means that no first result has been recorded yet.
  end->inactive = true;
  findFocus(canvas);
}

bool plixDocument::findTextSearch(const Ref<uiEvent>& ev, const String& s, const Ref<SearchLocator>& cursor,
                                  const Ref<SearchLocator>& end) {
  Ref<uiCanvas> canvas = theCanvas();
  Ref<qelView> page = view();
  auto giveUp = [&canvas](bool beep) {
    if (beep) trace::beepError();
    findFocus(canvas);
    return true;
  };
  if (!cursor || !end || !cursor->editor || !page) {
    giveUp(true);
    if (canvas) canvas->pleaseRedraw(2);
    return true;
  }
  bool done = false;
  Ref<qelObject> obj = cursor->resp;
  Ref<uiTextEditor> ed = cursor->editor;
  Integer pos = findIn(ed, s, cursor->ch + 1);
  // The walk gives up after one full turn over the page, even when the object it would stop at has left
  // the page meanwhile.
  const Integer turn = page->content().objects() ? page->content().objects()->uBound() + 1 : 0;
  Integer stepped = 0;
  do {
    if (Wait::userCancelled()) return giveUp(false);
    // The first pass of a find records where it started, even when that is 0 for no hit. Say
    // object A has no hit and B has one at 5: the first call stores 0 for A and shows B. The next
    // call finds nothing more in B, walks round to A, gets 0 again, and that match with the stored
    // 0 ends the find.
    if (end->inactive) {
      end->ch = pos;
      end->inactive = false;
    } else if (obj == end->resp && pos == end->ch) {
      done = true;
    }
    // This comes after the test for the end, so a hit equal to the first result leaves with done
    // set and is not shown again.
    if (pos > 0) break;
    if (!done) {
      ed = nullptr;
      do {
        if (Wait::userCancelled()) return giveUp(false);
        obj = page->getNextObject(ev, obj);
        if (!obj || ++stepped > turn) {
          obj = nullptr;
          break;
        }
        if (Ref<uiTextEditor> e = findEditorOf(obj)) {
          // A newly reached editor is searched from its beginning, not from the position left by
          // the previous one.
          cursor->ch = 0;
          ed = e;
        }
        Wait::backgroundYield();
      } while (obj != end->resp && !ed);
      // Either the walk ran out of objects or it returned to the starting object and found its
      // text editor gone; both end the find with a beep.
      if (!ed) return giveUp(true);
      cursor->editor = ed;
      cursor->resp = obj;
      pos = findIn(ed, s, cursor->ch);
    }
    Wait::backgroundYield();
  } while (!done);

  if (!done) {
    page->selectAddAlone(page->respConcerned(obj));
    // The editor is activated only when it is not already the open one.
    if (canvas && canvas->theEditor != Ref<focusABLE>(ed)) canvas->activateEditor(ev, ed, false);
    cursor->ch = pos + 1;
    ed->chBegin->setCH(pos);
    // The end lies just after the hit: three letters found at 10 are selected from 10 to 13.
    ed->chEnd->setCH(pos + Len(s));
    ed->selectText(ev, ed->chBegin, ed->chEnd);
  } else if (end->pgiNo == -999) {
    page->selectClear(ev);
    if (canvas) canvas->activateEditor(ev, nullptr, false);
  } else {
    Ref<uiTextEditor> e = end->editor;
    page->selectAddAlone(page->respConcerned(end->resp));
    if (canvas && canvas->theEditor != Ref<focusABLE>(e)) canvas->activateEditor(ev, e, false);
    // Both ends go to the remembered caret, which leaves no text selected.
    e->chBegin->setCH(end->pgiNo);
    e->chEnd->setCH(end->pgiNo);
    e->chEnd->inactive = true;
    ed = e;
  }
  // ed is set on each path that gets here, since the paths that lose the editor have already
  // returned.
  ed->checkLocatorRefresh();
  page->scrollForEditor(ev, nullptr, ed);
  findFocus(canvas);
  if (canvas) canvas->pleaseRedraw(2);
  return done;
}
