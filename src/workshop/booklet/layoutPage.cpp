/*
 * Lays out and draws one page made of a text box, a picture box or both. prepareRect computes the
 * boxes from the style; calcPage then notes in myStart where the page's text begins and runs the
 * text through the box without a canvas; drawPage later draws from that noted place. The last
 * methods copy the page and exchange its settings with the stored array and picture.
 */
#include "workshop/booklet/layoutPage.h"

#include <algorithm>
#include <cmath>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/layoutInfo.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "store/pBitmap.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {
constexpr Color layoutPageGuide{0x4444BB};
constexpr Color layoutPagePlaceholder{0xEEEEEE};
}  // namespace

Ref<layoutPage> layoutPage::create(const Ref<qelView>& view) {
  auto p = make<layoutPage>();
  // Constructor makes the rectangles and the locator that the other methods use without a null
  // test, so a page should come from here and not from make alone.
  p->Constructor(view);
  return p;
}

void layoutPage::Constructor(const Ref<qelView>& view) {
  myView = view;
  isVerso = false;
  layStyle = 0;
  txtR = make<bRect>();
  imaR = make<bRect>();
  pagR = make<bRect>();
  bounds = make<bRect>();
  loc = make<bPoint>(0, 0);
  // In tenths of a pen unit: 15 is drawn with a pen of 1.5.
  withImaBorder = 15;
  myStart = make<textLocator>();
  myImage = make<pBitmap>();
  dontDrag = true;
}

void layoutPage::setStyle(Integer style, bool onTop, bool verso) {
  // The values are just stored. The boxes follow at the next prepareRect, which also limits the
  // style to 0 to 4.
  layStyle = style;
  textOnTop = onTop;
  isVerso = verso;
}

void layoutPage::prepareRect(const Ref<layoutInfo>& info) {
  if (!info) return;
  const double x = info->margHoriz[isVerso ? 1 : 0];
  const double y = info->margVerti[0];
  const double w = info->pageWidth;
  const double H = info->pageHeight[0];
  const Integer style = std::clamp<Integer>(layStyle, 0, 4);
  const double h = info->pageHeight[size_t(style)];
  const double G = info->margBetween;
  // Taken from the full height whatever the style, so the page number stays at the same level from
  // page to page.
  folioY = y + H;
  if (style == 0) {
    // An emptied rectangle counts as undefined, which is how calcPage and drawPage know that the
    // page has no such box.
    imaR->empty();
    txtR->becomes(x, y, w, H);
  } else if (style == 4) {
    txtR->empty();
    imaR->becomes(x, y, w, H);
  } else {
    // The picture gets what the text and the gap leave. With H = 600, h = 200 and G = 20 it is 380
    // high, and the two boxes together end exactly at the full height.
    const double p = H - h - G;
    if (textOnTop) {
      txtR->becomes(x, y, w, h);
      imaR->becomes(x, y + h + G, w, p);
    } else {
      imaR->becomes(x, y, w, p);
      txtR->becomes(x, y + p + G, w, h);
    }
  }
  pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutPage::calcPage(const Ref<uiEvent>&, const Ref<textPresenter>& text, const Ref<textLocator>& loc) {
  // A page without a text box leaves the locator alone, so the text goes on unchanged at the next
  // page.
  if (txtR->undefined() || !text || !loc) return;
  // The start has to be saved before drawInto, which works on the caller's own locator.
  myStart->becomes(loc);
  text->drawInto(nullptr, txtR->x(), txtR->y(), txtR->w(), txtR->h(), loc);
}

layoutPage::picturePlace layoutPage::placePicture(double pw, double ph, double bw, double bh) {
  picturePlace place;
  if (!(pw > 0) || !(ph > 0)) return place;
  // The picture is scaled to the box's height and cut equally left and right if it is then too
  // wide. In a box of 300 by 300, a picture of 800 by 400 has s = 0.75 and shows 400 of its pixels
  // from 200 on; one of 200 by 400 is shown whole, 150 wide.
  const double s = bh / ph;
  place.drawnWidth = std::min(pw * s, bw);
  place.srcX = Integer(std::max(0.0, pw - place.drawnWidth / s) / 2);
  place.srcW = Integer(std::min(pw, place.drawnWidth / s));
  return place;
}

void layoutPage::drawPage(const Ref<uiEvent>&, const Ref<bGraphics>& g, const Ref<bGraphics>& finder,
                          const Ref<textPresenter>& text, const Ref<textLocator>& work, Integer x, Integer y,
                          Integer number, bool paintPaper) {
  curNo = number;
  if (!g) return;
  const String folio = Str(number + 1);
  // Position, bounds, paper, finder and selection concern the screen; printing leaves bounds as
  // the last screen drawing set them.
  if (!g->forPrinting) {
    moveTo(x, y);
    bounds->becomes(x, y, pagR->w(), pagR->h());
    if (paintPaper) {
      g->setForeColor(Color(0xFFFFFF));
      g->fillRect(bounds, 0, false);
      g->setPen(1);
      g->setForeColor(Color(0x000000));
      g->drawRect(bounds, 0, false);
    }
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(bounds, 0, false);
    }
    if (selected()) {
      winFactory::drawSelectionHalo(g, bounds->x(), bounds->y(), bounds->w(), bounds->h(), 7);
      if (!txtR->undefined()) {
        g->setPen(1);
        g->setForeColor(layoutPageGuide);
        g->drawRect(x + txtR->x(), y + txtR->y(), txtR->w(), txtR->h(), 0, false);
      }
    }
  }
  if (!imaR->undefined()) {
    double fx = x + imaR->x(), fy = y + imaR->y(), fw = imaR->w(), fh = imaR->h();
    if (myImage && myImage->pic) {
      const double pw = myImage->pic->Width(), ph = myImage->pic->Height();
      const picturePlace place = placePicture(pw, ph, imaR->w(), imaR->h());
      if (place.drawnWidth > 0) {
        // A picture narrower than its box is centred, and the frame below follows the picture and
        // not the box.
        fx = x + imaR->x() + imaR->w() / 2 - place.drawnWidth / 2;
        fw = place.drawnWidth;
        g->drawPicture(myImage->pic, fx, fy, fw, fh, place.srcX, 0, place.srcW, Integer(ph));
      }
    }
    if (withImaBorder <= 0) {
      g->setPen(1);
      g->setForeColor(layoutPageGuide);
    } else {
      g->setPen(std::min<Integer>(120, withImaBorder) / 10.0);
      g->setForeColor(Color(0x000000));
    }
    g->drawRect(fx, fy, fw, fh, 0, false);
  }
  const Ref<bRect>& r = txtR->undefined() ? imaR : txtR;
  if (!r->undefined()) {
    g->setForeColor(Color(0x000000));
    // The font is set before stringWidth, because the number of a right-hand page is placed by its
    // measured width. A verso page has its number at the left edge.
    g->textSettings(generalUtils::theFontWriting, 16, true, true, false);
    const double fx = isVerso ? x + r->x() : x + r->x() + r->w() - g->stringWidth(folio, false);
    g->drawString(folio, fx, y + folioY + 24, 0);
  }
  if (!txtR->undefined()) {
    if (text && work) {
      // The drawing moves along a copy, so myStart stays valid and the page can be drawn again
      // without a new calcPage.
      work->becomes(myStart);
      text->drawInto(g, x + txtR->x(), y + txtR->y(), txtR->w(), txtR->h(), work);
    } else {
      g->setForeColor(layoutPagePlaceholder);
      g->fillRect(x + txtR->x() + 7, y + txtR->y() + 7, txtR->w() - 14, txtR->h() - 14, 0, false);
    }
  }
}

