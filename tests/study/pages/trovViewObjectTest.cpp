// The page object: one record with its page view, its check cell, its jump and its copies.

#include <gtest/gtest.h>

#include "canvas/uiButton.h"
#include "editing/uiJumperEditor.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "platform/Date.h"
#include "platform/Strings.h"
#include "store/ddArray.h"
#include "study/pages/studyPagesSupport.h"

using studyPagesTest::StudyPages;

namespace {
class PageObject : public StudyPages {
 protected:
  static String text(const Ref<ddStuff>& bag, const String& key) {
    auto t = bag->at(key).objectAs<pPlainString>();
    return t ? t->text : String("<none>");
  }
};
}  // namespace

TEST_F(PageObject, ABlankPageIsOneRecordListedInItsIndexAndOpensAgainUnchanged) {
  Ref<trovGroupView> top = newTop();
  doc->counters["dlDG"] = 6;
  Ref<trovViewObject> o = addPage(top, "dlDG");
  ASSERT_TRUE(o->cocoonedView);
  // The page view lives on the page object's own record.
  EXPECT_EQ(o->insideID(), o->privID->no);
  EXPECT_EQ(o->cocoonedView->codeOfView(), "dlDG");
  EXPECT_EQ(o->stuff->at("CLASS").objectAs<pClassID>()->k4, "dlDG");
  EXPECT_EQ(text(o->cocoonedView->stuff, "defaultTITLE"), "007");
  EXPECT_EQ(contentOf(top), std::vector<Integer>{o->privID->no});

  // Saved and opened again: the same page, and the file written again holds the same bytes.
  auto first = rootItem()->Child("first.vyx");
  auto second = rootItem()->Child("second.vyx");
  contentOf(top);
  studyPagesTest::saveStore(store(), first);
  Ref<ddDepot> opened = studyPagesTest::openStore(first);
  auto again = trovGroupView::create(opened->toID(top->pID()), make<pClassID>("anyv"));
  ASSERT_EQ(again->content().objects()->uBound(), 0);
  auto reopened = cast<trovViewObject>(again->content().objects()->getObj(0));
  ASSERT_TRUE(reopened && reopened->cocoonedView);
  EXPECT_EQ(reopened->cocoonedView->myBetterTitle(), "Diagram 007");
  EXPECT_EQ(reopened->cocoonedView->myDateSaved->text, o->cocoonedView->myDateSaved->text);
  contentOf(again);
  studyPagesTest::saveStore(opened, second);
  EXPECT_EQ(testSupport::readBytes(second), testSupport::readBytes(first));
}

TEST_F(PageObject, TheCheckCellTogglesTheMark) {
  Ref<trovViewObject> o = addPage(newTop(), "dIRC");
  const String empty = Chr(28), ticked = Chr(29);
  struct Case {
    String before, after;
  } cases[] = {{empty, ticked}, {ticked, empty}, {"x", empty}, {"", empty}, {"a" + empty, ticked}};
  for (const auto& c : cases) {
    o->cocoonedView->myCheck->text = c.before;
    o->action(ev, o->funkyCheck, Variant());
    EXPECT_EQ(o->cocoonedView->myCheck->text, c.after) << c.before;
  }
  // The stored value is the field itself: the next save writes the mark.
  EXPECT_EQ(o->cocoonedView->stuff->at("isCHECKED").objectAs<pPlainString>(), o->cocoonedView->myCheck);
  // A page object without page view ignores its check cell.
  auto lone = trovViewObject::create(make<pClassID>("dlRC"), make<pClassID>("anyv"));
  lone->action(ev, lone->funkyCheck, Variant());
  EXPECT_EQ(lone->insideID(), 0);
}

TEST_F(PageObject, ATickIsOneStepOfTheHistoryThatUndoesBackToTheSavedState) {
  Ref<trovViewObject> o = addPage(newTop(), "anyv");
  const String empty = Chr(28), ticked = Chr(29);
  const Ref<pPlainString> mark = o->cocoonedView->myCheck;
  mark->text = empty;
  doc->setChanged(false);
  for (Integer language : {0, 1}) {
    SCOPED_TRACE(language);
    testSupport::Restore<Integer> edition{generalUtils::theApplicationLanguage, language};
    o->action(ev, o->funkyCheck, Variant());
    EXPECT_EQ(mark->text, ticked);
    EXPECT_TRUE(doc->changed());
    const String name = language == 0 ? "Checkmarking" : "Cocher la case";
    EXPECT_EQ(undos::doUndoGetText(ev), name);
    undos::doUndo(ev);
    EXPECT_EQ(mark->text, empty);
    EXPECT_FALSE(doc->changed()) << "undone back to the saved mark, the document is as its file holds it";
    EXPECT_EQ(undos::doRedoGetText(ev), name);
    undos::doRedo(ev);
    EXPECT_EQ(mark->text, ticked);
    EXPECT_TRUE(doc->changed());
    undos::doUndo(ev);
    EXPECT_FALSE(doc->changed());
  }
}

