// The picture holder and editor: automatic scaling, the clipboard and its change hooks, keys, focus and
// drawing.

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/canvasSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/uiBitmapEditor.h"
#include "graphics/bGraphics.h"
#include "platform/Beep.h"
#include "platform/Strings.h"

namespace {

// One flat colour at 32 bits, so a single pixel read later tells which source painted that spot.
Ref<Picture> solid(Integer w, Integer h, Color c) {
  Ref<Picture> p = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(p, c);
  return p;
}

// Size and absence share one string, so a hook that receives no picture logs "nil" instead of
// following a null reference.
String sizeOf(const Ref<Picture>& p) {
  return p ? Str(p->Width()) + "x" + Str(p->Height()) : String("nil");
}

// Records the change hooks in order.
class HookedEditor : public uiBitmapEditor {
 public:
  using uiBitmapEditor::uiBitmapEditor;
  // Tests compare the whole list, so it checks the order of the hooks and also that no further
  // hook ran. The overrides do not call the base class.
  std::vector<String> hooks;
  void cancelPrepare(const Ref<uiEvent>&) override { hooks.push_back("prepare"); }
  void cancelSetDeleted(const Ref<uiEvent>&, const Ref<Picture>& p) override {
    hooks.push_back("deleted " + sizeOf(p));
  }
  // No expected list holds an "inserted" entry, so a paste that called this hook would fail the
  // comparison.
  void cancelSetInserted(const Ref<uiEvent>&, const Ref<Picture>& p) override {
    hooks.push_back("inserted " + sizeOf(p));
  }
  // The kind tells the commands apart: the tests expect 1 after a cut, 3 after a paste and 5 after
  // a clear.
  void cancelClose(const Ref<uiEvent>&, Integer kind) override { hooks.push_back("close " + Str(kind)); }
};

// An owner that records what its editor tells it and may refuse the focus.
class PictureOwner : public uiSprite, public focusABLE {
 public:
  // The answer focusGetting gives. The call is logged before the answer, so a refusal leaves an
  // entry too.
  bool accepts = true;
  bool keyAnswer = true;
  std::vector<String> log;
  bool focusGetting(const Ref<uiEvent>&) override {
    log.push_back("focusGetting");
    return accepts;
  }
  void focusLoosing(const Ref<uiEvent>&) override { log.push_back("focusLoosing"); }
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    // The key is logged as its character code, so that unprintable keys stay readable: a tab gives
    // "key 9".
    log.push_back("key " + Str(Asc(key)));
    return keyAnswer;
  }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
  void internalChange(const Ref<uiEvent>&, const Variant&) override { log.push_back("change"); }
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant& command) override {
    // A nil command is kept apart from a text command: a double click is expected to log "action
    // nil", the return key "action ENTER".
    log.push_back(command.isNil() ? String("action nil") : "action " + command.stringValue());
  }
};

// An editor at (10, 20) on a 300 x 200 canvas, with an event and an empty clipboard. The members
// are built before the constructor body runs, so the canvas exists when the event is made. They go
// in reverse order, so this struct lets go of the editor and the event before the stage ends.
struct EditorStage {
  EditorStage() {
    ed = make<HookedEditor>(make<bBitmap>(), make<bPoint>(10, 20));
    ev = make<uiEvent>(stage.canvas);
    clip = make<bClipboard>();
    // The beep counter is shared by the whole program, so each new stage starts it again at zero.
    Beep::resetCount();
  }
  // Puts the picture straight into the holder: no hook runs and the box is not scaled. A test that
  // needs a fitted box calls automaticScaling or recalc afterwards.
  void give(const Ref<Picture>& p) { ed->bitmap->pic = p; }
  canvasTest::Stage stage{300, 200};
  Ref<HookedEditor> ed;
  Ref<uiEvent> ev;
  Ref<bClipboard> clip;
};

}  // namespace

