#pragma once
// The token stream under a store file: numbers of 1, 2 or 4 bytes (big-endian) and length-prefixed texts
// (tokens), with a count of the operations since the last open. A written file is cut at the end of what
// was written when closed; it reaches the disk at close as a whole, or not at all.

#include "platform/BinaryStream.h"

class BinaryFile : public Object {
 public:
  enum class Encoding { none, utf8 };

  BinaryFile() = default;

  Ref<BinaryStream> bs;  // the open stream, or nil
  Integer opened = 0;    // 0 closed, 1 for reading, 2 for writing
  Integer writes = 0;
  Integer reads = 0;
  String fileType;  // given to a file that openWrite creates; "application/ddFile" when empty
  // A writer that tells its own failures (the recovery copies) shows no write error box: the errno of the
  // failure is kept in lastError() instead.
  bool quiet = false;

  // EOF: the C library reserves the plain name for a macro.
  virtual bool eof() const;
  virtual bool openRead(const Ref<FolderItem>& file);
  virtual bool openWrite(const Ref<FolderItem>& file);
  // A width of 1 or 2 means that many bytes; any other width means four.
  virtual String readToken(Integer width, Encoding encoding);
  virtual void writeToken(const String& text, Integer width);
  // Answers whether a written file reached the disk (a failure is shown as the write error).
  virtual bool close();
  virtual Integer readNumber(Integer width);
  virtual void writeNumber(Integer value, Integer width);

  // True once a read went past the end of the file or met a length the file cannot hold.
  bool damaged() const { return damaged_; }
  // Marks the read as failed (for the readers that check lengths of their own).
  void setDamaged() { damaged_ = true; }
  // The errno of the last write that failed to open or to reach the disk, 0 after one that went.
  Integer lastError() const { return lastError_; }

 private:
  Ref<FolderItem> file_;
  bool damaged_ = false;
  Integer lastError_ = 0;
};
