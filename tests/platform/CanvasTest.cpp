// The canvas control: Qt's events turned into the framework's, the drag repeat, the screen picture, the
// guard around handlers, the live input state and the nested modal loop.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/MenuBar.h"
#include "platform/Modal.h"
#include "platform/ModalLoop.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using testSupport::Restore;

namespace {
class RecordingCanvas : public Canvas {
 public:
  std::vector<String> events;
  bool takePress = true;
  bool throwOnKey = false;
  Integer opens = 0;
  // Whether Shift read down while each key was handled.
  std::vector<bool> shiftAtKeys;

 protected:
  void eventOpen() override { ++opens; }
  void eventPaint(const Ref<::Graphics>& g) override {
    events.push_back("paint");
    g->setForeColor(Color(0x00FF00));
    g->FillRect(0, 0, 10, 10);
  }
  void eventClose() override { events.push_back("close"); }
  void eventGotFocus() override { events.push_back("got focus"); }
  void eventLostFocus() override { events.push_back("lost focus"); }
  bool eventKeyDown(const String& key) override {
    if (throwOnKey) throw std::runtime_error("key handler failed");
    shiftAtKeys.push_back(Input::now().shift);
    String shown;
    for (unsigned char c : key)
      shown += c < 32 || c == 127 ? "#" + std::to_string(int(c)) : String(1, char(c));
    events.push_back("key " + shown);
    return true;
  }
  bool eventMouseDown(Integer x, Integer y) override {
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return takePress;
  }
  void eventMouseDrag(Integer x, Integer y) override {
    events.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
  }
  void eventMouseUp(Integer x, Integer y) override {
    events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  }
  void eventMouseMove(Integer x, Integer y) override {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void eventMouseExit() override { events.push_back("exit"); }
  bool eventMouseWheel(Integer, Integer, Integer dx, Integer dy) override {
    events.push_back("wheel " + std::to_string(dx) + "," + std::to_string(dy));
    return true;
  }
};

struct Placed {
  Placed() {
    window = make<Window>();
    window->setSize(120, 90);
    canvas = make<RecordingCanvas>();
    canvas->setBounds(0, 0, 120, 90);
    window->addControl(canvas);
    widget = Native::widget(*canvas);
  }
  void send(QEvent* e) { QCoreApplication::sendEvent(widget, e); }
  void key(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = QString()) {
    QKeyEvent e(QEvent::KeyPress, qtKey, m, text);
    send(&e);
  }
  void mouse(QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
    QMouseEvent e(type, p, widget->mapToGlobal(p), b, held, Qt::NoModifier);
    send(&e);
  }
  Ref<Window> window;
  Ref<RecordingCanvas> canvas;
  QWidget* widget = nullptr;
};
}  // namespace

TEST(CanvasControl, KeysComeAsTheFrameworksStrings) {
  Placed p;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    String expected;  // empty: nothing is delivered
  };
  const std::vector<Case> cases{
      {Qt::Key_Home, {}, "", "key #1"},
      {Qt::Key_Enter, {}, "\r", "key #3"},
      {Qt::Key_End, {}, "", "key #4"},
      {Qt::Key_Backspace, {}, "\b", "key #8"},
      {Qt::Key_Tab, {}, "\t", "key #9"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", "key #9"},
      {Qt::Key_PageUp, {}, "", "key #11"},
      {Qt::Key_PageDown, {}, "", "key #12"},
      {Qt::Key_Return, {}, "\r", "key #13"},
      {Qt::Key_Escape, {}, "\x1b", "key #27"},
      {Qt::Key_Left, {}, "", "key #28"},
      {Qt::Key_Right, {}, "", "key #29"},
      {Qt::Key_Up, {}, "", "key #30"},
      {Qt::Key_Down, {}, "", "key #31"},
      {Qt::Key_Space, {}, " ", "key  "},
      {Qt::Key_Delete, {}, "\x7f", "key #127"},
      {Qt::Key_A, {}, "a", "key a"},
      {Qt::Key_E, {}, "\xc3\xa9", "key \xc3\xa9"},
      {Qt::Key_section, {}, "\xc2\xa7", "key \xc2\xa7"},
      {Qt::Key_S, Qt::ControlModifier, "\x13", "key s"},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13", "key S"},
      {Qt::Key_S, Qt::MetaModifier, "", "key s"},
      {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
      {Qt::Key_F5, {}, "", ""},
  };
  for (const Case& c : cases) {
    p.canvas->events.clear();
    p.key(c.key, c.mods, c.text);
    if (c.expected.empty())
      EXPECT_TRUE(p.canvas->events.empty()) << c.key;
    else
      EXPECT_EQ(p.canvas->events, (std::vector<String>{c.expected})) << c.key;
  }
  // Each committed character of an input method is one key.
  p.canvas->events.clear();
  QInputMethodEvent im;
  im.setCommitString(QString::fromUtf8("\xc3\xa0\xf0\x9f\x98\x80"));
  p.send(&im);
  EXPECT_EQ(p.canvas->events, (std::vector<String>{"key \xc3\xa0", "key \xf0\x9f\x98\x80"}));
  EXPECT_EQ(p.canvas->opens, 1);
}

// Shift+Tab walks back however soon Shift is let go: a busy program, a remote desktop or scripted input
// may handle the key after the release. Other keys read Shift as it is now.
TEST(CanvasControl, TheWayTabWalksIsTheKeysOwnWhateverShiftIsNow) {
  Placed p;
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    bool shiftNow;
    bool back;
  };
  const Case cases[] = {
      {"Shift+Tab, Shift let go", Qt::Key_Backtab, Qt::ShiftModifier, false, true},
      {"Shift+Tab without its modifier", Qt::Key_Backtab, Qt::NoModifier, false, true},
      {"Tab with Shift on the key, Shift let go", Qt::Key_Tab, Qt::ShiftModifier, false, true},
      {"Tab, Shift pressed since", Qt::Key_Tab, Qt::NoModifier, true, false},
      {"a letter, Shift pressed since", Qt::Key_A, Qt::NoModifier, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputState now;
    now.shift = c.shiftNow;
    platformTesting::setInputState(now);
    p.canvas->shiftAtKeys.clear();
    p.key(c.key, c.mods, c.key == Qt::Key_A ? "a" : "");
    ASSERT_EQ(p.canvas->shiftAtKeys.size(), 1u);
    EXPECT_EQ(p.canvas->shiftAtKeys[0], c.back);
    // Once the key is handled, Shift reads as it is again.
    EXPECT_EQ(Input::now().shift, c.shiftNow);
  }
  platformTesting::useRealInputState();
}

TEST(CanvasControl, MouseEventsFromQtAndTheRefusedPress) {
  Placed p;
  p.mouse(QEvent::MouseMove, {10.7, 20.2}, Qt::NoButton, Qt::NoButton);
  p.mouse(QEvent::MouseButtonPress, {11.5, 20.9}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(Input::MouseButtonDown());
  p.mouse(QEvent::MouseMove, {15, 22}, Qt::NoButton, Qt::LeftButton);
  p.mouse(QEvent::MouseButtonRelease, {15, 22}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(Input::MouseButtonDown());
  // A double click is one more press: the program counts its clicks itself.
  p.mouse(QEvent::MouseButtonDblClick, {15, 22}, Qt::LeftButton, Qt::LeftButton);
  p.mouse(QEvent::MouseButtonRelease, {15, 22}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(p.canvas->events, (std::vector<String>{"move 10,20", "down 11,20", "drag 15,22", "up 15,22",
                                                   "down 15,22", "up 15,22"}));
  p.canvas->events.clear();
  p.canvas->takePress = false;
  p.mouse(QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(Input::IsContextualClick());
  p.mouse(QEvent::MouseMove, {31, 30}, Qt::NoButton, Qt::RightButton);
  p.mouse(QEvent::MouseButtonRelease, {31, 30}, Qt::RightButton, Qt::NoButton);
  p.mouse(QEvent::MouseMove, {32, 30}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(p.canvas->events, (std::vector<String>{"down 30,30", "move 32,30"}));
  EXPECT_FALSE(p.canvas->dragRepeatRunning());
  EXPECT_EQ(p.canvas->MouseX(), 32);
  QEvent leave(QEvent::Leave);
  p.send(&leave);
  EXPECT_EQ(p.canvas->events.back(), "exit");
}

TEST(CanvasControl, WheelStepsAreWholeAndTowardsTheUserIsPositive) {
  Placed p;
  auto wheel = [&](int dx, int dy) {
    QWheelEvent e({20, 20}, p.widget->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(dx, dy), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    p.send(&e);
  };
  wheel(0, -120);
  wheel(0, 60);
  wheel(0, 60);
  wheel(0, 240);
  wheel(-40, 0);
  wheel(-80, 0);
  EXPECT_EQ(p.canvas->events, (std::vector<String>{"wheel 0,1", "wheel 0,-1", "wheel 0,-2", "wheel 1,0"}));
}

TEST(CanvasControl, FocusPaintAndTheScreenPicture) {
  Placed p;
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  p.send(&in);
  EXPECT_TRUE(p.canvas->HasFocus());
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  p.send(&popup);
  EXPECT_TRUE(p.canvas->HasFocus());
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  p.send(&out);
  EXPECT_FALSE(p.canvas->HasFocus());
  EXPECT_EQ(p.canvas->events, (std::vector<String>{"got focus", "lost focus"}));
  p.canvas->deliverPaint();
  ASSERT_TRUE(p.canvas->ScreenPicture());
  EXPECT_EQ(p.canvas->ScreenPicture()->Width(), 120);
  EXPECT_EQ(p.canvas->ScreenPicture()->Graphics()->Pixel(5, 5), Color(0x00FF00));
  // Drawing outside the paint goes to the same picture.
  p.canvas->Graphics()->setForeColor(Color(0x0000FF));
  p.canvas->Graphics()->FillRect(20, 20, 5, 5);
  EXPECT_EQ(p.canvas->ScreenPicture()->Graphics()->Pixel(21, 21), Color(0x0000FF));
  p.canvas->Refresh(true);
  EXPECT_EQ(p.canvas->ScreenPicture()->Graphics()->Pixel(21, 21), Color(0xFFFFFF));
  EXPECT_TRUE(p.canvas->LastRefreshErased());
}

TEST(CanvasControl, AnExceptionInAHandlerNeverReachesQt) {
  Placed p;
  testSupport::UnhandledReports reports;
  p.canvas->throwOnKey = true;
  p.key(Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_FALSE(p.canvas->deliverKey("b"));
  ASSERT_EQ(reports.reports.size(), 2u);
  EXPECT_NE(reports.reports[0].find("key handler failed"), String::npos);
}

TEST(CanvasControl, TheDragRepeatFollowsTheClockAndStopsAtTheReleaseAndTheClose) {
  Placed p;
  testSupport::ManualClock clock(1e6);
  ASSERT_TRUE(p.canvas->deliverMouseDown(40, 40));
  EXPECT_TRUE(p.canvas->dragRepeatRunning());
  for (int ms = 5; ms <= 100; ms += 5) {
    clock.set(1e6 + ms * 1000);
    p.canvas->dragRepeatTick();
  }
  EXPECT_EQ(std::count(p.canvas->events.begin(), p.canvas->events.end(), "drag 40,40"), 5);
  p.canvas->deliverMouseUp(40, 40);
  EXPECT_FALSE(p.canvas->dragRepeatRunning());
  ASSERT_TRUE(p.canvas->deliverMouseDown(40, 40));
  Canvas::stopEveryDragRepeat();
  EXPECT_FALSE(p.canvas->dragRepeatRunning());
  p.canvas->deliverMouseMove(41, 40);
  EXPECT_TRUE(p.canvas->dragRepeatRunning());
  p.window->Show();
  p.window->Close();
  EXPECT_TRUE(p.canvas->Closed());
  EXPECT_FALSE(p.canvas->dragRepeatRunning());
  EXPECT_FALSE(Input::MouseButtonDown());
  EXPECT_EQ(p.canvas->events.back(), "close");
  p.canvas->events.clear();
  clock.set(5e6);
  p.canvas->dragRepeatTick();
  p.canvas->deliverMouseMove(50, 50);
  p.canvas->deliverKey("a");
  p.canvas->deliverPaint();
  EXPECT_TRUE(p.canvas->events.empty());
}

TEST(CanvasControl, TheWindowKnowsItsControlsAndItsModifiedMark) {
  Placed p;
  EXPECT_EQ(p.canvas->ParentWindow(), p.window);
  p.window->setTitle("Planning");
  p.window->setModified(true);
  EXPECT_TRUE(p.window->Modified());
  EXPECT_EQ(p.window->Title(), "Planning");
  EXPECT_TRUE(p.widget->window()->isWindowModified());
}

TEST(PictureDensity, APictureForAHighDensityScreenDrawsInLogicalPixels) {
  auto pic = Picture::create(10, 8, 32, 2.0);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 10);
  EXPECT_EQ(pic->Height(), 8);
  EXPECT_EQ(pic->DevicePixelRatio(), 2.0);
  pic->Graphics()->setForeColor(Color(0xFF0000));
  pic->Graphics()->FillRect(1, 1, 2, 2);
  // Device pixels 2 to 5.
  EXPECT_EQ(pic->Graphics()->Pixel(2, 2), Color(0xFF0000));
  EXPECT_EQ(pic->Graphics()->Pixel(5, 5), Color(0xFF0000));
  EXPECT_EQ(pic->Graphics()->Pixel(6, 6), Color(0xFFFFFF));
  // Copied whole onto another dense picture, and onto an ordinary one.
  auto dense = Picture::create(10, 8, 32, 2.0);
  dense->Graphics()->DrawPicture(pic, 0, 0);
  EXPECT_EQ(dense->Graphics()->Pixel(5, 5), Color(0xFF0000));
  EXPECT_EQ(dense->Graphics()->Pixel(6, 6), Color(0xFFFFFF));
  auto plain = Picture::create(10, 8, 32);
  plain->Graphics()->setAntiAlias(false);
  plain->Graphics()->DrawPicture(pic, 0, 0);
  EXPECT_EQ(plain->Graphics()->Pixel(1, 1), Color(0xFF0000));
  EXPECT_EQ(plain->Graphics()->Pixel(2, 2), Color(0xFF0000));
  EXPECT_EQ(plain->Graphics()->Pixel(3, 3), Color(0xFFFFFF));
  EXPECT_EQ(Picture::create(10, 8, 32, 0.5)->DevicePixelRatio(), 1.0);
  EXPECT_FALSE(Picture::create(20000, 10, 32, 2.0));
  EXPECT_EQ(pic->Mask()->DevicePixelRatio(), 2.0);
}

namespace {
// A small picture of one colour with a mask: opaque but for its last column.
Ref<Picture> masked(Integer w, Integer h, double ratio, Color c) {
  auto pic = Picture::create(w, h, 32, ratio);
  pic->Graphics()->setForeColor(c);
  pic->Graphics()->FillRect(0, 0, w, h);
  pic->Mask()->Graphics()->setForeColor(Color(0xFFFFFF));
  pic->Mask()->Graphics()->FillRect(w - 1, 0, 1, h);
  return pic;
}
}  // namespace

TEST(PictureDensity, DevicePixelsGoToAnOrdinaryPictureAndBack) {
  auto dense = masked(5, 3, 2.0, Color(0x336699));
  dense->Graphics()->setForeColor(Color(0xFF0000));
  dense->Graphics()->setPixel(3, 1, Color(0xFF0000));  // one device pixel
  Ref<Picture> plain = dense->DevicePixels();
  ASSERT_TRUE(plain && plain->HasMask());
  EXPECT_EQ(plain->DevicePixelRatio(), 1.0);
  EXPECT_EQ(plain->Width(), 10);
  EXPECT_EQ(plain->Height(), 6);
  EXPECT_EQ(plain->Graphics()->Pixel(3, 1), Color(0xFF0000));
  EXPECT_EQ(plain->Graphics()->Pixel(2, 1), Color(0x336699));
  EXPECT_EQ(plain->Mask()->Graphics()->Pixel(8, 0), Color(0xFFFFFF));
  EXPECT_EQ(plain->Mask()->Graphics()->Pixel(7, 0), Color(0x000000));

  Ref<Picture> back = Picture::fromDevicePixels(plain, 2.0);
  ASSERT_TRUE(back && back->HasMask());
  EXPECT_EQ(back->DevicePixelRatio(), 2.0);
  EXPECT_EQ(back->Width(), 5);
  EXPECT_EQ(back->Height(), 3);
  EXPECT_EQ(back->Graphics()->Pixel(3, 1), Color(0xFF0000));
  EXPECT_EQ(back->Mask()->Graphics()->Pixel(8, 5), Color(0xFFFFFF));
  // Copies: drawing into one leaves the other alone.
  plain->Graphics()->setPixel(2, 1, Color(0x00FF00));
  EXPECT_EQ(back->Graphics()->Pixel(2, 1), Color(0x336699));

  // What cannot be a picture at that ratio.
  struct Case {
    Ref<Picture> plain;
    double ratio;
  };
  const Case refused[] = {{plain, 1.0},
                          {plain, 0.5},
                          {Picture::create(9, 6, 32), 2.0},
                          {Picture::create(10, 7, 32), 2.0},
                          {Picture::create(1, 1, 32), 2.0},
                          {dense, 2.0},
                          {nullptr, 2.0}};
  for (const Case& c : refused) EXPECT_FALSE(Picture::fromDevicePixels(c.plain, c.ratio)) << c.ratio;
}

TEST(PictureDensity, AHighDensityDeviceDrawsThePicturesSharperForm) {
  // The ordinary picture red, its sharper form blue: what lands shows which was drawn.
  auto make1x = [] { return masked(4, 4, 1.0, Color(0xFF0000)); };
  auto sharp = masked(4, 4, 2.0, Color(0x0000FF));
  auto drawnOn = [](const Ref<Picture>& pic, double ratio) {
    auto target = Picture::create(8, 8, 32, ratio);
    target->Graphics()->DrawPicture(pic, 2, 2);
    // Inside the picture's logical pixel (2, 2): a picture made larger blends only its own pixels 1 and 2
    // there, which the cases leave alone.
    return target->Graphics()->Pixel(Integer(4 * ratio), Integer(4 * ratio));
  };
  struct Case {
    const char* what;
    double ratio;
    std::function<void(const Ref<Picture>&)> change;
    Color seen;
  };
  const Case cases[] = {
      {"ordinary device", 1.0, nullptr, Color(0xFF0000)},
      {"dense device", 2.0, nullptr, Color(0x0000FF)},
      {"a device of 1.5", 1.5, nullptr, Color(0x0000FF)},
      {"drawn into since", 2.0, [](const Ref<Picture>& p) { p->Graphics()->FillRect(0, 0, 1, 1); },
       Color(0xFF0000)},
      {"a pixel written since", 2.0, [](const Ref<Picture>& p) { p->Graphics()->setPixel(0, 0, Color(0)); },
       Color(0xFF0000)},
      {"its mask drawn into since", 2.0,
       [](const Ref<Picture>& p) { p->Mask()->Graphics()->FillRect(0, 0, 1, 1); }, Color(0xFF0000)},
      {"given again after the change", 2.0,
       [&](const Ref<Picture>& p) {
         p->Graphics()->FillRect(0, 0, 1, 1);
         p->setDense(sharp);
       },
       Color(0x0000FF)},
      {"taken away", 2.0, [](const Ref<Picture>& p) { p->setDense(nullptr); }, Color(0xFF0000)},
  };
  for (const Case& c : cases) {
    auto pic = make1x();
    pic->setDense(sharp);
    if (c.change) c.change(pic);
    EXPECT_EQ(drawnOn(pic, c.ratio), c.seen) << c.what;
  }

  // A form of another size, or not denser, or the picture itself, is not taken.
  const Ref<Picture> misfits[] = {masked(5, 4, 2.0, Color(0x0000FF)), masked(4, 4, 1.0, Color(0x0000FF))};
  for (const auto& misfit : misfits) {
    auto pic = make1x();
    pic->setDense(misfit);
    EXPECT_FALSE(pic->Dense());
  }
  auto self = make1x();
  self->setDense(self);
  EXPECT_FALSE(self->Dense());
  auto denseItself = masked(4, 4, 2.0, Color(0));
  denseItself->setDense(sharp);
  EXPECT_FALSE(denseItself->Dense());

  // The sharper form is drawn with the picture's own white transparency.
  auto white = Picture::create(4, 4, 32);
  auto whiteSharp = Picture::create(4, 4, 32, 2.0);
  white->setDense(whiteSharp);
  white->setTransparent(1);
  auto target = Picture::create(8, 8, 32, 2.0);
  target->Graphics()->setForeColor(Color(0x00FF00));
  target->Graphics()->FillRect(0, 0, 8, 8);
  target->Graphics()->DrawPicture(white, 2, 2);
  EXPECT_EQ(target->Graphics()->Pixel(6, 6), Color(0x00FF00));
  // In device pixels: the form's own mask leaves its last column to the ground.
  auto ground = Picture::create(8, 8, 32, 2.0);
  auto pic = make1x();
  pic->setDense(sharp);
  ground->Graphics()->DrawPicture(pic, 2, 2);
  EXPECT_EQ(ground->Graphics()->Pixel(9, 5), Color(0x0000FF));
  EXPECT_EQ(ground->Graphics()->Pixel(10, 5), Color(0xFFFFFF));
}

TEST(ModalLoop, RunsUntilDoneWhileTimersGoOn) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  ModalLoop loop;
  int ticks = 0;
  auto timer = make<Timer>();
  timer->setPeriod(1);
  timer->Action = [&] {
    if (++ticks == 3) loop.done();
  };
  timer->setMode(Timer::ModeMultiple);
  loop.run();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(loop.timedOut());
  EXPECT_FALSE(loop.running());
  timer->setMode(Timer::ModeOff);
  // Already done: returns at once.
  loop.run();
}

namespace {
// Shows the dialog's window, runs its modal loop while the window system activates it, and closes it.
void runADialogThatTakesTheFocus(Placed& dialogWindow) {
  dialogWindow.window->Show();
  platformTesting::modalLoopHook = [&](ModalLoop& loop) {
    Native::widget(*dialogWindow.window)->activateWindow();
    QCoreApplication::processEvents();
    loop.done();
  };
  ModalLoop loop(dialogWindow.window);
  loop.run();
  platformTesting::modalLoopHook = nullptr;
  dialogWindow.window->Close();
  QCoreApplication::processEvents();
}
}  // namespace

TEST(ModalLoop, TheWindowActiveBeforeTheDialogIsActiveAgainAfterIt) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  Placed front, dialogWindow;
  front.window->Show();
  QWidget* frontWidget = Native::widget(*front.window);
  frontWidget->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), frontWidget);
  runADialogThatTakesTheFocus(dialogWindow);
  EXPECT_EQ(QApplication::activeWindow(), frontWidget);
  front.window->Close();
}

// A window the program brought forward just before the dialog (the planner of a new work asked from a
// study document) is the one in front after it, though the window system had not activated it yet.
TEST(ModalLoop, TheWindowBroughtForwardBeforeTheDialogIsActiveAfterIt) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  Placed study, planner, dialogWindow;
  study.window->Show();
  planner.window->Show();
  QWidget* studyWidget = Native::widget(*study.window);
  QWidget* plannerWidget = Native::widget(*planner.window);
  studyWidget->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), studyWidget);
  // The program brings the planner forward; the window system has yet to say so.
  planner.window->Show();
  runADialogThatTakesTheFocus(dialogWindow);
  EXPECT_EQ(QApplication::activeWindow(), plannerWidget);
  planner.window->Close();
  study.window->Close();
}

// A menu drawn open when a dialog comes closes first: it would keep the mouse and the keys from the dialog.
TEST(ModalLoop, AMenuDrawnOpenClosesBeforeTheDialogRunsOrAQuestionIsAsked) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  auto model = make<MenuBar>();
  auto edit = make<MenuItem>("Edit", "EditMenu");
  edit->Append(make<MenuItem>("Copy", "EditCopy"));
  model->AppendMenu(edit);
  Placed document, dialogWindow;
  document.window->setMenuBar(model);
  document.window->Show();
  dialogWindow.window->Show();
  QWidget* top = Native::widget(*document.window);
  QMenuBar* qtBar = top->findChild<QMenuBar*>();
  ASSERT_TRUE(qtBar);
  const auto openEdit = [&] {
    QMenu* menu = qtBar->actions().front()->menu();
    menu->popup(qtBar->mapToGlobal(qtBar->actionGeometry(qtBar->actions().front()).bottomLeft()));
    QCoreApplication::processEvents();
    return QApplication::activePopupWidget() == menu;
  };
  ASSERT_TRUE(openEdit());
  bool openWhileRunning = true;
  platformTesting::modalLoopHook = [&](ModalLoop& loop) {
    openWhileRunning = QApplication::activePopupWidget() != nullptr;
    loop.done();
  };
  ModalLoop loop(dialogWindow.window);
  loop.run();
  platformTesting::modalLoopHook = nullptr;
  EXPECT_FALSE(openWhileRunning);

