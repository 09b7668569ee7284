// The progress box of a long print takes the pupil's clicks and keys between two pages, once a frame:
// a run of quick pages does not stop at every one of them to look for events, and the box still gets
// them soon after each page that ends a frame, and after the last page. The print's time passes on the
// test clock, moved on as each page comes out.
#include <gtest/gtest.h>

#include <QTimer>

#include "e2e/e2eSupport.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelBoxWindow.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PrintProgressEvents : public ::testing::TestWithParam<Edition> {};

bool printEventsBoxShown() {
  for (Integer i = 0; i < Window::WindowCount(); ++i)
    if (auto box = cast<qelBoxWindow>(Window::WindowAt(i)); box && box->Visible() && box->myViewerProgress)
      return true;
  return false;
}
}  // namespace

TEST_P(PrintProgressEvents, TheBoxTakesEventsOnceAFrameAndAfterTheLastPage) {
  Session s(GetParam());
  // Three diagrams beside the pages a new document has: five sheets.
  e2e::addContentPages(s, "dlDG", 3);
  // The first page lasts over a second, so that the box shows after it; each page after it lasts a
  // millisecond: pages 2, 3 and 4 end within the frame the box began, page 5 is the last.
  std::vector<Integer> lookedAfter;
  bool waiting = false;
  Integer pagesDone = 0;
  printManager::pagePrintedHook = [&](Integer done) {
    pagesDone = done;
    platformTesting::setMicroseconds(Clock::Microseconds() + (done == 1 ? 1200000 : 1000));
    if (waiting) return;
    waiting = true;
    // Runs when the print next lets events in.
    QTimer::singleShot(0, [&] {
      waiting = false;
      lookedAfter.push_back(pagesDone);
    });
  };
  Printer::usePdfPrinter(s.home() + "/frames.pdf");
  s.dialogs().printAnswers = std::deque<bool>{true, true};
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.click(dialog.byLabel(s.say("All pages", "Toutes les pages")));
    dialog.click(dialog.byLabel("OK"));
  });
  bool shownDuring = false;
  printManager::pagePrintedHook = [hook = printManager::pagePrintedHook, &shownDuring](Integer done) {
    shownDuring = shownDuring || printEventsBoxShown();
    hook(done);
  };
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Print", "Imprimer")}));
  Printer::usePdfPrinter("");
  printManager::pagePrintedHook = nullptr;
  EXPECT_EQ(pagesDone, 5);
  EXPECT_TRUE(shownDuring);
  // Events are let in when the box shows after page 1 and after the last page; not after pages 2 to 4.
  EXPECT_EQ(lookedAfter, (std::vector<Integer>{1, 5}));
  s.runUntilIdle();
  EXPECT_FALSE(printEventsBoxShown());
  EXPECT_TRUE(s.inHome("frames.pdf")->Exists());
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintProgressEvents, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
