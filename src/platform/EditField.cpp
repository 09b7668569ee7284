/*
 * Wraps a QLineEdit as the framework's text field and shows key presses to onKeyDown before the
 * widget handles them. An event filter on the widget turns each Qt key into the framework's text
 * form, calls the handler and swallows the event if it answers true. The widget can be destroyed
 * before the EditField or after it, so each side checks that the other is still there.
 */
#include "platform/EditField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "platform/Application.h"
#include "platform/internal/Native.h"

namespace {
struct KeyCode {
  int qtKey;
  char code;
};
// Special keys reach the program as control codes.
const KeyCode keyCodes[] = {
    {Qt::Key_Home, 1},    {Qt::Key_Enter, 3},   {Qt::Key_End, 4},      {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9}, {Qt::Key_PageUp, 11},  {Qt::Key_PageDown, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Left, 28},    {Qt::Key_Right, 29},
    {Qt::Key_Up, 30},     {Qt::Key_Down, 31},   {Qt::Key_Delete, 127},
};

// The key as the framework delivered it; empty for keys without text (modifiers alone, function keys).
QString fieldKeyText(const QKeyEvent* e) {
  for (const auto& k : keyCodes)
    if (e->key() == k.qtKey) return QString(QChar(k.code));
  // With Command (Ctrl) the key is its letter, in capitals with Shift.
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
    // Qt's codes for the letter keys are the codes of the capitals, so the key converts directly
    // to its letter.
    QChar letter(char16_t(e->key()));
    return (e->modifiers() & Qt::ShiftModifier) ? QString(letter) : QString(letter.toLower());
  }
  return e->text();
}

class KeyFilter : public QObject {
 public:
  explicit KeyFilter(EditField* owner) : owner_(owner) {}
  EditField* owner_;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !owner_ || !owner_->onKeyDown)
      return QObject::eventFilter(watched, e);
    QString key = fieldKeyText(static_cast<QKeyEvent*>(e));
    // A key with no text is not shown to the handler and goes on to the field.
    if (key.isEmpty()) return false;
    // Stays false unless the handler gives an answer, which leaves the key to the field.
    bool consumed = false;
    String text = key.toStdString();
    guardedCall("edit field key", [&] { consumed = owner_->onKeyDown(text); });
    return consumed;
  }
};
}  // namespace

// The QPointer turns null when the widget is deleted. The filter is the widget's child and dies
// with it, so it may be touched only while w is set.
struct EditField::Impl {
  QPointer<QLineEdit> w;
  KeyFilter* filter = nullptr;
  String text;
};

EditField::EditField() : impl_(std::make_unique<Impl>()) {
  impl_->w = new QLineEdit();
  Native::adoptWidget(*this, impl_->w);
  impl_->filter = new KeyFilter(this);
  impl_->filter->setParent(impl_->w);
  impl_->w->installEventFilter(impl_->filter);
}

EditField::~EditField() {
  // The widget may outlive us inside its window; its filter must not call back.
  if (impl_->w) impl_->filter->owner_ = nullptr;
}

String EditField::Text() const {
  return impl_->w ? impl_->w->text().toStdString() : impl_->text;
}

void EditField::setText(const String& text) {
  impl_->text = text;
  if (impl_->w) impl_->w->setText(QString::fromStdString(text));
}

void EditField::setTextColor(Color color) {
  if (!impl_->w) return;
  QPalette p = impl_->w->palette();
  p.setColor(QPalette::Text, QColor(color.Red(), color.Green(), color.Blue()));
  impl_->w->setPalette(p);
}

void EditField::setBackColor(Color color) {
  if (!impl_->w) return;
  QPalette p = impl_->w->palette();
  p.setColor(QPalette::Base, QColor(color.Red(), color.Green(), color.Blue()));
  impl_->w->setPalette(p);
}

// Looks the code up in keyCodes in reverse, first match first: 9 gives Tab, as Backtab comes
// later. The event is sent synchronously through the filter, so onKeyDown has run by the time this
// returns.
void EditField::simulateKey(const String& key) {
  if (!impl_->w || key.empty()) return;
  QString text = QString::fromStdString(key);
  int qtKey = Qt::Key_unknown;
  if (text.size() == 1) {
    for (const auto& k : keyCodes)
      if (text[0] == QChar(k.code)) {
        qtKey = k.qtKey;
        break;
      }
    if (qtKey == Qt::Key_unknown && text[0].isLetterOrNumber()) qtKey = text[0].toUpper().unicode();
  }
  // A control code's key sends no text of its own.
  QString sent = qtKey != Qt::Key_unknown && text[0].unicode() < 32 ? QString() : text;
  // 127 is above the control range tested before, so Delete needs its own check.
  if (text[0].unicode() == 127) sent = QString();
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, sent);
  QCoreApplication::sendEvent(impl_->w, &press);
}
