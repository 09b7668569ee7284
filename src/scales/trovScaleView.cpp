#include "scales/trovScaleView.h"

trovScaleView::trovScaleView(const String& lineClass, const String& itemClass)
    : lineClassCode(lineClass), itemClassCode(itemClass) {
  keepsUnbuiltEntries = true;
}
