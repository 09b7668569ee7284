#include "platform/FolderItem.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/Strings.h"

namespace fs = std::filesystem;

namespace {
String cleanPath(const String& p) {
  if (p.empty()) return p;
  String s = fs::path(p).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

String appFolderOverride, prefsOverride, desktopOverride, tempOverride;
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

std::vector<String> FolderItem::childNames() const {
  std::vector<String> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    String n = it->path().filename().string();
    if (!n.empty() && n[0] != '.') names.push_back(n);
  }
  lastError_ = ec ? ec.value() : 0;
  std::stable_sort(names.begin(), names.end(),
                   [](const String& a, const String& b) { return compareText(a, b) < 0; });
  return names;
}

Integer FolderItem::Count() const {
  return Integer(childNames().size());
}

Ref<FolderItem> FolderItem::Item(Integer index) const {
  auto names = childNames();
  if (index < 1 || size_t(index) > names.size()) return nullptr;
  return Child(names[size_t(index - 1)]);
}

bool FolderItem::Exists() const {
  struct stat st;
  return ::stat(path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const {
  struct stat st;
  return ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsReadable() const {
  return ::access(path_.c_str(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const {
  if (Exists()) return ::access(path_.c_str(), W_OK) == 0;
  auto p = Parent();
  return p && ::access(p->AbsolutePath().c_str(), W_OK) == 0;
}

int64_t FolderItem::Length() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 0 : int64_t(st.st_size);
}

bool FolderItem::CreateAsFolder() {
  if (::mkdir(path_.c_str(), 0755) == 0) {
    lastError_ = 0;
    return true;
  }
  lastError_ = errno;
  return false;
}

bool FolderItem::Delete() {
  // A link is removed itself, even when it points at a folder.
  struct stat st;
  bool folder = ::lstat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
}  // namespace SpecialFolder
