#pragma once
// The printer's paper and printable area in editing pixels (1/editingRes of an inch).

#include <vector>

#include "platform/Printer.h"

class paperInfo : public Object {
 public:
  double realWidth = 0;
  double realHeight = 0;
  // Unprintable bands: left (0) and right (1), top (0) and bottom (1).
  std::vector<double> limX = std::vector<double>(2, 0.0);
  std::vector<double> limY = std::vector<double>(2, 0.0);
  double paintableWidth = 0;
  double paintableHeight = 0;
  double editingRes = 0;
  // Set by the caller's margin check.
  bool alertOutsideH = false;
  bool alertOutsideV = false;
  // Printer dots per editing pixel.
  double hoRes = 0;
  double viRes = 0;
  // The setup's Left and Top, in printer dots.
  Integer psLeft = 0;
  Integer psTop = 0;

  // Fills every field but the alerts. A resolution of 0 (printer or editing) is refused with a trace line
  // and leaves the fields as they were: the answer is false then.
  bool prepare(const Ref<PrinterSetup>& ps, Integer editingRes);
  void dump();
};
