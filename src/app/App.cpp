/*
 * Answers the command line and turns the application's events into calls on the document, start-up
 * and menu code. A request to open or create a document that arrives during initialisation is only
 * noted in docManagement; afterwards it is served at once. The quitting flag in docManagement is
 * raised when a quit begins and lowered if the quit is cancelled, and menu enabling does nothing
 * while it is up.
 */
#include "app/App.h"

#include "app/actionCommands.h"
#include "app/initCentral.h"
#include "canvas/uiTimer.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/splashViewer.h"
#include "framework/documents/winFactory.h"
#include "platform/MenuBar.h"
#include "platform/Strings.h"

namespace {
// The item of that name anywhere in the menu bar, or nil.
Ref<MenuItem> findItem(const Ref<MenuItem>& menu, const String& name) {
  if (!menu) return nullptr;
  // The menu itself is tested before its items, and each item's whole subtree before the next
  // item, so the first match in that order wins.
  if (sameText(menu->Name, name)) return menu;
  for (Integer i = 0; i < menu->Count(); ++i)
    if (Ref<MenuItem> found = findItem(menu->Item(i), name)) return found;
  return nullptr;
}
// A nil bar ends the loop before its first step and gives nil.
Ref<MenuItem> findItem(const Ref<MenuBar>& bar, const String& name) {
  for (Integer i = 0; bar && i < bar->Count(); ++i)
    if (Ref<MenuItem> found = findItem(bar->Menu(i), name)) return found;
  return nullptr;
}
}  // namespace

// Returns an exit code when the command line is answered here, with the text in out (0) or err
// (2), and -1 when there is nothing to answer. Element 0 is skipped throughout.
int App::commandLineAnswer(const std::vector<String>& arguments, bool optionsLeft, String& out, String& err) {
  // Two letters are compared, so "fr_FR" and "fr-CA" both give French.
  const bool french = Lowercase(Left(Application::desktopLocale(), 2)) == "fr";
  // "--" ends the options: what follows is a file, whatever it begins with.
  size_t end = 1;
  while (end < arguments.size() && arguments[end] != "--") ++end;
  // Help and version are sought over all the options before any is refused: "--bad --help" prints
  // the help and returns 0.
  for (size_t i = 1; i < end; ++i) {
    const String& a = arguments[i];
    if (a == "--help" || a == "-h") {
      out = french
                ? "Utilisation : zib [FICHIER...]\n"
                  "Ouvre chaque document d'étude (.vyx) et chaque agenda (.agda) nommé, ou un "
                  "nouveau document d'étude.\n\n"
                  "  -h, --help     affiche cette aide et quitte\n"
                  "  --version      affiche la version et quitte\n"
                  "  --             termine les options : ce qui suit est un fichier\n"
                : "Usage: zib [FILE...]\n"
                  "Opens each study document (.vyx) and planner (.agda) named, or a new study document.\n\n"
                  "  -h, --help     show this help and exit\n"
                  "  --version      show the version and exit\n"
                  "  --             end the options: what follows is a file\n";
      return 0;
    }
    if (a == "--version") {
      out = String(french ? "Zib! Vorra " : "Zib! Quarn ") + Str(MajorVersion()) + "." + Str(MinorVersion()) +
            "." + Str(BugVersion()) + "\n";
      return 0;
    }
  }
  if (!optionsLeft) return -1;
  for (size_t i = 1; i < end; ++i) {
    const String& a = arguments[i];
    // The empty test must come before a[0] is looked at. A lone "-" counts as an unknown option
    // too.
    if (a.empty() || a[0] != '-') continue;
    err = french ? "zib : option inconnue " + a + "\nUtilisation : zib [-h] [--version] [--] [FICHIER...]\n"
                 : "zib: unknown option " + a + "\nUsage: zib [-h] [--version] [--] [FILE...]\n";
    return 2;
  }
  return -1;
}

App::App(int& argc, char** argv) : Application(argc, argv) {
  // The name given here must stay the one eventEnableMenuItems looks up, or the item is not
  // enabled there.
  setMenuHandler("AppleAboutMe", [this] { return AppleAboutMe_Action(); });
}

void App::eventOpen() {
  if (!initCentral::initApplication()) return;
  docManagement::docRecentInit();
}

void App::eventOpenDocument(const Ref<FolderItem>& file) {
  // Cleared even when the file is only noted, so that a later eventNewDocument is not swallowed on
  // account of the recovered documents.
  initCentral::documentsRecovered = false;
  if (docManagement::duringInitialisation) {
    // There is one slot: a second request during initialisation replaces the first. A nil file
    // with wantsANewDocument set stands for a blank document.
    docManagement::selectedFolderItem = file;
    docManagement::wantsANewDocument = true;
    return;
  }
  // A count rather than a flag, so requests may nest; it is lowered again before checkWindowsLeft
  // is called.
  ++servingRequests;
  docManagement::documentOpen(file, -1);
  // Without a window there are no menus: a file that could not be opened leaves the start-up document,
  // unless the program quit while the open asked its question.
  if (winFactory::docWindows.empty() && !hasQuit()) initCentral::startWithADocument();
  --servingRequests;
  checkWindowsLeft();
}

void App::eventNewDocument() {
  if (docManagement::duringInitialisation) {
    docManagement::selectedFolderItem = nullptr;
    docManagement::wantsANewDocument = true;
    return;
  }
  // The documents taken back from their copies are the start's documents.
  if (initCentral::documentsRecovered) {
    // Swallows one request only: the next one makes a document.
    initCentral::documentsRecovered = false;
    return;
  }
  ++servingRequests;
  initCentral::startWithADocument();
  --servingRequests;
  checkWindowsLeft();
}

void App::eventEnableMenuItems() {
  if (docManagement::duringApplicationQuitting) return;
  if (Ref<MenuItem> about = findItem(MenuBar::applicationBar(), "AppleAboutMe")) about->Enabled = true;
  if (enableAllMenuItems) enableAllMenuItems();
}

bool App::eventCancelClose() {
  if (initCentral::appBeacon) initCentral::appBeacon->switchOff();
  initCentral::appBeacon = nullptr;
  // False lets the quit go on; if something stops it later, eventQuitCancelled lowers this flag.
  docManagement::duringApplicationQuitting = true;
  return false;
}

void App::eventQuitCancelled() {
  // Commands behave as usual again, whichever save question or window stopped the quit.
  docManagement::duringApplicationQuitting = false;
}

void App::eventClose() {
  docManagement::docRecentSave();
  if (!trace::PUTTRACEOFF) generalUtils::saveUnKnownMU();
}

bool App::eventUnhandledException(const String&) {
  docManagement::duringApplicationQuitting = true;
  return false;
}

void App::eventActivate() {
  actionCentral::applicationActivation();
}

void App::eventDeactivate() {
  actionCentral::applicationDeactivation();
}

bool App::AppleAboutMe_Action() {
  if (docManagement::duringInitialisation) return false;
  Ref<qelBoxWindow> box = winFactory::getSplashWindow(true);
  // The credits tell which version they are about, as the start-up's box does.
  if (box->myViewerProgress) box->myViewerProgress->versionInfo = initCentral::splashVersionText();
  box->showAndWake(true);
  trace::put("creditsScreen closed");
  return true;
}

void App::nextFrame() {
  initCentral::recurringChecks();
}
