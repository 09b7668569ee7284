// The note tool worked through the canvas: a note where the button went down, undoable, one more at
// each click; nothing but a beep where the canvas shows no page.

#include "canvas/uiLayer.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "platform/Beep.h"
#include "tools/toolNotetaker.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class NoteTool : public Tools {
 protected:
  void SetUp() override {
    open(false);
    use(qelToolUtils::theToolNotetaking);
  }
  // Reads the page's own object list rather than the canvas, so it works whatever layer the canvas
  // shows. The notes come in list order: after two clicks the newer one is at index 1.
  std::vector<Ref<qelNote>> notes() const {
    std::vector<Ref<qelNote>> out;
    for (const Ref<uiSprite>& s : view->content().objects()->spList)
      if (auto n = cast<qelNote>(s)) out.push_back(n);
    return out;
  }
};
}  // namespace

// The release is 120 to the right of the press and 110 below it, so the note's location tells
// which of the two points was used.
TEST_F(NoteTool, APressAndAReleaseElsewhereMakeOneNoteAtThePressThatUndoRemoves) {
  driver->pause();
  EXPECT_TRUE(driver->press(200, 150));
  driver->wait(20);
  driver->moveTo(320, 260);
  driver->wait(20);
  driver->release(320, 260);
  ASSERT_EQ(notes().size(), 1u);
  EXPECT_DOUBLE_EQ(notes()[0]->noteLoc->x, 200);
  EXPECT_DOUBLE_EQ(notes()[0]->noteLoc->y, 150);
  EXPECT_EQ(selected(), std::vector<qelObject*>{notes()[0].get()});
  // The label has to be read while the note's creation is still the next thing to undo.
  EXPECT_EQ(undos::doUndoGetText(canvas->eventDraw), generalUtils::MU("undoNewNot"));
  undos::doUndo(canvas->eventDraw);
  EXPECT_TRUE(notes().empty());
}

TEST_F(NoteTool, ASecondClickMakesASecondNoteAndUnselectsTheFirst) {
  driver->click(100, 100);
  driver->redraw();
  driver->click(600, 300);
  ASSERT_EQ(notes().size(), 2u);
  EXPECT_FALSE(notes()[0]->selected());
  EXPECT_TRUE(notes()[1]->selected());
  EXPECT_EQ(theTools::curTool(), qelToolUtils::theToolNotetaking);
}

TEST_F(NoteTool, WithoutAPageViewAPressBeepsOnceAndMakesNothing) {
  canvas->theWorld = make<uiLayer>();
  // Only the difference from this count is tested, so earlier beeps don't matter.
  const int beeps = Beep::count();
  // The tool is called directly, and false means that it did not take the press.
  EXPECT_FALSE(qelToolUtils::theToolNotetaking->mouseDown(canvas->eventClic));
  EXPECT_EQ(Beep::count() - beeps, 1);
  canvas->theWorld = view;
  EXPECT_TRUE(notes().empty());
}
