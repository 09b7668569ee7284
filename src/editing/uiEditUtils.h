#pragma once
// The editing layer's module state.

#include "editing/bClipboard.h"

namespace uiEditUtils {
// The single application clipboard.
inline Ref<bClipboard> theClipboard = make<bClipboard>();
}  // namespace uiEditUtils
