// Objects entering and leaving a page, with one undo record per action, its Edit menu text, and undo
// and redo through the document's undo stack.

#include "framework/view/pageSupport.h"

using namespace pageTest;

namespace {
// A page kind that logs its hooks.
class hookedView : public qelView {
 public:
  // The three hooks write to one list, so a test can check their order among themselves as well as
  // their texts.
  std::vector<String> log;
  // The cast result is used without a check, so this page kind must be given nothing but Card
  // objects.
  void contentObjectInsertPostProcessing(const Ref<qelObject>& o, Integer i) override {
    log.push_back("inserted " + cast<Card>(o)->name + " at " + Str(i));
  }
  void contentObjectRemovePreProcessing(const Ref<qelObject>& o) override {
    log.push_back("removing " + cast<Card>(o)->name);
  }
  // This hook gets the whole batch of an action, so the log notes its size and not the names.
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override {
    log.push_back(String(inserted ? "after inserting " : "after removing ") + Str(Integer(objs.size())));
  }
};

// The result follows the order of `which`, not the page order, because the order of removal
// decides where an undo puts objects back. The indices are not checked and must lie within
// `cards`.
std::vector<Ref<qelObject>> objects(const std::vector<Ref<Card>>& cards, const std::vector<size_t>& which) {
  std::vector<Ref<qelObject>> out;
  for (size_t i : which) out.push_back(cards[i]);
  return out;
}
}  // namespace

TEST_F(Pages, PlainInsertionAnswersTheIndexAskedForAndMovesAnObjectAlreadyThere) {
  auto x = card("X");
  EXPECT_EQ(view->contentObjectInsert(x, -1), 0);
  EXPECT_TRUE(x->privID);
  EXPECT_EQ(x->myView.lock().get(), view.get());
  auto cards = fill({"A", "B", "C"});  // X, A, B, C
  auto y = card("Y");
  // With four objects on the page, Y lands at index 4, yet the answer is the 10 that was asked
  // for. A caller must not take the answer as the real place when it asks past the end.
  EXPECT_EQ(view->contentObjectInsert(y, 10), 10);
  EXPECT_EQ(names(), (std::vector<String>{"X", "A", "B", "C", "Y"}));
  // Never twice: inserting again moves the object.
  EXPECT_EQ(view->contentObjectInsert(x, -1), 4);
  // X leaves index 0 before it is appended, so the other four move down and X ends at index 4, not
  // 5.
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C", "Y", "X"}));
  EXPECT_EQ(view->contentObjectInsert(x, 1), 1);
  EXPECT_EQ(names(), (std::vector<String>{"A", "X", "B", "C", "Y"}));
  EXPECT_EQ(view->contentObjectInsertThere(card("Z"), 7, 8, -1), 5);
  EXPECT_EQ(view->content().objects()->getObj(5)->loc->toStr(), make<bPoint>(7, 8)->toStr());
}

TEST_F(Pages, ReorderingMovesToTheIndexOrToTheEnd) {
  // With three objects, 2 is the last index and 5 lies past the end; both must give B, C, A. The
  // page is emptied in each round so that the cards of the round before do not count.
  for (Integer to : {2, 5}) {
    view->content().objects()->removeAll();
    auto cards = fill({"A", "B", "C"});
    view->contentObjectReorder(cards[0], to);
    EXPECT_EQ(names(), (std::vector<String>{"B", "C", "A"})) << to;
  }
}

TEST_F(Pages, TheHooksFollowEveryInsertionAndRemoval) {
  auto page = qelView::createKind<hookedView>(doc->depot->asIDsystem());
  canvas->theWorld = page;
  auto a = card("A");
  auto b = card("B");
  page->actionInsertMany(ev, {a, b}, "");
  page->actionRemove(ev, a, "");
  // The insertion hook runs once per object with its final index, then the closing hook runs once
  // for the batch. A single removal goes through the same closing hook, with a count of 1.
  EXPECT_EQ(page->log, (std::vector<String>{"inserted A at 0", "inserted B at 1", "after inserting 2",
                                            "removing A", "after removing 1"}));
}

