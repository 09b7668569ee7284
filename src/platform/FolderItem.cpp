#include "platform/FolderItem.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Strings.h"
#include "platform/internal/FileStamps.h"
#include "platform/testing/platformTesting.h"

namespace fs = std::filesystem;

namespace {
String cleanPath(const String& p) {
  if (p.empty()) return p;
  String s = fs::path(p).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

String appFolderOverride, prefsOverride, desktopOverride, tempOverride, stateOverride;
}  // namespace

FolderItem::FolderItem(String absolutePath) : path_(cleanPath(absolutePath)) {}

String FolderItem::Name() const {
  if (path_ == "/") return "/";
  size_t k = path_.rfind('/');
  return k == String::npos ? path_ : path_.substr(k + 1);
}

Ref<FolderItem> FolderItem::Parent() const {
  if (path_ == "/" || path_.empty()) return nullptr;
  size_t k = path_.rfind('/');
  if (k == String::npos) return nullptr;
  return make<FolderItem>(k == 0 ? String("/") : path_.substr(0, k));
}

Ref<FolderItem> FolderItem::Child(const String& name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != String::npos ||
      name.find('\0') != String::npos)
    return nullptr;
  return make<FolderItem>(path_ == "/" ? "/" + name : path_ + "/" + name);
}

namespace {
using Names = std::shared_ptr<const std::vector<String>>;

uint64_t foldersRead = 0;

// The visible children of a folder, sorted case-blind; sets error to the failure's errno or 0.
Names listFolder(const String& path, Integer& error) {
  ++foldersRead;
  auto names = std::make_shared<std::vector<String>>();
  std::error_code ec;
  for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    String n = it->path().filename().string();
    if (!n.empty() && n[0] != '.') names->push_back(n);
  }
  error = ec ? ec.value() : 0;
  std::stable_sort(names->begin(), names->end(),
                   [](const String& a, const String& b) { return compareText(a, b) < 0; });
  return names;
}

// Folder listings kept until their folder changes. Changes show through inotify, which sees those of every
// program at once; where no watch can be set, through the folder's modification time, trusted only once it
// is older than the coarsest file-system clock, so that a change within the same tick cannot hide. Creating
// and deleting through FolderItem drops the folder's listing as well.
class Listings {
 public:
  ~Listings() {
    if (fd_ >= 0) ::close(fd_);
  }

  // The kept listing of a folder whose status is st, or nothing.
  Names find(const String& path, const struct stat& st) {
    readEvents();
    auto it = kept_.find(path);
    if (it == kept_.end()) return nullptr;
    Listing& l = it->second;
    if (l.dev != st.st_dev || l.ino != st.st_ino || l.mtime.tv_sec != st.st_mtim.tv_sec ||
        l.mtime.tv_nsec != st.st_mtim.tv_nsec) {
      drop(path);
      return nullptr;
    }
    l.used = ++clock_;
    return l.names;
  }

  // Lists a folder whose status is st and keeps the listing when its changes can be seen.
  Names list(const String& path, const struct stat& st, Integer& error) {
    drop(path);
    // The watch goes on before the folder is read, so that no change slips in between.
    int watch = addWatch(path);
    Names names = listFolder(path, error);
    bool trusted = watch >= 0 || ::time(nullptr) - st.st_mtim.tv_sec > kCoarsestClock;
    if (error != 0 || !trusted) {
      releaseWatch(watch, path);
      return names;
    }
    if (kept_.size() >= kMaxKept) dropLeastUsed();
    kept_[path] = Listing{names, st.st_mtim, st.st_dev, st.st_ino, watch, ++clock_};
    if (watch >= 0) watched_[watch].push_back(path);
    return names;
  }

  void drop(const String& path) {
    auto it = kept_.find(path);
    if (it == kept_.end()) return;
    int watch = it->second.watch;
    kept_.erase(it);
    releaseWatch(watch, path);
  }

 private:
  struct Listing {
    Names names;
    struct timespec mtime;
    dev_t dev;
    ino_t ino;
    int watch;
    uint64_t used;
  };
  static constexpr time_t kCoarsestClock = 2;  // seconds (FAT); others tick far finer
  static constexpr size_t kMaxKept = 256;

