#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/AppVersion.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"

namespace {
Application* gApp = nullptr;

// A forwarded message longer than this is not a list of paths.
constexpr qint64 kMaxForwarded = 1 << 20;

// SIGTERM, SIGHUP and SIGINT only write a byte here; the event loop reads it and quits as the user would.
int quitSignalPipe[2] = {-1, -1};
constexpr int quitSignalsHeard[] = {SIGTERM, SIGHUP, SIGINT};

void onQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (quitSignalPipe[1] >= 0) {
    [[maybe_unused]] const auto n = ::write(quitSignalPipe[1], &byte, 1);
  }
  errno = saved;
}

String environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? String(value) : String();
}

// A folder only this user can enter: made when missing, refused when it is anything else.
bool privateFolder(const String& path) {
  ::mkdir(path.c_str(), 0700);
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

// The last net: nothing unwinds through Qt's event loop.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      Application::reportUnhandled("event", &e);
    } catch (...) {
      Application::reportUnhandled("event", nullptr);
    }
    return false;
  }
};

// Tells the application when a top-level window received its close, so that it can look, once the event
// loop is back, whether any document window is left.
class CloseWatch : public QObject {
 public:
  std::function<void()> closed;
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Close && closed) {
      auto* w = qobject_cast<QWidget*>(obj);
      if (w && w->isWindow()) closed();
    }
    return false;
  }
};
}  // namespace

struct Application::Impl {
  GuardedApplication* qt = nullptr;
  bool owned = false;
  std::vector<std::function<void()>> endSteps;
  // The application object made before this one, which becomes the instance again when this one ends.
  Application* previous = nullptr;
  // Receives the posted events: deleting it drops the ones still pending.
  std::unique_ptr<QObject> context = std::make_unique<QObject>();
  std::unique_ptr<CloseWatch> closeWatch;
  std::function<bool()> anyLeft;
  bool checkPosted = false;
  bool quitting = false;
  bool hasQuit = false;
  bool inUnhandled = false;
  bool running = false;
  QMetaObject::Connection stateConnection;
  bool lastActive = false;
  QPointer<QLocalServer> server;
  std::unique_ptr<QSocketNotifier> quitSignals;
  // What a write past the file-size limit did before this application (it ends the process by default).
  struct sigaction formerFileSizeAction {};
  QMetaObject::Connection logoutConnection;
  std::vector<std::pair<String, std::function<bool()>>> menuHandlers;
  // The runtime's names before this application set its own, given back at its end.
  std::optional<QString> formerDisplayName, formerDesktopFileName;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  if (QCoreApplication::instance()) {
    impl_->qt = nullptr;
  } else {
    impl_->qt = new GuardedApplication(argc, argv);
    impl_->owned = true;
  }
  impl_->previous = gApp;
  gApp = this;
  // A save past the file-size limit (a quota, a FAT stick's 4 GB, ulimit -f) fails with EFBIG and is told
  // as any failed save, instead of ending the program with every window's work.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &impl_->formerFileSizeAction);
}

Application::~Application() {
  end();
  stopListening();
  quitWhenNoneLeft(nullptr);
  QObject::disconnect(impl_->stateConnection);
  QObject::disconnect(impl_->logoutConnection);
  if (impl_->quitSignals) {
    for (const int signal : quitSignalsHeard) std::signal(signal, SIG_DFL);
    impl_->quitSignals.reset();
  }
  ::sigaction(SIGXFSZ, &impl_->formerFileSizeAction, nullptr);
  impl_->context.reset();
  if (impl_->formerDisplayName) QGuiApplication::setApplicationDisplayName(*impl_->formerDisplayName);
  if (impl_->formerDesktopFileName) QGuiApplication::setDesktopFileName(*impl_->formerDesktopFileName);
  if (impl_->owned) {
    // Windows deleted later need the runtime still there to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete impl_->qt;
  }
  if (gApp == this) gApp = impl_->previous;
}

Application::VersionInfo& Application::version() {
  static VersionInfo info{ZIB_VERSION_MAJOR, ZIB_VERSION_MINOR, ZIB_VERSION_BUG,
                          ZIB_VERSION_STAGE, ZIB_SHORT_VERSION, ZIB_PACKAGE_INFO};
  return info;
}

void Application::atEnd(std::function<void()> step) {
  if (step) impl_->endSteps.push_back(std::move(step));
}

void Application::end() {
  while (!impl_->endSteps.empty()) {
    auto step = std::move(impl_->endSteps.back());
    impl_->endSteps.pop_back();
    guardedCall("application end", step);
  }
}

