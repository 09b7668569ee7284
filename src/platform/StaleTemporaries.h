#pragma once
// Kept apart from BinaryStream.h, which nearly every file reads, so that they need not read the clocks of the
// standard library.

#include <chrono>

#include "platform/Strings.h"

// Removes the temporaries that writes of the file left when they stopped half way, of those changed before
// the moment: only the program's own, never one whose write still runs.
void removeStaleTemporaries(const String& path, std::chrono::system_clock::time_point changedBefore);
// The same for every file of the folder: each temporary that a write of any file there left, changed
// before the moment, whose write no longer runs.
void removeStaleTemporariesIn(const String& folder, std::chrono::system_clock::time_point changedBefore);
