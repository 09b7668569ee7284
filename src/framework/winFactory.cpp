#include "framework/winFactory.h"

#include <algorithm>

namespace winFactory {

Ref<qelDocWindow> frontDocWindow() {
  return docWindows.empty() ? Ref<qelDocWindow>() : docWindows.front();
}

void windowOpened(const Ref<qelDocWindow>& w) {
  if (!w) return;
  // A new window opens in front.
  windowActivated(w);
}

void windowActivated(const Ref<qelDocWindow>& w) {
  if (!w) return;
  std::erase_if(docWindows, [&](const Ref<qelDocWindow>& d) { return d.get() == w.get(); });
  docWindows.insert(docWindows.begin(), w);
}

void windowClosed(const qelDocWindow* w) {
  std::erase_if(docWindows, [&](const Ref<qelDocWindow>& d) { return d.get() == w; });
}

}  // namespace winFactory
