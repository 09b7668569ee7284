// The printer dialogs put the asking canvas to sleep and wake it whatever the user chose.
#include <gtest/gtest.h>

#include "canvas/printUtils.h"
#include "canvasSupport.h"
#include "foundation/traceCapture.h"
#include "platform/Graphics.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace canvasTest;

namespace {
// Notes whether the canvas slept while each dialog was open.
class SleepWatch : public ScriptedResponder {
 public:
  // Must be set before a dialog opens, because both overrides read through it without a check;
  // each test assigns it right after making its stage.
  Ref<uiCanvas> canvas;
  std::vector<bool> asleep;
  bool printDialog(PrinterSetup& s) override {
    // Recorded before the base class answers, so the entry describes the canvas while the dialog
    // is still up. Sleep needs both signs at once: the flag raised and the beacon disabled.
    asleep.push_back(canvas->havingBadDreams && !canvas->beacon->Enabled());
    return ScriptedResponder::printDialog(s);
  }
  bool pageSetupDialog(PrinterSetup& s) override {
    asleep.push_back(canvas->havingBadDreams && !canvas->beacon->Enabled());
    return ScriptedResponder::pageSetupDialog(s);
  }
};

class PrinterDialogs : public PdfPrinterTest {
 protected:
  void SetUp() override {
    PdfPrinterTest::SetUp();
    watch = std::make_shared<SleepWatch>();
    Modal::setResponder(watch);
  }
  void TearDown() override {
    // A plain responder takes over before the base teardown, so dialogs opened from here on no
    // longer reach this test's watch and its canvas.
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    PdfPrinterTest::TearDown();
  }
  std::shared_ptr<SleepWatch> watch;
};
}  // namespace

TEST_F(PrinterDialogs, TheCanvasSleepsWhileTheDialogIsOpenAndWakesAfter) {
  Stage s;
  watch->canvas = s.canvas;
  auto setup = make<PrinterSetup>();
  // One list answers both kinds of dialog in the order they open: print refused, page setup
  // refused, page setup accepted, print accepted.
  watch->printAnswers = {false, false, true, true};
  EXPECT_EQ(printUtils::printerOpenDiabox(s.canvas->eventDraw, setup), nullptr);
  EXPECT_FALSE(printUtils::printerPageSetupDiabox(s.canvas->eventDraw, setup));
  EXPECT_FALSE(s.canvas->havingBadDreams);
  EXPECT_TRUE(s.canvas->beacon->Enabled());
  EXPECT_TRUE(printUtils::printerPageSetupDiabox(s.canvas->eventDraw, setup));
  Ref<Graphics> page = printUtils::printerOpenDiabox(s.canvas->eventDraw, setup);
  EXPECT_TRUE(page);
  // One entry for each of the four dialogs, so refused and accepted ones are held to the same
  // rule.
  EXPECT_EQ(watch->asleep, (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(s.canvas->havingBadDreams);
  EXPECT_TRUE(s.canvas->beacon->Enabled());
  ASSERT_EQ(watch->asked.size(), 4u);
  EXPECT_EQ(watch->asked[0].kind, "printDialog");
  EXPECT_EQ(watch->asked[1].kind, "pageSetupDialog");
}

TEST_F(PrinterDialogs, ThePrintJobIsNamedAfterTheDocumentItsWindowShows) {
  Stage s;
  watch->canvas = s.canvas;
  s.canvas->ParentWindow()->setTitle("Volcanoes.vyx");
  auto setup = make<PrinterSetup>();
  watch->printAnswers = {true};
  EXPECT_TRUE(printUtils::printerOpenDiabox(s.canvas->eventDraw, setup));
  // The name is written into the setup that was passed in, and is taken from the title of the
  // canvas's parent window.
  EXPECT_EQ(setup->DocumentName, "Volcanoes.vyx");
}

TEST(PrinterDump, NineLinesOfMetrics) {
  TraceCapture traces;
  // The figures fit together: 576 wide plus 18 on both sides gives 612, and 792 high plus 18 twice
  // gives 828. The page and computed heights differ, so the checks below would notice if the two
  // were swapped.
  auto setup = PrinterSetup::withValues(72, 144, 576, 792, 612, 828, -18, -18);
  printUtils::dump(setup);
  auto lines = traces.lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "  PageLeft =-18");
  EXPECT_EQ(lines[1], "  PageTop  =-18");
  EXPECT_EQ(lines[4], "  Height =792");
  EXPECT_EQ(lines[6], "  Computed height =828");
  EXPECT_EQ(lines[7], "  Computed width  =612");
  EXPECT_EQ(lines[8], "  RESOLUTION: 72, 144");
}
