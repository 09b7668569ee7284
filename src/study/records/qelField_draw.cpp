// The record field's geometry contract with the decorators, and its drawing.

#include <algorithm>
#include <cmath>

#include "canvas/btnLiCircle.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/objects/uiBitmapEditor.h"
#include "graphics/bGraphics.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globLiDB.h"
#include "study/records/qelField.h"

namespace {
// The pen of the decorations: the paint style's line size, 1 without one; a damaged size gives 1, and a
// huge one is kept to what a page can show.
double penOf(const Ref<paintStyle>& paint) {
  // The finite test has to come first, since a NaN would slip past the comparison with 0. A line
  // size of 2.5 is kept, 0 or -3 gives 1, and 5000 gives 100.
  if (!paint || !std::isfinite(paint->lineSize) || paint->lineSize <= 0) return 1;
  return std::min(paint->lineSize, 100.0);
}
}  // namespace

double qelField::moveAndResizeLabel(double x, double y, double width, double minimumHeight,
                                    double labelMinimumWidth) {
  if (!myLabel) return 0;
  if (labelMinimumWidth > 0 && myLabel->src) myLabel->src->setWidthMinimum(labelMinimumWidth);
  return globLiDB::moveAndResizeTextEditor(myLabel, x, y, width, minimumHeight, false);
}

double qelField::labelTopY() {
  return myLabel ? myLabel->topY : 0;
}

double qelField::topA() {
  Ref<uiEditor> valueEd = valueEditor();
  return valueEd ? valueEd->topA : 0;
}

void qelField::initBigDeco(Integer x, Integer y, const String& text, const Ref<textStyle>& style) {
  // The point doubles as the switch: draw shows the large text only while the point exists. A
  // later call moves the same point instead of replacing it.
  if (!bigTextDecoLoc)
    bigTextDecoLoc = make<bPoint>(x, y);
  else
    bigTextDecoLoc->becomes(x, y);
  bigTextDecoMess = text;
  bigTextDecoStyle = style;
}

