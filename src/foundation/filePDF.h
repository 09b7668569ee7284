#pragma once
// The PDF user guides kept beside the program, in the application folder or its "pdf" folder.

#include "platform/Object.h"

namespace filePDF {
// The application folder holds a folder "pdf" with at least one item.
inline bool APPhasFolderPDF = false;
// Outcome of the last openAcrobatPDF: 0 opened, 1 not in the "pdf" folder, 2 not in the application
// folder and no "pdf" folder.
inline Integer ErrorOpeningPDF = 0;

void checkFolderPDF();
// Opens the guide with the system's PDF reader; true when it was found and handed to the system. When no
// program opens it (at once, or when the desktop answers later), a message box tells where it lies. Only a
// bare file name ending in ".pdf" is looked for.
bool openAcrobatPDF(const String& name);
}  // namespace filePDF