TEST_F(Pages, EachActionRecordsOneChangeNamedInTheUsersLanguage) {
  struct Case {
    const char* what;
    size_t count;
    Integer language;
    const char* label;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"insert", 1, 0, "", "New Object"},           {"insert", 1, 1, "", "Créer un objet"},
      {"insert", 1, 0, "New Note", "New Note"},     {"insertMany", 1, 0, "", "New Object"},
      {"insertMany", 3, 0, "", "New 3 Objects"},    {"insertMany", 3, 1, "", "Créer 3 objets"},
      {"remove", 1, 0, "", "Delete Object"},        {"remove", 1, 1, "", "Effacer un objet"},
      {"removeMany", 1, 0, "", "Delete Object"},    {"removeMany", 2, 0, "", "Delete 2 Objects"},
      {"removeMany", 2, 1, "", "Effacer 2 objets"}, {"removeMany", 2, 0, "Tidy", "Tidy"},
  };
  for (const Case& c : cases) {
    generalUtils::theApplicationLanguage = c.language;
    view->content().objects()->removeAll();
    // Emptying the stack and resetting the flag keeps the record of the previous row from
    // satisfying the checks of this one.
    undos()->clearAll();
    doc->hasChanged = false;
    std::vector<Ref<Card>> cards;
    for (size_t i = 0; i < c.count; ++i) cards.push_back(card("N" + Str(Integer(i))));
    // A vector of Card references does not convert to a vector of qelObject references, so the
    // elements are converted one by one through the iterators.
    std::vector<Ref<qelObject>> objs(cards.begin(), cards.end());
    const String what = c.what;
    if (what == "insert") view->actionInsert(ev, cards[0], c.label);
    if (what == "insertMany") view->actionInsertMany(ev, objs, c.label);
    // The prefix matches both "remove" and "removeMany". The objects are put on the page by plain
    // insertion, which must add no record, or the count below would be off.
    if (what.rfind("remove", 0) == 0) {
      for (auto& o : objs) view->contentObjectInsert(o, -1);
      if (what == "remove")
        view->actionRemove(ev, cards[0], c.label);
      else
        view->actionRemoveMany(ev, objs, c.label);
    }
    // undoQuantity answers 0 here although one record is on the stack, as the menu text checked
    // next shows. A second record from the same action would make this fail.
    EXPECT_EQ(undos()->undoQuantity(), 0) << c.what << " " << c.count;
    EXPECT_EQ(undoText(), c.text) << c.what << " " << c.count << " " << c.language;
    EXPECT_TRUE(doc->changed()) << c.what;
  }
}

TEST_F(Pages, RemovingTwoObjectsUndoesAndRedoesInPlace) {
  auto cards = fill({"A", "B", "C", "D"});
  // The positions kept are 0 for A and 2 for C, as they were before anything was removed. Putting
  // A back gives A, B, D, and C at 2 then gives A, B, C, D.
  view->actionRemoveMany(ev, objects(cards, {0, 2}), "");
  EXPECT_EQ(names(), (std::vector<String>{"B", "D"}));
  EXPECT_EQ(undoText(), "Delete 2 Objects");
  undo();
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C", "D"}));
  EXPECT_EQ(undos()->redoGetText(ev), "Delete 2 Objects");
  redo();
  EXPECT_EQ(names(), (std::vector<String>{"B", "D"}));
  // This second undo runs on the record that the redo left, so it shows that positions survive a
  // full round trip.
  undo();
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C", "D"}));
  // The put-back objects keep their identifiers and their view.
  EXPECT_EQ(cards[0]->myView.lock().get(), view.get());
}

TEST_F(Pages, RemovingInAnotherOrderPutsBackAtTheRecordedPositions) {
  auto cards = fill({"A", "B", "C", "D"});
  view->actionRemoveMany(ev, objects(cards, {2, 0}), "");
  EXPECT_EQ(names(), (std::vector<String>{"B", "D"}));
  undo();
  // The undo follows the order of removal: C at 2 goes into B, D and gives B, D, C, then A at 0
  // gives A, B, D, C. The original order does not come back when objects are listed out of page
  // order.
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "D", "C"}));
}

TEST_F(Pages, InsertingManySelectsTheLastAcceptingObjectAloneAndRedoesInOrder) {
  auto cards = fill({"P"});
  auto a = card("A");
  auto b = card("B");
  auto c = card("C");
  c->dontSelect = true;
  view->actionInsertMany(ev, {a, b, c}, "");
  // C refuses selection, so B is the last object that accepts it, and A must not stay selected
  // beside it.
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"B"});
  EXPECT_FALSE(a->isSelected);
  undo();
  EXPECT_EQ(names(), std::vector<String>{"P"});
  EXPECT_FALSE(view->isSomethingSelected()) << "the selection of before the insertion";
  EXPECT_EQ(undos()->redoGetText(ev), "New 3 Objects");
  redo();
  EXPECT_EQ(names(), (std::vector<String>{"P", "A", "B", "C"}));
  EXPECT_EQ(undoText(), "New 3 Objects");
}

