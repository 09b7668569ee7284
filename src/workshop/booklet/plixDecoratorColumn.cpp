/*
 * Lays out and draws a table of records in two separate passes. The arrangement lets
 * arrangeClasser fill the groups, sizes the flexible column, places each row and stores the
 * results in colX, the records' bounds and the groups' rectangles. Drawing then reads those
 * results without computing any position of a row again, so an arrangement has to come first. Both
 * passes share roomRect, colWidths and the two row palettes.
 */
#include "workshop/booklet/plixDecoratorColumn.h"

#include <algorithm>

#include "foundation/Profiler.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Wait.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "workshop/booklet/plixDecoGrouper.h"

void plixDecoratorColumn::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                      const std::vector<String>& h, const std::vector<Integer>& widths,
                                      Integer flexible, const String& sorted) {
  plixDecoratorPlain::Constructor(view, room, 0);
  interX = 6;
  interY = 6;
  headers = h;
  colWidths = widths;
  masterPal = view->palette();
  palettes[0] = make<LiDBcolorPalette>();
  // Both palettes and masterPal have to exist before refreshTints, which writes into them.
  palettes[1] = make<LiDBcolorPalette>();
  refreshTints();
  colFlexible = flexible;
  headerSorted = sorted;
}

// The full copy comes first because it overwrites cardColor; the row's own tint is then taken from
// the copy's hiliteColors. Swapping the two steps would lose the tint.
void plixDecoratorColumn::refreshTints() {
  for (Integer k = 0; k < 2; ++k) {
    palettes[k]->becomes(masterPal);
    palettes[k]->cardColor = palettes[k]->hiliteColors[k];
    palettes[k]->cardColorLT = Color(0xFFFFFF);
  }
}

void plixDecoratorColumn::arrange() {
  Profiler::start(4, "decoratorColumn arrange()");
  // arrangeColumns may enlarge roomRect, so the navigators are arranged after it, with the room it
  // leaves.
  arrangeColumns();
  arrangeNavigators();
  Profiler::stop(4);
}

// The flexible column gets what the others and their gaps leave. With 500 available, fixed columns
// of 100 and 60 and interX 6, it gets 500 - 106 - 66 = 328. colFlexible has to be a valid index
// into colWidths.
void plixDecoratorColumn::arrangeFlexible(double available) {
  double rest = available;
  for (size_t c = 0; c < colWidths.size(); ++c)
    if (Integer(c) != colFlexible) rest -= colWidths[c] + interX;
  // Fixed columns wider than the room leave the flexible one empty, never negative.
  colWidths[size_t(colFlexible)] = std::max<Integer>(0, Integer(rest));
  // The view takes the widths back only if it has as many columns as this table; otherwise its own
  // list stays as it was.
  if (Ref<plixLiDBView> view = myView.lock())
    if (view->cols.size() == colWidths.size()) view->cols = colWidths;
}

// Moves the field into its cell and returns the height that arrangeColumns uses to size the row.
// The 0 passed as height is no cell height: the row relies on the value moveAndResize gives back.
double plixDecoratorColumn::arrangeField(const Ref<qelField>& field, const Ref<LiDBcolorPalette>& palette,
                                         double x, double y, double width) {
  field->setPalette(palette);
  field->dontShowLabel = true;
  field->doClearUnderneath = true;
  return field->moveAndResize(x, y + field->topA(), width, 0);
}

