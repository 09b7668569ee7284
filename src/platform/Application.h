#pragma once
// The application object: the Qt runtime under the program's own events.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* instance();
  // Runs the event loop until Quit; the value is the exit code.
  int exec();
  void Quit(int code = 0);

  // Reports an exception that reached the event loop instead of letting it unwind through Qt.
  static void reportUnhandled(const char* where, const std::exception* e);
  // Tests and the shell may replace the report.
  static inline std::function<void(const String&)> unhandledHandler;

  // Runs when the application ends, before the Qt runtime goes (the last added first): the holders of
  // windows and other platform objects release them here, while they can still be torn down.
  void atEnd(std::function<void()> step);
  // Runs the end steps now (the destructor runs any that remain).
  void end();

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};

// Runs f as an entry from Qt into the system: any exception goes to Application::reportUnhandled.
template <class F>
void guardedCall(const char* where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Application::reportUnhandled(where, &e);
  } catch (...) {
    Application::reportUnhandled(where, nullptr);
  }
}
