/*
 * Starts HTTP downloads and passes what the socket reports to one receiver. Both downloadThis
 * forms store that receiver in whotocall before calling Get, and the event handlers read it from
 * there, doing nothing more for a nil one.
 */
#include "app/downloadManager.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

void downloadManager::PageReceived(const String& url, Integer httpStatus, const InternetHeaders&,
                                   const String& content) {
  trace::put("downloadManager page " + Str(httpStatus) + " [" + url + "]");
  // The receiver may start the next download from its answer.
  Ref<downloadNotifiable> receiver = whotocall;
  // The local reference still holds this receiver if its answer replaces whotocall during the
  // call.
  if (receiver) receiver->downloadComplete(url, content, httpStatus);
}

void downloadManager::Error(Integer code) {
  trace::put("downloadManager error " + Str(code));
  Ref<downloadNotifiable> receiver = whotocall;
  if (receiver) receiver->error(code);
}

void downloadManager::ReceiveProgress(Integer bytesReceived, Integer totalBytes, const String& newData) {
  Ref<downloadNotifiable> receiver = whotocall;
  if (receiver) receiver->downloadProgress(bytesReceived, totalBytes, newData);
}

void downloadManager::DownloadComplete(const String& url, Integer httpStatus, const InternetHeaders&,
                                       const Ref<FolderItem>&) {
  trace::put("downloadManager file " + Str(httpStatus) + " [" + url + "]");
  Ref<downloadNotifiable> receiver = whotocall;
  // The content is passed empty because the body went to the file; the receiver judges by the
  // status.
  if (receiver) receiver->downloadComplete(url, String(), httpStatus);
}

bool downloadManager::SendProgress(Integer, Integer) {
  return false;
}

// For example "a.txt" passes the name test, while "b/a.txt" gives nil before any folder is looked
// up.
Ref<FolderItem> downloadManager::downloadThis(const Ref<downloadNotifiable>& receiver, const String& url,
                                              const String& fileName) {
  whotocall = receiver;
  // The name is the file's own, never a way into another folder.
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != String::npos ||
      fileName.find('\0') != String::npos)
    return nullptr;
  // A folder set earlier is kept; a nil one is looked up again at the next call.
  if (!downloadFolder) downloadFolder = SpecialFolder::Desktop();
  Ref<FolderItem> file = downloadFolder ? downloadFolder->Child(fileName) : nullptr;
  if (!file || file->Exists()) return nullptr;
  Get(url, file);
  return file;
}

void downloadManager::downloadThis(const Ref<downloadNotifiable>& receiver, const String& url) {
  whotocall = receiver;
  Get(url);
}
