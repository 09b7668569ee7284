#pragma once
// The installed font families, counted from 0 in the platform's order.

#include "platform/Object.h"

namespace FontList {
Integer FontCount();
// The empty text outside 0..FontCount - 1.
String Font(Integer index);
}  // namespace FontList
