#include "platform/Opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <string_view>

#include "platform/Application.h"
#include "platform/Strings.h"

namespace {
bool recording = false;
Opener::Answer recordedAnswer = Opener::Answer::Opens;
std::vector<Opener::Request> requests;

// The first bytes of a file, enough to tell a program.
String fileStart(const String& path, size_t n) {
  String bytes(n, '\0');
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return String();
  ssize_t got = ::read(fd, bytes.data(), n);
  ::close(fd);
  bytes.resize(got > 0 ? size_t(got) : 0);
  return bytes;
}

bool startsWith(const String& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// A desktop launcher runs the command it names, whatever its permissions.
bool isLauncher(const String& path, const String& start) {
  if (sameText(Right(path, 8), ".desktop")) return true;
  size_t i = 0;
  while (i < start.size()) {  // comments and blank lines may come first
    if (start[i] == '#') {
      size_t eol = start.find('\n', i);
      if (eol == String::npos) return false;
      i = eol + 1;
    } else if (start[i] == '\n' || start[i] == '\r' || start[i] == ' ' || start[i] == '\t') {
      ++i;
    } else {
      break;
    }
  }
  return start.compare(i, 15, "[Desktop Entry]") == 0;
}

// Programs are never started from here: a launcher, or an executable file whose content is a program (a
// binary or a script). A document copied with an execute bit (a PDF from a USB stick) still opens.
bool isProgram(const String& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return false;
  const String start = fileStart(path, 4096);
  if (isLauncher(path, start)) return true;
  if (!(st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))) return false;
  return startsWith(start,
                    "\x7F"
                    "ELF") ||
         startsWith(start, "#!");
}

bool carryOut(const String& kind, const String& target, const QUrl& url, std::function<void()> failed = {}) {
  if (recording) {
    requests.push_back({kind, target});
    if (recordedAnswer == Opener::Answer::Refuses) return false;
    if (recordedAnswer == Opener::Answer::FailsLater && failed && QCoreApplication::instance())
      QTimer::singleShot(0, QCoreApplication::instance(),
                         [failed = std::move(failed)] { guardedCall("opener answer", failed); });
    return true;
  }
  return QDesktopServices::openUrl(url);
}

// The desktop's opener, run as a program of its own so that its answer is heard: it ends with a failure
// when no program reads the file. It may stay until the program it started ends, so it is never stopped
// by this side, not even when the application quits.
bool openAndHear(const String& path, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({QString::fromStdString(path)});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted(2000)) {
    delete process;
    return false;
  }
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (code != 0 || status != QProcess::NormalExit) guardedCall("opener answer", failed);
                   });
  return true;
}
}  // namespace

namespace Opener {
void startRecording(Answer answer) {
  recording = true;
  recordedAnswer = answer;
  requests.clear();
}
void stopRecording() {
  recording = false;
  recordedAnswer = Answer::Opens;
  requests.clear();
}
bool isRecording() {
  return recording;
}
const std::vector<Request>& recorded() {
  return requests;
}
}  // namespace Opener

bool openWithSystem(const Ref<FolderItem>& item, std::function<void()> failed) {
  if (!item || !item->Exists()) return false;
  const String& path = item->AbsolutePath();
  if (isProgram(path)) return false;
  if (failed && !recording) return openAndHear(path, std::move(failed));
  return carryOut("file", path, QUrl::fromLocalFile(QString::fromStdString(path)), std::move(failed));
}

bool isLinkableURL(const String& url) {
  QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid()) return false;
  String scheme = u.scheme().toLower().toStdString();
  if (scheme == "http" || scheme == "https") return !u.host().isEmpty();
  return scheme == "mailto";
}

bool ShowURL(const String& url) {
  if (!isLinkableURL(url)) return false;
  return carryOut("url", url, QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool isLinkableFile(const Ref<FolderItem>& item) {
  if (!item || !item->Exists() || item->IsFolder()) return false;
  const String& path = item->AbsolutePath();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (sameText(Right(path, 4), ".vyx") || sameText(Right(path, 5), ".agda")) return true;
  const String start = fileStart(path, 4096);
  if (isLauncher(path, start)) return false;
  if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return false;
  return !startsWith(start, "#!");
}
