/*
 * Moves a whole store between memory and the linked file, and can list a file's names without
 * loading its records. linkDirect must come before read or write, since both answer 0 while no
 * file is set; they then hand the shared binfile to the depot, which does the actual transfer.
 * readNames stands apart: it is static and parses the raw bytes of the head itself.
 */
#include "store/ddFile.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/BinaryStream.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

namespace {
String seconds(double startMicroseconds) {
  return Str((Microseconds() - startMicroseconds) / 1000000.0);
}

// The head of a store file of another version of the format: its magic names the format, with a version
// other than the one this program reads (older files, or newer ones).
bool namesOtherVersion(const String& head) {
  const String magic = ddDepot::magic;
  // The last space of the magic ends the format part and is kept in it, so only the text after
  // that space may differ.
  const String format = magic.substr(0, magic.rfind(' ') + 1);
  if (head.empty()) return false;
  // The first byte is the length of the magic after it; the cast keeps lengths above 127 from
  // turning negative.
  const size_t length = uint8_t(head[0]);
  return length > format.size() && head.size() >= 1 + length &&
         sameText(head.substr(1, format.size()), format) && !sameText(head.substr(1, length), magic);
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
  // A file cut between two records reads without a fault: only the count tells.
  if (countsRecords && count != 1 && depot->takeRecordCount() == ddDepot::RecordCount::recordsMissing) {
    trace::put("[R] records missing after the record count: the file was cut short");
    count = -1;
  }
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
  Integer count = depot->fileWriteBin(binfile, countsRecords);
  if (count == 0) {
    trace::put("[a] fileWrite() FAILED");
  } else {
    trace::put("[a] fileWrite() in " + seconds(start) + " sec.");
  }
  trace::put("    " + folderFile->AbsolutePath());
  return count;
}

ddFile::Head ddFile::readNames(const Ref<FolderItem>& file, std::vector<String>& names) {
  names.clear();
  // Name tables are small beside the records: a first look at the head mostly finds the whole table.
  for (int64_t look = 65536;; look *= 8) {
    // Each round reads the head afresh and parses it from the start: 65536 bytes first, then
    // 524288, and so on.
    Ref<BinaryStream> head = BinaryStream::OpenHead(file, look);
    if (!head) return Head::notAStore;
    const String& bytes = head->bytes();
    // Fewer bytes than asked for shows that the file has ended; a file of exactly the asked size
    // takes one more round.
    const bool wholeFile = int64_t(bytes.size()) < look;
    const String magic = ddDepot::magic;
    // Asked before the exact comparison below, which would report another version as notAStore.
    if (namesOtherVersion(bytes)) return Head::otherVersion;
    if (bytes.size() < 1 + magic.size()) return wholeFile ? Head::notAStore : Head::cut;
    if (uint8_t(bytes[0]) != magic.size() || !sameText(bytes.substr(1, magic.size()), magic))
      return Head::notAStore;
    size_t at = 1 + magic.size();
    auto number = [&](size_t from) {
      auto b = [&](size_t k) { return uint32_t(uint8_t(bytes[from + k])); };
      // The highest byte comes first: 0, 0, 1, 2 gives 258.
      return Integer((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
    };
    bool complete = false;
    if (bytes.size() - at >= 4) {
      const Integer count = number(at);
      if (count < 0) return Head::cut;
      at += 4;
      Integer i = 0;
      for (; i < count; ++i) {
        if (at >= bytes.size()) break;
        const size_t length = uint8_t(bytes[at]);
        // An entry is a length byte, the name and four more bytes, so a name of 3 bytes takes 8.
        // The check above keeps this subtraction from wrapping.
        if (bytes.size() - at < 1 + length + 4) break;
        names.push_back(bytes.substr(at + 1, length));
        at += 1 + length + 4;
      }
      // A count of 0 is complete at once and gives an empty list.
      complete = i == count;
    }
    if (complete) return Head::names;
    // The names of a partial table are dropped, or the next round would add them twice and a cut
    // file would hand some out.
    names.clear();
    if (wholeFile) return Head::cut;
  }
}

void ddFile::cleanUp() {
  trace::put("<cleanUp> mmm.... oldfile = NIL!!!");
}
