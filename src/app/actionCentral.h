#pragma once
// The application shell's side of documents and menus, as far as it exists: the menu bar the registry
// keeps in step (File > Open Recent and Window), and the making of a document of a kind.

#include "framework/documents/qelDocument.h"
#include "platform/MenuBar.h"

namespace actionCentral {
// A new menu bar in the language (0 English, 1 French) with its placeholders: "FileMenu" holding the
// submenu "FileOpenRecent" with "RecentMenuList", and "WindowMenu" holding "WindowMenuList".
Ref<MenuBar> newMenuBar(Integer language);

// The document of a kind (0 study document, -1 from the file) for a file, or a new untitled one of that
// number when there is no file; nil for a kind that cannot be made yet (the planner, 1).
Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind);
}  // namespace actionCentral
