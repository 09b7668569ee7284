// The HTTP socket against a server of the test's own on 127.0.0.1: pages with any status, transport
// failures, the time-out, the body limit, redirects not followed, and the file form that never
// overwrites.
#include <gtest/gtest.h>

#include "platform/HTTPSocket.h"
#include "platform/testing/platformTesting.h"
#include "support/httpTestServer.h"
#include "support/testSupport.h"

namespace {
// Runs HTTPSocket against a local server and checks what it reports through its event overrides.
// RecordingSocket stores each finished page, download or error, and the tests read those lists
// afterwards. A test sets the server's reply, calls Get, then runs the event loop until ended() is
// true, since results arrive as events. The lists and the server's targets build up over a test,
// so one that sends several requests clears what it is about to wait on. afterEvent runs last in a
// handler, so it may release the socket.
class RecordingSocket : public HTTPSocket {
 public:
  struct Page {
    String url;
    Integer status = 0;
    String content;
    String contentType;
    // Null for a page held in memory; set only by DownloadComplete, which leaves content and
    // contentType empty.
    Ref<FolderItem> file;
  };
  std::vector<Page> pages;
  std::vector<Integer> errors;
  Integer progressBytes = 0;
  std::function<void()> afterEvent;

  void PageReceived(const String& url, Integer status, const InternetHeaders& headers,
                    const String& content) override {
    pages.push_back({url, status, content, headers.Value("content-type"), nullptr});
    if (afterEvent) afterEvent();
  }
  void DownloadComplete(const String& url, Integer status, const InternetHeaders&,
                        const Ref<FolderItem>& file) override {
    pages.push_back({url, status, String(), String(), file});
    if (afterEvent) afterEvent();
  }
  void Error(Integer code) override {
    errors.push_back(code);
    if (afterEvent) afterEvent();
  }
  void ReceiveProgress(Integer received, Integer, const String&) override { progressBytes = received; }
  // True once either list holds something, so an entry left from an earlier request ends the next
  // wait at once. Progress does not count as an end.
  bool ended() const { return !pages.empty() || !errors.empty(); }
};

class SocketRequests : public ::testing::Test {
 protected:
  HttpTestServer server;
  Ref<RecordingSocket> socket = make<RecordingSocket>();
  // A failed wait leaves only this helper, not the calling test, so callers still check the list
  // sizes before indexing.
  void getAndWait(const String& url) {
    socket->Get(url);
    ASSERT_TRUE(runEventsUntil([this] { return socket->ended(); }));
  }
};
}  // namespace

TEST_F(SocketRequests, AnyAnswerWithAStatusIsAPage) {
  struct Case {
    int status;
    String body;
  };
  // The line break inside the first body must arrive unchanged, and the empty 500 must still come
  // as a page, not an error.
  for (const Case& c : {Case{200, "1.3.0\r\nfix A"}, Case{404, "<h1>gone</h1>"}, Case{500, ""}}) {
    SCOPED_TRACE(c.status);
    socket->pages.clear();
    server.reply = HttpTestServer::answer(c.body, c.status);
    getAndWait(server.url("/page.php?P=Linux"));
    ASSERT_EQ(socket->pages.size(), 1u);
    EXPECT_TRUE(socket->errors.empty());
    EXPECT_EQ(socket->pages[0].status, c.status);
    EXPECT_EQ(socket->pages[0].content, c.body);
    EXPECT_EQ(socket->pages[0].contentType, "text/plain");
    EXPECT_EQ(socket->pages[0].url, server.url("/page.php?P=Linux"));
    EXPECT_FALSE(socket->isBusy());
  }
  // targets is not cleared in the loop, so three cases give three entries: one request each, with
  // the query string kept.
  EXPECT_EQ(server.targets, std::vector<String>(3, "/page.php?P=Linux"));
}

TEST_F(SocketRequests, ARedirectIsReportedAndNotFollowed) {
  // Names under .invalid never resolve, so following the redirect would end in an error instead of
  // the 302 page checked below.
  server.reply = HttpTestServer::answer("", 302, "Location: http://example.invalid/evil\r\n");
  getAndWait(server.url("/v"));
  ASSERT_EQ(socket->pages.size(), 1u);
  EXPECT_EQ(socket->pages[0].status, 302);
  EXPECT_EQ(server.targets.size(), 1u);
}

TEST_F(SocketRequests, TransportFailuresAreErrors) {
  // Nothing listens.
  getAndWait("http://127.0.0.1:" + std::to_string(HttpTestServer::closedPort()) + "/v");
  EXPECT_TRUE(socket->pages.empty());
  ASSERT_EQ(socket->errors.size(), 1u);

  // Not a web address: refused before anything is sent.
  for (const String& bad :
       {String(), String("ftp://127.0.0.1/v"), String("file:///etc/passwd"), String("http://")}) {
    SCOPED_TRACE(bad);
    socket->errors.clear();
    getAndWait(bad);
    EXPECT_EQ(socket->errors, std::vector<Integer>{HTTPSocket::errorBadAddress});
  }
  // Covers both halves: neither the closed port nor a refused address reached this server.
  EXPECT_TRUE(server.targets.empty());
}

