// The text tool worked through the canvas: a press in an object's text selects it alone and gives its
// editor the focus, a press elsewhere ends the editing, shift adds nothing.

#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class TextTool : public Tools {
 protected:
  Ref<qelNote> first, second;
  Ref<Block> plain;
  void SetUp() override {
    open(false);
    first = note(60, 80);
    second = note(400, 80);
    plain = block("plain", 100, 400);
    use(theTools::theToolEditing);
  }
  Ref<qelNote> note(double x, double y) {
    Ref<qelNote> n = view->noteCreate(nullptr, x, y);
    view->contentObjectInsert(n, -1);
    return n;
  }
  std::pair<Integer, Integer> inText(const Ref<qelNote>& n) {
    return {Integer(n->myEditor->topX) + 8, Integer(n->myEditor->topY) + 6};
  }
  using Objs = std::vector<qelObject*>;
};
}  // namespace

TEST_F(TextTool, APressInTextSelectsTheObjectAloneInFrontWithTheFocusThenMovesToTheNext) {
  view->selectAdd(plain);
  auto [x1, y1] = inText(first);
  EXPECT_TRUE(driver->click(x1, y1));
  EXPECT_EQ(selected(), Objs{first.get()});
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(first->hasEditor()));
  EXPECT_EQ(view->content().objects()->spList.back(), Ref<uiSprite>(first));
  EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);

  // Shift adds nothing: the selection is the one object pressed.
  auto [x2, y2] = inText(second);
  EXPECT_TRUE(driver->click(x2, y2, {.shift = true}));
  EXPECT_EQ(selected(), Objs{second.get()});
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(second->hasEditor()));
}

TEST_F(TextTool, APressOnEmptySpaceEndsEditingAndItsDragDrawsNoFrame) {
  auto [x, y] = inText(first);
  driver->click(x, y);
  ASSERT_TRUE(canvas->theEditor);
  EXPECT_TRUE(driver->drag(700, 500, 20, 20, 4));
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_FALSE(view->spriteFlotting);
}

TEST_F(TextTool, APressOnAnObjectWithoutAnEditorChangesNothing) {
  auto [x, y] = inText(first);
  driver->click(x, y);
  EXPECT_FALSE(driver->click(110, 410));
  EXPECT_EQ(selected(), Objs{first.get()});
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(first->hasEditor()));
}
