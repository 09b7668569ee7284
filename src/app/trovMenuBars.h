#pragma once
// The English and the French menu bars, each built once from the one table of menus and items, and the
// command item that hands itself to the command dispatcher. The bars keep no reference to their items:
// everyone finds an item by its name (case-blind).

#include "platform/MenuBar.h"

// A command item: choosing it runs actionCentral::actionCentralizedMenus with the item.
class centralizedMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  bool Action() override;
};

// The French bar's Quit: it first brings forward the windows still to be saved, then quits.
class trovQuitMenu : public QuitMenuItem {
 public:
  using QuitMenuItem::QuitMenuItem;
  // Answers false, as the quit runs on its own.
  bool Action() override;
};

class trovMenuBarEN : public MenuBar {
 public:
  trovMenuBarEN();
  // The one English bar, built at the first call.
  static Ref<MenuBar> instance();
};

class trovMenuBarFR : public MenuBar {
 public:
  trovMenuBarFR();
  // The one French bar, built at the first call.
  static Ref<MenuBar> instance();
};

namespace menuBars {
// The bar of the language: French for 1, English for any other value.
Ref<MenuBar> forLanguage(Integer language);
// What the French Quit brings forward first; nothing until the start-up gives it a body.
inline std::function<void()> bringOtherWindowToFront;
}  // namespace menuBars
