// Where the program's windows open and what the desktop calls the program: on a laptop's small screen,
// under a window system that frames its windows, a new document window has its whole frame on the screen,
// and the next one opens a title bar lower and to the right, not over it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "support/appSession.h"

using appSession::Edition;
using appSession::Session;

namespace {
class WindowPlacement : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// The frame a window system draws round every window for the guard's life, as the headless one draws none.
struct FramedWindows {
  explicit FramedWindows(FrameMargins f) { platformTesting::setSystemFrame(f); }
  ~FramedWindows() { platformTesting::setSystemFrame(std::nullopt); }
};

struct Rect {
  Integer left, top, right, bottom;
};
std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "(" << r.left << ", " << r.top << ") to (" << r.right << ", " << r.bottom << ")";
}

// The front window with its frame, on the screen: its Qt window (menu bar and content) grown by the frame.
Rect framedFront(Session& s, const FrameMargins& f) {
  QWidget* top = s.canvasWidget() ? s.canvasWidget()->window() : nullptr;
  if (!top) return {};
  const QRect g = top->geometry();
  return {g.left() - f.left, g.top() - f.top, g.left() + g.width() + f.right,
          g.top() + g.height() + f.bottom};
}

// File > New Document, a blank one, its dates typed in the dialog.
void newBlankDocument(Session& s) {
  s.playDialog([&](uiDriver::Driver& dialog) {
    EXPECT_TRUE(dialog.byField(s.say("Due Date", "Date d'échéance")));
    dialog.type("2027/01/15");
    dialog.click(dialog.byLabel("OK"));
  });
  const size_t before = s.windowCount();
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  ASSERT_EQ(s.windowCount(), before + 1);
}
}  // namespace

TEST_P(WindowPlacement, TheDesktopKnowsTheProgramByTheEditionsNameAndItsDesktopEntry) {
  Session s(GetParam());
  // The window system writes this in the title of message boxes and progress boxes, which have none of
  // their own, and matches the windows to the installed desktop entry, named after the component id: the
  // web host's names reversed, then the program's.
  EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), s.say("Zib! Quarn", "Zib! Vorra"));
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "invalid.example.zib");
}

TEST_P(WindowPlacement, OnASmallScreenANewWindowHasItsFrameOnTheScreenAndTheNextOpensCascaded) {
  const FrameMargins frame{1, 24, 1, 5};
  FramedWindows framed(frame);
  Session s(GetParam());
  const ScreenArea laptop{0, 0, 1366, 768};
  platformTesting::setScreens({laptop});

  ASSERT_NO_FATAL_FAILURE(newBlankDocument(s));
  const Ref<qelDocWindow> first = s.frontWindow();
  const Rect a = framedFront(s, frame);
  // The title bar and the whole frame lie on the screen: the window can be moved and closed.
  EXPECT_GE(a.top, laptop.top) << a;
  EXPECT_GE(a.left, laptop.left) << a;
  EXPECT_LE(a.right, laptop.left + laptop.width) << a;
  EXPECT_LE(a.bottom, laptop.top + laptop.height) << a;
  // The width the document asks for fits, and is kept.
  EXPECT_EQ(first->Width(), 1200);

  ASSERT_NO_FATAL_FAILURE(newBlankDocument(s));
  const Ref<qelDocWindow> second = s.frontWindow();
  ASSERT_NE(second, first);
  const Rect b = framedFront(s, frame);
  // A title bar's height lower and to the right: the first one's title bar still shows above it.
  EXPECT_EQ(second->Left(), first->Left() + frame.top);
  EXPECT_EQ(second->Top(), first->Top() + frame.top);
  EXPECT_GE(b.top, laptop.top) << b;
  EXPECT_LE(b.right, laptop.left + laptop.width) << b;
  EXPECT_LE(b.bottom, laptop.top + laptop.height) << b;
  s.look("window-placement-cascaded-" + e2e::editionName(GetParam()));
}

TEST_P(WindowPlacement, BesideADockEveryNewWindowHasItsWholeFrameInTheAvailableArea) {
  const FrameMargins frame{2, 24, 2, 6};
  FramedWindows framed(frame);
  Session s(GetParam());
  // A laptop of 1366 x 768 with a dock down its left side and a panel along its top.
  const ScreenArea area{72, 27, 1294, 741};
  platformTesting::setScreens({area});
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_NO_FATAL_FAILURE(newBlankDocument(s));
    const Rect r = framedFront(s, frame);
    EXPECT_GE(r.left, area.left) << r;
    EXPECT_GE(r.top, area.top) << r;
    EXPECT_LE(r.right, area.left + area.width) << r;
    EXPECT_LE(r.bottom, area.top + area.height) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, WindowPlacement, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
