// The paragraph-styles panel: its layout, the bounds of its numbers, the choice of the edited style, the
// inactive controls of the text style, the Tab order and the change mark.

#include "workshop/draw/stylesDialogSupport.h"

using namespace stylesTest;

TEST_F(StylesDialogs, ThePanelRowsStandAtTheirFixedHeights) {
  EXPECT_EQ(dialog->widthTexte, 328);
  EXPECT_EQ(dialog->widthButtons,
            dialog->checks[0]->width + dialog->checks[1]->width + dialog->checks[2]->width + 48);
  EXPECT_EQ(dialog->widthPanel, 328 + dialog->widthButtons + 32);
  EXPECT_EQ(dialog->labelStyle->dy, -45);
  EXPECT_EQ(dialog->layoutRows, (std::vector<Integer>{8, 34, 92, 162, 204, 254}));
  EXPECT_EQ(dialog->labelLook->dy, -11);
  EXPECT_EQ(dialog->labelAlign->dy, 88);
  EXPECT_EQ(dialog->labelSpace->dy, 143);
  // A field is centred on its point: its text origin lies one inset from it, the same for every field.
  const double inset = dialog->fieldFont->loc->y - 21;
  EXPECT_DOUBLE_EQ(dialog->fieldStyle->loc->y, -51 + inset);
  EXPECT_DOUBLE_EQ(dialog->fieldSize->loc->y, 21 + inset);
  for (const auto& f : dialog->fieldDX) EXPECT_DOUBLE_EQ(f->loc->y, 175 + inset);
  for (const auto& f : dialog->fieldDY) EXPECT_DOUBLE_EQ(f->loc->y, 217 + inset);
  // The row's controls follow each other 24 apart.
  EXPECT_DOUBLE_EQ(dialog->fieldDX[1]->loc->x - dialog->fieldDX[0]->loc->x,
                   dialog->fieldDX[0]->fldWidth() + 24);
  EXPECT_EQ(dialog->checks[1]->loc->x - dialog->checks[0]->loc->x, dialog->checks[0]->width + 24);
  // Cancel above OK, both in the last row.
  EXPECT_EQ(dialog->btn[0]->loc->y, 254 + dialog->btn[0]->height / 2);
  EXPECT_EQ(dialog->btn[1]->loc->y, dialog->btn[0]->loc->y + dialog->btn[0]->height + 6);
  EXPECT_EQ(dialog->tabNavig.size(), 7u);
}

TEST_F(StylesDialogs, SizesIndentsAndSpacingsAreBroughtToTheirBounds) {
  openInteractive();
  dialog->selectedParag = 1;
  struct Case {
    Integer field;  // 0 size, 1 to 3 the indents, 4 to 6 the spacings
    String text;
    double stored;
  };
  const std::vector<Case> cases = {
      {0, "200", 120}, {0, "2", 4},   {0, "", 4},    {0, "18", 18},   {4, "-12", -12}, {4, "-75", -60},
      {5, "99", 60},   {6, "abc", 0}, {1, "72", 72}, {2, "-80", -72}, {3, "24", 24},   {1, "100", 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
    const Ref<uiFieldWithMenu> field = c.field == 0   ? dialog->fieldSize
                                       : c.field <= 3 ? dialog->fieldDX[size_t(c.field - 1)]
                                                      : dialog->fieldDY[size_t(c.field - 4)];
    enter(field, c.text);
    const Ref<paragStyle>& p = dialog->pgStyle[1];
    const double got = c.field == 0   ? double(dialog->txStyle[1]->tSize)
                       : c.field == 1 ? p->dxLeft
                       : c.field == 2 ? p->dxRight
                       : c.field == 3 ? p->dxFirst
                       : c.field == 4 ? p->dyBefore
                       : c.field == 5 ? p->dyAfter
                                      : p->dyLine;
    EXPECT_DOUBLE_EQ(got, c.stored);
  }
  // The excerpt's indents of 72 stay what they are until the field acts.
  dialog->updatePanel(ev, true);
  EXPECT_EQ(dialog->fieldDX[0]->text(), "72");
}

TEST_F(StylesDialogs, TheIndentMenuOffersSeventyTwoPointsAndGivesThem) {
  openInteractive();
  dialog->selectedParag = 2;
  auto item = cast<menuPopupText>(dialog->menuSpaceHoriz->items->getBlindly(3));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->myText, "  72 pt");
  EXPECT_EQ(item->myKey, "72");
  enter(dialog->fieldDX[2], item->myKey);
  EXPECT_DOUBLE_EQ(dialog->pgStyle[0]->dxFirst, 72);
  auto size = cast<menuPopupText>(dialog->menuSize->items->getBlindly(0));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->myText, "   8 pt");
  EXPECT_EQ(dialog->menuSize->items->uBound(), 9);
  EXPECT_EQ(dialog->menuSpace->items->uBound(), 5);
}

