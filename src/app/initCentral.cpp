#include "app/initCentral.h"

#include <stdexcept>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/actionCentral.h"
#include "app/actionCommands.h"
#include "app/globVersionUp.h"
#include "app/trovMenuBars.h"
#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiBeaconable.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiTimer.h"
#include "diagram/diagramPages.h"
#include "diagram/globToolTopo.h"
#include "dialogs/dialogServices.h"
#include "editing/uiEditUtils.h"
#include "foundation/bDate.h"
#include "foundation/debugWindow.h"
#include "foundation/filePDF.h"
#include "foundation/generalUtils.h"
#include "foundation/makerWebHost.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/picFileUtils.h"
#include "foundation/progress.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/splashViewer.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/globQEL.h"
#include "framework/undo/undos.h"
#include "help/Hyper.h"
#include "help/globBulle.h"
#include "panels/trovStylePanel.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "scales/scalePages.h"
#include "scales/toolScaleItem.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "study/cards/cardPages.h"
#include "study/chrome/trovInterface.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/records/globChars.h"
#include "study/records/globElastikers.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "tools/buttons/authoringKeys.h"
#include "tools/buttons/toolbarActions.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/toolElasPlanner.h"
#include "workshop/manuscript/toolElasticker.h"
#include "workshop/workshopWiring.h"

