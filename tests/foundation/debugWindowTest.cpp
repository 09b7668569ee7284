/*
 * Drives the console window returned by debugWindow() and checks what its controls and typed
 * commands do. Rows enter its list through trace::put, labels change through trace::pyt, and
 * commands arrive either through trace::actionCommand or by a key pressed in the field. The trace
 * settings, the two ui paint flags and the list of document windows are global, so the fixture
 * resets them around every test. The console itself outlives an ordinary Close, which is why the
 * fixture ends it with CloseForQuit.
 */
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "foundation/debugWindow.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "platform/Opener.h"
#include "platform/TextStream.h"
#include "support/testSupport.h"

// Each test opens the console afresh and closes it as the application's quit does.
class DebugConsole : public FolderTest {
 protected:
  // The flags are set before debugWindow() runs, so the console opens with tracing on and both
  // paint flags down whatever ran earlier in the process.
  void SetUp() override {
    FolderTest::SetUp();
    Opener::startRecording();
    trace::PUTTRACEOFF = false;
    ui::DEBUG_DONTPAINT_BUFFER = false;
    ui::DEBUG_PAINT_FINDER = false;
    console = debugWindow();
  }
  void TearDown() override {
    // Close would only hide the console, and the next test would then get the same window back
    // with its old rows. The null check covers a SetUp that stopped before the console was opened.
    if (console) console->CloseForQuit();
    console = nullptr;
    // The loop walks a copy of docWindows, since closing a window may change the list being
    // walked.
    for (auto w : std::vector<Ref<qelDocWindow>>(winFactory::docWindows)) w->Close();
    trace::PUTTRACEOFF = false;
    ui::DEBUG_DONTPAINT_BUFFER = false;
    ui::DEBUG_PAINT_FINDER = false;
    FolderTest::TearDown();
  }
  // Reads the whole list in row order, so a comparison with it also catches an unexpected extra
  // row.
  std::vector<String> rows() const {
    std::vector<String> r;
    for (Integer i = 0; i < console->ListBox1->RowCount(); ++i) r.push_back(console->ListBox1->List(i));
    return r;
  }
  // A window shown here becomes the front document window, so with two calls the second one made
  // is the target of windim.
  Ref<qelDocWindow> openDocWindow() {
    auto w = qelDocWindow::create();
    // Above the document window's least size.
    w->setSize(1000, 700);
    w->Show();
    return w;
  }
  Ref<DebugWindow> console;
};

// The accessor answers the window already open. pyt counts its labels from 1 while caption counts
// from 0: pyt(1) writes caption[0], which is StaticText1, and leaves the two beacon labels alone.
TEST_F(DebugConsole, OpensOnceAndRegistersWithTheTrace) {
  EXPECT_EQ(debugWindow(), console);
  EXPECT_EQ(console->Title(), "CmdLine & Trace");
  EXPECT_EQ(console->Width(), 492);
  EXPECT_EQ(console->Height(), 722);
  EXPECT_EQ(console->MinWidth(), 300);
  EXPECT_EQ(console->MinHeight(), 250);
  EXPECT_EQ(rows(), std::vector<String>{"Output "});

  EXPECT_EQ(trace::putplace, console->ListBox1);
  ASSERT_EQ(trace::caption.size(), 2u);
  EXPECT_EQ(trace::caption[0], console->StaticText1);
  EXPECT_EQ(trace::caption[1], console->StaticText2);
  trace::pyt(1, "upper");
  trace::pyt(2, "lower");
  EXPECT_EQ(console->StaticText1->Text(), "upper");
  EXPECT_EQ(console->StaticText2->Text(), "lower");
  EXPECT_EQ(console->beacon1->Text(), "Label:");
  EXPECT_EQ(console->beacon2->Text(), "Label:");
  trace::put("une ligne");
  EXPECT_EQ(rows(), (std::vector<String>{"Output ", "une ligne"}));
}

