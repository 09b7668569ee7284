// The application object: its end (the holders of platform objects let go of them before the Qt runtime
// goes), its events in launch order, the quit, the last window's close, and the second launch's files.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocalSocket>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/MenuBar.h"
#include "platform/Modal.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "support/testSupport.h"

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

TEST(ApplicationMenus, ChoosingAnItemRunsTheApplicationsHandlerOfItsName) {
  RecordingApplication app;
  int about = 0;
  app.setMenuHandler("AppleAboutMe", [&] { return ++about > 0; });
  // The About item has no action of its own: the application answers it, by a name in any case.
  auto item = make<AppleMenuItem>("About...", "appleaboutme");
  EXPECT_TRUE(MenuBar::hasApplicationHandler("APPLEABOUTME"));
  EXPECT_TRUE(MenuBar::choose(item));
  EXPECT_EQ(about, 1);
  // A handler that does nothing leaves the item unhandled; without one nothing runs.
  app.setMenuHandler("AppleAboutMe", [&] { return false; });
  EXPECT_FALSE(MenuBar::choose(item));
  app.setMenuHandler("AppleAboutMe", nullptr);
  EXPECT_FALSE(MenuBar::hasApplicationHandler("AppleAboutMe"));
  EXPECT_FALSE(MenuBar::choose(item));
  EXPECT_EQ(about, 1);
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

TEST(CommandLineFiles, OptionsAreLeftOutUpToADoubleDashAfterWhichEveryArgumentIsAFile) {
  struct Case {
    std::vector<String> arguments;
    std::vector<String> files;
  };
  const Case cases[] = {
      {{"zib", "a.vyx", "-x", "/tmp/b.agda"}, {"/work/a.vyx", "/tmp/b.agda"}},
      {{"zib", "--", "-notes.vyx"}, {"/work/-notes.vyx"}},
      {{"zib", "-x", "--", "--", "--help", "c.vyx"}, {"/work/--", "/work/--help", "/work/c.vyx"}},
      {{"zib", "--"}, {}},
      {{"zib", "", "sub/../d.vyx"}, {"/work/d.vyx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    std::vector<String> paths;
    for (const Ref<FolderItem>& f : Application::filesOfArguments(c.arguments, "/work"))
      paths.push_back(f->AbsolutePath());
    EXPECT_EQ(paths, c.files);
  }
}

TEST(SessionSocket, LivesInTheSessionsRuntimeFolderAndIsNamedAfterTheDisplay) {
  EXPECT_EQ(Application::instanceNameFor("/run/user/1000", ":188"), "/run/user/1000/zib-_188.socket");
  EXPECT_EQ(Application::instanceNameFor("/run/user/1000", "wayland-0"),
            "/run/user/1000/zib-wayland_0.socket");
  EXPECT_NE(Application::instanceNameFor("/run/user/1000", ":0"),
            Application::instanceNameFor("/run/user/1000", ":1"));
  // A display given as a path stays one name in the folder.
  EXPECT_EQ(Application::instanceNameFor("/run/user/1000", "/tmp/w/x"), "/run/user/1000/zib-_tmp_w_x.socket");
  // Without a runtime folder: a folder of the user's own in the temporary folder.
  const String fallback = Application::instanceNameFor("", ":5");
  ASSERT_FALSE(fallback.empty());
  const String folder = fallback.substr(0, fallback.rfind('/'));
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_EQ(st.st_uid, ::getuid());
}

TEST(SessionSocket, ADeadProgramsSocketIsTakenOverAndEveryQuitRemovesIt) {
  const String folder = testSupport::makeTempFolder("zibsock");
  const String name = Application::instanceNameFor(folder, ":9");
  // What a program that was killed leaves: a socket nobody answers.
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", name.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }
  ASSERT_TRUE(std::filesystem::exists(name));
  RecordingApplication app;
  EXPECT_FALSE(app.forwardToRunning(name, {}));
  {
    RecordingApplication second;
    EXPECT_TRUE(second.forwardToRunning(name, {}));
  }
  EXPECT_TRUE(pumpUntil([&] { return !app.events.empty(); }));
  app.Quit(0);
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(QuitFromOutside, TermHangUpAndInterruptAskTheWindowsAsTheQuitItemDoes) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    RecordingApplication app;
    app.quitOnRequestsFromOutside();
    auto window = make<StubbornWindow>();
    window->Show();
    window->keepOpen = true;
    ::raise(signal);
    EXPECT_TRUE(pumpUntil([&] { return !app.events.empty(); }));
    // The window kept the program open (its save question was cancelled): nothing quits.
    EXPECT_EQ(app.events, (std::vector<String>{"cancelClose"}));
    EXPECT_FALSE(app.hasQuit());
    window->keepOpen = false;
    ::raise(signal);
    EXPECT_TRUE(pumpUntil([&] { return app.hasQuit(); }));
    EXPECT_EQ(app.events, (std::vector<String>{"cancelClose", "cancelClose", "close"}));
  }
  // Once the application has gone, the signals end the process as before.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

TEST(QuitFromOutside, TheLogoutRunsTheQuitAndACancelKeepsTheSession) {
  RecordingApplication app;
  auto window = make<StubbornWindow>();
  window->Show();
  window->keepOpen = true;
  EXPECT_FALSE(app.quitForLogout());
  window->keepOpen = false;
  EXPECT_TRUE(app.quitForLogout());
  EXPECT_EQ(app.events, (std::vector<String>{"cancelClose", "cancelClose", "close"}));
}

TEST(QtTranslations, QtsOwnDialogsSpeakFrenchInTheFrenchEdition) {
  const auto cancelText = [] {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr;
    return cancel ? cancel->text().remove('&').toStdString() : String();
  };
  Application::useQtTranslations(1);
  EXPECT_EQ(cancelText(), "Annuler");
  Application::useQtTranslations(0);
  EXPECT_EQ(cancelText(), "Cancel");
}

// The French edition's file dialog lists a folder as "Dossier", a date with its French month and a size in
// French, whatever the desktop's locale, and each column is at least as wide as its title.
TEST(QtTranslations, TheFileDialogsListSpeaksTheEditionsLanguageWithItsTitlesWhole) {
  const String folder = testSupport::makeTempFolder("zibopen");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/cours")));
  testSupport::writeBytes(make<FolderItem>(folder + "/notes.vyx"), "1234");
  {
    QFile notes(QString::fromStdString(folder + "/notes.vyx"));
    ASSERT_TRUE(notes.open(QIODevice::ReadWrite));
    notes.setFileTime(QDateTime(QDate(2026, 12, 3), QTime(10, 30)), QFileDevice::FileModificationTime);
  }
  struct French {
    French() { Application::useQtTranslations(1); }
    ~French() { Application::useQtTranslations(0); }
  } french;
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder").toStdString(), "Dossier");
  std::unique_ptr<QFileDialog> dialog = Native::openDialog("Ouvrir", make<FolderItem>(folder), String());
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->show();
  QTreeView* list = nullptr;
  QModelIndex notesRow, coursRow;
  const bool listed = QTest::qWaitFor([&] {
    for (auto* view : dialog->findChildren<QTreeView*>())
      if (view->isVisible() && view->model()) list = view;
    if (!list) return false;
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < list->model()->rowCount(root); ++r) {
      const QModelIndex name = list->model()->index(r, 0, root);
      if (name.data().toString() == "notes.vyx") notesRow = name;
      if (name.data().toString() == "cours") coursRow = name;
    }
    return notesRow.isValid() && coursRow.isValid();
  });
  ASSERT_TRUE(listed);
  QAbstractItemModel* model = list->model();
  EXPECT_EQ(model->index(coursRow.row(), 2, coursRow.parent()).data().toString().toStdString(), "Dossier");
  const String date = model->index(notesRow.row(), 3, notesRow.parent()).data().toString().toStdString();
  EXPECT_NE(date.find("03/12/2026"), String::npos) << date;
  const String size = model->index(notesRow.row(), 1, notesRow.parent()).data().toString().toStdString();
  EXPECT_NE(size.find("octets"), String::npos) << size;
  QHeaderView* header = list->header();
  const QFontMetrics metrics(header->font());
  for (int c = 0; c < header->count(); ++c) {
    const QString title = model->headerData(c, Qt::Horizontal).toString();
    EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(title)) << title.toStdString();
  }
  // Every column is in view: the last one's title is not cut by the dialog's edge.
  EXPECT_TRUE(QTest::qWaitFor([&] { return header->length() <= list->viewport()->width(); }))
      << header->length() << " in " << list->viewport()->width();
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString().toStdString(), "Dernière modification");
}

