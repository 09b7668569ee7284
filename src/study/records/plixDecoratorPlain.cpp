/*
 * Lays out the fields of a record page and draws its card. arrange picks one or two columns, and
 * both layouts run a cursor from startY through placeField, then pass the height used to growTo;
 * the tabs are placed last. Positions come from roomRect, margins and the view's header space, so
 * these must be set before arrange runs.
 */
#include "study/records/plixDecoratorPlain.h"

#include <algorithm>

#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Wait.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globLiDB.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelFldImage.h"

Ref<plixDecoratorPlain> plixDecoratorPlain::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                   double minHeight) {
  auto d = make<plixDecoratorPlain>();
  d->Constructor(view, room, minHeight);
  return d;
}

void plixDecoratorPlain::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minH) {
  qelDecorator::Constructor(room);
  minHeight = minH;
  // The view holds its decorators, so this link is weak and the methods lock it before use.
  myView = view;
  margins = make<bPoint>(20, 40);
}

void plixDecoratorPlain::arrange() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !roomRect) return;
  bool pictures = false;
  if (view->content().objects())
    for (const Ref<uiSprite>& s : view->content().objects()->spList)
      if (cast<qelFldImage>(s)) {
        // One picture is enough to switch the whole record to two columns.
        pictures = true;
        break;
      }
  if (pictures)
    arrange_2_Better();
  else
    arrange_1_Plain();
  arrangeNavigators();
}

double plixDecoratorPlain::startY() {
  Ref<plixLiDBView> view = myView.lock();
  // For a room at y -219, top margin 40, header space 28 and no decoCorrY, the first field starts
  // at -151.
  return roomRect->y() + margins->yi() + view->headerSpace + view->decoCorrY;
}

double plixDecoratorPlain::placeField(const Ref<qelField>& field, const Ref<LiDBcolorPalette>& palette,
                                      double x, double y, double w) {
  // A hidden or absent label still takes the field's headerSpace. With a label 20 high and a value
  // 40 high the cursor moves 20 + 2 + 40 + 8 = 70.
  field->setPalette(palette);
  double lh = 0;
  Ref<uiEditor> label = field->labelEditor();
  if (label && !field->dontShowLabel)
    lh = field->moveAndResizeLabel(x, y + label->topA, w, 0, -1);
  else
    lh = field->headerSpace();
  y += lh + 2;
  const double vh = field->moveAndResize(x, y + field->topA(), w, 0);
  y += vh + 8;
  Wait::backgroundYield();
  return y;
}

void plixDecoratorPlain::growTo(double used) {
  Ref<plixLiDBView> view = myView.lock();
  // used counts from startY, so margins and header space are added again: 500 used, margin 40 and
  // header 28 need 608, and a card 480 high grows to that.
  const double need = used + 2 * margins->yi() + view->headerSpace - view->decoCorrY;
  roomRect->setH(std::max({roomRect->h(), minHeight, need}));
}

void plixDecoratorPlain::arrange_1_Plain() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !roomRect) return;
  Ref<LiDBcolorPalette> pal = view->palette();
  const Integer mx = margins->xi();
  const double x = roomRect->x() + mx;
  const double w = roomRect->w() - 2 * mx;
  const double y0 = startY();
  // The loop walks a copy of the list, so a change to spList while fields are being placed cannot
  // invalidate it.
  double y = y0;
  if (view->content().objects())
    for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(view->content().objects()->spList))
      if (Ref<qelField> f = cast<qelField>(s)) y = placeField(f, pal, x, y, w);
  growTo(y - y0);
}

void plixDecoratorPlain::arrange_2_Better() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !roomRect) return;
  Ref<LiDBcolorPalette> pal = view->palette();
  const Integer mx = margins->xi();
  // The 2.5 margins are one at each side and half a one between the columns. A room 580 wide with
  // margin 20 leaves 530: about 378.6 for texts and 151.4 for pictures, ending 20 before the right
  // edge.
  const double W = roomRect->w() - 2.5 * mx;
  const double w[2] = {W * 5 / 7, W - W * 5 / 7};
  const double x[2] = {roomRect->x() + mx, roomRect->x() + mx + w[0] + mx / 2.0};
  const double y0 = startY();
  // Each column has its own cursor, so a picture between two texts leaves no gap in the text
  // column.
  double y[2] = {y0, y0};
  if (view->content().objects())
    for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(view->content().objects()->spList))
      if (Ref<qelField> f = cast<qelField>(s)) {
        const int c = cast<qelFldImage>(f) ? 1 : 0;
        y[c] = placeField(f, pal, x[c], y[c], w[c]);
      }
  growTo(std::max(y[0], y[1]) - y0);
}

void plixDecoratorPlain::arrangeNavigators() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !view->navigators || view->navigators->spList.empty() || !roomRect) return;
  double x = roomRect->x() + 12;
  // The tabs stand above the card with their feet on its top edge. Tabs 60 wide start 12, 84 and
  // 156 from the left.
  const double y = roomRect->y() - globLiDB::navigHeight;
  for (const Ref<uiSprite>& tab : view->navigators->spList) {
    if (!tab) continue;
    Ref<bRect> b = tab->getBounds();
    if (!b) continue;
    b->setX(x);
    b->setY(y);
    x += b->w() + 12;
  }
}

void plixDecoratorPlain::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  Ref<plixLiDBView> view = myView.lock();
  if (!view) return;
  view->drawPlainCard(ev, g, finder);
  // The card is already drawn here; only the label rules are left out.
  if (noLabels || globLiDB::fieldsAreStylingThemselves || !g || !view->content().objects()) return;
  g->setForeColor(view->palette()->headerColor);
  g->penWidth = 1;
  g->penHeight = 1;
  for (const Ref<uiSprite>& s : view->content().objects()->spList) {
    Ref<qelField> f = cast<qelField>(s);
    if (!f || !f->labelEditor()) continue;
    Ref<bRect> b = f->getBounds();
    // The rule lies one unit above the label and is as wide as the field's bounds.
    if (b) g->drawRect(b->x(), f->labelTopY() - 1, b->w(), 1, 0, false);
  }
}
