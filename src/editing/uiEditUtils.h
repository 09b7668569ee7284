#pragma once
// The editing layer's module state.

#include "editing/bClipboard.h"

namespace uiEditUtils {
// The single application clipboard. It is made when first asked for, never during static initialisation
// (before the application object exists), and released when the application ends.
Ref<bClipboard> theClipboard();
}  // namespace uiEditUtils
