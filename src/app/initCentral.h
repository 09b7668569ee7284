#pragma once
// Start-up steps of the application shell.

#include "platform/Object.h"

namespace initCentral {
// Set by the first initLibrary.
inline bool libraryLoaded = false;

// Reads the object named objectName of the store file fileName + ".vPref" in the application folder into
// generalUtils.appLibrary. When the file cannot be opened or read, shows the stop message and answers false:
// the program then quits. Called once; a second call raises.
bool initLibrary(const String& fileName, const String& objectName);
}  // namespace initCentral
