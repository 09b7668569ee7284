/*
 * Paints a full-width strip just below the top panel, holding a label followed by the target text,
 * and repeats the strip's rectangle on the finder surface in its own find colour.
 */
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "study/document/plixDocument.h"
#include "study/records/globPlix.h"

void plixDocument::drawTarget(const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  if (!g) return;
  const Ref<textMetrics>& metrics = globPlix::theTargetMetrics;
  // These stay 0 when there are no metrics: the strip is then 2 high and only the label's width
  // counts in the centring.
  double th = 0, ta = 0, tw = 0;
  if (metrics) {
    // The line's height and ascent are the view's; the width is measured once the text is set.
    metrics->applyTo(g);
    th = metrics->height;
    ta = metrics->ascent;
    metrics->tData = theTargetFieldValue;
    metrics->recalc();
    tw = metrics->width;
  }
  const String label = generalUtils::MU("dsMire");
  const Integer lw = Integer(g->stringWidth(label, true));
  const double h = th + 2;
  const double w = g->width();
  // Label and value are centred as one run: for a width of 800, a value of 200 and a label of 100,
  // the label starts at 250 and the value at 350.
  const Integer x = Integer((w - tw - lw) / 2);
  auto chrome = cast<qelInterface>(winInterface);
  const double top = chrome ? chrome->topPanelHeight() : 0;
  g->setForeColor(globPlix::theTargetColorLT);
  g->fillRect(0, top, w, h, 0, false);
  g->setForeColor(Color(0x222222));
  g->setPen(1.0);
  g->drawRect(-2, top - 1, w + 4, th + 3, 0, false);
  g->setForeColor(globPlix::theTargetColor);
  g->drawString(label, x, top + ta, -999);
  g->setForeColor(globPlix::theTargetColorDK);
  g->drawString(theTargetFieldValue, x + lw, top + ta, -999);
  if (finder) {
    finder->setFindColor(globPlix::theTargetSprite);
    finder->fillRect(0, top, w, h, 0, false);
  }
}
