// The checklist page as plain text: the column titles, the six step lines always, one row per task of
// each step, continuation lines, the done marks and characters of every script.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/documents/docManagement.h"
#include "platform/BinaryStream.h"
#include "platform/Encodings.h"
#include "study/records/plixDecoratorPlain.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "workshop/lists/wpSupport.h"

namespace {

// Each test cuts the page down to the tasks it needs, then compares the export line by line. The
// fixture's page already carries its template tasks, so a test that doesn't cut it down exports
// all of them.
class ChecklistText : public wpTest::Checklist {
 protected:
  // The export's lines after the page's header.
  std::vector<String> body() {
    const String text = page->exportAsTXT(ev);
    const String header = page->makeExportTXTHeader(ev);
    // A reverse search from position 0 can match only at the very start, so this asks whether the
    // text begins with the header.
    EXPECT_EQ(text.rfind(header, 0), 0u);
    // The check above lets the test run on when it fails. Without the minimum, substr would throw
    // on a text shorter than the header; with it the rest is just empty.
    std::vector<String> lines = Split(text.substr(std::min(header.size(), text.size())), EndOfLine());
    EXPECT_GE(lines.size(), 1u);
    // The text ends with a line end, so splitting leaves an empty last piece. It is dropped so
    // that the line counts in the tests are those of written lines.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
  void keepOnly(Integer n) {
    // uBound is the last index, -1 when empty. Removing from the end leaves tasks 0 to n-1 at
    // their indexes: keepOnly(3) stops once uBound is 2, and keepOnly(0) empties the list.
    while (page->stack->content->uBound() >= n)
      page->stack->content->removeBlindly(page->stack->content->uBound());
  }
};

TEST_F(ChecklistText, TheSixStepLinesStandInOrderEvenWithoutTasks) {
  keepOnly(0);
  const std::vector<String> lines = body();
  std::vector<String> expected = {"\tz6 tache\tz6 date\tz6 fait"};
  // A step line has no leading tab, which sets it apart from a task row: the step's number, a dot,
  // then the text looked up under WP1 to WP6.
  for (Integer k = 1; k <= 6; ++k) expected.push_back(Str(k) + "." + generalUtils::MU("WP" + Str(k)));
  EXPECT_EQ(lines, expected);
}

TEST_F(ChecklistText, ATaskRowIsItsTextDateAndDoneMarkAfterTabs) {
  keepOnly(3);
  // Tasks 0 to 2 are step 1's first three: one never ticked, one ticked, one cleared after a tick.
  task(0)->setValue("z6 date", "3 mai");
  task(1)->setValue("z6 fait", "x");
  // A cleared mark is a space and not an empty value. Task 2's last line therefore ends in a tab
  // and a space, while task 0, never ticked, ends right after the tab.
  task(2)->setValue("z6 fait", " ");
  // The value holds a CR, an LF and a CR LF pair. The pair counts as one break, so four lines come
  // out, and the date and mark follow the last of them only.
  task(2)->setValue("z6 tache", "first\rsecond\nthird\r\nfourth");
  const std::vector<String> lines = body();
  const String t0 = generalUtils::MU("wp1-1"), t1 = generalUtils::MU("wp1-2");
  const std::vector<String> expected = {"\tz6 tache\tz6 date\tz6 fait",
                                        "1." + generalUtils::MU("WP1"),
                                        "\t" + t0 + "\t3 mai\t",
                                        "\t" + t1 + "\t\tx",
                                        "\tfirst",
                                        "\tsecond",
                                        "\tthird",
                                        "\tfourth\t\t ",
                                        "2." + generalUtils::MU("WP2"),
                                        "3." + generalUtils::MU("WP3"),
                                        "4." + generalUtils::MU("WP4"),
                                        "5." + generalUtils::MU("WP5"),
                                        "6." + generalUtils::MU("WP6")};
  EXPECT_EQ(lines, expected);
}

TEST_F(ChecklistText, APageOpenedAndNeverDrawnExportsItsTaskRows) {
  task(0)->setValue("z6 tache", "Find a title");
  task(1)->setValue("z6 phase", "4");
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  // The page is made again from its old identifier in the reopened store, so both edits have to
  // come back from the stored values. No test step draws it before the export.
  page = plixWPview::create(reopened->toID(Variant(page->pID())));
  view = page;
  canvas->theWorld = page;
  const std::vector<String> lines = body();
  // One title line and six step lines leave 19 lines for the tasks. The moved task changes its
  // place but not the total.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[1], "1." + generalUtils::MU("WP1"));
  EXPECT_EQ(lines[2], "\tFind a title\t\t");
  // Task 1 has gone to step 4, so the row of wp1-3 directly follows that of task 0.
  EXPECT_EQ(lines[3], "\t" + generalUtils::MU("wp1-3") + "\t\t");
  // The task moved to step 4 comes first of that step's rows, in the page's record order.
  const auto four = std::find(lines.begin(), lines.end(), "4." + generalUtils::MU("WP4"));
  // Both assertions end the test on failure, so neither the step line's iterator nor the one after
  // it is dereferenced at the end of the list.
  ASSERT_NE(four, lines.end());
  ASSERT_NE(four + 1, lines.end());
  EXPECT_EQ(*(four + 1), "\t" + generalUtils::MU("wp1-2") + "\t\t");
}

TEST_F(ChecklistText, TasksOfNoStepAndMissingFieldsAreLeftOutOrEmpty) {
  keepOnly(2);
  // The steps run from 1 to 6, so a task of phase 9 has no line to stand under.
  task(0)->setValue("z6 phase", "9");
  task(1)->content->removeBlindly(2);  // its date field
  const std::vector<String> lines = body();
  // One title line, six step lines and the single row of task 1 make 8.
  ASSERT_EQ(lines.size(), 8u);
  // The missing date still gets its tab: the row has two tabs after the text, so the done mark
  // stays in its column.
  EXPECT_EQ(lines[2], "\t" + generalUtils::MU("wp1-2") + "\t\t");
}

TEST_F(ChecklistText, WithAnotherDecoratorTheTextEndsAfterTheColumnTitles) {
  page->redecorateNow();
  page->decorator = plixDecoratorPlain::create(page, page->paperZone, 10);
  const std::vector<String> lines = body();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "\tz6 tache\tz6 date\tz6 fait");
  // body() drops the empty last piece, so only this comparison of the whole text shows that it
  // ends with one line end after the titles.
  EXPECT_EQ(page->exportAsTXT(ev), page->makeExportTXTHeader(ev) + lines[0] + EndOfLine());
}

TEST_F(ChecklistText, EveryCharacterIsKept) {
  keepOnly(1);
  task(0)->setValue("z6 tache", "Écrire à l'éditeur ☺ œ «中»");
  const std::vector<String> lines = body();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "\tÉcrire à l'éditeur ☺ œ «中»\t\t");
}

