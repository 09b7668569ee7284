#pragma once
// The Window menu, kept in step with the registry of open documents (item i stands for entry i of
// docManagement::documentList; choosing one brings its window to the front), the items of the Open Recent
// submenu, and the menu lookup by name that never fails.

#include <vector>

#include "platform/FolderItem.h"
#include "platform/MenuBar.h"

class qelDocument;

// An item of the Window menu: its tag is the document.
class WindowMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  // Shows the document's window; false without a document or without a window.
  bool Action() override;
  // A document's title: an "&" in it is a letter of the title.
  bool literalText() const override { return true; }
};

// An item of the Open Recent submenu: its tag is the file.
class recentsMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  // Opens the file (or says that it is gone); false for the placeholder or any other tag.
  bool Action() override;
  // A file's name: an "&" in it is a letter of the name.
  bool literalText() const override { return true; }
};

namespace menuManagement {
// Handed out for a child that a menu does not hold: enabling it changes nothing anyone sees.
inline Ref<MenuItem> BIDONmenuitem;

// The child of that name, or the spare item; never nil.
Ref<MenuItem> menuChild(const Ref<MenuItem>& parent, const String& name);
Ref<MenuItem> menuChild(const Ref<MenuBar>& bar, const String& name);

// --- the Window menu ("WindowMenu" of the application's menu bar)
// count: the number of registered documents, this one included. The first takes over the placeholder.
void addWindowMenuItem(const Ref<qelDocument>& doc, Integer count);
// The last item is never removed: it becomes the "no document" placeholder.
void removeWindowMenuItem(const qelDocument* doc);
// Every item enabled, except a document's whose window is missing or already in front.
void enableWindowMenu();

// --- the Open Recent submenu ("FileOpenRecent" of "FileMenu")
// Fills the submenu from the files: the first takes over the placeholder.
void initRecentMenuItems(const std::vector<Ref<FolderItem>>& files);
// The file's name, with " (?)" when it does not exist now.
String nameRecentMenuItem(const Ref<FolderItem>& file);
// position: the number of recent files once this one is in.
void addRecentMenuItem(const Ref<FolderItem>& file, Integer position);
}  // namespace menuManagement
