// The diagram's tools are the program's, one of each for every page of every window: the buttons of two
// diagrams in one window and of a diagram in a second window choose the very tools the start-up made, and
// no page or window makes or registers another.
#include <gtest/gtest.h>

#include <vector>

#include "canvas/theTools.h"
#include "diagram/globToolTopo.h"
#include "diagram/toolBoxItem.h"
#include "diagram/toolLink.h"
#include "e2e/e2eSupport.h"
#include "study/pages/trovGroupView.h"

using appSession::Edition;
using appSession::Session;

namespace pageTools {

// The tools that the front diagram's buttons choose, clicked one after the other: box, connector,
// connected box.
std::vector<Ref<uiSprite>> toolsChosen(Session& s) {
  std::vector<Ref<uiSprite>> chosen;
  for (const char* tip : {"Add a box", "Add a connector", "Add a connected box"}) {
    auto& d = s.driver();
    const uiDriver::Found button = d.byTip(tip);
    EXPECT_TRUE(button) << tip;
    d.click(button);
    s.runUntilIdle();
    chosen.push_back(theTools::curTool());
  }
  return chosen;
}

// A new diagram from the content index's quick button, from whatever page the window shows, opened from
// its row.
Ref<trovTopoView> openAnotherDiagram(Session& s, const String& name) {
  auto& d = s.driver();
  d.click(d.byTip("Content Pages"));
  s.runUntilIdle();
  if (!cast<trovGroupView>(s.canvas()->theWorld)) {
    d.click(d.byTip("Up to index"));
    s.runUntilIdle();
  }
  d.click(d.byCommand("dlDG"));
  s.runUntilIdle();
  d.doubleClick(d.byText(name));
  s.runUntilIdle();
  return e2e::frontDiagram(s);
}

TEST(PageTools, TheDiagramsToolsAreOneOfEachForEveryPageAndWindow) {
  Session s(Edition::English);
  e2e::TextParts texts;
  const std::vector<Ref<uiSprite>> made = {Ref<uiSprite>(globToolTopo::theBoxItemCreator()),
                                           Ref<uiSprite>(globToolTopo::theLinkItemCreator()),
                                           Ref<uiSprite>(globToolTopo::theLinkBoxItemCreator())};
  for (const Ref<uiSprite>& tool : made) ASSERT_TRUE(tool) << "made by the start-up";
  const size_t registered = theTools::toolList.size();

  const Ref<trovTopoView> first = e2e::openNewDiagram(s, s.driver());
  ASSERT_TRUE(first);
  EXPECT_EQ(toolsChosen(s), made);

  // A second diagram in the same window.
  const Ref<trovTopoView> second = openAnotherDiagram(s, "Diagram 002");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(toolsChosen(s), made);

  // A diagram in the window of a second document.
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  ASSERT_TRUE(s.choose({"File", "New Document"}));
  ASSERT_EQ(s.windowCount(), 2u);
  ASSERT_TRUE(e2e::openNewDiagram(s, s.driver()));
  EXPECT_EQ(toolsChosen(s), made);

  EXPECT_EQ(theTools::toolList.size(), registered);
  EXPECT_EQ(globToolTopo::theBoxItemCreator(), made[0]);
  EXPECT_EQ(globToolTopo::theLinkItemCreator(), made[1]);
  EXPECT_EQ(globToolTopo::theLinkBoxItemCreator(), made[2]);
}

}  // namespace pageTools