TEST(BitmapEditor, NewEditorHasAnEmptyHolderAndATwelvePixelBox) {
  Ref<uiBitmapEditor> ed = make<uiBitmapEditor>();
  ASSERT_TRUE(ed->bitmap);
  EXPECT_FALSE(ed->bitmap->pic);
  EXPECT_FALSE(ed->isSomethingThere());
  ed->recalcIntern();
  Ref<bRect> r = ed->getBounds(nullptr);
  EXPECT_EQ(r->x(), 0);
  EXPECT_EQ(r->y(), 0);
  EXPECT_EQ(r->w(), 12);
  EXPECT_EQ(r->h(), 12);
  EXPECT_TRUE(ed->squeezed);
  EXPECT_EQ(ed->blinkCycle, 8);
  EXPECT_TRUE(ed->blinkVisible);
  EXPECT_DOUBLE_EQ(ed->autoScaleFactor, 1);

  // Only the frame, in the frame colour: the inside stays as it was.
  Ref<Picture> sheet = solid(40, 40, Color(0xFFFFFF));
  // The box now covers 5 to 16 both ways. So (5, 10) lies on its left edge, (10, 10) inside it and
  // (30, 30) outside.
  ed->moveTo(5, 5);
  ed->draw(nullptr, make<bGraphics>(sheet->Graphics()), nullptr);
  EXPECT_EQ(sheet->Graphics()->Pixel(5, 10), Color(0x000022));
  EXPECT_EQ(sheet->Graphics()->Pixel(10, 10), Color(0xFFFFFF));
  EXPECT_EQ(sheet->Graphics()->Pixel(30, 30), Color(0xFFFFFF));
}

TEST(BitmapEditor, AutomaticScalingModes) {
  struct Case {
    // Mode 1 fixes the width, 2 the height, 3 a percentage and 4 the area. For a 400 x 300 picture
    // the values 200, 150, 50 and 30000 all give 200 x 150, factor 0.5.
    Integer mode;
    double value;
    Integer pw, ph;  // 0: no picture
    double w, h, factor;
  };
  // The expected result for an area of 100 is that of an area of 256: a factor of about 0.0462, so
  // 18 x 14 pixels. An unlimited 100 would give about 0.0289.
  const double tinyFactor = std::sqrt(256.0 / (400 * 300));
  // The rows also fix the rounding and the limits. A width of 200.7 gives 200, while the height
  // 300 * 0.50175 = 150.525 becomes 151 and the factor keeps the fraction. In mode 3 the factor
  // stays between 0.01 and 100, so 0 gives 4 x 3 for a 400 x 300 picture, and 20000 gives 400 x
  // 300 for a 4 x 3 one.
  const std::vector<Case> cases = {
      {1, 200, 400, 300, 200, 150, 0.5},
      {1, 200.7, 400, 300, 200, 151, 200.7 / 400},
      {2, 150, 400, 300, 200, 150, 0.5},
      {3, 50, 400, 300, 200, 150, 0.5},
      {3, 20000, 4, 3, 400, 300, 100},
      {3, 0, 400, 300, 4, 3, 0.01},
      {4, 100, 400, 300, std::round(tinyFactor * 400), std::round(tinyFactor * 300), tinyFactor},
      {4, 40000, 400, 100, 400, 100, 1},
      {4, 30000, 400, 300, 200, 150, 0.5},
      // Without a picture every mode, 0 included, gives the empty square.
      {0, 0, 0, 0, 70, 70, 1},
      {1, 200, 0, 0, 70, 70, 1},
      {2, 10, 0, 0, 70, 70, 1},
      {3, 50, 0, 0, 70, 70, 1},
      {4, 900, 0, 0, 70, 70, 1},
      // A picture in mode 0 or an unknown mode keeps the box and the factor.
      {0, 50, 400, 300, 12, 12, 1},
      {7, 50, 400, 300, 12, 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + Str(c.mode) + " value " + Str(c.value) + " picture " + Str(c.pw));
    Ref<uiBitmapEditor> ed = make<uiBitmapEditor>();
    if (c.pw) ed->bitmap->pic = solid(c.pw, c.ph, Color(0x336699));
    ed->automaticScaling(c.mode, c.value);
    // The mode is stored even when it is unknown, as 7 is, and leaves the box alone.
    EXPECT_EQ(ed->autoScaleMode, c.mode);
    EXPECT_EQ(ed->viewerDim->x, c.w);
    EXPECT_EQ(ed->viewerDim->y, c.h);
    // The box must already have the new size here: automaticScaling needs no recalc after it.
    EXPECT_EQ(ed->topW, c.w);
    EXPECT_EQ(ed->topH, c.h);
    // The factor comes from a division or a square root, so it gets a small tolerance; the sizes
    // are whole numbers and must match exactly.
    EXPECT_NEAR(ed->autoScaleFactor, c.factor, 1e-12);
  }
}

