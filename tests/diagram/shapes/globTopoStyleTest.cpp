// The registry of diagram styles: one shared instance per name whatever its case, nil and nothing kept
// for names of no style, three separate tables, and the styles new links start with.

#include <gtest/gtest.h>

#include <typeinfo>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/shapes/trovBulleBoxStyle.h"
#include "diagram/shapes/trovDecisionBoxStyle.h"
#include "diagram/shapes/trovFlowerBoxStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/shapes/trovNormalBoxStyle.h"
#include "diagram/shapes/trovOvalBoxStyle.h"

namespace {

// Each test starts from empty caches and leaves the application's caches as they were.
class TopoRegistry : public ::testing::Test {
 protected:
  // These initialisers run when the fixture is constructed, before SetUp clears the statics, so
  // they hold the application's own tables and keep them alive during the test.
  Ref<Dictionary> savedBoxes = globTopoStyle::allBoxStyles;
  Ref<Dictionary> savedLinks = globTopoStyle::allLinkStyles;
  Ref<Dictionary> savedArrows = globTopoStyle::allArrowStyles;
  void SetUp() override {
    // Nil is a valid state: a getter makes its table when first asked, even if the name turns out
    // to be unknown.
    globTopoStyle::allBoxStyles = nullptr;
    globTopoStyle::allLinkStyles = nullptr;
    globTopoStyle::allArrowStyles = nullptr;
  }
  // Runs after a fatal assertion too, so a failed test does not leave its own tables behind.
  void TearDown() override {
    globTopoStyle::allBoxStyles = savedBoxes;
    globTopoStyle::allLinkStyles = savedLinks;
    globTopoStyle::allArrowStyles = savedArrows;
  }
};

}  // namespace

TEST_F(TopoRegistry, OneInstanceAStyleNameWhateverItsCase) {
  Ref<trovBoxStyle> rect = globTopoStyle::getBoxStyle("rect");
  ASSERT_TRUE(rect);
  // Addresses are compared, not contents: callers share one style object, so anything stored in it
  // would be seen by every box using that style.
  EXPECT_EQ(rect.get(), globTopoStyle::getBoxStyle("rect").get());
  EXPECT_EQ(rect.get(), globTopoStyle::getBoxStyle("RECT").get());
  EXPECT_EQ(globTopoStyle::allBoxStyles->Count(), 1);
  // A name first asked in capitals is kept as given and found in any case later.
  Ref<trovBoxStyle> ellipse = globTopoStyle::getBoxStyle("Ellipse");
  EXPECT_EQ(ellipse.get(), globTopoStyle::getBoxStyle("ellipse").get());
  // Keys count from 0: "rect" went in first as 0, so "Ellipse" is 1, and asking for "ellipse"
  // added no second entry.
  EXPECT_EQ(globTopoStyle::allBoxStyles->Key(1).stringValue(), "Ellipse");
}

TEST_F(TopoRegistry, EachNameMakesTheClassOfItsRow) {
  struct Row {
    const char* name;
    // A reference, because type_info cannot be copied; the objects typeid yields live until the
    // program ends.
    const std::type_info& type;
  };
  const Row rows[] = {
      {"rect", typeid(trovNormalBoxStyle)},         {"rounded", typeid(trovRoundRectBoxStyle)},
      {"underline", typeid(trovUnderlineBoxStyle)}, {"decision", typeid(trovDecisionBoxStyle)},
      {"ellipse", typeid(trovOvalBoxStyle)},        {"flower", typeid(trovFlowerBoxStyle)},
      {"bulle", typeid(trovBulleBoxStyle)},
  };
  for (const Row& row : rows) {
    Ref<trovBoxStyle> style = globTopoStyle::getBoxStyle(row.name);
    ASSERT_TRUE(style) << row.name;
    // typeid on the dereferenced style gives its exact dynamic class, so a class merely derived
    // from the expected one would fail here, where a dynamic_cast would accept it.
    EXPECT_TRUE(typeid(*style) == row.type) << row.name;
  }
  for (const char* name : {"straight", "curve", "ortho"}) {
    Ref<trovLinkStyle> line = globTopoStyle::getLinkStyle(name);
    ASSERT_TRUE(line) << name;
    EXPECT_EQ(line->getStyleName(), name);
    EXPECT_EQ(line->resol, 30);
  }
  for (const char* name : {"std", "rhombus", "circle"}) {
    Ref<trovArrowStyle> head = globTopoStyle::getArrowStyle(name);
    ASSERT_TRUE(head) << name;
    EXPECT_EQ(head->getStyleName(), name);
  }
}

