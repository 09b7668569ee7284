// The base undo record and the undo facade: the place a record remembers, the document's history, the
// Edit menu's texts, merging, and the changed mark that follows the saved state.

#include "editing/uiTextEditor.h"
#include "framework/undo/undoQEL.h"
#include "framework/undo/undoSupport.h"
#include "platform/Strings.h"

using namespace undoTest;

namespace {

// A count the records add to; undoing a record takes its amount off and answers the opposite record.
class Tally : public Object, public undoABLE {
 public:
  Integer value = 0;
  bool refuses = false;
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override;
};

class step : public undoQEL {
 public:
  step(const Ref<undoABLE>& resp, Integer amount) : undoQEL(resp), amount(amount) {}
  Integer amount;
};

Ref<undoContext> Tally::undo(const Ref<uiEvent>&, const Ref<undoContext>& change) {
  auto s = cast<step>(change);
  if (refuses || !s) return nullptr;
  value -= s->amount;
  auto reverse = make<step>(Ref<undoABLE>(selfRef(this)), -s->amount);
  reverse->undoDescription = s->undoDescription;
  return reverse;
}

class Facade : public Desk {
 protected:
  Ref<Tally> tally = make<Tally>();
  // A change of the tally, recorded as the program records changes: made, then handed to the facade.
  void change(Integer amount, const String& text = "Add") {
    tally->value += amount;
    auto s = make<step>(Ref<undoABLE>(tally), amount);
    s->undoDescription = text;
    undos::doAdd(ev, s);
  }
  void save() {
    dialogs->files.push_back(make<FolderItem>(root + "/saved.vyx"));
    ASSERT_TRUE(doc->save());
  }
};

}  // namespace

// --- the place a record remembers

TEST_F(Facade, SnapViewTakesTheViewsPlaceAndReusesItsParts) {
  auto a = put("a");
  auto b = put("b");
  view->content().selection->add(b);
  view->content().selection->add(a);
  view->ctx->sx = -30;
  view->ctx->sy = 12;
  view->ctx->z = 2;
  view->ctx->wh = make<bPoint>(600, 400);
  view->page = 3;
  auto field = make<uiTextEditor>(editorTest::textOf("hello"), make<bPoint>(10, 30), 0);
  canvas->theEditor = field;
  field->chBegin->setCH(2);
  field->chEnd->setCH(4);
  field->chEnd->inactive = false;

  auto r = make<step>(Ref<undoABLE>(tally), 1);
  EXPECT_FALSE(r->ctx);
  EXPECT_FALSE(r->sel);
  EXPECT_EQ(r->viewID, 0);
  r->snapView(ev, view);
  EXPECT_EQ(r->viewID, 7);
  EXPECT_EQ(r->pageID, 3);
  ASSERT_TRUE(r->ctx);
  EXPECT_EQ(r->ctx->sx, -30);
  EXPECT_EQ(r->ctx->sy, 12);
  EXPECT_EQ(r->ctx->z, 2);
  EXPECT_FALSE(r->ctx->wh);
  ASSERT_TRUE(r->sel);
  ASSERT_EQ(r->sel->spList.size(), 2u);
  EXPECT_EQ(r->sel->spList[0], Ref<uiSprite>(b));
  EXPECT_EQ(r->sel->spList[1], Ref<uiSprite>(a));
  EXPECT_NE(r->sel, view->content().selection);
  ASSERT_TRUE(r->editCtx);
  EXPECT_EQ(r->editCtx->ed, field);
  EXPECT_EQ(r->editCtx->chBegin->ch, 2);
  EXPECT_EQ(r->editCtx->chEnd->ch, 4);
  // The snapshot is the record's own: the caret moving later does not move it.
  field->chBegin->setCH(5);
  EXPECT_EQ(r->editCtx->chBegin->ch, 2);

  // Taken again, the same parts take the new values; without a text editor the caret snapshot goes.
  Ref<bGContext> ctx = r->ctx;
  Ref<qelList> sel = r->sel;
  view->ctx->z = 0.5;
  view->content().selection->removeAll();
  canvas->theEditor = nullptr;
  view->page = -1;
  r->snapView(ev, view);
  EXPECT_EQ(r->ctx, ctx);
  EXPECT_EQ(r->ctx->z, 0.5);
  EXPECT_EQ(r->sel, sel);
  EXPECT_TRUE(r->sel->spList.empty());
  EXPECT_FALSE(r->editCtx);
  EXPECT_EQ(r->pageID, -1);

  // No view: nothing changes.
  view->ctx->z = 4;
  r->snapView(ev, nullptr);
  EXPECT_EQ(r->ctx->z, 0.5);
  canvas->theEditor = nullptr;
}

