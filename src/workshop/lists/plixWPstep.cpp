/*
 * Keeps a step's number both as an integer and as ready text, and paints its block, rule, number
 * and title in the colours of its palette.
 */
#include "workshop/lists/plixWPstep.h"

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "study/records/LiDBcolorPalette.h"

Ref<plixWPstep> plixWPstep::create(Integer no, const String& name, const Ref<LiDBcolorPalette>& palette) {
  auto s = make<plixWPstep>();
  s->Constructor(no, name, palette);
  return s;
}

void plixWPstep::Constructor(Integer n, const String& title, const Ref<LiDBcolorPalette>& p) {
  plixDecoGrouper::Constructor(p);
  no = n;
  number = Str(n);
  name = title;
}

void plixWPstep::draw(const Ref<uiEvent>&, const Ref<bGraphics>& g, const Ref<bGraphics>&) {
  g->setForeColor(palette->blockColor);
  g->fillRect(bounds, 0, false);
  g->fillRect(headBounds, 0, false);
  // Set before measuring, because stringWidth and textAscent depend on the current font and size.
  g->textSettings(generalUtils::theFontWriting, 76, true, true, false);
  g->setForeColor(palette->cardColor);
  // The figure reaches above the block's top; the title, drawn after it, lies over it.
  const double numberW = g->stringWidth(number, false);
  // Right-aligned two units inside the block: with x 100, width 80 and a figure 40 wide, it starts
  // at 138 and ends at 178.
  g->drawString(number, bounds->x() + bounds->w() - numberW - 2, bounds->y() + g->textAscent() - 16, -999);
  g->textSettings(generalUtils::theFontSystem, 13, true, false, false);
  g->setForeColor(palette->textColors[0]);
  g->drawString(name, bounds->x() + 3, bounds->y() + g->textAscent() - 2, -999);
}