TEST(BitmapEditor, CurrentModeValuesDescribeTheBox) {
  Ref<uiBitmapEditor> ed = make<uiBitmapEditor>();
  ed->bitmap->pic = solid(400, 300, Color(0x336699));
  // Width 200 out of 400 is a factor of 0.5. The other values follow from it: height 150, 50
  // percent and area 200 * 150 = 30000.
  ed->automaticScaling(1, 200);
  EXPECT_EQ(ed->getCurrentModeValue(1), 200);
  EXPECT_EQ(ed->getCurrentModeValue(2), 150);
  EXPECT_EQ(ed->getCurrentModeValue(3), 50);
  EXPECT_EQ(ed->getCurrentModeValue(4), 30000);
  EXPECT_EQ(ed->getCurrentModeValue(0), 0);
  // Switching to another mode with the current value keeps the size.
  ed->automaticScaling(4, ed->getCurrentModeValue(4));
  EXPECT_EQ(ed->viewerDim->x, 200);
  EXPECT_EQ(ed->viewerDim->y, 150);
  // Without a picture the factor counts as 1.
  ed->bitmap->pic = nullptr;
  EXPECT_EQ(ed->getCurrentModeValue(3), 100);
}

TEST(BitmapEditor, RecalcScalesAndTellsTheOwner) {
  EditorStage s;
  // The editor holds its owner by a weak reference, so this local one has to keep the owner alive
  // for the length of the test.
  Ref<PictureOwner> owner = make<PictureOwner>();
  s.ed->resp = owner;
  s.give(solid(400, 300, Color(0x336699)));
  // Set directly, these two fields change nothing until recalc reads them. Then 60 / 300 = 0.2 and
  // the width becomes 400 * 0.2 = 80.
  s.ed->autoScaleMode = 2;
  s.ed->autoScaleValue = 60;
  s.ed->recalc(s.ev);
  EXPECT_EQ(s.ed->topW, 80);
  EXPECT_EQ(s.ed->topH, 60);
  EXPECT_EQ(s.ed->topX, 10);
  EXPECT_EQ(s.ed->topY, 20);
  // One recalc tells the owner exactly once, although width and height both changed.
  EXPECT_EQ(owner->log, std::vector<String>{"change"});
}

TEST(BitmapEditor, ClipboardCommands) {
  {
    SCOPED_TRACE("nothing to copy, cut or clear");
    EditorStage s;
    // Copying nothing fails silently, while cut, clear and paste each beep. The count adds up
    // through this block: 0, 1, 2, 3.
    EXPECT_FALSE(s.ed->clipCopy(s.ev, s.clip));
    EXPECT_EQ(Beep::count(), 0);
    EXPECT_FALSE(s.ed->clipCut(s.ev, s.clip));
    EXPECT_EQ(Beep::count(), 1);
    EXPECT_FALSE(s.ed->clipClear(s.ev));
    EXPECT_EQ(Beep::count(), 2);
    EXPECT_FALSE(s.ed->clipPaste(s.ev, s.clip));
    EXPECT_EQ(Beep::count(), 3);
    EXPECT_FALSE(s.ed->clipDuplicate(s.ev));
    EXPECT_TRUE(s.ed->hooks.empty());
  }
  {
    SCOPED_TRACE("copy");
    EditorStage s;
    Ref<Picture> pic = solid(30, 20, Color(0xCC3300));
    s.give(pic);
    EXPECT_TRUE(s.ed->isSomethingSelected());
    EXPECT_TRUE(s.ed->clipCopy(s.ev, s.clip));
    ASSERT_TRUE(s.clip->cPic);
    // The clipboard must get a picture of its own, so that later work on the editor's picture
    // cannot reach it.
    EXPECT_NE(s.clip->cPic.get(), pic.get());
    EXPECT_EQ(sizeOf(s.clip->cPic), "30x20");
    EXPECT_EQ(s.clip->cPic->Graphics()->Pixel(3, 3), Color(0xCC3300));
    EXPECT_EQ(s.ed->bitmap->pic.get(), pic.get());
    EXPECT_TRUE(s.ed->hooks.empty());
    // Duplicating is refused even when there is a picture.
    EXPECT_FALSE(s.ed->clipDuplicate(s.ev));
  }
  {
    SCOPED_TRACE("cut in fixed-width mode");
    EditorStage s;
    s.give(solid(30, 20, Color(0xCC3300)));
    // Width 60 for a picture 30 wide doubles it, so the height goes from 20 to 40.
    s.ed->automaticScaling(1, 60);
    EXPECT_EQ(s.ed->topH, 40);
    // Without a clipboard the cut must stop before it touches anything. The lines below depend on
    // that: the next cut still finds the picture, the hook list holds one round only, and no beep
    // is counted.
    EXPECT_FALSE(s.ed->clipCut(s.ev, nullptr));
    EXPECT_TRUE(s.ed->clipCut(s.ev, s.clip));
    EXPECT_FALSE(s.ed->bitmap->pic);
    EXPECT_EQ(sizeOf(s.clip->cPic), "30x20");
    EXPECT_EQ(s.ed->hooks, (std::vector<String>{"prepare", "deleted 30x20", "close 1"}));
    // With the picture gone the fixed width of 60 no longer applies and the box falls back to the
    // empty square of 70.
    EXPECT_EQ(s.ed->topW, 70);
    EXPECT_EQ(s.ed->topH, 70);
    EXPECT_EQ(Beep::count(), 0);
  }
  {
    SCOPED_TRACE("clear");
    EditorStage s;
    Ref<Picture> pic = solid(30, 20, Color(0xCC3300));
    s.give(pic);
    s.ed->automaticScaling(1, 60);
    EXPECT_TRUE(s.ed->clipClear(s.ev));
    EXPECT_FALSE(s.ed->isSomethingThere());
    EXPECT_EQ(s.ed->hooks, (std::vector<String>{"prepare", "deleted 30x20", "close 5"}));
    EXPECT_EQ(s.ed->topW, 70);
    // Clearing does not go through the clipboard, which therefore stays empty.
    EXPECT_FALSE(s.clip->cPic);
  }
  {
    SCOPED_TRACE("paste over nothing, then over a picture");
    EditorStage s;
    s.clip->cPic = solid(40, 10, Color(0x00AA00));
    // Both blink fields start away from their reset values, so the checks below show that the
    // paste itself restarts the blinking with the frame visible.
    s.ed->blinkVisible = false;
    s.ed->blink = 5;
    EXPECT_TRUE(s.ed->clipPaste(s.ev, s.clip));
    ASSERT_TRUE(s.ed->bitmap->pic);
    EXPECT_NE(s.ed->bitmap->pic.get(), s.clip->cPic.get());
    // Pasting into an empty editor still reports a deletion, with a null picture, so a
    // cancelSetDeleted override has to accept null.
    EXPECT_EQ(s.ed->hooks, (std::vector<String>{"prepare", "deleted nil", "close 3"}));
    EXPECT_TRUE(s.ed->blinkVisible);
    EXPECT_EQ(s.ed->blink, 0);
    // Emptied so that the second paste is compared by itself; its "deleted" entry must name the 40
    // x 10 picture it replaces.
    s.ed->hooks.clear();
    s.clip->cPic = solid(8, 8, Color(0x0000AA));
    EXPECT_TRUE(s.ed->clipPaste(s.ev, s.clip));
    EXPECT_EQ(s.ed->hooks, (std::vector<String>{"prepare", "deleted 40x10", "close 3"}));
    EXPECT_EQ(sizeOf(s.ed->bitmap->pic), "8x8");
    EXPECT_EQ(Beep::count(), 0);
  }
}