TEST_F(SocketRequests, AnAnswerThatNeverEndsTimesOut) {
  // The header promises 100000 bytes and only 7 follow, so the body stays incomplete and no page
  // may be reported.
  server.reply = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n1.3.0\r\n";
  server.hold = true;
  socket->transferTimeout = 150;
  getAndWait(server.url("/v"));
  EXPECT_TRUE(socket->pages.empty());
  EXPECT_EQ(socket->errors, std::vector<Integer>{HTTPSocket::errorTimeout});
  EXPECT_FALSE(socket->isBusy());
}

TEST_F(SocketRequests, ABodyOverTheLimitFails) {
  // Declared too long, and too long without a declared length.
  const String big(10 * 1024 * 1024, 'x');
  for (const String& reply :
       {HttpTestServer::answer(big), "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big}) {
    // Without this the second reply would be judged by the first one's error.
    socket->errors.clear();
    server.reply = reply;
    getAndWait(server.url("/v"));
    EXPECT_TRUE(socket->pages.empty());
    EXPECT_EQ(socket->errors, std::vector<Integer>{HTTPSocket::errorTooLarge});
    EXPECT_LE(socket->progressBytes, socket->maxBodyBytes);
  }
}

TEST_F(SocketRequests, ASocketMayBeDroppedFromItsOwnEvent) {
  server.reply = HttpTestServer::answer("ok");
  bool ended = false;
  socket->afterEvent = [&] {
    // Set before the release, which may destroy this closure along with the socket. The wait uses
    // this local because socket is null by then.
    ended = true;
    socket = nullptr;
  };
  socket->Get(server.url("/v"));
  ASSERT_TRUE(runEventsUntil([&] { return ended; }));
  EXPECT_FALSE(socket);
}

TEST_F(SocketRequests, ANewRequestDropsTheRunningOne) {
  server.reply = HttpTestServer::answer("second");
  // This address alone would give errorBadAddress. The second Get comes before the event loop
  // runs, so that error must never be delivered.
  socket->Get("not an address");
  socket->Get(server.url("/v"));
  ASSERT_TRUE(runEventsUntil([this] { return socket->ended(); }));
  EXPECT_TRUE(socket->errors.empty());
  ASSERT_EQ(socket->pages.size(), 1u);
  EXPECT_EQ(socket->pages[0].content, "second");
}

TEST_F(SocketRequests, ConnectedCanBeSetForTests) {
  platformTesting::setConnected(false);
  EXPECT_FALSE(HTTPSocket::IsConnected());
  platformTesting::setConnected(true);
  EXPECT_TRUE(HTTPSocket::IsConnected());
  // The checks above are EXPECTs, so this is reached even when one fails and the forced state does
  // not carry over into later tests.
  platformTesting::clearConnected();
}

namespace {
class SocketFiles : public FolderTest {
 protected:
  HttpTestServer server;
  Ref<RecordingSocket> socket = make<RecordingSocket>();
};
}  // namespace

TEST_F(SocketFiles, TheFileFormWritesANewFileOnly) {
  server.reply = HttpTestServer::answer("file body");
  auto target = appFolder()->Child("got.txt");
  socket->Get(server.url("/f"), target);
  ASSERT_TRUE(runEventsUntil([this] { return socket->ended(); }));
  ASSERT_EQ(socket->pages.size(), 1u);
  EXPECT_EQ(socket->pages[0].status, 200);
  ASSERT_TRUE(socket->pages[0].file);
  EXPECT_EQ(socket->pages[0].file->AbsolutePath(), target->AbsolutePath());
  EXPECT_EQ(testSupport::readBytes(target), "file body");

  // Again into the same file: it is kept as it is.
  socket->pages.clear();
  // A different body, so that overwriting the file would show in the last check.
  server.reply = HttpTestServer::answer("other");
  socket->Get(server.url("/f"), target);
  ASSERT_TRUE(runEventsUntil([this] { return socket->ended(); }));
  EXPECT_TRUE(socket->pages.empty());
  EXPECT_EQ(socket->errors, std::vector<Integer>{HTTPSocket::errorFile});
  EXPECT_EQ(testSupport::readBytes(target), "file body");
}

TEST_F(SocketFiles, AFailedDownloadLeavesNoFile) {
  // 2097152 bytes, which must exceed the socket's default limit, as the test sets none.
  server.reply = HttpTestServer::answer(String(2 * 1024 * 1024, 'x'));
  auto target = appFolder()->Child("big.bin");
  socket->Get(server.url("/f"), target);
  ASSERT_TRUE(runEventsUntil([this] { return socket->ended(); }));
  EXPECT_EQ(socket->errors, std::vector<Integer>{HTTPSocket::errorTooLarge});
  EXPECT_FALSE(target->Exists());
}
