#pragma once
// The application's menus as a model: a menu bar of named menus, each a tree of menu items with a text, a
// tag, an enabled state and an action. On Linux each document window carries a bar of its own that
// mirrors the one model; the menus themselves come with the application's commands.

#include <vector>

#include "platform/Object.h"
#include "platform/Variant.h"

// One item of a menu, or a menu (an item with items of its own).
class MenuItem : public Object {
 public:
  MenuItem() = default;
  explicit MenuItem(String text, String name = String()) : Text(std::move(text)), Name(std::move(name)) {}

  String Text;
  // The name the program finds the item by; compared case-blind.
  String Name;
  Variant Tag;
  bool Enabled = true;
  // The check mark beside the item.
  bool Checked = false;
  // Whether the enabling pass may turn the item on by itself.
  bool AutoEnable = true;

  Integer Count() const { return Integer(items_.size()); }
  // The item at index i, from 0; nil out of range.
  Ref<MenuItem> Item(Integer i) const;
  // The first item of that name; nil when none.
  Ref<MenuItem> Child(const String& name) const;
  void Append(const Ref<MenuItem>& item);
  // Nothing out of range.
  void Remove(Integer i);

  // The item was chosen; true when it did something.
  virtual bool Action() { return false; }

 private:
  std::vector<Ref<MenuItem>> items_;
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

  // The application's bar, which windows given no bar of their own receive; made on first use.
  static Ref<MenuBar> applicationBar();
  static void setApplicationBar(const Ref<MenuBar>& bar);

 private:
  std::vector<Ref<MenuItem>> menus_;
};
