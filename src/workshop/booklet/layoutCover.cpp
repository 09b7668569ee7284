/*
 * Sizes and places the parts of a front cover, then paints them from back to front. prepareRect
 * loads the texts and the picture and runs the arrange steps, which build on one another: the
 * author band fixes the width and the size the title starts from, and the title box fixes where
 * the picture and the genre label begin. drawPage adds its offset to the finished boxes, so
 * prepareRect has to come first.
 */
#include "workshop/booklet/layoutCover.h"

#include <algorithm>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/layoutInfo.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/plixDocument.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/booklet/coverBoxes.h"

namespace {
constexpr Color coverPlaceholderBlue{0x4444BB};
constexpr Integer coverAuthorLargest = 32;
constexpr Integer coverAuthorSmallest = 8;
}  // namespace

layoutCover::layoutCover() {
  Constructor();
}

void layoutCover::Constructor() {
  pagR = make<bRect>();
  autR = make<bRect>();
  ediR = make<bRect>();
  genR = make<bRect>();
  imaR = make<bRect>();
  imaSrcR = make<bRect>();
  titR = make<bRect>();
  autLoc = make<bPoint>(0, 0);
  genLoc = make<bPoint>(0, 0);
  titLoc = make<bPoint>(0, 0);
  image = nullptr;
  // Serves as a switch: above 0 the picture gets a frame, whose thickness comes from contourCadre.
  withImaBorder = 2;
  contourCadre = 1.5;
  autMet = make<textMetrics>();
  // The size 22 is a first value. arrange1Author changes tSize and leaves the result there as the
  // start of the next arrangement.
  autMet->set(generalUtils::theFontWriting, 22, true, false, false, Color(0x000000));
  genMet = make<textMetrics>();
  genMet->set(generalUtils::theFontWriting, 18, true, true, false, Color(0x000000));
  auto titleStyle = make<textStyle>();
  titleStyle->set(generalUtils::theFontWriting, 48, true, false, false, Color(0x000000));
  auto centred = make<paragStyle>();
  centred->align = 2;
  titPres = make<textPresenter>();
  titPres->wrap = true;
  titPres->defaultStyle(centred, titleStyle, nullptr);
  editorLogo = uiBitmapLibrary::getAppBmpPicture("zibSIGNATURE");
  jumpers[0] = make<btnJumpAndEditField>("tplNom", 1);
  jumpers[1] = make<btnJumpAndEditField>("tplTypReci", 0);
  jumpers[2] = make<btnJumpAndEditField>("tplTit", 0);
  jumpers[3] = make<btnJumpAndEditField>("tplIMA1", 0);
}

