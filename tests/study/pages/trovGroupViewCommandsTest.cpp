// An index page's commands in a study window: the navigation buttons (previous and next with wrap, new
// page through the chooser, new index, up), the quick new-page buttons, the column headers, moving pages
// through the move-pages menu with one undo, the refused moves of an index into itself, and pasting.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "canvas/theTools.h"
#include "canvas/uiButton.h"
#include "editing/bClipboard.h"
#include "foundation/someParams.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"
#include "tools/buttons/btnMenuTransfer.h"
#include "tools/buttons/btnQuickNewPages.h"

using namespace studyDocumentTest;

namespace {
// The study document's new-page dialog, answering what the test queues; nothing queued cancels.
class answeringPageDialog : public Object, public globTROV::newPageDialogABLE {
 public:
  // Choice lists by name. Reading a name not yet set gives an empty list, because operator[] adds
  // it on the spot.
  std::map<String, entries> lists;
  // A queue: askNewPage takes one answer from the front per call, so several can be lined up in
  // the order the dialog will be asked.
  std::vector<Variant> answers;
  Integer shown = 0;
  entries choiceEntries(const String& list) override { return lists[list]; }
  void setChoiceEntries(const String& list, const entries& choices) override { lists[list] = choices; }
  void askNewPage(const Ref<uiEvent>&) override {
    // Counted before the queue is looked at, so a cancelled dialog counts as shown too.
    ++shown;
    // Leaving here keeps globTROV::chosenViewKind as the caller set it; the answer travels through
    // that global, not through a return value.
    if (answers.empty()) return;
    globTROV::chosenViewKind = answers.front();
    answers.erase(answers.begin());
  }
};

// Fixture for commands run in a real study document: top is its top index, sub the index in top's
// first row, and ev an event of the document's window. The helpers act on these as a user would,
// by pressing buttons, and read back the rows, the page shown and the undo label.
class IndexCommands : public StudyDocuments {
 protected:
  // The dialog writes its answer to this global, so an answer from one test must not be there when
  // the next begins.
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  Ref<trovDocument> d;
  Ref<trovGroupView> top, sub;
  Ref<trovInterface> chrome;
  Ref<answeringPageDialog> dialog = make<answeringPageDialog>();
  Ref<uiEvent> ev;

  void SetUp() override {
    StudyDocuments::SetUp();
    // The document comes first: the indexes, the window chrome and the event are taken from it.
    // sub relies on a new document holding an index in row 0 of its top index.
    d = newDocument();
    top = d->AllGroupView;
    sub = indexAt(top, 0);
    chrome = cast<trovInterface>(d->chrome());
    d->newPageDialog = dialog;
    ev = eventOf(d);
  }
  // Adds a page directly, without the add command, so it bypasses the dialog. The position -1 puts
  // it at the end; a title given is set after the insertion, and an empty one leaves the page's
  // own title.
  Ref<trovViewObject> add(const Ref<trovGroupView>& index, const String& kind, const String& title = "") {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    if (!title.empty()) o->cocoonedView->myDefaultTitle->text = title;
    return o;
  }
  static Ref<trovViewObject> rowOf(const Ref<trovGroupView>& index, Integer i) {
    return cast<trovViewObject>(index->content().objects()->getObjBlindly(i));
  }
  // Null both when there is no such row and when the row holds a page that is not an index, so
  // callers can test the result.
  static Ref<trovGroupView> indexAt(const Ref<trovGroupView>& index, Integer i) {
    auto o = rowOf(index, i);
    return o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
  }
  void show(const Ref<qelView>& v) { d->viewActivate(v->pID(), nullptr, nullptr, nullptr); }
  Ref<qelView> shown() const { return d->currentView; }
  // Slots the tests press: 0 previous, 1 next, 2 new page, 4 new index, 5 up.
  void press(Integer slot) { chrome->grpViewNav[size_t(slot)]->action(ev, nullptr, Variant()); }
  void click(const Ref<uiButton>& b) { b->action(ev, b, Variant(b->doThisPlease)); }
  // The index's quick button of the command; nil when it has none.
  static Ref<uiButton> quickButton(const Ref<trovGroupView>& index, const String& command) {
    // Empty places in the button list are skipped.
    for (const auto& b : index->bigNewButtons)
      if (b && sameText(b->doThisPlease, command)) return b;
    return nullptr;
  }
  String undoText() const { return undos::doUndoGetText(ev); }
  static std::vector<String> kindsOf(const Ref<trovGroupView>& index) {
    std::vector<String> out;
    for (const auto& s : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s)) out.push_back(o->myKind()->k4);
    return out;
  }
  // Returns a copy of the list, so a snapshot taken before a command stays as it was. Comparing
  // two snapshots checks both which rows are there and their order.
  static std::vector<Ref<uiSprite>> rows(const Ref<trovGroupView>& index) {
    return index->content().objects()->spList;
  }
};
}  // namespace

