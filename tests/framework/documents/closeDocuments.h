#pragma once
// Ends a test's documents as quitting would, but without the save question: every document window closes
// and the window factory lets go of what it kept.

#include <vector>

#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"

inline void closeEveryDocument() {
  for (auto& d : docManagement::documentList) d->hasChanged = false;
  for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
  winFactory::releaseAll();
}