TEST_F(Facade, SnapRedoCopiesThePlaceAndKeepsWhatTheOtherLacks) {
  auto field = make<uiTextEditor>(editorTest::textOf("hello"), make<bPoint>(10, 30), 0);
  auto earlier = make<step>(Ref<undoABLE>(tally), 1);
  canvas->theEditor = field;
  field->chBegin->setCH(3);
  earlier->snapView(ev, view);
  canvas->theEditor = nullptr;

  auto other = make<step>(Ref<undoABLE>(tally), 1);
  view->id = 9;
  view->page = 4;
  view->ctx->sx = 5;
  view->content().selection->add(put("a"));
  other->snapView(ev, view);
  ASSERT_FALSE(other->editCtx);

  earlier->snapREDO(other);
  EXPECT_EQ(earlier->viewID, 9);
  EXPECT_EQ(earlier->pageID, 4);
  EXPECT_EQ(earlier->ctx->sx, 5);
  EXPECT_EQ(earlier->sel->spList.size(), 1u);
  EXPECT_NE(earlier->sel, other->sel);
  // The other record had no caret: the earlier snapshot stays.
  ASSERT_TRUE(earlier->editCtx);
  EXPECT_EQ(earlier->editCtx->chBegin->ch, 3);

  // A fresh record gets its own copies of every part the other has.
  auto fresh = make<step>(Ref<undoABLE>(tally), 1);
  fresh->snapREDO(earlier);
  ASSERT_TRUE(fresh->editCtx);
  EXPECT_NE(fresh->editCtx, earlier->editCtx);
  EXPECT_EQ(fresh->editCtx->ed, field);
  EXPECT_EQ(fresh->editCtx->chBegin->ch, 3);
  EXPECT_NE(fresh->ctx, earlier->ctx);

  fresh->snapREDO(nullptr);
  EXPECT_EQ(fresh->viewID, 9);
}

TEST_F(Facade, APlaceIsClampedToWhatThePageAndTheTextHoldNow) {
  auto a = put("a");
  auto b = put("b");
  auto field = make<uiTextEditor>(editorTest::textOf("hello world"), make<bPoint>(10, 30), 0);
  view->content().selection->add(a);
  view->content().selection->add(b);
  canvas->theEditor = field;
  field->chBegin->setCH(7);
  field->chEnd->setCH(12);
  field->chEnd->inactive = false;
  auto r = make<step>(Ref<undoABLE>(tally), 1);
  r->snapView(ev, view);
  canvas->theEditor = nullptr;

  // Since then b left the page and the text got shorter.
  view->contentObjectRemove(b);
  field->src->clear(4, 8);
  r->clampPlace();
  ASSERT_EQ(r->sel->spList.size(), 1u);
  EXPECT_EQ(r->sel->spList[0], Ref<uiSprite>(a));
  EXPECT_EQ(r->editCtx->chBegin->ch, 4);
  EXPECT_EQ(r->editCtx->chEnd->ch, 4);
}

// --- the history

TEST(UndoFacadeOutsideADocument, NothingIsRecordedAndTheAnswersSaySo) {
  canvasTest::Stage stage;
  auto ev = make<uiEvent>(stage.canvas);
  auto tally = make<Tally>();
  auto s = make<step>(Ref<undoABLE>(tally), 1);
  for (const Ref<uiEvent>& e : {ev, Ref<uiEvent>(make<uiEvent>())}) {
    EXPECT_FALSE(undos::getWindow(e));
    EXPECT_FALSE(undos::getUndoStack(e));
    undos::doAdd(e, s);
    undos::doUndo(e);
    undos::doRedo(e);
    undos::doMerge(e);
    undos::doMultiMergeUntil(e, -1);
    EXPECT_FALSE(undos::doIsUndoPossible(e));
    EXPECT_FALSE(undos::doIsRedoPossible(e));
    EXPECT_EQ(undos::doUndoGetText(e), "<UNKNOWN UNDO>");
    EXPECT_EQ(undos::doRedoGetText(e), "<UNKNOWN REDO>");
    EXPECT_EQ(undos::doMultiMergePrepare(e), -1);
  }
  EXPECT_EQ(tally->value, 0);
}

