// The strip of controls along the bottom of the booklet page: three work screens (paper, pages,
// printing), each one row that begins with the page navigation group, the pictures that lead to the
// neighbouring screens at the strip's ends, and the information line with the booklet's totals.

#include <algorithm>

#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnSprite.h"
#include "canvas/btnTool.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "foundation/bBitmap.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "store/pBitmap.h"
#include "workshop/booklet/btnStylePanel.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"

using generalUtils::MU;

namespace {

// The fraction is dropped: 35 gives 17. The strip uses halves because most controls are placed by
// their centre, so a left edge at x means moving to x plus half the width.
Integer layScrHalf(Integer v) {
  return Integer(double(v) / 2.0);
}

// A button of the strip whose face shows all the time, not only under the pointer.
Ref<btnTool> layScrTool(const Ref<ActionnABLE>& me, const String& kind, const String& icon) {
  auto b = make<btnTool>(me, kind, icon, false, true, nullptr);
  b->normalyHidden = false;
  return b;
}

// What the button shows as chosen is not its own decision: drawPanels writes state from the layout
// settings before drawing it.
Ref<btnRadioCheck> layScrRadio(const Ref<ActionnABLE>& me, const String& label) {
  return make<btnRadioCheck>(me, label, "litRound", "ico radio", true, nullptr, false);
}

Ref<btnRadioCheck> layScrCheck(const Ref<ActionnABLE>& me, const String& label) {
  return make<btnRadioCheck>(me, label, "little", "ico checked", false, nullptr, false);
}

// Two controls left-aligned at x, one above and one below the middle line m, 6 px apart.
void layScrPair(const Ref<btnRadioCheck>& a, const Ref<btnRadioCheck>& b, Integer x, Integer t, Integer m) {
  // The height of a serves for both, so the two controls are expected to be equally high. With h =
  // 20 and m = 30 the centres are 17 and 43, and the gap runs from 27 to 33.
  const Integer h = a->height;
  a->moveTo(x + t, m - layScrHalf(h) - 3);
  b->moveTo(x + t, m + layScrHalf(h) + 3);
}

void layScrDraw(const Ref<uiSprite>& s, const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                const Ref<bGraphics>& f) {
  if (s) s->draw(ev, g, f);
}

}  // namespace

// Builds the navigation group that begins the row on the three screens. It has to run before
// ConstruS0, ConstruS1 and ConstruS2, which start their own controls from s1_xInfo. Positions here
// are relative to the row; drawPanels places the row through panCtx.
void plixLayoutView::ConstruNAV() {
  Ref<ActionnABLE> me = selfRef(this);
  auto style = make<someParams>();
  style->setValue("font", generalUtils::theFontSystem);
  style->setValue("size", 16);
  style->setValue("align", 3);
  s1_goPrev = layScrTool(me, "tool", "ico goPrev");
  // The field takes its height from the previous-page button, so that button must exist first.
  s1_noPage = uiField::create(me, style, 35, s1_goPrev->height, 3, nullptr, 210);
  s1_goNext = layScrTool(me, "tool", "ico goNext");
  Integer x = 0;
  s1_goPrev->moveTo(layScrHalf(s1_goPrev->width), layScrHalf(s1_goPrev->height));
  x = s1_goPrev->width + 3;
  const Integer fw = Integer(s1_noPage->topW) + 2 * s1_noPage->marge;
  // Vertically, topH is centred in fldHeight and topA is added: 24, 18 and 14 give 17.
  // Horizontally, the field's margin is kept free on both sides, which is why fw counts marge
  // twice.
  s1_noPage->moveTo(double(x + s1_noPage->marge),
                    (double(s1_noPage->fldHeight) - s1_noPage->topH) / 2 + s1_noPage->topA);
  x += fw + 3;
  s1_goNext->moveTo(x + layScrHalf(s1_goNext->width), layScrHalf(s1_goNext->height));
  // The right end of the group. With buttons 24 wide and fw = 41, x goes from 27 to 71 and
  // s1_xInfo is 95. The information line is also right-aligned to this value.
  s1_xInfo = x + s1_goNext->width;
}

