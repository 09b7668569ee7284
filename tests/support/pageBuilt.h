#pragma once
// Whether a page's objects are still to be built, asked the way every reader asks a page: the stored
// answer is the one given while they are, and it builds nothing.

#include <optional>

#include "framework/view/qelView.h"

inline bool neverBuilt(const qelView& page) {
  return page.content().answer<bool>([] { return std::optional<bool>(true); }, [] { return false; });
}
