#include "platform/BinaryStream.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/LargeBlocks.h"
#include "platform/StaleTemporaries.h"
#include "platform/internal/FileStamps.h"
#include "platform/testing/platformTesting.h"

namespace {
Integer gLastOpenError = 0;

// Up to n bytes, again when interrupted: the count read (0 at the end), or -1 with err set.
ssize_t readSome(int fd, char* into, size_t n, Integer& err) {
  while (true) {
    ssize_t got = ::read(fd, into, n);
    if (got >= 0) return got;
    if (errno != EINTR) {
      err = errno;
      return -1;
    }
  }
}

// A plain file goes in one read into a buffer of its size; the chunks after it take what a file that
// grew meanwhile holds beyond that, or a file whose size the system does not tell.
bool readAll(int fd, const struct stat& st, String& out, Integer& err) {
  out.clear();
  if (st.st_size > 0) {
    size_t expected = size_t(st.st_size);
    out.reserve(expected);
    preferLargePages(out.data(), out.capacity(), BlockFill::whole);
    out.resize(expected);
    size_t got = 0;
    while (got < expected) {
      ssize_t n = readSome(fd, out.data() + got, expected - got, err);
      if (n < 0) return false;
      if (n == 0) break;
      got += size_t(n);
    }
    out.resize(got);
    // A file that shrank meanwhile gives what it held.
    if (got < expected) return true;
  }
  char buf[65536];
  while (true) {
    ssize_t n = readSome(fd, buf, sizeof buf, err);
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, size_t(n));
  }
}

// Why a path that is no plain file cannot be read whole.
Integer notAPlainFile(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

bool readWholeFile(const String& path, String& out, Integer& err, FileStamp& seen) {
  // Only a plain file is read whole: a device gives bytes without end and opening a pipe waits for a
  // writer, so neither is even opened.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    err = errno;
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    err = notAPlainFile(st);
    return false;
  }
  // Not waiting, should a pipe have taken the file's place since.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return false;
  }
  bool ok = false;
  if (::fstat(fd, &st) != 0) {
    err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    err = notAPlainFile(st);
  } else {
    err = 0;
    ok = readAll(fd, st, out, err);
    // What was read is the file as the open found it; a write meanwhile shows as another stamp later.
    if (ok) seen = stampOf(st);
  }
  ::close(fd);
  return ok;
}

// The six letters or digits that mkstemp puts in place of its X's.
bool isTemporaryTail(std::string_view tail) {
  return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// A save holds the lock on its temporary until the rename; the lock goes with the process that held it.
enum class Lock { taken, busy, unsupported };
Lock lockTemporary(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Lock::busy;
    if (errno != EINTR) return Lock::unsupported;
  }
  return Lock::taken;
}

// Removes the temporaries that earlier saves of the file left when they stopped half way (a crash, a
// power cut). One whose save still runs is locked by it and stays, and so does any where locks fail, and
// any changed at or after the moment given (nanoseconds since the epoch; 0 for no such limit). An empty
// prefix takes the temporaries of every file of the folder.
void removeLeftTemporaries(const String& folder, const String& prefix, int64_t changedBefore = 0) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<String> left;
  const std::string_view marker = ".saving-";
  while (const dirent* e = ::readdir(dir)) {
    std::string_view name = e->d_name;
    if (prefix.empty()) {
      if (name.size() > 1 + marker.size() + 6 && name[0] == '.' &&
          name.substr(name.size() - 6 - marker.size(), marker.size()) == marker &&
          isTemporaryTail(name.substr(name.size() - 6)))
        left.emplace_back(name);
    } else if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
               isTemporaryTail(name.substr(prefix.size()))) {
      left.emplace_back(name);
    }
  }
  ::closedir(dir);
  for (const String& name : left) {
    const String path = folder + "/" + name;
    // Never through a link, and never waiting on a pipe of that name.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (changedBefore == 0 || stampOf(st).modifiedNanoseconds < changedBefore) &&
        lockTemporary(fd) == Lock::taken)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

// A new temporary of the template, locked where the file system can; -1 with errno set when none can be
// made.
int makeLockedTemporary(const String& tmpl, String& tmp) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    if (fd < 0) return -1;
    tmp = buf.data();
    // Another save of the same file may have taken it for a left one between its making and the lock:
    // that save removes it.
    struct stat mine, named;
    if (lockTemporary(fd) != Lock::busy && ::fstat(fd, &mine) == 0 && ::stat(tmp.c_str(), &named) == 0 &&
        mine.st_ino == named.st_ino && mine.st_dev == named.st_dev)
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// The rename lives in the folder until the folder itself reaches the disk: a power cut before that could
// bring the old file back. The file is whole and in place whatever this answers, so a folder that cannot
// be synced (a file system that does not sync folders, a failing disk found out by the next write) does not
// fail the save that already succeeded.
void syncFolder(const String& folder) {
  Integer error = 0;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
  } else {
    if (::fsync(fd) != 0) error = errno;
    ::close(fd);
  }
  if (platformTesting::folderSynced) platformTesting::folderSynced(folder, error);
}

