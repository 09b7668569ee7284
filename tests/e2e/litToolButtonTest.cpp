// The toolbar lights the button of the tool in force and no other, as a pupil works a new diagram and a
// new segmented timeline in both editions: a page seen for the first time takes the text tool, a second
// click on a tool's button takes the text tool (the text tool's own second click the select tool), and a
// page shown again takes back the tool it was left with.
#include <gtest/gtest.h>

#include <set>

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "diagram/globToolTopo.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "e2e/e2eSupport.h"
#include "menus/btnPopMenu.h"
#include "menus/menuPopupText.h"
#include "scales/trovScaleView.h"
#include "study/pages/trovGroupView.h"

using appSession::Edition;
using appSession::Session;

namespace litToolButton {
class LitToolButton : public ::testing::TestWithParam<Edition> {};

// The tools whose buttons the window shows lit, after a frame has brought the buttons up to date.
std::set<Integer> litTools(Session& s, uiDriver::Driver& d) {
  d.wait(uiCanvas::framePeriod);
  s.runUntilIdle();
  std::set<Integer> lit;
  for (const uiDriver::Found& f : d.sprites())
    if (auto b = cast<btnTool>(f.sprite); b && b->toolRepresented > 0 && b->state == 1)
      lit.insert(b->toolRepresented);
  return lit;
}

std::set<Integer> only(const Ref<uiSprite>& tool) {
  return {theTools::isToolRegistered(tool)};
}

TEST_P(LitToolButton, TheLitButtonIsAlwaysTheToolInForce) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  const Ref<uiSprite> text = theTools::theToolEditing, select = theTools::theToolSelecting;

  // A new diagram, seen for the first time, takes the text tool, whatever was in force before.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  s.runUntilIdle();
  ASSERT_EQ(theTools::curTool(), select);
  ASSERT_TRUE(e2e::openNewDiagram(s, d));
  EXPECT_EQ(theTools::curTool(), text);
  EXPECT_EQ(litTools(s, d), only(text));

  // Each diagram tool's button lights when clicked; clicked again, the text tool takes over and its
  // button lights instead; the text tool's button clicked again gives the select tool.
  struct Step {
    const char* tip[2];
    Ref<uiSprite> after;
  };
  const Step steps[] = {
      {{"Add a box", "Ajouter une boîte"}, globToolTopo::theBoxItemCreator()},
      {{"Add a box", "Ajouter une boîte"}, text},
      {{"Add a connector", "Ajouter un lien"}, globToolTopo::theLinkItemCreator()},
      {{"Add a connector", "Ajouter un lien"}, text},
      {{"Add a connected box", "Ajouter une boîte liée"}, globToolTopo::theLinkBoxItemCreator()},
      {{"Add a connected box", "Ajouter une boîte liée"}, text},
      {{"Edit Text", "Éditer du texte"}, select},
      {{"Select Objects", "Sélectionner des objets"}, text},
      {{"Add a connector", "Ajouter un lien"}, globToolTopo::theLinkItemCreator()},
  };
  for (const Step& step : steps) {
    const String tip = s.say(step.tip[0], step.tip[1]);
    SCOPED_TRACE(tip);
    d.click(d.byTip(tip));
    s.runUntilIdle();
    EXPECT_EQ(theTools::curTool(), step.after);
    EXPECT_EQ(litTools(s, d), only(step.after));
  }
  // The pointer passes over the page: the page keeps the connector tool as its own.
  d.moveTo(400, 300);
  s.runUntilIdle();

  // A new segmented timeline, seen for the first time, takes the text tool too: a click on a segment
  // types in its name; the select tool is a click away, and lit.
  ASSERT_TRUE(
      e2e::openNewScale(s, d, "dlSZ", s.say("Segmented Timeline 001", "Ligne de temps en segments 001")));
  EXPECT_EQ(theTools::curTool(), text);
  EXPECT_EQ(litTools(s, d), only(text));
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  s.runUntilIdle();
  EXPECT_EQ(litTools(s, d), only(select));

  // The diagram, the page before it, shown again takes back the tool it was left with, and lights it.
  d.click(d.byTip(s.say("Previous page", "Page précédente")));
  s.runUntilIdle();
  ASSERT_TRUE(e2e::frontDiagram(s));
  EXPECT_EQ(theTools::curTool(), Ref<uiSprite>(globToolTopo::theLinkItemCreator()));
  EXPECT_EQ(litTools(s, d), only(globToolTopo::theLinkItemCreator()));
}

INSTANTIATE_TEST_SUITE_P(Pupil, LitToolButton, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace litToolButton
