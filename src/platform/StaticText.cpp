#include "platform/StaticText.h"

#include <QLabel>
#include <QPointer>

struct StaticText::Impl {
  QPointer<QLabel> w;
  String text;
};

StaticText::StaticText(const String& text) : Control(new QLabel()), impl_(new Impl) {
  impl_->w = static_cast<QLabel*>(nativeWidget());
  // Plain text: a trace line that looks like markup is still shown as typed.
  impl_->w->setTextFormat(Qt::PlainText);
  setText(text);
}

StaticText::~StaticText() {
  delete impl_;
}

String StaticText::Text() const {
  return impl_->text;
}

void StaticText::setText(const String& text) {
  impl_->text = text;
  if (impl_->w) impl_->w->setText(QString::fromStdString(text));
}
