/*
 * Sets up a record group with its palette and two zero rectangles, so that an arrangement can call
 * becomes on bounds and headBounds without testing them for null; make alone leaves both unset.
 */
#include "workshop/booklet/plixDecoGrouper.h"

#include "foundation/bRect.h"
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "study/records/qelRecord.h"

Ref<plixDecoGrouper> plixDecoGrouper::create(const Ref<LiDBcolorPalette>& palette) {
  auto g = make<plixDecoGrouper>();
  g->Constructor(palette);
  return g;
}

void plixDecoGrouper::Constructor(const Ref<LiDBcolorPalette>& p) {
  palette = p;
  bounds = make<bRect>(0, 0, 0, 0);
  headBounds = make<bRect>(0, 0, 0, 0);
}

void plixDecoGrouper::dump(Integer number) {
  trace::put("=====================GROUP:" + Str(number));
  for (const Ref<qelRecord>& r : content)
    if (r) r->dump("   ");
}
