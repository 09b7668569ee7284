// The check-box field: which stored values draw a tick, a click typing the new state into the value,
// the click area along the whole value row, and its template copy.

#include <gtest/gtest.h>

#include "graphics/bGraphics.h"
#include "recordsSupport.h"
#include "study/records/LiDBcolorPalette.h"
#include "support/pixelSupport.h"

namespace {

// Places a check-box field, draws its value alone and looks for pixels of the tick's colour, so
// that the tests can compare the stored text, the checked state and what is seen. A click is
// played by calling mouseUp, which types the new state into the value; the tests then draw again
// to see the result. The click area is tested through a finder, a second picture in which a
// pixel's colour leads back to the object drawn there.
class CheckBoxes : public recordsTest::Fields {
 protected:
  Ref<qelFldChoice> placed(const String& value) {
    Ref<qelFldChoice> field = newCheckBox("tplNom", value);
    field->moveAndResizeLabel(10, 10, 100, 0, -1);
    field->moveAndResize(10, 40, 120, 0);
    return field;
  }
  // The value drawn alone; answers the pixels of the tick's colour.
  PixelSet drawnTick(const Ref<qelFldChoice>& field, const Ref<bGraphics>& finder = nullptr) {
    Ref<Picture> pic = filled(200, 100, Color(0xFFFFFF));
    field->drawValue(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()), finder);
    PixelSet tick;
    // Only pixels of exactly this colour count as the tick; a pixel blended with the white ground
    // does not.
    const Color ink = field->palette()->textColors[0];
    Ref<Graphics> g = pic->Graphics();
    for (int y = 0; y < g->Height(); ++y)
      for (int x = 0; x < g->Width(); ++x)
        if (g->Pixel(x, y) == ink) tick.insert({x, y});
    return tick;
  }
};

}  // namespace

TEST_F(CheckBoxes, EmptyValuesDrawAnEmptyBoxAndAnythingElseATick) {
  const std::vector<std::pair<String, bool>> cases = {
      {"", false}, {"0", false}, {" ", false}, {"-", false},
      {"x", true}, {"X", true},  {"1", true},  {"yes", true},
  };
  for (const auto& [value, ticked] : cases) {
    SCOPED_TRACE("\"" + value + "\"");
    Ref<qelFldChoice> field = placed(value);
    // The stored text is kept as it is: "0" and "-" draw an empty box but are not turned into a
    // blank.
    EXPECT_EQ(field->value(), value);
    const PixelSet tick = drawnTick(field);
    // The state is compared after the draw, together with the pixels, so the two cannot disagree.
    EXPECT_EQ(field->checked, ticked);
    EXPECT_EQ(!tick.empty(), ticked);
    if (ticked) {
      // The tick's last stroke reaches past the box's top right corner.
      const Bounds b = boundsOf(tick);
      EXPECT_LT(b.top, int(field->myValue->topY));
      EXPECT_GT(b.right, int(field->myValue->topX + field->myValue->topH));
    }
  }
}

TEST_F(CheckBoxes, AClickStoresABlankThenAnXAndEachClickCanBeUndone) {
  Ref<qelFldChoice> field = placed("x");
  drawnTick(field);
  ASSERT_TRUE(field->mouseDown(ev));
  field->mouseUp(ev, ev);
  // Unticking stores one blank, not an empty text; the first test shows that both draw an empty
  // box.
  EXPECT_EQ(field->value(), " ");
  EXPECT_TRUE(drawnTick(field).empty());
  field->mouseUp(ev, ev);
  EXPECT_EQ(field->value(), "x");
  EXPECT_FALSE(drawnTick(field).empty());
  // After each change the whole value is selected, so a typed character replaces it.
  field->myValue->keyDown(ev, "0");
  EXPECT_EQ(field->value(), "0");

  EXPECT_EQ(savedRecord(field)->at("VALUE").isNil(), false);
  // The first undo takes back the typed "0" and gives "x", the second takes back the second click
  // and gives the blank. The save in between does not clear the undo steps.
  undo();
  EXPECT_EQ(field->value(), "x");
  undo();
  EXPECT_EQ(field->value(), " ");
}

TEST_F(CheckBoxes, TheWholeValueRowRightOfTheBoxAnswersTheClick) {
  Ref<qelFldChoice> field = placed("");
  Ref<Picture> finderPic = filled(200, 100, Color(0xFFFFFF));
  auto finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
  // The finder is initialised before the draw that is to register the field in it.
  finder->initIDALL();
  drawnTick(field, finder);
  // Two pixels inside the right end of the row and halfway down, far from the box itself.
  const Integer rightX = Integer(field->myValue->topX + field->myValue->topW - 2);
  const Integer midY = Integer(field->myValue->topY + field->myValue->topH / 2);
  Ref<CLKIDactivable> hit = finder->findColor(finderPic->Graphics()->Pixel(rightX, midY));
  ASSERT_TRUE(hit);
  EXPECT_EQ(dynamic_cast<qelFldChoice*>(hit.get()), field.get());
  // Below the row nothing answers.
  EXPECT_FALSE(finder->findColor(
      finderPic->Graphics()->Pixel(rightX, Integer(field->myValue->topY + field->myValue->topH + 3))));
  field->mouseUp(ev, ev);
  EXPECT_EQ(field->value(), "x");
}

TEST_F(CheckBoxes, ATemplateCopyOfATickedBoxIsEmptyWithTheSameLabelTagAndPlace) {
  Ref<qelFldChoice> field = placed("x");
  drawnTick(field);
  field->decorationCode = 3;
  Ref<qelFldChoice> blank = cast<qelFldChoice>(field->cloneTemplate());
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->value(), "");
  EXPECT_FALSE(blank->checked);
  EXPECT_TRUE(drawnTick(blank).empty());
  EXPECT_EQ(blank->label(), "Name");
  EXPECT_EQ(blank->myTag->text, "tplNom");
  EXPECT_EQ(blank->decorationCode, 3);
  EXPECT_EQ(blank->bounds->toStr(), field->bounds->toStr());
  EXPECT_EQ(blank->myKind()->k4, "mFDC");
  // The limit of one character must be carried to the copy too, as its value holds only a single
  // mark.
  EXPECT_EQ(blank->myValue->fieldMaximumLength, 1);
  EXPECT_EQ(field->value(), "x");
  // In contrast to cloneTemplate, clone keeps the value.
  Ref<qelFldChoice> copy = cast<qelFldChoice>(field->clone());
  EXPECT_EQ(copy->value(), "x");
}
