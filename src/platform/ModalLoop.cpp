#include "platform/ModalLoop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

namespace {
// Drops user input aimed at any window but the dialog's. A click on another window, which the window
// manager has just brought to the front, brings the dialog back in front of it: a dialog left behind the
// window it blocks would leave that window deaf with nothing to show why.
class InputGate : public QObject {
 public:
  explicit InputGate(QWidget* allowed) : allowed_(allowed) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !allowed_ || w->window() == allowed_->window()) break;
        QWidget* dialog = allowed_->window();
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
            dialog->isVisible()) {
          dialog->raise();
          dialog->activateWindow();
        }
        return true;
      }
      default:
        break;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QPointer<QWidget> allowed_;
};

// The widget of the program's front window other than the dialog's, shown; the active one when none.
QWidget* frontWindowBesides(const Ref<Window>& dialog) {
  for (Integer i = 0; i < Window::WindowCount(); ++i) {
    Ref<Window> w = Window::WindowAt(i);
    QWidget* widget = w && w != dialog ? Native::widget(*w) : nullptr;
    if (widget && widget->isVisible()) return widget;
  }
  return QApplication::activeWindow();
}
}  // namespace

struct ModalLoop::Impl {
  WeakRef<Window> window;
  QEventLoop* loop = nullptr;
};

ModalLoop::ModalLoop(const Ref<Window>& window) : impl_(std::make_unique<Impl>()) {
  impl_->window = window;
}

ModalLoop::~ModalLoop() {
  if (impl_->loop) impl_->loop->quit();
}

void ModalLoop::run() {
  if (finished_ || running_ || !QCoreApplication::instance()) return;
  Canvas::stopEveryDragRepeat();
  Native::closeMenus();
  // The window in front of the program's others gets the keyboard back when the dialog closes, even where
  // no window manager hands it back: its canvas draws its frames only while it has the focus. That is the
  // one the program brought forward last, which the window system may not have activated yet.
  QPointer<QWidget> before = frontWindowBesides(impl_->window.lock());
  QEventLoop loop;
  impl_->loop = &loop;
  running_ = true;
  std::unique_ptr<InputGate> gate;
  if (Ref<Window> w = impl_->window.lock()) {
    gate = std::make_unique<InputGate>(Native::widget(*w));
    QCoreApplication::instance()->installEventFilter(gate.get());
  }
  QTimer limit;
  if (platformTesting::modalLoopLimitMilliseconds > 0) {
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [this] {
      timedOut_ = true;
      done();
    });
    limit.start(int(platformTesting::modalLoopLimitMilliseconds));
  }
  if (platformTesting::modalLoopHook) {
    auto hook = platformTesting::modalLoopHook;
    QTimer::singleShot(0, &loop, [this, hook] { guardedCall("modal loop test", [&] { hook(*this); }); });
  }
  if (!finished_) loop.exec();
  if (gate) QCoreApplication::instance()->removeEventFilter(gate.get());
  impl_->loop = nullptr;
  running_ = false;
  if (before && before->isVisible()) before->activateWindow();
}

void ModalLoop::runPendingFor(const Ref<Window>& window) {
  if (!QCoreApplication::instance()) return;
  std::unique_ptr<InputGate> gate;
  if (window) {
    gate = std::make_unique<InputGate>(Native::widget(*window));
    QCoreApplication::instance()->installEventFilter(gate.get());
  }
  QCoreApplication::processEvents();
  if (gate) QCoreApplication::instance()->removeEventFilter(gate.get());
}

void ModalLoop::done() {
  finished_ = true;
  if (impl_->loop) impl_->loop->quit();
}
