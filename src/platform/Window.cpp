#include "platform/Window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>

#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/internal/MenuMirror.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

// ---- Control ----

struct Control::Impl {
  QPointer<QWidget> w;
  // The bounds as last set or laid out; kept when the widget is gone.
  Integer left = 0, top = 0, width = 100, height = 20;
  bool lockLeft = true, lockTop = true, lockRight = false, lockBottom = false;
  // Distances to the window's right and bottom edges, taken when the bounds were set.
  Integer rightMargin = 0, bottomMargin = 0;
  String font;
  String name;
  Integer size = 0;
  WeakRef<Window> window;
};

Control::Control() : impl_(std::make_unique<Impl>()) {}

void Native::adoptWidget(Control& c, QWidget* w) {
  c.impl_->w = w;
  if (w) w->setGeometry(c.impl_->left, c.impl_->top, c.impl_->width, c.impl_->height);
}

Control::~Control() {
  // A window that adopted the widget deletes it with itself; otherwise it is ours.
  if (impl_->w && !impl_->w->parent()) impl_->w->deleteLater();
}

Integer Control::Left() const {
  return impl_->left;
}
Integer Control::Top() const {
  return impl_->top;
}
Integer Control::Width() const {
  return impl_->width;
}
Integer Control::Height() const {
  return impl_->height;
}

void Control::setBounds(Integer left, Integer top, Integer width, Integer height) {
  impl_->left = left;
  impl_->top = top;
  impl_->width = std::max<Integer>(0, width);
  impl_->height = std::max<Integer>(0, height);
  if (impl_->w) impl_->w->setGeometry(impl_->left, impl_->top, impl_->width, impl_->height);
  rememberMargins();
}

void Control::setSize(Integer width, Integer height) {
  setBounds(impl_->left, impl_->top, width, height);
}

void Control::setLocks(bool left, bool top, bool right, bool bottom) {
  impl_->lockLeft = left;
  impl_->lockTop = top;
  impl_->lockRight = right;
  impl_->lockBottom = bottom;
}

void Control::rememberMargins() {
  QWidget* parent = impl_->w ? impl_->w->parentWidget() : nullptr;
  if (!parent) return;
  impl_->rightMargin = parent->width() - (impl_->left + impl_->width);
  impl_->bottomMargin = parent->height() - (impl_->top + impl_->height);
}

void Control::followWindow(Integer windowWidth, Integer windowHeight) {
  if (impl_->lockRight) {
    if (impl_->lockLeft)
      impl_->width = std::max<Integer>(0, windowWidth - impl_->rightMargin - impl_->left);
    else
      impl_->left = windowWidth - impl_->rightMargin - impl_->width;
  }
  if (impl_->lockBottom) {
    if (impl_->lockTop)
      impl_->height = std::max<Integer>(0, windowHeight - impl_->bottomMargin - impl_->top);
    else
      impl_->top = windowHeight - impl_->bottomMargin - impl_->height;
  }
  if (impl_->w) impl_->w->setGeometry(impl_->left, impl_->top, impl_->width, impl_->height);
}

void Control::setFont(const String& family, Integer size) {
  impl_->font = family;
  impl_->size = size;
  if (!impl_->w) return;
  QFont font = QGuiApplication::font();
  if (sameText(family, "System")) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    // Qt would substitute some other font for a missing family; the default family is what we want.
    const QStringList families = QFontDatabase::families();
    QString asked = QString::fromStdString(family);
    for (const QString& f : families) {
      if (f.compare(asked, Qt::CaseInsensitive) == 0) {
        font.setFamily(f);
        break;
      }
    }
  }
  // Sizes are pixels, so that the text fits the controls' pixel layout.
  if (size > 0) font.setPixelSize(size);
  impl_->w->setFont(font);
}

String Control::TextFont() const {
  return impl_->font;
}
Integer Control::TextSize() const {
  return impl_->size;
}
String Control::FontFamilyInUse() const {
  return impl_->w ? impl_->w->font().family().toStdString() : String();
}

Ref<Window> Control::ParentWindowOfControl() const {
  return impl_->window.lock();
}

String Control::Name() const {
  return impl_->name;
}
void Control::setName(const String& name) {
  impl_->name = name;
}

QWidget* Native::widget(const Control& c) {
  return c.impl_->w.data();
}

// ---- Window ----

