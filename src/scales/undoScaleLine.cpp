/*
 * Notes the line length and zone widths before a resize and writes them back on undo.
 */
#include "scales/undoScaleLine.h"

#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentZone.h"

void undoScaleLine::snapOf(const Ref<trovScaleLine>& l, trovScaleView& page) {
  line = l;
  length = l ? l->length() : 0;
  widths.clear();
  for (const Ref<uiSprite>& s : page.content().objects()->spList)
    if (Ref<trovSegmentZone> z = cast<trovSegmentZone>(s)) widths.emplace_back(z, z->zoneSize->x);
}

void undoScaleLine::giveBack(trovScaleView& page) {
  for (const auto& [zone, width] : widths)
    if (zone) zone->zoneSize->x = width;
  if (line) line->lineSize->x = length;
  // Layout is asked for last, once all widths and the length agree again.
  page.layoutLater();
}
