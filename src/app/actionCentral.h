#pragma once
// The application shell's side of documents: the making of a document of a kind, and the Help menu.

#include "framework/documents/qelDocument.h"
#include "platform/MenuBar.h"

class qelDocWindow;

namespace actionCentral {

// The document of a kind (0 study document, -1 from the file) for a file, or a new untitled one of that
// number when there is no file; nil for a kind that cannot be made yet (the planner, 1).
Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind);

// --- the Help menu (actionCentral_help.cpp)
// The maker's home page.
String makerHomePage();
// The Help menu's items, told by name: true when the item was one of them (for the user guide, when it
// opened). The window is the front document window, nil when none.
bool actionHelp(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
}  // namespace actionCentral
