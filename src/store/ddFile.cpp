#include "store/ddFile.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

namespace {
String seconds(double startMicroseconds) {
  return Str((Microseconds() - startMicroseconds) / 1000000.0);
}
}  // namespace

ddFile::ddFile(const Ref<ddDepot>& store)
    : binfile(make<BinaryFile>()), depot(store ? store : make<ddDepot>()) {}

bool ddFile::linkDirect(const Ref<FolderItem>& file, const String& type, const String& ext) {
  folderFile = file;
  if (!type.empty()) fileType = type;
  if (!ext.empty()) fileExt = ext;
  if (fileExt.empty()) fileExt = ".dd";
  tempFileName = generalUtils::inventTemporaryFileName(fileExt);
  return bool(file);
}

Integer ddFile::read() {
  if (!folderFile) return 0;
  binfile->fileType = fileType;
  double start = Microseconds();
  if (!binfile->openRead(folderFile)) return 0;
  Integer count = depot->fileReadBin(binfile);
  trace::put("[R] file read() in " + seconds(start) + " sec.");
  return count;
}

Integer ddFile::write() {
  if (!folderFile) return 0;
  binfile->fileType = fileType;
  double start = Microseconds();
  if (!binfile->openWrite(folderFile)) {
    trace::put("[a] binFile.openWrite(folderFile) FAILED");
    trace::put("    " + folderFile->AbsolutePath());
    return 0;
  }
  Integer count = depot->fileWriteBin(binfile);
  if (count == 0) {
    trace::put("[a] fileWrite() FAILED");
  } else {
    trace::put("[a] fileWrite() in " + seconds(start) + " sec.");
  }
  trace::put("    " + folderFile->AbsolutePath());
  return count;
}

void ddFile::cleanUp() {
  trace::put("<cleanUp> mmm.... oldfile = NIL!!!");
}
