#pragma once
// Opening a file with the application the system associates with it, or a folder in the file browser.
// Executables are never started.

#include <functional>

#include "platform/FolderItem.h"

namespace Launcher {
// False for nil, a missing item, an executable file, or when the system refused it.
bool launchFile(const Ref<FolderItem>& item);
// Tests: the function that hands an absolute path to the system (nil restores the system's).
void setOpener(std::function<bool(const String& path)> opener);
}  // namespace Launcher
