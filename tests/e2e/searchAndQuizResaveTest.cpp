// A study document holding a page of every kind, saved by the program and opened in a new run, is searched
// (a hit in a card focused, a click into the card's title and out) and tested on in the quiz to its score;
// it is then saved unchanged: the save writes the very bytes the file held. Neither the focus leaving a
// card's title nor the quiz showing each page with its asked object in front and nothing selected changes
// what the document holds.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/e2eSupport.h"
#include "editing/uiField.h"
#include "menus/btnToolOfPanel.h"
#include "menus/resultListBox.h"
#include "panels/SearchEngine.h"
#include "panels/trovSearchPanel.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "study/records/qelField.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

// A named namespace: the test files of a folder are compiled together.
namespace searchAndQuizResave {
class SearchAndQuizResave : public ::testing::TestWithParam<Edition> {};

const String fileName = "searched.vyx";

// The index of content pages shown: its tab shows the content page shown last, whose index is one up.
void toContentIndex(Session& s) {
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  if (!cast<trovGroupView>(s.canvas()->theWorld)) {
    d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
    s.runUntilIdle();
  }
}

// The item tool's click above the timeline's bar at the year, the title typed, then a click far below the
// bar with the select tool; the item made, nil when none.
Ref<trovScaleItem> addItem(Session& s, const String& title, double year) {
  auto& d = s.driver();
  Ref<trovScaleView> page = cast<trovScaleView>(s.canvas()->theWorld);
  if (!page) return nullptr;
  page->layoutIfOwed();
  Ref<trovScaleLine> line = page->line();
  const size_t before = page->items().size();
  d.click(d.byTip(s.say("Add an item", "Ajouter un item")));
  const Ref<bGContext>& c = page->ctx;
  const double y = line->axisY() - line->thickness() / 2 - 8;
  d.click(Integer(std::lround(line->xOf(year) * c->z + c->sx)), Integer(std::lround(y * c->z + c->sy)));
  s.runUntilIdle();
  if (page->items().size() != before + 1) return nullptr;
  Ref<trovScaleItem> item = page->items().back();
  d.type(title);
  s.runUntilIdle();
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  d.click(20, Integer(s.canvas()->Height()) - 80);
  s.runUntilIdle();
  return item;
}

// A page of every kind in the content index: a card's field typed (its title left as it came), a question
// card's question and answer, and a timeline of two events with one left selected.
void makeEveryPageKind(Session& s) {
  auto& d = s.driver();
  e2e::TextParts texts;
  e2e::openNewCard(s, d);
  {
    const auto parts = e2e::textParts(d);
    ASSERT_GE(parts.size(), 4u) << e2e::describe(d);
    d.clickSeen(parts[3]);
    d.type(s.say("Shield volcanoes of Iceland", "Les volcans boucliers d'Islande"));
    s.runUntilIdle();
  }
  toContentIndex(s);
  ASSERT_TRUE(d.click(d.byCommand("dIQA")));
  s.runUntilIdle();
  d.doubleClick(d.byText("Q 001"));
  s.runUntilIdle();
  {
    // The question card, then the answer card.
    const auto parts = e2e::textParts(d);
    ASSERT_EQ(parts.size(), 2u) << e2e::describe(d);
    d.click(parts[0]);
    d.type(s.say("Which volcano erupted in 2010?", "Quel volcan est entré en éruption en 2010?"));
    d.click(parts[1]);
    d.type("Eyjafjallajökull");
    s.runUntilIdle();
  }
  toContentIndex(s);
  ASSERT_TRUE(d.click(d.byCommand("dlDG")));
  s.runUntilIdle();
  ASSERT_TRUE(e2e::openNewScale(s, d, "dlSN", s.say("Numerical Scale 001", "Échelle numérique 001")));
  ASSERT_TRUE(
      e2e::openNewScale(s, d, "dlSZ", s.say("Segmented Timeline 001", "Ligne de temps en segments 001")));
  // A timeline of two events, the first left selected.
  Ref<trovScaleView> timeline =
      e2e::openNewScale(s, d, "dlSH", s.say("Timeline 001", "Ligne de temps historique 001"));
  ASSERT_TRUE(timeline);
  Ref<trovScaleItem> hekla = addItem(s, "Hekla", 1947);
  Ref<trovScaleItem> surtsey = addItem(s, "Surtsey", 1963);
  ASSERT_TRUE(hekla && surtsey);
  d.click(e2e::spriteOf(d, hekla->titlePart));
  s.runUntilIdle();
  ASSERT_EQ(timeline->content().selection->spList, std::vector<Ref<uiSprite>>{hekla});
  // The document is left on the index, where it opens.
  toContentIndex(s);
}

// The search panel opened from its tab, the text typed and searched.
Ref<trovSearchPanel> search(Session& s, const String& text) {
  auto& d = s.driver();
  Ref<trovInterface> chrome = cast<trovInterface>(e2e::studyOf(s)->winInterface);
  if (!chrome) return nullptr;
  Ref<trovSearchPanel> panel = cast<trovSearchPanel>(chrome->searchPanelTab()->stylesPanel);
  d.click(d.byTip(s.say("Find", "Chercher")));
  s.runUntilIdle();
  d.type(text);
  d.key("Return");
  s.runUntilIdle();
  return panel;
}

// A click on the first row of the panel's results, which shows its hit; false when no click reaches it.
bool clickFirstResult(Session& s, const Ref<trovSearchPanel>& panel) {
  auto& d = s.driver();
  d.redraw();
  const uiDriver::Box list = d.boundsOf(panel->mtxResults);
  if (list.empty()) return false;
  for (Integer dy = 0; dy < 12; dy += 2) {
    d.click(list.x + 60, list.y + panel->lineHeight / 2 + dy);
    s.runUntilIdle();
    if (panel->mtxResults->selected == 0) return true;
  }
  return false;
}

// The whole quiz: every question asked, answered and judged CORRECT, up to the score.
void runTheQuiz(Session& s) {
  auto& r = s.driver();
  r.click(r.byTip(s.say("Testing", "Test sur le contenu")));
  s.runUntilIdle();
  Ref<trovGameMasterView> master = cast<trovGameMasterView>(s.canvas()->theWorld);
  ASSERT_TRUE(master);
  // Frames pass until the page waits for the pupil in the phase.
  const auto waitsIn = [&](Integer phase) {
    return e2e::framesUntil(
        r, [&] { return master->phase == phase && master->userIsFree; }, 40);
  };
  ASSERT_TRUE(waitsIn(2)) << e2e::describe(r);
  const Integer count = master->actualMaxQ;
  // The card's field, the question card's answer, the lines and the timeline's events.
  ASSERT_GE(count, 5);
  // The number the field proposes: every question.
  r.key("Return");
  for (Integer question = 0; question < count; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(waitsIn(4)) << e2e::describe(r);
    r.click(e2e::spriteOf(r, master->panelField));
    r.type(master->laQuestion->answer());
    r.key("Return");
    ASSERT_TRUE(waitsIn(6)) << e2e::describe(r);
    r.click(e2e::spriteOf(r, master->verdicts[1]));
    s.runUntilIdle();
  }
  ASSERT_TRUE(waitsIn(8));
  EXPECT_EQ(master->evalTotal, (std::array<Integer, 3>{count, 0, 0}));
}

TEST_P(SearchAndQuizResave, ASearchedDocumentTestedOnInTheQuizSavesTheBytesItRead) {
  String first;
  {
    Session s(GetParam());
    makeEveryPageKind(s);
    if (HasFatalFailure()) return;
    first = e2e::saveAsInHome(s, fileName);
    ASSERT_FALSE(first.empty());
  }
  Session s(GetParam());
  testSupport::writeBytes(s.inHome(fileName), first);
  s.dialogs().files.push_back(s.inHome(fileName));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open", "Ouvrir")}));
  Ref<trovDocument> doc = e2e::studyOf(s);
  ASSERT_TRUE(doc);

  // A card's field found and focused, then a click into the card's title and out, for the quiz.
  Ref<trovSearchPanel> panel = search(s, s.say("volcanoes", "volcans"));
  ASSERT_TRUE(panel && panel->theSearchEngine);
  ASSERT_GE(panel->theSearchEngine->foundItems.size(), 1u);
  ASSERT_TRUE(clickFirstResult(s, panel));
  auto card = cast<trovRecordView>(s.canvas()->theWorld);
  ASSERT_TRUE(card);
  std::vector<Ref<qelField>> fields;
  for (const Ref<uiSprite>& o : card->content().objects()->spList)
    if (auto f = cast<qelField>(o)) fields.push_back(f);
  ASSERT_GE(fields.size(), 2u);
  const Ref<qelField> title = fields[0], hit = fields[1];
  ASSERT_EQ(s.canvas()->theEditor, cast<focusABLE>(hit->valueEditor())) << "the hit's field holds no focus";
  const String titleTag = title->myTag->text, hitTag = hit->myTag->text;
  auto& d = s.driver();
  d.click(d.byTip(s.say("Find", "Chercher")));
  s.runUntilIdle();
  d.doubleClick(e2e::spriteOf(d, title->valueEditor()));
  s.runUntilIdle();
  ASSERT_EQ(s.canvas()->theEditor, cast<focusABLE>(title->valueEditor()));
  // A click selects, and a card's selection is saved: back into the found field, which the card held
  // selected.
  d.doubleClick(e2e::spriteOf(d, hit->valueEditor()));
  s.runUntilIdle();
  ASSERT_EQ(s.canvas()->theEditor, cast<focusABLE>(hit->valueEditor()));
  runTheQuiz(s);
  if (HasFatalFailure()) return;
  EXPECT_EQ(title->myTag->text, titleTag);
  EXPECT_EQ(hit->myTag->text, hitTag);
  // Back to the index the document was saved on: the page shown is kept in the file.
  toContentIndex(s);
  EXPECT_FALSE(s.frontWindow()->Modified());
  EXPECT_TRUE(first == e2e::saveAsInHome(s, fileName)) << "saved after the search and the quiz";
}

INSTANTIATE_TEST_SUITE_P(Pupil, SearchAndQuizResave, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace searchAndQuizResave
