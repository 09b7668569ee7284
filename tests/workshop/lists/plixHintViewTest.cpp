// The hint page: its template and labels, and its default cards read from the text of the hint heads
// list, with the unregistered list giving none.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/generalUtils.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixHintView.h"

namespace {

using listsTest::ListPages;

// The two names in heads are the index columns, and the template sets explanation and example
// between them. Those two can be edited, while the labels shown on the index are locked.
TEST_F(ListPages, AHintPageHasFourFieldsAndItsIndexShowsHintAndComment) {
  Ref<plixHintView> page = desk->page<plixHintView>("zon4b");
  EXPECT_EQ(page->heads, (std::vector<String>{"z4Bnewlb", "z4 comm"}));
  EXPECT_EQ(page->colTertiaire, "z4 expli");
  EXPECT_EQ(page->colQuatro, "z4 exemp");
  EXPECT_EQ(page->navigators->uBound(), -1);
  ASSERT_EQ(globTemplates::hintView.size(), 1u);
  Ref<qelRecord> model = globTemplates::hintView.front();
  EXPECT_EQ(labelsOf(model), (std::vector<String>{"z4Bnewlb", "z4 expli", "z4 exemp", "z4 comm"}));
  const bool locked[] = {true, false, false, true};
  for (Integer i = 0; i < 4; ++i)
    EXPECT_EQ(cast<qelField>(model->content->getBlindly(i))->dontEdit, locked[i]);
}

TEST_F(ListPages, TheHintHeadsListGivesExplanationExampleAndCommentLines) {
  // Just exb and exb3.1 get a text here. Other keys, such as exb1.1 or exc, come back as
  // themselves, so a card shows which key was looked up.
  generalUtils::MUdef("exb", "Show, don't tell", "Montrer plutôt que dire");
  generalUtils::MUdef("exb3.1", "first", "premier");
  struct Case {
    const char* heads;                       // nil: no text registered for the list
    std::vector<std::vector<String>> cards;  // title, explanation, example, comment
  };
  const String cr = "\r";
  // Heads are separated by commas; each is a key ending followed by its counts of explanation,
  // example and comment lines. With b.1.0.2 the title is the text of exb, the explanation is line
  // exb1.1, the example is empty, and the comment joins exb3.1 and exb3.2 with a carriage return.
  const Case cases[] = {
      {"b.1.0.2", {{"Show, don't tell", "exb1.1", "", "first" + cr + "exb3.2"}}},
      {"b.0.2.1", {{"Show, don't tell", "", "exb2.1" + cr + "exb2.2", "first"}}},
      // Missing counts read 0.
      {"b.1", {{"Show, don't tell", "exb1.1", "", ""}}},
      {"c,b", {{"exc", "", "", ""}, {"Show, don't tell", "", "", ""}}},
      {"", {}},
      {nullptr, {}},
  };
  for (const Case& c : cases) {
    // The rows before have registered a text in both languages, so the nil row must remove it from
    // each dictionary.
    if (c.heads)
      generalUtils::MUdef("theStrategieHeads", c.heads, c.heads);
    else
      for (Integer language : {0, 1})
        generalUtils::MUdictionary(language)->Remove(Variant("theStrategieHeads"));
    // MU answers an unregistered key with the key itself, which tells the nil row from the others.
    ASSERT_EQ(generalUtils::MU("theStrategieHeads") == "theStrategieHeads", !c.heads);
    const String name = c.heads ? c.heads : "(none)";
    recordsTest::Traces traces;
    Ref<plixHintView> page = desk->page<plixHintView>("zon4b");
    ASSERT_EQ(page->stack->content->uBound(), Integer(c.cards.size()) - 1) << name;
    for (Integer i = 0; i < Integer(c.cards.size()); ++i) {
      Ref<qelRecord> card = recordAt(page, i);
      const std::vector<String>& want = c.cards[size_t(i)];
      EXPECT_EQ(card->value("z4Bnewlb"), want[0]) << name;
      EXPECT_EQ(card->value("z4 expli"), want[1]) << name;
      EXPECT_EQ(card->value("z4 exemp"), want[2]) << name;
      EXPECT_EQ(card->value("z4 comm"), want[3]) << name;
    }
    const std::vector<String> lines = traces.lines();
    // In the nil row the trace shows the key, yet no card may be made from it.
    const String line = "plixHintView.loadDefaultContent()  strategieHeads=" +
                        (c.heads ? String(c.heads) : String("theStrategieHeads"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

}  // namespace