// A pupil who types a bare name in Save As gets a file of the document's kind, which the open dialog then
// shows; a name that has the extension keeps it.
TEST(FileDialogs, ANameTypedWithoutItsExtensionIsSavedWithIt) {
  const String folder = testSupport::makeTempFolder("zibsave");
  struct Case {
    String extensions, typed, saved;
  };
  const Case cases[] = {
      {".vyx", "quizdemo", "quizdemo.vyx"},
      {".vyx", "notes.vyx", "notes.vyx"},
      {".agda", "year 2027", "year 2027.agda"},
      {".png", "page", "page.png"},
      {"", "plain", "plain"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QFileDialog> dialog = Native::saveDialog(String(), "Untitled-1.vyx", c.extensions);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(QString::fromStdString(folder));
    dialog->selectFile(QString::fromStdString(c.typed));
    QMetaObject::invokeMethod(dialog.get(), "accept");
    EXPECT_EQ(dialog->selectedFiles().value(0).toStdString(), folder + "/" + c.saved) << c.typed;
  }
  EXPECT_EQ(Modal::saveDialogSuffix(".jfif;.jpe"), "jfif");
  EXPECT_EQ(Modal::saveDialogSuffix(";u8"), "u8");
}

TEST(FileDialogs, NamedFiltersInTheEditionsLanguageAndOpenAndSaveAsStartInTheLastDocumentsFolder) {
  Modal::setFileFilterNames({{".vyx", "Documents d'étude"}, {"agda", "Agendas"}}, "Tous les fichiers");
  struct Case {
    String extensions, filters;
  };
  const Case cases[] = {
      {".vyx", "Documents d'étude (*.vyx *.VYX);;Tous les fichiers (*)"},
      {".agda", "Agendas (*.agda *.AGDA);;Tous les fichiers (*)"},
      {".vyx;.agda", "Documents d'étude (*.vyx *.VYX);;Agendas (*.agda *.AGDA);;Tous les fichiers (*)"},
      {"png;.JPG", "(*.png *.PNG *.JPG *.jpg);;Tous les fichiers (*)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Modal::fileDialogFilters(c.extensions), c.filters) << c.extensions;

  // The first time: the Documents folder (the home folder when there is none).
  const String home = QDir::homePath().toStdString();
  const String first = Modal::saveDialogStart("Untitled-1.vyx");
  EXPECT_TRUE(first == home + "/Documents/Untitled-1.vyx" || first == home + "/Untitled-1.vyx") << first;
  // Then the folder of the last document chosen; a file of another kind leaves it.
  Modal::noteFileChosen("/school/maths/algebra.vyx", ".vyx");
  Modal::noteFileChosen("/elsewhere/picture.png", "png");
  EXPECT_EQ(Modal::saveDialogStart("Untitled-2.vyx"), "/school/maths/Untitled-2.vyx");
  // A proposed path stays where it is.
  EXPECT_EQ(Modal::saveDialogStart("/kept/here.vyx"), "/kept/here.vyx");
  // Open starts there too, never in the working folder; a folder given is kept.
  const String maths = testSupport::makeTempFolder("zibmaths");
  Modal::noteFileChosen(maths + "/algebra.vyx", ".vyx");
  EXPECT_EQ(Native::openDialog("", nullptr, ".vyx")->directory().absolutePath().toStdString(), maths);
  const String other = testSupport::makeTempFolder("zibother");
  EXPECT_EQ(Native::openDialog("", make<FolderItem>(other), ".vyx")->directory().absolutePath().toStdString(),
            other);
  Modal::setFileFilterNames({}, "All files");
}

TEST(Application, TheDesktopNamesAreTheApplicationsWhileItLives) {
  const QString displayBefore = QGuiApplication::applicationDisplayName();
  const QString entryBefore = QGuiApplication::desktopFileName();
  {
    int argc = 1;
    char name[] = "zib";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    app.setDisplayName("Zib! Vorra");
    app.setDesktopFileName("zib");
    EXPECT_EQ(app.displayName(), "Zib! Vorra");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString("Zib! Vorra"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString("zib"));
    app.setDisplayName("Zib! Quarn");
    EXPECT_EQ(app.displayName(), "Zib! Quarn");
  }
  // Given back at its end: the next application's windows are not named after this one.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayBefore);
  EXPECT_EQ(QGuiApplication::desktopFileName(), entryBefore);
}
