#pragma once
// Window helpers of the canvas framework.

#include "platform/Window.h"

namespace winMisc {
// Shows or hides the window's unsaved-changes mark.
void MarkAsModified(const Ref<Window>& w, bool modified);
// Nothing to do on this platform (the text cursor is never hidden while typing).
void ObscureCursor();
// Nothing to do: no event is run from inside a handler.
void AppdoEvents(Integer);
}  // namespace winMisc
