/*
 * Runs one HTTP GET at a time over Qt's network classes and turns its signals into the socket's
 * virtual events. Get clears the previous request, checks the address, opens the target file if
 * there is one, and connects the new reply; chunks then gather in memory or in the file until the
 * finished signal or a failure ends the request. Each ending calls drop before its closing event,
 * so a handler finds the socket idle and may start another Get. Handlers run inside deliver, whose
 * count tells the destructor whether Qt objects may be deleted at once.
 */
#include "platform/HTTPSocket.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "platform/Application.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"

namespace {
std::optional<bool> connectedForTests;
// Events being delivered: a socket dropped from inside one of its own events must leave its Qt objects to
// the event loop, since Qt is still inside their signals.
int deliveringEvents = 0;

// The count is global and can nest: an event of one socket may run code that delivers another's.
template <class F>
void deliver(const char* where, F&& f) {
  ++deliveringEvents;
  guardedCall(where, std::forward<F>(f));
  --deliveringEvents;
}

// The length is passed along, so zero bytes inside a body do not end the string.
String bytesOf(const QByteArray& b) {
  return String(b.constData(), size_t(b.size()));
}
}  // namespace

// A linear search in arrival order, so with two headers of one name the earlier one wins.
String InternetHeaders::Value(const String& name) const {
  for (const auto& [key, value] : entries)
    if (sameText(key, name)) return value;
  return String();
}

struct HTTPSocket::Impl {
  QNetworkAccessManager* manager = nullptr;
  QPointer<QNetworkReply> reply;
  QTimer* deadline = nullptr;
  QByteArray body;
  qint64 received = 0;
  String url;
  // The file form writes here; nil for a page.
  Ref<FolderItem> fileItem;
  std::unique_ptr<QFile> file;
  // Counts the requests, so that a late report of an earlier one is dropped.
  uint64_t generation = 0;

  // Forgets the running request without reporting anything for it.
  void drop(bool removeFile) {
    // Makes any failure still queued by Get stale, since it compares this number when it runs.
    ++generation;
    if (deadline) deadline->stop();
    if (reply) {
      QNetworkReply* r = reply;
      // Cleared and disconnected before abort, because abort emits finished at once and would
      // otherwise come back into the handlers below.
      reply = nullptr;
      QObject::disconnect(r, nullptr, nullptr, nullptr);
      r->abort();
      r->deleteLater();
    }
    if (file) {
      file->close();
      // A partial download is no file of the user's.
      if (removeFile) file->remove();
      file.reset();
    }
    body.clear();
    received = 0;
  }
};

HTTPSocket::HTTPSocket() : impl_(std::make_unique<Impl>()) {
  impl_->manager = new QNetworkAccessManager();
  impl_->deadline = new QTimer();
  impl_->deadline->setSingleShot(true);
  QObject::connect(impl_->deadline, &QTimer::timeout, [this] {
    deliver("HTTPSocket.Error", [this] {
      impl_->drop(true);
      Error(errorTimeout);
    });
  });
}

HTTPSocket::~HTTPSocket() {
  impl_->drop(true);
  impl_->deadline->disconnect();
  // Inside an event the timer or manager may still be on the call stack, so deletion waits for the
  // event loop.
  if (deliveringEvents > 0) {
    impl_->deadline->deleteLater();
    impl_->manager->deleteLater();
  } else {
    delete impl_->deadline;
    delete impl_->manager;
  }
}

void HTTPSocket::Get(const String& url) {
  Get(url, nullptr);
}

