// The jump editor: it never takes the focus, takes every press and sends "uiJumpEditor" to its
// destination at the release.
#include <algorithm>

#include "../foundation/traceCapture.h"
#include "../support/testSupport.h"
#include "editing/bClipboard.h"
#include "editing/uiJumperEditor.h"
#include "editorSupport.h"
#include "foundation/theCursorUTILS.h"

using namespace editorTest;

namespace {
// Keeps every command in the order it arrives, but only the sender and event of the latest call.
class Destination : public uiSprite {
 public:
  std::vector<String> commands;
  Ref<uiSprite> sender;
  Ref<uiEvent> event;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& from, const Variant& command) override {
    commands.push_back(command.stringValue());
    sender = from;
    event = ev;
  }
};
}  // namespace

TEST(JumperEditor, APressAndItsReleaseSendTheJump) {
  canvasTest::Stage stage;
  Ref<Destination> destination = make<Destination>();
  Ref<uiJumperEditor> jumper = make<uiJumperEditor>(destination);
  Ref<uiEvent> press = make<uiEvent>(stage.canvas), release = make<uiEvent>(stage.canvas);
  press->mousex = 20;
  release->mousex = 900;  // far outside: the release still counts
  EXPECT_TRUE(jumper->mouseDown(press));
  // The press alone must send nothing, as the jump waits for mouseUp.
  EXPECT_TRUE(destination->commands.empty());
  jumper->mouseUp(press, release);
  EXPECT_EQ(destination->commands, std::vector<String>{"uiJumpEditor"});
  EXPECT_EQ(destination->sender, jumper);
  // Press and release are two objects, so handing on the wrong one would show here.
  EXPECT_EQ(destination->event, release);
}

TEST(JumperEditor, ItNeverTakesTheFocusNorTheEditCommands) {
  canvasTest::Stage stage;
  Ref<uiEvent> ev = make<uiEvent>(stage.canvas);
  Fixture page("page text");
  // Activating the page's editor first gives the canvas an editor to lose. Without it, the null
  // check below would also pass on a canvas that had never had one.
  stage.canvas->activateEditor(ev, page.ed, false);
  Ref<uiJumperEditor> jumper = make<uiJumperEditor>(make<Destination>());
  stage.canvas->activateEditor(ev, jumper, false);
  EXPECT_EQ(stage.canvas->theEditor, nullptr);
  EXPECT_FALSE(jumper->keyDown(ev, "a"));
  EXPECT_FALSE(jumper->clipPaste(ev, make<bClipboard>()));
  EXPECT_FALSE(jumper->isSomethingSelected());
}

TEST(JumperEditor, WithoutADestinationItOnlyTraces) {
  canvasTest::Stage stage;
  Ref<uiEvent> ev = make<uiEvent>(stage.canvas);
  TraceCapture traces;
  Ref<uiJumperEditor> jumper = make<uiJumperEditor>(nullptr);
  // The press is taken even with nowhere to send the jump; the lack is noticed at the release.
  EXPECT_TRUE(jumper->mouseDown(ev));
  jumper->mouseUp(ev, ev);
  EXPECT_TRUE(traces.has("Error: jumpDestination == NIL"));

  // A destination that has gone is the same as none.
  {
    // The slot in this block is the only lasting holder, so the destination goes when the block
    // closes, provided that the jumper does not keep it alive.
    Ref<Destination> gone = make<Destination>();
    jumper = make<uiJumperEditor>(gone);
  }
  jumper->mouseUp(ev, ev);
  // One capture spans both releases, hence two lines: one for the null destination and one for the
  // vanished destination.
  const std::vector<String> lines = traces.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), String("Error: jumpDestination == NIL")), 2);
}
