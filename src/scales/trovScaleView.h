#pragma once
// The common base of the three scale pages, still in its least form:
// an empty page of the study background with the kind's code, label and title, whose stored record is
// kept whole (entries it cannot rebuild stay listed) and whose object factory makes notes. The scale
// pages themselves stay empty pages.

#include "study/pages/trovView.h"

class trovScaleView : public trovView {
 public:
  // The class codes of the page's scale line and of its items.
  trovScaleView(const String& lineClass, const String& itemClass);

  String lineClassCode;
  String itemClassCode;

  // A page read from a file builds its objects when first used.
  bool defersContent() const override { return true; }
};