  int addWatch(const String& path) {
    if (fd_ == -2) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return -1;
    return ::inotify_add_watch(fd_, path.c_str(),
                               IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
  }

  // Forgets path under a watch, and the watch itself when no other kept path (a link to the same folder)
  // shares it.
  void releaseWatch(int watch, const String& path) {
    if (watch < 0) return;
    auto it = watched_.find(watch);
    if (it != watched_.end()) {
      auto& paths = it->second;
      paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
      if (!paths.empty()) return;
      watched_.erase(it);
    }
    ::inotify_rm_watch(fd_, watch);
  }

  void readEvents() {
    if (fd_ < 0) return;
    alignas(struct inotify_event) char buf[4096];
    while (true) {
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const struct inotify_event*>(buf + at);
        at += ssize_t(sizeof(struct inotify_event) + e->len);
        if (e->mask & IN_Q_OVERFLOW) {
          dropAll();
          continue;
        }
        auto it = watched_.find(e->wd);
        if (it == watched_.end()) continue;
        // The kernel has already dropped a watch that reports IN_IGNORED.
        if (e->mask & IN_IGNORED) {
          for (const String& p : it->second) kept_.erase(p);
          watched_.erase(it);
          continue;
        }
        std::vector<String> paths = it->second;
        for (const String& p : paths) drop(p);
      }
    }
  }

  void dropAll() {
    for (auto& [watch, paths] : watched_) ::inotify_rm_watch(fd_, watch);
    watched_.clear();
    kept_.clear();
  }

  void dropLeastUsed() {
    auto oldest = kept_.begin();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->second.used < oldest->second.used) oldest = it;
    if (oldest != kept_.end()) drop(String(oldest->first));
  }

  int fd_ = -2;  // -2 until first needed, -1 when inotify is not available
  std::unordered_map<String, Listing> kept_;
  std::unordered_map<int, std::vector<String>> watched_;
  uint64_t clock_ = 0;
};

Listings& listings() {
  static Listings all;
  return all;
}
}  // namespace

Names FolderItem::childNames() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    listings().drop(path_);
    return listFolder(path_, lastError_);
  }
  if (Names kept = listings().find(path_, st)) {
    lastError_ = 0;
    return kept;
  }
  return listings().list(path_, st, lastError_);
}

uint64_t FolderItem::listingsRead() {
  return foldersRead;
}

Integer FolderItem::Count() const {
  return Integer(childNames()->size());
}

Ref<FolderItem> FolderItem::Item(Integer index) const {
  auto names = childNames();
  if (index < 1 || size_t(index) > names->size()) return nullptr;
  return Child((*names)[size_t(index - 1)]);
}

bool FolderItem::Exists() const {
  struct stat st;
  return ::stat(path_.c_str(), &st) == 0;
}

FileStamp stampOf(const struct stat& st) {
  FileStamp s;
  s.known = true;
  s.device = uint64_t(st.st_dev);
  s.inode = uint64_t(st.st_ino);
  s.size = int64_t(st.st_size);
  s.modifiedNanoseconds = int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
  return s;
}

FileStamp FolderItem::Stamp() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0) return FileStamp();
  return stampOf(st);
}

bool FolderItem::IsFolder() const {
  struct stat st;
  return ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsPlainFile() const {
  struct stat st;
  return ::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderItem::IsReadable() const {
  return ::access(path_.c_str(), R_OK) == 0;
}

bool FolderItem::IsMissing() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) == 0) return false;
  return errno == ENOENT || errno == ENOTDIR;
}

String folderOf(const String& path) {
  size_t slash = path.rfind('/');
  return slash == String::npos ? String(".") : (slash == 0 ? String("/") : path.substr(0, slash));
}

