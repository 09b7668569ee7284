#pragma once
// Asks the version page of the web whether a newer version exists, through the application's socket, and
// keeps the phase of that one check for the whole run.

#include <vector>

#include "app/downloadNotifiable.h"

class versionChecker : public Object, public downloadNotifiable {
 public:
  // 0 not started, 1 request sent, 2 answer received and read, 3 failed (an error, or a status of 300 or
  // more). Never goes back: one run asks the page at most once successfully.
  Integer inProcess_0not_1progress_2finish = 0;
  // Whether the answer is shown also when no update is needed (a check the user asked for).
  bool sorryWindowDisplay = false;
  // The version page; empty for the build's address of the language. Only code sets it (tests point it at
  // their own server).
  String versionPageAddress;

  void readVersionFromSite(bool showIfCurrent);
  void downloadComplete(const String& url, const String& content, Integer httpStatus) override;
  void downloadProgress(Integer bytesReceived, Integer totalBytes, const String& newData) override;
  void error(Integer code) override;
  Integer currentPhase() const { return inProcess_0not_1progress_2finish; }

  // The page's address with the platform and the running version as its query, both percent-encoded.
  String requestAddress() const;
  // The lines of an answer: split at CR LF when it holds one, else at LF, else at CR.
  static std::vector<String> replyLines(const String& content);
};
