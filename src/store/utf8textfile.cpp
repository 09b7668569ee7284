#include "store/utf8textfile.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/BinaryStream.h"
#include "platform/Encodings.h"
#include "platform/FileType.h"
#include "platform/Modal.h"
#include "platform/Strings.h"

namespace {
// The two file types this class tells apart, registered by the application shell at start-up; registered
// here when the shell has not done so.
void ensureTypes() {
  if (!FileType::named("u8")) FileType::Register(make<FileType>("u8", ".u8;.utf8", "utf8", "????"));
  if (!FileType::named("text")) FileType::Register(make<FileType>("text", ".txt", "TEXT", "R*ch"));
}

// The name without its last extension.
String baseName(const String& name) {
  size_t dot = name.rfind('.');
  return dot == String::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

bool utf8textfile::exists() const {
  return file && file->Exists();
}

void utf8textfile::read(bool withLength) {
  if (!exists()) return;
  ensureTypes();
  String type = FileType::TypeOf(file);
  if (sameText(type, "u8")) {
    readData(withLength);
  } else if (sameText(type, "text")) {
    readFromTextFile(file);
  }
}

void utf8textfile::write() {
  if (!file) return;
  writeData();
  file->setMacCreator("u8ed");
  file->setMacType("utf8");
}

void utf8textfile::writeData() {
  const Ref<FolderItem> f = file;
  const bool existed = f->Exists();
  // The new content goes to a temporary file renamed over the old one, which takes the old file's codes
  // with it: they are put back on the new file.
  const String type = existed ? f->MacType() : String("utf8");
  const String creator = existed ? f->MacCreator() : String();
  Ref<BinaryStream> out = BinaryStream::Create(f);
  if (!out) {
    trace::msgWriteError(f, generalUtils::theApplicationLanguage, String());
    return;
  }
  out->Write(data);
  if (!out->Close()) {
    trace::msgWriteError(f, generalUtils::theApplicationLanguage, Str(out->LastErrorCode()));
    return;
  }
  if (!type.empty()) f->setMacType(type);
  if (!creator.empty()) f->setMacCreator(creator);
}

void utf8textfile::readData(bool withLength) {
  Ref<BinaryStream> in = BinaryStream::Open(file, false);
  if (!in) {
    trace::msgReadError(file, generalUtils::theApplicationLanguage, String());
    return;
  }
  int64_t n = in->Length();
  if (withLength) {
    // A count the file cannot hold reads what is there.
    n = in->remaining() >= 4 ? in->ReadInt32() : 0;
    n = std::clamp<int64_t>(n, 0, in->remaining());
  }
  data = n == 0 ? String() : in->Read(n);
  in->Close();
}

void utf8textfile::readFromTextFile(const Ref<FolderItem>& given) {
  Ref<FolderItem> f = given;
  if (!f) {
    ensureTypes();
    f = Modal::responder().openFile(String(), FileType::filterExtensions("text"));
    if (!f) return;
  }
  if (!f->Exists()) return;
  Ref<BinaryStream> in = f->IsReadable() ? BinaryStream::Open(f, false) : Ref<BinaryStream>();
  if (!in) {
    trace::msgReadError(f, generalUtils::theApplicationLanguage, "UTF8-101");
    return;
  }
  // Text files here are UTF-8; bytes that are not are taken for an old Mac Roman text.
  const String bytes = in->Read(in->Length());
  data = Encodings::isValidUTF8(bytes) ? bytes : Encodings::macRomanToUTF8(bytes);
  in->Close();
  Ref<FolderItem> folder = f->Parent();
  Ref<FolderItem> beside = folder ? folder->Child(baseName(f->Name()) + ".utf8") : Ref<FolderItem>();
  if (beside) file = beside;
}

void utf8textfile::readFromTextFile(const String& name) {
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> f = folder ? folder->Child(name) : Ref<FolderItem>();
  if (f && f->Exists()) readFromTextFile(f);
}