TEST_F(Pages, ActionsThatChangeNothingRecordNothing) {
  auto cards = fill({"A"});
  auto stranger = card("stranger");
  view->actionInsertMany(ev, {}, "");
  view->actionRemoveMany(ev, {}, "");
  view->actionRemove(ev, stranger, "");
  view->actionRemoveMany(ev, {stranger}, "");
  EXPECT_FALSE(undos()->undoPossible());
  EXPECT_FALSE(doc->changed());
  EXPECT_EQ(names(), std::vector<String>{"A"});
  // Only the objects of the page are removed and counted.
  view->actionRemoveMany(ev, {stranger, cards[0], cards[0]}, "");
  // The list has three entries, but the stranger is skipped and the repeated card counts once,
  // hence the singular text.
  EXPECT_EQ(undoText(), "Delete Object");
  undo();
  EXPECT_EQ(names(), std::vector<String>{"A"});
}

TEST_F(Pages, UndoingAnInsertionSkipsObjectsRemovedMeanwhile) {
  auto a = card("A");
  auto b = card("B");
  view->actionInsertMany(ev, {a, b}, "");
  // Plain removal leaves no record, so the undo below still meets the insertion of both cards,
  // with A already gone.
  view->contentObjectRemove(a);
  undo();
  EXPECT_TRUE(names().empty());
  ASSERT_EQ(undos()->redoHistory.size(), 1u);
  auto inverse = cast<undoInsert>(undos()->redoHistory.back());
  ASSERT_TRUE(inverse);
  ASSERT_EQ(inverse->obj.size(), 1u);
  EXPECT_EQ(inverse->obj[0].get(), b.get());
  // B was inserted at index 1 and moved to 0 when A left. The inverse takes the position at the
  // time of the undo, so a redo puts B where it last stood.
  EXPECT_EQ(inverse->pos, std::vector<Integer>{0}) << "its place when the undo came";
}

TEST_F(Pages, UndoneSelectionKeepsOnlyObjectsOnThePage) {
  auto cards = fill({"A", "B", "C"});
  view->selectAdd(cards[0]);
  view->selectAdd(cards[1]);
  view->actionRemove(ev, cards[1], "");
  view->contentObjectRemove(cards[0]);  // gone by other means
  undo();
  // B goes back to its recorded index 1 on a page that now holds C alone. The recorded selection
  // was A and B, but A is no longer on the page and must drop out of it.
  EXPECT_EQ(names(), (std::vector<String>{"C", "B"}));
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"B"});
  EXPECT_FALSE(cards[0]->isSelected);
  EXPECT_TRUE(cards[1]->isSelected);
}

TEST_F(Pages, TheDispatchAnswersNothingForRecordsItDoesNotKnow) {
  auto plain = make<undoContext>(Ref<undoABLE>(view));
  auto editor = textEditor();
  // The active editor serves as a probe: whether it keeps the focus tells how far the dispatch
  // went with a record.
  canvas->activateEditor(ev, editor, false);
  ASSERT_TRUE(canvas->theEditor);
  EXPECT_FALSE(view->undo(ev, plain));
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(editor.get())) << "editors are left alone";
  // This record derives from undoQEL, so it passes as a record of the page, but it is of no kind
  // that the dispatch handles. The focus is therefore taken away and the answer is still nothing.
  class oddRecord : public undoQEL {
   public:
    using undoQEL::undoQEL;
  };
  EXPECT_FALSE(view->undo(ev, make<oddRecord>(Ref<undoABLE>(view))));
  EXPECT_FALSE(canvas->theEditor) << "a record of the page takes the focus away first";
}

TEST_F(Pages, TheCloneTableLivesForOnePass) {
  auto a = card("A");
  auto b = card("B");
  view->contentCloneRegister(a, b);
  EXPECT_EQ(view->content().contentCloneReplace(a).get(), b.get());
  // The table maps one way, from the original to its clone, so looking up the clone finds nothing.
  EXPECT_FALSE(view->content().contentCloneReplace(b));
  view->contentCloneUpdate();
  EXPECT_FALSE(view->content().contentCloneReplace(a));
  view->contentCloneRegister(a, b);
  // Preparing a pass empties the table as updating does, so pairs left by an earlier pass cannot
  // leak into the next.
  view->contentClonePrepare();
  EXPECT_FALSE(view->content().contentCloneReplace(a));
}