TEST(BitmapEditor, KeysBeepOnlyWhenRefused) {
  struct Case {
    const char* name;
    Integer code;
    // Without the focus a key is answered with false, makes no beep and does not reach the owner.
    bool focused;
    bool withPicture;
    bool withOwner;
    // Keeps a tab from the owner: the answer turns from true to false, still without a beep.
    bool dontPropagate;
    // True means the key was dealt with, which includes keys refused with a beep: a letter gives
    // true and one beep.
    bool answer;
    Integer beeps;
    bool cleared;
    std::vector<String> ownerLog;
  };
  const std::vector<Case> cases = {
      {"not focused", 65, false, true, true, false, false, 0, false, {}},
      {"a letter", 65, true, true, true, false, true, 1, false, {}},
      {"an arrow", 28, true, true, true, false, true, 1, false, {}},
      {"delete clears", 8, true, true, true, false, true, 0, true, {"change"}},
      {"forward delete clears", 127, true, true, false, false, true, 0, true, {}},
      {"delete with nothing to clear", 8, true, false, true, false, true, 1, false, {}},
      {"return", 13, true, true, true, false, true, 0, false, {"action ENTER"}},
      {"enter", 10, true, true, true, false, true, 0, false, {"action ENTER"}},
      {"return without an owner", 13, true, true, false, false, true, 1, false, {}},
      {"tab goes to the owner", 9, true, true, true, false, true, 0, false, {"key 9"}},
      {"tab kept from the owner", 9, true, true, true, true, false, 0, false, {}},
      {"escape without an owner", 27, true, true, false, false, false, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorStage s;
    // Made for every row but linked only in some. In the others its log has to stay empty.
    Ref<PictureOwner> owner = make<PictureOwner>();
    if (c.withOwner) s.ed->resp = owner;
    if (c.withPicture) s.give(solid(10, 10, Color(0x112233)));
    // The focus is set by hand instead of through the canvas, so no "focusGetting" entry gets into
    // the owner's log.
    s.ed->inEdition = c.focused;
    s.ed->dontPropagate = c.dontPropagate;
    EXPECT_EQ(s.ed->keyDown(s.ev, Chr(c.code)), c.answer);
    EXPECT_EQ(Beep::count(), c.beeps);
    // A row that starts without a picture has nothing there at the end either; testing withPicture
    // first keeps it from counting as cleared.
    EXPECT_EQ(c.withPicture && !s.ed->isSomethingThere(), c.cleared);
    EXPECT_EQ(owner->log, c.ownerLog);
    // back() needs a list that is not empty, so the hook is looked up only in the rows where
    // clearing is expected.
    if (c.cleared) {
      EXPECT_EQ(s.ed->hooks.back(), "close 5");
    }
  }
}

TEST(BitmapEditor, FocusFollowsTheOwnersAnswer) {
  EditorStage s;
  Ref<PictureOwner> owner = make<PictureOwner>();
  s.ed->resp = owner;
  owner->accepts = false;
  s.stage.canvas->activateEditor(s.ev, s.ed, false);
  EXPECT_FALSE(s.ed->inEdition);
  // The canvas knows its editor as a focusABLE, one of several bases, so the pointer is converted
  // to that base before the two are compared.
  EXPECT_NE(s.stage.canvas->theEditor.get(), static_cast<focusABLE*>(s.ed.get()));

  owner->accepts = true;
  // The refused request was logged too. Emptying the log lets the list checked after the double
  // click begin with the accepted one.
  owner->log.clear();
  s.ev->multipleClick = 0;
  EXPECT_TRUE(s.ed->mouseDown(s.ev));
  EXPECT_TRUE(s.ed->inEdition);
  EXPECT_EQ(s.stage.canvas->theEditor.get(), static_cast<focusABLE*>(s.ed.get()));

  // The second click of a double click changes nothing; its release asks the owner with no command.
  s.ev->multipleClick = 1;
  EXPECT_TRUE(s.ed->mouseDown(s.ev));
  s.ed->mouseUpDouble(s.ev, s.ev);
  // A single "focusGetting" shows that the second click did not ask for the focus again.
  EXPECT_EQ(owner->log, (std::vector<String>{"focusGetting", "action nil"}));

  s.stage.canvas->activateEditor(s.ev, nullptr, false);
  EXPECT_FALSE(s.ed->inEdition);
  EXPECT_FALSE(s.ed->blinkVisible);
  EXPECT_EQ(owner->log.back(), "focusLoosing");

  // Every selection call gives the focus back and shows the frame at once.
  for (int which = 0; which < 4; ++which) {
    // Each round first takes the focus away and hides the frame, so no call can pass on what the
    // one before it left behind.
    s.stage.canvas->activateEditor(s.ev, nullptr, false);
    s.ed->blinkVisible = false;
    if (which == 0) s.ed->selectAll(s.ev);
    if (which == 1) s.ed->selectOnOpening(s.ev);
    if (which == 2) s.ed->selectCaretAtEnd(s.ev);
    if (which == 3) s.ed->moveCaret(s.ev, s.ed->caret());
    EXPECT_TRUE(s.ed->inEdition) << which;
    EXPECT_TRUE(s.ed->blinkVisible) << which;
  }
  EXPECT_TRUE(s.ed->extendSelection(nullptr, nullptr));
  EXPECT_TRUE(s.ed->isMine(Variant(s.ed)));
  EXPECT_FALSE(s.ed->isMine(Variant(owner)));
  const Ref<textLocator> caret = s.ed->caret();
  EXPECT_EQ(caret.get(), s.ed->bidon.get());
}

TEST(BitmapEditor, FocusFrameBlinksByItsCycle) {
  EditorStage s;
  // The frame changes phase every cycle + 1 calls: 9 by default, 4 after the picture changed.
  for (Integer cycle : {8, 3}) {
    SCOPED_TRACE(cycle);
    // The same stage serves both rounds, so 8 has to come first: changing the picture sets the
    // cycle to 3 for the rest of the test.
    if (cycle == 3) s.ed->changeSrcData(solid(5, 5, Color(0x445566)));
    EXPECT_EQ(s.ed->blinkCycle, cycle);
    // The phase is read, not assumed, because the first pass leaves the frame in whichever phase
    // its last flip gave.
    bool visible = s.ed->blinkVisible;
    for (Integer round = 0; round < 3; ++round) {
      // With a cycle of 8, eight calls leave the frame alone and the ninth flips it. Three rounds
      // show that the count starts again after each flip.
      for (Integer i = 0; i < cycle; ++i) s.ed->nextBlinking(s.ev, true);
      EXPECT_EQ(s.ed->blinkVisible, visible);
      s.ed->nextBlinking(s.ev, true);
      EXPECT_NE(s.ed->blinkVisible, visible);
      visible = s.ed->blinkVisible;
    }
  }
}

TEST(BitmapEditor, ChangingTheSourceWithoutUndo) {
  EditorStage s;
  Ref<Picture> pic = solid(400, 300, Color(0x445566));
  // Called for its effect, not its result: the picture has a mask from here on, and the copy must
  // have one as well.
  pic->Mask();
  // Scaling is set while there is no picture and has to be applied when one arrives: 100 / 400 =
  // 0.25, so the height is 300 * 0.25 = 75.
  s.ed->automaticScaling(1, 100);
  s.ed->changeSrcData(pic);
  EXPECT_TRUE(s.ed->hooks.empty());
  ASSERT_TRUE(s.ed->bitmap->pic);
  EXPECT_NE(s.ed->bitmap->pic.get(), pic.get());
  EXPECT_TRUE(s.ed->bitmap->pic->HasMask());
  EXPECT_TRUE(s.ed->bitmap->hasMask);
  EXPECT_EQ(s.ed->topH, 75);

  Ref<bBitmap> other = make<bBitmap>();
  other->pic = solid(100, 50, Color(0x778899));
  Ref<bBitmap> first = s.ed->bitmap;
  // Unlike changeSrcData, which copies a picture into the present holder, changeSrc takes over the
  // holder itself and shares it with the caller.
  s.ed->changeSrc(other);
  EXPECT_EQ(s.ed->bitmap.get(), other.get());
  EXPECT_TRUE(first->pic) << "another holder leaves the first one as it was";
  EXPECT_EQ(s.ed->topH, 50);

  // The editor shares this holder, so emptying the source shows through the caller's reference
  // too.
  s.ed->changeSrcData(nullptr);
  EXPECT_FALSE(other->pic);
  EXPECT_FALSE(other->hasMask);
  EXPECT_EQ(s.ed->topW, 70);
}

TEST(BitmapEditor, WithoutAHolderItDrawsAndAnswersNothing) {
  EditorStage s;
  // This reference keeps the old holder alive once the editor has let go of it, so its fields can
  // still be read.
  Ref<bBitmap> holder = s.ed->bitmap;
  holder->pic = solid(20, 20, Color(0x445566));
  holder->hasMask = true;
  s.ed->changeSrc(nullptr);
  // The holder left behind is emptied first.
  EXPECT_FALSE(holder->pic);
  EXPECT_FALSE(holder->hasMask);
  EXPECT_FALSE(s.ed->bitmap);

  // The clipboard is filled so that the refused paste below can only come from the absent holder.
  s.clip->cPic = solid(5, 5, Color(0x00AA00));
  EXPECT_FALSE(s.ed->isSomethingThere());
  EXPECT_FALSE(s.ed->clipCopy(s.ev, s.clip));
  EXPECT_FALSE(s.ed->clipCut(s.ev, s.clip));
  EXPECT_FALSE(s.ed->clipClear(s.ev));
  EXPECT_FALSE(s.ed->clipPaste(s.ev, s.clip));
  // This call and the next give no answer to check; they must simply return without running a
  // hook.
  s.ed->directInsertReplace(s.ev, s.clip->cPic);
  s.ed->changeSrcData(s.clip->cPic);
  EXPECT_TRUE(s.ed->hooks.empty());
  s.ed->automaticScaling(3, 50);
  EXPECT_EQ(s.ed->topW, 70);

  Ref<Picture> sheet = solid(120, 120, Color(0xFFFFFF));
  s.ed->draw(s.ev, make<bGraphics>(sheet->Graphics()), nullptr);
  Ref<uiBitmapEditor> copy = s.ed->clone();
  EXPECT_FALSE(copy->isSomethingThere());
}

TEST(BitmapEditor, CloneCopiesThePictureAndTheLook) {
  Ref<uiBitmapEditor> ed = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(7, 8));
  Ref<PictureOwner> owner = make<PictureOwner>();
  ed->resp = owner;
  ed->bitmap->pic = solid(40, 20, Color(0x123456));
  ed->bitmap->pic->Mask();
  ed->bitmap->hasMask = true;
  // This and the settings below differ from the defaults, such as squeezed true and a cycle of 8,
  // so a copy left at its defaults would fail.
  ed->squeezed = false;
  ed->backColor = Color(0xEEEEEE);
  ed->foreColor = Color(0x880000);
  ed->automaticScaling(3, 50);
  // Set so that the check on the copy means something: the focus belongs to one editor and must
  // not be cloned.
  ed->inEdition = true;
  ed->blinkCycle = 5;

  Ref<uiBitmapEditor> copy = ed->clone();
  ASSERT_TRUE(copy->bitmap);
  EXPECT_NE(copy->bitmap.get(), ed->bitmap.get());
  ASSERT_TRUE(copy->bitmap->pic);
  EXPECT_NE(copy->bitmap->pic.get(), ed->bitmap->pic.get());
  EXPECT_EQ(sizeOf(copy->bitmap->pic), "40x20");
  EXPECT_TRUE(copy->bitmap->pic->HasMask());
  EXPECT_TRUE(copy->bitmap->hasMask);
  EXPECT_NE(copy->loc.get(), ed->loc.get());
  EXPECT_EQ(copy->loc->x, 7);
  EXPECT_EQ(copy->topX, 7);
  EXPECT_EQ(copy->topW, 20);
  // The owner is the one thing shared: the copy points to the same object, while holder, picture
  // and location are its own.
  EXPECT_EQ(copy->resp.lock().get(), owner.get());
  EXPECT_FALSE(copy->inEdition);
  EXPECT_EQ(copy->blinkCycle, 5);
  EXPECT_FALSE(copy->squeezed);
  EXPECT_EQ(copy->backColor, Color(0xEEEEEE));
  EXPECT_EQ(copy->foreColor, Color(0x880000));
  EXPECT_EQ(copy->autoScaleMode, 3);
  EXPECT_EQ(copy->autoScaleValue, 50);
  EXPECT_DOUBLE_EQ(copy->autoScaleFactor, 0.5);
  // The copy's caret is its own, the same at every asking, and one made again after a new start.
  const Ref<textLocator> caret = copy->caret();
  ASSERT_TRUE(caret);
  EXPECT_EQ(copy->caret(), caret);
  EXPECT_NE(caret, ed->caret());
  // The local reference still holds the old caret, so its address cannot be used again and the
  // comparison below really shows a new object.
  copy->ConstructorInit();
  ASSERT_TRUE(copy->caret());
  EXPECT_NE(copy->caret(), caret);

  // An absent picture stays absent.
  ed->bitmap->pic = nullptr;
  EXPECT_FALSE(ed->clone()->bitmap->pic);
}