void Application::setDisplayName(const String& name) {
  if (!impl_->formerDisplayName) impl_->formerDisplayName = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(name));
}
String Application::displayName() const {
  return QGuiApplication::applicationDisplayName().toStdString();
}
void Application::setDesktopFileName(const String& name) {
  if (!impl_->formerDesktopFileName) impl_->formerDesktopFileName = QGuiApplication::desktopFileName();
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}
String Application::desktopFileName() const {
  return QGuiApplication::desktopFileName().toStdString();
}

Application* Application::instance() {
  return gApp;
}

int Application::exec() {
  impl_->running = true;
  const int code = QApplication::exec();
  impl_->running = false;
  return code;
}

bool Application::hasQuit() const {
  return impl_->hasQuit;
}

void Application::runGuarded(const char* where, const std::function<void()>& f) {
  if (impl_->hasQuit) return;
  guardedCall(where, f);
}

void Application::launch(const std::vector<Ref<FolderItem>>& files) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app && !impl_->stateConnection) {
    impl_->lastActive = app->applicationState() == Qt::ApplicationActive;
    impl_->stateConnection = QObject::connect(
        app, &QGuiApplication::applicationStateChanged, impl_->context.get(), [this](Qt::ApplicationState s) {
          const bool active = s == Qt::ApplicationActive;
          if (active == impl_->lastActive) return;
          impl_->lastActive = active;
          runGuarded("application state", [&] { active ? eventActivate() : eventDeactivate(); });
        });
  }
  // The files come after Open, once the start-up has run: each a request of its own.
  QTimer::singleShot(0, impl_->context.get(), [this, files] {
    runGuarded("application open", [&] { eventOpen(); });
    if (files.empty()) {
      runGuarded("application new document", [&] { eventNewDocument(); });
      return;
    }
    for (const auto& file : files) runGuarded("application open document", [&] { eventOpenDocument(file); });
  });
}

std::vector<String> Application::arguments() const {
  std::vector<String> list;
  for (const QString& a : QCoreApplication::arguments()) list.push_back(a.toStdString());
  return list;
}

namespace {
// What Qt's French translations lack: the kinds its file dialog's list gives folders and files.
class FileKindsInFrench : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    static const std::pair<const char*, const char*> kinds[] = {
        {"Folder", "Dossier"},     {"Drive", "Lecteur"}, {"File", "Fichier"},    {"%1 File", "Fichier %1"},
        {"Shortcut", "Raccourci"}, {"Alias", "Alias"},   {"Unknown", "Inconnu"},
    };
    if (!context || !source || qstrcmp(context, "QAbstractFileIconProvider") != 0) return QString();
    for (const auto& [english, french] : kinds)
      if (qstrcmp(source, english) == 0) return QString::fromUtf8(french);
    return QString();
  }
};
}  // namespace

void Application::useQtTranslations(Integer language) {
  // Owned by the Qt runtime, so that they go with it.
  static QPointer<QTranslator> installed, kinds;
  delete installed.data();
  delete kinds.data();
  auto* qt = QCoreApplication::instance();
  // Dates, sizes and the kinds of files in Qt's dialogs follow the edition, whatever the desktop's locale.
  QLocale::setDefault(language == 1 ? QLocale(QLocale::French, QLocale::France) : QLocale::system());
  if (language != 1 || !qt) return;
  kinds = new FileKindsInFrench(qt);
  QCoreApplication::installTranslator(kinds);
  auto* translator = new QTranslator(qt);
  if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    std::fprintf(stderr,
                 "Qt's French translations (qtbase_fr) are not installed: its dialogs stay English\n");
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
}

std::vector<Ref<FolderItem>> Application::commandLineFiles() const {
  return filesOfArguments(arguments(), QDir::currentPath().toStdString());
}

std::vector<Ref<FolderItem>> Application::filesOfArguments(const std::vector<String>& arguments,
                                                           const String& folder) {
  std::vector<Ref<FolderItem>> files;
  const QDir from(QString::fromStdString(folder));
  bool optionsEnded = false;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const String& a = arguments[i];
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
      continue;
    }
    if (a.empty() || (!optionsEnded && a[0] == '-')) continue;
    const QString path = QDir::cleanPath(from.absoluteFilePath(QString::fromStdString(a)));
    if (Ref<FolderItem> f = GetFolderItem(path.toStdString())) files.push_back(f);
  }
  return files;
}

void Application::enableMenuItems() {
  runGuarded("application enable menus", [&] { eventEnableMenuItems(); });
}

void Application::setMenuHandler(const String& itemName, std::function<bool()> handler) {
  auto& list = impl_->menuHandlers;
  std::erase_if(list, [&](const auto& h) { return sameText(h.first, itemName); });
  if (handler) list.emplace_back(itemName, std::move(handler));
}