// The name a save of the file gives its temporary, before its six letters.
String temporaryPrefix(const String& path) {
  size_t slash = path.rfind('/');
  String name = slash == String::npos ? path : path.substr(slash + 1);
  // The temporary name must fit the file system's limit of 255 bytes, whatever the file's name.
  if (name.size() > 200) name.resize(200);
  return "." + name + ".saving-";
}
}  // namespace

Integer writeFileAtomically(const String& linkOrPath, std::string_view bytes, FileStamp* written) {
  // Saving through a link saves the file it points at, and the link stays, also when that file is still
  // to be made.
  String path;
  if (Integer e = followLinks(linkOrPath, path)) return e;
  const String folder = folderOf(path);
  const String prefix = temporaryPrefix(path);
  const auto stepFails = [&](platformTesting::WriteStep step) -> Integer {
    return platformTesting::writeStepFailure ? platformTesting::writeStepFailure(path, step) : 0;
  };
  if (Integer e = stepFails(platformTesting::WriteStep::create)) return e;
  String tmp;
  int fd = makeLockedTemporary(folder + "/" + prefix + "XXXXXX", tmp);
  if (fd < 0) return errno;
  // The lock lasts until the rename, past the close that reports the write's last error.
  int hold = ::dup(fd);
  auto fail = [&](int e) {
    if (fd >= 0) ::close(fd);
    if (hold >= 0) ::close(hold);
    ::unlink(tmp.c_str());
    return Integer(e);
  };
  if (hold < 0) return fail(errno);
  // Keep the old file's permissions when there is one.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    (void)::fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
  }
  if (platformTesting::writeRefusal)
    if (Integer e = platformTesting::writeRefusal(path)) return fail(e);
  size_t done = 0;
  // A disk that fills half way through takes the first half.
  const Integer writeFails = stepFails(platformTesting::WriteStep::write);
  const size_t writable = writeFails ? bytes.size() / 2 : bytes.size();
  while (done < writable) {
    ssize_t n = ::write(fd, bytes.data() + done, writable - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += size_t(n);
  }
  if (writeFails) return fail(writeFails);
  if (Integer e = stepFails(platformTesting::WriteStep::sync)) return fail(e);
  if (::fsync(fd) != 0 && errno != EINVAL) return fail(errno);
  // The renamed file keeps its inode, size and time of change: what the next save compares against.
  struct stat made;
  const bool stamped = written && ::fstat(fd, &made) == 0;
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(errno);
  if (Integer e = stepFails(platformTesting::WriteStep::close)) return fail(e);
  if (Integer e = stepFails(platformTesting::WriteStep::rename)) return fail(e);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
  ::close(hold);
  syncFolder(folder);
  // A file system that settles the time of change at the close tells it now, unless another file took the
  // name meanwhile.
  struct stat after;
  if (stamped && ::stat(path.c_str(), &after) == 0 && after.st_ino == made.st_ino &&
      after.st_dev == made.st_dev)
    made = after;
  if (written) *written = stamped ? stampOf(made) : FileStamp();
  removeLeftTemporaries(folder, prefix);
  return 0;
}

void removeStaleTemporaries(const String& linkOrPath, std::chrono::system_clock::time_point changedBefore) {
  String path;
  if (followLinks(linkOrPath, path) != 0) return;
  const auto before = std::chrono::duration_cast<std::chrono::nanoseconds>(changedBefore.time_since_epoch());
  // A moment at or before the epoch would lift the limit.
  if (before.count() <= 0) return;
  removeLeftTemporaries(folderOf(path), temporaryPrefix(path), int64_t(before.count()));
}

void removeStaleTemporariesIn(const String& folder, std::chrono::system_clock::time_point changedBefore) {
  const auto before = std::chrono::duration_cast<std::chrono::nanoseconds>(changedBefore.time_since_epoch());
  if (before.count() <= 0) return;
  removeLeftTemporaries(folder, String(), int64_t(before.count()));
}

Integer BinaryStream::saveWhole(const Ref<FolderItem>& file, std::string_view bytes) {
  if (!file) return EINVAL;
  FileStamp written;
  const Integer error = writeFileAtomically(file->AbsolutePath(), bytes, &written);
  file->lastError_ = error;
  if (error == 0) file->seen_ = written;
  return error;
}

Integer BinaryStream::lastOpenError() {
  return gLastOpenError;
}

