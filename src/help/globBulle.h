#pragma once
// The help bubbles: the help codes of the bubble library.

#include <vector>

#include "platform/Object.h"

namespace globBulle {
inline std::vector<String> allCodes;

// Start-up; the library comes with the help pages.
void initBulleLibrary();
}  // namespace globBulle
