#pragma once
// The start-up of the application: the language and its menu bar, every application-wide service in a
// fixed order under the splash box, the interface picture library, the first document, and the
// application beacon that runs the recurring checks.

#include <functional>

#include "framework/documents/winFactory.h"
#include "platform/MenuBar.h"
#include "platform/Object.h"
#include "platform/Picture.h"

class App;
class uiTimer;

namespace initCentral {
// --- the start-up's values
// The application beacon (5000 ms), made at the end of start-up and dropped when quitting begins.
inline Ref<uiTimer> appBeacon;
// The splash and credits pictures of the chosen language, and the progress picture; nil until decoded.
// The window factory shows them in its boxes, so they are kept there and named here too.
inline Ref<Picture>& splashPic = winFactory::splashPic;
inline Ref<Picture>& generiquePic = winFactory::generiquePic;
inline Ref<Picture>& progressPic = winFactory::progressPic;
// The last four characters of the short version.
inline String theApplicationReleaseCode;
// The automatic update check has been started.
inline bool didOnceInitCheckWebUpdate = false;
// Set by the first initLibrary.
inline bool libraryLoaded = false;
// The start-up opened documents again from their recovery copies: the launch's own new-document request
// then makes no start-up document. The launch's first request clears it.
inline bool documentsRecovered = false;

// --- the step that the update check gives (nil does nothing)
// The automatic update check.
inline std::function<void()> checkWebUpdate;

// --- the start-up sequence
// The plug-in points of the layers: the hooks each layer lends the ones below it and the makers of pages
// and sprites that lower layers create: every floor's wiring in the floors' order, then the application's own
// plug-in points. The program's entry calls it once before the event loop.
void initPlugIns();
// What the program's entry does between its application object and the launch: the plug-in points, the
// provisional French menu bar, the clean-up at the end and the quit once no document window is left.
void prepareLaunch(App& app);
// The application floor's wiring: the commands behind the authoring keys, the toolbar's buttons and the menu
// bar's enabling, and the shell's documents.
void wire();
// The whole start-up, once, from the application's Open. False when the program must quit (the picture
// library is missing: the quit has been asked already).
bool initApplication();
// The version text major.minor.revision, its comparable number and the release code.
void computeVersion();
// What the splash shows: the version text for a final release (stage 3), else the release code.
String splashVersionText();
// Does nothing.
void initPreferences();
// Reads the object objectName of the store file fileName + ".vPref" in the application folder into
// generalUtils.appLibrary. When the file cannot be opened or read, shows the stop message and answers false.
// Called once; a second call raises.
bool initLibrary(const String& fileName, const String& objectName);
// The study layer's translation table (both languages are always registered).
void initTranslation(Integer language);
// Tracing on when "dw.ok" lies in the application folder; the debug console then opens near the right edge.
void initTrace();

// --- the application layer's steps
// The short version, else the package information.
String theApplicationShortVersion();
// The language from the edition code and the markers "EN.ok" and "FR.ok" (tested after); decodes the
// pictures of that language. Stores the language in generalUtils.theApplicationLanguage and answers it.
Integer checkLang();
// Installs the menu bar of the language.
void initMenubarApplicationSpecific(Integer language);
// Creates and registers the elasticker, note and plan-item tools under "e", "n" and "p".
void initSpecificTools();
// The shared values of the layers and the file type of each document kind.
void initVeryApplicationSpecific();
// Opens the file asked for during start-up, or makes the start-up document.
void startWithADocument();
// One tick of the application beacon: the automatic update check, once.
void recurringChecks();
// Starts the automatic update check.
void initCheckWebUpdate();
}  // namespace initCentral
