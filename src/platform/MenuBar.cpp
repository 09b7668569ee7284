#include "platform/MenuBar.h"

#include "platform/Strings.h"

namespace {
Ref<MenuBar>& theBar() {
  static Ref<MenuBar> bar;
  return bar;
}
}  // namespace

Ref<MenuItem> MenuItem::Item(Integer i) const {
  return i >= 0 && i < Count() ? items_[size_t(i)] : nullptr;
}

Ref<MenuItem> MenuItem::Child(const String& name) const {
  // Items without a name are found by their place only.
  if (name.empty()) return nullptr;
  for (const auto& item : items_)
    if (sameText(item->Name, name)) return item;
  return nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item) {
  if (item) items_.push_back(item);
}

void MenuItem::Remove(Integer i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

Ref<MenuItem> MenuBar::Child(const String& name) const {
  if (name.empty()) return nullptr;
  for (const auto& menu : menus_)
    if (sameText(menu->Name, name)) return menu;
  return nullptr;
}

Ref<MenuBar> MenuBar::applicationBar() {
  if (!theBar()) theBar() = make<MenuBar>();
  return theBar();
}

void MenuBar::setApplicationBar(const Ref<MenuBar>& bar) {
  theBar() = bar;
}
