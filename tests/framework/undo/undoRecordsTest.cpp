// The records of moving, inserting, removing and styling page objects, filled and reversed by the page
// view, with the place each undo returns to.

#include <functional>

#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undoSupport.h"
#include "platform/Strings.h"

using namespace undoTest;

namespace {

// Runs page changes through a view, then checks the record at the back of the document's undo or
// redo history and the page after doUndo and doRedo. A record is filled before its change, so a
// test prepares the selection, page and zoom first and disturbs them afterwards. Object names
// joined in content order let one string such as "bcpa" check both membership and order. Some
// tests fill records by hand, without the history, to reach single steps. The view, document and
// event come from Desk, whose constructor also sets the global language back to 0 for each test.
class Records : public Desk {
 protected:
  // A drag of the selection by (dx, dy), as the selection tool makes it.
  void drag(double dx, double dy) {
    view->toolSelectDragBegin(ev, nullptr);
    for (const Ref<uiSprite>& s : view->content().selection->spList) {
      auto obj = cast<qelObject>(s);
      if (obj && !obj->dontDrag) obj->moveTo(obj->loc->x + dx, obj->loc->y + dy);
    }
  }
  // Fills the selection in content order and marks each object selected. The cast is dereferenced
  // unchecked, so everything on the page must be a qelObject.
  void selectAll() {
    for (const Ref<uiSprite>& s : view->content().objects()->spList) {
      view->content().selection->add(s);
      cast<qelObject>(s)->setSelected(true);
    }
  }
  // Gives a place as "x,y", for example "10,10"; the object must already have a loc.
  static String at(const Ref<qelObject>& o) { return Str(o->loc->x) + "," + Str(o->loc->y); }
};

}  // namespace

TEST_F(Records, ADragIsRecordedWhenItBeginsAndUndoneToItsPlace) {
  auto a = put("a", 10, 10);
  auto b = put("b", 20, 20);
  auto c = put("c", 30, 30);
  auto pinned = put("p", 40, 40);
  // Set before the drag begins, because the record is filled at that moment: four objects are
  // selected but three are counted.
  pinned->dontDrag = true;
  selectAll();
  view->toolSelectDragBegin(ev, a);
  EXPECT_EQ(undoItem(), "Undo Move 3 Object(s)");
  ASSERT_TRUE(view->cancelDrag);
  // uBound is the highest index, so three recorded objects give 2.
  EXPECT_EQ(view->cancelDrag->uBound(), 2);
  EXPECT_TRUE(a->flyAround);
  EXPECT_FALSE(pinned->flyAround);

  // The drag goes on: the objects move and the content order changes; the view is scrolled and the
  // selection changed before the undo.
  for (auto& o : {a, b, c}) o->moveTo(o->loc->x + 5, o->loc->y + 1);
  // Moving a from index 0 to index 3 turns "abcp" into "bcpa", so the undo has an order to restore
  // as well as places.
  view->contentObjectReorder(a, 3);
  view->ctx->sx = -200;
  view->content().selection->removeAll();
  EXPECT_EQ(contentNames(), "bcpa");

  undos::doUndo(ev);
  EXPECT_EQ(at(a) + " " + at(b) + " " + at(c), "10,10 20,20 30,30");
  EXPECT_EQ(contentNames(), "abcp");
  EXPECT_EQ(view->ctx->sx, 0);
  // The restored selection is the whole one, pinned object included, and not just the three that
  // were dragged.
  EXPECT_EQ(view->content().selection->spList.size(), 4u);
  EXPECT_EQ(redoItem(), "Redo Move 3 Object(s)");

  undos::doRedo(ev);
  // The redo returns to where the objects stood when the undo ran: a goes from 10,10 to 15,11 by
  // the step of 5 and 1.
  EXPECT_EQ(at(a) + " " + at(b) + " " + at(c), "15,11 25,21 35,31");
  EXPECT_EQ(view->content().objects()->has(a), 3);
  EXPECT_EQ(undoItem(), "Undo Move 3 Object(s)");

  // The language changes before a new drag is recorded, so both the menu's prefix and the record's
  // text are expected in French.
  generalUtils::theApplicationLanguage = 1;
  view->toolSelectDragBegin(ev, a);
  EXPECT_EQ(undoItem(), "Annuler Déplacer 3 objet(s)");
}