Ref<BinaryStream> BinaryStream::Open(const Ref<FolderItem>& file, bool readWrite) {
  if (!file) return nullptr;
  auto s = make<BinaryStream>();
  Integer err = 0;
  FileStamp seen;
  if (!readWholeFile(file->AbsolutePath(), s->data_, err, seen)) {
    gLastOpenError = file->lastError_ = err;
    return nullptr;
  }
  if (readWrite) {
    if (const Integer refused = file->WriteError()) {
      gLastOpenError = file->lastError_ = refused;
      return nullptr;
    }
  }
  gLastOpenError = file->lastError_ = 0;
  file->seen_ = seen;
  s->file_ = file;
  s->writeable_ = readWrite;
  s->contentIs(s->data_.size());
  return s;
}

Ref<BinaryStream> BinaryStream::Create(const Ref<FolderItem>& file) {
  if (!file) return nullptr;
  if (file->IsFolder()) {
    gLastOpenError = file->lastError_ = EISDIR;
    return nullptr;
  }
  if (const Integer refused = file->WriteError()) {
    gLastOpenError = file->lastError_ = refused;
    return nullptr;
  }
  gLastOpenError = file->lastError_ = 0;
  auto s = make<BinaryStream>();
  s->file_ = file;
  s->writeable_ = true;
  s->dirty_ = true;  // creating replaces the file even when nothing is written
  return s;
}

Ref<BinaryStream> BinaryStream::fromBytes(String bytes, bool writeable) {
  auto s = make<BinaryStream>();
  s->data_ = std::move(bytes);
  s->writeable_ = writeable;
  s->contentIs(s->data_.size());
  return s;
}

void BinaryStream::reuseFor(std::string_view bytes) {
  file_ = nullptr;
  data_.assign(bytes);
  pos_ = 0;
  eof_ = false;
  LittleEndian = false;
  writeable_ = false;
  dirty_ = false;
  closed_ = false;
  lastError_ = 0;
  contentIs(data_.size());
}

void BinaryStream::contentIs(size_t length) {
  end_ = length;
  updateRoom();
}

const String& BinaryStream::bytes() const {
  // The room after the content goes: what a caller gets is the content alone.
  if (data_.size() != end_) {
    data_.resize(end_);
    room_ = std::min(room_, end_);
  }
  return data_;
}

// Only Close commits: what a stream holds when it is dropped unclosed is discarded.
BinaryStream::~BinaryStream() = default;

void BinaryStream::setPosition(int64_t p) {
  pos_ = p < 0 ? 0 : p;
  eof_ = false;
}

void BinaryStream::setLength(int64_t n) {
  if (!writeable_) return;
  if (n < 0) n = 0;
  // Cut bytes go with the room, so that the room holds zeros only; a longer stream reads zeros after its
  // old end.
  if (size_t(n) <= end_ || size_t(n) > data_.size()) data_.resize(size_t(n));
  contentIs(size_t(n));
  dirty_ = true;
}

void BinaryStream::put(const void* p, size_t n) {
  if (!writeable_ || closed_) return;
  size_t at = size_t(pos_);
  // Past the end: a gap before the bytes reads as zeros, which the room holds.
  if (at + n > data_.size()) growFor(at + n);
  if (n > 0) std::memcpy(data_.data() + at, p, n);
  pos_ += int64_t(n);
  if (size_t(pos_) > end_) end_ = size_t(pos_);
  dirty_ = true;
}

void BinaryStream::growFor(size_t size) {
  // Doubled each time, and into large pages once it is large: a whole file written number by number.
  if (size > data_.capacity()) {
    String bigger;
    bigger.reserve(std::max(size, 2 * data_.capacity()));
    preferLargePages(bigger.data(), bigger.capacity(), BlockFill::some);
    bigger.append(data_, 0, end_);
    data_.swap(bigger);
  }
  // The room grows a page at a time within what is reserved: each byte is zeroed once, and a look at the
  // bytes now and then while writing (which drops the room) costs a page each time, not the stream.
  constexpr size_t roomStep = 4096;
  data_.resize(std::min(data_.capacity(), std::max(size, data_.size() + roomStep)));
  updateRoom();
}

void BinaryStream::reserve(int64_t bytes) {
  if (!writeable_ || closed_ || bytes <= 0 || size_t(bytes) <= data_.capacity()) return;
  String bigger;
  bigger.reserve(size_t(bytes));
  preferLargePages(bigger.data(), bigger.capacity(), BlockFill::some);
  bigger.append(data_);
  data_.swap(bigger);
  updateRoom();
}

bool BinaryStream::get(void* p, size_t n) {
  if (pos_ < 0 || pos_ > int64_t(end_) || int64_t(n) > int64_t(end_) - pos_) {
    std::memset(p, 0, n);
    pos_ = int64_t(end_);
    eof_ = true;
    return false;
  }
  std::memcpy(p, data_.data() + pos_, n);
  pos_ += int64_t(n);
  return true;
}

