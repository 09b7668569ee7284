#pragma once
// Start-up steps of the application shell, and what the start-up sequence prepares for the rest of the
// program (only what documents and boxes read is here for now).

#include "platform/Object.h"
#include "platform/Picture.h"

namespace initCentral {
// Set by the first initLibrary.
inline bool libraryLoaded = false;

// The splash, credits and progress pictures of the chosen language; nil until decoded.
inline Ref<Picture> splashPic;
inline Ref<Picture> generiquePic;
inline Ref<Picture> progressPic;

// Reads the object named objectName of the store file fileName + ".vPref" in the application folder into
// generalUtils.appLibrary. When the file cannot be opened or read, shows the stop message and answers false:
// the program then quits. Called once; a second call raises.
bool initLibrary(const String& fileName, const String& objectName);
}  // namespace initCentral
