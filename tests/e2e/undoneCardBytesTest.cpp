// A record card that the document no longer shows (its addition undone, or the card cut) leaves nothing
// in the file: a new document saved, then given a card that goes again, saves the very bytes it saved
// before the card came, whatever the pupil typed on it. The card comes back with its word when the change
// that took it away is undone or its addition redone, after a save too, and the next save writes it.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

using appSession::Edition;
using appSession::Session;

namespace undoneCardBytes {
class UndoneCardBytes : public ::testing::TestWithParam<Edition> {};

const String fileName = "notes.vyx";
const String word = "Basalt";

// The content index the new document holds, and its pages.
Ref<trovGroupView> contentIndex(Session& s) {
  Ref<trovDocument> doc = e2e::studyOf(s);
  auto row = cast<trovViewObject>(doc->AllGroupView->content().objects()->getObjBlindly(0));
  return row ? cast<trovGroupView>(row->cocoonedView) : nullptr;
}

size_t contentPages(Session& s) {
  Ref<trovGroupView> index = contentIndex(s);
  return index ? size_t(index->content().objects()->uBound() + 1) : 0;
}

// The row of the index's one page.
uiDriver::Found onlyRow(Session& s) {
  Ref<trovGroupView> index = contentIndex(s);
  if (!index || index->content().objects()->uBound() != 0) return {};
  return e2e::spriteOf(s.driver(), index->content().objects()->spList[0]);
}

bool holds(const String& bytes, const String& text) {
  return bytes.find(text) != String::npos;
}

void chord(Session& s, const char* keys) {
  s.driver().chord(keys);
  s.runUntilIdle();
}

// A record card from the content index's quick button, opened, its first text typed in, and the index
// shown again with the card's row selected.
void addCardWithWord(Session& s) {
  auto& d = s.driver();
  ASSERT_TRUE(d.click(d.byCommand("dIRC")));
  s.runUntilIdle();
  ASSERT_TRUE(d.doubleClick(onlyRow(s)));
  s.runUntilIdle();
  const auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 4u) << e2e::describe(d);
  d.clickSeen(parts[3]);
  d.type(word);
  s.runUntilIdle();
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  ASSERT_TRUE(cast<trovGroupView>(s.canvas()->theWorld));
  ASSERT_TRUE(d.click(onlyRow(s)));
  s.runUntilIdle();
}

TEST_P(UndoneCardBytes, ACardTheDocumentNoLongerShowsLeavesTheFileAsItWasBeforeTheCard) {
  Session s(GetParam());
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  ASSERT_EQ(contentPages(s), 0u);
  const String before = e2e::saveAsInHome(s, fileName);
  ASSERT_FALSE(before.empty());
  std::printf("saved before the card: %zu bytes\n", before.size());

  // Added from the index's quick button, then undone.
  ASSERT_TRUE(d.click(d.byCommand("dIRC")));
  s.runUntilIdle();
  ASSERT_EQ(contentPages(s), 1u);
  chord(s, "Cmd+Z");
  ASSERT_EQ(contentPages(s), 0u);
  EXPECT_FALSE(s.frontWindow()->Modified());
  const String undone = e2e::saveAsInHome(s, fileName);
  std::printf("saved after the card was added and undone: %zu bytes\n", undone.size());
  EXPECT_TRUE(undone == before) << "added and undone: " << undone.size() << " bytes, " << before.size()
                                << " before";

  // Added, typed in, then cut: neither the card nor its word is written.
  addCardWithWord(s);
  if (HasFatalFailure()) return;
  ASSERT_EQ(contentPages(s), 1u);
  EXPECT_TRUE(holds(e2e::saveAsInHome(s, fileName), word));
  chord(s, "Cmd+X");
  ASSERT_EQ(contentPages(s), 0u);
  const String cut = e2e::saveAsInHome(s, fileName);
  std::printf("saved after the card was added, typed in and cut: %zu bytes\n", cut.size());
  EXPECT_FALSE(holds(cut, word));
  EXPECT_TRUE(cut == before) << "added and cut: " << cut.size() << " bytes, " << before.size() << " before";

  // The cut undone after that save: the card is back with its word, and saved.
  chord(s, "Cmd+Z");
  ASSERT_EQ(contentPages(s), 1u);
  EXPECT_TRUE(holds(e2e::saveAsInHome(s, fileName), word));

  // Every step undone, the word's and the card's: the file is the first one again.
  Ref<trovDocument> doc = e2e::studyOf(s);
  for (int i = 0; i < 20 && doc->undoMem->undoPossible(); ++i) chord(s, "Cmd+Z");
  ASSERT_FALSE(doc->undoMem->undoPossible());
  ASSERT_EQ(contentPages(s), 0u);
  const String allUndone = e2e::saveAsInHome(s, fileName);
  EXPECT_TRUE(allUndone == before) << "added, typed in, cut and all undone: " << allUndone.size()
                                   << " bytes, " << before.size() << " before";

  // Redone after that save, the card is back with its word, and the save writes them.
  for (int i = 0; i < 20 && doc->undoMem->redoPossible(); ++i) chord(s, "Cmd+Shift+Z");
  ASSERT_FALSE(doc->undoMem->redoPossible());
  EXPECT_EQ(contentPages(s), 0u) << "the redone cut took the card again";
  chord(s, "Cmd+Z");
  ASSERT_EQ(contentPages(s), 1u);
  const String redone = e2e::saveAsInHome(s, fileName);
  EXPECT_TRUE(holds(redone, word));
  EXPECT_FALSE(redone == before);
  ASSERT_TRUE(d.click(onlyRow(s)));
  s.runUntilIdle();
  chord(s, "Cmd+X");
  EXPECT_TRUE(e2e::saveAsInHome(s, fileName) == before) << "cut again";
}

INSTANTIATE_TEST_SUITE_P(Pupil, UndoneCardBytes, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace undoneCardBytes