TEST_F(IndexCommands, PreviousAndNextWalkTheOpenIndexAndWrapAround) {
  for (const char* t : {"a", "b", "c"}) add(sub, "dIRC", t);
  show(sub);
  // Looks the row up at the time of the call, by position in the list.
  auto page = [&](Integer i) { return Ref<qelView>(rowOf(sub, i)->cocoonedView); };
  // uBound is the last position, not the count: 2 means three rows, and an empty list gives -1.
  ASSERT_EQ(sub->content().objects()->uBound(), 2);
  // With no current page, previous opens the last and next the first.
  press(0);
  EXPECT_EQ(shown(), page(2));
  show(sub);
  // The press above opened the last page. If the index still counted it as current, next would
  // wrap to the first page as well, and the check could not tell a wrap from a start without a
  // current page.
  sub->currentlyViewed = nullptr;
  press(1);
  EXPECT_EQ(shown(), page(0));
  press(1);
  EXPECT_EQ(shown(), page(1));
  // From position 1 the first press reaches 2, the last, and the second wraps to 0.
  press(1);
  press(1);
  EXPECT_EQ(shown(), page(0)) << "next on the last page opens the first";
  press(0);
  EXPECT_EQ(shown(), page(2)) << "previous on the first page opens the last";
  // An empty index opens nothing.
  Ref<trovGroupView> empty = cast<trovGroupView>(add(top, "anyv")->cocoonedView);
  show(empty);
  press(0);
  press(1);
  EXPECT_EQ(shown(), Ref<qelView>(empty));
}

// Sorted downwards, the list shows c, b, a: next from b opens a, then wraps to c; previous goes back up.
TEST_F(IndexCommands, PreviousAndNextFollowTheListAsItIsShownAfterASort) {
  for (const char* t : {"a", "b", "c"}) add(sub, "dIRC", t);
  show(sub);
  // Finds a page by title, since the sort below changes the positions.
  auto titled = [&](const String& title) {
    for (Integer i = 0; i <= sub->content().objects()->uBound(); ++i)
      if (rowOf(sub, i)->cocoonedView->myDefaultTitle->text == title)
        return Ref<qelView>(rowOf(sub, i)->cocoonedView);
    return Ref<qelView>();
  };
  // The list is already sorted by column 1, the title, so asking for that column again turns the
  // direction round.
  sub->actionColumn(ev, 1);
  // A negative way means downwards; the expected walk below holds only for that order.
  ASSERT_LT(sub->indexColumnSortedWay, 0);
  show(titled("b"));
  press(1);
  EXPECT_EQ(shown(), titled("a"));
  press(1);
  EXPECT_EQ(shown(), titled("c")) << "next on the last row shown opens the first row shown";
  press(0);
  EXPECT_EQ(shown(), titled("a")) << "previous on the first row shown opens the last";
  press(0);
  EXPECT_EQ(shown(), titled("b"));
}

