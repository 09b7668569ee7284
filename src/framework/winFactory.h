#pragma once
// The window factory: the open document windows, front to back.

#include <vector>

#include "framework/qelDocWindow.h"
#include "store/pPoint.h"

class qelBoxWindow;
class qelDocument;
class uiEvent;
class undoQEL;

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

// A new document window for the document, titled, placed and sized from the stored points, not shown.
Ref<qelDocWindow> newDocWindow(const Ref<qelDocument>& doc, const String& title, const Ref<pPoint>& loc,
                               const Ref<pPoint>& dim);
void updateTitle(const Ref<Window>& w, const String& title);

// A new splash box (start-up) or credits box, or a new progress box: sized, not shown.
Ref<qelBoxWindow> getSplashWindow(bool isCredits);
Ref<qelBoxWindow> getProgressWindow();
// A box's size, cut to what the main screen can show.
void initialLocAndDim(const Ref<Window>& w, Integer width, Integer height);

// A long task shows its title and messages in a box of its own (the splash box during start-up); the
// caller keeps the box and hands it back when the task ends. Ending with nil only stops the display.
Ref<qelBoxWindow> progressTaskBegins(const String& title, const String& message, bool useSplash);
void progressTaskEnds(const Ref<qelBoxWindow>& box);

// Brings the event's document window back to the place kept in an undo record (its view, page, zoom and
// scroll, selection and caret), as far as that place still exists.
void doViewActivate(const Ref<uiEvent>& ev, const Ref<undoQEL>& record);
}  // namespace winFactory
