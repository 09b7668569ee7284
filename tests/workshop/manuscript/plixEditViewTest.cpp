/*
 * Builds real views over a workshop document and checks how the edit view keeps its page,
 * elastickers and notes in step with the text. Elastickers are held twice, in elasLIST in order of
 * insertion and in bagOfElas in text order, and the tests compare the two. A reopening is played
 * by calling prepareSerialize, which writes record numbers into contentID, and then making a
 * second view on the same privID. Typing goes through the page's editor, so focusText() and
 * select() come before a keyDown.
 */
#include "workshop/manuscript/plixEditView.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/undoStack.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "store/ddArray.h"
#include "workshop/manuscript/editSupport.h"

namespace {

using editTest::Edit;

class EditLoading : public Edit {};

TEST_F(EditLoading, ANewDocumentGetsOneEmptyPageAndNothingElse) {
  ASSERT_TRUE(page());
  // uBound() is the last index and not a count: 0 here means one object, the page, and the -1
  // expected of the other lists means empty.
  EXPECT_EQ(edit->content().objects()->uBound(), 0);
  // Minus half the width of 468, so the sheet is centred on x = 0.
  EXPECT_DOUBLE_EQ(page()->loc->x, -234);
  EXPECT_DOUBLE_EQ(page()->loc->y, 2);
  EXPECT_EQ(page()->maxWidth, 468);
  EXPECT_EQ(edit->elasLIST->uBound(), -1);
  EXPECT_EQ(edit->noteList->uBound(), -1);
  EXPECT_TRUE(edit->veryFirstTime);
}

TEST_F(EditLoading, ReopeningRestoresPageElastickersAndNotesAndKeepsASecondPage) {
  write("Il était une fois un loup.");
  Ref<plixElasticker> e = stick(5);
  e->elastiPlanID->no = 77;
  e->setMyColor(Color(0x336699));
  Ref<qelNote> n = edit->noteCreate(ev, 400, 10);
  edit->contentObjectInsert(n, -1);
  // A second page record, as a damaged file may hold.
  Ref<plixPage> extra = plixPage::create(edit);
  extra->prepareNew(0, 0);
  edit->newIDforObject(extra);
  edit->contentObjectInsert(extra, -1);
  // Brings the content list up to the objects now in the view, since the second view is built from
  // the record and not from this one.
  edit->prepareSerialize(edit->content().contentID);
  const Integer extraNo = extra->privID->no;

  Ref<plixEditView> again = newEdit(edit->privID);
  ASSERT_TRUE(again->thePage);
  EXPECT_EQ(again->thePage->privID->no, page()->privID->no);
  EXPECT_EQ(again->thePage->myEditor->src->xtractData(""), "Il était une fois un loup.");
  ASSERT_EQ(again->elasLIST->uBound(), 0);
  auto back = cast<plixElasticker>(again->elasLIST->get(0));
  EXPECT_EQ(back->attach->ch, 5);
  EXPECT_EQ(back->elastiPlanID->no, 77);
  EXPECT_EQ(back->myColor(), Color(0x336699));
  EXPECT_EQ(again->noteList->uBound(), 0);
  // The page, the elasticker and the note; the second page is not shown but stays listed.
  EXPECT_EQ(again->content().objects()->uBound(), 2);
  // Serializing from the reopened view must list the skipped page again, or the next save would
  // drop it. Any index from 0 up means its number was found.
  again->prepareSerialize(again->content().contentID);
  EXPECT_GE(again->content().contentID->indexOf(extraNo), 0);
}

TEST_F(EditLoading, ElastickersAreInTextOrderOnOpeningBeforeTheViewIsShown) {
  write("Il était une fois un loup.");
  // The anchors are neither rising nor falling, so a bag left in list order would read 20, 3, 9
  // and fail.
  for (Integer at : {20, 3, 9}) stick(at);
  edit->prepareSerialize(edit->content().contentID);
  Ref<plixEditView> again = newEdit(edit->privID);
  ASSERT_EQ(again->bagOfElas.size(), 3u);
  ASSERT_EQ(again->bagOfLocator.size(), 3u);
  std::vector<Integer> order;
  for (const Ref<plixElasticker>& e : again->bagOfElas) order.push_back(e->attach->ch);
  EXPECT_EQ(order, (std::vector<Integer>{3, 9, 20}));
  // The two bags run in parallel: the same index gives an elasticker and its anchor.
  EXPECT_EQ(again->bagOfLocator[0], again->bagOfElas[0]->attach);
  EXPECT_EQ(again->elasINDEX.size(), 3u);
}

TEST_F(EditLoading, ObjectsWithoutAPageGetANewPageAndStayInTheFile) {
  // A content list of an elasticker and a note only.
  Ref<plixElasticker> e = stick(0);
  Ref<qelNote> n = edit->noteCreate(ev, 400, 10);
  edit->contentObjectInsert(n, -1);
  const Integer eNo = e->privID->no, nNo = n->privID->no;
  // The list is rewritten by hand to leave the page's number out; prepareSerialize would put it
  // back.
  edit->content().contentID->empty();
  edit->content().contentID->append(eNo);
  edit->content().contentID->append(nNo);

  Ref<plixEditView> again = newEdit(edit->privID);
  ASSERT_TRUE(again->thePage);
  EXPECT_EQ(again->content().objects()->uBound(), 0);
  EXPECT_EQ(again->elasLIST->uBound(), -1);
  EXPECT_EQ(again->noteList->uBound(), -1);
  again->prepareSerialize(again->content().contentID);
  // The new page takes index 0, so the two old numbers can only stand from 1 on, and a lost one
  // fails the same check.
  EXPECT_EQ(again->content().contentID->get(0), again->thePage->privID->no);
  EXPECT_GE(again->content().contentID->indexOf(eNo), 1);
  EXPECT_GE(again->content().contentID->indexOf(nNo), 1);
}

class EditOrder : public Edit {};

TEST_F(EditOrder, TheFractionCarriesTheListIndex) {
  write("abcdefghijklmnopqrstuvwxyz");
  // List index i is anchored at 20 - i, so the list runs backwards through the text: index 0 at
  // 20, index 9 at 11.
  for (Integer i = 0; i < 10; ++i) stick(20 - i);
  EXPECT_DOUBLE_EQ(edit->decimals2intElas, 100);
  stick(3);
  EXPECT_DOUBLE_EQ(edit->decimals2intElas, 1000);
  // Text order: the last one (at 3) first, then the others from position 11 up.
  EXPECT_EQ(edit->elasticK(0), 10);
  // elasticK turns a rank in the text into a list index. Rank 1 is the anchor at 11, the tenth
  // inserted, hence 9; rank 10 is the anchor at 20, the first inserted, hence 0.
  EXPECT_EQ(edit->elasticK(1), 9);
  EXPECT_EQ(edit->elasticK(10), 0);
}

TEST_F(EditOrder, EqualAnchorsKeepTheirListOrder) {
  write("abcdefghij");
  // List indexes 0, 1 and 2 stand at 4, 4 and 2: the last one moves to the front, and the tie at 4
  // falls to the lower index.
  Ref<plixElasticker> first = stick(4), second = stick(4), before = stick(2);
  ASSERT_EQ(edit->bagOfElas.size(), 3u);
  EXPECT_EQ(edit->bagOfElas[0], before);
  EXPECT_EQ(edit->bagOfElas[1], first);
  EXPECT_EQ(edit->bagOfElas[2], second);
}

class EditAnchors : public Edit {};

struct editAnchorCase {
  const char* name;
  Integer selFrom, selTo;
  const char* typed;  // "" deletes the selection (or the character before a bare caret)
  std::vector<Integer> anchors;
  std::vector<Integer> after;  // positions of the remaining anchors, in text order
};

// An anchor strictly inside the replaced range goes; one at either edge stays. Deleting 2 to 7
// drops 3 and 5, while 7 and 9 move back by five to 2 and 4. Replacing 2 to 5 by one character
// moves later anchors by 1 - 3 = -2, so 5 becomes 3 and 8 becomes 6.
TEST_F(EditAnchors, AnchorsFollowTypingAndDeletion) {
  const std::vector<editAnchorCase> cases = {
      {"typing before", 3, 3, "x", {5}, {6}},
      {"typing at the anchor", 5, 5, "x", {5}, {5}},
      {"deleting just before", 5, 5, "", {5}, {4}},
      {"replacing three by one", 2, 5, "x", {1, 5, 8}, {1, 3, 6}},
      {"deleting five with two inside", 2, 7, "", {3, 5, 7, 9}, {2, 4}},
  };
  for (const editAnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each case, so that no elasticker of the case before is left in bagOfElas.
    edit = newEdit(workshop->depot->asIDsystem());
    write("abcdefghijklmnop");
    for (Integer p : c.anchors) stick(p);
    focusText();
    select(c.selFrom, c.selTo);
    part()->keyDown(ev, String(c.typed).empty() ? String("\b") : String(c.typed));
    std::vector<Integer> got;
    for (const Ref<plixElasticker>& e : edit->bagOfElas) got.push_back(e->attach->ch);
    EXPECT_EQ(got, c.after);
  }
}

TEST_F(EditAnchors, ADeletionTakingElastickersIsOneNamedUndoStep) {
  write("abcdefghijklmnop");
  Ref<plixElasticker> a = stick(3), b = stick(5), c = stick(9);
  focusText();
  select(2, 7);
  part()->keyDown(ev, "\b");
  EXPECT_EQ(elasCount(), 1);
  // The count of elastickers taken, those at 3 and 5, stands between the two halves of the label.
  EXPECT_EQ(undosOf()->undoGetText(ev), generalUtils::MU("delElas1") + "2" + generalUtils::MU("delElas2"));
  EXPECT_EQ(text()->xtractData(""), "aghijklmnop");
  // A single undo must bring back both the text and the two elastickers; two separate steps would
  // leave one of them missing here.
  undosOf()->undo(ev);
  EXPECT_EQ(text()->xtractData(""), "abcdefghijklmnop");
  ASSERT_EQ(elasCount(), 3);
  std::vector<Integer> got;
  for (const Ref<plixElasticker>& e : edit->bagOfElas) got.push_back(e->attach->ch);
  EXPECT_EQ(got, (std::vector<Integer>{3, 5, 9}));
  undosOf()->redo(ev);
  EXPECT_EQ(text()->xtractData(""), "aghijklmnop");
  ASSERT_EQ(elasCount(), 1);
  EXPECT_EQ(edit->bagOfElas[0], c);
  // Five characters went before it, so 9 becomes 4.
  EXPECT_EQ(c->attach->ch, 4);
  EXPECT_TRUE(a && b);
}

class EditTabs : public Edit {};

// Tabs are 18 high and 21 apart, and the stack is centred again whenever one is added: the first
// of n stands at mid + 12 - 10.5 * n, which gives mid + 1.5 for one and mid - 9 for two.
TEST_F(EditTabs, TabsStackAroundTheVisibleMiddle) {
  write("abcdefghij");
  Ref<plixElasticker> one = stick(2);
  const double mid = 150;  // 300 pixels high, no scroll, zoom 1
  EXPECT_DOUBLE_EQ(one->sideKick->loc->x, -456.8);
  EXPECT_DOUBLE_EQ(one->sideKick->loc->y, mid + 1.5);
  EXPECT_DOUBLE_EQ(one->sideKick->dimension->x, 163.8);
  EXPECT_DOUBLE_EQ(one->sideKick->dimension->y, 18);
  Ref<plixElasticker> two = stick(6);
  EXPECT_DOUBLE_EQ(one->sideKick->loc->y, mid - 9);
  EXPECT_DOUBLE_EQ(two->sideKick->loc->y, mid + 12);
  edit->scrollTo(ev, 0, -100, false);
  // The window's middle, 150 pixels down, turned back into document units by taking off the scroll
  // and dividing by the zoom.
  const double newMid = (150.0 - double(edit->ctx->sy)) / edit->ctx->z;
  // If the scroll did nothing, the two checks below would pass without proving that the tabs
  // follow it.
  EXPECT_NE(newMid, mid);
  EXPECT_DOUBLE_EQ(one->sideKick->loc->y, newMid - 9);
  EXPECT_DOUBLE_EQ(two->sideKick->loc->y, newMid + 12);
}

TEST_F(EditTabs, TheFirstEntryOpensThePageAndLaterEntriesPlaceTheTabs) {
  write("abcdefghij");
  Ref<plixElasticker> one = stick(2);
  edit->veryFirstTime = true;
  edit->viewEntering(ev);
  EXPECT_FALSE(edit->veryFirstTime);
  EXPECT_TRUE(part()->inEdition);
  // The height is set without telling the view, so only the next entry can move the tab to the new
  // middle at 250 pixels.
  edit->height = 500;
  edit->viewEntering(ev);
  EXPECT_DOUBLE_EQ(one->sideKick->loc->y, (250.0 - double(edit->ctx->sy)) / edit->ctx->z + 1.5);
}

class EditNotes : public Edit {};

TEST_F(EditNotes, TabGoesThroughTheNotesInCreationOrder) {
  // With no notes the walk from the page comes straight back to the page.
  EXPECT_EQ(edit->getNextObject(ev, page()), Ref<qelObject>(page()));
  std::vector<Ref<qelNote>> notes;
  for (Integer i = 0; i < 3; ++i) {
    notes.push_back(edit->noteCreate(ev, 400, 40.0 * double(i)));
    // Inserted in reverse: the order is the creation order all the same.
    edit->contentObjectInsert(notes.back(), 1);
  }
  edit->contentPostProcessing({}, true);
  Ref<qelObject> at = page();
  std::vector<Ref<qelObject>> walk;
  // Each step starts from the object the last one gave; the fourth closes the circle at the page.
  for (Integer i = 0; i < 4; ++i) walk.push_back(at = edit->getNextObject(ev, at));
  EXPECT_EQ(walk, (std::vector<Ref<qelObject>>{notes[0], notes[1], notes[2], page()}));
}

TEST_F(EditNotes, CounterFollowsRemovals) {
  std::vector<Ref<qelNote>> notes;
  for (Integer i = 0; i < 5; ++i) {
    notes.push_back(edit->noteCreate(ev, 400, 40.0 * double(i)));
    edit->contentObjectInsert(notes.back(), -1);
  }
  edit->contentPostProcessing({}, true);
  auto third = cast<plixNote>(notes[2]);
  EXPECT_EQ(third->counterText(), "3 / 5");
  // Removing the first note changes both numbers of the third: its rank drops from 3 to 2 and the
  // total from 5 to 4.
  edit->actionRemove(ev, notes[0], "x");
  EXPECT_EQ(third->counterText(), "2 / 4");
}

TEST_F(EditNotes, ANewNoteStandsRightOfThePage) {
  // The right edge is -234 + 468 = 234. A note asked for left of it is moved to it, and one at 284
  // stays where it was asked.
  const double edge = page()->loc->x + double(page()->maxWidth);
  struct {
    double x, expected;
  } cases[] = {{0, edge}, {edge - 1, edge}, {edge + 50, edge + 50}};
  for (const auto& c : cases) {
    Ref<qelNote> n = edit->noteCreate(ev, c.x, 20);
    EXPECT_DOUBLE_EQ(n->noteLoc->x, c.expected);
    EXPECT_DOUBLE_EQ(n->miniLoc->x, c.expected);
  }
}

TEST_F(EditNotes, ADoubleClickOnEmptySpaceMakesANote) {
  ev->mousex = 350;
  ev->mousey = 100;
  // No object under the pointer, which is what makes this a click on empty space.
  ev->sp = nullptr;
  EXPECT_TRUE(edit->toolDoubleClicEdit(ev));
  ASSERT_EQ(edit->noteList->uBound(), 0);
  EXPECT_EQ(undosOf()->undoGetText(ev), generalUtils::MU("undoNewNot"));
  undosOf()->undo(ev);
  EXPECT_EQ(edit->noteList->uBound(), -1);
}

}  // namespace
