#pragma once
// The framework's FolderItem: a path that need not exist. Two items are the same file when their absolute
// paths are equal byte for byte.

#include <cstdint>
#include <vector>

#include "platform/Object.h"

// One state of a file on the disk: which file it is (device and inode), its size and the time of its last
// change. Two equal stamps taken at two moments: nobody wrote the file in between.
struct FileStamp {
  bool known = false;  // false: nothing there, or nothing seen yet
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

class FolderItem : public Object {
 public:
  explicit FolderItem(String absolutePath);

  String Name() const;
  String DisplayName() const { return Name(); }
  const String& AbsolutePath() const { return path_; }
  // Nil at the root.
  Ref<FolderItem> Parent() const;
  // Nil for "", ".", ".." or a name holding "/" (or a NUL byte, which no file name holds).
  Ref<FolderItem> Child(const String& name) const;
  // Children from 1, sorted case-blind, hidden entries skipped; nil outside 1..Count. A folder is listed
  // once and the listing reused until the folder changes, so Item(i) for every i costs one listing.
  Integer Count() const;
  Ref<FolderItem> Item(Integer index) const;
  // How many times a folder has been read from the disk, for tests that count listings.
  static uint64_t listingsRead();

  bool Exists() const;
  bool IsFolder() const;
  // A plain file, links followed: neither a folder nor a device, a pipe or a socket.
  bool IsPlainFile() const;
  bool IsReadable() const;
  // Nothing is at the path (or a folder on the way is gone); false when the path only cannot be reached.
  bool IsMissing() const;
  // The folder that holds the file, or would hold it, is gone: the item's own folder, or for a link the
  // folder of the file it points at (a link into a folder that was moved or deleted).
  bool FolderIsMissing() const;
  // For a missing file: whether its folder is writeable.
  bool IsWriteable() const;
  // Why the item cannot be written, 0 when it can: the system's error for the file, or for a missing file
  // its folder's (EROFS on a disk that is read-only, EACCES where permissions refuse, ENOENT where the folder
  // is gone), which also becomes its LastErrorCode.
  Integer WriteError() const;
  // Why nothing new can be made in the folder that holds the file (links followed), 0 when it can: a save
  // writes the new bytes beside the file and renames them over it, so a folder the user may not write in
  // refuses it even when the file itself could be written.
  Integer FolderWriteError() const;
  // A file of the user's own whose write permission is off: the user may give it back.
  bool IsOwnReadOnly() const;
  int64_t Length() const;
  // The path itself is a symbolic link, whatever it points at (or when it points at nothing).
  bool IsLink() const;
  // A plain file at the path itself, never through a link.
  bool IsPlainFileHere() const;
  // The file's time of last change, links not followed; 0 when nothing is there.
  int64_t ModifiedNanosecondsHere() const;
  // A folder that only its owner may open is made so (0700), one others may list otherwise (0755).
  bool CreateAsFolder(bool ownerOnly = false);
  // Takes the group's and others' rights away (a folder 0700, a file 0600 at most); never through a link.
  // False (LastErrorCode) when the mode cannot be changed.
  bool KeepToOwner();
  bool Delete();
  // The errno of the last failure, 0 after success.
  Integer LastErrorCode() const { return lastError_; }
  // The file there now, links followed; not known when there is none.
  FileStamp Stamp() const;
  // The file as a stream of this item last read it whole or wrote it; not known before.
  const FileStamp& SeenStamp() const { return seen_; }
  // The file as another item of the same path saw it: a document taken back from a copy of it answers for
  // what its first reading saw.
  void setSeenStamp(const FileStamp& stamp) const { seen_ = stamp; }
  // Moves the file or folder to the destination, on the same file system; false (LastErrorCode) when it
  // cannot. A destination already there is replaced.
  bool MoveTo(const Ref<FolderItem>& destination);

  // Kept as extended attributes where the file system allows; never required to read a file.
  String MacType() const;
  String MacCreator() const;
  void setMacType(const String& code);
  void setMacCreator(const String& code);

  bool equals(const Object& other) const override;
  std::optional<String> toText() const override { return path_; }

 private:
  friend class BinaryStream;  // a stream's open and save failures are the file's last error
  std::shared_ptr<const std::vector<String>> childNames() const;
  String path_;
  mutable Integer lastError_ = 0;
  mutable FileStamp seen_;
};

// An absolute path gives an item even when nothing exists there; a relative path gives nil; "" gives the
// application folder.
Ref<FolderItem> GetFolderItem(const String& path);

namespace SpecialFolder {
// The folder of the executable.
Ref<FolderItem> ApplicationFolder();
// The XDG config home.
Ref<FolderItem> Preferences();
Ref<FolderItem> Desktop();
Ref<FolderItem> Temporary();
// The XDG state home ($XDG_STATE_HOME when it is an absolute path, else ~/.local/state): what the program
// keeps of its own between runs. It need not exist.
Ref<FolderItem> State();
// Tests point every special folder at folders of their own; an empty path restores the default.
void setApplicationFolder(const String& path);
void setPreferences(const String& path);
void setDesktop(const String& path);
void setTemporary(const String& path);
void setState(const String& path);
// For the programs that the build, the tests, the fuzzers and the benchmarks run, which must leave the
// builder's own folders alone (the recovery copies of a program that once crashed among them): HOME and
// every XDG folder (config, state, data, cache, runtime) become folders under root, made here, the runtime
// one private. Qt's own look-ups and the defaults above follow them. Call it before the application object
// exists; false when a folder could not be made.
bool keepWithin(const String& root);
}  // namespace SpecialFolder