TEST_F(IndexCommands, NewIndexGoesToTheTopIndexAndOpensAndUpClimbsOneIndex) {
  auto card = add(sub, "dIRC");
  show(card->cocoonedView);
  press(4);
  ASSERT_EQ(top->content().objects()->uBound(), 1);
  // The new index may stand before or after sub in the top index, so it is whichever of the two
  // rows is not sub.
  Ref<trovGroupView> made = indexAt(top, 1) == sub ? indexAt(top, 0) : indexAt(top, 1);
  ASSERT_TRUE(made);
  EXPECT_EQ(shown(), Ref<qelView>(made));
  EXPECT_EQ(undoText(), "Add a(n) Index");
  undos::doUndo(ev);
  EXPECT_EQ(top->content().objects()->uBound(), 0);
  // Language 1 gives the French label. It is set back by hand after the undo, so the rest of the
  // test runs in language 0.
  generalUtils::theApplicationLanguage = 1;
  press(4);
  EXPECT_EQ(undoText(), "Ajouter un Index");
  undos::doUndo(ev);
  generalUtils::theApplicationLanguage = 0;

  // The climb starts at a card: the first press goes to the index holding it, the second to the
  // top index.
  show(card->cocoonedView);
  press(5);
  EXPECT_EQ(shown(), Ref<qelView>(sub));
  press(5);
  EXPECT_EQ(shown(), Ref<qelView>(top));
  // On the top index new page and up take no clicks.
  EXPECT_TRUE(chrome->grpViewNav[2]->inactif);
  EXPECT_TRUE(chrome->grpViewNav[5]->inactif);
  EXPECT_FALSE(chrome->grpViewNav[4]->inactif);
}

TEST_F(IndexCommands, TheNewPageButtonAddsTheChoiceToTheOpenIndexAndOpensIt) {
  // Both models live in sub itself, so the index starts with two rows and gains one with each
  // answer that adds a page.
  auto model = add(sub, "dIRC", "Portrait");
  auto modelIndex = add(sub, "anyv");
  show(sub);
  struct Case {
    const char* what;
    Variant answer;
    String kind;  // of the page added; empty: nothing added
    bool opened;
  };
  // The type of the answer decides: a string names the kind of a blank page, a page object is the
  // model to copy, and anything else adds nothing.
  const std::vector<Case> cases = {
      {"a blank card", Variant("dIRC"), "dIRC", true},
      {"a copy of a card", Variant(Ref<Object>(model)), "dIRC", true},
      {"a copy of an index is not opened", Variant(Ref<Object>(modelIndex)), "anyv", false},
      {"cancelled", Variant(), "", false},
      {"an answer of an unexpected kind", Variant(Integer(42)), "", false},
      {"an object that is no page", Variant(Ref<Object>(make<uiButton>())), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that opens its new page leaves the index, so the index is shown again before each
    // press.
    show(sub);
    const std::vector<Ref<uiSprite>> before = rows(sub);
    const String undoBefore = undoText();
    // The cancelled case queues an empty answer, which the dialog takes and stores; that differs
    // from an empty queue, where nothing is stored.
    dialog->answers = {c.answer};
    press(2);
    const std::vector<Ref<uiSprite>> after = rows(sub);
    // A refused answer must leave no trace: same rows, same page shown and no new undo step.
    if (c.kind.empty()) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(shown(), Ref<qelView>(sub));
      EXPECT_EQ(undoText(), undoBefore);
      continue;
    }
    ASSERT_EQ(after.size(), before.size() + 1);
    Ref<trovViewObject> made;
    // The new row can land anywhere in a sorted index, so it is found as the one missing from the
    // earlier snapshot.
    for (const auto& s : after)
      if (std::find(before.begin(), before.end(), s) == before.end()) made = cast<trovViewObject>(s);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->myKind()->k4, c.kind);
    EXPECT_EQ(shown(), c.opened ? Ref<qelView>(made->cocoonedView) : Ref<qelView>(sub));
    EXPECT_EQ(undoText(), c.kind == "dIRC" ? "Add a(n) Card" : "Add a(n) Index");
    // The recent pages follow the new page at once.
    EXPECT_NE(std::find(sub->tenLastViewObj.begin(), sub->tenLastViewObj.end(), made),
              sub->tenLastViewObj.end());
  }
  // One showing for each of the six cases, those that add nothing included.
  EXPECT_EQ(dialog->shown, 6);
  // The copy carries the model's title; the model stays as it was.
  EXPECT_EQ(model->cocoonedView->myTitle(), "Portrait");
}

