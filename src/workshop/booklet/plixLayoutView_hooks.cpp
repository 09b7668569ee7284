// The booklet page's covers and printing as the strip reaches them: the switches and the choice of sheets
// keep the settings the print screen shows; the covers themselves are not drawn or printed here.

#include <algorithm>

#include "foundation/trace.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

void plixLayoutView::drawCoverSheet(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&,
                                    const Ref<layoutSheet>&, Integer, Integer) {}

void plixLayoutView::setWithCover(const Ref<uiEvent>& ev, bool on) {
  if (on == infoLayout->withCover) return;
  undoPrepare(ev, nullptr, 3);
  infoLayout->withCover = on;
  changePhase(ev, 2, 3);
  mustRedraw(ev, 0);
}

void plixLayoutView::setWithBack(const Ref<uiEvent>& ev, bool on) {
  if (on == infoLayout->withBack) return;
  undoPrepare(ev, nullptr, 3);
  infoLayout->withBack = on;
  changePhase(ev, 2, 3);
  mustRedraw(ev, 0);
}

void plixLayoutView::setWhichSheetsToPrint(const Ref<uiEvent>& ev, Integer which) {
  infoLayout->whichSheetsToPrint = std::clamp<Integer>(which, 0, 2);
  mustRedraw(ev, 0);
}

void plixLayoutView::print(const Ref<uiEvent>&) {
  trace::put("plixLayoutView.print: no printing of the booklet here");
}
