#pragma once
// The menu commands of the application shell: the routing of a chosen item by its name to the Edit,
// File, Format and Help handlers, which act on the front document window; the enabling of the items
// from that window's state; the one clipboard command that the menus and the toolbar share; and the
// application's activation and deactivation, which exchange the clipboard with the desktop.

#include <functional>

#include "platform/MenuBar.h"

class bClipboard;
class qelDocWindow;
class uiEvent;

namespace actionCentral {
// --- start-up
// Installs the bar of the language (French for 1) as the application's, makes the enabling pass the
// application's enabling event, fills the toolbar's clipboard, picture and print hooks and ties the
// activation and deactivation to the application's foreground state.
void initMenus(Integer language);

// --- routing
// Offers the item with the front document window to the study layer, then to the Edit, File, Format and
// Help handlers; true when one of them recognised the item's name (case-blind) and performed it.
bool actionCentralizedMenus(const Ref<MenuItem>& item);
// Each handler: true when it recognised the item (and, for a save, when the save succeeded).
bool actionEdit(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
bool actionFile(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
bool actionFormat(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
// The Help commands.
bool actionHelp(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
// The hyperlink dialog on the selection of the text being edited, once the help layer lends it.
inline std::function<void(const Ref<uiEvent>&)> hyperPasteFromClipboard;

// --- enabling: every pass recomputes every setting from the front window's state
void enableAllMenuItems();
void enableFileMenu(const Ref<qelDocWindow>& window);
void enableEditMenu(const Ref<qelDocWindow>& window);
void enableVeryApplicationSpecific(const Ref<qelDocWindow>& window);

// --- clipboard
// operation "clear", "copy", "cut", "paste" or "dup" (case-blind); clipboard nil for the application's.
// Goes to the canvas's focused editor when it takes the clipboard, else to the page view; only a paste
// falls back from the editor to the page view, and one that both refuse beeps.
void actionEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard);
// Asks for a picture file and pastes the picture through a clipboard of its own; cancelled: the beep.
void actionImportImageAndPaste(const Ref<uiEvent>& ev);

// --- the application's foreground state
// The system clipboard is imported at the second canvas frame from now.
void applicationActivation();
// The application clipboard goes to the system clipboard, once it exists.
void applicationDeactivation();

}  // namespace actionCentral
