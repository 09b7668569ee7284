#pragma once
// The framework's HTTP client socket: an asynchronous GET of a page or into a file, whose outcome comes
// back later as events on the event thread. Any answer with an HTTP status is a page (a 404 too); only a
// transport failure (no connection, a time-out, a body over the limit) is an error. Redirects are not
// followed: a page answers at its own address.

#include <memory>
#include <utility>
#include <vector>

#include "platform/FolderItem.h"

// The header lines of an answer, in their order.
class InternetHeaders {
 public:
  std::vector<std::pair<String, String>> entries;
  // The first value of that name (compared case-blind); empty when none.
  String Value(const String& name) const;
  Integer Count() const { return Integer(entries.size()); }
};

class HTTPSocket : public Object {
 public:
  // Codes of Error that do not come from the connection itself.
  static constexpr Integer errorTimeout = 1001;
  static constexpr Integer errorTooLarge = 1002;
  static constexpr Integer errorBadAddress = 1003;
  static constexpr Integer errorFile = 1004;

  HTTPSocket();
  ~HTTPSocket() override;

  // A new request drops the one still running (which then reports nothing).
  void Get(const String& url);
  // Into that file, which is made new: an existing file is left alone and the request ends in Error.
  void Get(const String& url, const Ref<FolderItem>& file);
  // Drops the running request; nothing is reported for it.
  void Disconnect();
  bool isBusy() const;

  // The event loop keeps running while a request waits; kept for callers that set it.
  bool yield = false;
  // Milliseconds without any progress after which the request fails; tests shorten it.
  Integer transferTimeout = 30000;
  // The largest body read; a longer one fails the request.
  Integer maxBodyBytes = 1024 * 1024;

  // Whether the system says the network can be reached; true when it cannot tell.
  static bool IsConnected();

  // --- events, on the event thread
  virtual void PageReceived(const String& url, Integer httpStatus, const InternetHeaders& headers,
                            const String& content);
  virtual void DownloadComplete(const String& url, Integer httpStatus, const InternetHeaders& headers,
                                const Ref<FolderItem>& file);
  virtual void Error(Integer code);
  virtual void ReceiveProgress(Integer bytesReceived, Integer totalBytes, const String& newData);
  // Answering true would stop the sending; the base answers false.
  virtual bool SendProgress(Integer bytesSent, Integer bytesLeft);

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
