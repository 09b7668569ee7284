/*
 * Places the fields of a card page or a list page on its paper and hands drawing back to that
 * page. arrange() takes content, palette and header room from whichever page is served, fixes the
 * columns, then moves the shown fields while a running Y per column records how far each has come,
 * and sets the paper's height from the result. The big-texts variant runs that layout first and
 * numbers the placed fields afterwards. Pages are locked for each call, so nothing is done once
 * the page is gone.
 */
#include "study/pages/trovDecoratorPlain.h"

#include <algorithm>
#include <vector>

#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"
#include "study/pages/trovView.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"
#include "study/records/qelFldImage.h"

Ref<trovDecoratorPlain> trovDecoratorPlain::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                   double minHeight) {
  auto d = make<trovDecoratorPlain>();
  d->Constructor(view, room, minHeight);
  return d;
}

Ref<trovDecoratorPlain> trovDecoratorPlain::create(const Ref<trovView>& cardPage, const Ref<bRect>& room,
                                                   double minHeight) {
  auto d = make<trovDecoratorPlain>();
  d->Constructor(cardPage, room, minHeight);
  return d;
}

void trovDecoratorPlain::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minH) {
  plixDecoratorPlain::Constructor(view, room, minH);
  margins = make<bPoint>(20, 20);
}

void trovDecoratorPlain::Constructor(const Ref<trovView>& page, const Ref<bRect>& room, double) {
  qelDecorator::Constructor(room);
  // arrange() overwrites the room's height, so the starting height is kept as the floor to which a
  // card's paper can shrink back after its fields get smaller.
  minHeight = room ? room->h() : 0;
  myRecView = page;
  margins = make<bPoint>(20, 20);
}

bool trovDecoratorPlain::isShown(const Ref<qelField>& field) {
  return field && (!field->hidden || generalUtils::APPfullUnlockEdit);
}

// The raw pointer returned stays valid only while the page lives: the caller's keep holds the page
// and must outlast every use of the pointer.
trovCardABLE* trovDecoratorPlain::cardPage(Ref<trovView>& keep) {
  keep = myRecView.lock();
  return keep ? dynamic_cast<trovCardABLE*>(keep.get()) : nullptr;
}

namespace {
bool labelShown(const Ref<qelField>& f) {
  return f->labelEditor() && (generalUtils::APPfullUnlockEdit || !f->dontShowLabel);
}
}  // namespace

void trovDecoratorPlain::arrange() {
  Ref<trovView> keep;
  trovCardABLE* card = cardPage(keep);
  Ref<plixLiDBView> list = card ? nullptr : myView.lock();
  if ((!card && !list) || !roomRect) return;
  Ref<qelList> content = card ? card->cardContent() : list->content().objects();
  Ref<LiDBcolorPalette> pal = card ? card->palette() : list->palette();
  const Integer H = card ? card->cardHeaderSpace() : list->headerSpace;
  const Integer D = card ? card->cardDecoCorrY() : list->decoCorrY;
  const Integer mx = margins->xi();
  const Integer my = margins->yi();
  const double x0 = roomRect->x() + mx;
  const double y0 = roomRect->y() + my + H;
  const double w = roomRect->w() - 2 * mx;
  const double g = mx / 2.0;

  // A field may change the content while it is placed; the walk keeps the list as it was.
  std::vector<Ref<qelField>> fields;
  bool pictures = false;
  if (content)
    for (const Ref<uiSprite>& s : content->spList) {
      if (Ref<qelField> f = cast<qelField>(s)) {
        fields.push_back(f);
        if (cast<qelFldImage>(f)) pictures = true;
      }
      Wait::backgroundYield();
    }

  // Columns 0 (text) and 1 (pictures); 2 and 3 are their copies for the first field's row.
  double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0}, W[4] = {0, 0, 0, 0}, LW[4] = {0, 0, 0, 0};
  // Text takes five sevenths of the width and pictures the rest less the gap. With a room 740 wide
  // and margins of 20, w is 700 and g is 10: text gets 500, pictures 190, starting 510 right of
  // x0.
  if (pictures) {
    W[0] = w * 5 / 7;
    W[1] = w - W[0] - g;
    X[0] = x0;
    X[1] = x0 + W[0] + g;
    Y[0] = Y[1] = y0;
  } else {
    W[0] = w;
    X[0] = x0;
    Y[0] = y0;
  }
  // A label column is at least a tenth of its column; the loop below widens it to the widest side
  // label shown, counting 100 for a label that has no measured width.
  LW[0] = 0.1 * W[0];
  LW[1] = 0.1 * W[1];
  for (const Ref<qelField>& f : fields) {
    if (f->sideLabel && labelShown(f)) {
      double width = 0;
      if (f->myLabel && f->myLabel->src) width = Integer(f->myLabel->src->biggestWidth);
      if (width == 0) width = 100;
      const int c = cast<qelFldImage>(f) ? 1 : 0;
      LW[c] = std::max(LW[c], width);
    }
    Wait::backgroundYield();
  }
  X[2] = x0, Y[2] = y0, W[2] = w, LW[2] = LW[0];
  X[3] = X[1], Y[3] = Y[1], W[3] = W[1], LW[3] = LW[1];

  int offset = firstFieldNeedMarginH > 0 ? 2 : 0;
  // Text fields go first because the first one, when it spans the whole width, decides where both
  // columns start.
  for (int pass = 0; pass < 2; ++pass)
    for (const Ref<qelField>& f : fields) {
      const bool picture = bool(cast<qelFldImage>(f));
      if (picture != (pass == 1) || !isShown(f)) continue;
      const int c = (picture ? 1 : 0) + offset;
      f->setPalette(pal);
      const bool shown = labelShown(f);
      Ref<uiEditor> label = f->labelEditor();
      if (!f->sideLabel) {
        const double L =
            shown ? f->moveAndResizeLabel(X[c], Y[c] + label->topA, W[c], 0, W[c]) : f->headerSpace();
        // The gaps are 2 under a label and 8 under a value: a label 16 high over a value 40 high
        // moves the column down by 66. Side by side, the same two take 48, the taller one plus 8.
        Y[c] += L + 2;
        const double V = f->moveAndResize(X[c], Y[c] + f->topA(), W[c], 0);
        Y[c] += V + 8;
      } else {
        f->checkLabelAlso = true;
        const double L =
            shown ? f->moveAndResizeLabel(X[c], Y[c] + label->topA, LW[c], 0, LW[c]) : f->headerSpace();
        const double V = f->moveAndResize(X[c] + LW[c] + g, Y[c] + f->topA(), W[c] - LW[c] - g, 0);
        Y[c] += std::max(L, V) + 8;
      }
      if (offset > 0 && pass == 0) {
        // Y[c] already includes the gap of 8 below the field, so it is taken off again. With the
        // field's bottom at 150 and a margin of 60, Y[c] is 158 and both columns go on from 210.
        Y[1] = Y[c] + firstFieldNeedMarginH - 8;
        Y[0] = Y[1];
        offset = 0;
      }
      Wait::backgroundYield();
    }

  const double total = (std::max(Y[0], Y[1]) - y0) + 2 * my + H + D;
  if (card) {
    roomRect->setH(std::max(minHeight, total));
  } else {
    roomRect->setH(std::max(roomRect->h(), std::max(minHeight, total)));
    arrangeNavigators();
  }
}