TEST_F(PageObject, ACopyGetsANewNumberTodayAndCopiesOfTheObjectsZoomAndScroll) {
  Ref<trovGroupView> top = newTop();
  Ref<trovViewObject> source = addPage(top, "dlDG");
  Ref<trovView> page = source->cocoonedView;
  page->myCheck->text = Chr(29);
  page->myDateSaved->text = "2008/3/5";
  page->setCodedTitle("SRC1");
  page->contentObjectInsert(page->noteCreate(ev, 10, 20), -1);
  page->ctx->z = 1.25;
  page->ctx->sx = -40;
  page->ctx->sy = 15;

  // A new page object, a copy of the source, given a number by its maker: the number is its title.
  auto copy = trovViewObject::create(source->kind, top->groupClassID);
  copy->becomes(source);
  copy->prepareCreation(doc->studyNextNumber("dlDG"));
  top->contentObjectInsert(copy, -1);

  Ref<trovView> made = copy->cocoonedView;
  ASSERT_TRUE(made);
  EXPECT_NE(made, page);
  EXPECT_EQ(made->myDefaultTitle->text, "002");
  auto today = make<Date>();
  EXPECT_EQ(made->myDateSaved->text,
            Str(today->Year()) + "/" + Str(today->Month()) + "/" + Str(today->Day()));
  EXPECT_EQ(made->myTemplateCode->text, "");
  EXPECT_EQ(made->myCheck->text, Chr(28));
  ASSERT_EQ(made->content().objects()->uBound(), 0);
  EXPECT_TRUE(cast<qelNote>(made->content().objects()->getObj(0)));
  EXPECT_NE(made->content().objects()->getObj(0), page->content().objects()->getObj(0));
  EXPECT_EQ(made->ctx->z, 1.25);
  EXPECT_EQ(made->ctx->sx, -40);
  EXPECT_EQ(made->ctx->sy, 15);
  EXPECT_FALSE(copy->templateToCopy);
  // The source is as it was.
  EXPECT_EQ(page->myDefaultTitle->text, "001");
  EXPECT_EQ(page->myCheck->text, Chr(29));
  EXPECT_EQ(page->content().objects()->uBound(), 0);

  // A clone pasted into an index takes no number and keeps the source's title.
  auto pasted = cast<trovViewObject>(source->clone());
  ASSERT_TRUE(pasted);
  EXPECT_FALSE(pasted->cocoonedView);
  top->contentObjectInsert(pasted, -1);
  ASSERT_TRUE(pasted->cocoonedView);
  EXPECT_EQ(pasted->cocoonedView->myDefaultTitle->text, "001");
  EXPECT_EQ(pasted->cocoonedView->content().objects()->uBound(), 0);
}

TEST_F(PageObject, CopyingAnIndexCopiesItsTitleFieldAndEveryPageBelowIt) {
  Ref<trovGroupView> top = newTop();
  Ref<trovViewObject> folder = addPage(top, "anyv");
  indexOf(folder)->myTitleEditor->src->becomesWith("Histoire", nullptr);
  Ref<trovViewObject> inner = addPage(indexOf(folder), "anyv");
  addPage(indexOf(inner), "dIQA");

  auto copy = cast<trovViewObject>(folder->clone());
  top->contentObjectInsert(copy, -1);
  Ref<trovGroupView> copied = indexOf(copy);
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->myTitleEditor->text(), "Histoire");
  ASSERT_EQ(copied->content().objects()->uBound(), 0);
  auto innerCopy = cast<trovViewObject>(copied->content().objects()->getObj(0));
  ASSERT_TRUE(innerCopy && indexOf(innerCopy));
  EXPECT_NE(innerCopy->insideID(), inner->insideID());
  ASSERT_EQ(indexOf(innerCopy)->content().objects()->uBound(), 0);
  auto deepest = cast<trovViewObject>(indexOf(innerCopy)->content().objects()->getObj(0));
  ASSERT_TRUE(deepest && deepest->cocoonedView);
  EXPECT_EQ(deepest->cocoonedView->viewClassID->k4, "dIQA");
}

TEST_F(PageObject, AStoredKindWinsAndAnUnknownKindLeavesTheRecordWithoutPageView) {
  Ref<trovGroupView> top = newTop();
  // The record says card: the constructor's diagram gives way.
  Ref<ddID> id = store()->asIDsystem();
  auto bag = make<ddStuff>();
  bag->setGather(id);
  bag->setAt("CLASS", make<pClassID>("dIRC"));
  auto o = trovViewObject::create(make<pClassID>("dlDG"), top->groupClassID);
  o->pSTUFF(bag);
  EXPECT_EQ(o->myKind()->k4, "dIRC");
  EXPECT_EQ(o->cocoonedView->viewClassID->k4, "dIRC");

  // An unknown kind keeps its record, shown by its stored title and no glyph.
  Ref<ddID> lost = store()->asIDsystem();
  auto lostBag = make<ddStuff>();
  lostBag->setGather(lost);
  lostBag->setAt("CLASS", make<pClassID>("dlRC"));
  lostBag->setAt("defaultTITLE", make<pPlainString>("Ancienne page"));
  auto stray = trovViewObject::create(nullptr, top->groupClassID);
  stray->pSTUFF(lostBag);
  EXPECT_FALSE(stray->cocoonedView);
  EXPECT_EQ(stray->rowTitle(), "Ancienne page");
  EXPECT_EQ(stray->rowGlyph(), "");
  EXPECT_EQ(text(lostBag, "defaultTITLE"), "Ancienne page");
  EXPECT_EQ(lostBag->at("CLASS").objectAs<pClassID>()->k4, "dlRC");
  // Its jump names no page.
  stray->action(ev, stray->jumper, Variant("uiJumpEditor"));
}

TEST_F(PageObject, MovingThePageObjectMovesItsRow) {
  auto o = trovViewObject::create(make<pClassID>("dlDG"), make<pClassID>("anyv"));
  o->moveTo(12, 34);
  EXPECT_EQ(o->getBounds()->xy->x, 12);
  EXPECT_EQ(o->getBounds()->xy->y, 34);
  EXPECT_EQ(o->getBounds(), o->bounds);
  EXPECT_EQ(o->hasEditor(), Ref<uiEditor>(o->jumper));
}
