/*
 * Sets a window's modified mark, ignoring a nil window; the rest is empty.
 */
#include "canvas/winMisc.h"

namespace winMisc {
void MarkAsModified(const Ref<Window>& w, bool modified) {
  if (w) w->setModified(modified);
}

void ObscureCursor() {}

void AppdoEvents(Integer) {}
}  // namespace winMisc