TEST_F(TopoRegistry, NoneIsNoHeadAndKeepsNothing) {
  EXPECT_FALSE(globTopoStyle::getArrowStyle("none"));
  // The lookup made the table but stored no nil entry for "none", hence a count of 0 that only
  // "std" raises to 1.
  ASSERT_TRUE(globTopoStyle::allArrowStyles);
  EXPECT_EQ(globTopoStyle::allArrowStyles->Count(), 0);
  Ref<trovArrowStyle> std = globTopoStyle::getArrowStyle("std");
  ASSERT_TRUE(std);
  EXPECT_TRUE(dynamic_cast<trovArrowStd*>(std.get()));
  EXPECT_EQ(globTopoStyle::allArrowStyles->Count(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(globTopoStyle::getArrowStyle("std").get(), std.get());
  EXPECT_EQ(globTopoStyle::allArrowStyles->Count(), 1);
}

// Each getter is asked for names that belong to another table. "rect " with its trailing space
// shows that names are not trimmed before the lookup.
TEST_F(TopoRegistry, TheTablesNeverMeet) {
  EXPECT_FALSE(globTopoStyle::getBoxStyle("straight"));
  EXPECT_FALSE(globTopoStyle::getBoxStyle("std"));
  EXPECT_FALSE(globTopoStyle::getLinkStyle("std"));
  EXPECT_FALSE(globTopoStyle::getLinkStyle("rect"));
  EXPECT_FALSE(globTopoStyle::getArrowStyle("rect"));
  for (const char* name : {"", "none", "nosuch", "rect "})
    EXPECT_FALSE(globTopoStyle::getBoxStyle(name)) << name;
  // The tables can be dereferenced because each getter was called above, and the counts of 0 show
  // that a failed lookup leaves nothing behind.
  EXPECT_EQ(globTopoStyle::allBoxStyles->Count(), 0);
  EXPECT_EQ(globTopoStyle::allLinkStyles->Count(), 0);
  EXPECT_EQ(globTopoStyle::allArrowStyles->Count(), 0);
}

TEST_F(TopoRegistry, ANewBoxStyleHasTheBaseConstants) {
  // The cache was emptied by SetUp, so this is a freshly made instance whose values no earlier
  // layout has touched. The layout tests build on them: 4 + 16 + 4 = 24 is the least width of a
  // box without a picture.
  Ref<trovBoxStyle> decision = globTopoStyle::getBoxStyle("decision");
  ASSERT_TRUE(decision);
  EXPECT_EQ(decision->margBoundsX, 4);
  EXPECT_EQ(decision->margBoundsY, 4);
  EXPECT_EQ(decision->minTextWidth, 16);
  EXPECT_FALSE(decision->isMadeWithBizarreShape);
}

TEST_F(TopoRegistry, NewLinksStartStraightWithAHeadAtEndOne) {
  EXPECT_EQ(globTopoStyle::currLinkStyle, "straight");
  EXPECT_EQ(globTopoStyle::currFootArrow, "none");
  EXPECT_EQ(globTopoStyle::currHeadArrow, "std");
  ASSERT_TRUE(globTopoStyle::getLinkStyle(globTopoStyle::currLinkStyle));
  EXPECT_EQ(globTopoStyle::getLinkStyle(globTopoStyle::currLinkStyle)->getStyleName(), "straight");
  // The foot's default name gives nil, so code that draws a link's ends must test the style before
  // using it.
  EXPECT_FALSE(globTopoStyle::getArrowStyle(globTopoStyle::currFootArrow));
  ASSERT_TRUE(globTopoStyle::getArrowStyle(globTopoStyle::currHeadArrow));
  EXPECT_EQ(globTopoStyle::getArrowStyle(globTopoStyle::currHeadArrow)->getStyleName(), "std");
}
