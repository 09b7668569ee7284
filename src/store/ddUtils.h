#pragma once
// The program-wide change stamps: every later change carries a larger stamp, whatever the store.

#include "platform/Object.h"

namespace ddUtils {
inline Integer ddChangeMark = 0;
// The next stamp.
Integer markChg();
}  // namespace ddUtils
