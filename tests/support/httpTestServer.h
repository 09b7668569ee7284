#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of the web requests: it reads each request's head, records
// its target and answers with the bytes the test gave (or holds the connection open without ending it).
// Nothing ever leaves the machine.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"

class HttpTestServer {
 public:
  // The whole answer, head and body, sent once the request's head has arrived.
  String reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  // Keep the connection open after the answer instead of closing it.
  bool hold = false;
  // The targets of the requests, in order ("/path?query").
  std::vector<String> targets;

  HttpTestServer() : server_(std::make_unique<QTcpServer>()) {
    EXPECT_TRUE(server_->listen(QHostAddress::LocalHost, 0));
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] { accept(); });
  }
  ~HttpTestServer() {
    for (auto& c : clients_)
      if (c) c->abort();
    server_->close();
  }
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return server_->serverPort(); }
  String url(const String& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }

  // A status line, a length and a body.
  static String answer(const String& body, int status = 200, const String& extraHeaders = String()) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: text/plain\r\n" + extraHeaders +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

  // A port on which nothing listens.
  static int closedPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    int p = probe.serverPort();
    probe.close();
    return p;
  }

 private:
  void accept() {
    while (QTcpSocket* c = server_->nextPendingConnection()) {
      clients_.push_back(c);
      auto head = std::make_shared<QByteArray>();
      QObject::connect(c, &QTcpSocket::readyRead, c, [this, c, head] {
        head->append(c->readAll());
        const qsizetype end = head->indexOf("\r\n\r\n");
        if (end < 0 || head->isEmpty()) return;
        const QList<QByteArray> first = head->left(head->indexOf("\r\n")).split(' ');
        targets.push_back(first.size() > 1 ? first[1].toStdString() : String());
        head->clear();
        c->write(reply.data(), qint64(reply.size()));
        if (!hold) c->disconnectFromHost();
      });
      QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
    }
  }
  std::unique_ptr<QTcpServer> server_;
  std::vector<QPointer<QTcpSocket>> clients_;
};

// Runs the event loop until done() holds; false when it still does not after a generous bound (a fault:
// the tests' time-outs are far shorter).
inline bool runEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 20000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}
