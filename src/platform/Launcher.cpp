/*
 * Hands an existing item's absolute path to a replaceable opener function, by default the
 * desktop's own, after turning away missing items and executable files.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
bool systemOpener(const String& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::function<bool(const String&)>& opener() {
  static std::function<bool(const String&)> f = systemOpener;
  return f;
}
}  // namespace

namespace Launcher {
bool launchFile(const Ref<FolderItem>& item) {
  if (!item || !item->Exists()) return false;
  QFileInfo info(QString::fromStdString(item->AbsolutePath()));
  // Folders commonly carry the execute permission too, so the test spares them.
  if (!info.isDir() && info.isExecutable()) return false;
  return opener()(item->AbsolutePath());
}

void setOpener(std::function<bool(const String& path)> f) {
  opener() = f ? std::move(f) : systemOpener;
}
}  // namespace Launcher
