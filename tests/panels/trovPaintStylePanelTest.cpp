// The paint sub-panel: the working object's colours and line size, and what each control applies.

#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "canvas/uiClickPicture.h"
#include "menus/btnColor.h"
#include "menus/menuMatrix.h"
#include "panels/trovPaintStylePanel.h"
#include "stylePanelsSupport.h"

namespace {

// Calls the sub-panel's action() directly with the control as sender, so no drawing or mouse
// position is involved.
class PaintSub : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovTopoView> page;
  Ref<trovPaintStylePanel> paint;
  void SetUp() override {
    StylePanels::SetUp();
    page = diagram();
    paint = panel->paintPanel;
  }
  // A release over the cell, as the grid reports it.
  void chooseSize(Integer cell) {
    paint->linesizeMatrix->prepare(cell);
    paint->action(ev, paint->linesizeMatrix, Variant("MATRIX"));
  }
};

TEST_F(PaintSub, SixLineSizesFromNoughtWithTheirPictures) {
  EXPECT_EQ(paint->presetLines, (std::vector<double>{0, 1, 2, 3, 4, 5}));
  // uBound is the last index, so 5 stands for six cells. It is asserted because the loop below
  // reads each of them.
  ASSERT_EQ(paint->linesizeMatrix->uBound(), 5);
  for (Integer i = 0; i <= 5; ++i) {
    auto cell = cast<uiClickPicture>(paint->linesizeMatrix->getBlindly(i));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->icoName, "line " + Str(i));
  }
  EXPECT_FALSE(paint->btnNoFill->normalyHidden);
  // The line swatch overlaps the fill swatch's top-left part.
  EXPECT_LT(paint->btnForeColor->loc->x, paint->btnBackColor->loc->x);
  EXPECT_LT(paint->btnForeColor->loc->y, paint->btnBackColor->loc->y);
  // This sub-panel offers no field to the Tab key.
  EXPECT_TRUE(paint->tabNavig.empty());
}

TEST_F(PaintSub, ShowsTheSizeOnlyWhenItIsAPresetAndSetsTheChosenOneEverywhere) {
  Ref<trovBox> a = box(page, 0, 0), b = box(page, 150, 0);
  Ref<stylePanelsTest::linkStandIn> bare = link(page);
  // Takes away the paint that the constructor gave this object, leaving a selected object that has
  // none.
  bare->paintInfo = nullptr;
  a->paintInfo->lineSize = 3;
  b->paintInfo->lineSize = 1.5;
  select(page, {b});
  // 1.5 is not among the presets, so no cell is marked, yet the grid stays usable. With a selected
  // last, its size 3 marks cell 3.
  EXPECT_EQ(paint->linesizeMatrix->selected, -1);
  EXPECT_FALSE(paint->linesizeMatrix->inactif);
  select(page, {b, a});
  EXPECT_EQ(paint->linesizeMatrix->selected, 3);

  select(page, {a, b, bare});
  // The last selected object has no paint: the colours and the grid are inactive, the no-fill button not.
  EXPECT_TRUE(paint->btnForeColor->inactif);
  EXPECT_TRUE(paint->linesizeMatrix->inactif);
  EXPECT_EQ(paint->linesizeMatrix->selected, -1);
  EXPECT_FALSE(paint->btnNoFill->inactif);

  struct Case {
    Integer cell;
    double size;
  };
  // The object without paint is still in the selection, so applying a size has to pass over it and
  // reach the two boxes. Cell 0 is a real choice that sets the size to 0; only -1 stands for no
  // cell.
  for (const Case c : {Case{2, 2}, Case{0, 0}, Case{5, 5}}) {
    SCOPED_TRACE(c.cell);
    const Integer before = steps();
    chooseSize(c.cell);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(a->paintInfo->lineSize, c.size);
    EXPECT_EQ(b->paintInfo->lineSize, c.size);
  }
}

TEST_F(PaintSub, NoFillEmptiesEveryFillInOneStepAndAColourFillsAgain) {
  Ref<trovBox> a = box(page, 0, 0), b = box(page, 150, 0);
  Ref<stylePanelsTest::linkStandIn> l = link(page);
  a->paintInfo->fillColor = make<bColor>(Color(0x101010));
  b->paintInfo->fillColor = make<bColor>(Color(0x202020));
  l->paintInfo->fillColor = make<bColor>(Color(0x303030));
  a->paintInfo->drawColor = make<bColor>(Color(0x0000AA));
  select(page, {a, l, b});
  const Integer before = steps();
  paint->action(ev, paint->btnNoFill, Variant());
  EXPECT_EQ(steps(), before + 1);
  // No fill is held as a null colour, not as a white or transparent one.
  for (const Ref<qelObject>& o : std::vector<Ref<qelObject>>{a, b, l}) EXPECT_FALSE(o->paintInfo->fillColor);
  ASSERT_TRUE(a->paintInfo->drawColor);
  // The line colour must survive, since only the fill is emptied.
  EXPECT_EQ(a->paintInfo->drawColor->c, Color(0x0000AA));
  undo();
  ASSERT_TRUE(a->paintInfo->fillColor && b->paintInfo->fillColor && l->paintInfo->fillColor);
  EXPECT_EQ(l->paintInfo->fillColor->c, Color(0x303030));

  // The undo gave the fills back, so they are emptied once more: the picker then has to create a
  // fill where there is none.
  paint->action(ev, paint->btnNoFill, Variant());
  ScriptedDialogs dialogs;
  // The queued answer is what the colour dialog returns: true for accepted, with the colour
  // chosen.
  dialogs->colors.push_back({true, Color(0x00AA00)});
  paint->btnBackColor->action(ev, nullptr, Variant());
  for (const Ref<qelObject>& o : std::vector<Ref<qelObject>>{a, b, l}) {
    ASSERT_TRUE(o->paintInfo->fillColor);
    EXPECT_EQ(o->paintInfo->fillColor->c, Color(0x00AA00));
  }
}

TEST_F(PaintSub, ACancelledPickerOrAReleaseWithNoCellAppliesNothing) {
  Ref<trovBox> a = box(page);
  a->paintInfo->lineSize = 1.5;
  select(page, {a});
  const Integer before = steps();
  // Noted beforehand, because making and inserting the box may already have marked the document as
  // changed.
  const bool changed = doc->hasChanged;
  ScriptedDialogs dialogs;
  // A cancelled dialog still carries a colour, and that colour must not be applied.
  dialogs->colors.push_back({false, Color(0xFF0000)});
  paint->btnForeColor->action(ev, nullptr, Variant());
  EXPECT_EQ(steps(), before);
  // The grid had no cell chosen: a report with none applies an empty change, which is no change at all.
  paint->linesizeMatrix->prepare(-1);
  paint->action(ev, paint->linesizeMatrix, Variant("MATRIX"));
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(doc->hasChanged, changed);
  EXPECT_EQ(a->paintInfo->lineSize, 1.5);
}

}  // namespace
