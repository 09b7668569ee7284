/*
 * Fills the plan's shared settings and sets the font of the section labels on either kind of
 * graphics. The globals stay zero or nil until initGlobPlan has run, so it has to come before a
 * plan uses them.
 */
#include "workshop/draw/globPlan.h"

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "study/records/globElastikers.h"

namespace globPlan {

void initGlobPlan() {
  // A plan as wide as the manuscript sheet.
  planWidth = 540;
  margeX = 5;
  minSectionH = 120;
  sty = make<someParams>();
  sty->setValue("font", Variant(generalUtils::theFontSystem));
  sty->setValue("size", Variant(Integer(10)));
  sty->setValue("bold", Variant(false));
  sty->setValue("italic", Variant(false));
  sty->setValue("underline", Variant(false));
  sty->setValue("color", Color(0x000000));
  // Zones count from 0 but their text keys and prefixes from 1: zone 0 reads planZone1 and gets
  // the prefix 1-, zone 4 reads planZone5 and gets 5-.
  for (Integer i = 0; i < 5; ++i) {
    const size_t k = size_t(i);
    sectionName[k] = generalUtils::MU("planZone" + Str(i + 1));
    // Five light colours spread evenly round the colour wheel.
    sectionColor[k] = mathAndGraphics::HSB(72 * i, 35, 95);
    sectionPrefix[k] = Str(i + 1) + "-";
  }
}

void setupFontSection(const Ref<bGraphics>& g) {
  if (!g) return;
  g->textSettings(globElastikers::fontName, double(globElastikers::fontSize), true, false, false);
}

// Font, size and styles must match the version above, or measured label widths would differ from
// the drawn ones.
void setupFontSection(const Ref<Graphics>& g) {
  if (!g) return;
  g->setTextFont(globElastikers::fontName);
  g->setTextSize(globElastikers::fontSize);
  g->setBold(true);
  g->setItalic(false);
  g->setUnderline(false);
}

}  // namespace globPlan
