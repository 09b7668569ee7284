// A menu drawn open when the pupil presses the key of a command that asks something: the menu closes, and
// what the command shows answers the pupil, whether it is a dialog drawn by the program, a question of the
// platform or advice on the page. A dialog that opened under the open menu would take no click nor key
// while the menu held them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "help/bulleBoy.h"
#include "platform/Modal.h"
#include "platform/Printer.h"

using appSession::Edition;
using appSession::Session;

namespace {
class MenuThenShortcut : public ::testing::TestWithParam<Edition> {};

// Asks the session's responder, noting each question asked while a menu was still drawn open.
class MenuWatch : public ModalResponder {
 public:
  explicit MenuWatch(ScriptedResponder& to) : to_(to) {}
  std::vector<String> underAMenu;
  void msgBox(const String& m, Integer style, const String& title) override {
    note("msgBox");
    to_.msgBox(m, style, title);
  }
  DialogButton messageDialog(const MessageDialogAsk& ask) override {
    note("messageDialog");
    return to_.messageDialog(ask);
  }
  Ref<FolderItem> openFile(const String& title, const String& filter) override {
    note("openFile");
    return to_.openFile(title, filter);
  }
  Ref<FolderItem> saveFile(const String& title, const String& name, const String& filter) override {
    note("saveFile");
    return to_.saveFile(title, name, filter);
  }
  Ref<FolderItem> selectFolder(const String& title) override {
    note("selectFolder");
    return to_.selectFolder(title);
  }
  bool selectColor(const String& prompt, Color initial, Color& chosen) override {
    note("selectColor");
    return to_.selectColor(prompt, initial, chosen);
  }
  bool printDialog(PrinterSetup& s) override {
    note("printDialog");
    return to_.printDialog(s);
  }
  bool pageSetupDialog(PrinterSetup& s) override {
    note("pageSetupDialog");
    return to_.pageSetupDialog(s);
  }

 private:
  void note(const String& kind) {
    if (QApplication::activePopupWidget()) underAMenu.push_back(kind);
  }
  ScriptedResponder& to_;
};

// The watch answers for the guard's life, the session's responder afterwards.
struct Watched {
  explicit Watched(Session& s) : session(s), watch(std::make_shared<MenuWatch>(s.dialogs())) {
    Modal::setResponder(watch);
  }
  ~Watched() {
    Modal::setResponder(std::shared_ptr<ModalResponder>(std::shared_ptr<void>(), &session.dialogs()));
  }
  Session& session;
  std::shared_ptr<MenuWatch> watch;
};

// Clicks the title of the front window's menu as the pupil does; true once the menu is drawn open.
bool openMenu(Session& s, const String& title) {
  QWidget* top = s.canvasWidget() ? s.canvasWidget()->window() : nullptr;
  QMenuBar* bar = top ? top->findChild<QMenuBar*>() : nullptr;
  if (!bar) return false;
  for (QAction* a : bar->actions()) {
    QString plain = a->text();
    plain.remove('&');
    if (plain.toStdString() != title) continue;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(a).center());
    QCoreApplication::processEvents();
    return QApplication::activePopupWidget() != nullptr;
  }
  return false;
}

// The key as the window system sends it while a menu is open: to the menu, which holds the keyboard.
void pressWithMenuOpen(int key, Qt::KeyboardModifiers mods) {
  QWidget* to = QApplication::activePopupWidget();
  ASSERT_TRUE(to);
  QTest::keyClick(to, Qt::Key(key), mods);
}

}  // namespace

TEST_P(MenuThenShortcut, TheMenuClosesAndWhatTheKeyOpensAnswers) {
  Session s(GetParam());
  const String edit = s.say("Edit", "Edition");
  Printer::usePdfPrinter(s.home() + "/printed.pdf");
  Watched watched(s);
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
  };
  const Case cases[] = {
      {"print", Qt::Key_P, Qt::ControlModifier},
      {"save as", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
      {"advice", Qt::Key_F1, Qt::NoModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Integer played = s.dialogsPlayed();
    const size_t asked = s.dialogs().asked.size();
    bool menuClosed = false;
    if (c.key == Qt::Key_P) {
      // The page setup, the program's preview (played below), the print dialog.
      s.dialogs().printAnswers = {true, false};
      s.playDialog([&](uiDriver::Driver& dialog) {
        menuClosed = !QApplication::activePopupWidget();
        dialog.click(dialog.byLabel("OK"));
      });
    }
    if (c.key == Qt::Key_S) s.dialogs().files.push_back(s.inHome("copy.vyx"));
    ASSERT_TRUE(openMenu(s, edit));
    pressWithMenuOpen(c.key, c.mods);
    s.runUntilIdle();
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(watched.watch->underAMenu.empty()) << watched.watch->underAMenu.front();
    watched.watch->underAMenu.clear();
    if (c.key == Qt::Key_P) {
      EXPECT_EQ(s.dialogsPlayed(), played + 1);
      EXPECT_TRUE(menuClosed);
      EXPECT_EQ(s.dialogs().asked.size(), asked + 2);
    } else if (c.key == Qt::Key_S) {
      ASSERT_EQ(s.dialogs().asked.size(), asked + 1);
      EXPECT_EQ(s.dialogs().asked.back().kind, "saveFile");
      EXPECT_TRUE(s.inHome("copy.vyx")->Exists());
    } else {
      auto& d = s.driver();
      EXPECT_FALSE(e2e::noneOfKind<bulleBoy>(d));
      ASSERT_TRUE(d.key("Escape"));
      s.runUntilIdle();
    }
    EXPECT_EQ(s.dialogsQueued(), 0u);
  }

  // With a planner open, the key of a new document asks for a new work in the planner: asked from the
  // study document's Edit menu, the dialog takes the pupil's click on OK, and the work is added.
  const String study = s.frontWindow()->Title();
  Ref<trovAgendaDocument> planner = e2e::newPlanner(s);
  ASSERT_TRUE(planner);
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), study}));
  ASSERT_FALSE(e2e::frontPlanner(s));
  const Integer played = s.dialogsPlayed();
  bool menuClosed = false;
  s.playDialog([&](uiDriver::Driver& dialog) {
    menuClosed = !QApplication::activePopupWidget();
    dialog.click(dialog.byCommand("OK"));
  });
  ASSERT_TRUE(openMenu(s, edit));
  pressWithMenuOpen(Qt::Key_N, Qt::ControlModifier);
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), played + 1);
  EXPECT_EQ(s.dialogsQueued(), 0u);
  EXPECT_TRUE(menuClosed);
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(e2e::worksOf(planner).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pupil, MenuThenShortcut, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