TEST_F(Facade, ChangesAreUndoneAndRedoneWithTheirNamesInTheEditMenu) {
  EXPECT_EQ(undos::getWindow(ev), doc->theWindow());
  EXPECT_EQ(undos::getUndoStack(ev), doc->undoMem);
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
  EXPECT_EQ(undos::doUndoGetText(ev), "");
  change(2, "Move 3 Object(s)");
  change(5, "New Object");
  EXPECT_TRUE(doc->changed());
  EXPECT_TRUE(undos::doIsUndoPossible(ev));
  EXPECT_EQ(undoItem(), "Undo New Object");

  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 2);
  EXPECT_EQ(undoItem(), "Undo Move 3 Object(s)");
  EXPECT_TRUE(undos::doIsRedoPossible(ev));
  // The reverse change carries the name of the change it reverses.
  EXPECT_EQ(redoItem(), "Redo New Object");
  undos::doRedo(ev);
  EXPECT_EQ(tally->value, 7);
  EXPECT_FALSE(undos::doIsRedoPossible(ev));

  // A new change after an undo empties the redo side.
  undos::doUndo(ev);
  change(1, "New Note");
  EXPECT_FALSE(undos::doIsRedoPossible(ev));
  EXPECT_EQ(undos::doRedoGetText(ev), "");
  EXPECT_EQ(tally->value, 3);

  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(undoItem(), "Annuler New Note");
  undos::doUndo(ev);
  EXPECT_EQ(redoItem(), "Rétablir New Note");
}

TEST_F(Facade, TheTwentySixthChangeDropsTheOldest) {
  for (Integer i = 1; i <= 26; ++i) change(i, "change " + Str(i));
  EXPECT_EQ(undoCount(), 25);
  for (Integer i = 0; i < 25; ++i) undos::doUndo(ev);
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
  // The first change cannot be undone: the content is not what was opened.
  EXPECT_EQ(tally->value, 1);
  EXPECT_TRUE(doc->changed());
}

TEST_F(Facade, TheChangedMarkFollowsTheSavedState) {
  change(1);
  save();
  EXPECT_FALSE(doc->changed());
  change(2);
  EXPECT_TRUE(doc->changed());
  undos::doUndo(ev);
  EXPECT_FALSE(doc->changed());
  undos::doUndo(ev);
  EXPECT_TRUE(doc->changed());
  undos::doRedo(ev);
  EXPECT_FALSE(doc->changed());
  undos::doRedo(ev);
  EXPECT_TRUE(doc->changed());
  undos::doUndo(ev);
  EXPECT_FALSE(doc->changed());
  EXPECT_FALSE(doc->theWindow()->Modified());

  // Undone below the save and changed anew: the saved content can no longer come back.
  undos::doUndo(ev);
  EXPECT_TRUE(doc->theWindow()->Modified());
  change(4);
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 0);
  EXPECT_TRUE(doc->changed());
  undos::doRedo(ev);
  EXPECT_TRUE(doc->changed());
}

TEST_F(Facade, TwentySixChangesAfterASaveUndoneTwentyFiveTimesLeaveItChanged) {
  save();
  for (Integer i = 1; i <= 26; ++i) change(i);
  for (Integer i = 0; i < 25; ++i) undos::doUndo(ev);
  EXPECT_TRUE(doc->changed());
}

TEST_F(Facade, AChangeTheHistoryDoesNotKnowLosesTheSavedState) {
  save();
  change(1);
  // A change made without a record (a stored value set directly, say).
  doc->setChanged(true);
  undos::doUndo(ev);
  EXPECT_TRUE(doc->changed());
}

TEST_F(Facade, AChangeThatCannotBeReversedIsLost) {
  change(1, "first");
  change(2, "second");
  save();
  tally->refuses = true;
  undos::doUndo(ev);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_FALSE(undos::doIsRedoPossible(ev));
  EXPECT_EQ(tally->value, 3);
  // The content is still the saved one, but the history no longer knows where it stands.
  EXPECT_TRUE(doc->changed());
}

TEST_F(Facade, MergingTwoChangesMakesOneStepThatRedoesInOrder) {
  change(1, "one");
  undos::doMerge(ev);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undoItem(), "Undo one");

  change(10, "ten");
  undos::doMerge(ev);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undoItem(), "Undo Apply many changes");
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 0);
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
  EXPECT_EQ(redoItem(), "Redo Apply many changes");
  EXPECT_FALSE(doc->changed());
  undos::doRedo(ev);
  EXPECT_EQ(tally->value, 11);
  EXPECT_TRUE(doc->changed());

  generalUtils::theApplicationLanguage = 1;
  change(1);
  undos::doMerge(ev);
  EXPECT_EQ(undos::doUndoGetText(ev), "Appliquer plusieurs changements");
}

