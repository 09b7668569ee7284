#pragma once
// What the start-up sequence prepares for the rest of the program. Only what documents and boxes read is
// here for now; the application shell fills it at start-up.

#include <array>

#include "platform/FileType.h"
#include "platform/Picture.h"

namespace initCentral {
// The splash, credits and progress pictures of the chosen language; nil until decoded.
inline Ref<Picture> splashPic;
inline Ref<Picture> generiquePic;
inline Ref<Picture> progressPic;
}  // namespace initCentral

// The platform file type of each document kind: 0 study document, 1 planner, 2 template.
inline std::array<Ref<FileType>, 3> documentPreferredType;
