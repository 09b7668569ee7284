/*
 * Looks up, enables and runs the items of a tree of menus. One bar is held for the application,
 * and refresh recomputes the state of its items before the mirrors are updated. A chosen item is
 * offered to its own Action, then the front window, then the application, until one accepts it.
 * Searches compare names with sameText and find nothing for an empty name.
 */
#include "platform/MenuBar.h"

#include "platform/Application.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "platform/internal/MenuMirror.h"

namespace {
Ref<MenuBar>& theBar() {
  static Ref<MenuBar> bar;
  return bar;
}

// Every item of the tree: auto-enabled on, the others off; an item with a handler on.
void resetStates(const Ref<MenuItem>& item, const Ref<Window>& front) {
  // Starts again from AutoEnable, so a state set since the last refresh does not linger.
  item->Enabled = item->AutoEnable;
  if (!item->Name.empty() &&
      (MenuBar::hasApplicationHandler(item->Name) || (front && front->hasMenuHandler(item->Name))))
    item->Enabled = true;
  for (Integer i = 0; i < item->Count(); ++i) resetStates(item->Item(i), front);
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

// Depth first: an item is tested before its children, and its whole subtree before the next
// sibling, so the first of several equal names in that order wins.
Ref<MenuItem> MenuItem::Find(const String& name) const {
  if (name.empty()) return nullptr;
  for (const auto& item : items_) {
    if (sameText(item->Name, name)) return item;
    if (Ref<MenuItem> below = item->Find(name)) return below;
  }
  return nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item) {
  // Null is dropped because the searches dereference each item untested.
  if (item) items_.push_back(item);
}

void MenuItem::Remove(Integer i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

bool QuitMenuItem::Action() {
  quitNow();
  return true;
}

void QuitMenuItem::quitNow() {
  if (quitRequest) {
    quitRequest();
    return;
  }
  // The front window is fetched anew each pass, relying on a successful close to take it out of
  // the count. One refusal stops the quit, and windows closed before it stay closed.
  while (Window::WindowCount() > 0) {
    Ref<Window> front = Window::WindowAt(0);
    if (!front || !front->CloseForQuit()) return;
  }
  if (Application* app = Application::instance()) app->Quit(0);
}

Ref<MenuItem> MenuBar::Child(const String& name) const {
  if (name.empty()) return nullptr;
  for (const auto& menu : menus_)
    if (sameText(menu->Name, name)) return menu;
  return nullptr;
}

Ref<MenuItem> MenuBar::Find(const String& name) const {
  if (name.empty()) return nullptr;
  for (const auto& menu : menus_) {
    if (sameText(menu->Name, name)) return menu;
    if (Ref<MenuItem> below = menu->Find(name)) return below;
  }
  return nullptr;
}

Ref<MenuBar> MenuBar::applicationBar() {
  // Also makes a new empty bar after setApplicationBar was given null.
  if (!theBar()) theBar() = make<MenuBar>();
  return theBar();
}

void MenuBar::setApplicationBar(const Ref<MenuBar>& bar) {
  theBar() = bar;
}

bool MenuBar::hasApplicationHandler(const String& name) {
  const Application* app = Application::instance();
  return app && app->hasMenuHandler(name);
}

void MenuBar::refresh() {
  Ref<MenuBar> bar = applicationBar();
  Ref<Window> front = Window::WindowAt(0);
  for (const auto& menu : bar->menus_) resetStates(menu, front);
  // Runs after the reset, which would overwrite its changes, and before the mirrors are updated.
  if (onEnableMenuItems) onEnableMenuItems();
  updateMirrors();
}

bool MenuBar::choose(const Ref<MenuItem>& item) {
  if (!item) return false;
  if (item->Action()) return true;
  // Asked before the application, so a front window's handler that returns true hides an
  // application handler of the same name.
  if (Ref<Window> front = Window::WindowAt(0))
    if (front->runMenuHandler(item->Name)) return true;
  // The application object's own handlers (its About item).
  Application* app = Application::instance();
  return app && app->menuHandler(item->Name);
}

void MenuBar::updateMirrors() {
  MenuMirror::updateAll();
}
