/*
 * Turns open documents and recent files into menu items that carry their object in the tag, and
 * acts on a chosen item by reading that tag back. Menus are looked up by name again on each call;
 * a failed lookup yields one shared spare item, which the functions that add, fill or remove items
 * recognise by comparison and then leave alone. Both submenus start from a placeholder item that
 * the first real entry reuses. Adding a window item sets only text and tag, so its enabled state
 * is settled by the pass that compares each document's window with the front one.
 */
#include "framework/documents/menuManagement.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "platform/Wait.h"
#include "platform/Window.h"

bool WindowMenuItem::Action() {
  Ref<qelDocument> doc = Tag.objectAs<qelDocument>();
  if (!doc) return false;
  Ref<qelDocWindow> w = doc->theWindow();
  if (!w) return false;
  w->Show();
  return true;
}

bool recentsMenuItem::Action() {
  if (Tag.isNil()) return false;
  Ref<FolderItem> file = Tag.objectAs<FolderItem>();
  if (!file) return false;
  return docManagement::docRecentOpen(file);
}

namespace menuManagement {

namespace {
// The spare is made at the first failed lookup and shared by all later ones. Until then
// BIDONmenuitem is nil, so a menu that was found never compares equal to it.
Ref<MenuItem> spareFor(const String& name) {
  if (!BIDONmenuitem) BIDONmenuitem = make<MenuItem>();
  trace::put("<menuChild> no menu item " + name);
  return BIDONmenuitem;
}

Ref<MenuItem> windowMenu() {
  return menuChild(MenuBar::applicationBar(), "WindowMenu");
}

// When FileMenu is missing, the outer lookup searches the spare item instead of a nil parent.
Ref<MenuItem> recentMenu() {
  return menuChild(menuChild(MenuBar::applicationBar(), "FileMenu"), "FileOpenRecent");
}

String documentName(const Ref<qelDocument>& doc) {
  return doc ? doc->theTitle() : String();
}

// The first item takes over the menu's placeholder; the others are appended.
template <class Item>
Ref<MenuItem> placeholderOrNew(const Ref<MenuItem>& menu, bool first) {
  // The reused item keeps its own class; Item decides only the class of appended ones.
  if (first && menu->Count() == 1) return menu->Item(0);
  Ref<MenuItem> item = make<Item>();
  menu->Append(item);
  return item;
}
}  // namespace

Ref<MenuItem> menuChild(const Ref<MenuItem>& parent, const String& name) {
  Ref<MenuItem> child = parent ? parent->Child(name) : nullptr;
  return child ? child : spareFor(name);
}

Ref<MenuItem> menuChild(const Ref<MenuBar>& bar, const String& name) {
  Ref<MenuItem> child = bar ? bar->Child(name) : nullptr;
  return child ? child : spareFor(name);
}

void addWindowMenuItem(const Ref<qelDocument>& doc, Integer count) {
  Ref<MenuItem> menu = windowMenu();
  // Without a Window menu there is nothing to keep in step.
  if (menu == BIDONmenuitem) return;
  Ref<MenuItem> item = placeholderOrNew<WindowMenuItem>(menu, count == 1);
  item->Text = documentName(doc);
  item->Tag = Variant(doc);
}

void removeWindowMenuItem(const qelDocument* doc) {
  Ref<MenuItem> menu = windowMenu();
  if (menu == BIDONmenuitem) return;
  if (menu->Count() == 1) {
    Ref<MenuItem> last = menu->Item(0);
    last->Text = generalUtils::MU("noDocMenu");
    // With a nil tag the item's Action returns false, and enableWindowMenu no longer treats it as
    // a document.
    last->Tag = Variant();
    last->Enabled = false;
    return;
  }
  for (Integer i = 0; i < menu->Count(); ++i) {
    Ref<qelDocument> tagged = menu->Item(i)->Tag.objectAs<qelDocument>();
    Wait::backgroundYield();
    if (tagged && tagged.get() == doc) {
      menu->Remove(i);
      // Removing shifts the later indexes, so the loop must not go on.
      return;
    }
  }
}

void enableWindowMenu() {
  // A box, the console or a dialog made but not shown yet may stand before it in the window list.
  Ref<qelDocWindow> front = winFactory::frontDocWindow();
  Ref<MenuItem> menu = windowMenu();
  for (Integer i = 0; i < menu->Count(); ++i) {
    Ref<MenuItem> item = menu->Item(i);
    if (item->Tag.isNil()) {
      item->Enabled = true;
    } else if (Ref<qelDocument> doc = item->Tag.objectAs<qelDocument>()) {
      Ref<qelDocWindow> w = doc->theWindow();
      // With no front document window, front is nil and each document that has a window is
      // enabled.
      item->Enabled = w && w.get() != front.get();
    }
    Wait::backgroundYield();
  }
}

void initRecentMenuItems(const std::vector<Ref<FolderItem>>& files) {
  if (files.empty()) return;
  Ref<MenuItem> menu = recentMenu();
  if (menu == BIDONmenuitem) return;
  // The list is kept oldest first; the menu shows the newest first.
  for (size_t i = 0; i < files.size(); ++i) {
    Ref<MenuItem> item = menu->Item(Integer(i));
    if (!item) {
      item = make<recentsMenuItem>();
      menu->Append(item);
    }
    // For files A, B, C, i = 0 takes files[2], C, and i = 2 takes files[0], A.
    const Ref<FolderItem>& file = files[files.size() - 1 - i];
    item->Text = nameRecentMenuItem(file);
    item->Tag = Variant(file);
    Wait::backgroundYield();
  }
}

String nameRecentMenuItem(const Ref<FolderItem>& file) {
  if (!file) return String();
  return file->Exists() ? file->DisplayName() : file->DisplayName() + " (?)";
}

void addRecentMenuItem(const Ref<FolderItem>& file, Integer position) {
  Ref<MenuItem> menu = recentMenu();
  if (menu == BIDONmenuitem) return;
  Ref<MenuItem> item = placeholderOrNew<recentsMenuItem>(menu, position == 1);
  // The newest goes on top: the others move down one item.
  for (Integer i = menu->Count() - 1; i > 0; --i) {
    menu->Item(i)->Text = menu->Item(i - 1)->Text;
    menu->Item(i)->Tag = menu->Item(i - 1)->Tag;
  }
  Ref<MenuItem> top = menu->Item(0);
  if (!top) top = item;
  top->Text = nameRecentMenuItem(file);
  top->Tag = Variant(file);
}

}  // namespace menuManagement
