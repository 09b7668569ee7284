#pragma once
// The editing layer's module state.

#include "editing/bClipboard.h"

class styleABLE;
class uiEvent;

namespace uiEditUtils {
// The single application clipboard. It is made when first asked for, never during static initialisation
// (before the application object exists), and released when the application ends. The shell ties the
// application's foreground state to applicationActivation and applicationDeactivation.
Ref<bClipboard> theClipboard();
// That clipboard once made; nil until then and after the application that made it ends.
inline Ref<bClipboard> PRIVclipboard;
// The editing floor's wiring: lends the foundation's clipboard snapshot the application clipboard.
void wire();

// The application came to the foreground: the system clipboard is read on the second canvas frame.
void applicationActivation();
// The application went to the background: the clipboard goes to the system clipboard when it changed
// since the last exchange and holds something (it was normally exported already at the copy).
void applicationDeactivation();

// The event's canvas's focused editor when it takes styles; for a temporary editor (a panel field standing
// in for a while) the one on hold counts instead, and none when that one is missing or temporary too.
Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev);
// True when getRealEditorInEdition finds one.
bool isRealEditorInEdition(const Ref<uiEvent>& ev);
}  // namespace uiEditUtils
