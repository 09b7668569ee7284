/*
 * Lays out, paints and drags one dealt card. Both constructors end in calcDimensions, which fixes
 * the card's size and the crop of its picture; draw reads those numbers and places everything
 * around loc, the card's centre. mouseDown stores the distance from pointer to centre, and
 * mouseDrag adds it back to move loc. The deck is held weakly through resp, so a card whose deck
 * is gone still draws and drags.
 */
#include "workshop/draw/hazShowcard.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "text/textPresenter.h"
#include "workshop/draw/hazBucket.h"

hazShowcard::hazShowcard(const Ref<hazBucket>& deck, Integer x, Integer y, const Ref<Picture>& backCard_,
                         const Ref<Picture>& picture, const String& heading, const String& caption,
                         Integer style, bool scale)
    : affi(caption),
      header(heading),
      loc(make<bPoint>(x, y)),
      backCard(backCard_),
      resp(deck),
      styleCard(style),
      DKCOLOR(mathAndGraphics::HSB(35, 52, 52)),
      scaleImage(scale) {
  // ima has to be settled before calcDimensions measures it. When the tinted copy or its mask
  // can't be had, ima stays the plain picture.
  ima = picture;
  if (style == 3 && picture) {
    // The picture becomes the opacity of a flat silhouette in the dark colour.
    if (Ref<Picture> tinted = Picture::create(picture->Width(), picture->Height(), 32)) {
      tinted->Graphics()->setForeColor(DKCOLOR);
      tinted->Graphics()->FillRect(0, 0, picture->Width(), picture->Height());
      if (Ref<Picture> mask = tinted->Mask()) {
        mask->Graphics()->DrawPicture(picture, 0, 0);
        ima = tinted;
      }
    }
  }
  calcDimensions();
}

hazShowcard::hazShowcard(const Ref<hazBucket>& deck, Integer x, Integer y, const Ref<Picture>& backCard_,
                         const Ref<textPresenter>& text, const String& title, Integer style)
    : affi(title),
      header(title),
      loc(make<bPoint>(x, y)),
      backCard(backCard_),
      resp(deck),
      styleCard(style),
      texte(text),
      DKCOLOR(mathAndGraphics::HSB(35, 52, 52)),
      headSize1(15),
      headSize2(15) {
  // ima is null in this form, so calcDimensions stops after the card's own size and the picture
  // sizes stay 0.
  calcDimensions();
}

void hazShowcard::calcDimensions() {
  bw = backCard ? backCard->Width() : missingWidth;
  bh = backCard ? backCard->Height() : missingHeight;
  bw2 = bw / 2;
  bh2 = bh / 2;
  w = bw - 16;
  h = bh - 28;
  if (!ima) return;
  Integer pw = ima->Width();
  Integer ph = ima->Height();
  if (scaleImage && pw > 0 && ph > 0) {
    // The larger ratio makes the picture cover the whole card, not just the window. A 200 by 200
    // picture on a 320 by 440 card gives s = 2.2 and a 440 by 440 copy; the 304 by 412 window then
    // crops it from ix = 68, iy = 14.
    const double s = std::max(double(bw) / pw, double(bh) / ph);
    const Integer sw = Integer(std::lround(pw * s));
    const Integer sh = Integer(std::lround(ph * s));
    // Without the copy the picture is shown unscaled, cropped from its own size.
    if (Ref<Picture> scaled = sw > 0 && sh > 0 ? Picture::create(sw, sh, 24) : nullptr) {
      scaled->Graphics()->DrawPicture(ima, 0, 0, sw, sh, 0, 0, pw, ph);
      ima = scaled;
      pw = sw;
      ph = sh;
    }
  }
  // The lower bound matters for a card picture under 16 wide or 28 high, where w or h is negative:
  // the size becomes 0 and draw leaves the picture out.
  iw = std::max<Integer>(0, std::min(pw, w));
  ih = std::max<Integer>(0, std::min(ph, h));
  iw2 = iw / 2;
  ih2 = ih / 2;
  ix = (pw - iw) / 2;
  iy = (ph - ih) / 2;
}

void hazShowcard::drawBack(const Ref<bGraphics>& view, Integer left, Integer top) {
  if (backCard) view->drawPicture(backCard, left, top);
}

