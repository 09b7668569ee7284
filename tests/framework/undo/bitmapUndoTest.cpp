// Picture changes in a page object's picture part go onto the document's undo history, one entry each,
// and undo and redo swap the picture back and forth.

#include <gtest/gtest.h>

#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/undo/undoImageEdit.h"
#include "framework/undo/undoSupport.h"
#include "platform/Strings.h"

namespace {

Ref<Picture> filledPicture(Integer w, Integer h, Color c) {
  Ref<Picture> p = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(p, c);
  return p;
}

class PictureUndo : public undoTest::Desk {
 protected:
  Ref<qelObject> owner = make<qelObject>();
  Ref<qelBitmapObjectPart> part = make<qelBitmapObjectPart>();
  Ref<bClipboard> clip = make<bClipboard>();

  void SetUp() override {
    Desk::SetUp();
    part->resp = owner;
    part->automaticScaling(1, 100);
  }
  Color shown() const {
    return part->bitmap->pic ? part->bitmap->pic->Graphics()->Pixel(1, 1) : Color(0x123456);
  }
};

}  // namespace

TEST_F(PictureUndo, PasteThenUndoLeavesThePartEmpty) {
  clip->cPic = filledPicture(400, 300, Color(0x2255AA));
  ASSERT_TRUE(part->clipPaste(ev, clip));
  EXPECT_EQ(part->topH, 75);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undoItem(), "Undo Paste Image");
  EXPECT_TRUE(doc->hasChanged);
  ASSERT_TRUE(part->cancel);
  EXPECT_EQ(part->cancel->viewID, 7);

  undos::doUndo(ev);
  EXPECT_FALSE(part->isSomethingThere());
  EXPECT_EQ(part->topW, 70);
  EXPECT_EQ(part->topH, 70);
  EXPECT_EQ(redoItem(), "Redo Paste Image");

  undos::doRedo(ev);
  ASSERT_TRUE(part->isSomethingThere());
  EXPECT_EQ(shown(), Color(0x2255AA));
  EXPECT_EQ(part->topH, 75);
  EXPECT_EQ(undoItem(), "Undo Paste Image");
  // The clipboard keeps its own picture.
  EXPECT_NE(part->bitmap->pic.get(), clip->cPic.get());
}

TEST_F(PictureUndo, EachChangeIsOneEntryNamedForItsKind) {
  struct Step {
    const char* name;
    std::function<bool()> act;
    const char* english;
    Color before;
    Color after;
  };
  const Color none(0x123456);
  const std::vector<Step> steps = {
      {"paste", [&] { return part->clipPaste(ev, clip); }, "Paste Image", none, Color(0x00AA00)},
      {"second paste", [&] { return part->clipPaste(ev, clip); }, "Paste Image", Color(0x00AA00),
       Color(0x00AA00)},
      {"replace",
       [&] {
         part->directInsertReplace(ev, filledPicture(20, 20, Color(0xAA0000)));
         return true;
       },
       "Paste Image", Color(0x00AA00), Color(0xAA0000)},
      {"cut", [&] { return part->clipCut(ev, clip); }, "Cut Image", Color(0xAA0000), none},
      {"paste back", [&] { return part->clipPaste(ev, clip); }, "Paste Image", none, Color(0xAA0000)},
      {"delete key",
       [&] {
         part->inEdition = true;
         return part->keyDown(ev, Chr(8));
       },
       "Delete Image", Color(0xAA0000), none},
  };
  clip->cPic = filledPicture(10, 10, Color(0x00AA00));
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].name);
    EXPECT_EQ(shown(), steps[i].before);
    EXPECT_TRUE(steps[i].act());
    EXPECT_EQ(shown(), steps[i].after);
    EXPECT_EQ(undoCount(), Integer(i + 1));
    EXPECT_EQ(undos::doUndoGetText(ev), steps[i].english);
  }
  // After the cut the clipboard held the cut picture; undoing walks the pictures back in order.
  for (size_t i = steps.size(); i-- > 0;) {
    SCOPED_TRACE(steps[i].name);
    undos::doUndo(ev);
    EXPECT_EQ(shown(), steps[i].before);
  }
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
  EXPECT_EQ(shown(), none);

  // The record keeps the text of the language in use when it was made.
  testSupport::Restore<Integer> french{generalUtils::theApplicationLanguage, 1};
  ASSERT_TRUE(part->clipPaste(ev, clip));
  EXPECT_EQ(undos::doUndoGetText(ev), "Coller l'image");
  ASSERT_TRUE(part->clipCut(ev, clip));
  EXPECT_EQ(undos::doUndoGetText(ev), "Couper l'image");
}

TEST_F(PictureUndo, CutThenUndoPutsTheSamePictureBack) {
  part->changeSrcData(filledPicture(40, 30, Color(0x884422)));
  ASSERT_TRUE(part->clipCut(ev, clip));
  ASSERT_TRUE(clip->cPic);
  undos::doUndo(ev);
  ASSERT_TRUE(part->isSomethingThere());
  EXPECT_EQ(part->bitmap->pic->Width(), 40);
  EXPECT_EQ(shown(), Color(0x884422));
  ASSERT_TRUE(clip->cPic);
  EXPECT_EQ(clip->cPic->Graphics()->Pixel(3, 3), Color(0x884422));
}

TEST_F(PictureUndo, UndoNeedsAPageViewAndAPictureRecord) {
  part->changeSrcData(filledPicture(10, 10, Color(0x884422)));
  auto record = make<undoImageEdit>(Ref<undoABLE>(part));
  EXPECT_FALSE(part->undo(ev, make<undoContext>(Ref<undoABLE>(part))));
  canvas->theWorld = nullptr;
  EXPECT_FALSE(part->undo(ev, record));
  EXPECT_EQ(shown(), Color(0x884422));
  canvas->theWorld = view;
  EXPECT_TRUE(part->undo(ev, record));
  EXPECT_FALSE(part->isSomethingThere());
}

TEST_F(PictureUndo, PressesAreReadInPageUnitsOnAPageViewOnly) {
  // The owner answers for the focus, and a page object takes it only on a page.
  owner->myView = view;
  part->moveTo(50, 40);
  view->ctx->z = 2;
  view->ctx->sx = 10;
  ev->mousex = 130;
  ev->mousey = 110;
  ev->multipleClick = 0;
  EXPECT_TRUE(part->mouseDown(ev));
  EXPECT_EQ(ev->mousex, 60);
  EXPECT_EQ(ev->mousey, 55);
  EXPECT_EQ(part->ctx.get(), view->ctx.get());
  EXPECT_EQ(part->curView.lock().get(), static_cast<qelView*>(view.get()));
  EXPECT_TRUE(part->inEdition);

  // A canvas without a page view refuses, and the part keeps what it had.
  canvas->theWorld = make<uiLayer>();
  EXPECT_FALSE(part->mouseDown(ev));
  EXPECT_EQ(part->ctx.get(), view->ctx.get());
  EXPECT_EQ(part->curView.lock().get(), static_cast<qelView*>(view.get()));
}
