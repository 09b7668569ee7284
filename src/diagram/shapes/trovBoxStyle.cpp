/*
 * Lays out and draws diagram boxes, leaving the outline and the hooks to the derived styles. A
 * layout has two steps: recalcInternBounds places the text and the picture and works out the
 * frame, then recalcInternSave copies that frame into the box, has the style build its outline and
 * moves it onto the box's centre. Drawing paints that outline, and the hooks are placed from the
 * saved results, so both rely on a finished layout.
 */
#include "diagram/shapes/trovBoxStyle.h"

#include <algorithm>
#include <cmath>

#include "canvas/theTools.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/textPresenter.h"

namespace {

// Sizes come from stored records: a billion units is far beyond any page, and keeping every size within
// it lets the layout add a few of them as Integers without overflow.
Integer boxStyleSize(double v) {
  constexpr double limit = 1e9;
  // NaN compares false with both limits, so clamp would hand it on to the Integer conversion; it
  // counts as 0 instead.
  if (std::isnan(v)) return 0;
  return toInteger(std::clamp(v, -limit, limit));
}

enum class boxStyleDisposition { left, right, top, bottom };

// A name outside the four is laid out as "textBottom", the disposition of a new box.
boxStyleDisposition boxStyleDispositionOf(const Ref<pPlainString>& name) {
  if (!name) return boxStyleDisposition::bottom;
  if (sameText(name->text, "textLeft")) return boxStyleDisposition::left;
  if (sameText(name->text, "textRight")) return boxStyleDisposition::right;
  if (sameText(name->text, "textTop")) return boxStyleDisposition::top;
  return boxStyleDisposition::bottom;
}

}  // namespace

void trovBoxStyle::Constructor() {
  margBoundsX = 4;
  margBoundsY = 4;
  minTextWidth = 16;
}

void trovBoxStyle::initStyle(const Ref<trovBoxStyled>& box) {
  initHooks(box);
  if (box->myEditor && box->myEditor->src) box->myEditor->src->setWidthMinimum(minTextWidth);
}

void trovBoxStyle::makeHooks(const Ref<trovBoxStyled>& box, Integer count) {
  // The box's hook points are its own (the feet copy their values), so the ones it has are set back to
  // (0, 0) rather than made again when a copy or a stored record gives the box its style a second time.
  // The layout makes them (see ensureHooks): placing them is the first thing they serve.
  if (box->layoutWaitsForPage) return;
  std::vector<Ref<bPoint>>& hooks = box->PRIVhooks;
  // One entry more than count, since hook n is entry n: 8 hooks take 9 entries. Points already
  // there survive the resize, and a longer list loses its surplus.
  hooks.resize(size_t(count) + 1);
  hooks[0] = nullptr;
  for (size_t i = 1; i <= size_t(count); ++i)
    if (hooks[i])
      hooks[i]->becomes(0, 0);
    else
      hooks[i] = make<bPoint>(0, 0);
}

// Call this before writing to any hook. The box must no longer have layoutWaitsForPage set by
// then, because makeHooks does nothing while it is set and the placing code indexes the list
// straight away.
void trovBoxStyle::ensureHooks(const Ref<trovBoxStyled>& box, Integer count) {
  if (Integer(box->PRIVhooks.size()) != count + 1) initHooks(box);
  if (box->PRIVautoHooks.size() < 5) box->PRIVautoHooks.resize(5, 0);
}

// Needs 8 hooks in place. A 100 x 40 frame at (0, 0) gets hooks 1 and 2 at (25, 0) and (75, 0),
// and hooks 5 and 6 at (0, 10) and (0, 30).
void trovBoxStyle::placeQuarterHooks(const Ref<trovBoxStyled>& box) {
  const Ref<bRect>& r = box->bounds;
  const double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  std::vector<Ref<bPoint>>& k = box->PRIVhooks;
  k[1]->becomes(x + w / 4, y);
  k[2]->becomes(x + 3 * (w / 4), y);
  k[3]->becomes(x + w / 4, y + h);
  k[4]->becomes(x + 3 * (w / 4), y + h);
  k[5]->becomes(x, y + h / 4);
  k[6]->becomes(x, y + 3 * (h / 4));
  k[7]->becomes(x + w, y + h / 4);
  k[8]->becomes(x + w, y + 3 * (h / 4));
}

