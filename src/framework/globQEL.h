#pragma once
// Shared state and operations of the document framework layer.

#include "platform/Object.h"

namespace globQEL {
// The type code of stored paint styles, set when the code is registered.
inline Integer TYP_paintStyle = 0;

// Registers a paint style as the factory of the paint-style code.
void initPaintPersistent();
}  // namespace globQEL
