#include "workshop/booklet/plixDecoratorIndex.h"

#include <algorithm>

#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Wait.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "study/records/qelRecordOpener.h"
#include "study/records/qelStack.h"

Ref<plixDecoratorIndex> plixDecoratorIndex::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                   const std::vector<String>& heads,
                                                   const std::vector<Integer>& cols, Integer mode,
                                                   const String& text) {
  auto d = make<plixDecoratorIndex>();
  d->Constructor(view, room, heads, cols, mode, text);
  return d;
}

void plixDecoratorIndex::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                     const std::vector<String>& h, const std::vector<Integer>& c,
                                     Integer mode, const String& text) {
  plixDecoratorColumn::Constructor(view, room, h, c, mode, text);
  opener = make<qelRecordOpener>(Ref<plixLiDBViewABLE>(view));
}

void plixDecoratorIndex::initMaker() {
  plixLiDBView::indexDecorators().add(
      plixLiDBView::indexDecoratorCode,
      [](const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& heads,
         const std::vector<Integer>& cols, Integer mode, const String& text) -> Ref<plixDecoratorPlain> {
        return create(view, room, heads, cols, mode, text);
      });
}

void plixDecoratorIndex::arrange() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !roomRect || !view->content) return;
  const double x = roomRect->x() + margins->xi();
  const double w = roomRect->w() - 2 * margins->xi();
  const double y0 = roomRect->y() + margins->yi() + view->headerSpace + view->decoCorrY;
  // The heading line first, then one line per record.
  double y = y0 + rowHeight;
  for (const Ref<uiSprite>& s : view->content->spList) {
    Ref<qelRecord> rec = cast<qelRecord>(s);
    if (!rec) continue;
    rec->indexEditor = opener;
    if (!rec->bounds) rec->bounds = make<bRect>();
    rec->bounds->setX(x);
    rec->bounds->setY(y);
    rec->bounds->setW(w);
    rec->bounds->setH(rowHeight);
    y += rowHeight;
    Wait::backgroundYield();
  }
  growTo(y - y0);
  arrangeNavigators();
}

void plixDecoratorIndex::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !g || !roomRect) return;
  view->drawIndexCard(ev, g, finder);
  if (!view->content) return;
  Ref<LiDBcolorPalette> pal = view->palette();
  const double x0 = roomRect->x() + margins->xi();
  const double top = roomRect->y() + margins->yi() + view->headerSpace + view->decoCorrY;
  g->textSettings(14, true, false, false);
  g->setForeColor(pal->headerColor);
  double cx = x0;
  for (size_t c = 0; c < heads.size(); ++c) {
    g->drawString(heads[c], cx, top + g->textAscent(), -999);
    cx += c < cols.size() ? cols[c] : 0;
  }
  g->textSettings(14, false, false, false);
  for (const Ref<uiSprite>& s : view->content->spList) {
    Ref<qelRecord> rec = cast<qelRecord>(s);
    if (!rec || !rec->bounds) continue;
    const Ref<bRect>& b = rec->bounds;
    if (finder) {
      finder->setFindColor(rec);
      finder->fillRect(b->x() - 2, b->y() - 2, b->w() + 4, b->h() + 4, 0, false);
    }
    g->setForeColor(pal->textColors[0]);
    cx = b->x();
    for (size_t c = 0; c < heads.size(); ++c) {
      Ref<qelField> f = heads[c].empty() ? nullptr : rec->findField(heads[c]);
      if (f) g->drawString(f->value(), cx, b->y() + g->textAscent(), -999);
      cx += c < cols.size() ? cols[c] : 0;
    }
  }
}
