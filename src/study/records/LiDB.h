#pragma once
// The list database's shared card colour palettes, one per name for the life of the program.

#include "platform/Object.h"

class LiDBcolorPalette;

namespace LiDB {

// The shared palette of that name (names match without regard to case), made on the first request.
Ref<LiDBcolorPalette> newLiDBcolorPalette(const String& name);

}  // namespace LiDB
