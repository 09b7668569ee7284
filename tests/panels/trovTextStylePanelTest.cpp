// The text sub-panel: the values it shows from the selection's style, the limits of typed values, its
// menus, and Tab, Return and Escape in its fields.

#include <gtest/gtest.h>

#include "editing/uiFieldWithMenu.h"
#include "foundation/textStyle.h"
#include "menus/btnColor.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "panels/trovTextStylePanel.h"
#include "platform/FontList.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "stylePanelsSupport.h"
#include "text/paragStyle.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnLoneToggle.h"

namespace {

class TextSub : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovTopoView> page;
  Ref<trovBox> one;
  Ref<trovTextStylePanel> text;
  void SetUp() override {
    StylePanels::SetUp();
    page = diagram();
    one = box(page);
    text = panel->textPanel;
    select(page, {one});
  }
  // Typed into the field, then the key.
  void type(const Ref<uiFieldWithMenu>& field, const String& value, Integer key) {
    canvas->activateEditor(ev, field, true);
    field->changeSrcData(value);
    field->keyDown(ev, Chr(key));
  }
  Variant applied(const String& key) {
    return text->fuzzyStyle->itHas(key) ? text->fuzzyStyle->itis : Variant();
  }
  // The panel shown from a bag of its own, as the selection's style.
  void showBag(std::initializer_list<Variant> pairs) {
    panel->workingStyle = make<someParams>(pairs);
    text->updatePanel(ev);
  }
};