uint64_t BinaryStream::getBig(size_t n) {
  // Stored values are read a number at a time: the bytes are taken where they stand when they are there.
  unsigned char b[8] = {};
  const unsigned char* at = b;
  if (pos_ >= 0 && pos_ <= int64_t(end_) && int64_t(n) <= int64_t(end_) - pos_) {
    at = reinterpret_cast<const unsigned char*>(data_.data()) + pos_;
    pos_ += int64_t(n);
  } else {
    get(b, n);
  }
  uint64_t v = 0;
  if (LittleEndian) {
    for (size_t i = n; i-- > 0;) v = (v << 8) | at[i];
  } else {
    for (size_t i = 0; i < n; ++i) v = (v << 8) | at[i];
  }
  return v;
}

void BinaryStream::putBig(uint64_t v, size_t n) {
  unsigned char b[8];
  for (size_t i = 0; i < n; ++i) {
    size_t k = LittleEndian ? i : n - 1 - i;
    b[k] = static_cast<unsigned char>(v & 0xFF);
    v >>= 8;
  }
  put(b, n);
}

int8_t BinaryStream::ReadInt8() {
  return int8_t(uint8_t(getBig(1)));
}
uint8_t BinaryStream::ReadUInt8() {
  return uint8_t(getBig(1));
}
int16_t BinaryStream::ReadInt16() {
  return int16_t(uint16_t(getBig(2)));
}
uint16_t BinaryStream::ReadUInt16() {
  return uint16_t(getBig(2));
}
int32_t BinaryStream::ReadInt32() {
  return int32_t(uint32_t(getBig(4)));
}
uint32_t BinaryStream::ReadUInt32() {
  return uint32_t(getBig(4));
}
int64_t BinaryStream::ReadInt64() {
  return int64_t(getBig(8));
}
double BinaryStream::ReadDouble() {
  uint64_t v = getBig(8);
  double d;
  std::memcpy(&d, &v, 8);
  return d;
}
bool BinaryStream::ReadBoolean() {
  return getBig(1) != 0;
}

String BinaryStream::Read(int64_t n) {
  if (n <= 0) return String();
  int64_t avail = remaining();
  if (n > avail) {
    n = avail;
    eof_ = true;
  }
  if (n == 0) return String();
  String out = data_.substr(size_t(pos_), size_t(n));
  pos_ += n;
  return out;
}

String BinaryStream::Read(int64_t n, TextEncoding encoding) {
  return Encodings::decode(Read(n), encoding);
}

void BinaryStream::WriteDouble(double d) {
  uint64_t v;
  std::memcpy(&v, &d, 8);
  putNumber<8>(v);
}
void BinaryStream::Write(std::string_view bytes) {
  const size_t n = bytes.size();
  if (size_t(pos_) + n <= room_) {
    if (n > 0) std::memcpy(data_.data() + pos_, bytes.data(), n);
    pos_ += int64_t(n);
    if (size_t(pos_) > end_) end_ = size_t(pos_);
    dirty_ = true;
  } else {
    put(bytes.data(), n);
  }
}

bool BinaryStream::commit() {
  if (!dirty_ || !file_ || closed_) return lastError_ == 0;
  lastError_ = saveWhole(file_, std::string_view(data_.data(), end_));
  if (lastError_ == 0) dirty_ = false;
  return lastError_ == 0;
}

bool BinaryStream::Close() {
  if (closed_) return lastError_ == 0;
  bool ok = commit();
  closed_ = true;
  updateRoom();
  return ok;
}

Ref<BinaryStream> BinaryStream::OpenHead(const Ref<FolderItem>& file, int64_t bytes) {
  if (!file) return nullptr;
  const String& path = file->AbsolutePath();
  Integer err = 0;
  struct stat st;
  // The same guards as a whole read: no device, no pipe, no waiting.
  int fd = -1;
  if (::stat(path.c_str(), &st) != 0) {
    err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    err = notAPlainFile(st);
  } else if ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) < 0) {
    err = errno;
  } else if (::fstat(fd, &st) != 0) {
    err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    err = notAPlainFile(st);
  }
  auto s = make<BinaryStream>();
  if (err == 0) {
    s->data_.resize(size_t(std::clamp<int64_t>(bytes, 0, int64_t(st.st_size))));
    size_t got = 0;
    while (got < s->data_.size()) {
      ssize_t n = readSome(fd, s->data_.data() + got, s->data_.size() - got, err);
      if (n <= 0) break;
      got += size_t(n);
    }
    s->data_.resize(got);
    s->contentIs(got);
  }
  if (fd >= 0) ::close(fd);
  gLastOpenError = file->lastError_ = err;
  if (err != 0) return nullptr;
  return s;
}
