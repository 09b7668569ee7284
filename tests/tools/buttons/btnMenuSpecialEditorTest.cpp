// The authoring menu button: its pop-up of authoring switches, worked through the canvas, the tool it
// parks while the menu is open, and its place among the kept buttons of the narrow-hiding group.

#include "tools/buttons/btnMenuSpecialEditor.h"

#include "menus/menuPopupText.h"
#include "study/records/qelField.h"
#include "tools/buttons/authoringKeys.h"
#include "tools/buttons/btnGroupSensible.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// Fixture with the authoring button alone in a row and the select tool current, so a test can tell
// whether that tool comes back after the menu closes.
class AuthoringMenu : public Buttons {
 protected:
  // The unlock is a static shared by the whole run, so each test starts from false whatever ran
  // before it.
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
  Ref<btnMenuSpecialEditor> button;

  void SetUp() override {
    openPage();
    button = btnMenuSpecialEditor::create(nullptr);
    row->setMarges(300, 10);
    row->addButton(button, true);
    show(row);
    use(theTools::theToolSelecting);
  }
  // Opens the menu with a click on the button and picks the entry.
  void choose(const String& entry) {
    // The button's state mirrors the menu: 1 from the click that opens it, 0 once an entry is
    // picked. Both are checked here, so every test that picks an entry covers them.
    const uiDriver::Box b = driver->boundsOf(button);
    ASSERT_FALSE(b.empty());
    driver->click(b.centreX(), b.centreY());
    // The menu has to be drawn before the finder can look for its entries.
    driver->redraw();
    EXPECT_EQ(button->state, 1);
    uiDriver::Found item = driver->find(
        [&](const Ref<uiSprite>& s) {
          // Entries are matched by their exact shown text, so the strings passed in must equal the
          // menu's labels to the letter.
          auto t = cast<menuPopupText>(s);
          return t && t->myText == entry;
        },
        entry);
    ASSERT_TRUE(item);
    driver->click(item);
    driver->redraw();
    EXPECT_EQ(button->state, 0);
  }
};
}  // namespace

TEST_F(AuthoringMenu, SuperEditModeTwiceRestoresTheUnlockAndTheSelectToolComesBack) {
  choose("Super Edit Mode");
  EXPECT_TRUE(generalUtils::APPfullUnlockEdit);
  EXPECT_FALSE(doc->changed()) << "the unlock is the run's, not the document's";
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  choose("Super Edit Mode");
  EXPECT_FALSE(generalUtils::APPfullUnlockEdit);
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  // Closed without a choice: the tool comes back too.
  driver->click(driver->boundsOf(button).centreX(), driver->boundsOf(button).centreY());
  EXPECT_EQ(button->state, 1);
  // A null menu and a null item stand for closing without a choice. The button still has to drop
  // its state to 0 and bring the tool back.
  button->popupSelect(canvas->eventClic, nullptr, nullptr);
  EXPECT_EQ(button->state, 0);
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
}

TEST_F(AuthoringMenu, TheTipIsTheUntranslatedKeyInBothLanguages) {
  EXPECT_EQ(button->rollOverText, "ro SpecialEditModes");
  // The second button is made after the language changes, so a tip translated at creation would
  // differ from the key.
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(btnMenuSpecialEditor::create(nullptr)->rollOverText, "ro SpecialEditModes");
}

TEST_F(AuthoringMenu, TheObjectSwitchNeedsExactlyOneSelectedObject) {
  Ref<toolsTest::Block> a = block("a", 50, 100), b = block("b", 150, 100);
  driver->redraw();
  driver->click(70, 115);
  // Shift adds b to the selection where a plain click would replace it, giving the two objects for
  // which the switch must do nothing.
  driver->click(170, 115, {.shift = true});
  ASSERT_EQ(selected().size(), 2u);
  choose("Object..Don't Question! :-)");
  EXPECT_FALSE(a->dontQuestion);
  EXPECT_FALSE(b->dontQuestion);
  // A click on the empty page drops both objects, so the next click leaves b as the only one
  // selected.
  driver->click(600, 400);
  driver->click(170, 115);
  ASSERT_EQ(selected().size(), 1u);
  choose("Object..Don't Question! :-)");
  EXPECT_FALSE(a->dontQuestion);
  EXPECT_TRUE(b->dontQuestion);
}

TEST_F(AuthoringMenu, FieldLookNoneSetsTheDecorationCodeToZero) {
  auto field = make<qelField>();
  field->decorationCode = 3;
  // The field is put straight into the selection without being placed on the page; the keys act on
  // what is selected. It is taken out again at the end by index 0, being the only entry.
  view->content().selection->addBlindly(field);
  // The starting code of 3 gives this key something to change, from 3 to 0, and that marks the
  // document as changed.
  EXPECT_TRUE(authoringKeys::keyDown(canvas->eventDraw, ")"));
  EXPECT_EQ(field->decorationCode, 0);
  EXPECT_TRUE(doc->changed());
  // The look the field already has changes nothing the file holds.
  doc->setChanged(false);
  // The key is still reported as handled although the code was already 0; only the changed mark
  // stays off.
  EXPECT_TRUE(authoringKeys::keyDown(canvas->eventDraw, ")"));
  EXPECT_FALSE(doc->changed());
  EXPECT_TRUE(authoringKeys::keyDown(canvas->eventDraw, "$"));
  EXPECT_EQ(field->decorationCode, 4);
  EXPECT_TRUE(doc->changed());
  EXPECT_TRUE(authoringKeys::keyDown(canvas->eventDraw, "5"));
  EXPECT_TRUE(field->hidden);
  // A key with no authoring command returns false, which tells it apart from one that was handled
  // without effect.
  EXPECT_FALSE(authoringKeys::keyDown(canvas->eventDraw, "q"));
  view->content().selection->removeBlindly(0);
}

TEST_F(AuthoringMenu, AsAKeptChildOfTheNarrowGroupItStaysShownWhenNarrow) {
  auto group = make<btnGroupSensible>(-1, 0, 3, 3);
  group->setMarges(16, 1);
  group->thresholdWidth = 1000;
  auto optional = make<Plate>(24, 24, Color(0x804020));
  group->addButton(optional, true);
  // The flag goes to the button added last, so each call must directly follow its own addButton.
  group->lastIsFacultatif(true);
  auto mine = btnMenuSpecialEditor::create(nullptr);
  group->addButton(mine, true);
  group->lastIsFacultatif(false);
  // uBound() is the last index, so two buttons give 1 + 1 = 2 flags, one for each child.
  EXPECT_EQ(group->facultatifs.size(), size_t(group->uBound() + 1));
  show(group);
  // 800 is under the threshold of 1000, so the group turns narrow: the optional plate loses its
  // box and the kept menu button keeps its own.
  resize(800);
  EXPECT_TRUE(group->montrerQuandPetit);
  EXPECT_TRUE(driver->boundsOf(optional).empty());
  EXPECT_FALSE(driver->boundsOf(mine).empty());
}
