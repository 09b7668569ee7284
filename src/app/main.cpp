// Entry of the program. Until the application shell exists it reads the interface picture library (or
// quits with the library error), opens one untitled document in its window, and quits when that window
// closes (after the save question when the document changed).

#include "app/actionCentral.h"
#include "app/initCentral.h"
#include "canvas/ui.h"
#include "diagram/diagramPages.h"
#include "dialogs/dialogServices.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "platform/Application.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "scales/scalePages.h"
#include "store/bSerialFactory.h"
#include "study/cards/cardPages.h"
#include "study/document/globTROV.h"
#include "study/records/globChars.h"
#include "study/records/globElastikers.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "tools/qelToolUtils.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/lists/plixTargetSprite.h"

int main(int argc, char** argv) {
  Application app(argc, argv);

  auto folder = SpecialFolder::ApplicationFolder();
  generalUtils::theApplicationLanguage = 0;
  if (folder->Child("EN.ok")->Exists()) generalUtils::theApplicationLanguage = 0;
  if (folder->Child("FR.ok")->Exists()) generalUtils::theApplicationLanguage = 1;
  generalUtils::MUdef("appName", "Zib! Quarn", "Zib! Vorra");
  // The start-up order: the framework layer, then the stored-value factories and the message tables, then
  // the picture library (whose stop message needs those texts).
  // The lower layers' hooks first: a console or a snapshot may come at any time from here on.
  ui::initHooks();
  uiEditUtils::initHooks();
  winFactory::initHooks();
  globTROV::initHooks();
  dialogServices::initHooks();
  globQEL::init();
  globNotes::initGlobNotes();
  bSerialFactory::create();
  globQEL::initPaintPersistent();
  globTROV::initTROVtranslationDict();
  if (!initCentral::initLibrary("faceLib", "BMP")) return 1;
  winFactory::init();
  // The shared values of fields, cards, the workshop and the study layer, once the interface fonts are
  // chosen; the workshop lends the target marker's and the index decorator's makers before the values are
  // set.
  plixTargetSprite::initMaker();
  plixDecoratorIndex::initMaker();
  globPlix::initGlobPlix();
  globElastikers::initGlobElastickers();
  globChars::initGlobChars();
  globLiDB::initGlobLiDB();
  globPlix::initGlobPlixStyles();
  globTROV::initTROVStyles();
  globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
  // The tip displays and tool buttons, then the tools: the note tool comes before the standard ones.
  qelToolUtils::initHooks();
  qelToolUtils::initNoteTool();
  qelToolUtils::initTheTools();
  app.atEnd([] {
    docManagement::documentList.clear();
    winFactory::releaseAll();
  });

  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  documentPreferredType[1] = make<FileType>("document/agda", ".agda", "Agd1", "Wrx3");
  documentPreferredType[2] = make<FileType>("documentTempVyx/vpref", ".vpref", "QELp", "QELc");
  for (const auto& type : documentPreferredType)
    if (type) FileType::Register(type);
  // The page kinds of the layers above the page factory, then the template library, whose pages they are.
  cardPages::init();
  diagramPages::init();
  scalePages::init();
  globTROV::TPLIBinit();
  MenuBar::setApplicationBar(actionCentral::newMenuBar(generalUtils::theApplicationLanguage));
  docManagement::newApplicationDocument = actionCentral::newApplicationDocument;

  docManagement::duringInitialisation = true;
  Ref<qelDocument> doc = docManagement::docGetNew(0);
  docManagement::duringInitialisation = false;
  if (!doc || !doc->theWindow()) return 1;
  docManagement::docRecentInit();
  doc->theWindow()->onClose = [&app] {
    docManagement::docRecentSave();
    app.Quit(0);
  };
  return app.exec();
}