TEST_F(IndexCommands, QuickButtonsAddPagesAndLeaveTheIndexShownWithTheNewRowSelected) {
  show(sub);
  ASSERT_EQ(sub->bigNewButtons.size(), 6u);
  auto cardButton = cast<btnQuickNewPages>(quickButton(sub, "dIRC"));
  ASSERT_TRUE(cardButton);
  click(cardButton);
  click(cardButton);
  EXPECT_EQ(kindsOf(sub), (std::vector<String>{"dIRC", "dIRC"}));
  EXPECT_EQ(shown(), Ref<qelView>(sub));
  // One row selected after two clicks: the second new row replaced the first in the selection
  // instead of joining it.
  ASSERT_EQ(sub->content().selection->uBound(), 0);
  EXPECT_EQ(undoText(), "Add a(n) Card");

  // The timeline button adds the kind chosen in its menu.
  EXPECT_TRUE(quickButton(sub, "dlSH"));
  // A separate button with a menu built here, so the choice can be handed to popupSelect without
  // opening a popup on screen.
  auto timeline = btnQuickNewPages::create("dlSH");
  auto menu = make<menuAnchor>(nullptr);
  menu->addStart(make<someParams>(), true);
  menu->addSimpleAsLast("Numerical Scale", "dlSN");
  timeline->menuBtn = make<btnPopMenu>(timeline, menu);
  Ref<menuPopupText> scale;
  for (const auto& s : timeline->menuBtn->menu->items->spList)
    if (auto t = cast<menuPopupText>(s); t && t->myKey == "dlSN") scale = t;
  ASSERT_TRUE(scale);
  timeline->popupSelect(ev, nullptr, scale);
  // The folder button adds an index without opening it; "choose" asks the chooser.
  click(quickButton(sub, "folder"));
  // Queued before the click, because the dialog answers while the click is being handled.
  dialog->answers = {Variant("dIQA")};
  click(quickButton(sub, "choose"));
  EXPECT_EQ(dialog->shown, 1);
  // Sorted for the comparison, so the check does not depend on the index's own row order. The five
  // are two cards, the scale, the folder's index and the chosen page.
  std::vector<String> kinds = kindsOf(sub);
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<String>{"anyv", "dIQA", "dIRC", "dIRC", "dlSN"}));
  EXPECT_EQ(shown(), Ref<qelView>(sub));
  auto selected = cast<trovViewObject>(sub->content().selection->get(0));
  ASSERT_EQ(sub->content().selection->uBound(), 0);
  EXPECT_EQ(selected->myKind()->k4, "dIQA");
  EXPECT_TRUE(selected->selected());
}

TEST_F(IndexCommands, TheSortedHeaderTwiceGivesBackItsDirectionAndAnotherKeepsIt) {
  add(sub, "dIRC", "b");
  add(sub, "dIRC", "a");
  show(sub);
  ASSERT_EQ(sub->indexColumnSortedWhich, 1);
  // Kept as found, so the test does not assume which direction an index starts with.
  const Integer way = sub->indexColumnSortedWay;
  sub->funky[1]->action(ev, sub->funky[1], Variant());
  EXPECT_EQ(sub->indexColumnSortedWay, -way);
  sub->funky[1]->action(ev, sub->funky[1], Variant());
  EXPECT_EQ(sub->indexColumnSortedWay, way);
  // This third click leaves the direction at -way, so the switch to column 2 can show that the
  // direction is carried over rather than reset.
  sub->funky[1]->action(ev, sub->funky[1], Variant());
  sub->funky[2]->action(ev, sub->funky[2], Variant());
  EXPECT_EQ(sub->indexColumnSortedWhich, 2);
  EXPECT_EQ(sub->indexColumnSortedWay, -way);
  // Numbers that are no column change neither the sorted column nor the direction.
  for (Integer column : {-1, 4}) {
    sub->actionColumn(ev, column);
    EXPECT_EQ(sub->indexColumnSortedWhich, 2);
    EXPECT_EQ(sub->indexColumnSortedWay, -way);
  }
}