Ref<pClassID> layoutPage::myKind() {
  if (!kind) kind = make<pClassID>("layP");
  return kind;
}

void layoutPage::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  dataID = stuff->at("STYLE,TXTTOP,BORDER", make<ddArray>()).objectAs<ddArray>();
  if (!dataID) {
    // A value of another kind (a damaged file): the page keeps its own values.
    dataID = make<ddArray>();
    stuff->setAt("STYLE,TXTTOP,BORDER", dataID);
  }
  dataID->oups = Ref<ddSerialNoticable>(selfRef(this));
  // An empty array keeps the page's values, and a short one sets the entries it has: with a single
  // entry layStyle alone changes. The limits keep stored numbers within the ranges used for
  // drawing.
  if (dataID->isNotEmpty()) {
    if (dataID->uBound() >= 2) withImaBorder = std::clamp<Integer>(dataID->get(2), 0, 120);
    if (dataID->uBound() >= 1) textOnTop = dataID->get(1) > 0;
    layStyle = std::clamp<Integer>(dataID->get(0), 0, 4);
  }
  if (Ref<pBitmap> stored = stuff->at("IMAGE", myImage).objectAs<pBitmap>())
    myImage = stored;
  else
    stuff->setAt("IMAGE", myImage);
}

String layoutPage::myName() {
  String name = qelObject::myName();
  if (myStart) name += myStart->toStr();
  return name;
}

Ref<qelObject> layoutPage::clone() {
  Ref<layoutPage> copy = create(myView.lock());
  copy->becomes(Ref<layoutPage>(selfRef(this)));
  return copy;
}

void layoutPage::becomes(const Ref<layoutPage>& other) {
  // A page given itself returns before its own picture is replaced.
  if (!other || other.get() == this) return;
  beQelObject(other);
  if (!myImage) myImage = make<pBitmap>();
  // The picture is duplicated, so that the two pages do not share one. The boxes, isVerso and
  // myStart are not set here; a copy needs setStyle, prepareRect and calcPage before it is drawn.
  myImage->pic = other->myImage && other->myImage->pic
                     ? mathAndGraphics::duplicatePicture(other->myImage->pic, true, false)
                     : Ref<Picture>();
  myImage->hasMask = other->myImage && other->myImage->hasMask;
  textOnTop = other->textOnTop;
  layStyle = other->layStyle;
  withImaBorder = other->withImaBorder;
}

void layoutPage::prepareSerialize(const Ref<ddSerializable>&) {
  // The restriction flags stay as bound (empty for a page): only the page's own array is refilled.
  if (!dataID) return;
  // The array is refilled in place, with the same index for each value as linkStuff reads: style,
  // text position, border.
  dataID->empty();
  dataID->setA(0, layStyle);
  dataID->setA(1, textOnTop ? 1 : 0);
  dataID->setA(2, withImaBorder);
}
