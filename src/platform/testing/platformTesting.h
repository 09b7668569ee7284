#pragma once
// What a test puts in the place of the machine under the platform layer: the clock, the screens, the
// fonts, the keyboard, the network's state, a disk that refuses writes, the window system's frame, the
// desktop's language, another copy of the program. Only the tests include it; each function is defined
// beside the state it sets, in the .cpp of the class it stands in for.

#include <functional>
#include <optional>
#include <vector>

#include "platform/Object.h"

class ModalLoop;
class Window;
struct FrameMargins;
struct InputState;
struct ScreenArea;

namespace platformTesting {
// Application::desktopLocale answers this language instead of the environment's.
inline std::optional<String> desktopLocale;

// A disk that refuses the bytes of a file: an answer other than 0 fails the write of that path (the file
// written, links followed) with that errno, before any byte is written.
inline std::function<Integer(const String& path)> writeRefusal;
// Told of each folder synced after a save's rename, with the errno of its sync (0 when it went).
inline std::function<void(const String& folder, Integer error)> folderSynced;
// A disk that fails one step of a write: an answer other than 0 fails that step of the path (a folder
// made, a file's temporary made, its bytes written, synced, closed, renamed over the file) with that errno,
// as the system would. A failed write step has already written half the bytes into the temporary.
enum class WriteStep { makeFolder, create, write, sync, close, rename };
inline std::function<Integer(const String& path, WriteStep step)> writeStepFailure;

// A manual clock at the given microseconds (advance by calling it again); useRealClock goes back.
void setMicroseconds(double us);
void useRealClock();

// Today is that day for every Date made as now (its time of day still the real one's); useRealToday goes
// back to the real calendar.
void setToday(Integer year, Integer month, Integer day);
void useRealToday();

// Every item in the folder or under it answers this write error (EROFS as on a disk that is read-only,
// EACCES as permissions refuse a user other than root); "" ends it.
void refuseWrites(const String& folder, Integer error);

// A fixed list of families instead of the installed ones.
void setFonts(const std::vector<String>& families);
void useInstalledFonts();

// What HTTPSocket::IsConnected answers from now on, until clearConnected.
void setConnected(bool connected);
void clearConnected();

// Keys and pointer from this state until useRealInputState (the button stays the one delivered).
void setInputState(const InputState& state);
void useRealInputState();

// Called once a modal loop runs (to play the dialog), and a limit in milliseconds after which a runaway
// loop ends by itself (0: none).
inline std::function<void(ModalLoop&)> modalLoopHook;
inline double modalLoopLimitMilliseconds = 0;

// The gamma that the last of PNGu's decodes and encodes received.
float lastPNGGamma();

// Cursor resources the application lacks from now on (an empty list restores them all).
void setMissingCursorResources(const std::vector<String>& names);

// Another identity for this program ("" the real one), and an answer of their own to Process::isRunning.
void setProcessIdentity(const String& identity);
inline std::function<bool(const String&)> processIsRunning;

// These screens (their available areas, the first being the main one) until the list is emptied; the
// screens in force, empty when the platform's are used.
void setScreens(const std::vector<ScreenArea>& screens);
std::vector<ScreenArea> screenList();

// Every window's frame is this one, as a window system would draw it; nothing gives back the platform's.
void setSystemFrame(std::optional<FrameMargins> frame);
// The window system moves and sizes the window (its content's place and size, as Left, Top, Width and
// Height give them) and reports it as it reports its own placing or the user dragging the frame; which of
// them it was is told by what else changed (the frame, the screens) and by whether the window was shown.
void windowSystemPlaces(Window& window, Integer left, Integer top, Integer width, Integer height);
// Makes the window the active one and types the chord as the keyboard does ("Ctrl+Z"), so that the menu
// shortcuts take it first.
void typeChord(Window& window, const String& chord);
// Drops those files on the window as the desktop's file manager does (a drag entering, then the drop);
// answers whether the window took them.
bool dropFiles(Window& window, const std::vector<String>& paths);
}  // namespace platformTesting