TEST_F(TextSub, TypedValuesAreBroughtWithinTheirLimits) {
  struct Case {
    const char* typed;
    bool size;  // else the space-after field
    Integer value;
  };
  const Case cases[] = {{"0", true, 4},     {"", true, 4},    {"abc", true, 4},
                        {"999", true, 120}, {"18", true, 18}, {"-99", false, -60},
                        {"75", false, 60},  {"", false, 0},   {"12x", false, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Ref<uiFieldWithMenu> field = c.size ? text->fieldSize : text->fieldDY[1];
    const Integer before = steps();
    type(field, c.typed, 13);
    EXPECT_EQ(applied(c.size ? "size" : "dyAfter").integerValue(), c.value);
    EXPECT_EQ(text->fuzzyStyle->Count(), 1);
    EXPECT_EQ(steps(), before + 1);
    canvas->activateEditor(ev, nullptr, true);
  }
  Ref<someParams> now = one->styleExtract(ev, nullptr);
  EXPECT_EQ(now->Value("size").integerValue(), 18);
}

TEST_F(TextSub, FieldsTakeThreeCharactersAtMost) {
  for (const Ref<uiFieldWithMenu>& field : {text->fieldSize, text->fieldDX[0], text->fieldDY[2]}) {
    canvas->activateEditor(ev, field, true);
    field->changeSrcData("");
    for (const char* key : {"1", "2", "3", "4"}) field->keyDown(ev, key);
    EXPECT_EQ(field->text(), "123");
    canvas->activateEditor(ev, nullptr, true);
  }
}

TEST_F(TextSub, AlignmentOutsideOneToThreeShowsLeft) {
  struct Case {
    Integer align, shown;
  };
  for (const Case c : {Case{0, 0}, Case{7, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.align);
    showBag({"dxLeft", Integer(0), "align", c.align});
    EXPECT_EQ(text->btn3aligns->rendu, c.shown);
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(text->btn3aligns->checked[size_t(i)], i == c.shown);
  }
  // Choosing the alignment that is already current applies it again.
  select(page, {one});
  const Integer before = steps();
  text->btn3aligns->rendu = text->btn3aligns->rendu;
  text->action(ev, text->btn3aligns, Variant("align"));
  EXPECT_EQ(applied("align").integerValue(), text->btn3aligns->rendu + 1);
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(TextSub, WithoutTextTheControlsRestAndKeepWhatTheyShowed) {
  // A panel that has seen no style yet.
  panel = qelStylePanel::create<trovStylePanel>();
  text = panel->textPanel;
  panel->workingObject = one;
  showBag({"dxLeft", Integer(0)});
  // Nothing seen yet: the defaults.
  EXPECT_EQ(text->fieldFont->text(), "Verdana");
  EXPECT_EQ(text->fieldSize->text(), "14");
  EXPECT_EQ(text->fieldDX[0]->text(), "0");
  EXPECT_EQ(text->btn3aligns->rendu, 0);
  ASSERT_TRUE(text->btnTColor->curColor);
  EXPECT_EQ(text->btnTColor->curColor->c, Color(0x000000));

  showBag({"dxLeft", Integer(5), "font", "Arial", "size", Integer(22), "color", Color(0x123456)});
  EXPECT_EQ(text->fieldFont->text(), "Arial");
  EXPECT_EQ(text->fieldSize->text(), "22");
  EXPECT_EQ(text->fieldDX[0]->text(), "5");
  showBag({"dxLeft", Integer(6)});
  EXPECT_EQ(text->fieldFont->text(), "Arial");
  EXPECT_EQ(text->fieldSize->text(), "22");
  EXPECT_EQ(text->btnTColor->curColor->c, Color(0x123456));

  showBag({"font", "Times"});
  for (const Ref<uiField>& f : text->tabNavig) EXPECT_TRUE(f->inactif);
  EXPECT_TRUE(text->btn3aligns->inactif);
  EXPECT_TRUE(text->btnTColor->inactif);
  EXPECT_EQ(text->fieldFont->text(), "Arial");
  EXPECT_EQ(text->fieldDX[0]->text(), "6");
  // The question toggle follows the working object, not the text.
  EXPECT_FALSE(text->btnNOQUEST->inactif);
  panel->workingObject = nullptr;
  text->btnNOQUEST->state = 1;
  text->updatePanel(ev);
  EXPECT_TRUE(text->btnNOQUEST->inactif);
  EXPECT_EQ(text->btnNOQUEST->state, 1);
}

TEST_F(TextSub, AMenuChoiceAppliesAtOnce) {
  Ref<uiFieldWithMenu> first = text->fieldDX[2];
  Ref<menuPopupText> twelve = cast<menuPopupText>(text->menuSpace->items->get(4));
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->myText, "12 pt");
  const Integer before = steps();
  first->popupSelect(ev, text->menuSpace->menu, twelve);
  EXPECT_EQ(first->text(), "12");
  EXPECT_EQ(applied("dxFirst").integerValue(), 12);
  EXPECT_EQ(steps(), before + 1);

  Ref<menuPopupText> first8 = cast<menuPopupText>(text->menuSize->items->get(0));
  ASSERT_TRUE(first8);
  EXPECT_EQ(first8->myText, "  8 pt");
  EXPECT_EQ(first8->myKey, "8");
}

TEST_F(TextSub, EscapeRestoresAndTabAppliesAndWalks) {
  // Escape: nothing applied, the selection's value back in the field.
  const Integer before = steps();
  const String size = Str(one->styleExtract(ev, nullptr)->Value("size").integerValue());
  type(text->fieldSize, "33", 27);
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(text->fieldSize->text(), size);

  // Tab in the last field of the Tab order applies and keeps the focus there.
  type(text->fieldDY[1], "5", 9);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(applied("dyAfter").integerValue(), 5);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(text->fieldDY[1]));
  // The same value again is one more step.
  text->fieldDY[1]->keyDown(ev, Chr(9));
  EXPECT_EQ(steps(), before + 2);

  // From the size field, Tab goes to the left indent.
  type(text->fieldSize, "16", 9);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(text->fieldDX[0]));
}

TEST_F(TextSub, TheFontMenuListsThePlatformsFamiliesInItsOrder) {
  platformTesting::setFonts({"Zeta", "Alpha", "Mid"});
  text->initMenuFont();
  ASSERT_EQ(text->menuFont->items->uBound(), 2);
  const char* const expected[] = {"Zeta", "Alpha", "Mid"};
  for (Integer i = 0; i < 3; ++i) {
    auto item = cast<menuPopupText>(text->menuFont->items->get(i));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->myText, expected[i]);
    EXPECT_EQ(item->myKey, expected[i]);
  }
  // Read again at every click of the tab: the list follows the platform.
  platformTesting::setFonts({"Only"});
  panel->initMenuFont();
  EXPECT_EQ(text->menuFont->items->uBound(), 0);
  platformTesting::useInstalledFonts();
  EXPECT_TRUE(text->fieldFont->dontEdit_uiFieldWithMenu);
}

}  // namespace