// Lays out the paper screen from left to right, centred on the middle line of the setup button.
// With s1_xInfo = 95, a setup button 60 wide and pairs 80 and 90 wide, the columns start at 106,
// 177 and 268.
void plixLayoutView::ConstruS0() {
  Ref<ActionnABLE> me = selfRef(this);
  s0_psetup = make<btnJumbo>(me, MU("LAYBTNsetup"), "ico PRINTSETUP");
  s0_pgSheet[0] = layScrRadio(me, "1" + MU("pg/sh"));
  s0_pgSheet[1] = layScrRadio(me, "2" + MU("pgs/sh"));
  s0_rectoverso[0] = layScrRadio(me, MU("LAYro"));
  s0_rectoverso[1] = layScrRadio(me, MU("LAYrv"));
  const Integer x0 = s1_xInfo + 11, m = layScrHalf(s0_psetup->height);
  s0_psetup->moveTo(x0 + layScrHalf(s0_psetup->width), m);
  const Integer x1 = x0 + s0_psetup->width + 11;
  const Integer t = s0_pgSheet[0]->topX;
  layScrPair(s0_pgSheet[0], s0_pgSheet[1], x1, t, m);
  const Integer x2 = x1 + std::max(s0_pgSheet[0]->width, s0_pgSheet[1]->width) + 11;
  layScrPair(s0_rectoverso[0], s0_rectoverso[1], x2, t, m);
  // Measured from the row's origin, so the navigation group is included and drawPanels can centre
  // the whole row by this width.
  s0_width = x2 + std::max(s0_rectoverso[0]->width, s0_rectoverso[1]->width);
}

void plixLayoutView::ConstruS1() {
  Ref<ActionnABLE> me = selfRef(this);
  s1_pageStyle = make<btnStylePanel>(me);
  s1_txtTop = layScrTool(me, "little", "ico txtTop");
  s1_txtBot = layScrTool(me, "little", "ico txtBot");
  s1_addImage = layScrCheck(me, MU("LAYBTNima"));
  const Integer x0 = s1_xInfo + 11;
  s1_pageStyle->moveTo(x0, 0);
  const Integer x1 = x0 + s1_pageStyle->width + 3;
  // The panel's height becomes the height at which drawPanels writes the information line, on the
  // other screens too, so ConstruS1 must have run before any screen is drawn.
  s1_yInfo = s1_pageStyle->height;
  const Integer wt = s1_txtTop->width, ht = s1_txtTop->height;
  // Both text buttons share one place, with their lower edge on s1_yInfo, because drawPanels draws
  // one or the other.
  s1_txtTop->moveTo(x1 + layScrHalf(wt), s1_yInfo - layScrHalf(ht));
  s1_txtBot->moveTo(x1 + layScrHalf(wt), s1_yInfo - layScrHalf(ht));
  s1_addImage->moveTo(x1 + s1_addImage->topX, layScrHalf(s1_addImage->height));
  s1_width = x1 + s1_addImage->width;
}

void plixLayoutView::ConstruS2() {
  Ref<ActionnABLE> me = selfRef(this);
  s2_print = make<btnJumbo>(me, MU("LAYBTNprint"), "ico PRINT2");
  s2_withCover = layScrCheck(me, MU("LAYcov"));
  s2_withBack = layScrCheck(me, MU("LAYback"));
  s2_whichSheets[0] = layScrRadio(me, MU("LAYall"));
  s2_whichSheets[1] = layScrRadio(me, MU("LAYro"));
  s2_whichSheets[2] = layScrRadio(me, MU("LAYvo"));
  const Integer x0 = s1_xInfo + 11, m = layScrHalf(s2_print->height);
  const Integer t = s2_withCover->topX;
  layScrPair(s2_withCover, s2_withBack, x0, t, m);
  const Integer x1 = x0 + std::max(s2_withCover->width, s2_withBack->width) + 11;
  s2_print->moveTo(x1 + layScrHalf(s2_print->width), m);
  const Integer x2 = x1 + s2_print->width + 11;
  const Integer hs = s2_whichSheets[0]->height;
  // Three radios around the middle line, 3 px apart: with hs = 18 and m = 30 the centres are 9, 30
  // and 51.
  s2_whichSheets[0]->moveTo(x2 + t, m - hs - 3);
  s2_whichSheets[1]->moveTo(x2 + t, m);
  s2_whichSheets[2]->moveTo(x2 + t, m + hs + 3);
  Integer widest = 0;
  for (const Ref<btnRadioCheck>& r : s2_whichSheets) widest = std::max(widest, r->width);
  s2_width = x2 + widest;
}

