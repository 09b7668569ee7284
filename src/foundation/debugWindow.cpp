/*
 * Builds the console window and ties it to the trace. Once the controls exist, build makes the
 * list the trace's output place and adds the two status lines to its captions; eventClose undoes
 * both. Buttons and command line call back into the window, and a typed line goes to
 * trace::actionCommand, which runs saveTrace or a command registered through addCommand. The
 * window is shared through debugWindow(), which creates it again after a real close.
 */
#include "foundation/debugWindow.h"

#include <algorithm>

#include "foundation/makerTable.h"
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

namespace {
// A strong reference: it keeps the console alive while it is hidden, until eventClose lets it go.
Ref<DebugWindow> theConsole;

Ref<StaticText> makeLabel(DebugWindow& w, Integer left, Integer top, Integer width, const String& font,
                          bool widens) {
  auto label = make<StaticText>("Label:");
  label->setBounds(left, top, width, 14);
  label->setFont(font, 9);
  label->setLocks(true, true, widens, false);
  w.addControl(label);
  return label;
}

Ref<PushButton> makeButton(DebugWindow& w, Integer left, Integer width, const String& caption) {
  auto button = make<PushButton>(caption);
  button->setBounds(left, 45, width, 20);
  button->setFont("System", 10);
  w.addControl(button);
  return button;
}

String boolText(bool value) {
  return Variant(value).stringValue();
}
}  // namespace

Ref<DebugWindow> DebugWindow::create() {
  auto w = make<DebugWindow>();
  // Runs once make has returned and a Ref holds the window, because build takes a reference to the
  // window itself for its handlers.
  w->build();
  return w;
}

void DebugWindow::build() {
  setTitle("CmdLine & Trace");
  setSize(492, 722);
  setMinimumSize(300, 250);

  StaticText1 = makeLabel(*this, 10, 8, 328, "Geneva", true);
  StaticText2 = makeLabel(*this, 10, 27, 328, "Geneva", true);
  beacon1 = makeLabel(*this, 350, 8, 132, "geneva", false);
  beacon2 = makeLabel(*this, 350, 27, 132, "geneva", false);

  btnTRACE = makeButton(*this, 10, 77, "trace");
  btnEMPTY = makeButton(*this, 99, 94, "EMPTY");
  btnBF = makeButton(*this, 268, 130, "toggle buffer/finder");
  // The handlers reach the window weakly: the buttons live inside it.
  WeakRef<DebugWindow> self(selfRef(this));
  btnTRACE->onAction = [self] {
    if (auto w = self.lock()) w->btnTRACE_Action();
  };
  btnEMPTY->onAction = [self] {
    if (auto w = self.lock()) w->btnEMPTY_Action();
  };
  btnBF->onAction = [self] {
    if (auto w = self.lock()) w->btnBF_Action();
  };

  ListBox1 = make<ListBox>();
  ListBox1->setBounds(10, 77, 472, 604);
  ListBox1->setFont("Monaco", 9);
  ListBox1->setColumnWidth(1200);
  ListBox1->setLocks(true, true, true, true);
  ListBox1->AddRow("Output ");
  addControl(ListBox1);

  commandes = make<EditField>();
  commandes->setBounds(10, 687, 456, 24);
  commandes->setFont("Geneva", 12);
  commandes->setTextColor(Color(0x000000));
  commandes->setBackColor(Color(0xFFFFFF));
  commandes->setLocks(true, false, true, true);
  commandes->onKeyDown = [self](const String& key) {
    auto w = self.lock();
    return w && w->commandes_KeyDown(key);
  };
  addControl(commandes);

  // The window opens: the list and the two status lines join the trace.
  ListBox1_Open();
  StaticText1_Open();
  StaticText2_Open();
}

void DebugWindow::ListBox1_Open() {
  // There is one output place, so a window built later takes it over from an earlier one; the
  // captions are appended instead.
  trace::putplace = ListBox1;
}

void DebugWindow::StaticText1_Open() {
  trace::caption.push_back(StaticText1);
}

void DebugWindow::StaticText2_Open() {
  trace::caption.push_back(StaticText2);
}

void DebugWindow::btnTRACE_Action() {
  if (!trace::PUTTRACEOFF) {
    // Both messages are put while PUTTRACEOFF is false: the "off" line before the flag is raised,
    // the "on" line after it is lowered.
    trace::put("TRACE = off");
    trace::PUTTRACEOFF = true;
  } else {
    trace::PUTTRACEOFF = false;
    trace::put("TRACE = on");
  }
}

void DebugWindow::btnEMPTY_Action() {
  trace::clear();
}

void DebugWindow::btnBF_Action() {
  // With no function lent, nothing is toggled and the lines report buffer true, finder false.
  const bool finderShown = trace::toggleBufferFinder && trace::toggleBufferFinder();
  trace::put("Toggling BUFFER/FINDER");
  trace::put("  >> buffer display =" + boolText(!finderShown));
  trace::put("  >> finder display =" + boolText(finderShown));
}

bool DebugWindow::commandes_KeyDown(const String& key) {
  // Only carriage return (13) and line feed (10) run the command; for any other key the answer is
  // false and the text stays.
  if (key.empty() || (key[0] != 13 && key[0] != 10)) return false;
  trace::actionCommand(commandes->Text());
  commandes->setText("");
  return true;
}

bool DebugWindow::eventCancelClose(bool appQuitting) {
  // When the whole application quits, the base class decides, so the console does not hold up
  // quitting by hiding itself.
  if (appQuitting) return Window::eventCancelClose(appQuitting);
  // The user's close only hides the console; the trace goes on into it.
  Hide();
  return true;
}

void DebugWindow::eventClose() {
  Window::eventClose();
  // Later trace lines are dropped; this console's status lines leave with it.
  if (trace::putplace == ListBox1) trace::putplace = nullptr;
  std::erase_if(trace::caption,
                [this](const Ref<StaticText>& c) { return c == StaticText1 || c == StaticText2; });
  // Comes last because it may release the last reference to this window.
  if (theConsole.get() == this) theConsole = nullptr;
}

Ref<DebugWindow> debugWindow() {
  if (!theConsole) theConsole = DebugWindow::create();
  return theConsole;
}

namespace trace {

namespace {
// Filled from the start-up functions, never while statics are made.
makerTable<consoleCommand> commands;
}  // namespace

void addCommand(const String& word, consoleCommand command) {
  commands.add(word, std::move(command));
}

void actionCommand(const String& command) {
  // Matches the whole line only: "saveTrace x" goes on to the table under its first word.
  if (sameText(command, "saveTrace")) {
    saveTrace();
    return;
  }
  auto words = Split(command, " ");
  if (words.empty()) return;
  // A word that no command answers to is passed over without a message.
  if (const consoleCommand* run = commands.find(words[0])) (*run)(words);
}

}  // namespace trace
