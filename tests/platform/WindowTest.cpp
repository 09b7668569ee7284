/*
 * Exercises windows, their controls and the menu bar through the platform classes, and looks at
 * the Qt side where the result shows only there. Handlers are set as plain callables, then
 * triggered by the matching call, a simulated key or a Qt event sent to the native widget.
 * Activation, closing and layout are checked as sequences, since each step depends on the state
 * the one before it left. Where Qt finishes work later, settleEvents runs the event loop before
 * the result is read.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <functional>

#include "platform/Application.h"
#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Strings.h"
#include "platform/Timer.h"
#include "platform/Wait.h"
#include "platform/Window.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

TEST(Window, TitleSizeAndMinimumSize) {
  auto w = make<Window>();
  w->setTitle("CmdLine & Trace");
  EXPECT_EQ(w->Title(), "CmdLine & Trace");
  w->setSize(492, 722);
  EXPECT_EQ(w->Width(), 492);
  EXPECT_EQ(w->Height(), 722);
  w->setMinimumSize(300, 250);
  EXPECT_EQ(w->MinWidth(), 300);
  EXPECT_EQ(w->MinHeight(), 250);
  // A size below the minimum is raised to it in each direction, so 100 x 100 becomes 300 x 250.
  w->setSize(100, 100);
  EXPECT_EQ(w->Width(), 300);
  EXPECT_EQ(w->Height(), 250);
}

TEST(Window, ShowHideAndActivation) {
  auto w = make<Window>();
  int activated = 0;
  w->onActivate = [&] { ++activated; };
  EXPECT_FALSE(w->Visible());
  w->Show();
  EXPECT_TRUE(w->Visible());
  // The count is already 1 although no events have run: Show reports the activation itself.
  EXPECT_EQ(activated, 1);
  w->Hide();
  EXPECT_FALSE(w->Visible());
}

TEST(Window, CancelCloseHearsWhetherTheApplicationQuits) {
  auto w = make<Window>();
  std::vector<bool> asked;
  bool keep = true;
  int closed = 0;
  // Returning true keeps the window open. The handler reads keep by reference, so the test can
  // change the answer between two attempts.
  w->onCancelClose = [&](bool appQuitting) {
    asked.push_back(appQuitting);
    return keep;
  };
  w->onClose = [&] { ++closed; };
  w->Show();
  w->Close();
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(w->CloseForQuit());
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(closed, 0);
  keep = false;
  EXPECT_TRUE(w->CloseForQuit());
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(closed, 1);
  // Close passes false and CloseForQuit passes true, also for the attempt that was refused.
  EXPECT_EQ(asked, (std::vector<bool>{false, true, true}));
}

TEST(Window, HandlerExceptionsStayOutOfQt) {
  testSupport::UnhandledReports caught;
  const std::vector<String>& reports = caught.reports;
  auto w = make<Window>();
  w->onCancelClose = [](bool) -> bool { throw std::runtime_error("close failed"); };
  w->Show();
  w->Close();
  auto button = make<PushButton>("go");
  button->onAction = [] { throw std::runtime_error("action failed"); };
  button->Push();
  auto field = make<EditField>();
  field->onKeyDown = [](const String&) -> bool { throw std::runtime_error("key failed"); };
  field->simulateKey("a");
  // Three reports from three throwing handlers: each exception was caught once, and the test went
  // on after it. The size is asserted because the entries are read next.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("close failed"), String::npos);
  EXPECT_NE(reports[1].find("action failed"), String::npos);
  EXPECT_NE(reports[2].find("key failed"), String::npos);
}

// Controls keep their distance to the locked window edges when the window is resized.
TEST(Window, ControlsFollowTheirLockedEdges) {
  // The locks must work the same whether or not the window has been shown before it is resized.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    auto w = make<Window>();
    w->setSize(492, 722);
    auto stays = make<StaticText>("stays");
    stays->setBounds(350, 8, 132, 14);
    auto widens = make<StaticText>("widens");
    widens->setBounds(10, 8, 328, 14);
    // The second flag stands for the top edge and the fourth for the bottom one. With both side
    // edges locked, the width has to take up the change.
    widens->setLocks(true, true, true, false);
    auto grows = make<ListBox>();
    grows->setBounds(10, 77, 472, 604);
    grows->setLocks(true, true, true, true);
    auto bottom = make<EditField>();
    bottom->setBounds(10, 687, 456, 24);
    bottom->setLocks(true, false, true, true);
    for (Ref<Control> c : std::vector<Ref<Control>>{stays, widens, grows, bottom}) w->addControl(c);
    if (shown) w->Show();

    w->setSize(600, 800);
    struct Expected {
      Ref<Control> control;
      Integer left, top, width, height;
    };
    // The window grows by 108 across and 78 down. Locked on both sides, widens goes from 328 to
    // 436; grows also gains height, 604 + 78 = 682. The field at the bottom has no top lock, so it
    // keeps its height and moves down, 687 + 78 = 765.
    const Expected wide[] = {{stays, 350, 8, 132, 14},
                             {widens, 10, 8, 436, 14},
                             {grows, 10, 77, 580, 682},
                             {bottom, 10, 765, 564, 24}};
    for (const auto& e : wide) {
      EXPECT_EQ(e.control->Left(), e.left);
      EXPECT_EQ(e.control->Top(), e.top);
      EXPECT_EQ(e.control->Width(), e.width);
      EXPECT_EQ(e.control->Height(), e.height);
    }
    EXPECT_EQ(grows->Height(), 682);
    // Back to the first size, everything is where it began.
    w->setSize(300, 250);
    // At 300 x 250 the list is 472 lower than at first, leaving it 132 high. Growing again must
    // give the exact first bounds, so shrinking may not lose anything to rounding or clamping.
    w->setSize(492, 722);
    EXPECT_EQ(widens->Width(), 328);
    EXPECT_EQ(grows->Width(), 472);
    EXPECT_EQ(grows->Height(), 604);
    EXPECT_EQ(bottom->Top(), 687);
    EXPECT_EQ(bottom->Width(), 456);
    w->Hide();
  }
}

TEST(Window, FontsByNameWithTheDefaultFamilyForMissingOnes) {
  auto plain = make<StaticText>();
  String defaultFamily = plain->FontFamilyInUse();
  // An empty family here would let the comparison below pass without showing anything.
  ASSERT_FALSE(defaultFamily.empty());

  auto label = make<StaticText>();
  label->setFont("No Such Family Anywhere", 9);
  // The requested name is kept as given, while the family really drawn with is the default one.
  EXPECT_EQ(label->TextFont(), "No Such Family Anywhere");
  EXPECT_EQ(label->TextSize(), 9);
  EXPECT_EQ(label->FontFamilyInUse(), defaultFamily);

  // "System" is the interface font, whatever its family.
  auto button = make<PushButton>("b");
  button->setFont("System", 10);
  EXPECT_FALSE(button->FontFamilyInUse().empty());
}

TEST(PushButton, PushRunsTheAction) {
  auto button = make<PushButton>("trace");
  EXPECT_EQ(button->Caption(), "trace");
  int runs = 0;
  button->Push();  // no handler: nothing happens
  button->onAction = [&] { ++runs; };
  button->Push();
  button->Push();
  EXPECT_EQ(runs, 2);
  button->setCaption("EMPTY");
  EXPECT_EQ(button->Caption(), "EMPTY");
}

TEST(EditField, KeysReachTheHandlerAsControlCodes) {
  auto field = make<EditField>();
  std::vector<String> seen;
  field->onKeyDown = [&](const String& key) {
    seen.push_back(key);
    // Returning false leaves the key unconsumed, so the field goes on to handle it.
    return false;
  };
  const String keys[] = {"\r", "\n", "\t", "\x1b", "\x1c", "\x1f", "\x01", "\x04", "\x7f", "\x08", "x"};
  for (const auto& k : keys) field->simulateKey(k);
  // Each key must arrive exactly once; equal sizes also keep the index into keys within its
  // bounds.
  ASSERT_EQ(seen.size(), std::size(keys));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], keys[i]) << i;
}

TEST(EditField, UnconsumedKeysAreTyped) {
  auto field = make<EditField>();
  field->setText("ab");
  EXPECT_EQ(field->Text(), "ab");
  // Returning true swallows the key: "z" and Return do not reach the text, while "c", "d" and "é"
  // are added after "ab".
  field->onKeyDown = [](const String& key) { return key == "z" || key == "\r"; };
  for (const char* k : {"c", "z", "\r", "d", "é"}) field->simulateKey(k);
  EXPECT_EQ(field->Text(), "abcdé");
  field->setText("");
  EXPECT_EQ(field->Text(), "");
}

namespace {
// Lets Qt deliver what it reports later (activations, deferred deletes).
void settleEvents() {
  Wait::runEventsWithoutInput(30);
  // Qt holds back deferred deletes until control returns to a suitable event loop, so running
  // events in the wait may not deliver them. Sending them explicitly makes the deletion happen
  // now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

TEST(Window, TheActivateEventRunsOnceEachTimeTheWindowBecomesActive) {
  auto a = make<Window>();
  auto b = make<Window>();
  int activatedA = 0, activatedB = 0;
  a->onActivate = [&] { ++activatedA; };
  b->onActivate = [&] { ++activatedB; };
  a->Show();
  settleEvents();
  EXPECT_EQ(activatedA, 1);
  a->Show();  // already in front
  settleEvents();
  EXPECT_EQ(activatedA, 1);
  // Showing b takes the front from a, which is why a's next Show counts as a new activation.
  b->Show();
  settleEvents();
  EXPECT_EQ(activatedA, 1);
  EXPECT_EQ(activatedB, 1);
  a->Show();
  settleEvents();
  EXPECT_EQ(activatedA, 2);
  EXPECT_EQ(activatedB, 1);
  // The window system's own report of an activation already seen changes nothing.
  QEvent activate(QEvent::WindowActivate);
  // The event goes straight to the native widget, so the result does not depend on what the
  // desktop's window system does.
  QCoreApplication::sendEvent(Native::widget(*a), &activate);
  EXPECT_EQ(activatedA, 2);
  // After leaving the front, the system's activation counts again.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(Native::widget(*a), &deactivate);
  QCoreApplication::sendEvent(Native::widget(*a), &activate);
  EXPECT_EQ(activatedA, 3);
  a->Hide();
  // Hiding ends the active state, so this Show counts again, and at once, without events being
  // run.
  a->Show();
  EXPECT_EQ(activatedA, 4);
  a->Close();
  b->Close();
}

namespace {
// A window whose handlers and timer all refer back to it, as a document window's do.
class WatchedWindow : public Window {
 public:
  // The window owns its timer and button. A handler of theirs holding a strong reference to the
  // window would close a circle, and none of them would be freed.
  Ref<Timer> ticker = make<Timer>();
  Ref<PushButton> button = make<PushButton>("go");
  int closes = 0, ticks = 0, activations = 0;
  void closed() { ++closes; }
  void tick() { ++ticks; }
  // False lets the close go ahead.
  bool stays(bool) { return false; }
};
}  // namespace

TEST(Window, AClosedWindowWhoseHandlersReferToItIsFreed) {
  WeakRef<WatchedWindow> watch;
  std::function<bool(bool)> keptHandler;
  {
    auto w = make<WatchedWindow>();
    watch = w;
    w->onClose = weakHandler(w, &WatchedWindow::closed);
    w->onCancelClose = weakHandler(w, &WatchedWindow::stays);
    // weakHandler takes a callable that receives the window as well as a member function; either
    // way the window is not kept alive by its own handler.
    w->onActivate = weakHandler(w, [](WatchedWindow& self) { ++self.activations; });
    w->ticker->Action = weakHandler(w, &WatchedWindow::tick);
    w->button->onAction = weakHandler(w, &WatchedWindow::tick);
    w->addControl(w->button);
    w->ticker->setPeriod(1);
    w->ticker->setMode(Timer::ModeMultiple);
    w->Show();
    settleEvents();
    w->button->Push();
    EXPECT_GE(w->ticks, 1);
    EXPECT_EQ(w->activations, 1);
    w->Close();
    EXPECT_EQ(w->closes, 1);
    // This copy outlives the window, so that the handler can be called once its target is gone.
    keptHandler = w->onCancelClose;
  }
  // The last strong reference ended with the block; pending events and deletes run before the
  // window is checked.
  settleEvents();
  // LeakSanitizer would report the window at exit; the weak reference says it at once.
  EXPECT_TRUE(watch.expired());
  // With the window gone, the call still returns, and gives false.
  EXPECT_FALSE(keptHandler(false));
}

// A menu text made from a name or a message shows each "&" as typed, while a label of the program's own
// keeps its access letter; an item's key still chooses it, and a new text reaches Qt as the first did.
TEST(MenuBar, ALiteralTextShowsItsAmpersandsAsTypedAndKeepsItsKey) {
  struct Case {
    const char* text;
    bool literal;
    const char* given;  // to Qt
    const char* reads;  // what Qt shows, access letters taken out
  };
  // In a literal text each "&" is doubled for Qt, which shows a pair as one. "R&&D" therefore goes
  // out with four and reads with two, while "&Cut" passes unchanged and its "&" marks the access
  // letter.
  const std::vector<Case> cases = {
      {"&Cut", false, "&Cut", "Cut"},
      {"Undo Delete & Insert Text", true, "Undo Delete && Insert Text", "Undo Delete & Insert Text"},
      {"Annuler Ajouter un Question & Réponse", true, "Annuler Ajouter un Question && Réponse",
       "Annuler Ajouter un Question & Réponse"},
      {"R&&D", true, "R&&&&D", "R&&D"},
      {"Notes &", true, "Notes &&", "Notes &"},
  };
  auto model = make<MenuBar>();
  auto edit = make<MenuItem>("Edit", "EditMenu");
  model->AppendMenu(edit);
  for (size_t i = 0; i < cases.size(); ++i) {
    auto item = make<MenuItem>(cases[i].text, "item" + Str(Integer(i)));
    item->LiteralText = cases[i].literal;
    // Only the second item gets a key, and it is a literal one, so the chord below also shows that
    // the doubling leaves shortcuts alone.
    item->KeyboardShortcut = i == 1 ? "Cmd+Z" : "";
    edit->Append(item);
  }
  // Remembers the application's menu bar and puts it back on leaving the test, also when an ASSERT
  // returns early. It is made before the new bar is installed, or it would remember the wrong one.
  struct Installed {
    Ref<MenuBar> former = MenuBar::applicationBar();
    ~Installed() { MenuBar::setApplicationBar(former); }
  } installed;
  MenuBar::setApplicationBar(model);
  auto w = make<Window>();
  w->setMenuBar(model);
  int chosen = 0;
  // The comparison is true at every call, so the handler counts and returns true in one
  // expression.
  w->setMenuHandler("item1", [&] { return ++chosen > 0; });
  w->Show();
  MenuBar::refresh();
  QMenuBar* bar = Native::widget(*w)->findChild<QMenuBar*>();
  ASSERT_TRUE(bar);
  // Reads the actions from Qt anew at each call, so no list from before an update is used.
  const auto actions = [&] { return bar->actions().front()->menu()->actions(); };
  ASSERT_EQ(size_t(actions().size()), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(actions()[qsizetype(i)]->text().toStdString(), cases[i].given);
    EXPECT_EQ(actions()[qsizetype(i)]->iconText().toStdString(), cases[i].reads);
  }
  // The item declares "Cmd+Z", and Ctrl+Z is the chord that chooses it here.
  platformTesting::typeChord(*w, "Ctrl+Z");
  EXPECT_EQ(chosen, 1);
  // The label changes at each refresh (the next change to undo).
  edit->Item(1)->Text = "Undo Cut & Paste";
  MenuBar::updateMirrors();
  EXPECT_EQ(actions()[1]->text().toStdString(), "Undo Cut && Paste");
  w->Close();
}