TEST_F(DebugConsole, ControlsAndHowTheyFollowTheWindow) {
  // One row of expected geometry. The resized table leaves font and size as "" and 0 because its
  // loop compares only the four positions and sizes.
  struct Expected {
    Ref<Control> control;
    Integer left, top, width, height;
    const char* font;
    Integer size;
  };
  const Expected start[] = {{console->StaticText1, 10, 8, 328, 14, "Geneva", 9},
                            {console->StaticText2, 10, 27, 328, 14, "Geneva", 9},
                            {console->beacon1, 350, 8, 132, 14, "geneva", 9},
                            {console->beacon2, 350, 27, 132, 14, "geneva", 9},
                            {console->btnTRACE, 10, 45, 77, 20, "System", 10},
                            {console->btnEMPTY, 99, 45, 94, 20, "System", 10},
                            {console->btnBF, 268, 45, 130, 20, "System", 10},
                            {console->ListBox1, 10, 77, 472, 604, "Monaco", 9},
                            {console->commandes, 10, 687, 456, 24, "Geneva", 12}};
  for (const auto& e : start) {
    SCOPED_TRACE(e.font);
    EXPECT_EQ(e.control->Left(), e.left);
    EXPECT_EQ(e.control->Top(), e.top);
    EXPECT_EQ(e.control->Width(), e.width);
    EXPECT_EQ(e.control->Height(), e.height);
    EXPECT_EQ(e.control->TextFont(), e.font);
    EXPECT_EQ(e.control->TextSize(), e.size);
  }
  EXPECT_EQ(console->btnTRACE->Caption(), "trace");
  EXPECT_EQ(console->btnEMPTY->Caption(), "EMPTY");
  EXPECT_EQ(console->btnBF->Caption(), "toggle buffer/finder");
  EXPECT_EQ(console->ListBox1->ColumnWidth(), 1200);
  EXPECT_EQ(console->commandes->Text(), "");

  // 100 pixels wider and 50 taller: labels 1 and 2 widen, the list grows, the field widens and moves down.
  console->Show();
  console->setSize(592, 772);
  const Expected resized[] = {
      {console->StaticText1, 10, 8, 428, 14, "", 0}, {console->StaticText2, 10, 27, 428, 14, "", 0},
      {console->beacon1, 350, 8, 132, 14, "", 0},    {console->btnBF, 268, 45, 130, 20, "", 0},
      {console->ListBox1, 10, 77, 572, 654, "", 0},  {console->commandes, 10, 737, 556, 24, "", 0}};
  for (const auto& e : resized) {
    EXPECT_EQ(e.control->Left(), e.left);
    EXPECT_EQ(e.control->Top(), e.top);
    EXPECT_EQ(e.control->Width(), e.width);
    EXPECT_EQ(e.control->Height(), e.height);
  }
  // Not below the minimum size.
  console->setSize(10, 10);
  // The height falls from 722 to 250, that is by 472, and what follows the bottom edge moves by as
  // much: the field's top goes from 687 to 215 and the list's height from 604 to 132.
  EXPECT_EQ(console->Width(), 300);
  EXPECT_EQ(console->Height(), 250);
  EXPECT_EQ(console->commandes->Top(), 215);
  EXPECT_EQ(console->ListBox1->Height(), 132);
}

TEST_F(DebugConsole, SaveTraceInAnyCase) {
  trace::put("ligne");
  for (const char* command : {"SAVETRACE", "savetrace", "saveTrace"}) {
    SCOPED_TRACE(command);
    auto file = appFolder()->Child("trace.out");
    // Deleting the file left by the previous spelling makes its return proof that this spelling
    // wrote it.
    if (file->Exists()) file->Delete();
    trace::actionCommand(command);
    auto in = TextInputStream::Open(file);
    ASSERT_TRUE(in);
    // Rows are joined by a line feed with none after the last. The text is the same in all three
    // rounds, so running the command adds no row of its own.
    EXPECT_EQ(in->ReadAll(), "Output \nligne");
  }
  // Nothing else is taken for it.
  auto file = appFolder()->Child("trace.out");
  file->Delete();
  for (const char* command : {"saveTrace now", " saveTrace", "save", ""}) trace::actionCommand(command);
  EXPECT_FALSE(file->Exists());
}