TEST(BitmapEditor, DrawsStretchedOrCentredAndCropped) {
  // A white picture with a green square in its middle.
  auto marked = [](Integer w, Integer h) {
    Ref<Picture> p = solid(w, h, Color(0xFFFFFF));
    p->Graphics()->setForeColor(Color(0x00AA00));
    // The mark is 20 x 10 pixels whatever the picture's size. In an 80 x 40 picture it covers x 30
    // to 49 and y 15 to 24.
    p->Graphics()->FillRect(w / 2 - 10, h / 2 - 5, 20, 10);
    return p;
  };
  struct Case {
    const char* name;
    Integer pw, ph;
    bool squeezed;
    // The point to read, in sheet coordinates. At natural size an 80 x 40 picture loses 20 pixels
    // on the left and 10 at the top, so (21, 26) shows picture point (31, 16), inside the mark.
    // Stretched to half size, the mark starts near x 25 and the same point is white. A 30 x 12
    // picture starts at (15, 24), which leaves (12, 22) to the back colour.
    Integer x, y;
    Color expected;
  };
  // The box is 40 x 20 at (10, 20).
  const std::vector<Case> cases = {
      {"a larger picture shows its middle", 80, 40, false, 21, 26, Color(0x00AA00)},
      {"a larger picture shows its middle only", 80, 40, false, 47, 38, Color(0xFFFFFF)},
      {"stretched, the middle shrinks", 80, 40, true, 21, 26, Color(0xFFFFFF)},
      {"stretched, the middle is still there", 80, 40, true, 30, 30, Color(0x00AA00)},
      {"a smaller picture is centred", 30, 12, false, 30, 30, Color(0x00AA00)},
      {"a smaller picture leaves the back colour around it", 30, 12, false, 12, 22, Color(0xFFEEDD)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<uiBitmapEditor> ed = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(10, 20));
    ed->viewerDim->becomes(40, 20);
    ed->recalcIntern();
    ed->backColor = Color(0xFFEEDD);
    ed->squeezed = c.squeezed;
    ed->bitmap->pic = marked(c.pw, c.ph);
    // Grey occurs nowhere in the picture, the frame or the back colour, so a grey pixel proves
    // that nothing was drawn there.
    Ref<Picture> sheet = solid(80, 60, Color(0x808080));
    ed->draw(nullptr, make<bGraphics>(sheet->Graphics()), nullptr);
    EXPECT_EQ(sheet->Graphics()->Pixel(c.x, c.y), c.expected);
    EXPECT_EQ(sheet->Graphics()->Pixel(10, 30), Color(0x000022)) << "the frame";
    EXPECT_EQ(sheet->Graphics()->Pixel(5, 5), Color(0x808080)) << "nothing outside the box";
  }
}

