#include "platform/Application.h"

#include <QApplication>

#include <cstdio>

namespace {
Application* gApp = nullptr;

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
}  // namespace

struct Application::Impl {
  GuardedApplication* qt = nullptr;
  bool owned = false;
};

Application::Application(int& argc, char** argv) : impl_(new Impl) {
  if (QCoreApplication::instance()) {
    impl_->qt = nullptr;
  } else {
    impl_->qt = new GuardedApplication(argc, argv);
    impl_->owned = true;
  }
  gApp = this;
}

Application::~Application() {
  if (impl_->owned) delete impl_->qt;
  delete impl_;
  if (gApp == this) gApp = nullptr;
}

Application* Application::instance() {
  return gApp;
}

int Application::exec() {
  return QApplication::exec();
}

void Application::Quit(int code) {
  QCoreApplication::exit(code);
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
  std::fprintf(stderr, "%s\n", text.c_str());
}
