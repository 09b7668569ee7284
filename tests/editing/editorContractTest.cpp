// The editor contract's defaults and locks, and the rich-text editor's construction, box and copies.
#include "../support/testSupport.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"

using namespace editorTest;

TEST(EditorContract, ABareEditorRefusesEverything) {
  canvasTest::Stage stage;
  Ref<uiEvent> ev = make<uiEvent>(stage.canvas);
  // The base class itself, not a subclass: an editor type gains a command only by overriding it.
  Ref<uiEditor> e = make<uiEditor>();
  EXPECT_FALSE(e->focusGetting(ev));
  EXPECT_FALSE(e->keyDown(ev, "a"));
  EXPECT_FALSE(e->clipCopy(ev, nullptr));
  EXPECT_FALSE(e->clipCut(ev, nullptr));
  EXPECT_FALSE(e->clipPaste(ev, nullptr));
  EXPECT_FALSE(e->clipClear(ev));
  EXPECT_FALSE(e->clipDuplicate(ev));
  EXPECT_FALSE(e->isSomethingSelected());
  EXPECT_FALSE(e->isSomethingThere());
  EXPECT_FALSE(e->isTemporary());
  EXPECT_EQ(e->caret(), nullptr);
  EXPECT_EQ(e->styleExtract(ev, nullptr), nullptr);
  // The canvas does not focus it.
  stage.canvas->activateEditor(ev, e, false);
  EXPECT_EQ(stage.canvas->theEditor, nullptr);
}

TEST(EditorContract, LocksAndTheFullUnlock) {
  testSupport::Restore<bool> unlock(generalUtils::APPfullUnlockEdit, false);
  Ref<uiEditor> e = make<uiEditor>();
  struct Case {
    bool edit, change;
    // The answers expected from isLocked for the modes 0, 1, 2 and 5.
    bool m0, m1, m2, m5;
  };
  // Mode 0 follows dontEdit, mode 1 follows dontChange, and modes 2 and 5 are locked by either.
  // With dontEdit alone, modes 0, 2 and 5 are locked and mode 1 is open.
  for (const Case& c :
       {Case{false, false, false, false, false, false}, Case{true, false, true, false, true, true},
        Case{false, true, false, true, true, true}, Case{true, true, true, true, true, true}}) {
    SCOPED_TRACE(Str(Integer(c.edit)) + Str(Integer(c.change)));
    e->dontEdit = c.edit;
    e->dontChange = c.change;
    EXPECT_EQ(e->isLocked(0), c.m0);
    EXPECT_EQ(e->isLocked(1), c.m1);
    EXPECT_EQ(e->isLocked(2), c.m2);
    EXPECT_EQ(e->isLocked(5), c.m5);
    generalUtils::APPfullUnlockEdit = true;
    for (Integer m : {0, 1, 2, 5}) EXPECT_FALSE(e->isLocked(m));
    // Switched off again inside the loop, or the next case would find nothing locked.
    generalUtils::APPfullUnlockEdit = false;
  }
}

TEST(EditorContract, MinimumHeight) {
  Ref<uiEditor> e = make<uiEditor>();
  EXPECT_EQ(e->heightMinimum(), 0);
  e->setHeightMinimum(0);
  // Setting 0 still creates minDim, so a minimum of 0 and no minimum are different states,
  // although heightMinimum answers 0 for both.
  ASSERT_TRUE(e->minDim);
  EXPECT_EQ(e->heightMinimum(), 0);
  e->setHeightMinimum(40);
  EXPECT_EQ(e->heightMinimum(), 40);
}

TEST(TextEditorStructure, ConstructionAndBox) {
  // The pairs are the alignment given and the one kept: 4, 7 and 100 fall back to 2, while -1 and
  // 3 are kept.
  for (auto [given, kept] :
       std::vector<std::pair<Integer, Integer>>{{4, 2}, {7, 2}, {100, 2}, {-1, -1}, {3, 3}}) {
    uiTextEditor e(textOf("abc"), make<bPoint>(0, 0), given);
    EXPECT_EQ(e.align, kept) << given;
  }
  uiTextEditor empty;
  // Without a text the length is -1, which tells this state from an empty text.
  EXPECT_EQ(empty.srcLength, -1);
  EXPECT_EQ(empty.align, 1);

  Ref<textPresenter> t = textOf("abcdefghij");
  Ref<uiTextEditor> e = make<uiTextEditor>(t, make<bPoint>(10, 30), 0);
  // The caret starts after the last character: place 11 for 10 characters.
  EXPECT_EQ(e->chBegin->ch, 11);
  EXPECT_TRUE(e->chEnd->inactive);
  EXPECT_EQ(e->srcLength, 10);
  // The given point is not the top of the box, which lies topA above it.
  EXPECT_DOUBLE_EQ(e->topY, 30 - e->topA);
  EXPECT_GT(e->topA, 0);
  EXPECT_EQ(e->text(), "abcdefghij");

  e->setHeightMinimum(40);
  e->fieldMaximumWidth = 200;
  e->recalcIntern();
  // Makes sure that the minimum exceeds the text's own height; otherwise the height of 40 below
  // would prove nothing about the minimum.
  EXPECT_GT(40, t->height);
  EXPECT_DOUBLE_EQ(e->topH, 40);
  EXPECT_DOUBLE_EQ(e->topW, 200);
  Ref<bRect> b1 = e->getBounds();
  e->moveTo(50, 60);
  Ref<bRect> b2 = e->getBounds();
  // The same rectangle object comes back each time, updated in place. A caller that needs the old
  // bounds after a move must copy them.
  EXPECT_EQ(b1, b2);
  EXPECT_DOUBLE_EQ(b2->x(), 50);
  EXPECT_DOUBLE_EQ(b2->y(), 60 - e->topA);
}

