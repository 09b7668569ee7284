/*
 * Refuses each press by returning false, and sets the cursor on entering.
 */
#include "tools/toolClick.h"

#include "foundation/theCursorUTILS.h"
#include "tools/qelToolUtils.h"

bool toolClick::mouseDown(const Ref<uiEvent>&) {
  return false;
}

void toolClick::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursDoigt);
}
