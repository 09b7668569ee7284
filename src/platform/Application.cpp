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
  std::vector<std::function<void()>> endSteps;
  // The application object made before this one, which becomes the instance again when this one ends.
  Application* previous = nullptr;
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
}

Application::~Application() {
  end();
  if (impl_->owned) {
    // Windows deleted later need the runtime still there to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete impl_->qt;
  }
  if (gApp == this) gApp = impl_->previous;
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
