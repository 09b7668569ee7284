// Entry of the program. Until the application shell exists it opens one empty window titled with the
// application's name in the chosen language, and quits when that window closes.

#include "foundation/generalUtils.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
  Application app(argc, argv);

  auto folder = SpecialFolder::ApplicationFolder();
  generalUtils::theApplicationLanguage = 0;
  if (folder->Child("EN.ok")->Exists()) generalUtils::theApplicationLanguage = 0;
  if (folder->Child("FR.ok")->Exists()) generalUtils::theApplicationLanguage = 1;
  generalUtils::MUdef("appName", "Zib! Quarn", "Zib! Vorra");

  auto window = make<Window>();
  window->setTitle(generalUtils::MU("appName"));
  window->setSize(800, 600);
  window->onClose = [&app] { app.Quit(0); };
  window->Show();
  return app.exec();
}
