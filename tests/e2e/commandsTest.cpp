// Help > About as a pupil meets it: the credits box comes in front at its size, over the document, and
// goes away on his Escape, or on his clicks (the first shows the credits, the next closes the box), in
// both editions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "app/initCentral.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/splashViewer.h"
#include "platform/MenuBar.h"
#include "platform/ModalLoop.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Commands : public ::testing::TestWithParam<Edition> {
 protected:
  // Chooses Help > About; while the box runs, checks what the pupil sees, then plays the steps on its
  // canvas. True when the box ran and had closed once the command returned.
  bool chooseAbout(Session& s, const std::function<void(qelBoxWindow&, uiDriver::Driver&)>& steps,
                   bool fromTheKeyboard = false) {
    bool ran = false;
    QPointer<QWidget> shown;
    testSupport::Restore<std::function<void(ModalLoop&)>> hook{
        platformTesting::modalLoopHook, [&](ModalLoop&) {
          Ref<qelBoxWindow> box = cast<qelBoxWindow>(Window::WindowAt(0));
          ASSERT_TRUE(box) << "the window in front is no box";
          ran = true;
          shown = Native::widget(*box);
          ASSERT_TRUE(shown);
          // In front, at its size, with the keyboard on its canvas.
          EXPECT_TRUE(shown->isVisible());
          EXPECT_EQ(shown->width(), 404);
          EXPECT_EQ(shown->height(), 294);
          QWidget* canvas = Native::widget(*box->splashCanvas);
          ASSERT_TRUE(canvas);
          EXPECT_EQ(shown->focusWidget(), canvas);
          // On a desktop the window manager activates it in its own time; headless, nothing does.
          if (QGuiApplication::platformName() != "offscreen") {
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
            EXPECT_EQ(QApplication::activeWindow(), shown.data());
            EXPECT_TRUE(canvas->hasFocus());
          }
          EXPECT_EQ(cast<qelDocWindow>(Window::WindowAt(1)), s.frontWindow());
          uiDriver::Driver d(box->splashCanvas, uiDriver::Through::Qt);
          // It shows its first picture, not an empty box.
          d.redraw();
          EXPECT_GT(d.probe(uiDriver::Box{0, 0, 404, 294}).colours.size(), 20u);
          steps(*box, d);
        }};
    const String help = s.say("Help", "Aide"),
                 about = s.say("About Zib! Quarn...", "À propos de Zib! Vorra...");
    const bool chosen = fromTheKeyboard ? chooseWithReturn(s, help, about) : s.choose({help, about});
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(ran) << "no credits box ran";
    // Closed: the document window is in front again.
    EXPECT_TRUE(!shown || !shown->isVisible());
    EXPECT_EQ(cast<qelDocWindow>(Window::WindowAt(0)), s.frontWindow());
    return chosen && ran && (!shown || !shown->isVisible());
  }

  // Opens the menu of the window's Qt menu bar and chooses the item with Return, as the keyboard does.
  static bool chooseWithReturn(Session& s, const String& title, const String& text) {
    QWidget* window = Native::widget(*s.frontWindow());
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar) return false;
    const auto shown = [](const QAction* a) { return QString(a->text()).remove('&').toStdString(); };
    for (QAction* menu : bar->actions()) {
      if (shown(menu) != title || !menu->menu()) continue;
      bar->setActiveAction(menu);
      QMenu* popup = menu->menu();
      for (QAction* item : popup->actions()) {
        if (shown(item) != text) continue;
        EXPECT_TRUE(item->isEnabled());
        popup->setActiveAction(item);
        QTest::keyClick(popup, Qt::Key_Return);
        s.runUntilIdle();
        return true;
      }
    }
    ADD_FAILURE() << "no item " << text << " in the menu " << title;
    return false;
  }

  // Types the text at the end of the work-management page's first step, which the start-up document
  // shows first.
  static void typeInTheFirstStep(Session& s, const String& text) {
    auto& d = s.driver();
    const uiDriver::Found step = e2e::firstStepText(s);
    ASSERT_TRUE(step) << e2e::describe(d);
    d.click(step);
    d.chord("End");
    d.type(text);
    s.runUntilIdle();
  }

  // The save's progress box took the keyboard; on a desktop the window manager hands it back when the
  // box closes, headless the window takes it again.
  static void takeTheKeyboardBack(Session& s) {
    s.runUntilIdle();
    if (QWidget* w = s.canvasWidget(); w && !w->hasFocus()) {
      w->window()->activateWindow();
      w->setFocus(Qt::OtherFocusReason);
      s.runUntilIdle();
    }
  }

  static void showPage(Session& s, const String& tip) {
    ASSERT_TRUE(s.driver().click(s.driver().byTip(tip)));
    s.runUntilIdle();
  }

  // The item as the menu shows it when it opens.
  static bool enabled(std::initializer_list<String> path) {
    MenuBar::refresh();
    Ref<MenuItem> item = uiDriver::menuItem(path);
    return item && item->Enabled;
  }
};
}  // namespace

TEST_P(Commands, TheCreditsBoxShowsInFrontAndEscapeClosesIt) {
  Session s(GetParam());
  // The box tells the version of the program it is about.
  EXPECT_TRUE(chooseAbout(s, [](qelBoxWindow& box, uiDriver::Driver& d) {
    ASSERT_TRUE(box.myViewerProgress);
    EXPECT_EQ(box.myViewerProgress->versionInfo, initCentral::splashVersionText());
    EXPECT_FALSE(box.myViewerProgress->versionInfo.empty());
    d.key("Escape");
  }));
  // Again, later in the session.
  s.runUntilIdle();
  EXPECT_TRUE(chooseAbout(s, [](qelBoxWindow&, uiDriver::Driver& d) { d.key("Escape"); }));
  EXPECT_TRUE(s.quit());
}

