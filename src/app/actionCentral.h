#pragma once
// The application shell's side of documents and menus, as far as it exists: the menu bar the registry
// keeps in step (File > Open Recent and Window), and the making of a document of a kind. Until the study
// document and the planner exist, every kind is a document of the framework's base with one empty page.

#include "framework/documents/qelDocument.h"
#include "platform/MenuBar.h"

class qelDocWindow;

namespace actionCentral {

// The document of a kind (0 study document, 1 planner, -1 from the file) for a file, or a new untitled one
// of that number when there is no file; nil for a kind that cannot be made.
Ref<qelDocument> newApplicationDocument(Integer number, const Ref<FolderItem>& file, Integer kind);

// --- the Help menu (actionCentral_help.cpp)
// The maker's home page.
String makerHomePage();
// The Help menu's items, told by name: true when the item was one of them (for the user guide, when it
// opened). The window is the front document window, nil when none.
bool actionHelp(const Ref<qelDocWindow>& window, const Ref<MenuItem>& item);
}  // namespace actionCentral

// The document of the framework's base with one empty page view shown in its window.
class plainDocument : public qelDocument {
 public:
  Ref<qelView> viewSelect(Integer viewID) override;
  void firstViewActivation() override;
};
