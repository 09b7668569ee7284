// The undo and redo buttons follow the document's history at every frame, act on it, and are greyed
// while a dialog is shown.

#include "tools/buttons/btnUndoRedo.h"

#include "framework/objects/qelNote.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// Checks that the two buttons take their greyed state from the document's history and from the
// dialog slot of the canvas. The change shows only after the driver has let frames pass, so a wait
// stands between an action and the reading of inactif. The count of notes on the page tells
// whether an undo or redo really happened.
class UndoRedo : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(4, 0, 3, 3);
  Ref<btnUndoRedo> undo, redo;

  void SetUp() override {
    openPage();
    undo = make<btnUndoRedo>(true, nullptr);
    redo = make<btnUndoRedo>(false, nullptr);
    row->setMarges(16, 1);
    row->addButton(undo, true);
    row->addButton(redo, true);
    show(row);
    // With this tool in use, a click on the page makes a note, which is what addNote relies on.
    use(qelToolUtils::theToolNotetaking);
    driver->wait(60);
  }
  // A new note, recorded in the history.
  void addNote() { driver->click(200, 150); }
  size_t notes() const {
    size_t n = 0;
    for (const Ref<uiSprite>& s : view->content().objects()->spList) n += cast<qelNote>(s) ? 1 : 0;
    return n;
  }
  // A failed assertion here leaves only this helper; the calling test runs on.
  void clickOn(const Ref<uiSprite>& b) {
    const uiDriver::Box box = driver->boundsOf(b);
    ASSERT_FALSE(box.empty());
    driver->click(box.centreX(), box.centreY());
  }
};
}  // namespace

TEST_F(UndoRedo, FollowTheHistoryFromTheNextFrame) {
  EXPECT_EQ(undo->doThisPlease, "UNDO");
  EXPECT_EQ(redo->doThisPlease, "REDO");
  EXPECT_TRUE(undo->inactif);
  EXPECT_TRUE(redo->inactif);
  addNote();
  EXPECT_EQ(notes(), 1u);
  driver->wait(60);
  EXPECT_FALSE(undo->inactif);
  EXPECT_TRUE(redo->inactif);

  clickOn(undo);
  EXPECT_EQ(notes(), 0u);
  driver->wait(60);
  EXPECT_TRUE(undo->inactif);
  EXPECT_FALSE(redo->inactif);

  clickOn(redo);
  EXPECT_EQ(notes(), 1u);
  driver->wait(60);
  EXPECT_FALSE(undo->inactif);
  EXPECT_TRUE(redo->inactif);
}

TEST_F(UndoRedo, AreGreyedAndRefuseClicksWhileADialogShows) {
  addNote();
  driver->wait(60);
  // Taken while the button is still clickable, as the same spot is probed again under the dialog.
  const uiDriver::Box where = driver->boundsOf(undo);
  ASSERT_FALSE(where.empty());
  canvas->theDialog = make<uiSprite>();
  driver->wait(60);
  EXPECT_TRUE(undo->inactif);
  EXPECT_TRUE(redo->inactif);
  driver->redraw();
  EXPECT_NE(driver->at(where.centreX(), where.centreY()), Ref<uiSprite>(undo));
  EXPECT_FALSE(undo->mouseDown(make<uiEvent>()));
  EXPECT_EQ(notes(), 1u);
  canvas->theDialog = nullptr;
  // The note is still in the history, so undo comes back without a new action.
  driver->wait(60);
  EXPECT_FALSE(undo->inactif);
}