// Hands the Qt events to the window's protected events.
class WindowEvents {
 public:
  static void activate(Window* w) { w->becameActive(); }
  static void resized(Window* w) { w->eventResized(); }
  static void moved(Window* w) { w->eventMoved(); }
  static void judge(Window* w, bool reported) { w->judgePlacing(reported); }
  static void judged(Window* w);
  static void exposed(Window* w) { w->shownPlaced(); }
  static void playWindowSystem(Window& w, bool on);
  static void leaveList(Window* w) { w->leaveWindowList(); }
  static void deactivate(Window* w) { w->becameInactive(); }
  static bool cancelClose(Window* w, bool appQuitting) { return w->eventCancelClose(appQuitting); }
  static void close(Window* w) { w->eventClose(); }
  static void layout(Window* w) { w->layoutControls(); }
  static void closeControls(Window* w) { w->closeControls(); }
};

namespace {
std::optional<FrameMargins> testSystemFrame;
// The frame the window system drew round the window framed last.
std::optional<FrameMargins> lastSystemFrame;

// The frame the window system drew round the widget; nothing before it framed it. The margins a headless
// platform reports are not drawn anywhere.
std::optional<FrameMargins> drawnFrame(QWidget* w) {
  const QString platform = QGuiApplication::platformName();
  if (!w || !w->isVisible() || platform == "offscreen" || platform == "minimal") return std::nullopt;
  QWindow* handle = w->windowHandle();
  if (!handle) return std::nullopt;
  const QMargins m = handle->frameMargins();
  if (m.isNull()) return std::nullopt;
  FrameMargins f{m.left(), m.top(), m.right(), m.bottom()};
  lastSystemFrame = f;
  return f;
}

// The frame round the window as the window system gives it now: the test's, else the one its Qt window
// reports (a headless platform's too: it draws none, but places windows by it).
FrameMargins frameNow(QWidget* w) {
  if (testSystemFrame) return *testSystemFrame;
  QWindow* handle = w ? w->windowHandle() : nullptr;
  if (!handle) return {};
  const QMargins m = handle->frameMargins();
  return {m.left(), m.top(), m.right(), m.bottom()};
}

std::vector<ScreenArea> screensNow() {
  std::vector<ScreenArea> all;
  for (Integer i = 0; i < Screen::ScreenCount(); ++i) all.push_back(Screen::availableArea(i));
  return all;
}

// Whether the window's rectangle with that frame round it lies inside the available area of a screen.
bool framedInside(const QRect& r, const FrameMargins& f, const std::vector<ScreenArea>& screens) {
  const QRect framed = r.adjusted(-f.left, -f.top, f.right, f.bottom);
  return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& a) {
    return QRect(a.left, a.top, a.width, a.height).contains(framed);
  });
}

