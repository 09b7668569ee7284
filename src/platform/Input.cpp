#include "platform/Input.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

#include "platform/testing/platformTesting.h"

namespace {
std::optional<InputState> testState;
// Shift as the key being handled carries it: -1 none, else 0 or 1.
int keyShift = -1;
bool buttonDown = false;
bool contextual = false;

// Qt has no live state of the space bar: a filter over every key event keeps it, cleared when the
// application goes to the background (its release may never come).
class SpaceBarWatch : public QObject {
 public:
  bool down = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) down = e->type() == QEvent::KeyPress;
    } else if (e->type() == QEvent::ApplicationDeactivate) {
      down = false;
    }
    return QObject::eventFilter(o, e);
  }
};

SpaceBarWatch* spaceBar() {
  static SpaceBarWatch* watch = nullptr;
  if (!watch && QCoreApplication::instance()) {
    watch = new SpaceBarWatch();
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
  }
  return watch;
}
// The keys and the pointer as the system has them now.
InputState liveState() {
  InputState s;
  Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  s.shift = m.testFlag(Qt::ShiftModifier);
  s.command = m.testFlag(Qt::ControlModifier);
  s.option = m.testFlag(Qt::AltModifier);
  s.control = m.testFlag(Qt::MetaModifier);
  SpaceBarWatch* watch = spaceBar();
  s.space = watch && watch->down;
  QPoint p = QCursor::pos();
  s.screenX = p.x();
  s.screenY = p.y();
  return s;
}
}  // namespace

namespace Input {
InputState now() {
  InputState s;
  if (testState) {
    s = *testState;
  } else if (QCoreApplication::instance()) {
    s = liveState();
  }
  if (keyShift >= 0) s.shift = keyShift == 1;
  return s;
}

KeyShift::KeyShift(bool down) : former_(keyShift) {
  keyShift = down ? 1 : 0;
}
KeyShift::~KeyShift() {
  keyShift = former_;
}

bool AsyncKeyDown(Integer code) {
  return code == 49 && now().space;
}

bool MouseButtonDown() {
  return buttonDown;
}
bool IsContextualClick() {
  return buttonDown && contextual;
}
void notePress(bool isContextual) {
  buttonDown = true;
  contextual = isContextual;
  spaceBar();
}
void noteRelease() {
  buttonDown = false;
  contextual = false;
}

void watchKeys() {
  spaceBar();
}

}  // namespace Input

namespace platformTesting {
void setInputState(const InputState& state) {
  testState = state;
}
void useRealInputState() {
  testState.reset();
}
}  // namespace platformTesting