void plixLayoutView::drawScreenBtn(const Ref<bBitmap>& picture, Integer x, const Ref<uiButton>& button,
                                   const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  if (!picture || !picture->pic || !g) return;
  const Integer w = picture->pic->Width(), h = picture->pic->Height();
  // A negative x means the left end of the strip, any other x is the right edge to draw against.
  const bool right = x >= 0;
  // The picture runs 20 px past the end of the strip. With w = 120 and x = 800 it covers 700 to
  // 820; on the left it covers -20 to 100. The skin then goes 9 px inside the inner edge, at 709
  // or 91.
  const Integer left = right ? x + 20 - w : -20;
  const Integer sx = right ? left + 9 : w - 29;
  g->drawBitmap(picture, left, yBot + 1, w, h - 16, 0, 16, w, h - 16);
  if (finder && button) {
    // The finder receives an oval in the button's find colour, slightly larger than the picture,
    // so that the pointer over the picture leads to this button.
    finder->setFindColor(button);
    finder->fillOval(double(left - 2), double(yBot - 1), double(w + 4), double(h + 4));
  }
  if (const Ref<btnSprite>& skin = btnScreenNice[right ? 1 : 0]) {
    skin->moveTo(sx, yBot + 8 + layScrHalf(skin->height));
    skin->draw(nullptr, g, finder);
  }
}

void plixLayoutView::drawScreenHere(const Ref<bBitmap>& picture, const Ref<bGraphics>& g) {
  if (!picture || !picture->pic || !g) return;
  // Five sixths of the picture lie left of the row's origin: with w = 120 it starts at -100 and
  // reaches 20 px into the row. As drawPanels sets sy to yBot + 8, the -7 brings its top to yBot +
  // 1, level with the pictures of drawScreenBtn.
  const Integer w = picture->pic->Width();
  // In the row frame: the offsets of the row's context place it.
  g->drawBitmapSXSY(picture, Integer(-5.0 * double(w) / 6.0), -7, w, hBot, 0, 25, w, hBot + 1);
}

