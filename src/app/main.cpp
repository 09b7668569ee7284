// Entry of the program. Until the application shell exists it reads the interface picture library (or
// quits with the library error), opens one empty window titled with the application's name in the chosen
// language, and quits when that window closes.

#include "app/initCentral.h"
#include "foundation/generalUtils.h"
#include "framework/globNotes.h"
#include "framework/globQEL.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"
#include "store/bSerialFactory.h"
#include "study/globTROV.h"

int main(int argc, char** argv) {
  Application app(argc, argv);

  auto folder = SpecialFolder::ApplicationFolder();
  generalUtils::theApplicationLanguage = 0;
  if (folder->Child("EN.ok")->Exists()) generalUtils::theApplicationLanguage = 0;
  if (folder->Child("FR.ok")->Exists()) generalUtils::theApplicationLanguage = 1;
  generalUtils::MUdef("appName", "Zib! Quarn", "Zib! Vorra");
  // The start-up order: the framework layer, then the stored-value factories and the message tables, then
  // the picture library (whose stop message needs those texts).
  globQEL::init();
  globNotes::initGlobNotes();
  bSerialFactory::create();
  globQEL::initPaintPersistent();
  globTROV::initTROVtranslationDict();
  if (!initCentral::initLibrary("faceLib", "BMP")) return 1;

  auto window = make<Window>();
  window->setTitle(generalUtils::MU("appName"));
  window->setSize(800, 600);
  window->onClose = [&app] { app.Quit(0); };
  window->Show();
  return app.exec();
}
