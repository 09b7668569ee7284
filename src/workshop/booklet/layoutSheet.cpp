/*
 * Paints one blank sheet in layers: the whole paper, a border just outside it, the printable area
 * on top and, when margins overrun, a thicker alert frame last, so that no fill covers it.
 */
#include "workshop/booklet/layoutSheet.h"

#include <cmath>

#include "foundation/mathAndGraphics.h"
#include "foundation/paperInfo.h"
#include "graphics/bGraphics.h"
#include "study/records/globElastikers.h"

void layoutSheet::drawSheet(const Ref<uiEvent>&, const Ref<bGraphics>& g, Integer x, Integer y,
                            const Ref<paperInfo>& paper) {
  if (!g || !paper || g->forPrinting) return;
  const double w = std::round(paper->realWidth), h = std::round(paper->realHeight);
  const bool alert = paper->alertOutsideH || paper->alertOutsideV;
  g->setForeColor(alert ? mathAndGraphics::HSB(20, 30, 100) : globElastikers::paperColorLighter);
  g->fillRect(x, y, w, h, 0, false);
  g->setPen(1);
  g->setForeColor(globElastikers::borderColor);
  g->drawRect(x - 1, y - 1, w + 2, h + 2, 0, false);
  g->setForeColor(globElastikers::paperColor);
  // limX[0] and limY[0] are offsets from the paper's corner: with x = 100 and limX[0] = 12 the
  // printable area starts at 112.
  const double px = x + paper->limX[0], py = y + paper->limY[0];
  const double pw = std::round(paper->paintableWidth), ph = std::round(paper->paintableHeight);
  g->fillRect(px, py, pw, ph, 0, false);
  if (alert) {
    g->setPen(2);
    g->setForeColor(mathAndGraphics::HSB(10, 100, 70));
    g->drawRect(px, py, pw, ph, 0, false);
  }
}
