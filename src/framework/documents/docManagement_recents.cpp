// The recent files ("recents.txt": absolute paths joined by "|", oldest first) and the planner saved last
// ("lastAgenda.txt": its absolute path), both in the preferences folder.

#include "foundation/dialogUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/menuManagement.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/utf8textfile.h"

namespace docManagement {

namespace {
const char* const recentsName = "recents.txt";
const char* const lastAgendaName = "lastAgenda.txt";
// The most paths written to "recents.txt".
constexpr size_t recentsKept = 10;

// The item of that name in the preferences folder; nil without the folder.
Ref<FolderItem> preferencesItem(const String& name) {
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  return prefs ? prefs->Child(name) : nullptr;
}

// The file at an absolute path (which need not exist); nil for an empty or relative path.
Ref<FolderItem> resolvePath(const String& path) {
  if (path.empty()) return nullptr;
  return GetFolderItem(path);
}

// A file written by hand may end with a line end: it is not part of the path.
String withoutLineEnd(String text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

String readWhole(const Ref<FolderItem>& file) {
  utf8textfile t(file);
  t.readData(false);
  return t.data;
}

void writeWhole(const Ref<FolderItem>& file, const String& text) {
  utf8textfile t(file);
  t.data = text;
  t.write();
}
}  // namespace

void docRecentInit() {
  Ref<FolderItem> item = preferencesItem(recentsName);
  if (!item || item->LastErrorCode() != 0 || !item->Exists()) return;
  recentList.clear();
  const String text = withoutLineEnd(readWhole(item));
  bool anyPart = false;
  for (const String& part : Split(text, "|")) {
    if (part.empty()) continue;
    anyPart = true;
    if (Ref<FolderItem> f = resolvePath(part)) recentList.push_back(f);
    Wait::backgroundYield();
  }
  if (anyPart) menuManagement::initRecentMenuItems(recentList);
}

void docRecentRegister(const Ref<FolderItem>& file) {
  if (!file) return;
  for (const auto& f : recentList) {
    if (f->equals(*file)) {
      trace::put("<docRecentRegister> listed already: " + file->AbsolutePath());
      return;
    }
  }
  recentList.push_back(file);
  menuManagement::addRecentMenuItem(file, Integer(recentList.size()));
  trace::put("<docRecentRegister> " + file->AbsolutePath());
}

bool docRecentOpen(const Ref<FolderItem>& file) {
  if (!file) return true;
  if (file->Exists()) {
    documentOpen(file, -1);
  } else {
    dialogUtils::queryDlogNotFound(file, 1);
  }
  return true;
}

void docRecentSave() {
  if (recentList.empty()) return;
  Ref<FolderItem> item = preferencesItem(recentsName);
  if (!item) return;
  std::vector<String> paths;
  for (const auto& f : recentList) {
    // "|" separates the paths: a path holding one would come back as two.
    if (f->Exists() && f->AbsolutePath().find('|') == String::npos) paths.push_back(f->AbsolutePath());
    Wait::backgroundYield();
  }
  if (paths.empty()) return;
  const size_t from = paths.size() > recentsKept ? paths.size() - recentsKept : 0;
  writeWhole(item, Join(std::vector<String>(paths.begin() + std::ptrdiff_t(from), paths.end()), "|"));
}

void trackAgendaSave(const Ref<FolderItem>& file, bool saved) {
  // A failed save must not become the planner opened at the next start.
  if (!saved || !file) return;
  Ref<FolderItem> item = preferencesItem(lastAgendaName);
  if (!item) {
    trace::put("<trackAgendaSave> no preferences folder");
    return;
  }
  if (item->LastErrorCode() != 0) trace::put("<trackAgendaSave> error " + Str(item->LastErrorCode()));
  writeWhole(item, file->AbsolutePath());
}

Ref<FolderItem> trackAgendaLoad() {
  Ref<FolderItem> item = preferencesItem(lastAgendaName);
  if (!item || item->LastErrorCode() != 0 || !item->Exists()) return nullptr;
  Ref<FolderItem> f = resolvePath(withoutLineEnd(readWhole(item)));
  if (!f || !f->Exists()) return nullptr;
  const Ref<FileType>& planner = documentPreferredType[1];
  if (!planner || !sameText(FileType::TypeOf(f), planner->Name)) return nullptr;
  return f;
}

}  // namespace docManagement
