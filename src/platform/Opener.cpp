#include "platform/Opener.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <QUrl>

#include "platform/Strings.h"

namespace {
bool recording = false;
std::vector<Opener::Request> requests;

// Programs are never started from here: a file with an execute bit, or a launcher that runs one.
bool isProgram(const String& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return false;
  if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return true;
  return sameText(Right(path, 8), ".desktop");
}

bool carryOut(const String& kind, const String& target, const QUrl& url) {
  if (recording) {
    requests.push_back({kind, target});
    return true;
  }
  return QDesktopServices::openUrl(url);
}
}  // namespace

namespace Opener {
void startRecording() {
  recording = true;
  requests.clear();
}
void stopRecording() {
  recording = false;
  requests.clear();
}
bool isRecording() {
  return recording;
}
const std::vector<Request>& recorded() {
  return requests;
}
}  // namespace Opener

bool openWithSystem(const Ref<FolderItem>& item) {
  if (!item || !item->Exists()) return false;
  const String& path = item->AbsolutePath();
  if (isProgram(path)) return false;
  return carryOut("file", path, QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool ShowURL(const String& url) {
  QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid()) return false;
  String scheme = u.scheme().toLower().toStdString();
  if (scheme == "http" || scheme == "https") {
    if (u.host().isEmpty()) return false;
  } else if (scheme != "mailto") {
    return false;
  }
  return carryOut("url", url, u);
}
