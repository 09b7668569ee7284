/*
 * Shows plain text in a Qt edit widget, with a stored string to answer from once that widget no
 * longer exists.
 */
#include "platform/TextArea.h"

#include <QPlainTextEdit>
#include <QPointer>

#include "platform/internal/Native.h"

struct TextArea::Impl {
  QPointer<QPlainTextEdit> w;
  // What the field holds once its widget is gone.
  String text;
};

TextArea::TextArea() : impl_(std::make_unique<Impl>()) {
  impl_->w = new QPlainTextEdit();
  impl_->w->setLineWrapMode(QPlainTextEdit::NoWrap);
  Native::adoptWidget(*this, impl_->w);
}

TextArea::~TextArea() = default;

String TextArea::Text() const {
  return impl_->w ? impl_->w->toPlainText().toStdString() : impl_->text;
}

void TextArea::setText(const String& text) {
  // Stored even without a widget, so Text still returns the value set last.
  impl_->text = text;
  if (impl_->w) impl_->w->setPlainText(QString::fromStdString(text));
}
