/*
 * Sizes, draws and answers a tab that stands for one page number. The tab holds its view weakly
 * and asks it at each drawing whether that page is current. The answer, kept in inactif, decides
 * the raised look, the entry in the finder and whether a click counts. A click only passes the
 * page number to the view, which does the switching.
 */
#include "study/records/plixLiDBnavigator.h"

#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globLiDB.h"

namespace {
// Measuring and drawing both use this size; if they differed, the label would no longer fit the
// tab's width.
constexpr double kLabelSize = 16;
}  // namespace

Ref<plixLiDBnavigator> plixLiDBnavigator::create(const Ref<plixLiDBViewABLE>& view, const String& label,
                                                 Integer page) {
  auto tab = make<plixLiDBnavigator>();
  tab->Constructor(view, label, page);
  return tab;
}

void plixLiDBnavigator::Constructor(const Ref<plixLiDBViewABLE>& view, const String& label, Integer page) {
  resp = view;
  navigator = page;
  name = label;
  inactif = false;
  Ref<bGraphics> measure = mathAndGraphics::bGraphicsHelper();
  measure->textSettings(generalUtils::theFontWriting, kLabelSize, true, false, false);
  // The 22 leaves 11 on each side, matching the x + 11 at which the label is drawn. A label 50.6
  // wide gives a tab of 72.
  const double width = std::floor(measure->stringWidth(label, false) + 22);
  bounds = make<bRect>(0, 0, width, double(globLiDB::navigHeight));
}

void plixLiDBnavigator::checkInactive(const Ref<uiEvent>&) {
  Ref<plixLiDBViewABLE> view = resp.lock();
  // When the view is gone the tab counts as active, but a click then has nobody to reach.
  inactif = view && view->currentRecIndex() == navigator;
}

void plixLiDBnavigator::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) {
  Ref<plixLiDBViewABLE> owner = resp.lock();
  Ref<LiDBcolorPalette> p = owner ? owner->palette() : nullptr;
  if (!p) p = LiDB::newLiDBcolorPalette("zon1");
  // These are copies, so raising the tab below does not move its bounds.
  double x = bounds->x(), y = bounds->y(), w = bounds->w() - 1, h = bounds->h();
  checkInactive(ev);
  const bool index = navigator == -1;
  Color fill = index ? p->indexColorDK : p->cardColorDK;
  if (inactif) {
    fill = index ? p->indexColor : p->cardColor;
    // Moving up and growing by the same 4 keeps the lower edge in place: y 20 with h 24 becomes y
    // 16 with h 28, and both end at 44.
    y -= 4;
    h += 4;
  }
  if (view) {
    view->setForeColor(fill);
    view->fillRect(x, y, w, h, 0, false);
    view->setForeColor(p->borderColor);
    view->setPen(1);
    view->drawRect(x - 1, y - 1, w + 2, h + 1, 0, false);
    // The raised tab loses its lower edge and joins the card below it.
    if (inactif) {
      view->setForeColor(fill);
      // With that tab, the strip covers 42 to 45 and so paints over the frame's lower line.
      view->fillRect(x, y + h - 2, w, 3, 0, false);
    }
    view->textSettings(generalUtils::theFontWriting, kLabelSize, true, false, false);
    view->setForeColor(p->textColors[0]);
    view->drawString(name, x + 11, y + 17, -999);
  }
  // The tab of the shown page is left out of the finder, so this drawing gives the mouse nothing
  // to hit there.
  if (!inactif && finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x - 1, y - 1, w + 2, h + 2, 0, false);
  }
}

void plixLiDBnavigator::mouseEnter(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (stage) stage->cursor(inactif ? nullptr : theCursorUTILS::cursDoigt);
}

void plixLiDBnavigator::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (inactif) return;
  // The second event is handed on, and actionNavig takes the stage from it.
  if (Ref<plixLiDBViewABLE> view = resp.lock()) view->actionNavig(over, selfRef(this), navigator);
}
