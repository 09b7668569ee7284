#pragma once
// The booklet's page layout: sides, pages per sheet, margins, and the page sizes derived from the paper,
// in editing pixels.

#include <vector>

#include "foundation/paperInfo.h"

class layoutInfo : public Object {
 public:
  explicit layoutInfo(Integer editingRes);

  bool rectoVerso = false;
  // Left (0) and right (1) margins; printed on both sides, every second page swaps them so that entry 0
  // stays on the binding side.
  std::vector<double> margHoriz = std::vector<double>(2, 0.0);
  // Top (0) and bottom (1) margins.
  std::vector<double> margVerti = std::vector<double>(2, 0.0);
  Integer pagesBySheet = 1;
  double fontScale = 1;
  double pageWidth = 0;
  // Text area height by page style: 0 full, 1 three quarters, 2 half, 3 a quarter, 4 none.
  std::vector<double> pageHeight = std::vector<double>(5, 0.0);
  double margBetween = 0;
  double editingRes = 0;
  double paperPageWidth = 0;
  double paperPageHeight = 0;
  Integer whichSheetsToPrint = 0;
  bool withCover = false;
  bool withBack = false;

  // Derives the page sizes from the paper and sets the paper's two alerts.
  void preparePage(const Ref<paperInfo>& paper);
  Integer inch2pix(double inches) const;
  Integer pt2pix(Integer points) const;
  void becomes(const Ref<layoutInfo>& other);
};