// The file that a write through links reaches: the end of the chain, which need not exist yet (a link to
// a file still to be made). ELOOP for a chain that never ends.
Integer followLinks(const String& linkOrPath, String& path) {
  path = linkOrPath;
  struct stat lst;
  if (::lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return 0;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
    return 0;
  }
  // A link to nothing: its target is followed by hand, as far as links go.
  for (int hops = 0; hops < 40; ++hops) {
    std::vector<char> target(size_t(lst.st_size > 0 ? lst.st_size : 255) + 1);
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || size_t(n) >= target.size()) return n < 0 ? Integer(errno) : Integer(ENAMETOOLONG);
    String next(target.data(), size_t(n));
    path = next[0] == '/' ? next : folderOf(path) + "/" + next;
    if (::lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return 0;
  }
  return ELOOP;
}

bool FolderItem::FolderIsMissing() const {
  String target;
  if (followLinks(path_, target) != 0) return false;
  struct stat st;
  return ::stat(folderOf(target).c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

namespace {
String refusedForTests;
Integer refusalForTests = 0;

// The error a test's refused folder gives the path, 0 outside it.
Integer refusedForTestsAt(const String& path) {
  if (refusedForTests.empty()) return 0;
  return path == refusedForTests || path.rfind(refusedForTests + "/", 0) == 0 ? refusalForTests : 0;
}
}  // namespace

bool FolderItem::IsWriteable() const {
  return WriteError() == 0;
}

Integer FolderItem::WriteError() const {
  Integer error = 0;
  if (refusedForTestsAt(path_) != 0) {
    error = refusedForTestsAt(path_);
  } else if (Exists()) {
    error = ::access(path_.c_str(), W_OK) == 0 ? 0 : Integer(errno);
  } else {
    auto p = Parent();
    error = !p ? ENOENT : ::access(p->AbsolutePath().c_str(), W_OK) == 0 ? 0 : Integer(errno);
  }
  // A refusal is the item's last failure, which a box with no code of its own shows.
  if (error != 0) lastError_ = error;
  return error;
}

Integer FolderItem::FolderWriteError() const {
  String target;
  if (Integer e = followLinks(path_, target)) return e;
  const String folder = folderOf(target);
  if (Integer refused = refusedForTestsAt(folder)) return refused;
  // Making a file in a folder and renaming it there takes both rights on the folder.
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : Integer(errno);
}

bool FolderItem::IsOwnReadOnly() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0;
}

int64_t FolderItem::Length() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 0 : int64_t(st.st_size);
}

namespace {
// What this program changes through FolderItem shows at once, whatever the watches have read.
void dropListingsAround(const String& path) {
  listings().drop(path);
  size_t k = path.rfind('/');
  if (k != String::npos) listings().drop(k == 0 ? String("/") : path.substr(0, k));
}
}  // namespace

