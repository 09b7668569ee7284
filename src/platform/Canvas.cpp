/*
 * Turns Qt widget events into calls of the canvas's event handlers. CanvasWidget translates each
 * Qt event and hands it to a deliver method, which raises nothing on a closed canvas and runs the
 * handler inside guardedCall. Drawing goes to an off-screen picture, which paintEvent then copies
 * to the widget. The press state in Impl decides whether a mouse move arrives as a drag, as a move
 * or not at all, and a timer repeats the drag while an accepted press is held. Widget and canvas
 * can each go first, so each side checks its link to the other.
 */
#include "platform/Canvas.h"

#include <QDeadlineTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "platform/internal/Native.h"

namespace {
// Every live canvas, for stopping their drag repeats before a modal loop.
std::vector<Canvas*>& liveCanvases() {
  // Built at the first call, so a canvas made during static initialization still finds the list.
  static std::vector<Canvas*> all;
  return all;
}

// The framework's key string of a key press; empty for keys that send nothing. Shift+Tab comes as Tab,
// its direction told by the key itself.
String keyString(const QKeyEvent* e) {
  // Named keys are settled before the text is looked at: Return and the keypad's Enter must give
  // different strings, and the arrows have no text at all.
  const int key = e->key();
  switch (key) {
    case Qt::Key_Home:
      return "\x01";
    case Qt::Key_Enter:
      return "\x03";
    case Qt::Key_End:
      return "\x04";
    case Qt::Key_Backspace:
      return "\x08";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return "\x09";
    case Qt::Key_PageUp:
      return "\x0B";
    case Qt::Key_PageDown:
      return "\x0C";
    case Qt::Key_Return:
      return "\x0D";
    case Qt::Key_Escape:
      return "\x1B";
    case Qt::Key_Left:
      return "\x1C";
    case Qt::Key_Right:
      return "\x1D";
    case Qt::Key_Up:
      return "\x1E";
    case Qt::Key_Down:
      return "\x1F";
    case Qt::Key_Space:
      return " ";
    case Qt::Key_Delete:
      return "\x7F";
    default:
      break;
  }
  // Qt's text for such a key can be a control character, which the test on the text below would
  // drop. Ctrl+C gives "c" here, Ctrl+Shift+C gives "C".
  const Qt::KeyboardModifiers m = e->modifiers();
  // With Command (Ctrl) or Control (Meta) held a letter comes as the letter, upper case with Shift.
  if ((m & (Qt::ControlModifier | Qt::MetaModifier)) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    char c = char((m & Qt::ShiftModifier) ? 'A' + (key - Qt::Key_A) : 'a' + (key - Qt::Key_A));
    return String(1, c);
  }
  const QString text = e->text();
  if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return String();
  return text.toStdString();
}

Integer floorPixel(double v) {
  if (!(v == v)) return 0;
  return Integer(std::clamp(std::floor(v), -1e9, 1e9));
}
}  // namespace