void qelField::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const bool authoring = generalUtils::APPfullUnlockEdit;
  // Leaving here keeps a hidden field out of the finder too, so it is neither seen nor clicked.
  // While authoring is unlocked it is drawn like any other.
  if (hidden && !authoring) return;
  // The card drawing does not end the work: decoration, label and value are still drawn after it,
  // over what it painted.
  if (asACard && QAdrawFieldAsCard) QAdrawFieldAsCard(ev, selfRef(this), view, finder);
  if (asACard || valueLocked() || dontEdit) dontClip = true;

  Ref<LiDBcolorPalette> colours = palette();
  if (view && globLiDB::fieldsAreStylingThemselves) {
    const double pen = penOf(paintInfo);
    Ref<bRect> around = selectBounds ? selectBounds : bounds;
    if (asACard && decorationCode == 1) trace::put("HUH? my decorationCode=1 ???");
    view->setForeColor(colours->headerColor);
    switch (decorationCode) {
      case 1:
        // The bar lies outside the box: with the box top at 50 and a pen of 2 it covers 48 to 50.
        if (around) view->fillRect(around->x(), around->y() - pen, around->w(), pen, 0, false);
        break;
      case 2:
        // This bar lies inside the value box: for a top of 50, a height of 20 and a pen of 2 it
        // covers 68 to 70.
        if (bounds) view->fillRect(bounds->x(), bounds->y() + bounds->h() - pen, bounds->w(), pen, 0, false);
        break;
      case 3:
      case 4: {
        // Code 3 frames label and value together, code 4 the value alone. The rectangle is moved
        // out by one pen on each side, so a box of 100 by 20 with a pen of 2 gets one of 104 by
        // 24.
        Ref<bRect> framed = decorationCode == 3 ? around : bounds;
        if (!framed) break;
        view->setPen(pen);
        view->drawRect(framed->x() - pen, framed->y() - pen, framed->w() + 2 * pen, framed->h() + 2 * pen, 0,
                       false);
        break;
      }
      default:
        break;
    }
  }

  if (view && bigTextDecoLoc) {
    if (bigTextDecoStyle) bigTextDecoStyle->applyTo(view);
    view->drawString(bigTextDecoMess, bigTextDecoLoc->x, bigTextDecoLoc->y, -999);
  }

  if (myLabel) {
    if (view) {
      // Halo or background must be painted before drawLabel, or it would cover the text. The halo
      // wins while the label is edited; otherwise the ground is cleared only if drawLabel is going
      // to show the label.
      if (myLabel->inEdition && !myLabel->dontChange)
        winFactory::drawEditionHalo(view, myLabel->topX, myLabel->topY, myLabel->topW, myLabel->topH, 3,
                                    haloColor);
      else if (doClearUnderneath && (!dontShowLabel || authoring)) {
        view->setForeColor(colours->cardColor);
        view->fillRect(myLabel->topX - 1, myLabel->topY - 1, myLabel->topW + 2, myLabel->topH + 2, 0, false);
      }
    }
    drawLabel(ev, view, finder);
  }

  if (Ref<uiEditor> valueEd = valueEditor()) {
    if (view && bounds) {
      if (valueEd->inEdition && !valueEd->dontChange) {
        winFactory::drawEditionHalo(view, bounds->x(), bounds->y(), bounds->w(), bounds->h(), 3, haloColor);
      } else if (doClearUnderneath) {
        view->setForeColor(colours->cardColor);
        // A picture is cleared exactly to its box, while other values get one unit more on each
        // side.
        if (cast<uiBitmapEditor>(valueEd))
          view->fillRect(bounds, 0, false);
        else
          view->fillRect(bounds->x() - 1, bounds->y() - 1, bounds->w() + 2, bounds->h() + 2, 0, false);
      }
    }
    drawValue(ev, view, finder);
  }

  // Printing and export give no finder: no selection halo on paper.
  if (view && finder && selected() && !asACard) {
    // The halo comes last so that neither the cleared ground nor the value can paint over it.
    Ref<bRect> around = selectBounds ? selectBounds : bounds;
    if (around) winFactory::drawSelectionHalo(view, around->x(), around->y(), around->w(), around->h(), 4);
  }
}

void qelField::drawLabel(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!myLabel) return;
  // With authoring unlocked, a label that is switched off or locked is still drawn, and with the
  // real finder, so it can be clicked and edited.
  if (generalUtils::APPfullUnlockEdit) {
    myLabel->draw(ev, view, finder);
    return;
  }
  if (dontShowLabel) return;
  // This is nil for a locked label, but also when the caller gave no finder, so drawHyper runs in
  // both cases and gets a nil finder in the second.
  const Ref<bGraphics> through = dontEdit ? nullptr : finder;
  myLabel->draw(ev, view, through);
  // A locked label still answers clicks on its links.
  if (!through) myLabel->drawHyper(ev, view, finder);
}

void qelField::drawValue(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (Ref<uiEditor> valueEd = valueEditor()) valueEd->draw(ev, view, finder);
}

void qelField::drawLiButtons(const Ref<uiEvent>& ev, double rightX, double y, double gap,
                             const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (btnLittle.empty()) return;
  const Ref<btnLiCircle>& last = btnLittle.back();
  const double r = last ? last->diametre / 2 : 0;
  // The row is laid out from the last button leftwards. With rightX 200, a last button of diameter
  // 10 and a gap of 3, the first place is 200 - 5 - 2 = 193 and the next 193 - 13 = 180. The
  // height comes from the last button alone and serves the whole row.
  double x = rightX - r - 2;
  const double cy = y + r - 2;
  for (auto it = btnLittle.rbegin(); it != btnLittle.rend(); ++it) {
    // A nil entry draws nothing but still moves the row on by two gaps, 6 for a gap of 3.
    if (!*it) {
      x -= 2 * gap;
      continue;
    }
    (*it)->drawAt(ev, view, finder, x, cy);
    x -= (*it)->diametre + gap;
  }
}
