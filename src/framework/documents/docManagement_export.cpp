// Export of a page as a PNG picture or a plain text file that the user names, the copy of its picture or
// text to the application clipboard, and the print signature.

#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

using generalUtils::MU;

namespace docManagement {

namespace {
// The default file name keeps at most this many characters of the page's name.
constexpr Integer nameKept = 25;
// The gamma below -1 asks the codec for its default.
constexpr double defaultGamma = -2;

// The page's title as a file's name: no folder separator, no control character (a kind's glyph), none of
// the characters other systems refuse, and no leading dot that would hide the file.
String defaultName(const Ref<qelView>& view, const String& extension) {
  String name;
  for (const char c : view->exportTitle()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) continue;
    name += String("/\\:*?\"<>|").find(c) != String::npos ? '-' : c;
  }
  name = Trim(name);
  name.erase(0, name.find_first_not_of('.'));
  // A longer title is cut after its last whole word that fits; a single word too long, where it must.
  String kept = Left(name, nameKept);
  if (kept.size() < name.size() && Left(name, nameKept + 1).back() != ' ') {
    const size_t blank = kept.find_last_of(' ');
    if (blank != String::npos && blank > 0) kept.erase(blank);
  }
  return Trim(kept) + extension;
}

// The written file is announced, left in sight for a moment (a cancel cuts it short), and its folder shown.
void announceWritten(const String& name, const Ref<FolderItem>& file) {
  progress::progressStart(name + " ---> OK", -1);
  for (int i = 0; i < 10 && !Wait::userCancelled(); ++i) Wait::runEventsWithoutInput(10);
  if (Ref<FolderItem> folder = file->Parent()) openWithSystem(folder);
}

// What the two exports share: the error for nothing to export, the save dialog and the announcement.
// write answers whether the file was written whole; a failed write has shown its box and is not announced.
template <class Write>
void exportPage(bool nothing, const String& errorKey, const String& name, const String& filter, Write write) {
  if (nothing) {
    MsgBox(MU(errorKey));
    return;
  }
  Ref<FolderItem> file = Modal::responder().saveFile(String(), name, filter);
  progress::progressRun(-1);
  if (file && write(file)) announceWritten(name, file);
}
}  // namespace

bool ExportIntoFilePNG(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress) {
  if (!view) return true;
  // The box comes up before the page is drawn, which may take a while.
  Ref<qelBoxWindow> box;
  if (withProgress) box = winFactory::progressTaskBegins(MU("exPng"), MU("exportProgress01"), false);
  Ref<Picture> pic = view->exportAsPNG(ev);
  exportPage(!pic, "errEXPORT:PICT=NIL", defaultName(view, ".png"), "PNG",
             [&](const Ref<FolderItem>& file) { return picFileUtils::saveAsPNG(file, pic, defaultGamma); });
  if (withProgress) winFactory::progressTaskEnds(box);
  return true;
}

bool ExportIntoFileTXT(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress) {
  if (!view) return true;
  Ref<qelBoxWindow> box;
  if (withProgress) box = winFactory::progressTaskBegins(MU("exTxt"), MU("exportProgress01"), false);
  const String text = view->exportAsTXT(ev);
  exportPage(text.empty(), "errEXPORT:TEXT=EMPTY", defaultName(view, ".txt"), "TXT",
             [&](const Ref<FolderItem>& file) { return generalUtils::saveAsTXT(file, text); });
  if (withProgress) winFactory::progressTaskEnds(box);
  return true;
}

bool ExportIntoFileHTML(const Ref<uiEvent>& ev, const Ref<qelView>& view, bool withProgress) {
  if (!view) return true;
  Ref<qelBoxWindow> box;
  if (withProgress) box = winFactory::progressTaskBegins(MU("exHtml"), MU("exportProgress01"), false);
  const String page = view->exportAsHTML(ev, nullptr);
  exportPage(page.empty(), "errEXPORT:HTML=EMPTY", defaultName(view, ".html"), "HTML",
             [&](const Ref<FolderItem>& file) { return generalUtils::saveAsUTF8(file, page); });
  if (withProgress) winFactory::progressTaskEnds(box);
  return true;
}

bool EditCopySpecialImage(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) return true;
  Ref<Picture> pic = view->exportAsPNG(ev);
  if (!pic) return true;
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open(view->pID(), view->copiedPage(), view->codeOfView(), view->ctx);
  clip->cPic = pic;
  clip->close();
  return true;
}

bool EditCopySpecialText(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) return true;
  const String text = view->exportAsTXT(ev);
  if (text.empty()) return true;
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  clip->open(view->pID(), view->copiedPage(), view->codeOfView(), view->ctx);
  clip->cString = generalUtils::asUTF8(text);
  clip->close();
  return true;
}

}  // namespace docManagement