void trovBoxStyle::recalcIntern(const Ref<trovBoxStyled>& box) {
  recalcInternSave(recalcInternBounds(box), box);
}

bool trovBoxStyle::hasImage(const Ref<trovBoxStyled>& box) {
  return box->boxPic && box->boxPic->bitmap && box->boxPic->bitmap->pic;
}

Ref<bRect> trovBoxStyle::recalcInternBounds(const Ref<trovBoxStyled>& box) {
  const double cx = box->loc->x;
  const double cy = box->loc->y;
  const Integer fx = boxStyleSize(std::floor(cx));
  const Integer fy = boxStyleSize(std::floor(cy));
  const Ref<qelTextObjectPart>& T = box->myEditor;
  const Ref<qelBitmapObjectPart>& P = box->boxPic;
  const double Mw = box->minWH->x;
  const double Mh = box->minWH->y;

  const Integer textMinW = T->src ? boxStyleSize(T->src->widthMinimum) : 0;
  const Integer textW = boxStyleSize(T->topW);
  const Integer image = hasImage(box) ? 1 : 0;
  const Integer picW = image ? boxStyleSize(P->topW) : 0;
  const Integer picH = image ? boxStyleSize(P->topH) : 0;
  // Margins along the axis on which text and picture follow each other: one at each end, and one
  // between them when there is a picture.
  const Integer n = image + 2;
  const boxStyleDisposition d = boxStyleDispositionOf(box->textDisposition);
  const bool sideBySide = d == boxStyleDisposition::left || d == boxStyleDisposition::right;

  Integer marginsW, contentMinW, newW, totalW, left;
  Integer picX = 0, textX = 0;
  if (sideBySide) {
    marginsW = margBoundsX * n;
    contentMinW = picW + textMinW;
    // The text takes what minWH leaves. With a picture 30 wide, margins of 4 and Mw 100, that is
    // 100 - (12 + 30) = 58; with Mw 40 it is -2, so the text falls back to its minimum and the
    // frame grows past Mw.
    newW = boxStyleSize(Mw - (marginsW + picW));
    if (newW < 0) newW = textMinW;
    totalW = marginsW + picW + newW;
    left = boxStyleSize(fx - totalW / 2.0);
  } else {
    marginsW = margBoundsX * 2;
    contentMinW = std::max(picW, textMinW);
    newW = std::max(boxStyleSize(Mw - marginsW), contentMinW);
    totalW = marginsW + newW;
    picX = boxStyleSize(fx - picW / 2.0);
    left = boxStyleSize(fx - totalW / 2.0);
    textX = left + margBoundsX;
  }
  // The part is laid out at its new width before topH is read below, since a new width can change
  // the height of the text.
  if (newW != textW) {
    if (T->src) T->src->setWidth(newW);
    if (T->inEdition) T->checkLocatorRefresh();
    T->recalcIntern();
  }
  const Integer textH = boxStyleSize(T->topH);

  Integer marginsH, contentH, totalH, textY, picY;
  if (sideBySide) {
    marginsH = margBoundsY * 2;
    contentH = std::max(textH, picH);
    totalH = marginsH + contentH;
    textY = boxStyleSize(fy - textH / 2.0);
    picY = boxStyleSize(fy - picH / 2.0);
    if (d == boxStyleDisposition::left) {
      textX = left + margBoundsX;
      picX = boxStyleSize(fx + totalW / 2.0 - picW - margBoundsX);
    } else {
      picX = left + margBoundsX;
      textX = picX + picW + margBoundsX;
    }
  } else {
    marginsH = margBoundsY * n;
    contentH = textH + picH;
    totalH = marginsH + contentH;
    if (d == boxStyleDisposition::top) {
      textY = boxStyleSize(fy - totalH / 2.0 + margBoundsY);
      picY = textY + textH + margBoundsY;
    } else {
      // With fy 100, margins of 4, a picture 20 high and text 12 high, totalH is 12 + 32 = 44, so
      // picY is 82 and textY 106. Without a picture totalH is 20, picY is 90 and textY 94: the
      // same formula leaves one margin above the text.
      picY = boxStyleSize(fy - totalH / 2.0 + image * margBoundsY);
      textY = picY + picH + margBoundsY;
    }
  }

  // The text part is positioned topA below its top edge, while the picture part is positioned by
  // its top left corner.
  T->loc->becomes(textX, textY + T->topA);
  T->recalcIntern();
  // Without a bitmap the picture part is still placed, centred above the text, because draw shows
  // it while it is in edition.
  if (image)
    P->loc->becomes(picX, picY);
  else
    P->loc->becomes(fx - P->topW / 2, textY - margBoundsY - P->topH);
  P->recalcIntern();

  // minWH and sameWidthAndHeight only enlarge the frame around the same centre; the contents
  // already placed stay where they are.
  totalW = boxStyleSize(std::max<double>(totalW, Mw));
  totalH = boxStyleSize(std::max<double>(totalH, Mh));
  if (box->sameWidthAndHeight) totalW = totalH = std::max(totalW, totalH);
  const Integer x = boxStyleSize(std::floor(cx - totalW / 2.0));
  const Integer y = boxStyleSize(std::floor(cy - totalH / 2.0));
  // Uses the text's minimum width and not the width it was given: with no picture, a minimum of 16
  // and margins of 4, realMinWH is 24 wide even when the frame is 100.
  box->realMinWH->becomes(contentMinW + marginsW, contentH + marginsH);
  box->wasAddedToBounds->becomes(marginsW, marginsH);
  if (frame_)
    frame_->becomes(x, y, totalW, totalH);
  else
    frame_ = make<bRect>(x, y, totalW, totalH);
  return frame_;
}

