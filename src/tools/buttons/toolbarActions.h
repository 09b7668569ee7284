#pragma once
// What the toolbar buttons ask of the application shell: the clipboard operations, the pasting of a
// picture file and the print command. The shell fills the hooks at start-up; until it does, the plain
// forms here act on the canvas directly.

#include <functional>

#include "platform/Object.h"

class bClipboard;
class clipABLE;
class uiEvent;

namespace toolbarActions {
// operation: "cut", "copy", "paste", "dup" or "clear"; clipboard nil for the application clipboard.
inline std::function<void(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard)>
    editClipboard;
inline std::function<void(const Ref<uiEvent>& ev)> importImageAndPaste;
inline std::function<void(const Ref<uiEvent>& ev)> printNow;

// Through the hook, else on the focused editor when it takes the clipboard, else on the page view; a
// paste is offered to the page view when the editor refuses it, and one that both refuse beeps.
void doEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard);
// The same without the hook.
void plainEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard);
// Through the hook; without one, the error beep.
void doImportImageAndPaste(const Ref<uiEvent>& ev);
// Through the hook; without one, the document's own print.
void doPrint(const Ref<uiEvent>& ev);

// The canvas's focused editor when it takes the clipboard, else its page view when that does; nil when
// neither. isEditor tells which.
Ref<clipABLE> clipTarget(const Ref<uiEvent>& ev, bool* isEditor);
}  // namespace toolbarActions
