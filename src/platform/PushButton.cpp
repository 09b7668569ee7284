/*
 * Wraps a Qt push button so that a click on the widget, by the user or through Push, runs
 * onAction, while the caption is kept apart from the widget.
 */
#include "platform/PushButton.h"

#include <QPointer>
#include <QPushButton>

#include "platform/Application.h"
#include "platform/internal/Native.h"

struct PushButton::Impl {
  // Turns null when Qt deletes the widget first, which setCaption and Push test for.
  QPointer<QPushButton> w;
  QMetaObject::Connection clicked;
  String caption;
};

PushButton::PushButton(const String& caption) : impl_(std::make_unique<Impl>()) {
  impl_->w = new QPushButton();
  Native::adoptWidget(*this, impl_->w);
  impl_->clicked = QObject::connect(impl_->w, &QPushButton::clicked, [this] {
    guardedCall("button action", [this] {
      if (onAction) onAction();
    });
  });
  setCaption(caption);
}

PushButton::~PushButton() {
  // The widget may outlive us inside its window; it must not call back.
  QObject::disconnect(impl_->clicked);
}

String PushButton::Caption() const {
  return impl_->caption;
}

void PushButton::setCaption(const String& caption) {
  impl_->caption = caption;
  if (impl_->w) impl_->w->setText(QString::fromStdString(caption));
}

void PushButton::Push() {
  // Qt ignores click on a disabled button, so onAction does not run then.
  if (impl_->w) impl_->w->click();
}