void hazShowcard::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer cx = loc->xi();
  const Integer cy = loc->yi();
  const Integer L = cx - bw2;
  const Integer T = cy - bh2;
  Integer H = bh;
  Integer H2 = bh2;
  Integer th = texte ? Integer(texte->height) : 0;
  // A window without area shows no picture.
  const bool showsPicture = ima && iw > 0 && ih > 0;
  auto drawPictureAt = [&] {
    if (showsPicture) view->drawPicture(ima, cx - iw2, cy - ih2, iw, ih, ix, iy, iw, ih);
  };
  switch (styleCard) {
    case 0:
    case 2:
    case 4:
      // White goes down first, for a picture smaller than the window leaves part of it uncovered;
      // the card picture comes last so that it frames both.
      view->setForeColor(Color(0xFFFFFF));
      if (w > 0 && h > 0) view->fillRect(L + 8, T + 14, w, h, 0, false);
      drawPictureAt();
      drawBack(view, L, T);
      break;
    case 1:
    case 3:
      drawBack(view, L, T);
      drawPictureAt();
      break;
    case 5: {
      // The text needs 30 pixels above and below. With th = 460 and bh = 440, n is 520: the card
      // grows by e = 80 and starts at cy - 260. Only the single row at bh2 is stretched, so the
      // two halves keep their proportions.
      const Integer n = th + 60;
      Integer T5 = T;
      if (bh < n) {
        const Integer m = n / 2;
        T5 = cy - m;
        const Integer e = n - bh;
        if (backCard) {
          view->drawPicture(backCard, L, T5, bw, bh2, 0, 0, bw, bh2);
          view->drawPicture(backCard, L, T5 + bh2, bw, e, 0, bh2, bw, 1);
          view->drawPicture(backCard, L, T5 + bh2 + e, bw, bh2, 0, bh2 + 1, bw, bh2);
        }
        // The finder area below uses H and H2, so the grown card can be grabbed over its full
        // height.
        H = n;
        H2 = m;
      } else {
        drawBack(view, L, T);
      }
      if (texte) texte->draw(view, L + 30, T5 + 30, 0);
      // The text is already drawn; a zero height keeps the centred drawing further down from
      // painting it again.
      th = 0;
      break;
    }
    default:
      break;
  }
  if (styleCard < 4) {
    view->setForeColor(DKCOLOR);
    view->textSettings(generalUtils::theFontWriting, headSize1, false, false, false);
    view->drawString(header, L + 20, Integer(T + 15 + view->textAscent()), -999);
    view->textSettings(generalUtils::theFontWriting, headSize2, false, false, false);
    // stringWidth measures in the current font, so textSettings must come before this right
    // alignment.
    view->drawString(affi, Integer(L + bw - 20 - view->stringWidth(affi, false)), T + bh - 20, -999);
  }
  // A height above 0 implies that texte exists. Text taller than the card starts at the card's top
  // edge instead of above it.
  if (th > 0)
    texte->draw(view, Integer(cx - texte->width / 2), Integer(cy - std::min<double>(H2, th / 2.0)), 0);
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(L, cy - H2, bw, H, 0, false);
  }
}

bool hazShowcard::mouseDown(const Ref<uiEvent>& ev) {
  if (!ev) return true;
  // With the centre at x = 300 and the press at 310, deltaX is -10; a drag to 350 puts the centre
  // at 340, so the card doesn't jump to the pointer.
  deltaX = Integer(loc->xi() - ev->mousex);
  deltaY = Integer(loc->yi() - ev->mousey);
  if (Ref<hazBucket> deck = resp.lock()) deck->bringToFront(ev, selfRef(this));
  mustRedraw(ev, 0);
  return true;
}

void hazShowcard::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& now) {
  if (!now) return;
  loc->becomes(now->mousex + deltaX, now->mousey + deltaY);
  if (Ref<uiCanvas> stage = now->stage.lock()) stage->cursor(theCursorUTILS::cursTraine);
  mustRedraw(now, 0);
}

void hazShowcard::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& now) {
  if (!now) return;
  if (Ref<uiCanvas> stage = now->stage.lock()) stage->cursor(theCursorUTILS::cursMain);
}

void hazShowcard::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursMain);
}

void hazShowcard::mouseLeave(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(nullptr);
}
