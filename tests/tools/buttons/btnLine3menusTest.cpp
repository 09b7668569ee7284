// The link-end control: three thirds, each showing its menu's chosen picture and opening that menu; a
// choice is kept and reported with the menu's index.

#include "tools/buttons/btnLine3menus.h"

#include "foundation/mathAndGraphics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
const char* const kPictures[] = {"link L none",  "link L arrow",  "link L circle", "link L lozange",
                                 "link strait",  "link curve",    "link ortho",    "link R none",
                                 "link R arrow", "link R circle", "link R lozange"};

Color colourOf(size_t i) {
  return Color(0x101010u + uint32_t(i) * 0x0A0C0Eu);
}

class LineEnds : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
  Ref<Told> told = make<Told>();
  Ref<btnLine3menus> ends;

  void SetUp() override {
    openPage();
    for (size_t i = 0; i < std::size(kPictures); ++i) putPicture(kPictures[i], 30, 30, colourOf(i));
    ends = make<btnLine3menus>(told, 126, 30, nullptr, String());
    row->setMarges(100, 50);
    row->addButton(ends, true);
    show(row);
  }
  // Opens the menu of a third and picks the item with the key.
  void choose(size_t third, const String& key) {
    const uiDriver::Box b = driver->boundsOf(ends->troisBtnMenus[third]);
    ASSERT_FALSE(b.empty());
    driver->click(b.centreX(), b.centreY());
    driver->redraw();
    uiDriver::Found item = driver->find(
        [&](const Ref<uiSprite>& s) {
          auto t = cast<menuPopupText>(s);
          return t && t->myKey == key;
        },
        "the item " + key);
    ASSERT_TRUE(item);
    driver->click(item);
    driver->redraw();
  }
};
}  // namespace

TEST_F(LineEnds, CentresTheThreeChosenPicturesAndGivesEachThirdItsClickArea) {
  EXPECT_EQ(ends->delta(0), 0);
  // The first items: "link L none", "link strait", "link R none".
  const size_t first[] = {0, 4, 7};
  const Integer lefts[] = {117, 148, 179};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(driver->probe(uiDriver::Box{lefts[i], 50, 30, 30}).dominant(), colourOf(first[i])) << i;
    EXPECT_EQ(driver->boundsOf(ends->troisBtnMenus[i]), (uiDriver::Box{lefts[i] + 2, 52, 26, 26})) << i;
  }
  // No click area of its own.
  EXPECT_TRUE(driver->boundsOf(ends).empty());
}

TEST_F(LineEnds, AChoiceIsKeptAndReportedWithTheMenusIndex) {
  choose(2, "2");
  EXPECT_EQ(ends->troisChoix, (std::array<Integer, 3>{0, 0, 2}));
  EXPECT_EQ(ends->lastClicked, 2);
  ASSERT_EQ(told->reports.size(), 1u);
  EXPECT_EQ(told->reports[0].command.integerValue(), 2);
  // The third's menu opened 4 px left of and 10 px below its picture.
  EXPECT_DOUBLE_EQ(ends->troisMenus[2]->loc->x, 179 - 4);
  EXPECT_DOUBLE_EQ(ends->troisMenus[2]->loc->y, 60);
  EXPECT_EQ(driver->probe(uiDriver::Box{179, 50, 30, 30}).dominant(), colourOf(9));
  // The path menu's item already chosen still reports.
  choose(1, "0");
  ASSERT_EQ(told->reports.size(), 2u);
  EXPECT_EQ(told->reports[1].command.integerValue(), 1);
  EXPECT_EQ(ends->lastClicked, 1);
}

TEST_F(LineEnds, AnInactiveButtonKeepsItsPicturesUnderTheVeilAndTakesNoClick) {
  EXPECT_EQ(driver->pixel(104, 60), Color(0xFFFFFF));
  ends->inactif = true;
  driver->redraw();
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(driver->boundsOf(ends->troisBtnMenus[i]).empty()) << i;
  EXPECT_EQ(ends->colors[2], mathAndGraphics::HSB(210, 3, 95));
  EXPECT_NE(driver->pixel(104, 60), Color(0xFFFFFF));
  EXPECT_NE(driver->pixel(130, 60), colourOf(0));
  EXPECT_NE(driver->pixel(130, 60), Color(0xFFFFFF));
}

TEST_F(LineEnds, AnItemOfNoneOfItsMenusChangesNothing) {
  auto stranger = make<menuAnchor>(nullptr);
  stranger->addStart(nullptr, true);
  Ref<menuPopupText> item = stranger->addSimple("x", "3");
  ends->popupSelect(canvas->eventClic, stranger->menu, item);
  ends->popupSelect(canvas->eventClic, ends->troisMenus[0]->menu, nullptr);
  EXPECT_EQ(ends->troisChoix, (std::array<Integer, 3>{0, 0, 0}));
  EXPECT_TRUE(told->reports.empty());
}
