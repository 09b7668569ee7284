/*
 * Runs the booklet layout step by step, from the paper setup through the text copy and its re-wrap
 * to the filling of the pages. Each call of nextFrame does one step, and the steps hand their
 * results on through textFormated, textPointer and the page list. The text is a clone, so its
 * width can change without touching the manuscript. The flow fills the existing pages in order,
 * then either drops the plain pages left over or adds new ones until the text is placed.
 */
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "platform/Clock.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pBitmap.h"
#include "study/document/plixDocument.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

// A negative phase becomes 0. The draw count restarts with each change, and any phase but the idle
// one shows the busy cursor; without an event the cursor stays as it is.
void plixLayoutView::changePhase(const Ref<uiEvent>& ev, Integer newPhase, Integer countdown) {
  phase = std::max<Integer>(0, newPhase);
  frame = 0;
  toDo = countdown;
  if (!ev) return;
  if (Ref<uiCanvas> canvas = ev->stage.lock())
    canvas->cursor(phase == 1 ? Ref<MouseCursor>() : theCursorUTILS::cursChrono());
}

void plixLayoutView::nextFrame(const Ref<uiEvent>& ev) {
  switch (phase) {
    case 0:
      if (frame != 0) P00_printerSetup(ev, false);
      break;
    case 3:
      P00_printerSetup(ev, true);
      break;
    case 1:
      if (justSelectedByTool) {
        scrollForEditor(ev, justSelectedByTool->getBounds(), nullptr);
        // Cleared so that the page is scrolled to once and the user can then scroll away from it.
        justSelectedByTool = nullptr;
      }
      break;
    case 2:
      switch (toDo) {
        case 4:
          P00_textInit(ev);
          break;
        case 3:
          P01_textResize(ev);
          break;
        case 2:
          P02_pagesArrange(ev);
          break;
        case 1:
          P03_sheetsArrange(ev);
          break;
        case 0:
          finishedLoading = true;
          changePhase(ev, 1, 0);
          selectPage(ev, workPage());
          mustRedraw(ev, 0);
          // Returns before the countdown is lowered, as changePhase has just set it to 0.
          return;
        default:
          break;
      }
      // A start at 4 thus takes five frames, 4 to 0, and a start at 3 takes four.
      --toDo;
      mustRedraw(ev, 0);
      break;
    default:
      trace::pyt(1, "UNKOWN PHASE : * * * * * : " + Str(phase));
      break;
  }
}

void plixLayoutView::P00_printerSetup(const Ref<uiEvent>& ev, bool force) {
  if (force || !printerSettings) {
    paperSetup(ev);
  } else if (!(infoPaper && infoPaper->editingRes > 0)) {
    // Settings restored with the document: the paper and the page sizes come from them before the layout
    // starts, as a page setup would give them.
    recalcZoomPaperLayout(ev);
  }
  // The setup can end without settings; the view then goes idle with its message instead of
  // starting a layout.
  if (!printerSettings) {
    finishedLoading = true;
    // Otherwise the countdown starts at 4 to fetch the text, or at 3 when a copy is already held.
    changePhase(ev, 1, 0);
  } else if (!textFormated) {
    changePhase(ev, 2, 4);
  } else {
    changePhase(ev, 2, 3);
  }
}

void plixLayoutView::P00_textInit(const Ref<uiEvent>& ev) {
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  Ref<plixEditView> edit = doc ? cast<plixEditView>(doc->editView) : nullptr;
  const double start = Microseconds();
  // Dropped first, so that a missing manuscript leaves null and not an outdated copy; the later
  // steps accept null.
  textFormated = nullptr;
  if (!edit || !edit->thePage || !edit->thePage->myEditor || !edit->thePage->myEditor->src) {
    trace::put("plixLayoutView.P00_textInit: no manuscript text");
    return;
  }
  textFormated = edit->thePage->myEditor->src->clone();
  textFormated->wrap = true;
  textFormated->ctx = ctx;
  // No page width equals -1, so P01_textResize is sure to wrap a new copy.
  textFormated->width = -1;
  trace::put(Str((Microseconds() - start) / 1000) + " ms (text clone)");
}

void plixLayoutView::P01_textResize(const Ref<uiEvent>&) {
  // Re-wrapping is skipped when the width is unchanged, as after a switch between one and two
  // sides that leaves the column alone.
  if (!textFormated || textFormated->width == infoLayout->pageWidth) return;
  const double start = Microseconds();
  textFormated->width = infoLayout->pageWidth;
  textFormated->recalcWrapOrWidth(false);
  trace::put(Str((Microseconds() - start) / 1000) + " ms (text resize)");
}

void plixLayoutView::P02_pagesArrange(const Ref<uiEvent>& ev) {
  // This is the shared locator itself and not a copy; drawVisible hands the same object to the
  // pages.
  Ref<textLocator> loc = textPointer;
  loc->src = textFormated;
  loc->ch = 1;
  loc->pgiNo = 0;
  loc->wrapLine = 0;
  // In this flow inactive means that text is still to be placed; calcPage is expected to clear it
  // on the page where the text ends.
  loc->inactive = true;
  const bool rv = infoLayout->rectoVerso;
  bool side = false;
  Integer last = pagesCount();
  // Side, then rectangles, then text: each call needs what the one before has set. With rectoVerso
  // on, pages 0, 1, 2 become recto, verso, recto; otherwise all are recto.
  auto place = [&](const Ref<layoutPage>& p) {
    p->isVerso = rv && side;
    p->prepareRect(infoLayout);
    side = !side;
    p->calcPage(ev, textFormated, loc);
  };
  Integer i = 0;
  for (; i <= last; ++i) {
    place(pages(i));
    if (!loc->inactive) break;
    Wait::backgroundYield();
  }
  if (!loc->inactive) {
    Integer j = i + 1;
    while (j <= last) {
      Ref<layoutPage> p = pages(j);
      // Past the end of the text only style-0 pages without a picture go. After a removal j stays,
      // since the next page slides into its place: with page 3 removed, the former page 4 is now
      // at 3.
      if (p->layStyle == 0 && !(p->myImage && p->myImage->pic)) {
        pagesRemove(j);
        --last;
      } else {
        place(p);
        ++j;
      }
      Wait::backgroundYield();
    }
    return;
  }
  // Without a text copy nothing can be placed: the booklet keeps its pages.
  if (!textFormated) return;
  while (loc->inactive && !Wait::userCancelled()) {
    // Kept to compare after the page is filled: an unmoved position means the page took nothing,
    // and the loop would not end by itself.
    const Integer paragraph = loc->pgiNo, line = loc->wrapLine;
    place(gimmeFreshPage());
    if (loc->inactive && loc->pgiNo == paragraph && loc->wrapLine == line) {
      // A line taller than a whole column fits on no page: more pages would take nothing either.
      trace::put("plixLayoutView.P02_pagesArrange: a line of paragraph " + Str(paragraph) +
                 " is taller than a page; the text from there on is not placed");
      break;
    }
    Wait::backgroundYield();
  }
}
