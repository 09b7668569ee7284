#pragma once
// A document's file: the store file bound to one path, the name shown for the document and the platform
// file type whose Mac type and creator are stamped on the file after every write.

#include "platform/FileType.h"
#include "store/ddFile.h"

class qelFile : public Object {
 public:
  // Every creator gives the type before anything else.
  explicit qelFile(const Ref<FileType>& type);
  virtual ~qelFile() = default;

  Ref<ddFile> ddf;     // nil before a successful open and after a failed one
  Ref<FolderItem> vf;  // nil for an untitled document
  String docName;      // the file name without its extension, or the untitled name
  Ref<FileType> docFileType;

  // The file of that name plus the type's extensions in the application's folder, existing or not.
  virtual bool open(const String& name, const Ref<ddDepot>& store);
  // 0 when the file does not exist or cannot be opened; otherwise the store reader's answer.
  virtual Integer read();
  // The store writer's answer: 0 when the file could not be written (the old file is then whole).
  virtual Integer write();
  virtual bool openPref(const String& name, const Ref<ddDepot>& store);
  // False only for a nil file, which changes nothing. A nil store: the store file makes its own.
  virtual bool open(const Ref<FolderItem>& file, const Ref<ddDepot>& store);
  virtual bool exists();
  virtual void close();

 private:
  bool bind(const Ref<FolderItem>& file, const Ref<ddDepot>& store);
};
