#include "platform/MenuBar.h"

namespace {
Ref<MenuBar>& theBar() {
  static Ref<MenuBar> bar;
  return bar;
}
}  // namespace

Ref<MenuBar> MenuBar::applicationBar() {
  if (!theBar()) theBar() = make<MenuBar>();
  return theBar();
}

void MenuBar::setApplicationBar(const Ref<MenuBar>& bar) {
  theBar() = bar;
}
