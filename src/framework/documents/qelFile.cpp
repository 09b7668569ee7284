/*
 * Ties a document's name and type to one file on disk and to the store file that reads and writes
 * its records. An open has to succeed first, since bind sets the two handles that read, write and
 * close work through.
 */
#include "framework/documents/qelFile.h"

#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "platform/Strings.h"

namespace {
// The type must not be nil; a kind whose table entry is nil matches nothing.
bool isKindOf(const Ref<FileType>& type, size_t kind) {
  const Ref<FileType>& kindType = documentPreferredType[kind];
  return kindType && sameText(type->Name, kindType->Name);
}
}  // namespace

qelFile::qelFile(const Ref<FileType>& type) : docFileType(type) {}

bool qelFile::bind(const Ref<FolderItem>& file, const Ref<ddDepot>& store) {
  vf = file;
  ddf = make<ddFile>(store);
  // Study documents and planners carry their record count; the other store files are written without.
  ddf->countsRecords = docFileType && (isKindOf(docFileType, 0) || isKindOf(docFileType, 1));
  String typeName = docFileType ? docFileType->Name : String();
  String ext = docFileType ? docFileType->Extensions : String();
  if (ddf->linkDirect(vf, typeName, ext)) return true;
  // Both handles are dropped together, so after a failed link read and write answer 0 and close
  // does nothing.
  vf = nullptr;
  ddf = nullptr;
  return false;
}

bool qelFile::open(const Ref<FolderItem>& file, const Ref<ddDepot>& store) {
  if (!file) return false;
  docName = generalUtils::withoutExtension(file->Name());
  return bind(file, store);
}

bool qelFile::open(const String& name, const Ref<ddDepot>& store) {
  // Set before binding, so the new name stays even when the open fails.
  docName = name;
  Ref<FolderItem> folder = SpecialFolder::ApplicationFolder();
  Ref<FolderItem> item = folder ? folder->Child(docManagement::withExtension(name, docFileType)) : nullptr;
  return bind(item, store);
}

bool qelFile::openPref(const String& name, const Ref<ddDepot>& store) {
  return open(name, store);
}

Integer qelFile::read() {
  if (!exists() || !ddf) return 0;
  return ddf->read();
}

Integer qelFile::write() {
  if (!ddf) return 0;
  Integer r = ddf->write();
  // The Mac stamps depend on the file being there, not on the answer in r.
  if (vf && vf->Exists() && docFileType) {
    vf->setMacCreator(docFileType->MacCreator);
    vf->setMacType(docFileType->MacType);
  }
  return r;
}

bool qelFile::exists() {
  return vf && vf->Exists();
}

void qelFile::close() {
  // Both handles stay set, so exists still answers for the file afterwards.
  if (ddf) ddf->cleanUp();
}