bool Application::hasMenuHandler(const String& itemName) const {
  for (const auto& h : impl_->menuHandlers)
    if (sameText(h.first, itemName)) return true;
  return false;
}

bool Application::menuHandler(const String& itemName) {
  std::function<bool()> handler;
  for (const auto& h : impl_->menuHandlers)
    if (sameText(h.first, itemName)) handler = h.second;
  if (!handler || impl_->hasQuit) return false;
  bool handled = false;
  guardedCall("application menu handler", [&] { handled = handler(); });
  return handled;
}

void Application::quitWhenNoneLeft(std::function<bool()> anyLeft) {
  impl_->anyLeft = std::move(anyLeft);
  if (!impl_->anyLeft) {
    if (impl_->closeWatch && QCoreApplication::instance())
      QCoreApplication::instance()->removeEventFilter(impl_->closeWatch.get());
    impl_->closeWatch.reset();
    return;
  }
  if (impl_->closeWatch || !QCoreApplication::instance()) return;
  impl_->closeWatch = std::make_unique<CloseWatch>();
  impl_->closeWatch->closed = [this] { checkWindowsLeft(); };
  QCoreApplication::instance()->installEventFilter(impl_->closeWatch.get());
}

void Application::checkWindowsLeft() {
  if (impl_->checkPosted || !impl_->anyLeft) return;
  impl_->checkPosted = true;
  QTimer::singleShot(0, impl_->context.get(), [this] {
    impl_->checkPosted = false;
    if (impl_->quitting || impl_->hasQuit || !impl_->anyLeft) return;
    bool left = true;
    guardedCall("application windows left", [&] { left = impl_->anyLeft(); });
    if (!left) Quit(0);
  });
}

void Application::Quit(int code) {
  if (impl_->quitting || impl_->hasQuit) return;
  impl_->quitting = true;
  bool cancelled = false;
  guardedCall("application cancel close", [&] { cancelled = eventCancelClose(); });
  if (!cancelled) {
    // Front to back; a window that has gone meanwhile is skipped, one kept open stops the quit.
    std::vector<WeakRef<Window>> windows;
    for (Integer i = 0; i < Window::WindowCount(); ++i) windows.push_back(Window::WindowAt(i));
    for (const auto& weak : windows) {
      Ref<Window> w = weak.lock();
      if (w && !w->CloseForQuit()) {
        cancelled = true;
        break;
      }
    }
  }
  if (cancelled) {
    impl_->quitting = false;
    guardedCall("application quit cancelled", [&] { eventQuitCancelled(); });
    return;
  }
  guardedCall("application close", [&] { eventClose(); });
  impl_->hasQuit = true;
  impl_->quitting = false;
  stopListening();
  // Outside the event loop there is nothing to end; an exit asked then would end the next loop at once.
  if (impl_->running) QCoreApplication::exit(code);
}

String Application::desktopLocale() {
  if (platformTesting::desktopLocale) return *platformTesting::desktopLocale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const String value = environment(name);
    if (!value.empty()) return value;
  }
  return String();
}

void Application::quitOnRequestsFromOutside() {
  if (!impl_->quitSignals) {
    if (quitSignalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitSignalPipe) == 0)
      ::fcntl(quitSignalPipe[1], F_SETFL, O_NONBLOCK);
    if (quitSignalPipe[0] >= 0) {
      impl_->quitSignals = std::make_unique<QSocketNotifier>(quitSignalPipe[0], QSocketNotifier::Read);
      QObject::connect(impl_->quitSignals.get(), &QSocketNotifier::activated, impl_->context.get(), [this] {
        char bytes[16];
        [[maybe_unused]] auto n = ::read(quitSignalPipe[0], bytes, sizeof bytes);
        Quit(0);
      });
      struct sigaction action {};
      action.sa_handler = onQuitSignal;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      // Ctrl+C in the terminal that started the program ends it as a shutdown does.
      for (const int signal : quitSignalsHeard) ::sigaction(signal, &action, nullptr);
    }
  }
#ifndef QT_NO_SESSIONMANAGER
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app && !impl_->logoutConnection) {
    impl_->logoutConnection = QObject::connect(app, &QGuiApplication::commitDataRequest, impl_->context.get(),
                                               [this](QSessionManager& manager) {
                                                 // Without leave to ask, a question could not be answered:
                                                 // the documents stay as they are.
                                                 if (!manager.allowsInteraction()) return;
                                                 const bool quit = quitForLogout();
                                                 if (!quit) manager.cancel();
                                                 manager.release();
                                               });
  }
