// The program's own folders and files, the installed fonts and the wait.

#include <algorithm>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/FolderItem.h"
#include "platform/FontList.h"
#include "platform/Strings.h"
#include "platform/TextStream.h"
#include "platform/Wait.h"

namespace generalUtils {

Ref<FolderItem> myPreferencesFolder() {
  Ref<FolderItem> prefs = SpecialFolder::Preferences();
  if (!prefs) return nullptr;
  // Before the edition names the program, its folder has no name yet: making one would leave a stray folder.
  if (theApplicationName.empty()) return nullptr;
  if (!prefs->Exists()) prefs->CreateAsFolder();
  Ref<FolderItem> own = prefs->Child(theApplicationName + " préférences");
  if (!own) return nullptr;
  if (!own->Exists()) own->CreateAsFolder();
  // A plain file of that name cannot hold the program's files.
  if (!own->Exists() || !own->IsFolder()) return nullptr;
  return own;
}

String inventTemporaryFileName(const String& extension) {
  Date now;
  String ext = extension;
  if (Left(ext, 1) != ".") ext = "." + ext;
  return "T_" + Str(now.Year()) + fill0(now.Month(), 2) + fill0(now.Day(), 2) + fill0(now.Hour(), 2) +
         fill0(now.Minute(), 2) + fill0(now.Second(), 2) + ext;
}

String withoutExtension(const String& fileName) {
  size_t dot = fileName.rfind('.');
  if (dot == String::npos || dot == 0) return fileName;
  return fileName.substr(0, dot);
}

namespace {
bool saveTextEncoded(const Ref<FolderItem>& file, const String& text, TextEncoding encoding) {
  // The new text goes to a temporary file that replaces the old one only once it is whole, so a failed
  // write never loses the old file.
  const String& path = file->AbsolutePath();  // a nil file is a programming error
  auto tos = TextOutputStream::Create(file, encoding);
  if (!tos) {
    trace::put("<!> tos = nil");
    trace::msgWriteError(file, theApplicationLanguage, Str(BinaryStream::lastOpenError()));
    return false;
  }
  tos->Write(text);
  if (!tos->Close()) {
    trace::put("<!> textfile can't be written: " + path);
    Integer code = tos->LastErrorCode();
    trace::msgWriteError(file, theApplicationLanguage, code != 0 ? Str(code) : String());
    return false;
  }
  return true;
}
}  // namespace

bool saveAsTXT(const Ref<FolderItem>& file, const String& text) {
  // Text files on Linux are UTF-8: a file in Mac Roman shows every accent wrong in any other program.
  return saveTextEncoded(file, text, TextEncoding::UTF8);
}

bool saveAsUTF8(const Ref<FolderItem>& file, const String& text) {
  return saveTextEncoded(file, text, TextEncoding::UTF8);
}

void initFontAndSizeMenus() {
  for (Integer i = 0; i < FontList::FontCount(); ++i) textFontChoices.push_back(FontList::Font(i));
}

String checkIfFontAvailable(const String& wanted, const String& fallback) {
  for (const String& name : textFontChoices) {
    if (inStrCI(name, wanted) > 0) return name;
  }
  return fallback;
}

void waitJustAWhile(double milliseconds) {
  double endTime = Microseconds() + milliseconds * 1000;
  // Each pass lasts at least its slice, so the slices also end the wait when the clock stands still (a
  // test clock).
  double slept = 0;
  while (!Wait::userCancelled() && slept < milliseconds) {
    double left = endTime - Microseconds();
    if (left <= 0) break;
    // Short passes, so that the clock and the cancel keys are looked at often.
    double slice = std::min(left / 1000, 10.0);
    Wait::runEventsWithoutInput(slice);
    slept += slice;
  }
}

void saveUnKnownMU() {
  if (trace::PUTTRACEOFF || unKnownMU.empty()) return;
  Ref<FolderItem> app = GetFolderItem("");
  if (!app) return;
  Ref<FolderItem> file = app->Child("unKnownMU.txt");
  if (!file) return;
  saveAsTXT(file, Join(unKnownMU, EndOfLine()));
}

}  // namespace generalUtils