// Whether no edge of the window moved further than the frame's edges changed, across and down.
bool withinFrameChange(const QRect& was, const QRect& now, const FrameMargins& a, const FrameMargins& b) {
  const int across = std::abs(b.left - a.left) + std::abs(b.right - a.right);
  const int down = std::abs(b.top - a.top) + std::abs(b.bottom - a.bottom);
  return std::abs(now.left() - was.left()) <= across && std::abs(now.right() - was.right()) <= across &&
         std::abs(now.top() - was.top()) <= down && std::abs(now.bottom() - was.bottom()) <= down;
}

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window* owner) : owner_(owner), content_(new QWidget(this)) {}
  Window* owner_;
  bool quitting_ = false;
  // Whether the window system showed the window, as its last expose event said.
  bool exposed_ = false;
  // The controls' parent, below the menu bar when there is one.
  QWidget* content_;
  QPointer<QMenuBar> bar_;

  Integer barHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }
  void placeParts() {
    const int h = int(barHeight());
    if (bar_) bar_->setGeometry(0, 0, width(), h);
    content_->setGeometry(0, h, width(), std::max(0, height() - h));
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && owner_) {
      // The handler may drop the last reference to the window; keep it until the handler is done.
      auto keep = owner_->weak_from_this().lock();
      guardedCall("window activate", [&] { WindowEvents::activate(owner_); });
    } else if (e->type() == QEvent::WindowDeactivate && owner_) {
      WindowEvents::deactivate(owner_);
    }
    return QWidget::event(e);
  }
  // The Qt window's expose events: where the window system put the window by the time it shows it, and
  // the frame it gave it, are where the user starts from.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && watched == windowHandle()) {
      const bool now = windowHandle()->isExposed();
      if (now && !exposed_ && owner_) {
        auto keep = owner_->weak_from_this().lock();
        guardedCall("window shown", [&] { WindowEvents::exposed(owner_); });
      }
      exposed_ = now;
    }
    return QWidget::eventFilter(watched, e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    placeParts();
    if (!owner_) return;
    WindowEvents::layout(owner_);
    auto keep = owner_->weak_from_this().lock();
    WindowEvents::judge(owner_, e->spontaneous());
    guardedCall("window resized", [&] { WindowEvents::resized(owner_); });
    if (owner_) WindowEvents::judged(owner_);
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    drawnFrame(this);
    if (!owner_) return;
    auto keep = owner_->weak_from_this().lock();
    WindowEvents::judge(owner_, e->spontaneous());
    guardedCall("window moved", [&] { WindowEvents::moved(owner_); });
    if (owner_) WindowEvents::judged(owner_);
  }
  // Files dropped on a document window (one with a menu bar) open as File > Open opens them, once the drop
  // is over.
  static std::vector<String> localFiles(const QMimeData* data) {
    std::vector<String> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
      if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    return files;
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (bar_ && !localFiles(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (bar_ && !localFiles(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    const std::vector<String> paths = bar_ ? localFiles(e->mimeData()) : std::vector<String>();
    if (paths.empty()) return;
    e->acceptProposedAction();
    QTimer::singleShot(0, QCoreApplication::instance(), [paths] {
      std::vector<Ref<FolderItem>> files;
      for (const String& p : paths)
        if (Ref<FolderItem> f = GetFolderItem(p)) files.push_back(f);
      if (Application* app = Application::instance()) app->openDocuments(files);
    });
  }
  void closeEvent(QCloseEvent* e) override {
    // Kept for the windows made after this one.
    drawnFrame(this);
    if (!owner_) {
      e->accept();
      return;
    }
    auto keep = owner_->weak_from_this().lock();
    bool keepOpen = false;
    bool quitting = quitting_;
    guardedCall("window close", [&] { keepOpen = WindowEvents::cancelClose(owner_, quitting); });
    if (keepOpen) {
      e->ignore();
      return;
    }
    e->accept();
    WindowEvents::deactivate(owner_);
    WindowEvents::leaveList(owner_);
    guardedCall("window controls closing", [&] {
      if (owner_) WindowEvents::closeControls(owner_);
    });
    guardedCall("window closed", [&] {
      if (owner_) WindowEvents::close(owner_);
    });
  }
};
}  // namespace

struct Window::Impl {
  QPointer<WindowWidget> w;
  std::vector<Ref<Control>> controls;
  Ref<MenuBar> menuBar;
  std::map<String, std::function<bool()>> handlers;
  std::map<String, QPointer<QShortcut>> shortcuts;
  // Closed: the window never comes back into the list.
  bool closed = false;
  // What the last geometry event found: the frame round the window and the screens; and whether the
  // change it reported was the window system's own placing.
  FrameMargins frameSeen;
  std::vector<ScreenArea> screensSeen;
  bool placedBySystem = false;
  // The geometry the last event found and whether the window system had placed it: the move and the
  // resize of one change arrive as two events.
  QRect geometrySeen;
  bool seenBySystem = false;
  // A test plays the window system: the geometry events it causes are the window system's reports.
  bool playingWindowSystem = false;
  // The Qt window whose expose events the widget watches.
  QPointer<QWindow> watched;
};

void WindowEvents::judged(Window* w) {
  w->impl_->placedBySystem = false;
}
void WindowEvents::playWindowSystem(Window& w, bool on) {
  w.impl_->playingWindowSystem = on;
}

namespace {
// The window that last became active. Show and the window system both report an activation (the
// window system later, if at all); only a change of the active window runs the activate event.
const Window* activeWindow = nullptr;

// The open windows, front to back. Never destroyed: a window that a module keeps at namespace scope goes
// after every static of this file, and still leaves the list then.
std::vector<Window*>& windowList() {
  static auto* list = new std::vector<Window*>;
  return *list;
}

void bringToFront(Window* w) {
  auto& list = windowList();
  std::erase(list, w);
  list.insert(list.begin(), w);
}
}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {
  impl_->w = new WindowWidget(this);
  impl_->w->resize(640, 480);
  impl_->w->placeParts();
  notePlacing();
  // A new window opens over the others, as on every desktop, even before the window system says so.
  bringToFront(this);
}

void Window::leaveWindowList() {
  impl_->closed = true;
  std::erase(windowList(), this);
}

Integer Window::WindowCount() {
  return Integer(windowList().size());
}

Ref<Window> Window::WindowAt(Integer i) {
  const auto& list = windowList();
  if (i < 0 || i >= Integer(list.size())) return nullptr;
  return Ref<Window>(std::static_pointer_cast<Window>(list[size_t(i)]->weak_from_this().lock()));
}

Window::~Window() {
  leaveWindowList();
  if (activeWindow == this) activeWindow = nullptr;
  if (impl_->w) {
    impl_->w->owner_ = nullptr;
    impl_->w->deleteLater();
  }
}

void Window::becameActive() {
  if (!impl_->closed) bringToFront(this);
  if (activeWindow == this) return;
  // The window system may not report the former window's deactivation before this activation.
  if (activeWindow) {
    Window* former = const_cast<Window*>(activeWindow);
    activeWindow = nullptr;
    auto keep = former->weak_from_this().lock();
    former->eventDeactivate();
  }
  activeWindow = this;
  eventActivate();
}

void Window::judgePlacing(bool reported) {
  Impl& d = *impl_;
  const FrameMargins frame = frameNow(d.w);
  std::vector<ScreenArea> screens = screensNow();
  QWindow* handle = d.w ? d.w->windowHandle() : nullptr;
  const QRect geometry = d.w ? d.w->geometry() : QRect();
  if (!reported && !d.playingWindowSystem) {
    d.placedBySystem = false;
  } else if (geometry == d.geometrySeen) {
    // The other half of the change the last event reported.
    d.placedBySystem = d.seenBySystem;
  } else {
    // The user moves and sizes only a window they see. The window system places one by itself before it
    // shows it, when its frame changed (by no more than the frame did, or onto a screen) and when the
    // screens changed (onto them): a change it had no reason for is the user's.
    const bool offScreens = !framedInside(d.geometrySeen, frame, screens);
    d.placedBySystem = !handle || !handle->isExposed() ||
                       (frame != d.frameSeen &&
                        (offScreens || withinFrameChange(d.geometrySeen, geometry, d.frameSeen, frame))) ||
                       (screens != d.screensSeen && offScreens);
  }
  d.frameSeen = frame;
  d.screensSeen = std::move(screens);
  d.geometrySeen = geometry;
  d.seenBySystem = d.placedBySystem;
}

void Window::notePlacing() {
  impl_->frameSeen = frameNow(impl_->w);
  impl_->screensSeen = screensNow();
  if (impl_->w) impl_->geometrySeen = impl_->w->geometry();
}

void Window::shownPlaced() {
  Impl& d = *impl_;
  const QRect was = d.geometrySeen;
  notePlacing();
  // A platform may place the window before it shows it without an event (the headless one does so at the
  // screen's corner): it is the window system's placing all the same.
  const bool moved = d.geometrySeen.topLeft() != was.topLeft(), resized = d.geometrySeen.size() != was.size();
  if (!moved && !resized) return;
  d.placedBySystem = d.seenBySystem = true;
  if (resized) {
    if (d.w) d.w->placeParts();
    layoutControls();
    eventResized();
  }
  if (moved) eventMoved();
  d.placedBySystem = false;
}

bool Window::placedByWindowSystem() const {
  return impl_->placedBySystem;
}

void Window::becameInactive() {
  if (activeWindow != this) return;
  activeWindow = nullptr;
  guardedCall("window deactivate", [&] { eventDeactivate(); });
}

// The title carries Qt's placeholder of the unsaved-changes mark, which the window system shows or hides.
String Window::Title() const {
  if (!impl_->w) return String();
  QString t = impl_->w->windowTitle();
  if (t.endsWith(QStringLiteral("[*]"))) t.chop(3);
  return t.toStdString();
}
void Window::setTitle(const String& title) {
  if (impl_->w) impl_->w->setWindowTitle(QString::fromStdString(title) + QStringLiteral("[*]"));
}
void Window::setModified(bool modified) {
  if (impl_->w) impl_->w->setWindowModified(modified);
}
bool Window::Modified() const {
  return impl_->w && impl_->w->isWindowModified();
}
Integer Window::Width() const {
  return impl_->w ? impl_->w->content_->width() : 0;
}
Integer Window::Height() const {
  return impl_->w ? impl_->w->content_->height() : 0;
}
void Window::setSize(Integer width, Integer height) {
  if (!impl_->w) return;
  impl_->w->resize(std::max<Integer>(0, width), std::max<Integer>(0, height) + impl_->w->barHeight());
  impl_->w->placeParts();
  // A hidden window gets its resize event only when shown; its controls follow now.
  layoutControls();
}
void Window::setMinimumSize(Integer width, Integer height) {
  if (!impl_->w) return;
  impl_->w->setMinimumSize(std::max<Integer>(0, width), std::max<Integer>(0, height) + impl_->w->barHeight());
  impl_->w->placeParts();
  layoutControls();
}
Integer Window::MinWidth() const {
  return impl_->w ? impl_->w->minimumWidth() : 0;
}
Integer Window::MinHeight() const {
  return impl_->w ? std::max<Integer>(0, impl_->w->minimumHeight() - impl_->w->barHeight()) : 0;
}
void Window::setMaximumSize(Integer width, Integer height) {
  if (!impl_->w) return;
  // Qt's own limit is below what the framework allowed.
  const Integer bar = impl_->w->barHeight();
  impl_->w->setMaximumSize(std::clamp<Integer>(width, 0, QWIDGETSIZE_MAX),
                           std::clamp<Integer>(height, 0, QWIDGETSIZE_MAX - bar) + bar);
  impl_->w->placeParts();
  layoutControls();
}
Integer Window::MaxWidth() const {
  return impl_->w ? impl_->w->maximumWidth() : 0;
}
Integer Window::MaxHeight() const {
  return impl_->w ? impl_->w->maximumHeight() - impl_->w->barHeight() : 0;
}
Integer Window::Left() const {
  return impl_->w ? impl_->w->geometry().left() : 0;
}
Integer Window::Top() const {
  return impl_->w ? impl_->w->geometry().top() + impl_->w->barHeight() : 0;
}
void Window::setPosition(Integer left, Integer top) {
  // The content's geometry: move() would place the frame instead.
  if (impl_->w)
    impl_->w->setGeometry(left, top - impl_->w->barHeight(), impl_->w->width(), impl_->w->height());
}
Ref<MenuBar> Window::menuBar() const {
  return impl_->menuBar;
}
Integer Window::menuBarHeight() const {
  return impl_->w ? impl_->w->barHeight() : 0;
}

std::optional<FrameMargins> Window::systemFrame() const {
  if (testSystemFrame) return testSystemFrame;
  if (auto own = drawnFrame(impl_->w)) return own;
  // The program's windows are all framed alike: one shown now tells what this one will get.
  for (Window* other : windowList())
    if (other != this && other->impl_->w)
      if (auto f = drawnFrame(other->impl_->w)) return f;
  return lastSystemFrame;
}

void Window::setMenuBar(const Ref<MenuBar>& bar) {
  if (!impl_->w || bar == impl_->menuBar) {
    impl_->menuBar = bar;
    return;
  }
  // The content keeps its size: the window grows by the bar.
  const Integer width = Width(), height = Height();
  const Integer minW = MinWidth(), minH = MinHeight();
  const Integer maxW = MaxWidth(), maxH = MaxHeight();
  impl_->menuBar = bar;
  if (impl_->w->bar_) impl_->w->bar_->deleteLater();
  impl_->w->bar_ = bar ? MenuMirror::attach(impl_->w, bar) : nullptr;
  impl_->w->setAcceptDrops(bool(bar));
  setMinimumSize(minW, minH);
  setMaximumSize(maxW, maxH);
  setSize(width, height);
  // A window with a bar answers its handlers through the bar; one without through its own shortcuts.
  for (auto& [name, shortcut] : impl_->shortcuts)
    if (shortcut) shortcut->setEnabled(!bar);
}

void Window::setMenuHandler(const String& name, std::function<bool()> handler) {
  const String key = Lowercase(name);
  if (auto it = impl_->shortcuts.find(key); it != impl_->shortcuts.end()) {
    if (it->second) it->second->deleteLater();
    impl_->shortcuts.erase(it);
  }
  if (!handler) {
    impl_->handlers.erase(key);
    return;
  }
  impl_->handlers[key] = std::move(handler);
  Ref<MenuItem> item = MenuBar::applicationBar()->Find(name);
  if (!impl_->w || !item || item->KeyboardShortcut.empty()) return;
  auto* shortcut = new QShortcut(MenuMirror::keySequence(item->KeyboardShortcut), impl_->w);
  shortcut->setEnabled(!impl_->menuBar);
  QObject::connect(shortcut, &QShortcut::activated, impl_->w, [this, key] {
    auto keep = weak_from_this().lock();
    guardedCall("window shortcut", [&] { runMenuHandler(key); });
  });
  impl_->shortcuts[key] = shortcut;
}

bool Window::hasMenuHandler(const String& name) const {
  return impl_->handlers.count(Lowercase(name)) > 0;
}

bool Window::runMenuHandler(const String& name) {
  auto it = impl_->handlers.find(Lowercase(name));
  if (it == impl_->handlers.end()) return false;
  // The handler may close the window and so drop the map.
  auto handler = it->second;
  return handler();
}

void platformTesting::setSystemFrame(std::optional<FrameMargins> frame) {
  testSystemFrame = frame;
}

void platformTesting::windowSystemPlaces(Window& window, Integer left, Integer top, Integer width,
                                         Integer height) {
  QWidget* w = Native::widget(window);
  if (!w) return;
  const Integer bar = window.menuBarHeight();
  WindowEvents::playWindowSystem(window, true);
  w->setGeometry(left, top - bar, std::max<Integer>(0, width), std::max<Integer>(0, height) + bar);
  WindowEvents::playWindowSystem(window, false);
}

bool platformTesting::dropFiles(Window& window, const std::vector<String>& paths) {
  QWidget* w = Native::widget(window);
  if (!w) return false;
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const String& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
  data->setUrls(urls);
  const QPointF at(10, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &drop);
  return drop.isAccepted();
}

void platformTesting::typeChord(Window& window, const String& chord) {
  if (QWidget* w = Native::widget(window)) MenuMirror::typeChord(w, chord);
}

String Window::menuMirrorText() const {
  return impl_->w && impl_->w->bar_ ? MenuMirror::describe(impl_->w->bar_) : String();
}

Ref<Picture> Window::pictureWithMenuOpen(const String& menu) {
  if (!impl_->w || !impl_->w->bar_) return nullptr;
  return MenuMirror::pictureWithMenuOpen(impl_->w, impl_->w->bar_, menu);
}
void Window::Show() {
  if (!impl_->w) return;
  impl_->w->show();
  if (QWindow* handle = impl_->w->windowHandle(); handle && handle != impl_->watched) {
    impl_->watched = handle;
    handle->installEventFilter(impl_->w);
  }
  // The headless platform has no stacking order to change.
  if (QGuiApplication::platformName() != "offscreen") {
    impl_->w->raise();
    impl_->w->activateWindow();
  }
  // The window system reports the activation later, if at all; the window is in front now.
  becameActive();
}
void Window::Hide() {
  if (!impl_->w) return;
  impl_->w->hide();
  becameInactive();
}
void Window::Close() {
  if (impl_->w) impl_->w->close();
}
bool Window::CloseForQuit() {
  if (!impl_->w) return true;
  QPointer<WindowWidget> w = impl_->w;
  w->quitting_ = true;
  bool closed = w->close();
  if (w) w->quitting_ = false;
  return closed;
}
bool Window::Visible() const {
  return impl_->w && impl_->w->isVisible();
}

void Window::addControl(const Ref<Control>& control) {
  if (!control || !impl_->w) return;
  QWidget* widget = Native::widget(*control);
  if (widget) {
    widget->setParent(impl_->w->content_);
    widget->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
    widget->show();
  }
  control->rememberMargins();
  control->impl_->window = WeakRef<Window>(selfRef(this));
  impl_->controls.push_back(control);
}

Ref<Control> Window::controlNamed(const String& name) const {
  for (const auto& c : impl_->controls)
    if (sameText(c->Name(), name)) return c;
  return nullptr;
}

void Window::closeControls() {
  // A control's close may drop the window's last other reference.
  auto controls = impl_->controls;
  for (const auto& c : controls) c->windowClosing();
}

void Window::layoutControls() {
  if (!impl_->w) return;
  for (const auto& c : impl_->controls) c->followWindow(Width(), Height());
}

void Window::eventActivate() {
  if (onActivate) onActivate();
}
bool Window::eventCancelClose(bool appQuitting) {
  return onCancelClose && onCancelClose(appQuitting);
}
void Window::eventClose() {
  if (onClose) onClose();
}

QWidget* Native::widget(const Window& w) {
  return w.impl_->w.data();
}
