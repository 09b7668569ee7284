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
  // A study document's or planner's file: written with its record count first; reading takes the count
  // out again and answers -1, as for a damaged file, when records are missing after it.
  bool countsRecords = false;

  // An empty file type or extension keeps the previous one; the extension is ".dd" when none was given.
  bool linkDirect(const Ref<FolderItem>& file, const String& type, const String& ext);
  // 0 without a file or when it cannot be opened; otherwise the store reader's answer (-1 for a damaged
  // file, 1 for one that is not a store file).
  Integer read();
  // 0 without a file or when it cannot be written; otherwise the count of writes.
  Integer write();
  void cleanUp();

  // What a file holds, told from its head alone: not a store file (or unreadable), a store file whose
  // name table runs past its end, a store file whose names are given (every named identifier it holds), or
  // a store file of another version of the format, which is not read.
  enum class Head { notAStore, cut, names, otherVersion };
  static Head readNames(const Ref<FolderItem>& file, std::vector<String>& names);
};
