// Printing every page of a study document: a print over within a second shows nothing; one that lasts
// longer shows a box with the pages printed out of the pages asked and a Cancel button, and the Cancel
// button or Escape stops the job before the next page and leaves no PDF file behind. The print's time
// passes on the test clock, moved on as each page comes out.
#include <gtest/gtest.h>

#include <QTimer>

#include "canvas/uiCanvas.h"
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
class PrintProgress : public ::testing::TestWithParam<Edition> {};

// The progress box on the screen; nil when none shows.
Ref<qelBoxWindow> printProgressBox() {
  for (Integer i = 0; i < Window::WindowCount(); ++i)
    if (auto box = cast<qelBoxWindow>(Window::WindowAt(i)); box && box->Visible() && box->myViewerProgress)
      return box;
  return nullptr;
}

Integer printProgressSheets(const String& pdf) {
  Integer pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != String::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

// What the pupil sees of the box after each page, and what the test does there.
struct PrintProgressRun {
  std::vector<String> texts;  // the box's progress line after each page; empty while no box shows
  String title;
};

class PrintProgressDocument {
 public:
  explicit PrintProgressDocument(Session& s) : s_(s) {
    // Three diagrams beside the pages a new document has: five sheets.
    e2e::addContentPages(s, "dlDG", 3);
  }
  ~PrintProgressDocument() { printManager::pagePrintedHook = nullptr; }
  PrintProgressDocument(const PrintProgressDocument&) = delete;
  PrintProgressDocument& operator=(const PrintProgressDocument&) = delete;

  // Prints every page into file.pdf; each page takes the time given on the test clock, and after the
  // page counted by actAt the step runs on the box once the print lets events in.
  PrintProgressRun print(const String& file, double pageMicroseconds, Integer actAt,
                         const std::function<void(uiDriver::Driver&)>& step) {
    PrintProgressRun run;
    printManager::pagePrintedHook = [&, pageMicroseconds, actAt, step](Integer done) {
      platformTesting::setMicroseconds(Clock::Microseconds() + pageMicroseconds);
      // The box as it stood after the page before.
      Ref<qelBoxWindow> box = printProgressBox();
      run.texts.push_back(box ? box->myViewerProgress->info : String());
      if (box) run.title = box->myViewerProgress->littleTitle;
      if (done != actAt || !step) return;
      QTimer::singleShot(0, [step] {
        Ref<qelBoxWindow> shown = printProgressBox();
        ASSERT_TRUE(shown);
        uiDriver::Driver d(shown->splashCanvas, uiDriver::Through::Qt);
        step(d);
      });
    };
    Printer::usePdfPrinter(s_.home() + "/" + file);
    s_.dialogs().printAnswers = printedOnce_ ? std::deque<bool>{true} : std::deque<bool>{true, true};
    s_.playDialog([&](uiDriver::Driver& dialog) {
      dialog.click(dialog.byLabel(s_.say("All pages", "Toutes les pages")));
      dialog.click(dialog.byLabel("OK"));
    });
    EXPECT_TRUE(s_.choose({s_.say("File", "Fichier"), s_.say("Print", "Imprimer")}));
    Printer::usePdfPrinter("");
    printManager::pagePrintedHook = nullptr;
    printedOnce_ = true;
    return run;
  }

 private:
  Session& s_;
  bool printedOnce_ = false;
};
}  // namespace

TEST_P(PrintProgress, APrintOverWithinASecondShowsNoBoxAndPrintsEveryPage) {
  Session s(GetParam());
  PrintProgressDocument doc(s);
  const PrintProgressRun run = doc.print("quick.pdf", 200000, 0, nullptr);
  ASSERT_EQ(run.texts.size(), 5u);
  for (const String& t : run.texts) EXPECT_EQ(t, "");
  EXPECT_FALSE(printProgressBox());
  EXPECT_EQ(printProgressSheets(testSupport::readBytes(s.inHome("quick.pdf"))), 5);
}

TEST_P(PrintProgress, APrintLastingASecondShowsThePagesPrintedOfThePagesAskedThenGoesAway) {
  Session s(GetParam());
  PrintProgressDocument doc(s);
  const PrintProgressRun run = doc.print("slow.pdf", 600000, 0, nullptr);
  ASSERT_EQ(run.texts.size(), 5u);
  // The second page ends the first second: the box shows from then on.
  EXPECT_EQ(run.texts[0], "");
  EXPECT_EQ(run.texts[1], "");
  EXPECT_EQ(run.texts[2], s.say("Pages printed: 2 of 5", "Pages imprimées\u00A0: 2 sur 5"));
  EXPECT_EQ(run.texts[3], s.say("Pages printed: 3 of 5", "Pages imprimées\u00A0: 3 sur 5"));
  EXPECT_EQ(run.texts[4], s.say("Pages printed: 4 of 5", "Pages imprimées\u00A0: 4 sur 5"));
  EXPECT_EQ(run.title, s.say("Printing [", "Impression de [") + s.frontWindow()->Title() + "]");
  s.runUntilIdle();
  EXPECT_FALSE(printProgressBox());
  EXPECT_EQ(printProgressSheets(testSupport::readBytes(s.inHome("slow.pdf"))), 5);
}

TEST_P(PrintProgress, CancelOrEscapeInTheBoxStopsThePrintBeforeTheNextPageAndLeavesNoFile) {
  Session s(GetParam());
  PrintProgressDocument doc(s);
  const String cancel = s.say("Cancel", "Annuler");
  struct Case {
    const char* name;
    std::function<void(uiDriver::Driver&)> step;
  };
  const std::vector<Case> cases = {
      {"cancel",
       [&](uiDriver::Driver& d) {
         d.redraw();
         testSupport::saveLook(d.canvas()->bufferView,
                               "print-progress-" + e2e::editionName(GetParam()) + ".png");
         EXPECT_TRUE(d.click(d.byLabel(cancel)));
       }},
      {"escape", [&](uiDriver::Driver& d) { d.key("Escape"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String file = String(c.name) + ".pdf";
    // The box shows after the second page; the pupil stops the print there.
    const PrintProgressRun run = doc.print(file, 600000, 2, c.step);
    EXPECT_EQ(run.texts.size(), 2u);
    s.runUntilIdle();
    EXPECT_FALSE(printProgressBox());
    EXPECT_FALSE(s.inHome(file)->Exists());
    // The document goes on as before: a print after it is whole.
    const PrintProgressRun again = doc.print(String(c.name) + "-again.pdf", 0, 0, nullptr);
    EXPECT_EQ(again.texts.size(), 5u);
    EXPECT_EQ(printProgressSheets(testSupport::readBytes(s.inHome(String(c.name) + "-again.pdf"))), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintProgress, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
