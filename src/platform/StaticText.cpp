#include "platform/StaticText.h"

#include <QLabel>
#include <QPointer>

struct StaticText::Impl {
  QPointer<QLabel> w;
  String text;
};

StaticText::StaticText(const String& text) : impl_(new Impl) {
  impl_->w = new QLabel();
  // Plain text: a trace line that looks like markup is still shown as typed.
  impl_->w->setTextFormat(Qt::PlainText);
  setText(text);
}

StaticText::~StaticText() {
  if (impl_->w && !impl_->w->parent()) impl_->w->deleteLater();
  delete impl_;
}

String StaticText::Text() const {
  return impl_->text;
}

void StaticText::setText(const String& text) {
  impl_->text = text;
  if (impl_->w) impl_->w->setText(QString::fromStdString(text));
}

void* StaticText::nativeWidget() const {
  return impl_->w.data();
}
