#include "support/appSession.h"
#include "planner/globTROV_planner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/actionCentral.h"
#include "app/globVersionUp.h"
#include "app/initCentral.h"
#include "app/trovMenuBars.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiTimer.h"
#include "dialogs/dialogControler.h"
#include "dialogs/dialogHyperlink.h"
#include "dialogs/dialogPrintPreview.h"
#include "dialogs/qelDialogWindow.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "help/Hyper.h"
#include "platform/Clock.h"
#include "platform/Dictionary.h"
#include "platform/MenuBar.h"
#include "platform/ModalLoop.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/pages/globTemplates.h"
#include "study/records/globPlix.h"
#include "study/records/qelRecord.h"
#include "support/startUpKept.h"
#include "support/testSupport.h"
#include "tools/qelToolUtils.h"

namespace fs = std::filesystem;

namespace appSession {

// Every value of the program that the start-up and the sessions set, put back when the session ends.
struct Session::Kept {
  template <class T>
  using Keep = testSupport::Restore<T>;
  Keep<Application::VersionInfo> version{Application::version()};
  // The start-up values; the hooks it wires, the update check's among them, the harness puts back.
  testSupport::StartUpKept startUpValues;
  Keep<Integer> language{generalUtils::theApplicationLanguage};
  // The dialogs and the pages' shared templates are made in the language of their first use.
  Keep<Ref<Object>> dateRangeDialog{globTROV::dateRangeDialog, nullptr};
  Keep<Ref<Object>> plannerSettingsDialog{globTROV::agendaSettingsDialog, nullptr};
  Keep<Ref<Object>> newDocumentDialog{globTROV::newProjectDialog, nullptr};
  Keep<Ref<dialogHyperlink>> hyperlinkDialog{Hyper::theHyperlinkDialog, nullptr};
  Keep<Ref<dialogPrintPreview>> printPreview{winFactory::printPreviewDialog, nullptr};
  Keep<std::vector<Ref<qelRecord>>> workSheets{globTemplates::workView, {}};
  Keep<std::function<void(ModalLoop&)>> loopHook{platformTesting::modalLoopHook};
  Keep<double> loopLimit{platformTesting::modalLoopLimitMilliseconds, 20000};
  // The pressed look of a dialog's button lasts its time on the test clock.
  Keep<std::function<void(double)>> pressedLook{
      dialogControler::pressedLookWait, [](double ms) {
        platformTesting::setMicroseconds(Clock::Microseconds() + ms * 1000);
        QCoreApplication::processEvents();
      }};
  Ref<MenuBar> bar = MenuBar::applicationBar();
  String homeBefore = std::getenv("HOME") ? std::getenv("HOME") : "";
  // What the shipped templates leave loaded: the page-template library and the project descriptions.
  Keep<Ref<trovGroupView>> pageTemplates{globTROV::variousViewLibrary, nullptr};
  Keep<Ref<ddDepot>> pageTemplateStore{globTROV::PRIVtemplateStore, nullptr};
  Keep<Ref<Object>> projectDescriptions{globTROV::projectDescDictionary, nullptr};
};

namespace {
// The data files the build writes beside the program; the build's own files are left out.
bool isProgramData(const fs::directory_entry& e) {
  const String ext = e.path().extension().string();
  // The shipped templates and knowledge bases stay out unless asked for: the sessions pick their list rows
  // by place.
  if (e.is_regular_file()) return ext == ".vPref" || ext == ".u8" || ext == ".pdf";
  static const std::vector<String> buildFolders = {
      "CMakeFiles", "tests",       "data",      "generated", "Testing",  "src",    "fuzz",
      "bench",      "zib_autogen", "Templates", "Modèles",   "Projects", "Projets"};
  if (!e.is_directory()) return false;
  const String name = e.path().filename().string();
  for (const String& b : buildFolders)
    if (name == b) return false;
  return name.find("_autogen") == String::npos && name.find('.') == String::npos;
}

// The templates and knowledge bases the build writes: the knowledge-base templates beside the program,
// the page-template library and the project templates in their folders.
bool isShippedContent(const fs::directory_entry& e) {
  if (e.is_regular_file()) return e.path().extension() == ".vyx";
  const String name = e.path().filename().string();
  return e.is_directory() &&
         (name == "Templates" || name == "Modèles" || name == "Projects" || name == "Projets");
}
}  // namespace

Session::Session(Edition edition, const std::vector<String>& leftOut, bool shippedContent)
    : edition_(edition), french_(edition == Edition::French), kept_(std::make_unique<Kept>()) {
  begin(leftOut, shippedContent, Start{});
}

Session::Session(Edition edition, const Start& start)
    : edition_(edition), french_(edition == Edition::French), kept_(std::make_unique<Kept>()) {
  begin(start.leftOut, false, start);
}

void Session::begin(const std::vector<String>& leftOut, bool shippedContent, const Start& start) {
  root_ = testSupport::makeTempFolder("zibsession");
  for (const char* sub : {"home", "app", "prefs", "desktop", "tmp", "state"})
    fs::create_directories(root_ + "/" + sub);
  SpecialFolder::setState(start.stateFolder.empty() ? root_ + "/state" : start.stateFolder);
  setenv("HOME", (root_ + "/home").c_str(), 1);
  SpecialFolder::setApplicationFolder(root_ + "/app");
  SpecialFolder::setPreferences(root_ + "/prefs");
  SpecialFolder::setDesktop(root_ + "/desktop");
  SpecialFolder::setTemporary(root_ + "/tmp");
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(ZIB_BUILT_DATA, ec))
    if ((isProgramData(e) || (shippedContent && isShippedContent(e))) &&
        std::find(leftOut.begin(), leftOut.end(), e.path().filename().string()) == leftOut.end())
      fs::create_symlink(e.path(), root_ + "/app/" + e.path().filename().string(), ec);
  std::ofstream(root_ + "/app/" + (french_ ? "FR.ok" : "EN.ok")).put('\n');
  if (!std::getenv("E2E_DISPLAY")) platformTesting::setScreens({{0, 0, 1600, 1000}});