TEST(TextEditorStructure, ACloneEditsItsOwnText) {
  Fixture f("Bonjour");
  f.ed->singleLineOnly = true;
  f.ed->fieldMaximumLength = 20;
  f.ed->changeExplicText("Nom", 12, 1);
  Ref<uiTextEditor> copy = f.ed->clone();
  EXPECT_NE(copy->src, f.ed->src);
  EXPECT_TRUE(copy->singleLineOnly);
  EXPECT_EQ(copy->fieldMaximumLength, 20);
  ASSERT_TRUE(copy->explicText);
  EXPECT_NE(copy->explicText, f.ed->explicText);
  EXPECT_EQ(copy->explicText->tData, "Nom");
  // The clone's caret stands after the 7 letters, at 8, so the "!" typed next is appended.
  EXPECT_EQ(copy->chBegin->ch, 8);
  EXPECT_TRUE(copy->keyDown(f.ev, "!"));
  EXPECT_EQ(copy->text(), "Bonjour!");
  EXPECT_EQ(f.ed->text(), "Bonjour");
}

// The editor holds its own location and least height: moving what it was made from or cloned from, or
// the copy, moves nothing else; a copy keeps the source's least height, none when the source has none.
TEST(TextEditorStructure, LocationAndLeastHeightAreTheEditorsOwn) {
  const struct {
    const char* name;
    bool withMinimum;
    // A minimum of 0 is tried apart from none because minDim exists only once a minimum was set,
    // and a clone has to cope with both.
    Integer height;
  } cases[] = {{"no minimum", false, 0}, {"minimum 0", true, 0}, {"minimum 40", true, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<bPoint> at = make<bPoint>(10, 30);
    Ref<uiTextEditor> e = make<uiTextEditor>(textOf("abc"), at, 1);
    // Moves the caller's point after the construction. The editor stays at (10, 30) only if it
    // took the coordinates and not the point itself.
    at->becomes(70, 80);
    EXPECT_DOUBLE_EQ(e->loc->x, 10);
    EXPECT_DOUBLE_EQ(e->loc->y, 30);
    if (c.withMinimum) e->setHeightMinimum(c.height);
    Ref<uiTextEditor> copy = e->clone();
    EXPECT_NE(copy->loc, e->loc);
    EXPECT_DOUBLE_EQ(copy->loc->x, 10);
    EXPECT_DOUBLE_EQ(copy->loc->y, 30);
    EXPECT_EQ(copy->heightMinimum(), c.height);
    EXPECT_EQ(copy->widthMinimum(), 0);
    copy->recalcIntern();
    // The box takes the larger of the minimum and the text's height, so with a minimum of 0 or
    // none the text decides.
    EXPECT_DOUBLE_EQ(copy->topH, std::max(double(c.height), copy->src->height));
    copy->moveTo(5, 6);
    copy->setHeightMinimum(90);
    EXPECT_DOUBLE_EQ(e->loc->x, 10);
    EXPECT_EQ(e->heightMinimum(), c.height);
    // A copy made from an editor without one, then given one, holds it.
    EXPECT_EQ(copy->heightMinimum(), 90);
  }
}

TEST(TextEditorStructure, PrintingDrawsTheTextOnly) {
  Fixture f;
  f.focus();
  // Everything is selected so that there is a highlight to leave out when printing.
  f.ed->selectAll(f.ev);
  Ref<Picture> pic = Picture::create(300, 80);
  // On a white ground, any pixel of another colour must come from the draw.
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  g->forPrinting = true;
  f.ed->draw(f.ev, g, nullptr);
  EXPECT_EQ(countColour(pic, f.ed->colorSelection), 0);
  // Some pixels are no longer white, so the text was drawn. Without this check, a draw that did
  // nothing would also pass the one above.
  EXPECT_LT(countColour(pic, Color(0xFFFFFF)), pic->Width() * pic->Height());
}
