// The application's socket hands each outcome to the receiver that asked; a download into a file takes
// a plain new name in the download folder only.
#include <gtest/gtest.h>

#include "app/downloadManager.h"
#include "support/httpTestServer.h"
#include "support/testSupport.h"

namespace {
// Checks a downloadManager against a local HTTP test server. The receiver writes down the content,
// status, progress and error codes it is handed, and the fixture joins it to a manager and a
// server. A test sets the server's reply, starts a download, runs events until the receiver has a
// completion or an error, and then compares the notes.
class NotedDownloads : public downloadNotifiable {
 public:
  std::vector<std::pair<String, Integer>> completes;
  std::vector<Integer> errors;
  Integer progress = 0;
  void downloadComplete(const String&, const String& content, Integer status) override {
    completes.emplace_back(content, status);
  }
  void downloadProgress(Integer received, Integer, const String&) override { progress = received; }
  void error(Integer code) override { errors.push_back(code); }
  bool ended() const { return !completes.empty() || !errors.empty(); }
};

class DownloadManagerFiles : public FolderTest {
 protected:
  HttpTestServer server;
  Ref<downloadManager> manager = make<downloadManager>();
  std::shared_ptr<NotedDownloads> noted = std::make_shared<NotedDownloads>();
  // The same object as noted, seen through the interface the manager takes. Members are
  // initialised in the order of declaration, so this one has to stay below noted.
  Ref<downloadNotifiable> receiver{noted};
};
}  // namespace

TEST_F(DownloadManagerFiles, APageGoesToItsReceiver) {
  server.reply = HttpTestServer::answer("1.3.0");
  manager->downloadThis(receiver, server.url("/v"));
  ASSERT_TRUE(runEventsUntil([this] { return noted->ended(); }));
  ASSERT_EQ(noted->completes.size(), 1u);
  EXPECT_EQ(noted->completes[0], std::make_pair(String("1.3.0"), Integer(200)));
  // "1.3.0" is five bytes long, so the last progress report stands at 5.
  EXPECT_EQ(noted->progress, 5);
  EXPECT_FALSE(manager->SendProgress(1, 1));
}

TEST_F(DownloadManagerFiles, IntoAFileOnlyUnderAPlainNewName) {
  testSupport::writeBytes(rootItem()->Child("desktop")->Child("taken.zip"), "mine");
  // The explicit length 8 keeps the null character and the ".zip" after it; without it the string
  // would end at "nul".
  for (const String& name : {String(), String("."), String(".."), String("../up.zip"), String("a/b.zip"),
                             String("taken.zip"), String("nul\0.zip", 8)}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(manager->downloadThis(receiver, server.url("/f"), name));
  }
  EXPECT_EQ(testSupport::readBytes(rootItem()->Child("desktop")->Child("taken.zip")), "mine");

  server.reply = HttpTestServer::answer("zip bytes");
  Ref<FolderItem> file = manager->downloadThis(receiver, server.url("/f"), "update.zip");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->AbsolutePath(), root + "/desktop/update.zip");
  ASSERT_TRUE(runEventsUntil([this] { return noted->ended(); }));
  ASSERT_EQ(noted->completes.size(), 1u);
  EXPECT_EQ(noted->completes[0], std::make_pair(String(), Integer(200)));
  EXPECT_EQ(testSupport::readBytes(file), "zip bytes");
  // The refused names used the same path, so a single entry shows that none of them reached the
  // server.
  EXPECT_EQ(server.targets, std::vector<String>{"/f"});
}
