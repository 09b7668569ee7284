#pragma once
// The receiver of a download's outcome: the page (or, for a download into a file, its status only), the
// progress, or a transport error.

#include "platform/Object.h"

class downloadNotifiable {
 public:
  virtual ~downloadNotifiable() = default;
  virtual void downloadComplete(const String& url, const String& content, Integer httpStatus) = 0;
  virtual void downloadProgress(Integer bytesReceived, Integer totalBytes, const String& newData) = 0;
  virtual void error(Integer code) = 0;
};
