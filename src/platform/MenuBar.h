#pragma once
// The application's menus as a model: a menu bar of named menus, each a tree of menu items with a text, a
// shortcut, a tag, an enabled state, a check mark and an action. Each document window carries a Qt menu
// bar that mirrors the one model; the mirrors follow the model before a menu opens, before a shortcut
// acts and whenever the program says the model changed (updateMirrors).
//
// Choosing an item runs its Action; when that answers false, the front window's handler of the item's
// name, then the application's. Before a menu opens and before a shortcut acts the items are refreshed:
// auto-enabled ones on, the others off, items with a handler on, then the application's enabling event.

#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/Variant.h"

class Picture;

// One item of a menu, or a menu (an item with items of its own).
class MenuItem : public Object {
 public:
  MenuItem() = default;
  explicit MenuItem(String text, String name = String()) : Text(std::move(text)), Name(std::move(name)) {}

  // "-" makes a separator; "&" before a letter marks the access letter.
  String Text;
  // The name the program finds the item by; compared case-blind.
  String Name;
  // Modifiers and key joined by "+": "Cmd+Shift+Z", "Cmd+/". Cmd is Ctrl here.
  String KeyboardShortcut;
  // A second key for the same item, in the same form ("F1" beside "Cmd+H").
  String AlternateShortcut;
  Variant Tag;
  bool Enabled = true;
  // The check mark beside the item.
  bool Checked = false;
  // Whether the enabling pass may turn the item on by itself.
  bool AutoEnable = true;
  // Text is shown as it stands, each "&" included, with no access letter: a text made from a name or a
  // message ("Undo Delete & Insert Text").
  bool LiteralText = false;

  Integer Count() const { return Integer(items_.size()); }
  // The item at index i, from 0; nil out of range.
  Ref<MenuItem> Item(Integer i) const;
  // The first item of that name; nil when none.
  Ref<MenuItem> Child(const String& name) const;
  // The first item of that name at any depth below this one; nil when none.
  Ref<MenuItem> Find(const String& name) const;
  void Append(const Ref<MenuItem>& item);
  // Nothing out of range.
  void Remove(Integer i);

  // The item was chosen; true when it did something.
  virtual bool Action() { return false; }
  // Where the platform shows the item: 0 where it stands, 1 last of its menu after a separator (About),
  // 2 last of its menu (Quit).
  virtual Integer platformPlace() const { return 0; }
  // True when Text is shown as it stands, "&" included: LiteralText, or an item that always shows a name (a
  // document's or a file's).
  virtual bool literalText() const { return LiteralText; }

 private:
  std::vector<Ref<MenuItem>> items_;
};

// The About item: last of its menu, with no action of its own (the application's handler answers it).
class AppleMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  Integer platformPlace() const override { return 1; }
};

// The Quit item: last of its menu; choosing it asks the application to quit.
class QuitMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  Integer platformPlace() const override { return 2; }
  // Runs the quit request and answers true.
  bool Action() override;
  // What quitting does; without one, every window is closed front to back as for a quit (a window kept
  // open stops it) and the application then ends.
  static inline std::function<void()> quitRequest;
  static void quitNow();
};

class MenuBar : public Object {
 public:
  // Appends a menu of that title.
  void Append(const String& title) { menus_.push_back(make<MenuItem>(title)); }
  // Appends a menu.
  void AppendMenu(const Ref<MenuItem>& menu) {
    if (menu) menus_.push_back(menu);
  }
  Integer Count() const { return Integer(menus_.size()); }
  // The title of menu i, from 0; empty out of range.
  String Item(Integer i) const { return i >= 0 && i < Count() ? menus_[size_t(i)]->Text : String(); }
  // The menu i, from 0; nil out of range.
  Ref<MenuItem> Menu(Integer i) const { return i >= 0 && i < Count() ? menus_[size_t(i)] : nullptr; }
  // The first menu of that name; nil when none.
  Ref<MenuItem> Child(const String& name) const;
  // The first menu or item of that name at any depth; nil when none.
  Ref<MenuItem> Find(const String& name) const;

  // The application's bar, which windows given no bar of their own receive; made on first use.
  static Ref<MenuBar> applicationBar();
  static void setApplicationBar(const Ref<MenuBar>& bar);

  // --- enabling and choosing
  // The application's enabling event, run by refresh after the automatic states are set.
  static inline std::function<void()> onEnableMenuItems;
  // Whether the application object has a handler of the items of that name (Application::setMenuHandler).
  static bool hasApplicationHandler(const String& name);
  // Sets every item of the application's bar from its automatic state and the handlers, runs the
  // enabling event, then updates the mirrors.
  static void refresh();
  // The item's Action; when it answers false, the front window's handler, then the application's.
  static bool choose(const Ref<MenuItem>& item);
  // Every window's Qt bar shows the model as it is now.
  static void updateMirrors();

 private:
  std::vector<Ref<MenuItem>> menus_;
};
