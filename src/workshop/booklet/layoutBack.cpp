/*
 * Fetches a picture and two texts from the document, computes a box for each, and draws them at a
 * given offset. prepareRect has to run before drawPage, which takes its boxes and positions as
 * they were left. The arrange steps are linked through resY: the picture sets it, a long biography
 * pushes it down, and the summary starts there.
 */
#include "workshop/booklet/layoutBack.h"

#include <algorithm>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/layoutInfo.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "study/document/plixDocument.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/booklet/coverBoxes.h"

namespace {
constexpr Color backPlaceholderBlue{0x4444BB};

Ref<textPresenter> backPresenter(double dxFirst, double dyLine, Integer size, bool italic) {
  auto p = make<paragStyle>();
  p->align = 1;
  p->dxFirst = dxFirst;
  p->dyLine = dyLine;
  auto t = make<textStyle>();
  t->set(generalUtils::theFontWriting, size, false, italic, false, Color(0x000000));
  auto presenter = make<textPresenter>();
  presenter->wrap = true;
  presenter->defaultStyle(p, t, nullptr);
  return presenter;
}
}  // namespace

layoutBack::layoutBack() {
  Constructor();
}

void layoutBack::Constructor() {
  // The rectangles are made once and later refilled in place, so drawPage can ask them undefined()
  // without a null test.
  pagR = make<bRect>();
  bioR = make<bRect>();
  resR = make<bRect>();
  imaR = make<bRect>();
  bioLoc = make<bPoint>(0, 0);
  resLoc = make<bPoint>(0, 0);
  image = nullptr;
  contourCadre = 1.5;
  resPres = backPresenter(32, 6, 20, false);
  bioPres = backPresenter(0, 12, 17, true);
  drawPtr = make<textLocator>();
  drawPtr->src = resPres;
  // These tags are the ones prepareRect reads from the document, so a click opens the field whose
  // content the zone shows. A tag changed here has to change there too.
  jumpers[0] = make<btnJumpAndEditField>("tplIMA3", 1);
  jumpers[1] = make<btnJumpAndEditField>("tplBio", 1);
  jumpers[2] = make<btnJumpAndEditField>("tplAbs", 0);
}

void layoutBack::prepareRect(const Ref<layoutInfo>& info, const Ref<plixDocument>& doc) {
  if (!info) return;
  // Without a document the picture is null and both texts are empty, which also clears what an
  // earlier arrangement left.
  image = doc ? doc->storyImage("tplIMA3") : nullptr;
  const String bio = doc ? doc->storyInfo("tplBio", false) : String();
  bioPres->changeData(bio);
  withBio = !bio.empty();
  const String summary = doc ? doc->storyInfo("tplAbs", false) : String();
  resPres->changeData(summary);
  withResume = !summary.empty();
  marge[1] = info->inch2pix(0.75);
  marge[2] = info->inch2pix(0.75);
  marge[3] = info->pt2pix(18);
  marge[4] = info->inch2pix(0.75);
  marge[5] = info->inch2pix(1.25);
  // The order matters: the biography's place needs imaR, and the summary needs the final resY.
  arrange1Image(info);
  arrange2Bio(info);
  arrange3Resume(info);
  pagR->becomes(0, 0, info->paperPageWidth, info->paperPageHeight);
}

void layoutBack::arrange1Image(const Ref<layoutInfo>& info) {
  // Without a usable picture the box takes the proportions 2 to 3, so that there is still an area
  // to click.
  double sw = marge[5], sh = 1.5 * marge[5];
  if (image && image->Width() > 0 && image->Height() > 0) {
    sw = image->Width();
    sh = image->Height();
  }
  double w = marge[5];
  double h = sh * (w / sw);
  // A limit below 0 (a page lower than two gaps) keeps the box at no height rather than turned over.
  const double limit = std::max(0.0, info->paperPageHeight / 2 - marge[3]);
  // A tall picture gives up width to keep its proportions. For a picture of 100 by 400 and a width
  // of 90, h is 360; a limit of 300 then gives w = 75 and h = 300.
  if (limit < h) {
    w = sw * (limit / sh);
    h = limit;
  }
  imaR->becomes(marge[1], marge[2], w, h);
  resY = marge[2] + h + marge[3];
}

