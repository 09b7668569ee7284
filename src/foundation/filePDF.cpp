#include "foundation/filePDF.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/Strings.h"

namespace filePDF {

namespace {
// The name comes from help pages: only a plain PDF name beside the program may be opened, never a path or
// another kind of file. Without a "/" a name cannot leave its folder, so dots inside it ("Guide
// v2..final.pdf") are harmless.
bool isBarePDFName(const String& name) {
  if (name.find('/') != String::npos || name.find('\\') != String::npos) return false;
  return Len(name) > 4 && sameText(Right(name, 4), ".pdf");
}

bool isFile(const Ref<FolderItem>& f) {
  return f && f->Exists() && !f->IsFolder();
}
}  // namespace

void checkFolderPDF() {
  Ref<FolderItem> app = GetFolderItem("");
  Ref<FolderItem> pdf = app ? app->Child("pdf") : nullptr;
  APPhasFolderPDF = pdf && pdf->Exists() && pdf->IsFolder() && pdf->Count() > 0;
}

bool openAcrobatPDF(const String& name) {
  ErrorOpeningPDF = 0;
  if (!isBarePDFName(name)) {
    trace::put("<!> openAcrobatPDF refuses [" + name + "]");
    ErrorOpeningPDF = 2;
    return false;
  }
  Ref<FolderItem> app = GetFolderItem("");
  Ref<FolderItem> found;
  Ref<FolderItem> beside = app ? app->Child(name) : nullptr;
  Ref<FolderItem> pdf = app ? app->Child("pdf") : nullptr;
  if (isFile(beside)) {
    found = beside;
  } else if (pdf && pdf->Exists() && pdf->IsFolder()) {
    Ref<FolderItem> inside = pdf->Child(name);
    if (isFile(inside)) {
      found = inside;
    } else {
      ErrorOpeningPDF = 1;
    }
  } else {
    ErrorOpeningPDF = 2;
  }
  if (ErrorOpeningPDF > 0) {
    MsgBox(generalUtils::MU("docNotFound") + EndOfLine() + "[" + name + "]", 16);
    return false;
  }
  // No reader on the machine: the pupil is told where the guide is, to open it by hand. The desktop may
  // tell it only later.
  const String path = found->AbsolutePath();
  const auto notOpened = [path] {
    trace::put("<!> openAcrobatPDF: the system did not open [" + path + "]");
    MsgBox(generalUtils::MU("guideNotOpened") + EndOfLine() + "[" + path + "]", 16);
  };
  if (!openWithSystem(found, notOpened)) {
    notOpened();
    return false;
  }
  return true;
}

}  // namespace filePDF
