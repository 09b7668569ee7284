// The diagram sub-panel: what it shows of the selected boxes and links, what each control sets on them,
// and the page-title button.

#include <gtest/gtest.h>

#include "canvas/btnText.h"
#include "canvas/uiClickPicture.h"
#include "menus/menuAnchor.h"
#include "menus/menuMatrix.h"
#include "menus/menuPopupText.h"
#include "panels/trovTopoStylePanel.h"
#include "platform/Beep.h"
#include "stylePanelsSupport.h"
#include "tools/buttons/btnLine3menus.h"
#include "tools/buttons/btnLoneToggle.h"

namespace {

using stylePanelsTest::linkStandIn;

// The helpers call the sub-panel's own handlers, popupSelect and action, directly, so no mouse
// position or drawing is involved. Tests that write fields straight onto a box or link must call
// refresh() before they read the controls again.
class TopoSub : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovTopoView> page;
  Ref<trovTopoStylePanel> topo;
  void SetUp() override {
    StylePanels::SetUp();
    page = diagram();
    topo = panel->topoPanel;
  }
  // The pupil's choice of the item at that position in one of the link button's menus.
  void chooseInLinkMenu(size_t menu, Integer item) {
    // Menu 0 sets the link's first end, menu 1 its line and menu 2 its second end. Items count
    // from 0, so chooseInLinkMenu(1, 1) gives "curve".
    Ref<menuAnchor> anchor = topo->threeChoicesLink->troisMenus[menu];
    topo->threeChoicesLink->popupSelect(ev, anchor->menu, cast<menuPopupText>(anchor->items->get(item)));
  }
  void chooseCell(const Ref<menuMatrix>& grid, Integer cell) {
    // The cell is set on the grid before the action, because the action's argument carries only
    // "MATRIX" and not the cell. A cell of -1 stands for no choice.
    grid->prepare(cell);
    topo->action(ev, grid, Variant("MATRIX"));
  }
  void click(const Ref<uiButton>& b) {
    // The action receives an empty Variant, so a toggle's new state must already be on the button.
    // A button that cannot be toggled goes through with its state untouched.
    if (b->canBeToggled) b->state = b->state ? 0 : 1;
    topo->action(ev, b, Variant());
  }
};