void layoutCover::prepareRect(const Ref<layoutInfo>& info, const Ref<plixDocument>& doc) {
  if (!info) return;
  // The capitals are made before measuring, because the width of the text as drawn decides its
  // size.
  autMet->tData = doc ? Uppercase(doc->storyInfo("tplNom", false)) : String();
  image = doc ? doc->storyImage("tplIMA1") : nullptr;
  genMet->tData = doc ? doc->storyInfo("tplTypReci", false) : String();
  titPres->changeData(doc ? doc->storyInfo("tplTit", false) : String());
  marge[1] = info->inch2pix(1.0);
  marge[2] = info->inch2pix(0.75);
  marge[3] = info->pt2pix(12);
  marge[4] = info->inch2pix(0.875);
  marge[5] = info->inch2pix(1.25);
  marge[6] = info->inch2pix(1.0);
  marge[7] = info->inch2pix(2.125);
  // Keep this order: the title reads autR, inWidth and the author's size, the picture reads autR
  // and titR, and the genre label reads titR.
  arrange1Author(info);
  arrange2Title(info);
  arrange3Logo(info);
  arrange4Image(info);
  arrange5Genre(info);
  pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutCover::arrange1Author(const Ref<layoutInfo>& info) {
  const double M1 = marge[1], M3 = marge[3], M4 = marge[4];
  const double W0 = info->paperPageWidth - 2 * M1;
  // The width left for text after one gap on either side; the title is wrapped to it as well.
  inWidth = W0 - 2 * M3;
  autMet->recalc();
  if (!autMet->tData.empty()) {
    if (autMet->width <= inWidth) {
      // Grow while the name still fits, up to the largest size; never below the size it starts from.
      Integer s = autMet->tSize;
      // Tries one size more at each turn and keeps the last good one in s. From 22, with a name
      // that fits up to 27, the loop ends with tSize 28 and s 27.
      do {
        s = autMet->tSize;
        autMet->tSize = s + 1;
        autMet->recalc();
        Wait::backgroundYield();
      } while (autMet->width <= inWidth && s < coverAuthorLargest);
      // tSize is one step too far here, whether the width or the largest size ended the loop, so
      // it goes back to s and is measured again for the band's height.
      autMet->tSize = s;
      autMet->recalc();
    } else {
      // Shrinking stops at the smallest size even if the name is still too wide; autBig below
      // records that case.
      while (autMet->width > inWidth && autMet->tSize > coverAuthorSmallest) {
        autMet->tSize = autMet->tSize - 1;
        autMet->recalc();
        Wait::backgroundYield();
      }
    }
  }
  autR->becomes(M1, M4, W0, M3 + autMet->height);
  autBig = autMet->width > inWidth;
  // A name that fits is centred. One that is too wide starts at the left padding and runs over on
  // the right, where a negative offset would push it out on both sides.
  autLoc->x = M1 + M3 + std::max(0.0, (inWidth - autMet->width) / 2);
  autLoc->y = M4 + M3 / 2 + autMet->ascent;
}

void layoutCover::arrange2Title(const Ref<layoutInfo>&) {
  const double M1 = marge[1], M3 = marge[3];
  const double aY = autR->y(), aH = autR->h();
  const double A = double(autMet->tSize);
  // The title starts at five thirds of the author's size, held between 42 and 60, and loses half a
  // unit for each unit of length above 24, but does not go below the author's size. With an author
  // at 32, B is 53.3: a length of 44 gives 43.3, set as 43, and a length of 80 gives 32.
  const double B = std::max(42.0, std::min(60.0, A * 1.66667));
  const double E = std::max<double>(0, double(titPres->length() - 24));
  const double S = std::max(A, B - E / 2);
  // The title's runs share the default text style, so the new size reaches them at once; its
  // paragraphs hold copies of the paragraph style, which take this spacing at the next arrangement.
  titPres->defaultTextStyle->tSize = Integer(S);
  titPres->defaultParagStyle->dyLine = -(S / 16);
  titPres->width = inWidth;
  titPres->recalcWrapOrWidth(false);
  const double T = titPres->height + S / 16;
  // The box is at least twice as high as the author band and grows for a longer title, with one
  // gap above and below the text.
  titR->becomes(M1, aY + aH, autR->w(), std::max(2 * aH, 2 * M3 + T));
  titLoc->x = M1 + M3;
  titLoc->y = aY + aH + (titR->h() - T) / 2;
}

void layoutCover::arrange3Logo(const Ref<layoutInfo>& info) {
  // This also keeps a height of 0 out of the division below; ediR is then left as it was.
  if (!editorLogo || editorLogo->Height() <= 0) return;
  const double H = info->inch2pix(0.625);
  const double Wl = double(editorLogo->Width()) * H / double(editorLogo->Height());
  ediR->becomes(info->paperPageWidth / 2 - Wl / 2, info->paperPageHeight - marge[5], Wl, H);
}

void layoutCover::arrange4Image(const Ref<layoutInfo>& info) {
  const double W = info->paperPageWidth - 2 * double(marge[2]);
  // The picture begins half a band height above the title box's bottom edge. drawPage paints the
  // title later, so its box covers the overlap.
  const double top = titR->y() + titR->h() - autR->h() / 2;
  // A title long enough to reach below the box's bottom leaves a box of no height, not one turned over.
  const double H = std::max(0.0, (info->paperPageHeight - marge[6]) - top);
  const double pw = image ? double(image->Width()) : 0, ph = image ? double(image->Height()) : 0;
  if (!(pw > 0) || !(ph > 0)) {
    imaSrcR->empty();
  } else {
    // The larger scale fills the box in both directions and the excess is cut equally from both
    // sides. A box of 400 by 300 and a picture of 800 by 400 give 0.5 and 0.75; with k = 0.75 a
    // part 533.3 wide and 400 high is shown, starting 133.3 from the left.
    const double k = std::max(W / pw, H / ph);
    const double sw = std::min(pw, W / k), sh = std::min(ph, H / k);
    const double dx = std::max(0.0, pw - W / k), dy = std::max(0.0, ph - H / k);
    imaSrcR->becomes(dx / 2, dy / 2, sw, sh);
  }
  imaR->becomes(marge[2], top, W, H);
}

void layoutCover::arrange5Genre(const Ref<layoutInfo>& info) {
  genMet->recalc();
  const double gw = genMet->width, gh = genMet->height, ga = genMet->ascent;
  const double M3 = marge[3];
  const double x = info->paperPageWidth / 2 - gw / 2;
  // With a picture the label starts 3 units inside the title box, which is painted over it, so
  // that no gap shows between them.
  const double y = image ? titR->y() + titR->h() - 3 : info->paperPageHeight - marge[7];
  genLoc->x = x;
  genLoc->y = y + M3 / 4 + ga;
  genR->becomes(x - M3, y, gw + 2 * M3, gh + M3 / 2);
}

void layoutCover::drawPage(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                           Integer x, Integer y, bool withPaper) {
  if (!view) return;
  const bool screen = !view->forPrinting;
  const Color black(0x000000), white(0xFFFFFF);
  if (screen && withPaper && !pagR->undefined()) {
    coverFill(view, x, y, pagR->w(), pagR->h(), white);
    coverFrame(view, x, y, pagR->w(), pagR->h(), black, 1);
  }
  // The blocks overlap, so the order of painting counts: picture, genre, title, author. The finder
  // is filled in the same order, so a click on an overlap goes to the block seen on top.
  if (!imaR->undefined()) {
    const double ix = x + imaR->x(), iy = y + imaR->y(), iw = imaR->w(), ih = imaR->h();
    // A box of no height (under a very long title) shows nothing and stays a click zone.
    if (ih > 0) {
      if (!image) {
        if (screen) coverFrame(view, ix, iy, iw, ih, coverPlaceholderBlue, 1);
      } else {
        if (!imaSrcR->undefined())
          view->drawPicture(image, ix, iy, iw, ih, Integer(imaSrcR->x()), Integer(imaSrcR->y()),
                            Integer(imaSrcR->w()), Integer(imaSrcR->h()));
        if (withImaBorder > 0) coverFrame(view, ix, iy, iw, ih, black, contourCadre);
      }
    }
    jumpers[3]->fillZone(finder, ix, iy, iw, ih);
  }
  if (!genR->undefined()) {
    const double gx = x + genR->x(), gy = y + genR->y(), gw = genR->w(), gh = genR->h();
    if (!genMet->tData.empty() || screen) {
      if (!image) {
        coverFrame(view, gx, gy, gw, gh, coverPlaceholderBlue, 1);
      } else {
        coverFill(view, gx, gy, gw, gh, white);
        coverFrame(view, gx, gy, gw, gh, black, contourCadre);
      }
    }
    // Filled even when the label is not drawn, as for an empty genre in print.
    jumpers[1]->fillZone(finder, gx, gy, gw, gh);
  }
  if (!genMet->tData.empty()) {
    genMet->applyTo(view);
    view->setForeColor(black);
    view->drawString(genMet->tData, x + genLoc->xi(), y + genLoc->yi(), -999);
  }
  if (!titR->undefined()) {
    // The extra 10 units reach up behind the author band, which is painted afterwards and hides
    // them.
    const double tx = x + titR->x(), ty = y + titR->y() - 10, tw = titR->w(), th = titR->h() + 10;
    coverFill(view, tx, ty, tw, th, white);
    coverFrame(view, tx, ty, tw, th, black, contourCadre);
    jumpers[2]->fillZone(finder, tx, ty, tw, th);
    titPres->draw(view, x + titLoc->xi(), y + titLoc->yi(), 0);
  }
  if (!autR->undefined()) {
    const double ax = x + autR->x(), ay = y + autR->y(), aw = autR->w(), ah = autR->h();
    coverFill(view, ax, ay, aw, ah, mathAndGraphics::HSB(48, 100, 70));
    coverFrame(view, ax, ay, aw, ah, black, contourCadre);
    jumpers[0]->fillZone(finder, ax, ay, aw, ah);
    autMet->applyTo(view);
    view->setForeColor(white);
    view->drawString(autMet->tData, x + autLoc->xi(), y + autLoc->yi(), -999);
  }
  if (!ediR->undefined()) {
    const double ex = x + ediR->x(), ey = y + ediR->y(), ew = ediR->w(), eh = ediR->h();
    if (editorLogo)
      view->drawPicture(editorLogo, ex, ey, ew, eh, 0, 0, editorLogo->Width(), editorLogo->Height());
    coverFrame(view, ex - 1, ey - 1, ew + 2, eh + 2, black, contourCadre);
  }
}