TEST_F(IndexCommands, MovingPagesIsOneUndoThatRestoresBothIndexes) {
  Ref<trovGroupView> other = cast<trovGroupView>(add(top, "anyv")->cocoonedView);
  add(other, "dlDG", "kept");
  for (const char* t : {"p", "q", "r"}) add(sub, "dIRC", t);
  show(sub);
  const std::vector<Ref<uiSprite>> subBefore = rows(sub), otherBefore = rows(other);
  // Taken by position, whatever their titles: the first two rows move and the third stays.
  auto p = rowOf(sub, 0), q = rowOf(sub, 1);
  // selectAddAlone starts a new selection, selectAdd extends it.
  sub->selectAddAlone(p);
  sub->selectAdd(q);
  auto button = cast<btnMenuTransfer>(chrome->btnFolderTransfer);
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->mayMove(ev));
  // A tool other than 0 is chosen first, so that both the parking and the return to it can be
  // seen.
  theTools::currentTool = 1;
  ASSERT_TRUE(button->loc);
  button->mouseDown(ev);
  EXPECT_EQ(theTools::currentTool, 0) << "the tool is parked while the menu is open";
  EXPECT_EQ(button->state, 1);
  // Closing the menu without a choice moves nothing and gives the tool back.
  d->menuTransfert->popupSelect(ev, d->menuTransfert->menu, nullptr);
  EXPECT_EQ(rows(sub), subBefore);
  EXPECT_EQ(theTools::currentTool, 1);
  EXPECT_EQ(button->state, 0);

  button->mouseDown(ev);
  Ref<menuPopupText> into;
  // The menu's items carry the destination index's identifier, written as text, as their key.
  for (const auto& s : d->menuTransfert->items->spList)
    if (auto t = cast<menuPopupText>(s); t && t->myKey == Str(other->pID())) into = t;
  ASSERT_TRUE(into);
  d->menuTransfert->popupSelect(ev, d->menuTransfert->menu, into);
  EXPECT_EQ(rows(sub), (std::vector<Ref<uiSprite>>{subBefore[2]}));
  // Three rows: the page already there and the two moved.
  EXPECT_EQ(other->content().objects()->uBound(), 2);
  EXPECT_GE(other->content().objects()->has(p), 0);
  EXPECT_GE(other->content().objects()->has(q), 0);
  EXPECT_EQ(shown(), Ref<qelView>(other));
  EXPECT_GT(theTools::currentTool, 0) << "no tool left parked";
  EXPECT_EQ(button->state, 0);
  EXPECT_EQ(undoText(), "Apply many changes");
  undos::doUndo(ev);
  // Whole lists are compared, so the undo must also put the rows back in their former order.
  EXPECT_EQ(rows(sub), subBefore);
  EXPECT_EQ(rows(other), otherBefore);
  // The same move in French, undone as one step again.
  generalUtils::theApplicationLanguage = 1;
  show(sub);
  sub->selectAddAlone(p);
  sub->selectAdd(q);
  ASSERT_TRUE(sub->actionTransfert(ev, {p, q}, other));
  EXPECT_EQ(undoText(), "Appliquer plusieurs changements");
  undos::doUndo(ev);
  generalUtils::theApplicationLanguage = 0;
  EXPECT_EQ(rows(sub), subBefore);
  EXPECT_EQ(rows(other), otherBefore);

  // With a content page shown, that page alone moves.
  auto r = rowOf(sub, 2);
  show(r->cocoonedView);
  sub->popupShow(ev, 10, 10);
  d->menuTransfert->popupSelect(ev, d->menuTransfert->menu, into);
  EXPECT_EQ(sub->content().objects()->has(r), -1);
  EXPECT_GE(other->content().objects()->has(r), 0);
  EXPECT_EQ(sub->content().objects()->uBound(), 1);
}

