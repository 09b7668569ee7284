/*
 * Creates or drops the two covers as the settings ask, places them on sheets of their own and
 * draws those sheets. P04_coversArrange builds this state in order: the covers, then coverSheet,
 * then the totals in information; the drawing methods only read it. On a cover sheet page[0] and
 * page[1] are flags for the back and the front cover, 1 when present, and not page indexes as on
 * the booklet's sheets. The switches here rerun that step alone, without flowing the text again.
 */
#include "foundation/generalUtils.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/plixDocument.h"
#include "workshop/booklet/layoutBack.h"
#include "workshop/booklet/layoutCover.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

using generalUtils::MU;

// A cover that does not exist is skipped. The cast gives null when the event's document is of
// another class, and that null is passed on to the covers.
void plixLayoutView::prepareCovers(const Ref<uiEvent>& ev) {
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  if (coverFront) coverFront->prepareRect(infoLayout, doc);
  if (coverBack) coverBack->prepareRect(infoLayout, doc);
}

void plixLayoutView::P04_coversArrange(const Ref<uiEvent>& ev) {
  if (!infoLayout->withCover)
    coverFront = nullptr;
  else if (!coverFront)
    coverFront = make<layoutCover>();
  if (!infoLayout->withBack)
    coverBack = nullptr;
  else if (!coverBack)
    coverBack = make<layoutBack>();
  // Each run reads the project card anew.
  prepareCovers(ev);
  // Both entries are emptied first, so that going from two cover sheets to one leaves no old sheet
  // in entry 1.
  coverSheet = {};
  Integer coverPages = 0, coverSheets = 0;
  // Without two pages per sheet each cover takes a whole sheet, the front cover in entry 0 and the
  // back cover in entry 1.
  if (infoLayout->pagesBySheet != 2) {
    if (infoLayout->withCover) {
      coverSheet[0] = make<layoutSheet>();
      coverSheet[0]->page[1] = 1;
      ++coverPages;
      ++coverSheets;
    }
    if (infoLayout->withBack) {
      coverSheet[1] = make<layoutSheet>();
      coverSheet[1]->page[0] = 1;
      ++coverPages;
      ++coverSheets;
    }
  } else if (infoLayout->withCover || infoLayout->withBack) {
    // As on the outside of a folded booklet: back cover on the left half, front cover on the right.
    coverSheet[0] = make<layoutSheet>();
    // The flags also serve as the page count: a back cover alone gives 1 + 0 = 1 page, both covers
    // give 2, on one sheet either way.
    coverSheet[0]->page[1] = infoLayout->withCover ? 1 : 0;
    coverSheet[0]->page[0] = infoLayout->withBack ? 1 : 0;
    coverPages = coverSheet[0]->page[0] + coverSheet[0]->page[1];
    coverSheets = 1;
  }
  // pagesCount() is the last index, hence the 1. With last index 7, two booklet sheets and both
  // covers sharing one sheet, N is 7 + 1 + 2 = 10 and M is 2 + 1 = 3.
  const Integer N = pagesCount() + 1 + coverPages;
  const Integer M = Integer(sheets.size()) + coverSheets;
  information =
      MU("LAYtot") + Str(N) + MU("pg") + (N > 1 ? "s" : "") + ", " + Str(M) + MU("sh") + (M > 1 ? "s" : "");
}

void plixLayoutView::setWithCover(const Ref<uiEvent>& ev, bool on) {
  if (on == infoLayout->withCover) return;
  // Recorded while infoLayout still holds the old value; the test above keeps an unchanged switch
  // from leaving a record.
  undoPrepare(ev, nullptr, 3);
  infoLayout->withCover = on;
  P04_coversArrange(ev);
  mustRedraw(ev, 0);
}

void plixLayoutView::setWithBack(const Ref<uiEvent>& ev, bool on) {
  if (on == infoLayout->withBack) return;
  undoPrepare(ev, nullptr, 3);
  infoLayout->withBack = on;
  P04_coversArrange(ev);
  mustRedraw(ev, 0);
}

void plixLayoutView::drawCoverSheet(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                    const Ref<bGraphics>& finder, const Ref<layoutSheet>& sheet, Integer x,
                                    Integer y) {
  if (!g || !sheet) return;
  const Integer half = Integer(infoPaper->realWidth / 2);
  Integer at = x;
  // The two shifts exclude each other, so the front cover moves by half a sheet at most: alone on
  // a two-page sheet it moves here, beside a back cover it moves below.
  if (sheet->page[0] < 1 && infoLayout->pagesBySheet == 2) at += half;
  if (sheet->page[0] >= 1) {
    if (coverBack) coverBack->drawPage(ev, g, finder, at, y, false);
    at += half;
  }
  if (sheet->page[1] > 0 && coverFront) coverFront->drawPage(ev, g, finder, at, y, false);
}

Integer plixLayoutView::drawCoverSheets(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                        const Ref<bGraphics>& finder, Integer x, Integer y) {
  const Integer w = Integer(infoPaper->realWidth);
  Integer cx = x;
  // The back cover's sheet (entry 1) stands left of the front cover's.
  for (size_t k : {size_t(1), size_t(0)}) {
    if (const Ref<layoutSheet>& sheet = coverSheet[k]) {
      // The blank sheet goes first, since the covers are drawn over it.
      sheet->drawSheet(ev, g, cx, y, infoPaper);
      drawCoverSheet(ev, g, finder, sheet, cx, y);
      // The gap is added after the last sheet too, so the result is where the next sheet begins:
      // from x = -400 with w = 800, two sheets stand at -400 and 430 and the result is 1260.
      cx += w + 30;
    }
    Wait::backgroundYield();
  }
  return cx;
}