TEST_F(Records, ADragWhereNothingMayMoveRecordsNothing) {
  auto p = put("p", 1, 1);
  p->dontDrag = true;
  selectAll();
  view->toolSelectDragBegin(ev, p);
  EXPECT_EQ(undoCount(), 0);
  // A drag that ends where it began still puts its objects back in their order.
  auto q = put("q", 2, 2);
  view->content().selection->add(q);
  view->toolSelectDragBegin(ev, q);
  // The order becomes "qp" while q keeps its place 2,2. A record that skipped objects with
  // unchanged coordinates would leave this order standing.
  view->contentObjectReorder(q, 0);
  undos::doUndo(ev);
  EXPECT_EQ(contentNames(), "pq");
  EXPECT_EQ(at(q), "2,2");
}

TEST_F(Records, APreparedDragRecordHoldsEmptyEntriesUntilSet) {
  auto r = make<undoDrag>(Ref<undoABLE>(view));
  EXPECT_EQ(r->uBound(), -1);
  // The argument is the highest index, not a count: 2 makes three entries, and -1 further down
  // leaves none.
  r->snapPrepare(2);
  ASSERT_EQ(r->uBound(), 2);
  for (Integer i = 0; i <= 2; ++i) {
    EXPECT_FALSE(r->obj[size_t(i)]);
    EXPECT_EQ(r->x[size_t(i)], 0.0);
    EXPECT_EQ(r->pos[size_t(i)], 0);
  }
  auto a = placed("a", 1, 2);
  // This form writes into a prepared slot: slot 1 gets content index 4, the object and its place
  // 1,2.
  r->snapThis(1, 4, a, 1, 2);
  r->snapThis(3, 4, a, 1, 2);  // outside the prepared size: ignored
  EXPECT_EQ(r->uBound(), 2);
  EXPECT_EQ(r->obj[1], a);
  EXPECT_EQ(r->pos[1], 4);
  // Without a slot number the entry is appended: it lands in slot 3 and holds content index 9.
  r->snapThis(9, a, 5, 6);
  EXPECT_EQ(r->uBound(), 3);
  EXPECT_EQ(r->pos[3], 9);
  r->snapPrepare(-1);
  EXPECT_EQ(r->uBound(), -1);
}

TEST_F(Records, RemovalsKeepTheIndexesBeforeAnyObjectWent) {
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) put(n);
  // Both objects are fetched before the removal, since indexes shift once one has gone.
  auto c = cast<qelObject>(view->content().objects()->get(2));
  auto f = cast<qelObject>(view->content().objects()->get(5));
  view->actionRemoveMany(ev, {c, f}, "");
  EXPECT_EQ(contentNames(), "abde");
  auto record = cast<undoInsert>(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->wasInsertAction);
  // Had f's index been read after c was removed, it would be 4, and the undo would put f back in
  // the wrong place.
  EXPECT_EQ(record->pos, (std::vector<Integer>{2, 5}));
  EXPECT_EQ(undoItem(), "Undo Delete 2 Objects");
  EXPECT_EQ(view->postRemoved, 2);

  undos::doUndo(ev);
  EXPECT_EQ(contentNames(), "abcdef");
  EXPECT_EQ(view->postInserted, 2);
  EXPECT_EQ(redoItem(), "Redo Delete 2 Objects");
  undos::doRedo(ev);
  EXPECT_EQ(contentNames(), "abde");
}

TEST_F(Records, UndoingAnInsertionOfTwoThenRedoingIt) {
  put("x");
  auto a = placed("a", 0, 0);
  auto b = placed("b", 0, 0);
  view->actionInsertMany(ev, {a, b}, "");
  EXPECT_EQ(contentNames(), "xab");
  EXPECT_EQ(undoItem(), "Undo New 2 Objects");
  EXPECT_EQ(view->content().selection->spList.size(), 1u);

  undos::doUndo(ev);
  EXPECT_EQ(contentNames(), "x");
  // Undoing an insertion removes objects, so the record it leaves for redo is marked as a removal.
  auto reverse = cast<undoInsert>(doc->undoMem->redoHistory.back());
  ASSERT_TRUE(reverse);
  EXPECT_FALSE(reverse->wasInsertAction);
  // Each index is the one the object had before any of them was removed, so a redo puts them back in
  // their order.
  EXPECT_EQ(reverse->pos, (std::vector<Integer>{1, 2}));
  undos::doRedo(ev);
  EXPECT_EQ(contentNames(), "xab");
}