void trovDecoratorPlain::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  Ref<trovView> keep;
  if (trovCardABLE* card = cardPage(keep)) {
    card->drawPlainCard(ev, g, finder);
    return;
  }
  if (Ref<plixLiDBView> list = myView.lock()) list->drawPlainCard(ev, g, finder);
}

Ref<trovBigTextsDecoratorPlain> trovBigTextsDecoratorPlain::create(const Ref<plixLiDBView>& view,
                                                                   const Ref<bRect>& room, double minHeight) {
  auto d = make<trovBigTextsDecoratorPlain>();
  d->Constructor(view, room, minHeight);
  return d;
}

void trovBigTextsDecoratorPlain::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                             double minH) {
  trovDecoratorPlain::Constructor(view, room, minH);
  // Set after the base constructor, which writes margins of 20 by 20; the wider side margin makes
  // room for the digits at the left of the fields.
  margins = make<bPoint>(50, 20);
}

void trovBigTextsDecoratorPlain::arrange() {
  trovDecoratorPlain::arrange();
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !view->content().objects()) return;
  Ref<textStyle> style;
  if (globTROV::trovWPBigTextDecoStyle) {
    // The palette's colour goes on a new style, so that the shared one does not take the colour of
    // this page.
    style = make<textStyle>();
    style->becomes(globTROV::trovWPBigTextDecoStyle);
    style->tColor = view->palette()->headerColor;
  }
  Integer n = 0;
  for (const Ref<uiSprite>& s : view->content().objects()->spList) {
    Ref<qelField> f = cast<qelField>(s);
    // Tests hidden directly instead of calling isShown(), so a hidden field gets no number even
    // when authoring places it, and the numbers of the others stay the same.
    if (!f || !f->valueEditor() || f->hidden) continue;
    Ref<bRect> box = f->selectBounds ? f->selectBounds : f->bounds;
    if (!box) continue;
    ++n;
    f->initBigDeco(toInteger(box->x() - 30), toInteger(box->y() + 40), Str(n), style);
    Wait::backgroundYield();
  }
}

Ref<trovQAdecorator> trovQAdecorator::create(const Ref<trovView>& cardPage, const Ref<bRect>& room,
                                             double minHeight) {
  auto d = make<trovQAdecorator>();
  d->Constructor(cardPage, room, minHeight);
  return d;
}

void trovQAdecorator::Constructor(const Ref<trovView>& page, const Ref<bRect>& room, double minH) {
  // Skips the plain decorator's constructor for card pages, which would replace minH with the
  // room's height.
  qelDecorator::Constructor(room);
  minHeight = minH;
  myRecView = page;
  margins = make<bPoint>(20, 30);
}
