/*
 * Derives page sizes in editing pixels from margins and paper. The constructor sets default
 * margins as inches times the resolution, but page sizes stay zero until preparePage runs, and a
 * later change to a margin or pagesBySheet needs another call. That call also writes its two
 * alerts into the paper object it was given.
 */
#include "foundation/layoutInfo.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/Strings.h"

layoutInfo::layoutInfo(Integer res) {
  editingRes = double(res);
  margHoriz[0] = 1.25 * editingRes;
  margHoriz[1] = 0.75 * editingRes;
  margVerti[0] = 0.75 * editingRes;
  margVerti[1] = 1.0 * editingRes;
  margBetween = 0.25 * editingRes;
  fontScale = 1;
  pagesBySheet = 1;
  rectoVerso = false;
}

void layoutInfo::preparePage(const Ref<paperInfo>& paper) {
  pagesBySheet = std::clamp(pagesBySheet, 1, 2);
  double mh0 = margHoriz[0], mh1 = margHoriz[1];
  double mv0 = margVerti[0], mv1 = margVerti[1];
  double W = paper->realWidth, H = paper->realHeight;
  if (pagesBySheet == 1) {
    pageWidth = W - (mh0 + mh1);
  } else {
    // Each half of the sheet carries its own margin pair, so paperPageWidth becomes W / 2: W 1100
    // with margins 125 + 75 gives text 350 wide on a page of 550.
    pageWidth = (W - 2 * (mh0 + mh1)) / 2;
  }
  double h = H - mv0 - mv1;
  pageHeight[0] = h;
  // The gap comes off before the split, so h 675 with gap 25 gives 487.5 + 25 + 162.5, again 675.
  pageHeight[1] = (h - margBetween) * 3 / 4;
  pageHeight[2] = (h - margBetween) / 2;
  pageHeight[3] = (h - margBetween) * 1 / 4;
  pageHeight[4] = 0;
  paperPageWidth = pageWidth + mh0 + mh1;
  paperPageHeight = H;

  const auto& limX = paper->limX;
  const auto& limY = paper->limY;
  if (rectoVerso) {
    // Every second page swaps the margins, so each of them lands on both sides of the paper.
    paper->alertOutsideH = mh0 < limX[0] || mh0 < limX[1] || mh1 < limX[0] || mh1 < limX[1];
  } else {
    paper->alertOutsideH = mh0 < limX[0] || mh1 < limX[1];
  }
  paper->alertOutsideV = mv0 < limY[0] || mv1 < limY[1];
  if (paper->alertOutsideH) trace::put("OUPS! alertOutside Horizontal!");
  if (paper->alertOutsideV) trace::put("OUPS! alertOutside Vertical!");
}

Integer layoutInfo::inch2pix(double inches) const {
  return Round(inches * editingRes);
}

Integer layoutInfo::pt2pix(Integer points) const {
  // editingRes is a double, so the division keeps its fraction until Round: 12 points at 100 give
  // 17.
  return Round(points * editingRes / 72);
}

// Derived sizes are copied too, so they match the copied margins without another preparePage.
void layoutInfo::becomes(const Ref<layoutInfo>& other) {
  rectoVerso = other->rectoVerso;
  for (size_t i = 0; i < margHoriz.size(); ++i) margHoriz[i] = other->margHoriz[i];
  for (size_t i = 0; i < margVerti.size(); ++i) margVerti[i] = other->margVerti[i];
  pagesBySheet = other->pagesBySheet;
  fontScale = other->fontScale;
  pageWidth = other->pageWidth;
  for (size_t i = 0; i < pageHeight.size(); ++i) pageHeight[i] = other->pageHeight[i];
  margBetween = other->margBetween;
  editingRes = other->editingRes;
  paperPageWidth = other->paperPageWidth;
  paperPageHeight = other->paperPageHeight;
  whichSheetsToPrint = other->whichSheetsToPrint;
  withCover = other->withCover;
  withBack = other->withBack;
}
