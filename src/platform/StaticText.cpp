#include "platform/StaticText.h"

#include <QLabel>
#include <QPointer>

#include "platform/internal/Native.h"

struct StaticText::Impl {
  QPointer<QLabel> w;
  String text;
};

StaticText::StaticText(const String& text) : impl_(std::make_unique<Impl>()) {
  impl_->w = new QLabel();
  Native::adoptWidget(*this, impl_->w);
  // Plain text: a trace line that looks like markup is still shown as typed.
  impl_->w->setTextFormat(Qt::PlainText);
  setText(text);
}

StaticText::~StaticText() {}

String StaticText::Text() const {
  return impl_->text;
}

void StaticText::setText(const String& text) {
  impl_->text = text;
  if (impl_->w) impl_->w->setText(QString::fromStdString(text));
}
