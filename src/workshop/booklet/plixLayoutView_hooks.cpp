// The booklet page's covers and printing as the strip reaches them: the switches and the choice of sheets
// keep the settings the print screen shows; the covers themselves are not drawn or printed here.

#include <algorithm>

#include "foundation/trace.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

void plixLayoutView::drawCoverSheet(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&,
                                    const Ref<layoutSheet>&, Integer, Integer) {}

namespace {

// A cover switch is recorded, then the layout restarts from the re-wrap of the text.
void layHookCoverSwitch(plixLayoutView& view, const Ref<uiEvent>& ev, bool layoutInfo::*flag, bool on) {
  if (on == view.infoLayout.get()->*flag) return;
  view.undoPrepare(ev, nullptr, 3);
  view.infoLayout.get()->*flag = on;
  view.changePhase(ev, 2, 3);
  view.mustRedraw(ev, 0);
}

}  // namespace

void plixLayoutView::setWithCover(const Ref<uiEvent>& ev, bool on) {
  layHookCoverSwitch(*this, ev, &layoutInfo::withCover, on);
}

void plixLayoutView::setWithBack(const Ref<uiEvent>& ev, bool on) {
  layHookCoverSwitch(*this, ev, &layoutInfo::withBack, on);
}

void plixLayoutView::setWhichSheetsToPrint(const Ref<uiEvent>& ev, Integer which) {
  infoLayout->whichSheetsToPrint = std::clamp<Integer>(which, 0, 2);
  mustRedraw(ev, 0);
}

void plixLayoutView::print(const Ref<uiEvent>&) {
  trace::put("plixLayoutView.print: no printing of the booklet here");
}
