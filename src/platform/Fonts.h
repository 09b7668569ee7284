#pragma once
// The installed font families, in the platform's order, counted from 0.

#include "platform/Object.h"

Integer FontCount();
// "" outside 0 to FontCount() - 1.
String Font(Integer index);
