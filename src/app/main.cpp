// Entry of the program: the runtime, the layers' plug-in points and the file types, the application object
// with the provisional French menu bar, then the event loop, whose Open runs the start-up. A second launch
// hands its files to the program already running and ends.

#include <cstdio>

#include "app/App.h"
#include "app/initCentral.h"

namespace {
// Answers --help and --version (before the Qt runtime, so that they need no display), and refuses unknown
// options once Qt took its own. -1: the program goes on.
int answerCommandLine(const std::vector<String>& arguments, bool optionsLeft) {
  String out, err;
  const int code = App::commandLineAnswer(arguments, optionsLeft, out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return code;
}
}  // namespace

int main(int argc, char** argv) {
  if (const int code = answerCommandLine(std::vector<String>(argv, argv + argc), false); code >= 0)
    return code;
  App app(argc, argv);
  if (const int code = answerCommandLine(app.arguments(), true); code >= 0) return code;
  const auto files = app.commandLineFiles();
  if (app.forwardToRunning(Application::defaultInstanceName(), files)) return 0;
  // A logout or SIGTERM asks the save questions, as the Quit item does.
  app.quitOnRequestsFromOutside();

  initCentral::prepareLaunch(app);
  app.launch(files);
  return app.exec();
}
