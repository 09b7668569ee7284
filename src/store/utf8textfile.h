#pragma once
// One whole text and the file it belongs to, read or written whole. The program's own text files
// are the bytes of the UTF-8 text and nothing else; a plain text file (UTF-8, or else an old Mac Roman one)
// can be imported and is then bound to a ".utf8" file beside it. Lines are the callers' business.

#include "platform/FolderItem.h"

class utf8textfile : public Object {
 public:
  utf8textfile() = default;
  explicit utf8textfile(const Ref<FolderItem>& f) { linkTo(f); }

  Ref<FolderItem> file;
  String data;

  // Imports a plain text file; nil asks the user for one.
  virtual void readFromTextFile(const Ref<FolderItem>& f);
  // By the file's type: a UTF-8 file is read, a plain text file imported; anything else, or a missing
  // file, leaves data as it is.
  virtual void read(bool withLength);
  // writeData, then the file's Mac type "utf8" and creator "u8ed"; nothing without a file.
  virtual void write();
  // The file of that name in the application folder, when it exists.
  virtual void readFromTextFile(const String& name);
  virtual bool exists() const;
  virtual void linkTo(const Ref<FolderItem>& f) { file = f; }
  // The whole file becomes data; it is replaced only once the new content is complete, so a failed write
  // leaves the old file whole (and shows the write error).
  virtual void writeData();
  // withLength: an Int32 byte count comes first; otherwise the whole file is the text.
  virtual void readData(bool withLength);
};