  responder_ = std::make_unique<ScriptedDialogs>();
  for (const String& label : start.answers) responder_->r->answer(label);
  // As the program's entry starts it.
  static int argc = 1;
  static char name[] = "zib";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<App>(argc, argv);
  initCentral::initPlugIns();
  initCentral::checkWebUpdate = nullptr;
  initCentral::initMenubarApplicationSpecific(1);
  app_->atEnd([] {
    initCentral::appBeacon = nullptr;
    docManagement::documentList.clear();
    winFactory::releaseAll();
  });
  app_->quitWhenNoneLeft([] {
    return docManagement::duringInitialisation || App::servingRequests > 0 || !winFactory::docWindows.empty();
  });
  platformTesting::modalLoopHook = [this](ModalLoop&) { playNext(); };
  app_->launch({});
  runUntilIdle();
}

Session::~Session() {
  driver_.reset();
  steps_.clear();
  for (auto& d : docManagement::documentList) d->hasChanged = false;
  for (auto& w : std::vector(winFactory::docWindows))
    if (w) w->CloseForQuit();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  app_->end();
  winFactory::releaseAll();
  docManagement::documentList.clear();
  initCentral::appBeacon = nullptr;
  app_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  responder_.reset();
  MenuBar::setApplicationBar(kept_->bar);
  platformTesting::setScreens({});
  SpecialFolder::setApplicationFolder("");
  SpecialFolder::setPreferences("");
  SpecialFolder::setDesktop("");
  SpecialFolder::setTemporary("");
  SpecialFolder::setState("");
  setenv("HOME", kept_->homeBefore.c_str(), 1);
  kept_.reset();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

App& Session::app() {
  return *app_;
}

String Session::home() const {
  return root_ + "/home";
}
Ref<FolderItem> Session::inHome(const String& name) const {
  return make<FolderItem>(home() + "/" + name);
}
Ref<FolderItem> Session::appFolder() const {
  return make<FolderItem>(root_ + "/app");
}

Ref<qelDocWindow> Session::frontWindow() const {
  return winFactory::frontDocWindow();
}
Ref<uiCanvas> Session::canvas() const {
  Ref<qelDocWindow> w = frontWindow();
  return w ? w->theCanvas() : nullptr;
}
QWidget* Session::canvasWidget() const {
  Ref<uiCanvas> c = canvas();
  return c ? Native::widget(*c) : nullptr;
}
size_t Session::windowCount() const {
  size_t n = 0;
  for (const auto& w : winFactory::docWindows)
    if (w && w->theCanvas()) ++n;
  return n;
}

uiDriver::Driver& Session::driver() {
  Ref<uiCanvas> c = canvas();
  if (!c) ADD_FAILURE() << "no document window is open";
  if (!driver_ || driven_ != c.get()) {
    // The new driver is made before the old one goes, so the test clock runs on.
    auto next = c ? std::make_unique<uiDriver::Driver>(c, uiDriver::Through::Qt) : nullptr;
    driver_ = std::move(next);
    driven_ = c.get();
  }
  if (!driver_) {
    // A driver on nothing would crash the test: one on a bare canvas fails softly instead.
    if (!none_) none_ = make<uiCanvas>();
    driver_ = std::make_unique<uiDriver::Driver>(none_);
  }
  return *driver_;
}

void Session::runUntilIdle() {
  // Posted work may post more (a closed window's look at what is left, deferred deletes).
  for (int i = 0; i < 8; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  awaitFrontWindow();
  if (driver_ && canvas().get() == driven_) driver_->redraw();
}

void Session::awaitFrontWindow() {
  if (QGuiApplication::platformName() == "offscreen") return;
  // The window the program brought forward: the first shown since the last look, else the front one.
  Ref<Window> front, first;
  std::vector<const Window*> shown;
  for (Integer i = 0; i < Window::WindowCount(); ++i) {
    Ref<Window> w = Window::WindowAt(i);
    QWidget* widget = w ? Native::widget(*w) : nullptr;
    if (!widget || !widget->isVisible()) continue;
    shown.push_back(w.get());
    if (!first) first = w;
    if (!front && std::find(shown_.begin(), shown_.end(), w.get()) == shown_.end()) front = w;
  }
  shown_ = shown;
  if (!front) front = first;
  if (!front) return;
  QWidget* widget = Native::widget(*front);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(widget)) << front->Title();
  // Synthetic input leaves the window system's user time behind, so it may keep the keyboard on the
  // window that had it; a pupil's click on the new window would give it.
  if (!widget->isActiveWindow()) {
    widget->raise();
    widget->activateWindow();
  }
  EXPECT_TRUE(QTest::qWaitForWindowActive(widget)) << front->Title();
}

bool Session::choose(std::initializer_list<String> path) {
  const bool chosen = uiDriver::chooseMenu(path);
  runUntilIdle();
  // A box shown meanwhile (a progress box) took the keyboard: without a window manager to hand it back,
  // the front window takes it again, as it does on a desktop.
  if (QWidget* w = canvasWidget(); w && !w->hasFocus()) {
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    runUntilIdle();
  }
  return chosen;
}

ScriptedResponder& Session::dialogs() {
  return *responder_->r;
}

void Session::playDialog(Steps steps) {
  steps_.push_back(std::move(steps));
}

void Session::playNext() {
  Ref<qelDialogWindow> window = cast<qelDialogWindow>(Window::WindowAt(0));
  if (!window || !window->dialogCanvas() || steps_.empty()) {
    ADD_FAILURE() << "a dialog ran with no steps to play it";
    return;
  }
  Steps steps = std::move(steps_.front());
  steps_.pop_front();
  ++played_;
  awaitFrontWindow();
  uiDriver::Driver d(window->dialogCanvas(), uiDriver::Through::Qt);
  // The pupil looks at the dialog a moment: its first frames run.
  d.wait(200);
  d.redraw();
  steps(d);
}

void Session::look(const String& name) {
  const char* dir = std::getenv("E2E_LOOK_DIR");
  Ref<uiCanvas> c = canvas();
  if (!dir || !*dir || !c || !c->bufferView) return;
  const String bytes = PNGu::GetData(c->bufferView, 0);
  std::ofstream out(String(dir) + "/" + name + ".png", std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  EXPECT_TRUE(out.good()) << name;
}

bool Session::quit() {
  driver_.reset();
  driven_ = nullptr;
  app_->Quit(0);
  runUntilIdle();
  return app_->hasQuit();
}

}  // namespace appSession