void plixDecoratorColumn::arrangeColumns() {
  Ref<plixLiDBView> view = myView.lock();
  // The groups are filled before anything is measured, since the loops below walk whatever
  // arrangeClasser put into steps.
  arrangeClasser(view->content().objects());
  const double left = roomRect->x() + margins->xi();
  const double innerW = roomRect->w() - 2.0 * margins->xi();
  const double colStart = left + view->decoCorrX;
  const double tableTop = roomRect->y() + margins->yi() + view->headerSpace + view->decoCorrY;
  const double halfGap = interY / 2;
  colH = 12;
  // The header line is 12 high and ends interY above the first row: with tableTop 100 it runs from
  // 82 to 94.
  colY = tableTop - 12 - interY;
  arrangeFlexible(innerW - view->decoCorrX);
  colX.resize(colWidths.size(), 0);
  double y = tableTop;
  Integer row = 0;
  double widest = 0;
  // One value for the whole arrangement: a missing cell counts the height of the cell placed before it.
  double lastCellH = 0;
  const bool placing = placesCells();
  for (size_t s = 1; s < steps.size(); ++s) {
    const Ref<plixDecoGrouper>& group = steps[s];
    const double groupTop = y;
    // An empty group takes no height and leaves its rectangles untouched; drawGroup skips it as
    // well.
    if (group->ubound() < 0) continue;
    for (Integer i = 0; i <= group->ubound(); ++i) {
      Ref<qelRecord> rec = group->getBlindly(i);
      const Ref<LiDBcolorPalette>& pal = palettes[row % 2];
      double rowH = leastRowHeight();
      double x = colStart;
      for (size_t c = 0; c < colWidths.size(); ++c) {
        colX[c] = x;
        if (Ref<qelField> f = placing ? rec->findField(headers[c]) : nullptr)
          lastCellH = arrangeField(f, pal, x, y, colWidths[c]);
        rowH = std::max(rowH, lastCellH);
        x += colWidths[c] + interX;
      }
      widest = std::max(widest, x);
      if (!rec->bounds) rec->bounds = make<bRect>();
      // These bounds are what drawRowFrame and the visibility test in drawGroup work from. The
      // last column's trailing gap is taken off the width.
      rec->bounds->becomes(colStart, y, widest - colStart - interX, rowH);
      y += rowH + interY;
      ++row;
    }
    // The band starts half a gap above the first row and ends level with the last one. Two rows of
    // 20 with interY 6 move y by 52, so the band runs from groupTop - 3 for 49 units, down to
    // groupTop + 46. The rule, 2 high, sits directly on top of it.
    group->bounds->becomes(left, groupTop - halfGap, view->decoCorrX - interX, (y - groupTop) - halfGap);
    group->headBounds->becomes(left, groupTop - halfGap - 2, innerW + 1, 2);
    y += interY;
  }
  const double needH =
      (y - tableTop) + 2.0 * margins->yi() + view->headerSpace - view->decoCorrY - 2 * interY;
  roomRect->setH(std::max({roomRect->h(), minHeight, needH}));
  const double needW = (widest - colStart) + 2.0 * margins->xi() - view->decoCorrX - interX;
  roomRect->setW(std::max(roomRect->w(), needW));
}

void plixDecoratorColumn::drawCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (Ref<plixLiDBView> view = myView.lock()) view->drawPlainCard(ev, g, nullptr);
}

// Called twice for a row: before its cells with halo false, so that whatever the fields put into
// the finder lies over the row's own area, and after them with halo true, so that the cells do not
// cover the halo. Without a finder neither is drawn.
void plixDecoratorColumn::drawRowFrame(const Ref<qelRecord>& rec, const Ref<bGraphics>& g,
                                       const Ref<bGraphics>& finder, bool halo) {
  const Ref<bRect>& b = rec->bounds;
  if (!finder || !b) return;
  if (!halo) {
    finder->setFindColor(rec);
    finder->fillRect(b->x() - 2, b->y() - 2, b->w() + 4, b->h() + 4, 0, false);
  } else if (rec->selected()) {
    winFactory::drawSelectionHalo(g, b->x(), b->y(), b->w(), b->h(), 4);
  }
}

void plixDecoratorColumn::drawGroup(const Ref<plixDecoGrouper>& group, const Ref<uiEvent>& ev,
                                    const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  if (group->ubound() < 0) return;
  group->draw(ev, g, finder);
  for (Integer i = 0; i <= group->ubound(); ++i) {
    Ref<qelRecord> rec = group->getBlindly(i);
    // A row outside the surface (or its printed band), halo included, is not drawn at all.
    if (const Ref<bRect>& b = rec->bounds)
      if (!g->inView(b->x() - 6, b->y() - 6, b->w() + 12, b->h() + 12)) continue;
    drawRowFrame(rec, g, finder, false);
    for (size_t c = 0; c < headers.size(); ++c) {
      // A column left no room draws nothing.
      if (c < colWidths.size() && colWidths[c] <= 0) continue;
      if (Ref<qelField> f = rec->findField(headers[c])) f->draw(ev, g, finder);
    }
    drawRowFrame(rec, g, finder, true);
  }
}

void plixDecoratorColumn::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                               const Ref<bGraphics>& finder) {
  // Taken again at each drawing, so a changed view palette shows without a new arrangement.
  refreshTints();
  drawCard(ev, g);
  for (size_t s = 1; s < steps.size(); ++s) {
    drawGroup(steps[s], ev, g, finder);
    Wait::backgroundYield();
  }
  g->textSettings(generalUtils::theFontSystem, 12, true, false, false);
  g->setForeColor(palettes[0]->textColors[0]);
  // The ascent belongs to the font just set, so textSettings has to come before this line. Before
  // the first arrangement colX is empty and the loop writes no headers.
  const double baseline = colY + g->textAscent();
  for (size_t c = 0; c < headers.size() && c < colX.size(); ++c)
    if (colX[c] != -999) g->drawString(headers[c], colX[c], baseline, -999);
}
