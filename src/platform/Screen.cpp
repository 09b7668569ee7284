/*
 * Answers questions about the screens from a list put together anew on each call. The main screen
 * goes first, as index 0, and the list is never empty. A non-empty list from setScreens replaces
 * the system's screens until an empty one is set.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/testing/platformTesting.h"

namespace {
std::vector<ScreenArea> testScreens;

std::vector<ScreenArea> screens() {
  if (!testScreens.empty()) return testScreens;
  std::vector<ScreenArea> out;
  if (QScreen* main = QGuiApplication::primaryScreen()) {
    const QRect r = main->availableGeometry();
    out.push_back({r.left(), r.top(), r.width(), r.height()});
    for (QScreen* s : QGuiApplication::screens()) {
      // Already added as index 0; without this it would be counted twice.
      if (s == main) continue;
      const QRect a = s->availableGeometry();
      out.push_back({a.left(), a.top(), a.width(), a.height()});
    }
  }
  if (out.empty()) out.push_back({0, 0, 1024, 768});
  return out;
}
}  // namespace

namespace Screen {
Integer ScreenCount() {
  return Integer(screens().size());
}

ScreenArea availableArea(Integer i) {
  const std::vector<ScreenArea> all = screens();
  if (i < 0 || i >= Integer(all.size())) i = 0;
  return all[size_t(i)];
}

bool onSomeScreen(Integer x, Integer y) {
  // Right and bottom edges are outside: with left 0 and width 1024, x = 1023 counts and 1024 does
  // not.
  for (const ScreenArea& a : screens())
    if (x >= a.left && x < a.left + a.width && y >= a.top && y < a.top + a.height) return true;
  return false;
}

}  // namespace Screen

namespace platformTesting {
void setScreens(const std::vector<ScreenArea>& list) {
  testScreens = list;
}

std::vector<ScreenArea> screenList() {
  return testScreens;
}
}  // namespace platformTesting
