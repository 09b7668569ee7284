/*
 * Distributes the booklet's pages over printed sheets and reacts to changes of paper and layout
 * settings. P03_sheetsArrange rebuilds the sheets from pagesBySheet and rectoVerso, then has the
 * covers arranged. The setters file an undo record, change the setting and call changePhase to
 * bring the layout up to date.
 */
#include <algorithm>

#include "foundation/bGContext.h"
#include "foundation/trace.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

void plixLayoutView::P03_sheetsArrange(const Ref<uiEvent>& ev) {
  // pagesCount is the last index, so N is the number of pages and 0 for an empty booklet.
  const Integer n = pagesCount();
  const Integer N = n + 1;
  sheets.clear();
  if (infoLayout->pagesBySheet == 2 && !infoLayout->rectoVerso) {
    // An odd page count needs one more, half-filled sheet: 5 pages give (0, 1), (2, 3) and 4
    // alone.
    const Integer S = N / 2 + (N % 2 > 0 ? 1 : 0);
    trace::put(Str(S) + "  reste:" + Str(N % 2) + "  totA:" + Str(N));
    sheets.reserve(size_t(S));
    for (Integer k = 0; k < S; ++k) {
      auto s = make<layoutSheet>();
      s->page[0] = 2 * k;
      if (2 * k + 1 <= n) s->page[1] = 2 * k + 1;
      sheets.push_back(s);
      Wait::backgroundYield();
    }
  } else if (infoLayout->pagesBySheet == 2) {
    // Groups of four pages: a recto sheet (i + 3, i) and the verso sheet printed on its back (i + 1, i + 2),
    // so that the folded stack reads in order.
    for (Integer i = 0; i <= n; i += 4) {
      auto a = make<layoutSheet>();
      sheets.push_back(a);
      a->page[1] = i;
      Wait::backgroundYield();
      // A short last group leaves slots unset: 6 pages give (3, 0), (1, 2), then 4 on the right
      // and 5 on the left of its back. Recto and verso still alternate, which print relies on.
      if (i + 1 > n) break;
      auto b = make<layoutSheet>();
      sheets.push_back(b);
      b->page[0] = i + 1;
      Wait::backgroundYield();
      if (i + 2 > n) break;
      b->page[1] = i + 2;
      if (i + 3 > n) break;
      a->page[0] = i + 3;
    }
  } else {
    sheets.reserve(size_t(std::max<Integer>(0, N)));
    for (Integer i = 0; i < N; ++i) {
      auto s = make<layoutSheet>();
      s->page[0] = i;
      sheets.push_back(s);
      Wait::backgroundYield();
    }
  }
  P04_coversArrange(ev);
}

void plixLayoutView::recalcZoomPaperLayout(const Ref<uiEvent>& ev) {
  if (!printerSettings) {
    zoomScale.fill(1.0);
    curZoom = 2;
    if (ctx) ctx->z = 1.0;
    zoom = 1.0;
    changePhase(ev, 1, 0);
  } else {
    infoPaper->prepare(printerSettings, Integer(infoLayout->editingRes));
    infoLayout->preparePage(infoPaper);
    double step = 1.0;
    // Fills the steps downwards from 1.0 at index 4, so index 2, the starting zoom, is about
    // 0.444.
    for (Integer i = 4; i >= 0; --i) {
      zoomScale[size_t(i)] = step;
      step *= 0.6666666667;
    }
    curZoom = 2;
    if (ctx) ctx->z = zoomScale[2];
    zoom = zoomScale[2];
    changePhase(ev, 2, 3);
  }
  selectPage(ev, workPage());
}

void plixLayoutView::setPagesBySheets(const Ref<uiEvent>& ev, Integer n) {
  const Integer v = std::clamp<Integer>(n, 1, 2);
  if (v == infoLayout->pagesBySheet) return;
  // Phase 3 matches the changePhase call below, so undoing restarts from the same point. The
  // record must be filed before the setting changes.
  undoPrepare(ev, nullptr, 3);
  infoLayout->pagesBySheet = v;
  infoLayout->preparePage(infoPaper);
  changePhase(ev, 2, 3);
  mustRedraw(ev, 0);
}

void plixLayoutView::setRectoVerso(const Ref<uiEvent>& ev, bool both) {
  if (both == infoLayout->rectoVerso) return;
  undoPrepare(ev, nullptr, 2);
  infoLayout->rectoVerso = both;
  changePhase(ev, 2, 2);
  mustRedraw(ev, 0);
}