TEST_F(TopoSub, OneLinkGreysTheBoxControlsAndShowsItsEnds) {
  for (Integer language : {0, 1}) {
    generalUtils::theApplicationLanguage = language;
    // A new panel is built for each language, since the caption is checked on a panel created
    // after the language was set.
    auto fresh = qelStylePanel::create<trovStylePanel>();
    auto cell = cast<uiClickPicture>(fresh->topoPanel->mtxAutoLink->getBlindly(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->icoName, language == 0 ? "Fluid" : "Fluide");
  }
  generalUtils::theApplicationLanguage = 0;
  Ref<linkStandIn> l = link(page);
  select(page, {l});
  EXPECT_TRUE(topo->mtxBox->inactif);
  EXPECT_TRUE(topo->mtxTxtDispo->inactif);
  EXPECT_TRUE(topo->btnKEEPSQUARE->inactif);
  EXPECT_TRUE(topo->btnSURFATTACH->inactif);
  EXPECT_TRUE(topo->btnMakeTitle->inactif);
  EXPECT_FALSE(topo->threeChoicesLink->inactif);
  EXPECT_FALSE(topo->mtxAutoLink->inactif);
  // A new link: no head at its first end, a straight line, the standard head at its second, fluid ends.
  EXPECT_EQ(topo->threeChoicesLink->troisChoix, (std::array<Integer, 3>{0, 0, 1}));
  // Cell 0 is "Fluid" and cell 1 "Fixed", the reverse of the link's own number: mode 0 selects
  // cell 1.
  EXPECT_EQ(topo->mtxAutoLink->selected, 0);

  l->head0 = "circle";
  l->line = "ortho";
  l->head1 = "rhombus";
  l->mode = 0;
  refresh();
  // These are positions in the three lists: circle is item 2 of the first, ortho item 2 after
  // straight and curve, and rhombus item 3 of the last.
  EXPECT_EQ(topo->threeChoicesLink->troisChoix, (std::array<Integer, 3>{2, 2, 3}));
  EXPECT_EQ(topo->mtxAutoLink->selected, 1);
  // A name the lists do not offer shows no choice.
  l->head0 = "flower";
  refresh();
  EXPECT_EQ(topo->threeChoicesLink->troisChoix[0], -1);
}

TEST_F(TopoSub, EachControlChangesOnlyWhatKnowsItsKeyInOneStep) {
  Ref<trovBox> b = box(page);
  Ref<linkStandIn> l = link(page);
  select(page, {b, l});
  // The list mixes buttons and grids under their common sprite type, so each one is cast to the
  // class whose inactif it carries.
  for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>{
           topo->mtxBox, topo->mtxTxtDispo, topo->threeChoicesLink, topo->mtxAutoLink, topo->btnKEEPSQUARE})
    EXPECT_FALSE(cast<uiButton>(s) ? cast<uiButton>(s)->inactif : cast<menuMatrix>(s)->inactif);

  Integer before = steps();
  chooseCell(topo->mtxBox, 2);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(b->boxStyleName->text, "decision");
  // The link is selected too but has no box shape, so it must come through the change untouched.
  EXPECT_EQ(l->line, "straight");

  before = steps();
  chooseInLinkMenu(1, 1);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(l->line, "curve");
  EXPECT_EQ(b->boxStyleName->text, "decision");

  // The link alone: one step of its own name.
  select(page, {l});
  chooseInLinkMenu(0, 2);
  EXPECT_EQ(lastStep(), "Modify style");
  EXPECT_EQ(l->head0, "circle");
  select(page, {b, l});
  chooseInLinkMenu(2, 3);
  // The style handed over holds only the key that was changed. Were all three link values sent,
  // the circle and the curve set earlier could be overwritten.
  EXPECT_EQ(topo->fuzzyStyle->Count(), 1);
  EXPECT_EQ(l->head1, "rhombus");
  EXPECT_EQ(l->head0, "circle");
  EXPECT_EQ(l->line, "curve");

  chooseCell(topo->mtxAutoLink, 1);
  EXPECT_EQ(l->mode, 0);
  chooseCell(topo->mtxTxtDispo, 3);
  EXPECT_EQ(b->textDisposition->text, "textLeft");
  click(topo->btnSURFATTACH);
  EXPECT_TRUE(b->surfaceHook);

  // A position beyond the list takes its last entry; no chosen cell applies nothing.
  before = steps();
  chooseCell(topo->mtxBox, 9);
  EXPECT_EQ(b->boxStyleName->text, "underline");
  chooseCell(topo->mtxBox, -1);
  // Two choices but one step: cell 9 is brought back to the last shape and recorded, while cell -1
  // records nothing.
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(TopoSub, AShapeTheGridDoesNotOfferShowsNoCell) {
  Ref<trovBox> flower = box(page, 0, 0, "flower");
  Ref<trovBox> round = box(page, 200, 0, "rounded");
  select(page, {flower});
  // No cell is marked, yet the grid stays active, so the pupil can still give the flower one of
  // the offered shapes.
  EXPECT_EQ(topo->mtxBox->selected, -1);
  EXPECT_FALSE(topo->mtxBox->inactif);
  // Boxes only: the inactive end-mode grid shows "Fixed".
  EXPECT_EQ(topo->mtxAutoLink->selected, 1);
  select(page, {round});
  EXPECT_EQ(topo->mtxBox->selected, 1);
}

TEST_F(TopoSub, TheSquareLockGoesToEverySelectedBox) {
  std::vector<Ref<trovBox>> boxes = {box(page, 0, 0), box(page, 150, 0), box(page, 300, 0)};
  select(page, {boxes[0], boxes[1], boxes[2]});
  EXPECT_EQ(topo->btnKEEPSQUARE->state, 0);
  const Integer before = steps();
  click(topo->btnKEEPSQUARE);
  EXPECT_EQ(steps(), before + 1);
  for (const auto& b : boxes) EXPECT_TRUE(b->sameWidthAndHeight);
  // click() has already put 1 on the button, so only a refresh shows that the value is read back
  // from the boxes.
  refresh();
  EXPECT_EQ(topo->btnKEEPSQUARE->state, 1);
}

TEST_F(TopoSub, ThePageTitleTakesOneSelectedBoxAndRefusesAnythingElse) {
  Ref<trovBox> a = box(page, 0, 0), b = box(page, 200, 0);
  // The page's title is read from its extracted properties, where it is kept as the number of the
  // box, not as a reference to it.
  auto title = [this] { return page->propViewExtract(ev, nullptr)->Value("BoxMadeTitle").integerValue(); };
  // The search runs before titleBefore is taken, so the value compared after the undo is the one
  // the page held once its title had been looked for.
  page->boxTitleSearch();
  const Integer titleBefore = title();
  select(page, {b});
  EXPECT_FALSE(topo->btnMakeTitle->inactif);
  Integer before = steps();
  click(topo->btnMakeTitle);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(lastStep(), "Modify settings");
  EXPECT_EQ(title(), b->privID->no);
  EXPECT_EQ(page->currentTitleBox, b);
  undo();
  EXPECT_EQ(title(), titleBefore);

  // Two objects, a link alone, nothing: a beep, and nothing reaches the page.
  Ref<linkStandIn> l = link(page);
  for (const auto& chosen :
       {std::vector<Ref<qelObject>>{a, b}, std::vector<Ref<qelObject>>{l}, std::vector<Ref<qelObject>>{}}) {
    page->content().selection->removeAll();
    for (const auto& o : chosen) page->content().selection->add(o);
    refresh();
    EXPECT_TRUE(topo->btnMakeTitle->inactif);
    Beep::resetCount();
    before = steps();
    // Earlier clicks and the undo may already have marked the document, so the flag is compared
    // with its value just before the action instead of with false.
    const bool changed = doc->hasChanged;
    // The action is called although the button is inactive, which checks that the handler itself
    // refuses and does not rely on the greyed control.
    topo->action(ev, topo->btnMakeTitle, Variant());
    EXPECT_EQ(Beep::count(), 1);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(doc->hasChanged, changed);
  }
}

}  // namespace