#endif
}

bool Application::quitForLogout() {
  Quit(0);
  return impl_->hasQuit;
}

String Application::instanceNameFor(const String& runtimeFolder, const String& display) {
  String folder = runtimeFolder;
  if (folder.empty() || folder[0] != '/') {
    folder = QDir::tempPath().toStdString() + "/zib-" + std::to_string(::getuid());
    if (!privateFolder(folder)) return String();
  }
  // A Wayland display may be a path: keep letters and digits only.
  String shown;
  for (char c : display) shown += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return folder + "/zib-" + (shown.empty() ? String("nodisplay") : shown) + ".socket";
}

String Application::defaultInstanceName() {
  const String wayland = environment("WAYLAND_DISPLAY");
  return instanceNameFor(environment("XDG_RUNTIME_DIR"), wayland.empty() ? environment("DISPLAY") : wayland);
}

bool Application::forwardToRunning(const String& name, const std::vector<Ref<FolderItem>>& files) {
  // Nowhere private to listen: this launch runs on its own.
  if (name.empty()) return false;
  const QString server = QString::fromStdString(name);
  {
    QLocalSocket socket;
    socket.connectToServer(server);
    if (socket.waitForConnected(500)) {
      QByteArray message;
      for (const auto& f : files)
        if (f) message += QByteArray::fromStdString(f->AbsolutePath()) + '\n';
      socket.write(message);
      socket.waitForBytesWritten(2000);
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
      return true;
    }
  }
  stopListening();
  auto* listener = new QLocalServer(impl_->context.get());
  listener->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that crashed answers nobody: take its place.
  QLocalServer::removeServer(server);
  if (!listener->listen(server)) {
    std::fprintf(stderr, "Cannot listen for other launches: %s\n",
                 listener->errorString().toStdString().c_str());
    delete listener;
    return false;
  }
  impl_->server = listener;
  QObject::connect(listener, &QLocalServer::newConnection, listener, [this, listener] {
    while (QLocalSocket* peer = listener->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, buffer] {
        *buffer += peer->readAll();
        if (buffer->size() > kMaxForwarded) peer->abort();
      });
      QObject::connect(peer, &QLocalSocket::disconnected, peer, [this, peer, buffer] {
        *buffer += peer->readAll();
        peer->deleteLater();
        if (buffer->size() > kMaxForwarded) return;
        // Opened once the socket's signal is over: an open may ask a question, and a quit meanwhile
        // deletes the listener with its sockets, this one among them.
        QTimer::singleShot(0, impl_->context.get(), [this, text = buffer->toStdString()] {
          if (!impl_->hasQuit) receiveForwarded(text);
        });
      });
    }
  });
  return false;
}

void Application::receiveForwarded(const String& text) {
  // Only absolute paths are taken, and only as files to open.
  std::vector<Ref<FolderItem>> files;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == String::npos) end = text.size();
    const String line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] != '/') continue;
    if (Ref<FolderItem> f = GetFolderItem(line)) files.push_back(f);
  }
  // A launch without files asks for a new document; a message naming no usable path asks nothing.
  if (text.empty()) {
    runGuarded("application new document", [&] { eventNewDocument(); });
    return;
  }
  openDocuments(files);
}

void Application::openDocuments(const std::vector<Ref<FolderItem>>& files) {
  for (const auto& f : files)
    if (f) runGuarded("application open document", [&] { eventOpenDocument(f); });
}

void Application::stopListening() {
  if (impl_->server) {
    impl_->server->close();
    delete impl_->server.data();
  }
  impl_->server = nullptr;
}

void Application::unhandled(const String& report) {
  if (impl_->inUnhandled) {
    std::fprintf(stderr, "%s\n", report.c_str());
    return;
  }
  impl_->inUnhandled = true;
  std::fprintf(stderr, "%s\n", report.c_str());
  bool handled = true;
  try {
    handled = eventUnhandledException(report);
  } catch (...) {
    handled = false;
  }
  if (!handled) {
    try {
      MsgBox(report, 16);
    } catch (...) {
    }
    if (!impl_->hasQuit) QTimer::singleShot(0, impl_->context.get(), [this] { Quit(0); });
  }
  impl_->inUnhandled = false;
}

void Application::reportUnhandled(const char* where, const std::exception* e) {
  String text = String("Unhandled exception in ") + where + ": " + (e ? e->what() : "unknown");
  if (unhandledHandler) {
    try {
      unhandledHandler(text);
      return;
    } catch (...) {
    }
  }
  if (gApp) {
    gApp->unhandled(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}
