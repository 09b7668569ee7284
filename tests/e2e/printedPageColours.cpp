// Printing every page of a study document from the window: each page of the PDF paints its boxes, bands
// and frames in their colours and states a fill colour only when it changes, however many fills of one
// colour follow each other (a page of a few hundred fills once restated its colour at every one).
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "platform/Printer.h"
#include "support/pdfContent.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PrintedPageColours : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(PrintedPageColours, EveryPrintedPageStatesAFillColourOnlyWhenItChanges) {
  Session s(GetParam());
  // Three diagrams beside the pages a new document has.
  e2e::addContentPages(s, "dlDG", 3);
  Printer::usePdfPrinter(s.home() + "/all.pdf");
  // The first print asks for the page setup before the print dialog.
  s.dialogs().printAnswers = std::deque<bool>{true, true};
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.click(dialog.byLabel(s.say("All pages", "Toutes les pages")));
    dialog.click(dialog.byLabel("OK"));
  });
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Print", "Imprimer")}));
  Printer::usePdfPrinter("");

  const std::vector<String> pages = pdfContent::pages(testSupport::readBytes(s.inHome("all.pdf")));
  ASSERT_EQ(pages.size(), 5u);
  size_t fills = 0, texts = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const pdfContent::Reading page = pdfContent::read(pages[i]);
    fills += page.fills.size();
    for (const pdfContent::Reading::Fill& f : page.fills) EXPECT_NE(f.colour, "") << f.path;
    EXPECT_EQ(page.restated, 0);
    texts += pdfContent::texts(pages[i]).size();
  }
  // Many fills, each colour stated for a run of them, and the pages' texts printed as text.
  EXPECT_GT(fills, 50u);
  EXPECT_GT(texts, 5u);
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintedPageColours, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