TEST_P(Commands, TheCreditsBoxShowsWhenAboutIsChosenFromTheKeyboardInTheHelpMenu) {
  Session s(GetParam());
  EXPECT_TRUE(chooseAbout(
      s, [](qelBoxWindow&, uiDriver::Driver& d) { d.key("Escape"); }, true));
  EXPECT_TRUE(s.quit());
}

TEST_P(Commands, AClickShowsTheCreditsAndTheNextClickClosesTheBox) {
  Session s(GetParam());
  EXPECT_TRUE(chooseAbout(s, [](qelBoxWindow& box, uiDriver::Driver& d) {
    const Ref<Picture> credits = box.genPic;
    ASSERT_TRUE(credits);
    EXPECT_NE(box.myViewerProgress->bgpic, credits);
    d.click(200, 150);
    ASSERT_TRUE(box.myViewerProgress);
    EXPECT_EQ(box.myViewerProgress->bgpic, credits);
    ASSERT_TRUE(d.widget());
    EXPECT_TRUE(d.widget()->window()->isVisible());
    d.click(200, 150);
  }));
  EXPECT_TRUE(s.quit());
}

TEST_P(Commands, OnTheQuizPageCtrlSAndFileSaveSaveTheDocumentAndADialogStillGreysThem) {
  Session s(GetParam());
  e2e::TextParts texts;
  const String file = s.say("File", "Fichier");
  const String save = s.say("Save", "Enregistrer"), saveAs = s.say("Save as...", "Enregistrer sous...");
  const String close = s.say("Close", "Fermer"), print = s.say("Print", "Imprimer");
  const String quiz = s.say("Testing", "Test sur le contenu");
  typeInTheFirstStep(s, s.say("Read the chapter", "Lire le chapitre"));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(s.frontWindow()->Modified());

  // On the quiz page the document can be saved and closed; the quiz page is never printed.
  showPage(s, quiz);
  ASSERT_TRUE(s.canvas()->theDialog) << "the quiz page keeps its sprite in the dialog slot";
  EXPECT_TRUE(enabled({file, save}));
  EXPECT_TRUE(enabled({file, saveAs}));
  EXPECT_TRUE(enabled({file, close}));
  EXPECT_FALSE(enabled({file, print}));

  // Ctrl+S: the untitled document asks where to go, and is saved there.
  const Ref<FolderItem> saved = s.inHome(s.say("quiz", "test") + ".vyx");
  s.dialogs().files.push_back(saved);
  s.driver().chord("Cmd+S");
  takeTheKeyboardBack(s);
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_EQ(s.dialogs().asked[0].kind, "saveFile");
  ASSERT_TRUE(saved->Exists());
  EXPECT_FALSE(s.frontWindow()->Modified());
  EXPECT_TRUE(s.canvas()->theDialog) << "still on the quiz page";

  // Changed on another page, then saved from the menu on the quiz page: the file on disk changes.
  const String before = testSupport::readBytes(saved);
  showPage(s, s.say("Work Management", "Gestion du travail"));
  typeInTheFirstStep(s, "!");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(s.frontWindow()->Modified());
  showPage(s, quiz);
  ASSERT_TRUE(s.canvas()->theDialog);
  ASSERT_TRUE(s.choose({file, save}));
  EXPECT_FALSE(s.frontWindow()->Modified());
  EXPECT_NE(testSupport::readBytes(saved), before);
  EXPECT_EQ(s.dialogs().asked.size(), 1u);

  // The assistant's bubble is a real dialog on the canvas: the File items wait for it.
  showPage(s, s.say("Work Management", "Gestion du travail"));
  typeInTheFirstStep(s, "?");
  if (HasFatalFailure()) return;
  ASSERT_FALSE(s.canvas()->theDialog);
  ASSERT_TRUE(s.choose({s.say("Help", "Aide"), s.say("Ask Mirebo for Advice", "Demander conseil à Mirebo")}));
  ASSERT_TRUE(s.canvas()->theDialog);
  EXPECT_FALSE(enabled({file, save}));
  EXPECT_FALSE(enabled({file, saveAs}));
  EXPECT_FALSE(enabled({file, close}));
  s.driver().chord("Cmd+S");
  takeTheKeyboardBack(s);
  EXPECT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_TRUE(s.frontWindow()->Modified());

  s.dialogs().answer(s.say("Close", "Fermer"));
  EXPECT_TRUE(s.quit());
}

TEST_P(Commands, CtrlYRedoesAsCtrlShiftZDoes) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  const String typed = s.say("Read the chapter", "Lire le chapitre");
  typeInTheFirstStep(s, typed);
  if (HasFatalFailure()) return;
  const auto stepShows = [&] {
    for (const auto& f : e2e::textParts(d))
      if (uiDriver::textsOf(f.sprite).text.find(typed) != String::npos) return true;
    return false;
  };
  ASSERT_TRUE(stepShows());
  for (const char* redo : {"Cmd+Y", "Cmd+Shift+Z", "Cmd+Y"}) {
    SCOPED_TRACE(redo);
    d.chord("Cmd+Z");
    s.runUntilIdle();
    ASSERT_FALSE(stepShows());
    EXPECT_TRUE(enabled({s.say("Edit", "Edition"),
                         s.say("Redo", "Rétablir") + " " + s.say("Insert Text", "Insérer du texte")}));
    d.chord(redo);
    s.runUntilIdle();
    EXPECT_TRUE(stepShows());
  }
  s.dialogs().answer(s.say("Close", "Fermer"));
  EXPECT_TRUE(s.quit());
}

INSTANTIATE_TEST_SUITE_P(Pupil, Commands, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
