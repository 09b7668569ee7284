// The printing choices as a pupil makes them: "All pages" with "Include the indexes" unticked prints the
// pages of the document and none of its index pages.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "platform/Printer.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PrintChoicesSession : public ::testing::TestWithParam<Edition> {};

Integer sheetsOf(const String& pdf) {
  Integer pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != String::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}
}  // namespace

TEST_P(PrintChoicesSession, AllPagesWithoutTheIndexesPrintsNoIndexPage) {
  Session s(GetParam());
  // Two diagrams in the index of content pages: with the content index and that index, four pages.
  e2e::addContentPages(s, "dlDG", 2);
  struct Case {
    const char* file;
    bool untick;
    Integer sheets;
  };
  bool first = true;
  for (const Case& c : {Case{"with.pdf", false, 4}, Case{"without.pdf", true, 2}}) {
    SCOPED_TRACE(c.file);
    Printer::usePdfPrinter(s.home() + "/" + c.file);
    // The first print asks for the page setup before the print dialog.
    s.dialogs().printAnswers = first ? std::deque<bool>{true, true} : std::deque<bool>{true};
    first = false;
    s.playDialog([&](uiDriver::Driver& dialog) {
      dialog.click(dialog.byLabel(s.say("All pages", "Toutes les pages")));
      s.runUntilIdle();
      dialog.redraw();
      if (c.untick) dialog.click(dialog.byLabel(s.say("Include the indexes", "Inclure les Index")));
      s.runUntilIdle();
      dialog.click(dialog.byLabel("OK"));
    });
    EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Print", "Imprimer")}));
    Printer::usePdfPrinter("");
    EXPECT_EQ(sheetsOf(testSupport::readBytes(s.inHome(c.file))), c.sheets);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintChoicesSession, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
