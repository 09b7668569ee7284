// Entry of the program: the runtime, the layers' plug-in points and the file types, the application object
// with the provisional French menu bar, then the event loop, whose Open runs the start-up. A second launch
// hands its files to the program already running and ends.

#include "app/App.h"
#include "app/initCentral.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/winFactory.h"

int main(int argc, char** argv) {
  App app(argc, argv);
  const auto files = app.commandLineFiles();
  if (app.forwardToRunning(Application::defaultInstanceName(), files)) return 0;

  initCentral::initPlugIns();
  initCentral::initMenubarApplicationSpecific(1);
  app.atEnd([] {
    initCentral::appBeacon = nullptr;
    docManagement::documentList.clear();
    winFactory::releaseAll();
  });
  // Without a window there are no menus: the last document window closing quits.
  app.quitWhenNoneLeft([] {
    return docManagement::duringInitialisation || App::servingRequests > 0 || !winFactory::docWindows.empty();
  });
  app.launch(files);
  return app.exec();
}
