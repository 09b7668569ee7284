#pragma once
// What a scroll bar scrolls. The bar pulls: each drawing asks getScrollData, which answers by calling
// worldChanged once on the bar's metrics; the object scrolls itself when asked. Orientation 0 is the
// horizontal axis, 1 the vertical; direction -1 goes towards the start, +1 towards the end. The metrics of
// the line and page steps are nil when the call does not come from a bar.

#include "platform/Object.h"

class scrollMetrics;
class uiEvent;

class scrollABLE {
 public:
  virtual ~scrollABLE() = default;
  virtual void scrollDirectThumb(const Ref<uiEvent>& ev, double viewStart, Integer orientation) = 0;
  virtual void getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) = 0;
  virtual void scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer direction,
                               Integer orientation) = 0;
  virtual void scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer direction,
                               Integer orientation) = 0;
};
