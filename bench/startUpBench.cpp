// The program's start-up to its first document window shown, warm, beside a bare Qt program showing a
// window. Each is a process of its own, the bench program started again on it, timed from the start of the
// process to the line it writes once its window is exposed: the loading of the program, its application
// object, every step of its start-up and the start-up document. The program runs in folders of its own,
// its application folder holding what an installation puts beside it.
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/initCentral.h"
#include "benchSupport.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "platform/FolderItem.h"
#include "platform/internal/Native.h"

namespace {
namespace fs = std::filesystem;

// Writes one line at the first exposure of a window it accepts, then hands over to what ends the process.
class startUpFirstExposure : public QObject {
 public:
  startUpFirstExposure(std::function<bool(QWindow*)> accepts, std::function<void()> then)
      : accepts_(std::move(accepts)), then_(std::move(then)) {}
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(target);
      if (window && window->isExposed() && accepts_(window)) {
        done_ = true;
        std::puts("shown");
        std::fflush(stdout);
        QTimer::singleShot(0, then_);
      }
    }
    return false;
  }

 private:
  std::function<bool(QWindow*)> accepts_;
  std::function<void()> then_;
  bool done_ = false;
};

// What an installation holds beside the program, taken from the build.
void startUpInstallation(const fs::path& app) {
  const fs::path built = fs::path(ZIB_FACELIB).parent_path();
  std::error_code ec;
  for (const char* name : {"faceLib.vPref", "help_zqlc.u8", "aide_zqla.u8", "Templates", "Modèles",
                           "Projects", "Projets", "pdf", "KB.vyx", "BdeC.vyx"})
    if (fs::exists(built / name)) fs::create_symlink(built / name, app / name, ec);
  if (fs::exists(built / "desktop" / "component-id"))
    fs::create_symlink(built / "desktop" / "component-id", app / "component-id", ec);
  std::ofstream(app / "EN.ok").put('\n');
}

// The program as its entry starts it, in folders of its own; it ends once its first document window shows.
int startUpProgram(int argc, char** argv) {
  const fs::path root = fs::temp_directory_path() / ("zibstartup." + std::to_string(::getpid()));
  for (const char* sub : {"app", "prefs", "desktop", "tmp", "state"}) fs::create_directories(root / sub);
  // HOME and the XDG folders, the one-program socket's among them, are this run's own.
  if (!SpecialFolder::keepWithin(root.string())) return 1;
  SpecialFolder::setApplicationFolder((root / "app").string());
  SpecialFolder::setPreferences((root / "prefs").string());
  SpecialFolder::setDesktop((root / "desktop").string());
  SpecialFolder::setTemporary((root / "tmp").string());
  SpecialFolder::setState((root / "state").string());
  startUpInstallation(root / "app");
  int code = 1;
  {
    App app(argc, argv);
    if (app.forwardToRunning(Application::defaultInstanceName(), app.commandLineFiles())) return 1;
    app.quitOnRequestsFromOutside();
    initCentral::prepareLaunch(app);
    // Nothing reaches the network.
    initCentral::checkWebUpdate = nullptr;
    startUpFirstExposure watch(
        [](QWindow* window) {
          for (const Ref<qelDocWindow>& w : winFactory::docWindows) {
            QWidget* widget = w ? Native::widget(*w) : nullptr;
            if (widget && widget->windowHandle() == window) return true;
          }
          return false;
        },
        [] {
          for (const Ref<qelDocument>& d : docManagement::documentList)
            if (d) d->hasChanged = false;
          for (const Ref<qelDocWindow>& w : std::vector(winFactory::docWindows))
            if (w) w->CloseForQuit();
        });
    QCoreApplication::instance()->installEventFilter(&watch);
    app.launch({});
    code = app.exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return code;
}

// The peer: a Qt program showing one window of the same size.
int startUpBareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 700);
  window.setWindowTitle("window");
  startUpFirstExposure watch([&](QWindow* w) { return w == window.windowHandle(); },
                             [] { QApplication::quit(); });
  app.installEventFilter(&watch);
  window.show();
  const int code = app.exec();
  app.removeEventFilter(&watch);
  return code;
}

bench::Child startUpProgramChild("startUpProgram", startUpProgram);
bench::Child startUpBareWindowChild("startUpBareWindow", startUpBareWindow);

// Each process in turn, after one run of each not counted: the best and the median of five.
void startUp() {
  const int runs = bench::smoke() ? 1 : 5;
  if (!bench::smoke()) {
    bench::secondsToChildsFirstLine("startUpProgram");
    bench::secondsToChildsFirstLine("startUpBareWindow");
  }
  std::vector<double> ours, theirs;
  for (int i = 0; i < runs; ++i) {
    ours.push_back(bench::secondsToChildsFirstLine("startUpProgram"));
    theirs.push_back(bench::secondsToChildsFirstLine("startUpBareWindow"));
  }
  if (*std::min_element(ours.begin(), ours.end()) < 0 ||
      *std::min_element(theirs.begin(), theirs.end()) < 0) {
    bench::fail("a start-up did not show its window");
    return;
  }
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  bench::row("start-up to the first window, best", "process", ours.front(), "bare Qt window", theirs.front());
  bench::row("start-up to the first window, median", "process", ours[ours.size() / 2], "bare Qt window",
             theirs[theirs.size() / 2]);
}

bench::Group startUpGroup("start-up", startUp);
}  // namespace
