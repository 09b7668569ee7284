#pragma once
// The window factory: the open document windows, front to back.

#include <vector>

#include "framework/qelDocWindow.h"

namespace winFactory {
// The open document windows, the frontmost first. The list keeps them until they close, or until the
// application ends: they are released before the application object goes.
inline std::vector<Ref<qelDocWindow>> docWindows;

// The frontmost document window, or nil when none is open.
Ref<qelDocWindow> frontDocWindow();

// Called by the document windows themselves.
void windowOpened(const Ref<qelDocWindow>& w);
void windowActivated(const Ref<qelDocWindow>& w);
void windowClosed(const qelDocWindow* w);
// Lets go of every document window (the application's end does it).
void releaseAll();
}  // namespace winFactory
