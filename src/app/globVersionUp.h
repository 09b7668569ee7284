#pragma once
// The application's own version as a comparable number. Only what documents read is here for now; the
// start-up sequence and the update check fill and extend it.

#include "platform/Object.h"

namespace globVersionUp {
// (major × 100 + minor) × 100 + revision; 0 until start-up computes it.
inline Integer appVersionBigInt = 0;
}  // namespace globVersionUp
