#pragma once
// The developer trace (shown in the debug console while tracing is on), the error beep and the two
// file-error message boxes.

#include <vector>

#include "platform/FolderItem.h"

class ListBox;
class StaticText;

namespace trace {
// True when tracing is off.
inline bool PUTTRACEOFF = false;
// The console's trace list; nil until the console has opened.
inline Ref<ListBox> putplace;
// The console's status lines, in the order they registered.
inline std::vector<Ref<StaticText>> caption;

void put(const String& text);
void pyt(Integer line, const String& text);
void saveTrace();
void clear();
void beepError();
void beepOK();
// A code that is a number is the system's error, which names the cause where it is known (a full disk, a
// file or folder gone); the same with the cause given apart from the code.
void msgWriteError(const Ref<FolderItem>& file, Integer language, const String& code);
void msgWriteError(const Ref<FolderItem>& file, Integer language, const String& code, Integer cause);
void msgReadError(const Ref<FolderItem>& file, Integer language, const String& code);
// The codes of the write error box for a disk that is read-only, for a file that its owner, the user, made
// read-only, and for a file in a folder the user may not write in (a save makes its new file there).
inline constexpr const char* readOnlyDiskCode = "ZQLA003";
inline constexpr const char* readOnlyFileCode = "ZQLA004";
inline constexpr const char* readOnlyFolderCode = "ZQLA005";
// The code of the write error box for a file that cannot be written for that cause: a read-only disk's,
// file's or folder's, else the caller's own.
String writeRefusalCode(const Ref<FolderItem>& file, Integer cause, const String& otherwise);
// The code of every box that says a document or planner cannot be read.
inline constexpr const char* readErrorCode = "ZQLA-101";
// Why a file could not be read, where the program knows it; the box then names that cause instead of
// access restrictions, beside the read error's code. A file that is missing because its folder is gone (its
// own, or the one a link points into), a store file cut short or whose records do not read, a store file
// of another version of the format.
enum class ReadCause { notADocument, folder, missing, folderMissing, damaged, otherVersion };
void msgReadError(const Ref<FolderItem>& file, Integer language, ReadCause cause);
}  // namespace trace

// The debug console's command line.
namespace trace {
// Runs a console command: "saveTrace", or "windim" width height for the front document window.
void actionCommand(const String& command);
}  // namespace trace