// The command takes exactly a width and a height parted by single spaces, its name in either case.
// Only the front document window changes size.
TEST_F(DebugConsole, WindimResizesTheFrontDocumentWindow) {
  auto back = openDocWindow();
  auto front = openDocWindow();
  ASSERT_EQ(winFactory::frontDocWindow(), front);
  trace::actionCommand("windim 800 600");
  EXPECT_EQ(front->Width(), 800);
  EXPECT_EQ(front->Height(), 600);
  EXPECT_EQ(back->Width(), 1000);

  struct Case {
    const char* command;
    Integer width, height;
  };
  // Order matters: every refused command expects 820 by 630, the size left by the last accepted
  // one. Fractions are cut, not rounded (850.9 gives 850), and letters after the digits are
  // ignored (820px gives 820). A doubled or trailing space, a missing number or a fourth word
  // makes the command do nothing.
  const Case cases[] = {
      {"WINDIM 900 650", 900, 650},      {"windim 850.9 620.2", 850, 620}, {"windim 820px 630x", 820, 630},
      {"windim 800", 820, 630},          {"windim  800 600", 820, 630},    {"windim 800  600", 820, 630},
      {"windim 800 600 ", 820, 630},     {"windim 800 600 7", 820, 630},   {"windim", 820, 630},
      {"windimension 800 600", 820, 630}};
  for (const auto& c : cases) {
    trace::actionCommand(c.command);
    EXPECT_EQ(front->Width(), c.width) << c.command;
    EXPECT_EQ(front->Height(), c.height) << c.command;
  }
  EXPECT_EQ(back->Width(), 1000);
  EXPECT_EQ(back->Height(), 700);

  // Bringing the other window to the front makes it the one resized.
  back->Show();
  EXPECT_EQ(winFactory::frontDocWindow(), back);
  trace::actionCommand("windim 840 610");
  EXPECT_EQ(back->Width(), 840);
  EXPECT_EQ(front->Width(), 820);
  // Once it closes, the other one is the front again.
  back->Close();
  EXPECT_EQ(winFactory::frontDocWindow(), front);
  // Showing a window that has been closed does not make it a document window again, so the front
  // one stays.
  back->Show();
  EXPECT_EQ(winFactory::frontDocWindow(), front);
}

TEST_F(DebugConsole, WindimWithoutDocumentWindowOnlyTraces) {
  // Holds only because TearDown closes the document windows of earlier tests.
  ASSERT_FALSE(winFactory::frontDocWindow());
  trace::actionCommand("windim 800 600");
  EXPECT_EQ(rows(), (std::vector<String>{"Output ", "windim: no document window"}));
}

TEST_F(DebugConsole, ReturnOrLineFeedInTheFieldRunsItsLine) {
  auto w = openDocWindow();
  for (char c : String("windim 800 600")) console->commandes->simulateKey(String(1, c));
  EXPECT_EQ(console->commandes->Text(), "windim 800 600");
  // Typing alone runs nothing; the width stays 1000 until the return key arrives.
  EXPECT_EQ(w->Width(), 1000);
  console->commandes->simulateKey("\r");
  EXPECT_EQ(console->commandes->Text(), "");
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 600);

  console->commandes->setText("windim 900 650");
  console->commandes->simulateKey("\n");
  EXPECT_EQ(console->commandes->Text(), "");
  EXPECT_EQ(w->Width(), 900);

  // A command that is not one still empties the line.
  console->commandes->setText("hello");
  console->commandes->simulateKey("\r");
  EXPECT_EQ(console->commandes->Text(), "");
  EXPECT_EQ(w->Width(), 900);
}