TEST_F(Facade, MergingAcrossTheSavedStateKeepsTheMarkRight) {
  struct Case {
    Integer savedAfter;  // changes made before the save, of three
    bool changedAfterMerge;
    bool changedAfterUndo;
  };
  for (const Case& c : {Case{3, false, true}, Case{2, true, true}, Case{1, true, false}}) {
    SCOPED_TRACE(c.savedAfter);
    doc->undoMem->clearAll();
    for (Integer i = 1; i <= 3; ++i) {
      change(1);
      if (i == c.savedAfter) save();
    }
    undos::doMerge(ev);
    EXPECT_EQ(doc->changed(), c.changedAfterMerge);
    undos::doUndo(ev);
    EXPECT_EQ(doc->changed(), c.changedAfterUndo);
  }
}

TEST_F(Facade, AMergeRunEndsAsOneEntryWhateverTheHistorysLength) {
  EXPECT_EQ(undos::doMultiMergePrepare(ev), -1);
  for (Integer i = 1; i <= 3; ++i) change(i);
  undos::doMultiMergeUntil(ev, -1);
  EXPECT_EQ(undoCount(), 1);
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 0);
  EXPECT_FALSE(undos::doIsUndoPossible(ev));

  // With 23, 24 or 25 changes before the run, the run still ends as one entry.
  for (Integer before : {23, 24, 25}) {
    SCOPED_TRACE(before);
    doc->undoMem->clearAll();
    tally->value = 0;
    for (Integer i = 0; i < before; ++i) change(1);
    const Integer n = undos::doMultiMergePrepare(ev);
    EXPECT_EQ(n, before - 1);
    for (Integer i = 0; i < 3; ++i) change(100);
    undos::doMultiMergeUntil(ev, n);
    EXPECT_EQ(undos::doUndoGetText(ev), "Apply many changes");
    undos::doUndo(ev);
    EXPECT_EQ(tally->value, before);
    EXPECT_EQ(undos::doUndoGetText(ev), "Add");
  }

  // A run of one change merges nothing.
  doc->undoMem->clearAll();
  change(1, "alone");
  const Integer n = undos::doMultiMergePrepare(ev);
  change(2, "run");
  undos::doMultiMergeUntil(ev, n);
  EXPECT_EQ(undoCount(), 2);
  EXPECT_EQ(undos::doUndoGetText(ev), "run");
}

TEST_F(Facade, NestedMergeRunsEachEndAsOneEntry) {
  change(1, "before");
  const Integer outer = undos::doMultiMergePrepare(ev);
  change(1);
  const Integer inner = undos::doMultiMergePrepare(ev);
  change(1);
  change(1);
  undos::doMultiMergeUntil(ev, inner);
  EXPECT_EQ(undoCount(), 3);
  change(1);
  undos::doMultiMergeUntil(ev, outer);
  EXPECT_EQ(undoCount(), 2);
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 1);
  EXPECT_EQ(undos::doUndoGetText(ev), "before");
}

namespace {
// Its reversal records a change of its own, as restoring an object's style restyles the object's text.
class echoingTally : public Tally {
 public:
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override {
    auto echo = make<step>(Ref<undoABLE>(selfRef(this)), 0);
    echo->undoDescription = "Echo";
    undos::doAdd(ev, echo);
    return Tally::undo(ev, change);
  }
};
}  // namespace

TEST_F(Facade, WhatAReversalRecordsOnItsWayIsNoStepOfItsOwn) {
  tally = make<echoingTally>();
  change(1, "First");
  change(2, "Second");
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 1);
  EXPECT_EQ(doc->undoMem->undoGetText(ev), "First");
  EXPECT_TRUE(doc->undoMem->redoPossible());
  undos::doUndo(ev);
  EXPECT_EQ(tally->value, 0);
  EXPECT_FALSE(doc->undoMem->undoPossible());
  undos::doRedo(ev);
  undos::doRedo(ev);
  EXPECT_EQ(tally->value, 3);
  EXPECT_EQ(doc->undoMem->undoGetText(ev), "Second");
  // Recording works again once the reversal is over.
  change(4, "Third");
  EXPECT_EQ(doc->undoMem->undoGetText(ev), "Third");
}
