#pragma once
// The debug console: the trace list, two status lines, a command line and three buttons. It exists only
// while tracing is in use; closing it by the user only hides it.

#include <functional>
#include <vector>

#include "platform/EditField.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Window.h"

// The console window's class; its one instance is reached through debugWindow().
class DebugWindow : public Window {
 public:
  // The window with its controls, registered with the trace.
  static Ref<DebugWindow> create();

  Ref<StaticText> StaticText1;
  Ref<StaticText> StaticText2;
  Ref<StaticText> beacon1;
  Ref<StaticText> beacon2;
  Ref<PushButton> btnTRACE;
  Ref<PushButton> btnEMPTY;
  Ref<PushButton> btnBF;
  Ref<ListBox> ListBox1;
  Ref<EditField> commandes;

  void ListBox1_Open();
  void StaticText1_Open();
  void StaticText2_Open();
  void btnTRACE_Action();
  void btnEMPTY_Action();
  void btnBF_Action();
  bool commandes_KeyDown(const String& key);

 protected:
  bool eventCancelClose(bool appQuitting) override;
  void eventClose() override;

 private:
  void build();
};

// The console window, created on first use.
Ref<DebugWindow> debugWindow();

namespace trace {
// A console command added by a layer above at start-up, named by the first word of the line (without regard
// to case); it receives the line cut at single spaces, that word first.
using consoleCommand = std::function<void(const std::vector<String>& words)>;
// A second command of the same word takes the place of the first.
void addCommand(const String& word, consoleCommand command);

// The canvas's debug painting, lent by the canvas layer at start-up: inverts whether the buffer is left out
// and sets the finder display alike, and answers the new value. Unset, the toggle button only traces.
inline std::function<bool()> toggleBufferFinder;
}  // namespace trace