TEST(BitmapEditor, StretchedCacheIsKeptUntilTheBoxChanges) {
  Ref<uiBitmapEditor> ed = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(0, 0));
  ed->bitmap->pic = solid(200, 100, Color(0x336699));
  // The fractions matter: the cache is 50 x 25 whole pixels, and a comparison with the unrounded
  // 50.5 x 25.25 would find a difference at every draw.
  ed->viewerDim->becomes(50.5, 25.25);
  ed->recalcIntern();
  Ref<Picture> sheet = solid(80, 60, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(sheet->Graphics());
  ed->draw(nullptr, g, nullptr);
  // Holding the first cache keeps its address in use, so a new picture cannot pass for the old
  // one.
  Ref<Picture> first = ed->cache;
  ASSERT_TRUE(first);
  EXPECT_EQ(sizeOf(first), "50x25");
  ed->draw(nullptr, g, nullptr);
  EXPECT_EQ(ed->cache.get(), first.get());
  // A move alone, with the size unchanged, is enough to have the cache made again.
  ed->moveTo(3, 3);
  ed->draw(nullptr, g, nullptr);
  EXPECT_NE(ed->cache.get(), first.get());
}

TEST(BitmapEditor, FocusFrameAndFinder) {
  EditorStage s;
  s.ed->viewerDim->becomes(40, 20);
  s.ed->recalcIntern();
  Ref<Picture> sheet = solid(100, 80, Color(0x808080));
  // The finder sheet gets the editor's identifying colour wherever the editor can be hit; white
  // marks the places it does not cover.
  Ref<Picture> found = solid(100, 80, Color(0xFFFFFF));
  Ref<bGraphics> view = make<bGraphics>(sheet->Graphics());
  Ref<bGraphics> finder = make<bGraphics>(found->Graphics());
  finder->initIDALL();
  s.ed->inEdition = true;
  s.ed->blinkVisible = true;
  s.ed->draw(s.ev, view, finder);
  // Without a picture but with the focus: the back colour inside and the light blue frame.
  EXPECT_EQ(sheet->Graphics()->Pixel(30, 30), Color(0xFFFFFF));
  EXPECT_EQ(sheet->Graphics()->Pixel(10, 30), Color(0x99BBFF));
  Color id = found->Graphics()->Pixel(30, 30);
  EXPECT_EQ(id, s.ed->activeColor(false));
  EXPECT_EQ(found->Graphics()->Pixel(5, 5), Color(0xFFFFFF));
  // Drawing the focus frame must leave the pen of the caller's graphics at width 1.
  EXPECT_EQ(view->penWidth, 1);
}