TEST_F(IndexCommands, AnIndexIsNeverMovedIntoItselfNorIntoAnIndexItHolds) {
  // The tree: top holds sub and b, sub holds inner, and inner holds a card. aRow is sub's own row
  // in top.
  auto aRow = rowOf(top, 0);
  auto bRow = add(top, "anyv");
  Ref<trovGroupView> b = cast<trovGroupView>(bRow->cocoonedView);
  Ref<trovGroupView> inner = cast<trovGroupView>(add(sub, "anyv")->cocoonedView);
  add(inner, "dIRC");
  show(top);
  // The top index shown with both indexes selected: neither is offered.
  top->selectAddAlone(aRow);
  top->selectAdd(bRow);
  top->popupShow(ev, 10, 10);
  std::vector<bool> inactive;
  for (const auto& s : d->menuTransfert->items->spList) inactive.push_back(cast<menuPopupText>(s)->inactif);
  // Two items, sub and b, each barred because it is itself among the selected rows.
  EXPECT_EQ(inactive, (std::vector<bool>{true, true}));
  const std::vector<Ref<uiSprite>> topBefore = rows(top), subBefore = rows(sub), bBefore = rows(b);
  const String undoBefore = undoText();
  // Choosing one anyway, or asking the move directly, changes nothing.
  d->menuTransfert->popupSelect(ev, d->menuTransfert->menu,
                                cast<menuPopupText>(d->menuTransfert->items->get(0)));
  EXPECT_FALSE(top->actionTransfert(ev, {aRow}, sub));
  EXPECT_FALSE(top->actionTransfert(ev, {aRow}, inner));
  // sub alone could go into b, but b cannot go into itself, and one barred row refuses the whole
  // move.
  EXPECT_FALSE(top->actionTransfert(ev, {aRow, bRow}, b));
  EXPECT_FALSE(sub->actionTransfert(ev, {rowOf(sub, 0)}, sub));
  EXPECT_FALSE(sub->actionTransfert(ev, {bRow}, b)) << "a row of another index";
  EXPECT_FALSE(sub->actionTransfert(ev, {}, b));
  EXPECT_EQ(rows(top), topBefore);
  EXPECT_EQ(rows(sub), subBefore);
  EXPECT_EQ(rows(b), bBefore);
  EXPECT_EQ(undoText(), undoBefore);
  EXPECT_TRUE(sub->holdsIndex(inner));
  EXPECT_FALSE(inner->holdsIndex(sub));
  // One index alone selected: the other is offered and takes it.
  top->selectAddAlone(bRow);
  top->popupShow(ev, 10, 10);
  // Emptied first, or the new flags would be appended to the two from the earlier menu.
  inactive.clear();
  for (const auto& s : d->menuTransfert->items->spList) inactive.push_back(cast<menuPopupText>(s)->inactif);
  EXPECT_EQ(inactive, (std::vector<bool>{false, true}));
  d->menuTransfert->popupSelect(ev, d->menuTransfert->menu,
                                cast<menuPopupText>(d->menuTransfert->items->get(0)));
  EXPECT_GE(sub->content().objects()->has(bRow), 0);
  EXPECT_EQ(top->content().objects()->uBound(), 0);
}

TEST_F(IndexCommands, PastingACopiedIndexIntoASubIndexPastesItInTheTopIndex) {
  auto card = add(sub, "dIRC", "copied card");
  show(top);
  auto clip = make<bClipboard>();
  top->selectAddAlone(rowOf(top, 0));
  ASSERT_TRUE(top->clipCopy(ev, clip));
  show(sub);
  const std::vector<Ref<uiSprite>> subBefore = rows(sub);
  // True although sub gains nothing: the paste did happen, in the top index, which is then shown.
  EXPECT_TRUE(sub->clipPaste(ev, clip));
  EXPECT_EQ(shown(), Ref<qelView>(top));
  EXPECT_EQ(top->content().objects()->uBound(), 1);
  EXPECT_EQ(rows(sub), subBefore);
  // Pages alone paste where they are asked to; an empty clipboard pastes nothing.
  auto cards = make<bClipboard>();
  show(sub);
  sub->selectAddAlone(card);
  ASSERT_TRUE(sub->clipCopy(ev, cards));
  EXPECT_TRUE(sub->clipPaste(ev, cards));
  // Two rows: the card and its pasted copy.
  EXPECT_EQ(sub->content().objects()->uBound(), 1);
  EXPECT_FALSE(sub->clipPaste(ev, make<bClipboard>()));
  EXPECT_EQ(sub->content().objects()->uBound(), 1);
}

TEST_F(IndexCommands, AStudyWindowShowsTheIndexWithThePagesAddedThroughItsCommands) {
  // The index colours, as the program sets them at start-up.
  globTROV::initTROVStyles();
  show(sub);
  click(quickButton(sub, "dIRC"));
  click(quickButton(sub, "dlDG"));
  click(quickButton(sub, "dIQA"));
  click(quickButton(sub, "folder"));
  dialog->answers = {Variant("dIRC")};
  press(2);
  // The new-page button opened the card it added, so the index must be shown again before it is
  // painted.
  show(sub);
  // Five rows: four from the quick buttons and one from the chooser.
  ASSERT_EQ(sub->content().objects()->uBound(), 4);
  Ref<uiCanvas> canvas = d->theCanvas();
  // Painting comes before the picture is saved, since the look is taken from the canvas's buffer.
  canvas->deliverPaint();
  ASSERT_TRUE(canvas->bufferView);
  testSupport::saveLook(canvas->bufferView, "studyWindowIndexWithPages.png");
}