bool FolderItem::IsLink() const {
  struct stat st;
  return ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FolderItem::IsPlainFileHere() const {
  struct stat st;
  return ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FolderItem::ModifiedNanosecondsHere() const {
  struct stat st;
  if (::lstat(path_.c_str(), &st) != 0) return 0;
  return int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
}

bool FolderItem::KeepToOwner() {
  struct stat st;
  if (::lstat(path_.c_str(), &st) != 0) {
    lastError_ = errno;
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    lastError_ = ELOOP;
    return false;
  }
  const mode_t mode = st.st_mode & 07700;
  if ((st.st_mode & 07777) != mode && ::chmod(path_.c_str(), mode) != 0) {
    lastError_ = errno;
    return false;
  }
  lastError_ = 0;
  return true;
}

bool FolderItem::CreateAsFolder(bool ownerOnly) {
  dropListingsAround(path_);
  if (platformTesting::writeStepFailure)
    if (Integer e = platformTesting::writeStepFailure(path_, platformTesting::WriteStep::makeFolder)) {
      lastError_ = e;
      return false;
    }
  if (::mkdir(path_.c_str(), ownerOnly ? 0700 : 0755) == 0) {
    lastError_ = 0;
    return true;
  }
  lastError_ = errno;
  return false;
}

bool FolderItem::MoveTo(const Ref<FolderItem>& destination) {
  if (!destination) {
    lastError_ = EINVAL;
    return false;
  }
  if (::rename(path_.c_str(), destination->AbsolutePath().c_str()) != 0) {
    lastError_ = errno;
    return false;
  }
  lastError_ = 0;
  return true;
}

bool FolderItem::Delete() {
  // A link is removed itself, even when it points at a folder.
  struct stat st;
  bool folder = ::lstat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  dropListingsAround(path_);
  int r = folder ? ::rmdir(path_.c_str()) : ::unlink(path_.c_str());
  lastError_ = r == 0 ? 0 : errno;
  return r == 0;
}

namespace {
String readAttr(const String& path, const char* name) {
  char buf[64];
  ssize_t n = ::getxattr(path.c_str(), name, buf, sizeof buf);
  return n > 0 ? String(buf, size_t(n)) : String();
}
void writeAttr(const String& path, const char* name, const String& v) {
  (void)::setxattr(path.c_str(), name, v.data(), v.size(), 0);  // failures are ignored
}
}  // namespace

String FolderItem::MacType() const {
  return readAttr(path_, "user.mac_type");
}
String FolderItem::MacCreator() const {
  return readAttr(path_, "user.mac_creator");
}
void FolderItem::setMacType(const String& code) {
  writeAttr(path_, "user.mac_type", code);
}
void FolderItem::setMacCreator(const String& code) {
  writeAttr(path_, "user.mac_creator", code);
}

bool FolderItem::equals(const Object& other) const {
  auto o = dynamic_cast<const FolderItem*>(&other);
  return o && o->path_ == path_;
}

Ref<FolderItem> GetFolderItem(const String& path) {
  if (path.empty()) return SpecialFolder::ApplicationFolder();
  if (path[0] != '/' || path.find('\0') != String::npos) return nullptr;
  return make<FolderItem>(path);
}

namespace SpecialFolder {
Ref<FolderItem> ApplicationFolder() {
  if (!appFolderOverride.empty()) return make<FolderItem>(appFolderOverride);
  String p;
  if (QCoreApplication::instance()) {
    p = QCoreApplication::applicationDirPath().toStdString();
  } else {
    std::error_code ec;
    p = fs::read_symlink("/proc/self/exe", ec).parent_path().string();
  }
  return make<FolderItem>(p.empty() ? String("/") : p);
}

Ref<FolderItem> Preferences() {
  if (!prefsOverride.empty()) return make<FolderItem>(prefsOverride);
  return make<FolderItem>(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
}

Ref<FolderItem> Desktop() {
  if (!desktopOverride.empty()) return make<FolderItem>(desktopOverride);
  QString d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (d.isEmpty() || !QDir(d).exists()) d = QDir::homePath();
  return make<FolderItem>(d.toStdString());
}

Ref<FolderItem> Temporary() {
  if (!tempOverride.empty()) return make<FolderItem>(tempOverride);
  return make<FolderItem>(QDir::tempPath().toStdString());
}

void setApplicationFolder(const String& path) {
  appFolderOverride = path;
}
void setPreferences(const String& path) {
  prefsOverride = path;
}
void setDesktop(const String& path) {
  desktopOverride = path;
}
void setTemporary(const String& path) {
  tempOverride = path;
}
void setState(const String& path) {
  stateOverride = path;
}

bool keepWithin(const String& root) {
  if (root.empty() || root[0] != '/') return false;
  const std::pair<const char*, const char*> folders[] = {
      {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_STATE_HOME", "state"},
      {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"},   {"XDG_RUNTIME_DIR", "run"}};
  for (const auto& [variable, name] : folders) {
    const String path = cleanPath(root) + "/" + name;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return false;
    // Qt refuses a runtime folder that others may enter.
    if (std::string_view(variable) == "XDG_RUNTIME_DIR" && ::chmod(path.c_str(), 0700) != 0) return false;
    ::setenv(variable, path.c_str(), 1);
  }
  return true;
}

Ref<FolderItem> State() {
  if (!stateOverride.empty()) return make<FolderItem>(stateOverride);
  // The XDG rule itself, whatever the Qt version: an empty or relative XDG_STATE_HOME is ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return make<FolderItem>(String(state));
  return make<FolderItem>(QDir::homePath().toStdString() + "/.local/state");
}
}  // namespace SpecialFolder

void platformTesting::refuseWrites(const String& folder, Integer error) {
  refusedForTests = error != 0 ? cleanPath(folder) : String();
  refusalForTests = error;
}