TEST_F(ChecklistText, TheExportCommandWritesTheTextOnceInUtf8WithLineFeeds) {
  keepOnly(1);
  task(0)->setValue("z6 tache", "Écrire à l'éditeur ☺");
  testSupport::RecordedOpener opener;
  ScriptedDialogs dialogs;
  auto file = make<FolderItem>(testSupport::makeTempFolder("checklist") + "/tasks.txt");
  // The export command takes its target from the scripted file dialog, so the file must be queued
  // before the command runs.
  dialogs->files = {file};
  docManagement::ExportIntoFileTXT(ev, page, false);
  auto in = BinaryStream::Open(file, false);
  ASSERT_TRUE(in);
  const String bytes = in->Read(file->Length());
  in->Close();
  // The literal is cut after \x89 and \xA9 because the next letters, c and d, are hex digits and
  // would be read as part of the escape. The bytes C3 89 are É in UTF-8.
  EXPECT_NE(bytes.find("\n\t\xC3\x89"
                       "crire \xC3\xA0 l'\xC3\xA9"
                       "diteur \xE2\x98\xBA\t\t\n"),
            String::npos);
  EXPECT_NE(bytes.find("\n1." + generalUtils::MU("WP1") + "\n"), String::npos);
  EXPECT_EQ(bytes.find('\r'), String::npos);
}

}  // namespace