void trovBoxStyle::recalcInternSave(const Ref<bRect>& r, const Ref<trovBoxStyled>& box) {
  box->bounds->becomes(r);
  recalcShape(box, boxStyleSize(r->w()), boxStyleSize(r->h()));
  // recalcShape builds the outline around the origin, so the move has to follow it. Hooks read
  // from the polygon depend on this position.
  box->boxShape->moveTo(box->loc->x, box->loc->y);
  box->bigH = boxStyleSize(std::abs(r->h()));
  box->bigW = boxStyleSize(std::abs(r->w()));
}

void trovBoxStyle::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                        const Ref<trovBoxStyled>& box) {
  // A box flying around stays out of the finder and gets no halo. For other boxes the find colour
  // is set before anything is painted into the finder.
  Ref<bGraphics> find = box->flyAround ? nullptr : finder;
  if (find) find->setFindColor(box);
  if (view && !box->flyAround) {
    // The halo for something hovering over the box wins over the selection halo, so a selected box
    // still shows that it would take the attachment.
    if (box->flewedOver && (box->surfaceHook || box->flewedFarMode >= 1))
      winFactory::drawSelectionHalo(view, box->boxShape->polygon, Color(0x7777FF), Color(0xEFEFFF));
    else if (box->selected())
      winFactory::drawSelectionHalo(view, box->boxShape->polygon);
  }
  if (isMadeWithBizarreShape)
    drawBizarreShape(ev, view, find, box);
  else if (view)
    view->paintShape(box->boxShape, find, 9, false);

  Ref<uiSprite> linkTool = theLinkTool.lock();
  // Cleared only after the outline was painted, so the box itself can still be found while the
  // link tool is current.
  if (linkTool && theTools::curTool() == linkTool) find = nullptr;
  winFactory::drawTextEditorCompletly(ev, view, find, box->myEditor, false, 0, 3, Color(0xFFFFFF));
  if (hasImage(box) || (box->boxPic && box->boxPic->inEdition)) box->boxPic->draw(ev, view, find);
}
