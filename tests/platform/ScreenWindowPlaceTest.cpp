// Screens and their available areas, window places and the limits of sizes, the windows' front-to-back
// order and the deactivate, resize and move events.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/MenuBar.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"

namespace {
void settle() {
  QCoreApplication::processEvents();
}

// Test screens for the guard's life; the former ones afterwards.
struct TestScreens {
  explicit TestScreens(const std::vector<ScreenArea>& s) : former(platformTesting::screenList()) {
    platformTesting::setScreens(s);
  }
  ~TestScreens() { platformTesting::setScreens(former); }
  std::vector<ScreenArea> former;
};

class Watched : public Window {
 public:
  std::vector<String> events;

 protected:
  void eventActivate() override { events.push_back("activate"); }
  void eventDeactivate() override { events.push_back("deactivate"); }
  void eventResized() override { events.push_back("resized"); }
  void eventMoved() override { events.push_back("moved"); }
};

Integer indexOf(const Ref<Window>& w) {
  for (Integer i = 0; i < Window::WindowCount(); ++i)
    if (Window::WindowAt(i) == w) return i;
  return -1;
}
}  // namespace

TEST(Screen, AvailableAreasComeFromThePlatformOrTheTestScreens) {
  // The real screen: at least one, with an area.
  ASSERT_GE(Screen::ScreenCount(), 1);
  EXPECT_GT(Screen::availableArea(0).width, 0);
  EXPECT_GT(Screen::availableArea(0).height, 0);

  TestScreens screens({{0, 27, 1600, 973}, {1600, 0, 1024, 768}});
  EXPECT_EQ(Screen::ScreenCount(), 2);
  struct Case {
    Integer index, left, top, width;
  };
  // An index out of range gives the main screen.
  const Case cases[] = {{0, 0, 27, 1600}, {1, 1600, 0, 1024}, {2, 0, 27, 1600}, {-1, 0, 27, 1600}};
  for (const Case& c : cases) {
    ScreenArea a = Screen::availableArea(c.index);
    EXPECT_EQ(a.left, c.left) << c.index;
    EXPECT_EQ(a.top, c.top) << c.index;
    EXPECT_EQ(a.width, c.width) << c.index;
  }
  struct Point {
    Integer x, y;
    bool on;
  };
  const Point points[] = {{0, 27, true},     {0, 26, false},   {1599, 999, true}, {1600, 999, false},
                          {2000, 100, true}, {2624, 0, false}, {-1, 500, false}};
  for (const Point& p : points) EXPECT_EQ(Screen::onSomeScreen(p.x, p.y), p.on) << p.x << ", " << p.y;
}

TEST(Window, PlaceMaximumSizeAndMenuBar) {
  auto w = make<Window>();
  w->setPosition(14, 72);
  EXPECT_EQ(w->Left(), 14);
  EXPECT_EQ(w->Top(), 72);
  w->setSize(300, 200);
  EXPECT_EQ(w->Left(), 14);  // a size change keeps the place
  w->setMaximumSize(400, 350);
  EXPECT_EQ(w->MaxWidth(), 400);
  w->setSize(900, 900);
  EXPECT_EQ(w->Width(), 400);
  EXPECT_EQ(w->Height(), 350);
  // A limit above the platform's own is taken as no limit rather than refused.
  w->setMaximumSize(32000, 32000);
  w->setSize(1200, 750);
  EXPECT_EQ(w->Width(), 1200);

  EXPECT_FALSE(w->menuBar());
  auto bar = make<MenuBar>();
  bar->Append("File");
  w->setMenuBar(bar);
  EXPECT_EQ(w->menuBar(), bar);
  EXPECT_EQ(w->menuBar()->Item(0), "File");
  EXPECT_EQ(w->menuBar()->Item(1), "");
  EXPECT_TRUE(MenuBar::applicationBar());
  EXPECT_EQ(MenuBar::applicationBar(), MenuBar::applicationBar());
}

TEST(Window, WindowsAreListedFrontToBackUntilTheyClose) {
  auto a = make<Window>();
  // A new window opens in front of the others, before it is shown and whatever the window system says.
  EXPECT_EQ(indexOf(a), 0);
  auto b = make<Window>();
  EXPECT_EQ(indexOf(b), 0);
  EXPECT_EQ(indexOf(a), 1);
  b->Show();
  settle();
  EXPECT_EQ(indexOf(b), 0);
  a->Show();
  settle();
  EXPECT_EQ(indexOf(a), 0);
  EXPECT_EQ(indexOf(b), 1);
  a->Close();
  settle();
  EXPECT_EQ(indexOf(a), -1);
  EXPECT_EQ(indexOf(b), 0);
  // A closed window shown again does not come back into the list.
  a->Show();
  EXPECT_EQ(indexOf(a), -1);
  b->Close();
  EXPECT_EQ(indexOf(b), -1);
  EXPECT_FALSE(Window::WindowAt(-1));
  EXPECT_FALSE(Window::WindowAt(Window::WindowCount()));
}