TEST_F(Records, InsertAndRemoveNameTheirChanges) {
  struct Case {
    bool insert;
    Integer count;
    const char* label;
    const char* english;
    const char* french;
  };
  // With no label the text depends on the count and the language; a label given by the caller is
  // used unchanged in both languages.
  const Case cases[] = {
      {true, 1, "", "New Object", "Créer un objet"},
      {true, 3, "", "New 3 Objects", "Créer 3 objets"},
      {false, 1, "", "Delete Object", "Effacer un objet"},
      {false, 2, "", "Delete 2 Objects", "Effacer 2 objets"},
      {true, 2, "New Note", "New Note", "New Note"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    for (Integer lang : {0, 1}) {
      generalUtils::theApplicationLanguage = lang;
      std::vector<Ref<qelObject>> objects;
      // Objects to insert are merely created, while objects to remove must first be on the page.
      // Earlier objects stay there from case to case, which does not matter because the text
      // counts just the ones passed in.
      for (Integer i = 0; i < c.count; ++i) objects.push_back(c.insert ? placed("n", 0, 0) : put("o"));
      if (c.insert)
        view->actionInsertMany(ev, objects, c.label);
      else
        view->actionRemoveMany(ev, objects, c.label);
      // This text comes without the "Undo " prefix, which undoItem adds.
      EXPECT_EQ(undos::doUndoGetText(ev), lang == 0 ? c.english : c.french);
    }
  }
}

TEST_F(Records, UndoingAnInsertionSkipsObjectsThatLeftThePage) {
  auto a = placed("a", 0, 0);
  auto b = placed("b", 0, 0);
  view->actionInsertMany(ev, {a, b}, "");
  // b leaves the page by a change that recorded nothing.
  view->contentObjectRemove(b);
  undos::doUndo(ev);
  EXPECT_EQ(contentNames(), "");
  auto reverse = cast<undoInsert>(doc->undoMem->redoHistory.back());
  // The reverse record lists what the undo really removed. Since b had already gone, a redo has a
  // alone to put back.
  ASSERT_EQ(reverse->obj.size(), 1u);
  EXPECT_EQ(reverse->obj[0], Ref<qelObject>(a));
}

TEST_F(Records, AStyleChangeIsUndoneObjectByObject) {
  auto s1 = make<objectTest::Styled>();
  auto s2 = make<objectTest::Styled>();
  for (const char* key : {"bold", "italic", "underline"}) {
    s1->own->setValue(key, Variant(false));
    s2->own->setValue(key, Variant(false));
  }
  // The two objects now differ in bold, so one common former style could not restore both: the
  // undo needs s1 false and s2 true.
  s2->own->setValue("bold", Variant(true));
  view->contentObjectInsert(s1, -1);
  view->contentObjectInsert(s2, -1);
  view->content().selection->add(s1);
  view->content().selection->add(s2);
  auto style = make<someParams>();
  style->setValue("italic", Variant(true));
  style->setValue("bold", Variant(false));
  view->styleApply(ev, style);
  EXPECT_EQ(undoItem(), "Undo Modify style");
  EXPECT_TRUE(s1->own->Value("italic").booleanValue());
  EXPECT_FALSE(s2->own->Value("bold").booleanValue());

  undos::doUndo(ev);
  EXPECT_FALSE(s1->own->Value("italic").booleanValue());
  EXPECT_TRUE(s2->own->Value("bold").booleanValue());
  EXPECT_EQ(redoItem(), "Redo Modify style");
  undos::doRedo(ev);
  EXPECT_TRUE(s1->own->Value("italic").booleanValue());
  EXPECT_FALSE(s2->own->Value("bold").booleanValue());

  // With nothing selected and no editor nothing changes, and no step is recorded.
  view->content().selection->removeAll();
  const Integer before = undoCount();
  // Built by hand and not added to the history, so it cannot affect the count checked below.
  auto bare = make<undoStyle>(Ref<undoABLE>(view));
  view->styleApply(ev, style);
  EXPECT_EQ(undoCount(), before);
  EXPECT_EQ(undoItem(), "Undo Modify style");
  // A record whose keys are not style takers reverses nothing and still answers its reverse.
  bare->objStyles->setValue(Variant("not an object"), Variant(make<someParams>()));
  // Called directly, past the history. The text key is skipped, and the answer is an empty record
  // rather than null.
  auto reverse = view->undoSTY(ev, bare);
  ASSERT_TRUE(reverse);
  EXPECT_EQ(reverse->objStyles->Count(), 0);
}

TEST_F(Records, ARecordOfAnUnknownKindIsLost) {
  // A kind derived from the common base, for which the view has no way of reversing.
  class oddRecord : public undoQEL {
   public:
    using undoQEL::undoQEL;
  };
  auto r = make<oddRecord>(Ref<undoABLE>(view));
  r->undoDescription = "odd";
  undos::doAdd(ev, r);
  undos::doUndo(ev);
  // The undo takes the record off the history and gets no reverse to store, so neither direction
  // has a step left.
  EXPECT_FALSE(undos::doIsUndoPossible(ev));
  EXPECT_FALSE(undos::doIsRedoPossible(ev));
  EXPECT_FALSE(view->undo(ev, make<undoContext>(Ref<undoABLE>())));
}

TEST_F(Records, UndoReturnsToTheRecordedPlaceOnlyInTheRecordsView) {
  auto a = put("a", 0, 0);
  view->content().selection->add(a);
  // Page and zoom are set before the drag begins so that the record holds 2 and 2; the later 5 and
  // 1 are what the undo must replace.
  view->page = 2;
  view->ctx->z = 2;
  view->toolSelectDragBegin(ev, a);
  a->moveTo(50, 50);
  view->page = 5;
  view->ctx->z = 1;
  undos::doUndo(ev);
  EXPECT_EQ(view->page, 2);
  EXPECT_EQ(view->ctx->z, 2);

  // The record of another view moves its objects back without moving the window.
  view->toolSelectDragBegin(ev, a);
  a->moveTo(60, 60);
  // testView answers 7 as its identifier, so 99 marks the record as belonging to another view.
  cast<undoQEL>(doc->undoMem->undoHistory.back())->viewID = 99;
  view->page = 6;
  undos::doUndo(ev);
  EXPECT_EQ(at(a), "0,0");
  EXPECT_EQ(view->page, 6);
}

TEST_F(Records, RecordsOfOneChangeOfManyObjectsShareTheSelectionYetEachKeepsItsOwnPlace) {
  auto a = placed("a", 0, 0), b = placed("b", 10, 0);
  view->contentObjectInsert(a, -1);
  view->contentObjectInsert(b, -1);
  selectAll();
  auto first = make<undoStyle>(Ref<undoABLE>(view));
  auto second = make<undoStyle>(Ref<undoABLE>(view));
  auto apart = make<undoStyle>(Ref<undoABLE>(view));
  {
    // Snapshots can share one selection list while this object lives, hence the inner block that
    // ends its life before the checks.
    const undoQEL::sharedSelection place(view);
    first->snapView(ev, view);
    second->snapView(ev, view);
    // A selection changed meanwhile is copied, not shared.
    view->content().selection->remove(b);
    apart->snapView(ev, view);
    view->content().selection->add(b);
  }
  ASSERT_EQ(first->sel, second->sel);
  ASSERT_NE(apart->sel, first->sel);
  EXPECT_EQ(apart->sel->uBound(), 0);
  // Held weakly and again, a record has its selection back; a record changing its place changes no other.
  first->holdPlaceWeakly();
  // The record's list reads as empty while second still has both objects, so holding weakly must
  // not empty the shared list itself.
  EXPECT_EQ(first->sel->uBound(), -1);
  EXPECT_EQ(second->sel->uBound(), 1);
  first->holdPlaceAgain();
  EXPECT_EQ(first->sel->uBound(), 1);
  view->contentObjectRemove(b);
  // With b off the page, clamping drops it from this record's selection, taking uBound from 1 to
  // 0. The other record keeps its two entries.
  first->clampPlace();
  EXPECT_EQ(first->sel->uBound(), 0);
  EXPECT_EQ(second->sel->uBound(), 1);
  // Taken again outside the change, the place is the record's own copy.
  second->snapView(ev, view);
  EXPECT_NE(second->sel, first->sel);
  EXPECT_EQ(second->sel->uBound(), view->content().selection->uBound());
}

TEST_F(Records, ASelectionRearrangedAtTheSameSizeIsCopiedNotShared) {
  auto a = placed("a", 0, 0), b = placed("b", 10, 0), c = placed("c", 20, 0), d = placed("d", 30, 0);
  for (const auto& o : {a, b, c, d}) view->contentObjectInsert(o, -1);
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* kept;
  };
  auto names = [](const Ref<qelList>& l) {
    String out;
    for (const auto& s : l->spList) out += cast<objectTest::Thing>(s)->name;
    return out;
  };
  // Each change leaves four entries, so comparing sizes alone would miss it. Taking a out of
  // "abcd" and adding it again gives "bcda"; writing a into slot 3 gives "abca", with a listed
  // twice. The last case keeps the order equal, so sharing must continue.
  const std::vector<Case> cases = {
      {"one taken out and put back at the end",
       [&] {
         view->content().selection->remove(a);
         view->content().selection->add(a);
       },
       "bcda"},
      {"the last one replaced", [&] { view->content().selection->replaceBlindly(3, a); }, "abca"},
      {"a middle one brought to the front", [&] { view->content().selection->addFront(b); }, "acdb"},
      {"the whole list replaced by an equal one",
       [&] { view->content().selection->becomes(view->content().selection); }, "abcd"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The previous case left its own order behind; emptying first makes selectAll start again from
    // "abcd".
    view->content().selection->removeAll();
    selectAll();
    auto before = make<undoStyle>(Ref<undoABLE>(view));
    auto after = make<undoStyle>(Ref<undoABLE>(view));
    {
      const undoQEL::sharedSelection place(view);
      before->snapView(ev, view);
      // Made between the two snapshots and inside the sharing scope, where a stale shared list
      // could be handed to the second record.
      k.change();
      after->snapView(ev, view);
    }
    EXPECT_EQ(names(before->sel), "abcd");
    EXPECT_EQ(names(after->sel), k.kept);
    // Sharing is required as well as allowed: the two records hold the same list exactly when the
    // order is unchanged.
    EXPECT_EQ(after->sel == before->sel, names(after->sel) == "abcd");
  }
}

TEST_F(Records, RecordsSharingOneSelectionReadItOnceHoweverManyThereAre) {
  // Counted: comparing the whole selection once per record reads n entries n times.
  auto work = [&](int n) {
    view->content().selection->removeAll();
    // The page is emptied too, so that selectAll picks exactly n objects on the second run.
    view->content().objects()->removeAll();
    for (int i = 0; i < n; ++i) view->contentObjectInsert(placed("o", 2.0 * i, 0), -1);
    selectAll();
    std::vector<Ref<undoStyle>> records;
    // Declared outside the loop so that all n records share through it and its counter covers them
    // all.
    const undoQEL::sharedSelection place(view);
    for (int i = 0; i < n; ++i) {
      records.push_back(make<undoStyle>(Ref<undoABLE>(view)));
      records.back()->snapView(ev, view);
    }
    for (const auto& r : records) EXPECT_EQ(r->sel, records.front()->sel);
    EXPECT_EQ(records.back()->sel->uBound(), n - 1);
    return place.entriesCompared();
  };
  // Four times the objects: reading the list once per record would mean 200 times 200, or 40,000
  // entries, against 640,000 for 800.
  const size_t small = work(200), large = work(800);
  // Guards the division below and shows that the counter really counts; a counter stuck at zero
  // would prove nothing.
  ASSERT_GT(small, 0u);
  // About 4 when the selection is read once; 16 when each record reads it.
  EXPECT_LT(double(large) / double(small), 6.0) << large << " against " << small;
}
