// The tests wire as the program's start-up does: the floors in the order start-up calls them, and what a
// test wires or sets through a hook, a maker table or a start-up value is put back after it.
#include <gtest/gtest.h>

#include <memory>

#include "canvas/theTools.h"
#include "canvas/uiList.h"
#include "diagram/globToolTopo.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/trovTopoView.h"
#include "foundation/makerTable.h"
#include "framework/documents/qelDocument.h"
#include "help/Hyper.h"
#include "platform/Color.h"
#include "scales/toolScaleItem.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "support/toolRegistryKept.h"
#include "support/wiring.h"
#include "text/hyperString.h"

namespace {

// How many entries a shared-row code list gives.
size_t sharedEntries(const String& codes) {
  auto list = make<uiList>();
  globTROV::createSharedButton(list, codes, nullptr);
  return list->spList.size();
}

globTROV::sharedButtonMaker anyButton() {
  return [](const Ref<rollOverDisplayAble>&) { return make<uiSprite>(); };
}

}  // namespace

TEST(WiringHarness, TheFloorsRunLowestFirstEndingWithTheApplicationsOwn) {
  const auto& floors = testSupport::wiringFloors();
  ASSERT_GE(floors.size(), 3u);
  EXPECT_STREQ(floors.front().name, "ui");
  EXPECT_STREQ(floors.back().name, "initCentral");
}

TEST(WiringHarness, WireUpToWiresTheFloorsBelowAndNoneAbove) {
  ASSERT_FALSE(trovDocument::newQuizPage);
  ASSERT_FALSE(qelDocument::helperBoyMaker);

  testSupport::wireUpTo("cardPages");

  EXPECT_TRUE(trovDocument::newQuizPage);
  EXPECT_FALSE(qelDocument::helperBoyMaker);
  testSupport::wireUpTo("Hyper");
  EXPECT_TRUE(qelDocument::helperBoyMaker);
}

TEST(WiringHarness, KeptHooksValuesAndTablesComeBackAsTheyWere) {
  makerTable<int> before;
  before.add("a", 1);
  const Color link = hyperString::normalColor;
  testSupport::WiredKept kept;
  before.add("a", 3);
  before.add("b", 2);
  makerTable<int> after;
  after.add("c", 4);
  trovDocument::newQuizPage = [](const Ref<ddID>&) { return Ref<qelView>(); };
  hyperString::normalColor = Color(0x010203u);
  globTROV::registerSharedButton("twKept+", anyButton());
  ASSERT_EQ(sharedEntries("twKept+"), 1u);

  kept.putBack();

  ASSERT_TRUE(before.find("a"));
  EXPECT_EQ(*before.find("a"), 1);
  EXPECT_FALSE(before.find("b"));
  // A table made after the keeping had no rows then.
  EXPECT_FALSE(after.find("c"));
  EXPECT_FALSE(trovDocument::newQuizPage);
  EXPECT_EQ(hyperString::normalColor, link);
  EXPECT_EQ(sharedEntries("twKept+"), 0u);
}

TEST(WiringHarness, ThePagesOwnToolsAreStartUpValuesPutBackAsTheyWere) {
  testSupport::ToolRegistryKept registry;
  testSupport::WiredKept kept;
  qelToolUtils::initTheTools();
  globToolTopo::init();
  globScale::initScaleItemTool();
  ASSERT_TRUE(globToolTopo::theLinkItemCreator() && globToolTopo::theBoxItemCreator() &&
              globToolTopo::theLinkBoxItemCreator() && globScale::theScaleItemCreator());
  ASSERT_TRUE(trovBoxStyle::theLinkTool.lock() && trovTopoView::theLinkTool);

  kept.putBack();

  // As the program's entry left them: not made, and nothing tells the drawings of a link tool.
  EXPECT_FALSE(globToolTopo::theLinkItemCreator());
  EXPECT_FALSE(globToolTopo::theBoxItemCreator());
  EXPECT_FALSE(globToolTopo::theLinkBoxItemCreator());
  EXPECT_FALSE(globScale::theScaleItemCreator());
  EXPECT_FALSE(trovBoxStyle::theLinkTool.lock());
  EXPECT_FALSE(trovTopoView::theLinkTool);
}

// The two tests below pass in either order only when the harness puts back what the first one set.
TEST(WiringHarness, ATestSetsAHookAValueAndAMaker) {
  Hyper::wire();
  hyperString::normalColor = Color(0x010203u);
  globTROV::registerSharedButton("twLeft+", anyButton());
  EXPECT_TRUE(qelDocument::helperBoyMaker);
}

TEST(WiringHarness, TheNextTestFindsNoneOfThem) {
  EXPECT_FALSE(qelDocument::helperBoyMaker);
  EXPECT_NE(hyperString::normalColor, Color(0x010203u));
  EXPECT_EQ(sharedEntries("twLeft+"), 0u);
}
