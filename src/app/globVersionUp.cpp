#include "app/globVersionUp.h"

#include <algorithm>
#include <limits>

#include "app/downloadManager.h"
#include "app/versionChecker.h"
#include "foundation/generalUtils.h"
#include "foundation/makerWebHost.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/Strings.h"
#include "platform/TextStream.h"
#include "platform/Wait.h"

namespace globVersionUp {

namespace {
// The leading decimal number of a text, 0 when it starts otherwise; a longer one than fits stays at the
// largest Integer.
Integer leadingNumber(const String& text) {
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
  }
  return Integer(n);
}

String runningVersionText() {
  return Str(running.major) + "." + Str(running.minor) + "." + Str(running.bug);
}

bool markerExists() {
  return fileFlagNoWebCheck && fileFlagNoWebCheck->Exists();
}

Ref<FolderItem> markerPlace() {
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  return prefs ? prefs->Child("autoupdate.not") : nullptr;
}

// The update: the page opens once the application counts as quitting, so that the documents are saved
// without progress boxes, and then the quit asks its save questions.
void openUpdatePageAndQuit() {
  docManagement::duringApplicationQuitting = true;
  if (!ShowURL(generalUtils::MU("RecentAppURL"))) trace::put("<!> the update page could not be opened");
  if (quitApplication) {
    quitApplication();
  } else if (Application* app = Application::instance()) {
    app->Quit(0);
  }
}
}  // namespace

bool hostIsSetUp() {
  return !sameText(makerWebHost::hostName, "example.invalid");
}

void initUpdateCheck() {
  if (!dlManager) dlManager = make<downloadManager>();
  if (!vChecker) vChecker = make<versionChecker>();
  fileFlagNoWebCheck = markerPlace();
}

void initCheckWebUpdate() {
  if (!vChecker) vChecker = make<versionChecker>();
  fileFlagNoWebCheck = markerPlace();
  // A version below 1 is a developer's build: no check, and the menu stays as it was made.
  if (running.major < 1) return;
  if (!checkSetUp) {
    enableAutoCheckUpdate();
    return;
  }
  // The user may have asked already; that check stands.
  if (fileFlagNoWebCheck && !fileFlagNoWebCheck->Exists() && vChecker->currentPhase() == 0 &&
      HTTPSocket::IsConnected())
    vChecker->readVersionFromSite(false);
  enableAutoCheckUpdate();
}

bool isVersionRecent(const String& versionText) {
  if (versionText.empty()) return true;
  const std::vector<String> parts = Split(versionText, ".");
  if (parts.size() < 3) return true;
  newMajorVersion = leadingNumber(parts[0]);
  newMinorVersion = leadingNumber(parts[1]);
  newBugVersion = leadingNumber(parts[2]);
  if (running.major != newMajorVersion) return running.major > newMajorVersion;
  if (running.minor != newMinorVersion) return running.minor > newMinorVersion;
  return running.bug >= newBugVersion;
}

void askForUpgrade(bool showIfCurrent) {
  using generalUtils::MU;
  // The version text is the page's first line: it is shown cut like the notes.
  const String version = Left(recentVersionNo, maxNoteLength);
  if (!isVersionRecent(recentVersionNo)) {
    MessageDialogAsk ask;
    ask.icon = 1;
    ask.title = MU("wantToUpApp1") + version;
    ask.message = MU("wantToUpApp2") + version + MU("wantToUpApp2b");
    String explanation =
        MU("wantToUpApp3") + runningVersionText() + EndOfLine() + MU("wantToUpApp4") + EndOfLine();
    const size_t shown = std::min(recentVersionDescr.size(), size_t(maxNotesShown));
    for (size_t i = 0; i < shown; ++i) {
      explanation += "   " + Left(recentVersionDescr[i], maxNoteLength) + EndOfLine();
      Wait::backgroundYield();
    }
    ask.explanation = explanation;
    ask.actionCaption = MU("bNotNow");
    ask.cancelCaption = MU("bYes");
    ask.cancelVisible = true;
    // "Yes" sits in the cancel place, but Escape and closing the box mean "Another time".
    ask.escapeIsAction = true;
    if (Modal::responder().messageDialog(ask) == DialogButton::Cancel) openUpdatePageAndQuit();
    return;
  }
  if (!showIfCurrent) return;
  MessageDialogAsk ask;
  ask.icon = 0;
  ask.title = MU("wantToUpApp1") + version;
  ask.message = MU("wantToUpApp3") + runningVersionText();
  ask.explanation = MU("wantToUpApp5");
  ask.actionCaption = "OK";
  Modal::responder().messageDialog(ask);
}

void enableAutoCheckUpdate() {
  Ref<MenuBar> bar = MenuBar::applicationBar();
  Ref<MenuItem> menu = bar ? bar->Child("HelpMenu") : nullptr;
  if (!menu) return;
  Ref<MenuItem> item = menu->Child("HelpAutoVerifyUpdate");
  if (!checkSetUp) {
    // Both items say so; choosing one tells why.
    const String note = generalUtils::MU("updateNotSetUpItem");
    for (Ref<MenuItem> each : {item, menu->Child("HelpUpdateSoftware")})
      if (each && !each->Text.ends_with(note)) each->Text += note;
    if (item) item->Checked = false;
    return;
  }
  if (item) item->Checked = !markerExists();
}

void switchAutoCheckUpdate() {
  if (!checkSetUp) {
    MsgBox(generalUtils::MU("updateNotSetUp"));
    enableAutoCheckUpdate();
    return;
  }
  if (!fileFlagNoWebCheck) fileFlagNoWebCheck = markerPlace();
  if (!fileFlagNoWebCheck) {
    trace::put("<!> no preferences folder for the automatic update switch");
  } else if (fileFlagNoWebCheck->Exists()) {
    if (!fileFlagNoWebCheck->Delete()) trace::put("<!> the automatic update marker could not be deleted");
  } else if (Ref<TextOutputStream> out = TextOutputStream::Create(fileFlagNoWebCheck)) {
    out->Write("no");
    if (!out->Close()) trace::put("<!> the automatic update marker could not be written");
  }
  enableAutoCheckUpdate();
}

void updateNow() {
  if (!checkSetUp) {
    MsgBox(generalUtils::MU("updateNotSetUp"));
    return;
  }
  if (!vChecker) initUpdateCheck();
  switch (vChecker->currentPhase()) {
    case 0:
      vChecker->readVersionFromSite(true);
      break;
    case 1:
      trace::beepError();
      break;
    case 2:
      askForUpgrade(true);
      break;
    default:
      MsgBox(generalUtils::MU("noNetwork"));
      break;
  }
}

}  // namespace globVersionUp
