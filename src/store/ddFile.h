#pragma once
// Binds one store to one file: reads the whole store from it, or writes the whole store back. A save
// writes the new file beside the old one and renames it over it, so a failed save leaves the old file whole.

#include "store/BinaryFile.h"
#include "store/ddDepot.h"

class ddFile : public Object {
 public:
  // Binds the given store, or a new empty one.
  explicit ddFile(const Ref<ddDepot>& store = Ref<ddDepot>());

  Ref<BinaryFile> binfile;
  Ref<ddDepot> depot;
  Ref<FolderItem> folderFile;
  String fileType;
  Ref<FolderItem> tempFile;  // always nil
  String fileExt;
  String tempFileName;
  Ref<FolderItem> oldFile;  // always nil: no save makes a backup copy

  // An empty file type or extension keeps the previous one; the extension is ".dd" when none was given.
  bool linkDirect(const Ref<FolderItem>& file, const String& type, const String& ext);
  // 0 without a file or when it cannot be opened; otherwise the store reader's answer.
  Integer read();
  // 0 without a file or when it cannot be written; otherwise the count of writes.
  Integer write();
  void cleanUp();
};