TEST(Window, DeactivateResizeAndMoveEvents) {
  auto a = make<Watched>();
  auto b = make<Watched>();
  a->Show();
  settle();
  a->events.clear();
  // Another window coming to the front deactivates the former one, once.
  b->Show();
  settle();
  EXPECT_EQ(std::count(a->events.begin(), a->events.end(), "deactivate"), 1);
  EXPECT_EQ(std::count(a->events.begin(), a->events.end(), "activate"), 0);

  b->events.clear();
  b->setSize(500, 400);
  settle();
  EXPECT_NE(std::find(b->events.begin(), b->events.end(), "resized"), b->events.end());
  EXPECT_EQ(std::find(b->events.begin(), b->events.end(), "moved"), b->events.end());
  b->events.clear();
  b->setPosition(b->Left() + 30, b->Top() + 20);
  settle();
  EXPECT_NE(std::find(b->events.begin(), b->events.end(), "moved"), b->events.end());
  EXPECT_EQ(std::find(b->events.begin(), b->events.end(), "resized"), b->events.end());
  a->Close();
  b->Close();
}

TEST(Window, TheFrameRoundTheContentIsTheWindowSystemsAndTheMenuBarAboveIt) {
  auto w = make<Window>();
  w->Show();
  settle();
  // The headless platform frames no window: nothing is known of a frame, shown or not.
  EXPECT_FALSE(w->systemFrame());
  EXPECT_EQ(w->menuBarHeight(), 0);

  const FrameMargins drawn{2, 27, 3, 6};
  platformTesting::setSystemFrame(drawn);
  EXPECT_EQ(w->systemFrame(), drawn);
  EXPECT_EQ(make<Window>()->systemFrame(), drawn);
  platformTesting::setSystemFrame(std::nullopt);
  EXPECT_FALSE(w->systemFrame());

  // The bar stands above the content, which keeps its size.
  w->setSize(500, 300);
  auto bar = make<MenuBar>();
  bar->Append("File");
  w->setMenuBar(bar);
  EXPECT_GT(w->menuBarHeight(), 0);
  EXPECT_EQ(w->Height(), 300);
  w->Close();
}

namespace {
// Each resize and move event, with whether the window system made the change by itself.
class Judged : public Window {
 public:
  struct Event {
    String what;
    bool bySystem;
  };
  std::vector<Event> events;

 protected:
  void eventResized() override { events.push_back({"resized", placedByWindowSystem()}); }
  void eventMoved() override { events.push_back({"moved", placedByWindowSystem()}); }
};

// The window system's frame for the guard's life, none after.
struct FrameForAWhile {
  explicit FrameForAWhile(FrameMargins f) { platformTesting::setSystemFrame(f); }
  ~FrameForAWhile() { platformTesting::setSystemFrame(std::nullopt); }
};
}  // namespace

TEST(Window, TheWindowSystemsOwnPlacingIsToldFromTheUsersMovesAndTheProgramsOwn) {
  TestScreens screens({{0, 0, 1600, 1000}});
  FrameForAWhile frame({0, 0, 0, 0});
  auto w = make<Judged>();
  // Set while hidden: the program's own, reported when the window shows. At the screen's left edge the
  // headless platform then moves the window inside a frame of its own before it shows it.
  w->setPosition(0, 30);
  w->setSize(500, 400);
  w->Show();
  settle();
  ASSERT_GE(w->events.size(), 2u);
  EXPECT_FALSE(w->events[0].bySystem);
  EXPECT_FALSE(w->events[1].bySystem);
  if (w->Left() != 0) {
    ASSERT_EQ(w->events.size(), 3u);
    EXPECT_EQ(w->events[2].what, "moved");
    EXPECT_TRUE(w->events[2].bySystem);
  }

  struct Step {
    const char* what;
    std::function<void()> act;
    bool bySystem;
  };
  const Step steps[] = {
      {"the user drags the title bar", [&] { platformTesting::windowSystemPlaces(*w, 150, 120, 500, 400); },
       false},
      {"the user drags a corner", [&] { platformTesting::windowSystemPlaces(*w, 150, 120, 520, 410); },
       false},
      {"a frame comes: the window system keeps its corner where the window's was",
       [&] {
         platformTesting::setSystemFrame(FrameMargins{1, 20, 1, 5});
         platformTesting::windowSystemPlaces(*w, 151, 140, 520, 410);
       },
       true},
      {"the user drags it in that frame",
       [&] { platformTesting::windowSystemPlaces(*w, 200, 150, 520, 410); }, false},
      {"another frame comes and the user drags the window further than the frame grew",
       [&] {
         platformTesting::setSystemFrame(FrameMargins{2, 24, 2, 6});
         platformTesting::windowSystemPlaces(*w, 260, 190, 520, 410);
       },
       false},
      {"a screen goes: the window system brings the window onto the one left",
       [&] {
         platformTesting::setScreens({{0, 0, 640, 480}});
         platformTesting::windowSystemPlaces(*w, 2, 24, 500, 400);
       },
       true},
      {"the user sizes it on that screen", [&] { platformTesting::windowSystemPlaces(*w, 2, 24, 600, 440); },
       false},
      {"a larger screen comes, which the window was on already, and the user drags it",
       [&] {
         platformTesting::setScreens({{0, 0, 1366, 768}});
         platformTesting::windowSystemPlaces(*w, 100, 150, 600, 440);
       },
       false},
      {"the program moves and sizes it",
       [&] {
         w->setPosition(300, 200);
         w->setSize(640, 480);
       },
       false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    w->events.clear();
    s.act();
    settle();
    ASSERT_FALSE(w->events.empty());
    for (const Judged::Event& e : w->events) EXPECT_EQ(e.bySystem, s.bySystem) << e.what;
    // Only while the event runs.
    EXPECT_FALSE(w->placedByWindowSystem());
  }
  w->Close();
}