void HTTPSocket::Get(const String& url, const Ref<FolderItem>& target) {
  impl_->drop(true);
  impl_->url = url;
  impl_->fileItem = target;
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const bool web = address.isValid() && !address.host().isEmpty() &&
                   (address.scheme() == "http" || address.scheme() == "https");
  if (target) {
    auto f = std::make_unique<QFile>(QString::fromStdString(target->AbsolutePath()));
    // The address is tested first, so a bad one creates no file. NewOnly makes open fail on an
    // existing file, which never reaches impl_->file and so is never removed by drop.
    if (!web || !f->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // Reported from the event loop, as every other outcome.
      const uint64_t request = impl_->generation;
      QTimer::singleShot(0, impl_->manager, [this, web, request] {
        if (impl_->generation != request) return;
        deliver("HTTPSocket.Error", [this, web] { Error(web ? errorFile : errorBadAddress); });
      });
      return;
    }
    impl_->file = std::move(f);
  } else if (!web) {
    const uint64_t request = impl_->generation;
    QTimer::singleShot(0, impl_->manager, [this, request] {
      if (impl_->generation != request) return;
      deliver("HTTPSocket.Error", [this] { Error(errorBadAddress); });
    });
    return;
  }

  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = impl_->manager->get(request);
  impl_->reply = reply;
  // A timeout of zero or less becomes one millisecond.
  impl_->deadline->start(transferTimeout < 1 ? 1 : transferTimeout);

  QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
    deliver("HTTPSocket.ReceiveProgress", [this, reply] {
      if (impl_->reply != reply) return;
      // Without a Content-Length header this is 0, which handlers receive as the total.
      const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
      const QByteArray chunk = reply->readAll();
      impl_->received += chunk.size();
      // An announced length over the limit fails at the first chunk, before the rest is read. With
      // the default limit, 1048576 bytes pass and 1048577 fail.
      if (impl_->received > maxBodyBytes || total > maxBodyBytes) {
        impl_->drop(true);
        Error(errorTooLarge);
        return;
      }
      if (impl_->file) {
        // A short count or -1 means the disk refused data; the partial file is removed.
        if (impl_->file->write(chunk) != chunk.size()) {
          impl_->drop(true);
          Error(errorFile);
          return;
        }
      } else {
        impl_->body.append(chunk);
      }
      ReceiveProgress(Integer(impl_->received), Integer(total), bytesOf(chunk));
    });
  });
  // Qt gives a total of -1 when it is unknown, which leaves 0; 300 sent of 1000 leaves 700.
  QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64 total) {
    deliver("HTTPSocket.SendProgress",
            [&] { SendProgress(Integer(sent), Integer(total > sent ? total - sent : 0)); });
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
    deliver("HTTPSocket.PageReceived", [this, reply] {
      if (impl_->reply != reply) return;
      // Whatever is still unread belongs to the body.
      const QByteArray rest = reply->readAll();
      impl_->received += rest.size();
      if (impl_->received > maxBodyBytes) {
        impl_->drop(true);
        Error(errorTooLarge);
        return;
      }
      const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
      // The status is tested rather than error(), since Qt also sets an error for answers such as
      // 404. Without a status, the code is Qt's own number, except for a time-out.
      if (!status.isValid()) {
        const Integer code =
            reply->error() == QNetworkReply::TimeoutError ? errorTimeout : Integer(reply->error());
        impl_->drop(true);
        Error(code);
        return;
      }
      InternetHeaders headers;
      for (const auto& [name, value] : reply->rawHeaderPairs())
        headers.entries.emplace_back(bytesOf(name), bytesOf(value));
      const String url = impl_->url;
      const Integer httpStatus = status.toInt();
      if (impl_->file) {
        if (!rest.isEmpty() && impl_->file->write(rest) != rest.size()) {
          impl_->drop(true);
          Error(errorFile);
          return;
        }
        impl_->file->close();
        impl_->file.reset();
        // Taken out before the event, so that a Get made by the handler can set its own target.
        Ref<FolderItem> target = impl_->fileItem;
        impl_->fileItem = nullptr;
        impl_->drop(false);
        DownloadComplete(url, httpStatus, headers, target);
        return;
      }
      impl_->body.append(rest);
      // Copied before drop empties the body. The event comes last, as the handler may destroy the
      // socket.
      const String content = bytesOf(impl_->body);
      impl_->drop(false);
      PageReceived(url, httpStatus, headers, content);
    });
  });
}

void HTTPSocket::Disconnect() {
  impl_->drop(true);
}

// Also false while a bad address or file failure is still queued, as no reply exists then.
bool HTTPSocket::isBusy() const {
  return impl_->reply != nullptr;
}

bool HTTPSocket::IsConnected() {
  if (connectedForTests) return *connectedForTests;
  // Loads a backend on first use. Only a definite Disconnected answers false; an unknown or
  // local-only reachability counts as connected.
  if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
  QNetworkInformation* info = QNetworkInformation::instance();
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return true;
  return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// Overrides the system's answer for every socket until clearConnected.
void platformTesting::setConnected(bool connected) {
  connectedForTests = connected;
}

void platformTesting::clearConnected() {
  connectedForTests.reset();
}

// The base events do nothing, so a subclass overrides just those it needs.
void HTTPSocket::PageReceived(const String&, Integer, const InternetHeaders&, const String&) {}
void HTTPSocket::DownloadComplete(const String&, Integer, const InternetHeaders&, const Ref<FolderItem>&) {}
void HTTPSocket::Error(Integer) {}
void HTTPSocket::ReceiveProgress(Integer, Integer, const String&) {}
bool HTTPSocket::SendProgress(Integer, Integer) {
  return false;
}
