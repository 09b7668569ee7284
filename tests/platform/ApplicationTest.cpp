// The application object: its end (the holders of platform objects let go of them before the Qt runtime
// goes), its events in launch order, the quit, the last window's close, and the second launch's files.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QLocalSocket>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Window.h"

TEST(Application, EndStepsRunLastFirstBeforeTheApplicationGoes) {
  Application* outer = Application::instance();
  ASSERT_NE(outer, nullptr);
  std::vector<int> order;
  Ref<Window> held = make<Window>();
  WeakRef<Window> watch = held;
  {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    EXPECT_EQ(Application::instance(), &app);
    app.atEnd([&] { order.push_back(1); });
    app.atEnd([&] {
      order.push_back(2);
      EXPECT_NE(QCoreApplication::instance(), nullptr);
      held = nullptr;
    });
  }
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_TRUE(watch.expired());
  // The application made before is the instance again.
  EXPECT_EQ(Application::instance(), outer);
}

namespace {
// An application that records its events.
class RecordingApplication : public Application {
 public:
  RecordingApplication() : Application(argc_, argv_) {}
  std::vector<String> events;
  bool refuseQuit = false;
  void eventOpen() override { events.push_back("open"); }
  void eventOpenDocument(const Ref<FolderItem>& f) override { events.push_back("doc " + f->AbsolutePath()); }
  void eventNewDocument() override { events.push_back("new"); }
  bool eventCancelClose() override {
    events.push_back("cancelClose");
    return refuseQuit;
  }
  void eventClose() override { events.push_back("close"); }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "test";
  static inline char* argv_[] = {name_, nullptr};
};

template <class F>
bool pumpUntil(F done) {
  const double end = Microseconds() + 3e6;
  while (!done() && Microseconds() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// A socket name of this test run only, never the user's.
String testSocketName() {
  return "zibtest-" + std::to_string(getpid()) + "-" + std::to_string(uint64_t(Microseconds()));
}

// A window that can refuse to close.
class StubbornWindow : public Window {
 public:
  bool keepOpen = false;

 protected:
  bool eventCancelClose(bool) override { return keepOpen; }
};
}  // namespace

TEST(ApplicationEvents, OpenComesFirstThenEachFileOrNewDocument) {
  struct Case {
    std::vector<String> files;
    std::vector<String> events;
  };
  const Case cases[] = {
      {{}, {"open", "new"}},
      {{"/tmp/a.vyx"}, {"open", "doc /tmp/a.vyx"}},
      {{"/tmp/a.vyx", "/tmp/b.vyx"}, {"open", "doc /tmp/a.vyx", "doc /tmp/b.vyx"}},
  };
  for (const Case& c : cases) {
    RecordingApplication app;
    std::vector<Ref<FolderItem>> files;
    for (const String& f : c.files) files.push_back(make<FolderItem>(f));
    app.launch(files);
    EXPECT_TRUE(app.events.empty());  // nothing before the event loop runs
    EXPECT_TRUE(pumpUntil([&] { return app.events.size() >= c.events.size(); }));
    EXPECT_EQ(app.events, c.events);
  }
}

TEST(ApplicationEvents, TheQuitAsksTheApplicationThenTheWindowsThenCloses) {
  RecordingApplication app;
  auto window = make<StubbornWindow>();
  window->Show();
  app.refuseQuit = true;
  app.Quit(0);
  EXPECT_EQ(app.events, (std::vector<String>{"cancelClose"}));
  EXPECT_TRUE(window->Visible());
  app.refuseQuit = false;
  window->keepOpen = true;
  app.Quit(0);
  EXPECT_EQ(app.events, (std::vector<String>{"cancelClose", "cancelClose"}));
  EXPECT_FALSE(app.hasQuit());
  window->keepOpen = false;
  app.Quit(0);
  EXPECT_EQ(app.events, (std::vector<String>{"cancelClose", "cancelClose", "cancelClose", "close"}));
  EXPECT_TRUE(app.hasQuit());
  EXPECT_FALSE(window->Visible());
}

TEST(ApplicationEvents, TheLastWatchedWindowClosingQuits) {
  RecordingApplication app;
  auto kept = make<Window>();
  auto other = make<Window>();
  kept->Show();
  other->Show();
  app.quitWhenNoneLeft([&] { return kept->Visible(); });
  other->Close();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();  // the posted check: nothing quits
  EXPECT_FALSE(app.hasQuit());
  kept->Close();
  EXPECT_TRUE(pumpUntil([&] { return app.hasQuit(); }));
  EXPECT_EQ(app.events, (std::vector<String>{"cancelClose", "close"}));
}

TEST(ApplicationEvents, ASecondLaunchHandsItsFilesToTheFirstAndOnlyPathsAreTaken) {
  const String name = testSocketName();
  RecordingApplication first;
  EXPECT_FALSE(first.forwardToRunning(name, {}));
  {
    RecordingApplication second;
    EXPECT_TRUE(second.forwardToRunning(name, {make<FolderItem>("/tmp/b.vyx")}));
  }
  EXPECT_TRUE(pumpUntil([&] { return !first.events.empty(); }));
  EXPECT_EQ(first.events, (std::vector<String>{"doc /tmp/b.vyx"}));
  // A launch without files asks for a new document.
  {
    RecordingApplication second;
    EXPECT_TRUE(second.forwardToRunning(name, {}));
  }
  EXPECT_TRUE(pumpUntil([&] { return first.events.size() == 2; }));
  EXPECT_EQ(first.events.back(), "new");
  // Whatever else is sent, only absolute paths become files to open.
  {
    QLocalSocket raw;
    raw.connectToServer(QString::fromStdString(name));
    ASSERT_TRUE(raw.waitForConnected(1000));
    raw.write("relative/c.vyx\n--option\n/tmp/d.vyx\n");
    raw.waitForBytesWritten(1000);
    raw.disconnectFromServer();
  }
  EXPECT_TRUE(pumpUntil([&] { return first.events.size() == 3; }));
  EXPECT_EQ(first.events.back(), "doc /tmp/d.vyx");
  first.stopListening();
  // Nobody listens any more: a new launch listens itself.
  RecordingApplication third;
  EXPECT_FALSE(third.forwardToRunning(name, {}));
}
