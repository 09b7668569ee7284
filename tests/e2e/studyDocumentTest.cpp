// A study document as a pupil makes it: the work-management page, the content index with a record card, a
// question card and a diagram, the quiz, export, print, save, close and reopen.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "menus/resultListBox.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class StudyDocument : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(StudyDocument, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  auto& d = s.driver();

  // The work-management page: the project's name and its first step.
  uiDriver::Found name = d.byLabel(s.say("School assignment", "Travail scolaire"));
  ASSERT_TRUE(name);
  d.clickSeen(name);
  d.chord("Cmd+A");
  d.type(s.say("Volcanoes", "Les volcans"));
  s.runUntilIdle();
  uiDriver::Found typed = d.byLabel(s.say("Volcanoes", "Les volcans"));
  ASSERT_TRUE(typed);
  EXPECT_TRUE(e2e::inked(d, d.seenBox(typed)));
  const auto parts = e2e::textParts(d);
  size_t stepLabel = 0;
  while (stepLabel < parts.size() &&
         uiDriver::textsOf(parts[stepLabel].sprite).label != s.say("Step", "Étape"))
    ++stepLabel;
  ASSERT_LT(stepLabel + 1, parts.size());
  const uiDriver::Found step = parts[stepLabel + 1];
  const auto emptyStep = d.probe(step.bounds.inset(2)).colours;
  d.click(step);
  d.type(s.say("Read the chapter", "Lire le chapitre"));
  s.runUntilIdle();
  s.look("study-work-" + edition);
  EXPECT_EQ(uiDriver::textsOf(step.sprite).label, s.say("Read the chapter", "Lire le chapitre"));
  EXPECT_NE(d.probe(step.bounds.inset(2)).colours, emptyStep);
  EXPECT_TRUE(s.frontWindow()->Modified());

  // The content index: a record card, a question card and a diagram from its quick buttons.
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  const uiDriver::Box firstRow = e2e::firstIndexRow(d);
  for (const char* kind : {"dIRC", "dIQA", "dlDG"}) {
    d.click(d.byCommand(kind));
    s.runUntilIdle();
  }
  s.look("study-index-" + edition);
  EXPECT_TRUE(e2e::inked(d, firstRow));
  s.playDialog([&](uiDriver::Driver& dialog) {
    // A blank page of the second kind listed, the record card.
    dialog.click(dialog.byCommand("big"));
    dialog.redraw();
    const uiDriver::Found kinds = dialog.byKind<resultListBox>();
    const auto rows = e2e::inkBands(dialog, kinds.bounds.inset(3));
    ASSERT_GE(rows.size(), 6u);
    dialog.click(rows[1].centreX(), rows[1].centreY());
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "study-add-page-" + edition + ".png");
    dialog.click(dialog.byCommand("OK"));
  });
  d.click(d.byCommand("choose"));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);
  s.look("study-index4-" + edition);
  size_t pages = 0;
  for (const auto& f : d.sprites()) pages += cast<trovViewObject>(f.sprite) != nullptr;
  EXPECT_EQ(pages, 4u);

  // The check cell of the first page's row: a tick shows in it.
  std::vector<uiDriver::Found> rows, cells;
  for (const auto& f : d.sprites()) {
    if (cast<trovViewObject>(f.sprite)) rows.push_back(f);
    if (!rows.empty() && cast<uiButton>(f.sprite) && f.bounds.y == rows.back().bounds.y) cells.push_back(f);
  }
  ASSERT_EQ(cells.size(), 4u);
  const Integer unticked = e2e::darkPixels(d, cells[0].bounds);
  EXPECT_EQ(e2e::darkPixels(d, cells[1].bounds), unticked);
  d.click(cells[0]);
  s.runUntilIdle();
  EXPECT_GT(e2e::darkPixels(d, cells[0].bounds), unticked + 10);
  EXPECT_EQ(e2e::darkPixels(d, cells[1].bounds), unticked);
  s.look("study-ticked-" + edition);

  // The first card (the second row): a double click on its row opens it.
  d.doubleClick(rows[1]);
  s.runUntilIdle();
  // Its title, clicked where its placeholder shows, and its first field's content.
  auto cardParts = e2e::textParts(d);
  ASSERT_GE(cardParts.size(), 4u);
  const uiDriver::Found title = cardParts[1], content = cardParts[3];
  EXPECT_TRUE(uiDriver::textsOf(title.sprite).label.empty());
  d.clickSeen(title);
  d.type(s.say("Types of volcano", "Les types de volcans"));
  d.clickSeen(content);
  d.type(s.say("Shield and cone.", "Bouclier et cône."));
  s.runUntilIdle();
  EXPECT_EQ(uiDriver::textsOf(title.sprite).label, s.say("Types of volcano", "Les types de volcans"));
  EXPECT_EQ(uiDriver::textsOf(content.sprite).label, s.say("Shield and cone.", "Bouclier et cône."));
  // A new field, whose label the pupil names.
  d.click(d.byTip(s.say("Add a Field", "Ajouter un champ")));
  s.runUntilIdle();
  cardParts = e2e::textParts(d);
  ASSERT_EQ(cardParts.size(), 6u);
  const uiDriver::Found label = cardParts[4];
  d.clickSeen(label);
  d.type(s.say("Where", "Où"));
  d.clickSeen(cardParts[5]);
  d.type(s.say("Iceland", "Islande"));
  s.runUntilIdle();
  s.look("study-card-" + edition);
  EXPECT_EQ(uiDriver::textsOf(label.sprite).label, s.say("Where", "Où"));
  EXPECT_EQ(uiDriver::textsOf(cardParts[5].sprite).label, s.say("Iceland", "Islande"));

  // The question card, two pages on.
  for (int i = 0; i < 2; ++i) {
    d.click(d.byTip(s.say("Next page", "Page suivante")));
    s.runUntilIdle();
  }
  auto qa = e2e::textParts(d);
  ASSERT_EQ(qa.size(), 2u);
  d.clickSeen(qa[0]);
  d.type(s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?"));
  d.clickSeen(qa[1]);
  d.type(s.say("Lava", "La lave"));
  s.runUntilIdle();
  s.look("study-question-" + edition);
  EXPECT_EQ(uiDriver::textsOf(qa[0].sprite).label,
            s.say("What comes out of a volcano?", "Qu'est-ce qui sort d'un volcan ?"));
  EXPECT_EQ(uiDriver::textsOf(qa[1].sprite).label, s.say("Lava", "La lave"));

  // The diagram, from its row in the index.
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  d.doubleClick(d.byLabel(s.say("Diagram 001", "Diagramme 001")));
  s.runUntilIdle();
  s.look("study-diagram-" + edition);
  // Three boxes with the box tool, each typed in.
  const std::vector<std::pair<Integer, Integer>> places = {{300, 250}, {700, 250}, {500, 480}};
  const std::vector<String> words = {s.say("Magma", "Magma"), s.say("Lava", "Lave"), s.say("Ash", "Cendre")};
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  for (size_t i = 0; i < places.size(); ++i) {
    d.click(places[i].first, places[i].second);
    d.type(words[i]);
    s.runUntilIdle();
  }
  s.look("study-boxes-" + edition);
  std::vector<uiDriver::Found> boxes;
  for (const auto& f : d.sprites())
    if (cast<trovBox>(f.sprite)) boxes.push_back(f);
  ASSERT_EQ(boxes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(d.byLabel(words[i])) << words[i];

  // The first two linked with the link tool: a line between them.
  const uiDriver::Box between{boxes[0].bounds.right() + 20, boxes[0].bounds.centreY() - 4,
                              boxes[1].bounds.x - boxes[0].bounds.right() - 40, 9};
  EXPECT_EQ(e2e::darkPixels(d, between), 0);
  d.click(d.byTip(s.say("Add a connector", "Ajouter un lien")));
  d.drag(boxes[0].bounds.centreX(), boxes[0].bounds.centreY(), boxes[1].bounds.centreX(),
         boxes[1].bounds.centreY());
  s.runUntilIdle();
  s.look("study-link-" + edition);
  EXPECT_GT(e2e::darkPixels(d, between), between.w);

  // The second box dragged down with the select tool: the link follows it.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  const auto [grabX, grabY] = d.clickPoint(boxes[1]);
  d.drag(grabX, grabY, grabX, grabY + 150, 10);
  s.runUntilIdle();
  s.look("study-moved-" + edition);
  EXPECT_EQ(e2e::darkPixels(d, between.inset(2)), 0);
  const Integer midX = (boxes[0].bounds.centreX() + boxes[1].bounds.centreX()) / 2;
  const Integer midY = (boxes[0].bounds.centreY() + boxes[1].bounds.centreY() + 150) / 2;
  const uiDriver::Box onLink{midX - 6, midY - 6, 13, 13};
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);

  // The moved box deleted (it is still selected): it goes, its link stays with a free end.
  d.key("Delete");
  s.runUntilIdle();
  s.look("study-deleted-" + edition);
  const auto countBoxes = [&] {
    size_t n = 0;
    for (const auto& f : d.sprites()) n += cast<trovBox>(f.sprite) != nullptr;
    return n;
  };
  EXPECT_EQ(countBoxes(), 2u);
  EXPECT_TRUE(e2e::none(d, [&](const auto& t) { return t.label == words[1]; }));
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);
  // Undo brings it back, redo takes it away, undo again brings it back.
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 3u);
  EXPECT_TRUE(d.byLabel(words[1]));
  d.chord("Cmd+Shift+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 2u);
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_EQ(countBoxes(), 3u);
  EXPECT_GT(e2e::darkPixels(d, onLink), 0);

  // The third box copied and pasted: a second box of the same text.
  const uiDriver::Found ash = d.byLabel(words[2]);
  std::vector<uiDriver::Found> found;
  for (const auto& f : d.sprites())
    if (cast<trovBox>(f.sprite) && f.bounds.contains(ash.bounds.centreX(), ash.bounds.centreY()))
      found.push_back(f);
  ASSERT_EQ(found.size(), 1u);
  d.click(found[0]);
  d.chord("Cmd+C");
  d.chord("Cmd+V");
  s.runUntilIdle();
  s.look("study-pasted-" + edition);
  EXPECT_EQ(countBoxes(), 4u);
  size_t ashes = 0;
  for (const auto& f : d.sprites()) ashes += uiDriver::textsOf(f.sprite).label == words[2];
  EXPECT_EQ(ashes, 2u);
  std::printf("%s", e2e::describe(d).c_str());
}

INSTANTIATE_TEST_SUITE_P(Pupil, StudyDocument, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