TEST(BitmapEditor, BoxesFromDamagedRecordsDrawWithoutHarm) {
  // Sizes a damaged record can carry: the box draws its frame as it can and the picture never overflows.
  const std::vector<std::pair<double, double>> sizes = {
      {std::nan(""), 20}, {-5, 20}, {1e300, 1e300}, {0, 0}, {0.4, 0.4}};
  // Both ways of drawing are tried, since each works out its own sizes from the box.
  for (bool squeezed : {true, false}) {
    for (const auto& [w, h] : sizes) {
      SCOPED_TRACE(Str(w) + " x " + Str(h) + (squeezed ? " stretched" : " natural"));
      Ref<uiBitmapEditor> ed = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(5, 5));
      ed->bitmap->pic = solid(30, 20, Color(0x336699));
      ed->squeezed = squeezed;
      // In C++ converting a NaN or 1e300 to an integer is undefined, so these sizes exercise the
      // limits applied before whole pixels are used.
      ed->viewerDim->becomes(w, h);
      ed->recalcIntern();
      Ref<Picture> sheet = solid(40, 40, Color(0xFFFFFF));
      ed->draw(nullptr, make<bGraphics>(sheet->Graphics()), nullptr);
      // Having no cache is accepted. The shift binds before the comparison, so the limit is
      // 16777216 pixels of width.
      EXPECT_FALSE(ed->cache && ed->cache->Width() > 1 << 24);
    }
  }
}
