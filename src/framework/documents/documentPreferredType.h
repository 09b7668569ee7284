#pragma once
// The platform file type of each document kind: 0 study document, 1 planner, 2 template. The documents,
// their open dialogs and the last planner read it; the application fills it at start-up.

#include <array>

#include "platform/FileType.h"
#include "platform/Object.h"

inline std::array<Ref<FileType>, 3> documentPreferredType;
