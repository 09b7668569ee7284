#include "study/pages/trovDecoratorPlain.h"

#include <algorithm>
#include <cmath>

#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/globTROV.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelField.h"

Ref<trovDecoratorPlain> trovDecoratorPlain::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                                   double minHeight) {
  auto d = make<trovDecoratorPlain>();
  d->Constructor(view, room, minHeight);
  return d;
}

void trovDecoratorPlain::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room, double minH) {
  plixDecoratorPlain::Constructor(view, room, minH);
  margins = make<bPoint>(20, 20);
}

bool trovDecoratorPlain::isShown(const Ref<qelField>& field) {
  return field && (!field->hidden || generalUtils::APPfullUnlockEdit);
}

void trovDecoratorPlain::arrange() {
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !roomRect) return;
  Ref<LiDBcolorPalette> pal = view->palette();
  const Integer mx = margins->xi();
  const double x = roomRect->x() + mx;
  const double w = roomRect->w() - 2 * mx;
  const double y0 = startY();
  double y = y0;
  if (view->content)
    for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(view->content->spList)) {
      Ref<qelField> f = cast<qelField>(s);
      if (!isShown(f)) continue;
      Ref<uiEditor> label = f->labelEditor();
      if (!f->sideLabel || !label || f->dontShowLabel) {
        y = placeField(f, pal, x, y, w);
        continue;
      }
      // Label beside the value: a quarter of the width for the label, the row as high as the taller.
      f->setPalette(pal);
      f->checkLabelAlso = true;
      const double lw = std::floor(w / 4);
      const double lh = f->moveAndResizeLabel(x, y + label->topA, lw - 4, 0, lw - 4);
      const double vh = f->moveAndResize(x + lw, y + f->topA(), w - lw, 0);
      y += std::max(lh, vh) + 8;
      Wait::backgroundYield();
    }
  growTo(y - y0);
  arrangeNavigators();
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
  margins = make<bPoint>(50, 20);
}

void trovBigTextsDecoratorPlain::arrange() {
  trovDecoratorPlain::arrange();
  Ref<plixLiDBView> view = myView.lock();
  if (!view || !view->content) return;
  Ref<textStyle> style;
  if (globTROV::trovWPBigTextDecoStyle) {
    style = make<textStyle>();
    style->becomes(globTROV::trovWPBigTextDecoStyle);
    style->tColor = view->palette()->headerColor;
  }
  Integer n = 0;
  for (const Ref<uiSprite>& s : view->content->spList) {
    Ref<qelField> f = cast<qelField>(s);
    if (!f || !f->valueEditor() || f->hidden) continue;
    Ref<bRect> box = f->selectBounds ? f->selectBounds : f->bounds;
    if (!box) continue;
    ++n;
    f->initBigDeco(Integer(box->x()) - 30, Integer(box->y()) + 40, Str(n), style);
    Wait::backgroundYield();
  }
}