void layoutBack::arrange2Bio(const Ref<layoutInfo>& info) {
  const double x = imaR->x() + imaR->w() + marge[3];
  const double y = marge[2];
  const double w = std::max(0.0, info->paperPageWidth - x - marge[1]);
  // The height read below depends on the wrapping, so the width is set and the text rewrapped
  // first.
  bioPres->width = w;
  bioPres->recalcWrapOrWidth(false);
  const double b = y + bioPres->height + marge[3];
  if (resY < b) resY = b;
  bioLoc->x = x;
  bioLoc->y = y;
  // The zone ends one gap above the summary. With y = 54, a gap of 18 and a picture 135 high, resY
  // comes in as 207; a biography 100 high leaves it and the zone is 135 high, while one of 200
  // moves it to 272 and the zone is 200 high.
  bioR->becomes(x, y, w, resY - y - marge[3]);
}

void layoutBack::arrange3Resume(const Ref<layoutInfo>& info) {
  const double x = marge[1], y = resY, g = marge[3];
  const double w = info->paperPageWidth - 2 * x;
  // A biography reaching below the bottom margin leaves the summary a box of no height and no line.
  const double h = std::max(0.0, info->paperPageHeight - y - marge[4]);
  // The text starts half a gap below the box's top, so taking off a whole gap leaves the other
  // half free at the bottom.
  resLimH = std::max(0.0, h - g);
  resPres->width = std::max(0.0, w - 2 * g);
  resPres->recalcWrapOrWidth(false);
  resR->becomes(x, y, w, h);
  resLoc->x = x + g;
  resLoc->y = y + g / 2;
}

void layoutBack::drawPage(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                          Integer dx, Integer dy, bool withPaper) {
  if (!view) return;
  const bool screen = !view->forPrinting;
  const Color black(0x000000), white(0xFFFFFF);
  if (screen && withPaper && !pagR->undefined()) {
    coverFill(view, dx, dy, pagR->w(), pagR->h(), white);
    coverFrame(view, dx, dy, pagR->w(), pagR->h(), black, 1);
  }
  if (!resR->undefined()) {
    // A summary of no height (under a very long biography) is a click zone of no height, drawn not at all.
    const bool shown = resR->h() > 0;
    // The drawn box and its click zone begin 10 units above the laid out box. resLoc keeps to the
    // layout, so the first line gets that much more room above it.
    const double rx = dx + resR->x(), ry = dy + resR->y() - (shown ? 10 : 0), rw = resR->w();
    const double rh = shown ? resR->h() + 10 : 0;
    if (shown) {
      coverFill(view, rx, ry, rw, rh, white);
      coverFrame(view, rx, ry, rw, rh, black, contourCadre);
    }
    jumpers[2]->fillZone(finder, rx, ry, rw, rh);
    // The locator is kept between draws, so it is put back to the beginning of the summary before
    // it is used again.
    drawPtr->src = resPres;
    drawPtr->ch = 1;
    drawPtr->pgiNo = 0;
    drawPtr->wrapLine = 0;
    drawPtr->inactive = false;
    drawPtr->h = 0;
    if (withResume && resLimH > 0)
      resPres->drawInto(view, dx + resLoc->xi(), dy + resLoc->yi(), resPres->width, resLimH, drawPtr);
  }
  if (!bioR->undefined()) {
    const double bx = dx + bioR->x(), by = dy + bioR->y(), bw = bioR->w(), bh = bioR->h();
    // The zone is filled with or without a biography, so that an empty field can be reached by a
    // click.
    jumpers[1]->fillZone(finder, bx, by, bw, bh);
    if (withBio)
      bioPres->draw(view, dx + bioLoc->xi(), dy + bioLoc->yi(), 0);
    else if (screen)
      coverFrame(view, bx, by, bw, bh, backPlaceholderBlue, 1);
  }
  if (!imaR->undefined()) {
    const double ix = dx + imaR->x(), iy = dy + imaR->y(), iw = imaR->w(), ih = imaR->h();
    if (ih > 0) {
      if (image) view->drawPicture(image, ix, iy, iw, ih, 0, 0, image->Width(), image->Height());
      coverFrame(view, ix, iy, iw, ih, black, contourCadre);
    }
    jumpers[0]->fillZone(finder, ix, iy, iw, ih);
  }
}