// The canvas's destructor sets owner_ to null, so each handler tests it before use.
class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas* owner) : owner_(owner) {
    // Qt no longer clears the background before a paint, so paintEvent fills the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the canvas would get no
    // plain mouse moves.
    setMouseTracking(true);
  }
  Canvas* owner_;
  // Wheel angle not yet delivered as steps; after each event it is less than 120 either way.
  double wheelX_ = 0, wheelY_ = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_) return;
    owner_->deliverPaint();
    // The paint handler is program code and may end the canvas, so the link is tested again.
    if (!owner_) return;
    Ref<Picture> screen = owner_->ScreenPicture();
    QPainter p(this);
    // A closed canvas is no longer painted but keeps showing its last picture; white stands in
    // when none was ever made.
    if (screen)
      p.drawImage(QPoint(0, 0), Native::image(*screen));
    else
      p.fillRect(rect(), Qt::white);
  }
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (owner_) guardedCall("canvas open", [&] { owner_->ensureOpen(); });
  }
  void mousePressEvent(QMouseEvent* e) override { press(e); }
  // The canvas counts multiple clicks itself: a double click is one more press.
  void mouseDoubleClickEvent(QMouseEvent* e) override { press(e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (owner_) owner_->deliverMouseMove(floorPixel(e->position().x()), floorPixel(e->position().y()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    if (!owner_ || (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)) return;
    if (e->buttons() & (Qt::LeftButton | Qt::RightButton)) return;  // another button is still held
    owner_->deliverMouseUp(floorPixel(e->position().x()), floorPixel(e->position().y()));
  }
  void enterEvent(QEnterEvent* e) override {
    QWidget::enterEvent(e);
    if (owner_) owner_->deliverMouseEnter();
  }
  void leaveEvent(QEvent* e) override {
    QWidget::leaveEvent(e);
    if (owner_) owner_->deliverMouseExit();
  }
  void wheelEvent(QWheelEvent* e) override {
    e->accept();
    if (!owner_) return;
    // Whole steps of 120, the remainder kept for the next turn; towards the user is positive.
    wheelX_ -= e->angleDelta().x();
    wheelY_ -= e->angleDelta().y();
    // The conversion cuts towards zero. Three turns of 50 towards the user add up to 50, 100 and
    // 150: the third delivers one step and leaves 30.
    const Integer dx = Integer(wheelX_ / 120), dy = Integer(wheelY_ / 120);
    wheelX_ -= dx * 120.0;
    wheelY_ -= dy * 120.0;
    if (dx != 0 || dy != 0)
      owner_->deliverMouseWheel(floorPixel(e->position().x()), floorPixel(e->position().y()), dx, dy);
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Accepted whatever the handler answers, so Qt does not offer the key to the parent widget.
    e->accept();
    if (!owner_) return;
    const String key = keyString(e);
    if (key.empty()) return;
    // The way Tab walks is the key's own: Shift may be up by the time the key is handled.
    std::optional<Input::KeyShift> shift;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
      shift.emplace(e->key() == Qt::Key_Backtab || e->modifiers().testFlag(Qt::ShiftModifier));
    owner_->deliverKey(key);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    e->accept();
    // Each committed character is one key.
    const QString text = e->commitString();
    for (qsizetype i = 0; i < text.size() && owner_; ++i) {
      // A character beyond U+FFFF takes two UTF-16 units and must go out as one key, since half of
      // it is no valid text.
      qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      owner_->deliverKey(text.mid(i, n).toStdString());
      i += n - 1;
    }
  }
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    if (owner_) owner_->deliverFocus(true);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    // A pop-up or the menu bar taking the keys for a moment does not take the canvas's focus.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::MenuBarFocusReason) return;
    if (owner_) owner_->deliverFocus(false);
  }
  // Tab is a key for the program, not a move to the next control.
  bool focusNextPrevChild(bool) override { return false; }
  bool event(QEvent* e) override {
    // A drag must not go on repeating in a window the user has left.
    if (e->type() == QEvent::WindowDeactivate && owner_) owner_->stopDragRepeat();
    return QWidget::event(e);
  }

 private:
  void press(QMouseEvent* e) {
    e->accept();
    if (!owner_) return;
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    // A second button pressed while one is held is part of the same gesture.
    if ((e->buttons() & ~e->button()) & (Qt::LeftButton | Qt::RightButton)) return;
    owner_->deliverMouseDown(floorPixel(e->position().x()), floorPixel(e->position().y()),
                             e->button() == Qt::RightButton);
  }
};

// held and refused are never both true; both are false between gestures and while the mouse down
// handler runs.
struct Canvas::Impl {
  // Becomes null by itself when Qt deletes the widget, for instance along with its parent.
  QPointer<CanvasWidget> w;
  std::unique_ptr<QTimer> repeat;
  Ref<Picture> screen;
  Ref<MouseCursor> cursor;
  bool opened = false;
  bool closed = false;
  bool focused = false;
  // An accepted press is held: drags and the release go to the canvas.
  bool held = false;
  // A refused press is held: nothing goes to the canvas until the release.
  bool refused = false;
  Integer mouseX = 0, mouseY = 0;
  // Microseconds() at the accepted press or the latest drag, real or repeated.
  double lastDrag = 0;
  bool lastRefreshErased = false;
};

Canvas::Canvas() : impl_(std::make_unique<Impl>()) {
  auto* w = new CanvasWidget(this);
  Native::adoptWidget(*this, w);
  impl_->w = w;
  impl_->repeat = std::make_unique<QTimer>();
  // Qt's default coarse timer may be off by about five percent of the interval.
  impl_->repeat->setTimerType(Qt::PreciseTimer);
  impl_->repeat->setInterval(dragRepeatPeriod);
  QObject::connect(impl_->repeat.get(), &QTimer::timeout, [this] { dragRepeatTick(); });
  Input::watchKeys();
  liveCanvases().push_back(this);
}

// Takes back what others hold of this canvas: the entry in the list, the timer's callback and the
// widget's owner_. No close event is raised here; that comes from deliverClose.
Canvas::~Canvas() {
  auto& all = liveCanvases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  impl_->repeat->stop();
  impl_->repeat->disconnect();
  if (impl_->w) impl_->w->owner_ = nullptr;
}

Ref<Window> Canvas::ParentWindow() const {
  return ParentWindowOfControl();
}

Integer Canvas::MouseX() const {
  return impl_->mouseX;
}
Integer Canvas::MouseY() const {
  return impl_->mouseY;
}

Integer Canvas::WindowLeft() const {
  // Qt's geometry leaves out the window frame, so this is where the content begins, not the title
  // bar.
  return impl_->w ? impl_->w->window()->geometry().x() : 0;
}
Integer Canvas::WindowTop() const {
  return impl_->w ? impl_->w->window()->geometry().y() : 0;
}

double Canvas::DevicePixelRatio() const {
  if (impl_->w) return impl_->w->devicePixelRatioF();
  return qApp ? qApp->devicePixelRatio() : 1.0;
}

void Canvas::setMouseCursor(const Ref<MouseCursor>& cursor) {
  // Kept even when the widget is gone, so CurrentCursor still answers with it.
  impl_->cursor = cursor;
  if (!impl_->w) return;
  if (cursor)
    Native::showCursor(*cursor, impl_->w);
  else
    impl_->w->unsetCursor();
}

Ref<MouseCursor> Canvas::CurrentCursor() const {
  return impl_->cursor;
}

void Canvas::SetFocus() {
  if (impl_->w) impl_->w->setFocus(Qt::OtherFocusReason);
}

bool Canvas::HasFocus() const {
  // This is the flag deliverFocus keeps, not Qt's own answer, so it stays true while a pop-up or
  // the menu bar has the keys.
  return impl_->focused;
}

void Canvas::Refresh(bool eraseBackground) {
  RefreshRect(0, 0, Width(), Height(), eraseBackground);
}

void Canvas::RefreshRect(Integer x, Integer y, Integer w, Integer h, bool eraseBackground) {
  impl_->lastRefreshErased = eraseBackground;
  if (eraseBackground && impl_->screen) impl_->screen->Graphics()->ClearRect(x, y, w, h);
  // Only queues a paint; Qt merges the requests made before the event loop gets to it.
  if (impl_->w) impl_->w->update(x, y, w, h);
}

bool Canvas::LastRefreshErased() const {
  return impl_->lastRefreshErased;
}

// Makes a new picture when the size or the pixel ratio has changed: 200 by 100 at ratio 1 is
// replaced once the window moves to a screen of ratio 2. What was drawn on the old one is not
// carried over.
void Canvas::ensureScreen() {
  const Integer w = Width(), h = Height();
  const double ratio = DevicePixelRatio();
  Ref<Picture>& s = impl_->screen;
  if (s && s->Width() == w && s->Height() == h && s->DevicePixelRatio() == std::max(1.0, ratio)) return;
  s = Picture::create(w, h, 32, ratio);
}

Ref<::Graphics> Canvas::Graphics() {
  ensureScreen();
  // The paint is queued, so what the caller draws straight afterwards is already in the picture
  // when it is copied to the widget.
  if (impl_->w) impl_->w->update();
  return impl_->screen ? impl_->screen->Graphics() : nullptr;
}

void Canvas::paintNow() {
  QWidget* w = impl_->w;
  if (!w || !w->isVisible() || !QCoreApplication::instance()) return;
  // Painting reaches the screen only once the window has been exposed, which the event loop hears.
  QWindow* window = w->window()->windowHandle();
  // A window that is never exposed holds the caller for about a quarter of a second at most; the
  // repaint is then tried anyway.
  const QDeadlineTimer deadline(250);
  while (window && !window->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
    if (!window->isExposed()) QThread::msleep(1);
    // The events just processed may have deleted the widget. The plain pointer w would not show
    // that, but the QPointer does.
    if (!impl_->w) return;
  }
  w->repaint();
}

Ref<Picture> Canvas::ScreenPicture() const {
  return impl_->screen;
}

bool Canvas::Opened() const {
  return impl_->opened;
}
bool Canvas::Closed() const {
  return impl_->closed;
}

// Raises the open event once, ahead of the first event that needs it. The flag is set before the
// handler runs, so events the handler causes do not open the canvas again. Drags and releases skip
// this call, because an accepted press has already made it.
void Canvas::ensureOpen() {
  if (impl_->opened || impl_->closed) return;
  impl_->opened = true;
  eventOpen();
}

void Canvas::deliverOpen() {
  guardedCall("canvas open", [&] { ensureOpen(); });
}

void Canvas::deliverClose() {
  // A second call does nothing, so the close event comes once however often closing is reported.
  if (impl_->closed) return;
  // Nothing reaches the program's handlers from here on: the repeat stops before the close event.
  stopDragRepeat();
  // A press held when the window goes never gets its release here.
  if (impl_->held || impl_->refused) Input::noteRelease();
  impl_->held = false;
  impl_->refused = false;
  // Set before the handler runs, so events that the handler causes are dropped. The close event
  // comes even for a canvas that never opened.
  impl_->closed = true;
  guardedCall("canvas close", [&] { eventClose(); });
}

void Canvas::windowClosing() {
  deliverClose();
}

void Canvas::deliverPaint() {
  if (impl_->closed) return;
  guardedCall("canvas paint", [&] {
    // Opening comes before the picture is made, so a size set by the open handler is the size
    // painted.
    ensureOpen();
    ensureScreen();
    if (impl_->screen) eventPaint(impl_->screen->Graphics());
  });
}

void Canvas::deliverFocus(bool got) {
  if (impl_->closed) return;
  // Set before the handler, which therefore sees the new state in HasFocus.
  impl_->focused = got;
  guardedCall("canvas focus", [&] {
    ensureOpen();
    if (got)
      eventGotFocus();
    else
      eventLostFocus();
  });
}

bool Canvas::deliverMouseDown(Integer x, Integer y, bool contextual) {
  if (impl_->closed) return false;
  Input::notePress(contextual);
  impl_->mouseX = x;
  impl_->mouseY = y;
  // Clears what is left of an earlier press whose release never arrived.
  impl_->held = false;
  impl_->refused = false;
  stopDragRepeat();
  bool taken = false;
  guardedCall("canvas mouse down", [&] {
    ensureOpen();
    taken = eventMouseDown(x, y);
  });
  // The handler may have closed the canvas; a press recorded now would start the repeat on a
  // closed one.
  if (impl_->closed) return false;
  impl_->held = taken;
  impl_->refused = !taken;
  if (taken) {
    impl_->lastDrag = Microseconds();
    impl_->repeat->start();
  }
  return taken;
}

void Canvas::deliverMouseMove(Integer x, Integer y) {
  if (impl_->closed) return;
  // Recorded even during a refused press, so MouseX and MouseY stay current.
  impl_->mouseX = x;
  impl_->mouseY = y;
  if (impl_->refused) return;
  if (impl_->held) {
    impl_->lastDrag = Microseconds();
    impl_->repeat->start();  // the repeat counts from the last real drag
    guardedCall("canvas mouse drag", [&] { eventMouseDrag(x, y); });
    return;
  }
  guardedCall("canvas mouse move", [&] {
    ensureOpen();
    eventMouseMove(x, y);
  });
}

void Canvas::deliverMouseUp(Integer x, Integer y) {
  // Noted before the test for a closed canvas, so the release is not lost to Input.
  Input::noteRelease();
  if (impl_->closed) return;
  impl_->mouseX = x;
  impl_->mouseY = y;
  // The state is cleared before the handler runs, so a handler that starts a modal loop leaves no
  // press behind. A refused press gets no mouse up event.
  const bool held = impl_->held;
  impl_->held = false;
  impl_->refused = false;
  stopDragRepeat();
  if (held) guardedCall("canvas mouse up", [&] { eventMouseUp(x, y); });
}

void Canvas::deliverMouseEnter() {
  if (impl_->closed) return;
  guardedCall("canvas mouse enter", [&] {
    ensureOpen();
    eventMouseEnter();
  });
}

void Canvas::deliverMouseExit() {
  if (impl_->closed) return;
  guardedCall("canvas mouse exit", [&] {
    ensureOpen();
    eventMouseExit();
  });
}

bool Canvas::deliverMouseWheel(Integer x, Integer y, Integer dx, Integer dy) {
  if (impl_->closed) return false;
  impl_->mouseX = x;
  impl_->mouseY = y;
  bool taken = false;
  guardedCall("canvas mouse wheel", [&] {
    ensureOpen();
    taken = eventMouseWheel(x, y, dx, dy);
  });
  return taken;
}

bool Canvas::deliverKey(const String& key) {
  if (impl_->closed || key.empty()) return false;
  bool taken = false;
  guardedCall("canvas key down", [&] {
    ensureOpen();
    taken = eventKeyDown(key);
  });
  return taken;
}

void Canvas::dragRepeatTick() {
  if (impl_->closed || !impl_->held) {
    stopDragRepeat();
    return;
  }
  // With a period of 50 ms, a tick less than 49,000 microseconds after the last drag is skipped,
  // and the next tick delivers the drag.
  const double now = Microseconds();
  // A timer may fire a little early; the repeat keeps to whole periods of the clock.
  if (now - impl_->lastDrag < (dragRepeatPeriod - 1) * 1000.0) return;
  impl_->lastDrag = now;
  // The mouse may not have moved: the drag is repeated at its last known position.
  const Integer x = impl_->mouseX, y = impl_->mouseY;
  guardedCall("canvas mouse drag", [&] { eventMouseDrag(x, y); });
}

bool Canvas::dragRepeatRunning() const {
  return impl_->repeat->isActive();
}

// Stops the timer only. The press stays held, and the next real drag starts the repeat again.
void Canvas::stopDragRepeat() {
  impl_->repeat->stop();
}

// Stopping a timer runs no handler, so the list cannot change during the loop.
void Canvas::stopEveryDragRepeat() {
  for (Canvas* c : liveCanvases()) c->stopDragRepeat();
}
