/*
 * Draws a record list as lines of equal height, painting the cell texts itself instead of moving
 * and drawing the fields. arrangeClasser puts the records into the single group and lends them the
 * shared opener; the inherited arrangement then sets colX and the row bounds from lineH alone.
 * drawGroup paints only the row's area into the finder, so a whole line acts as one target.
 */
#include "workshop/booklet/plixDecoratorIndex.h"

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "study/records/qelRecordOpener.h"

void plixIndexLister::Constructor(const Ref<plixDecoratorIndex>& deco, const Ref<LiDBcolorPalette>& palette) {
  plixDecoGrouper::Constructor(palette);
  myDeco = deco;
}

Ref<plixDecoratorIndex> plixDecoratorIndex::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                   const std::vector<String>& headers,
                                                   const std::vector<Integer>& widths, Integer colFlexible,
                                                   const String& headerSorted) {
  auto d = make<plixDecoratorIndex>();
  d->Constructor(view, room, headers, widths, colFlexible, headerSorted);
  return d;
}

void plixDecoratorIndex::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                     const std::vector<String>& h, const std::vector<Integer>& widths,
                                     Integer colFlexible, const String& headerSorted) {
  plixDecoratorColumn::Constructor(view, room, h, widths, colFlexible, headerSorted);
  myLister = make<plixIndexLister>();
  myLister->Constructor(selfRef(this), view->palette());
  // Entry 0 stays null because the inherited loops start at 1, where the lister stands. The lister
  // refers back only weakly, so the two do not keep each other alive.
  steps.assign(2, nullptr);
  steps[1] = myLister;
  trickOpener = make<qelRecordOpener>(Ref<plixLiDBViewABLE>(view));
  lineH = 22;
}

void plixDecoratorIndex::arrangeClasser(const Ref<qelList>& records) {
  // This runs at every arrangement and append does not test for duplicates, so without emptying
  // first each record would be listed again. A null list leaves the index empty.
  myLister->empty();
  if (!records) return;
  for (const Ref<uiSprite>& s : records->spList) {
    if (Ref<qelRecord> rec = cast<qelRecord>(s)) {
      rec->indexEditor = trickOpener;
      myLister->append(rec);
    }
    Wait::backgroundYield();
  }
}

void plixDecoratorIndex::drawCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (Ref<plixLiDBView> view = myView.lock()) view->drawIndexCard(ev, g, nullptr);
}

namespace {
// The text up to its first carriage return.
String indexFirstLine(const String& text) {
  // Only '\r' ends the line: "Anna\rBerlin" gives "Anna", and a text without one comes back whole.
  const size_t cr = text.find('\r');
  return cr == String::npos ? text : text.substr(0, cr);
}
}  // namespace

void plixDecoratorIndex::drawGroup(const Ref<plixDecoGrouper>& group, const Ref<uiEvent>&,
                                   const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  Ref<plixLiDBView> view = myView.lock();
  double y = roomRect->y() + margins->yi() + view->headerSpace + view->decoCorrY;
  g->textSettings(generalUtils::theFontWriting, 14, true, false, false);
  for (Integer i = 0; i <= group->ubound(); ++i) {
    Ref<qelRecord> rec = group->getBlindly(i);
    const Ref<LiDBcolorPalette>& pal = palettes[i % 2];
    // A line outside the surface (or its printed band), halo included, is not drawn at all.
    if (!g->inView(roomRect->x(), y - 6, roomRect->w(), lineH + 12)) {
      // A skipped line still has to advance y, or the lines after it would move up.
      y += lineH + interY;
      continue;
    }
    drawRowFrame(rec, g, finder, false);
    for (size_t c = 0; c < colWidths.size() && c < headers.size() && c < colX.size(); ++c) {
      Ref<qelField> f = rec->findField(headers[c]);
      const double w = colWidths[c];
      // A missing field, or a column left no room, leaves its cell empty.
      if (!f || w <= 0) continue;
      const String text = indexFirstLine(f->value());
      const double x = colX[c];
      g->setForeColor(pal->cardColor);
      // The box is one unit larger than the cell on each side: a cell 100 wide gets a box of 102 x
      // 24 when lineH is 22.
      g->fillRect(x - 1, y - 1, w + 2, lineH + 2, 0, false);
      g->setForeColor(pal->borderColor);
      g->drawStringCropped(text, x + 4, y + 16, w - 3, lineH);
      Wait::backgroundYield();
    }
    drawRowFrame(rec, g, finder, true);
    y += lineH + interY;
    Wait::backgroundYield();
  }
}
