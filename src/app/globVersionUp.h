#pragma once
// The application's own version as a comparable number, set by the start-up; documents stamp and compare
// their version with it.

#include "platform/Object.h"

namespace globVersionUp {
// (major × 100 + minor) × 100 + revision; 0 until start-up computes it.
inline Integer appVersionBigInt = 0;
}  // namespace globVersionUp