// PUTTRACEOFF is true when tracing is off. The row "TRACE = off" still reaches the list although
// the flag is up once the press is over, while "unseen", put in between, is dropped.
TEST_F(DebugConsole, TraceButtonTogglesTracing) {
  console->btnTRACE->Push();
  EXPECT_TRUE(trace::PUTTRACEOFF);
  trace::put("unseen");
  console->btnTRACE->Push();
  EXPECT_FALSE(trace::PUTTRACEOFF);
  EXPECT_EQ(rows(), (std::vector<String>{"Output ", "TRACE = off", "TRACE = on"}));
}

TEST_F(DebugConsole, EmptyButtonClearsTheList) {
  trace::put("a");
  console->btnEMPTY->Push();
  // Even the opening "Output " row goes; the marker is the single row left.
  EXPECT_EQ(rows(), std::vector<String>{"EMPTY!"});
}

// The buffer flag means "do not paint", so its row shows the opposite of the flag: true is written
// as display =False. The finder row shows its flag as it is.
TEST_F(DebugConsole, BufferFinderButtonTogglesBothFlags) {
  console->btnBF->Push();
  EXPECT_TRUE(ui::DEBUG_DONTPAINT_BUFFER);
  EXPECT_TRUE(ui::DEBUG_PAINT_FINDER);
  console->btnBF->Push();
  EXPECT_FALSE(ui::DEBUG_DONTPAINT_BUFFER);
  EXPECT_FALSE(ui::DEBUG_PAINT_FINDER);
  EXPECT_EQ(rows(), (std::vector<String>{"Output ", "Toggling BUFFER/FINDER", "  >> buffer display =False",
                                         "  >> finder display =True", "Toggling BUFFER/FINDER",
                                         "  >> buffer display =True", "  >> finder display =False"}));
  // Only the buffer flag decides: a finder flag set elsewhere follows it at the next press.
  ui::DEBUG_PAINT_FINDER = true;
  console->btnBF->Push();
  EXPECT_TRUE(ui::DEBUG_DONTPAINT_BUFFER);
  // The buffer flag was false and the finder flag true before this press. Had the finder flag been
  // flipped by itself, it would now be false.
  EXPECT_TRUE(ui::DEBUG_PAINT_FINDER);
}

// After Close the console is hidden but remains the trace's target, so rows, labels and commands
// go on working.
TEST_F(DebugConsole, ClosingByTheUserOnlyHides) {
  console->Show();
  ASSERT_TRUE(console->Visible());
  console->Close();
  EXPECT_FALSE(console->Visible());
  EXPECT_EQ(debugWindow(), console);
  EXPECT_EQ(trace::putplace, console->ListBox1);
  trace::put("still traced");
  trace::pyt(2, "still shown");
  EXPECT_EQ(rows(), (std::vector<String>{"Output ", "still traced"}));
  EXPECT_EQ(console->StaticText2->Text(), "still shown");
  trace::actionCommand("saveTrace");
  EXPECT_TRUE(appFolder()->Child("trace.out")->Exists());
}

TEST_F(DebugConsole, QuittingClosesItAndDropsLaterTrace) {
  // Keeps the list box at hand, so its rows can still be counted after the console has closed.
  auto list = console->ListBox1;
  EXPECT_TRUE(console->CloseForQuit());
  // Both links from the trace to the window must go, or a later put or pyt would write into a
  // closed console.
  EXPECT_FALSE(trace::putplace);
  EXPECT_TRUE(trace::caption.empty());
  trace::put("dropped");
  EXPECT_EQ(list->RowCount(), 1);
  // A later use of the accessor opens a new console.
  auto again = debugWindow();
  EXPECT_NE(again, console);
  EXPECT_EQ(trace::putplace, again->ListBox1);
  EXPECT_EQ(trace::caption.size(), 2u);
  // Hands the new console to TearDown, which would otherwise close the old one a second time and
  // leave this one open for the next test.
  console = again;
}
