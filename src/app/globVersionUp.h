#pragma once
// The application's own version, and the update check's shared state: the one socket and version checker,
// the last answer of the version page, the comparison of versions, the question to the user and the
// check mark of the automatic check.

#include <functional>
#include <vector>

#include "framework/documents/docManagement.h"
#include "platform/Object.h"

class FolderItem;
class downloadManager;
class versionChecker;

namespace globVersionUp {
// (major × 100 + minor) × 100 + revision; 0 until start-up computes it. The documents compare their stamp
// with it, so it is kept where they are and named here too.
inline Integer& appVersionBigInt = docManagement::appVersionBigInt;

// The running version as the framework reports it, set by the start-up sequence: the numbers compared and
// shown, and the short version (the edition code, one character, then the version told to the page).
struct RunningVersion {
  Integer major = 0;
  Integer minor = 0;
  Integer bug = 0;
  String shortVersion;
};
inline RunningVersion running;

// Whether this build names a host for its version page: the default host never resolves, so without one
// no lookup is ever made and the update items say the check is not set up.
bool hostIsSetUp();
inline bool checkSetUp = hostIsSetUp();

// The one version checker and the one socket, made together by initUpdateCheck.
inline Ref<versionChecker> vChecker;
inline Ref<downloadManager> dlManager;
// "autoupdate.not" in the preferences folder; nil when that folder cannot be had. While the file exists
// the automatic check is off; its content is never read.
inline Ref<FolderItem> fileFlagNoWebCheck;
// The last successful answer: its first line, and the release notes that follow it.
inline String recentVersionNo;
inline std::vector<String> recentVersionDescr;
// The three numbers of the version text last compared.
inline Integer newMajorVersion = 0;
inline Integer newMinorVersion = 0;
inline Integer newBugVersion = 0;
// The answer comes from outside: the question shows at most this many notes, each cut to this length.
inline constexpr Integer maxNotesShown = 100;
inline constexpr Integer maxNoteLength = 500;
// What "Yes" does after opening the update page: the application's quit, with its save questions. Nil
// asks the application to quit.
inline std::function<void()> quitApplication;

// Start-up: the socket, the checker and the marker's place. The Help menu may ask before the first beacon
// tick, so they exist from here on.
void initUpdateCheck();
// The first beacon tick: the automatic check unless it is off, then the check mark.
void initCheckWebUpdate();
// True when the running version is at least the given major.minor.revision (no update needed); an empty
// or malformed text counts as not newer.
bool isVersionRecent(const String& versionText);
// After an answer: the update question when the page's version is newer, the "no need" note when it is
// not and showIfCurrent.
void askForUpgrade(bool showIfCurrent);
// The check mark of "HelpAutoVerifyUpdate" in the application's "HelpMenu": on unless the marker exists.
void enableAutoCheckUpdate();
// The Help menu's switch: makes the marker when it is missing, deletes it when it exists, then sets the
// check mark from what the file system holds.
void switchAutoCheckUpdate();
// The Help menu's "Update now": asks, beeps while waiting, or shows the outcome of the check already made.
void updateNow();
}  // namespace globVersionUp