  ASSERT_TRUE(openEdit());
  ScriptedDialogs dialogs;
  bool openWhileAsked = true;
  dialogs->whileShown = [&](const AskedQuestion&) {
    openWhileAsked = QApplication::activePopupWidget() != nullptr;
  };
  MsgBox("Saved.");
  EXPECT_FALSE(openWhileAsked);
  dialogWindow.window->Close();
  document.window->Close();
}

// A click on the window a dialog blocks, which a window manager brings to the front, brings the dialog
// back in front: left behind, the window would take no click and show nothing of why.
TEST(ModalLoop, AClickOnTheWindowItBlocksBringsTheDialogToTheFront) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  Placed document, dialogWindow;
  document.window->Show();
  dialogWindow.window->Show();
  QWidget* documentWidget = Native::widget(*document.window);
  QWidget* dialogWidget = Native::widget(*dialogWindow.window);
  QWidget* activeAfterClick = nullptr;
  platformTesting::modalLoopHook = [&](ModalLoop& loop) {
    dialogWidget->activateWindow();
    QCoreApplication::processEvents();
    // The window manager's part of the click: the document comes to the front and takes the focus.
    documentWidget->raise();
    documentWidget->activateWindow();
    QCoreApplication::processEvents();
    document.mouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    document.mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    activeAfterClick = QApplication::activeWindow();
    loop.done();
  };
  ModalLoop loop(dialogWindow.window);
  loop.run();
  platformTesting::modalLoopHook = nullptr;
  EXPECT_EQ(activeAfterClick, dialogWidget);
  // The click itself reaches nothing in the document.
  for (const String& e : document.canvas->events)
    EXPECT_FALSE(e.starts_with("down") || e.starts_with("up")) << e;
  dialogWindow.window->Close();
  document.window->Close();
}

TEST(ModalLoop, TheTestHookPlaysTheDialogAndOtherWindowsGetNoInput) {
  Restore<double> limit(platformTesting::modalLoopLimitMilliseconds, 5000);
  Placed dialogWindow, other;
  platformTesting::modalLoopHook = [&](ModalLoop& loop) {
    other.mouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    other.mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    dialogWindow.key(Qt::Key_A, Qt::NoModifier, "a");
    loop.done();
  };
  ASSERT_TRUE(dialogWindow.canvas->deliverMouseDown(3, 3));
  EXPECT_TRUE(dialogWindow.canvas->dragRepeatRunning());
  ModalLoop loop(dialogWindow.window);
  loop.run();
  platformTesting::modalLoopHook = nullptr;
  EXPECT_FALSE(loop.timedOut());
  EXPECT_FALSE(dialogWindow.canvas->dragRepeatRunning());
  EXPECT_TRUE(other.canvas->events.empty());
  EXPECT_EQ(dialogWindow.canvas->events.back(), "key a");
  dialogWindow.canvas->deliverMouseUp(3, 3);
}
