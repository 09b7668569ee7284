#include "platform/Window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/Application.h"

namespace {
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window* owner) : owner_(owner) {}
  Window* owner_;

 protected:
  void closeEvent(QCloseEvent* e) override {
    bool keep = false;
    guardedCall("window close", [&] {
      if (owner_ && owner_->onCancelClose) keep = owner_->onCancelClose();
    });
    if (keep) {
      e->ignore();
      return;
    }
    e->accept();
    guardedCall("window closed", [&] {
      if (owner_ && owner_->onClose) owner_->onClose();
    });
  }
};
}  // namespace

struct Window::Impl {
  QPointer<WindowWidget> w;
};

Window::Window() : impl_(new Impl) {
  impl_->w = new WindowWidget(this);
  impl_->w->resize(640, 480);
}

Window::~Window() {
  if (impl_->w) {
    impl_->w->owner_ = nullptr;
    impl_->w->deleteLater();
  }
  delete impl_;
}

String Window::Title() const {
  return impl_->w ? impl_->w->windowTitle().toStdString() : String();
}
void Window::setTitle(const String& title) {
  if (impl_->w) impl_->w->setWindowTitle(QString::fromStdString(title));
}
Integer Window::Width() const {
  return impl_->w ? impl_->w->width() : 0;
}
Integer Window::Height() const {
  return impl_->w ? impl_->w->height() : 0;
}
void Window::setSize(Integer width, Integer height) {
  if (impl_->w) impl_->w->resize(width, height);
}
void Window::setMinimumSize(Integer width, Integer height) {
  if (impl_->w) impl_->w->setMinimumSize(width, height);
}
void Window::Show() {
  if (!impl_->w) return;
  impl_->w->show();
  impl_->w->raise();
  impl_->w->activateWindow();
}
void Window::Hide() {
  if (impl_->w) impl_->w->hide();
}
void Window::Close() {
  if (impl_->w) impl_->w->close();
}
bool Window::Visible() const {
  return impl_->w && impl_->w->isVisible();
}
void* Window::nativeWidget() const {
  return impl_->w.data();
}