namespace initCentral {

namespace {
// The beacon reaches its receiver weakly through this token, which lives as long as the program.
Ref<Object> beaconOwner = make<Object>();

bool markerExists(const String& name) {
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> marker = folder ? folder->Child(name) : nullptr;
  return marker && marker->Exists();
}

Ref<Picture> resourcePicture(Integer id) {
  const String png = Resources::get("TEXT", id);
  if (png.empty()) return nullptr;
  return picFileUtils::strpng2picture(png, false, -999);
}

}  // namespace

void prepareLaunch(App& app) {
  initPlugIns();
  initMenubarApplicationSpecific(1);
  app.atEnd([] {
    appBeacon = nullptr;
    docManagement::documentList.clear();
    winFactory::releaseAll();
  });
  // Without a window there are no menus: the last document window closing quits.
  app.quitWhenNoneLeft([] {
    return docManagement::duringInitialisation || App::servingRequests > 0 || !winFactory::docWindows.empty();
  });
}

void initPlugIns() {
  // Each floor lends the floors below it what they reach of it, lowest first, before any start-up step: a
  // console or a snapshot may come at any time from here on.
  ui::wire();
  uiEditUtils::wire();
  winFactory::wire();
  globTROV::wire();
  toolbarButtons::wire();
  dialogServices::wire();
  trovInterface::wire();
  workshopWiring::wire();
  diagramPages::wire();
  scalePages::wire();
  cardPages::wire();
  trovStylePanel::wire();
  Hyper::wire();
  wire();
  // The application's own plug-in points and file types.
  menuBars::bringOtherWindowToFront = globTROV::bringOtherWindowToFront;
  FileTypes::init();
  App::enableAllMenuItems = actionCentral::enableAllMenuItems;
  checkWebUpdate = globVersionUp::initCheckWebUpdate;
}

void wire() {
  // The authoring menu's keys are the study layer's.
  authoringKeys::studyHandler = globTROV::keyDownSpecial;
  docManagement::newApplicationDocument = actionCentral::newApplicationDocument;
  globTROV::newEmptyStudyDocument = [](Integer number, const Ref<bDate>& dueDate, const String& name) {
    return Ref<qelDocument>(actionCentral::newEmptyDocument(number, dueDate, name));
  };
  // The menus are enabled by the application object's event, which enables About first; a menu bar shown
  // without the application object is enabled by the commands alone.
  MenuBar::onEnableMenuItems = [] {
    if (auto* app = dynamic_cast<App*>(Application::instance())) {
      app->enableMenuItems();
      return;
    }
    if (docManagement::duringApplicationQuitting) return;
    menuManagement::menuChild(menuManagement::menuChild(MenuBar::applicationBar(), "HelpMenu"),
                              "AppleAboutMe")
        ->Enabled = true;
    actionCentral::enableAllMenuItems();
  };
  // The toolbar's edit, picture and print buttons run the menus' commands.
  toolbarActions::editClipboard = actionCentral::actionEditClipboard;
  toolbarActions::importImageAndPaste = actionCentral::actionImportImageAndPaste;
  toolbarActions::printNow = [](const Ref<uiEvent>& ev) {
    if (Ref<qelDocument> doc = undos::getDocument(ev)) doc->print();
  };
}

bool initApplication() {
  docManagement::duringInitialisation = true;
  const Integer language = checkLang();
  initMenubarApplicationSpecific(language);

  globQEL::init();
  mathAndGraphics::initMath();
  theCursorUTILS::cursLinkToBuggyRessource();
  generalUtils::initFontAndSizeMenus();
  winFactory::init();
  // The tip displays and the tool buttons' maker need the interface fonts just chosen.
  qelToolUtils::initTipDisplays();
  initSpecificTools();

  globVersionUp::initUpdateCheck();
  uiEditUtils::theClipboard();
  bSerialFactory::create();
  initTranslation(language);
  generalUtils::theApplicationName = generalUtils::MU("appName");
  if (Application* app = Application::instance()) {
    // Message boxes and progress boxes carry the edition's name, and the window system ties the windows to
    // the installed desktop entry (named after the program's component id), before the first of them shows.
    app->setDisplayName(generalUtils::theApplicationName);
    app->setDesktopFileName(makerWebHost::componentId);
  }
  initTrace();

  computeVersion();
  const String shown = splashVersionText();

  Ref<qelBoxWindow> splash = winFactory::progressTaskBegins("", generalUtils::MU("init01"), true);
  if (splash && splash->myViewerProgress) splash->myViewerProgress->versionInfo = shown;

  generalUtils::usedWithAProjector = markerExists("mmp.ok");
  if (Ref<MenuItem> format = MenuBar::applicationBar()->Child("FormatMenu"))
    if (Ref<MenuItem> projector = format->Child("HelpMultimediaProjector"))
      projector->Checked = generalUtils::usedWithAProjector;
  docRecovery::readPreferences();
  if (Ref<MenuItem> format = MenuBar::applicationBar()->Child("FormatMenu"))
    if (Ref<MenuItem> keep = format->Child("SpecialKeepRecoveryCopies"))
      keep->Checked = docRecovery::keepCopies;
  filePDF::checkFolderPDF();

  progress::progressStart(generalUtils::MU("init02"), -1);
  if (!initLibrary("faceLib", "BMP")) {
    docManagement::duringInitialisation = false;
    winFactory::progressTaskEnds(splash);
    if (Application* app = Application::instance()) app->Quit(0);
    return false;
  }
  progress::progressStart(generalUtils::MU("init03"), -1);
  initPreferences();
  progress::progressRun(-1);

  qelToolUtils::initTheTools();
  // The pages' own tools, after the standard ones, each made here once for every window: the diagram's
  // three (its link tool is the one the diagram drawings compare with), then the scale pages' item tool.
  globToolTopo::init();
  globScale::initScaleItemTool();
  initVeryApplicationSpecific();
  globTROV::TPLIBinit();

  // The work a program ended without saving comes back first; then the start-up document is not needed,
  // unless a file was asked for.
  documentsRecovered = docRecovery::offerCopies() > 0;
  if (docManagement::wantsANewDocument && (!documentsRecovered || docManagement::selectedFolderItem))
    startWithADocument();
  docManagement::wantsANewDocument = false;
  docRecovery::start();

  if (auto* receiver = dynamic_cast<uiBeaconable*>(Application::instance()))
    appBeacon = make<uiTimer>(5000, beaconOwner, receiver);
  docManagement::duringInitialisation = false;
  winFactory::progressTaskEnds(splash);
  return true;
}

void computeVersion() {
  const Integer major = Application::MajorVersion(), minor = Application::MinorVersion(),
                bug = Application::BugVersion();
  generalUtils::theApplicationVersion = Str(major) + "." + Str(minor) + "." + Str(bug);
  docManagement::appVersionBigInt = docManagement::calcVersion2Integer(major, minor, bug);
  const String shortVersion = theApplicationShortVersion();
  theApplicationReleaseCode =
      shortVersion.size() > 4 ? shortVersion.substr(shortVersion.size() - 4) : shortVersion;
  globVersionUp::running = {major, minor, bug, shortVersion};
}

String splashVersionText() {
  return Application::StageCode() == 3 ? generalUtils::theApplicationVersion : theApplicationReleaseCode;
}

void initPreferences() {}

bool initLibrary(const String& fileName, const String& objectName) {
  if (libraryLoaded) throw std::logic_error("initCentral.initLibrary called twice");
  libraryLoaded = true;
  auto file = make<BinaryFile>();
  auto store = make<ddDepot>();
  Ref<FolderItem> item = SpecialFolder::ApplicationFolder()->Child(fileName + ".vPref");
  // A file that is not a store file answers 1, a damaged one -1: neither gives the pictures.
  if (!item->Exists() || !file->openRead(item) || store->fileReadBin(file) <= 1) {
    const String text = generalUtils::MU("libError");
    MsgBox("[" + fileName + ".vPref]" + text, 16, text);
    return false;
  }
  generalUtils::appLibrary = uiBitmapLibrary::libraryOf(store, objectName);
  return true;
}

void initTranslation(Integer) {
  globTROV::initTROVtranslationDict();
}

void initTrace() {
  trace::PUTTRACEOFF = !markerExists("dw.ok");
  if (trace::PUTTRACEOFF) return;
  Ref<DebugWindow> console = debugWindow();
  if (!console) return;
  const ScreenArea screen = Screen::availableArea(0);
  console->setPosition(screen.left + screen.width - (console->Width() + 40), screen.top + 100);
  console->Show();
}

String theApplicationShortVersion() {
  const String text = Application::ShortVersion();
  return text.empty() ? Application::PackageInfo() : text;
}

Integer checkLang() {
  const String edition = theApplicationShortVersion().substr(0, 4);
  Integer language = 1;
  if (edition == "ZQLA") language = 1;
  if (edition == "ZQLB" || edition == "ZQLC") language = 0;
  // The desktop's language, when it names one, chooses over the build's edition.
  const String desktop = Application::desktopLocale();
  if (!desktop.empty()) language = Lowercase(Left(desktop, 2)) == "fr" ? 1 : 0;
  if (markerExists("EN.ok")) language = 0;
  if (markerExists("FR.ok")) language = 1;
  winFactory::progressPic = resourcePicture(173);
  winFactory::splashPic = resourcePicture(language == 0 ? 169 : 171);
  winFactory::generiquePic = resourcePicture(language == 0 ? 170 : 172);
  generalUtils::theApplicationLanguage = language;
  // Before any window shows, Qt's own dialogs take the edition's language, and the file dialogs name the
  // document types in it.
  Application::useQtTranslations(language);
  const bool french = language == 1;
  Modal::setFileFilterNames({{".vyx", french ? "Documents d'étude" : "Study documents"},
                             {".agda", french ? "Agendas" : "Planners"}},
                            french ? "Tous les fichiers" : "All files");
  return language;
}

void initMenubarApplicationSpecific(Integer language) {
  const Integer chosen = language == 1 ? 1 : 0;
  actionCentral::initMenus(chosen);
}

void initSpecificTools() {
  qelToolUtils::theToolElasticker = make<toolElasticker>();
  theTools::registerTool(qelToolUtils::theToolElasticker, "e");
  qelToolUtils::initNoteTool();
  qelToolUtils::theToolElasCreator = make<toolElasPlanner>();
  theTools::registerTool(qelToolUtils::theToolElasCreator, "p");
}

void initVeryApplicationSpecific() {
  globPlix::initGlobPlix();
  progress::progressRun(-1);
  Hyper::initHyper();
  actionCentral::hyperPasteFromClipboard = Hyper::hyperPasteFromClipboard;
  progress::progressRun(-1);
  globNotes::initGlobNotes();
  progress::progressRun(-1);
  globElastikers::initGlobElastickers();
  globPlan::initGlobPlan();
  progress::progressRun(-1);
  globChars::initGlobChars();
  globLiDB::initGlobLiDB();
  progress::progressRun(-1);
  globPlix::initGlobPlixStyles();
  globBulle::initBulleLibrary();
  globQEL::initPaintPersistent();
  globTROV::initTROVStyles();
  // The scale pages' and the planner's shared values, on the study styles' fonts.
  globScale::initGlobScale();
  globAgenda::initGlobAgenda();
  documentPreferredType[0] = FileTypes::Document_Vyx();
  documentPreferredType[1] = FileTypes::Agenda_Vyx();
  documentPreferredType[2] = FileTypes::DocumentZibVpref();
  globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
}

void startWithADocument() {
  if (Ref<FolderItem> file = docManagement::selectedFolderItem) {
    const size_t before = docManagement::documentList.size();
    docManagement::documentOpen(file, -1);
    docManagement::selectedFolderItem = nullptr;
    // Without a window there are no menus: a file that could not be opened leaves the start-up document.
    if (docManagement::documentList.size() > before || docManagement::documentIsRegistered(file)) return;
  }
  if (!markerExists("a1.ok")) {
    actionCentral::newEmptyDocument(docManagement::untitledNumber(), globTROV::giveMeToday(), String());
    return;
  }
  if (Ref<FolderItem> planner = docManagement::trackAgendaLoad()) {
    docManagement::documentOpen(planner, 1);
    return;
  }
  docManagement::documentNew(markerExists("d1.ok") ? 0 : 1);
}

void recurringChecks() {
  if (docManagement::duringApplicationQuitting || didOnceInitCheckWebUpdate) return;
  initCheckWebUpdate();
  didOnceInitCheckWebUpdate = true;
}

void initCheckWebUpdate() {
  if (checkWebUpdate) checkWebUpdate();
}

}  // namespace initCentral