TEST_F(StylesDialogs, TheStyleFieldsFirstLetterChoosesTheEditedStyle) {
  openInteractive();
  struct Case {
    String text;
    Integer selected;
  };
  const std::vector<Case> cases = {{"Chapitre", 0}, {"extrait", 1}, {"Texte", 2},
                                   {"Zebra", 2},    {"", 2},        {"C", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialog->selectedParag = 1;
    enter(dialog->fieldStyle, c.text);
    EXPECT_EQ(dialog->selectedParag, c.selected);
    EXPECT_EQ(dialog->isOverZone, -1);
    EXPECT_FALSE(dialog->thereIsChanges);
    EXPECT_EQ(dialog->fieldSize->text(), std::to_string(dialog->txStyle[size_t(2 - c.selected)]->tSize));
    // The field keeps the chosen key.
    EXPECT_EQ(dialog->fieldStyle->text(), c.text);
  }
}

TEST_F(StylesDialogs, BoldAndItalicAreInactiveForTheTextStyleOnly) {
  openInteractive();
  for (Integer selected : {2, 1, 0}) {
    SCOPED_TRACE(selected);
    dialog->selectedParag = selected;
    dialog->updatePanel(ev, true);
    drawCanvas();
    EXPECT_EQ(dialog->checks[3]->inactif, selected == 2);
    EXPECT_EQ(dialog->checks[4]->inactif, selected == 2);
    EXPECT_FALSE(dialog->checks[0]->inactif);
  }
  // The excerpt shows its italic; the check box's state is the style's.
  dialog->selectedParag = 1;
  dialog->updatePanel(ev, true);
  EXPECT_EQ(dialog->checks[4]->state, 1);
  dialog->checks[3]->state = 1;
  dialog->action(ev, dialog->checks[3], Variant());
  EXPECT_TRUE(dialog->txStyle[1]->tBold);
  // The alignment buttons show the stored alignment only, an unknown one as left.
  dialog->pgStyle[1]->align = 7;
  dialog->updateChecks();
  EXPECT_EQ(dialog->checks[0]->state, 1);
  EXPECT_EQ(dialog->pgStyle[1]->align, 7);
  dialog->action(ev, dialog->checks[1], Variant());
  EXPECT_EQ(dialog->pgStyle[1]->align, 2);
  drawCanvas();
  EXPECT_EQ(dialog->checks[1]->state, 1);
  EXPECT_EQ(dialog->checks[0]->state, 0);
}

TEST_F(StylesDialogs, TabVisitsTheSevenFieldsAndWraps) {
  openInteractive();
  EXPECT_TRUE(key(tab()));
  EXPECT_EQ(canvas->theEditor.get(), dialog->fieldSize.get());
  for (size_t i = 1; i < dialog->tabNavig.size(); ++i) {
    EXPECT_TRUE(key(tab()));
    EXPECT_EQ(canvas->theEditor.get(), dialog->tabNavig[i].get()) << i;
  }
  EXPECT_TRUE(key(tab()));
  EXPECT_EQ(canvas->theEditor.get(), dialog->fieldSize.get());
  // Leaving a field applies it.
  EXPECT_TRUE(dialog->thereIsChanges);
}

TEST_F(StylesDialogs, ChoosingTheCurrentFontStillEnablesOK) {
  openInteractive();
  const String current = dialog->txStyle[0]->tFont;
  ASSERT_FALSE(current.empty());
  enter(dialog->fieldFont, current);
  EXPECT_TRUE(dialog->thereIsChanges);
  EXPECT_EQ(dialog->txStyle[0]->tFont, current);
  drawCanvas();
  EXPECT_FALSE(dialog->btn[1]->inactif);
  // A sprite that is none of the controls changes nothing.
  dialog->thereIsChanges = false;
  dialog->action(ev, dialog, Variant());
  EXPECT_FALSE(dialog->thereIsChanges);
}