void plixLayoutView::drawPanels(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  if (!view) return;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // The width left between the side panels; without a canvas it comes from the view itself.
  const Integer pw = (canvas ? canvas->Width() : view->width()) - interfaceLeftWidth - interfaceRightWidth;
  if (fond && fond->pic) view->drawBitmap(fond, 0, yBot, pw, hBot, 0, 0, fond->pic->Width(), hBot);
  view->setForeColor(Color(0x000000));
  view->setPen(1);
  // The frame is drawn 3 px too far at the sides and the bottom, leaving its upper edge as the
  // line above the strip.
  view->drawRect(-3, double(yBot), double(pw + 6), double(hBot + 3), 0, false);
  if (finder) {
    // Covers what the finder held under the strip. This must come before the controls, which add
    // their own areas on top.
    finder->setForeColor(Color(0xFFFFFF));
    finder->fillRect(-1, double(yBot), double(pw + 2), double(hBot + 3), 0, false);
  }
  // Both row graphics use the same panCtx, so the offsets set below move the drawing and its
  // finder areas together.
  BVG->use(view, panCtx);
  BFG->use(finder, panCtx);
  // BFG exists even when no finder was passed, so the controls receive f, which is null in that
  // case.
  const Ref<bGraphics> f = finder ? BFG : Ref<bGraphics>();
  panCtx->sy = yBot + 8;
  // With pw = 800 and a row of 358, sx becomes 221.
  auto centre = [&](Integer rowWidth) { panCtx->sx = Integer(double(pw) / 2.0 - double(rowWidth) / 2.0); };
  auto navigation = [&] {
    layScrDraw(s1_goPrev, ev, BVG, f);
    layScrDraw(s1_noPage, ev, BVG, f);
    layScrDraw(s1_goNext, ev, BVG, f);
  };
  switch (workScreen) {
    case 0:
      centre(s0_width);
      drawScreenHere(icoHereLayout[0], BVG);
      // icoLayout is indexed by the screen the picture leads to, icoHereLayout by the screen being
      // shown.
      drawScreenBtn(icoLayout[1], pw, btnScreenNext, view, finder);
      s0_pgSheet[0]->state = generalUtils::asInt(infoLayout->pagesBySheet == 1);
      s0_pgSheet[1]->state = generalUtils::asInt(infoLayout->pagesBySheet == 2);
      s0_rectoverso[0]->state = generalUtils::asInt(!infoLayout->rectoVerso);
      s0_rectoverso[1]->state = generalUtils::asInt(infoLayout->rectoVerso);
      navigation();
      layScrDraw(s0_psetup, ev, BVG, f);
      for (const Ref<btnRadioCheck>& r : s0_pgSheet) layScrDraw(r, ev, BVG, f);
      for (const Ref<btnRadioCheck>& r : s0_rectoverso) layScrDraw(r, ev, BVG, f);
      break;
    case 1: {
      centre(s1_width);
      drawScreenHere(icoHereLayout[1], BVG);
      drawScreenBtn(icoLayout[2], pw, btnScreenNext, view, finder);
      drawScreenBtn(icoLayout[0], -1, btnScreenPrev, view, finder);
      Ref<layoutPage> p = selectedPage();
      // The image box follows the rule of setPageImage, one selected page exactly, and is also
      // inactive for style 0.
      if (p && content().selection->uBound() == 0) {
        s1_addImage->inactif = p->layStyle == 0;
        s1_addImage->state = generalUtils::asInt(p->myImage && p->myImage->pic);
      } else {
        s1_addImage->inactif = true;
        s1_addImage->state = 0;
      }
      // With several pages selected the panel shows the first one's values. Without a selected
      // page it keeps what it showed last.
      if (p) {
        s1_pageStyle->topOrBot = p->textOnTop ? 1 : 0;
        s1_pageStyle->style = p->layStyle;
      }
      navigation();
      layScrDraw(s1_pageStyle, ev, BVG, f);
      // The button offered is the opposite of the present state: text at the bottom shows
      // s1_txtTop, text on top shows s1_txtBot.
      layScrDraw(s1_pageStyle->topOrBot == 0 ? s1_txtTop : s1_txtBot, ev, BVG, f);
      layScrDraw(s1_addImage, ev, BVG, f);
      break;
    }
    case 2: {
      centre(s2_width);
      drawScreenHere(icoHereLayout[2], BVG);
      drawScreenBtn(icoLayout[1], -1, btnScreenPrev, view, finder);
      // A one-sided layout has no verso sheets to print.
      if (!infoLayout->rectoVerso && infoLayout->whichSheetsToPrint == 2) infoLayout->whichSheetsToPrint = 0;
      s2_whichSheets[1]->inactif = !infoLayout->rectoVerso;
      s2_whichSheets[2]->inactif = !infoLayout->rectoVerso;
      for (size_t k = 0; k < 3; ++k)
        s2_whichSheets[k]->state = generalUtils::asInt(infoLayout->whichSheetsToPrint == Integer(k));
      s2_withCover->state = generalUtils::asInt(infoLayout->withCover);
      s2_withBack->state = generalUtils::asInt(infoLayout->withBack);
      navigation();
      layScrDraw(s2_withCover, ev, BVG, f);
      layScrDraw(s2_withBack, ev, BVG, f);
      layScrDraw(s2_print, ev, BVG, f);
      for (const Ref<btnRadioCheck>& r : s2_whichSheets) layScrDraw(r, ev, BVG, f);
      break;
    }
    default:
      break;
  }
  BVG->textSettings(generalUtils::theFontSystem, 11, false, false, false);
  BVG->setForeColor(Color(0x222222));
  // The width has to be measured after textSettings has chosen the font. The line ends at
  // s1_xInfo: with 95 and a text 90 wide it starts at 5, and a longer text reaches out to the left
  // of the row.
  const Integer tw = Integer(BVG->stringWidth(information, false));
  BVG->drawString(information, double(s1_xInfo - tw), double(s1_yInfo), -999);
}
