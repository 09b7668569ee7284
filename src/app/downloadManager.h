#pragma once
// The application's one HTTP socket: it runs one download at a time and hands its outcome to the
// receiver that asked for it.

#include "app/downloadNotifiable.h"
#include "platform/HTTPSocket.h"

class downloadManager : public HTTPSocket {
 public:
  // The receiver of the current download.
  Ref<downloadNotifiable> whotocall;
  // Where downloads into files go: the desktop once first needed.
  Ref<FolderItem> downloadFolder;

  void PageReceived(const String& url, Integer httpStatus, const InternetHeaders& headers,
                    const String& content) override;
  void Error(Integer code) override;
  void ReceiveProgress(Integer bytesReceived, Integer totalBytes, const String& newData) override;
  void DownloadComplete(const String& url, Integer httpStatus, const InternetHeaders& headers,
                        const Ref<FolderItem>& file) override;
  bool SendProgress(Integer bytesSent, Integer bytesLeft) override;

  // Into the download folder under fileName, which must be a plain name of a file that does not exist
  // yet: otherwise nothing starts and the answer is nil. The file, when the download started.
  Ref<FolderItem> downloadThis(const Ref<downloadNotifiable>& receiver, const String& url,
                               const String& fileName);
  // A page.
  void downloadThis(const Ref<downloadNotifiable>& receiver, const String& url);
};
