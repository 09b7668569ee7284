// Cut, copy, paste, duplicate and clear of a page's selected objects.

#include <set>

#include "editing/bClipboard.h"
#include "framework/view/pageSupport.h"
#include "store/ddArray.h"
#include "store/pClassID.h"
#include "store/pPaintStyle.h"

using namespace pageTest;

namespace {
// A card page whose special paste refuses, and counts how often it was asked.
class cardView : public qelView {
 public:
  Integer specialAsked = 0;
  // The answer of the special paste decides the outcome of clipPaste: false makes it fail with a
  // beep, true makes it succeed silently.
  bool specialTakes = false;
  bool clipPasteSpecial(const Ref<uiEvent>&, const Ref<bClipboard>&) override {
    ++specialAsked;
    return specialTakes;
  }
};

class PageClipboard : public Pages {
 protected:
  Ref<bClipboard> clip = make<bClipboard>();
  // The base SetUp must run first, since it creates the view. The code set here is stamped on the
  // clipboard by a copy or cut and has to match again at the paste. Width and height, less the
  // interface margins, give the free area from which the paste anchor is computed.
  void SetUp() override {
    Pages::SetUp();
    view->setCodeOfView("dIRC");
    view->width = 400;
    view->height = 300;
  }
  // Card::clone adds an apostrophe to the name, so a name read here tells how many times an object
  // was cloned: "A'" is a clone of A, "A''" a clone of that clone.
  std::vector<String> clipNames() const {
    std::vector<String> out;
    for (const Variant& v : clip->cObj)
      if (auto c = v.objectAs<Card>()) out.push_back(c->name);
    return out;
  }
  // The order of the vector becomes the order of the selection, which is kept apart from the
  // drawing order of the page.
  void selectAll(const std::vector<Ref<Card>>& cards) {
    for (const auto& c : cards) view->selectAdd(c);
  }
};
}  // namespace

TEST_F(PageClipboard, CuttingLeavesTheKeptObjectAndNamesTheOthers) {
  auto cards = fill({"A", "B", "C"});
  // B is selected like the others but marked to stay, so the cut has to pass over it and count two
  // objects, not three.
  cards[1]->dontClip = true;
  selectAll(cards);
  EXPECT_TRUE(view->clipCut(ev, clip));
  EXPECT_EQ(clipNames(), (std::vector<String>{"A'", "C'"}));
  EXPECT_EQ(names(), std::vector<String>{"B"});
  // B stays on the page yet loses its selection too, both in the list and in its own flag.
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_FALSE(cards[1]->isSelected);
  EXPECT_EQ(undoText(), "Cut 2 Object(s)");
  EXPECT_EQ(clip->cViewCode, "dIRC");
  EXPECT_EQ(clip->cViewID, view->pID());
  // A page without inner pages names none, so a link made from the copy has no "#" part.
  EXPECT_EQ(clip->cViewPG, -999);
  // The clones are not on any page and have no identifier.
  for (const Variant& v : clip->cObj) EXPECT_FALSE(v.objectAs<Card>()->privID);
  undo();
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C"}));
  // Undo brings back the selection as it was before the cut, including B, which had not been
  // removed.
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"A", "B", "C"}));
}

TEST_F(PageClipboard, NothingClippableChangesNothing) {
  // This string is a marker: if a refused operation emptied or refilled the clipboard, the check
  // at the end would find it gone.
  clip->cString = "kept";
  // Nothing selected: no sound.
  const Integer beeps = Beep::count();
  // An empty selection counts as handled: the four operations answer true and stay silent, unlike
  // a selection holding only objects that must stay.
  for (auto op : {0, 1, 2, 3}) {
    if (op == 0) {
      EXPECT_TRUE(view->clipCut(ev, clip));
    }
    if (op == 1) {
      EXPECT_TRUE(view->clipCopy(ev, clip));
    }
    if (op == 2) {
      EXPECT_TRUE(view->clipDuplicate(ev));
    }
    if (op == 3) {
      EXPECT_TRUE(view->clipClear(ev));
    }
  }
  EXPECT_EQ(Beep::count(), beeps);
  // Only objects that stay: one beep each.
  auto cards = fill({"A"});
  cards[0]->dontClip = true;
  view->selectAdd(cards[0]);
  for (auto op : {0, 1, 2, 3}) {
    const Integer before = Beep::count();
    if (op == 0) view->clipCut(ev, clip);
    if (op == 1) view->clipCopy(ev, clip);
    if (op == 2) view->clipDuplicate(ev);
    if (op == 3) view->clipClear(ev);
    EXPECT_EQ(Beep::count(), before + 1) << op;
  }
  EXPECT_EQ(clip->cString, "kept");
  EXPECT_EQ(names(), std::vector<String>{"A"});
  // A refused operation keeps the selection, whereas a cut that takes at least one object also
  // deselects those it leaves.
  EXPECT_TRUE(view->isSomethingSelected());
  EXPECT_FALSE(undos()->undoPossible());
}

TEST_F(PageClipboard, CopyMeasuresFromTheWholeSelectionAndCutOnlyFromWhatItTakes) {
  // A kept object far to the left widens the copy's reference rectangle.
  auto keep = card("keep", -200, 0, 20, 10);
  keep->dontClip = true;
  auto a = card("A", 100, 0, 20, 10);
  auto b = card("B", 140, 20, 20, 10);
  for (auto c : {keep, a, b}) view->contentObjectInsert(c, -1);
  selectAll({keep, a, b});
  view->clipCopy(ev, clip);
  // Whole selection: x from -200 to 160, centre (-20, 15).
  EXPECT_EQ(clip->cX, (std::vector<Integer>{120, 160}));
  EXPECT_EQ(clip->cY, (std::vector<Integer>{-15, 5}));
  EXPECT_FALSE(undos()->undoPossible());
  EXPECT_EQ(names(), (std::vector<String>{"keep", "A", "B"}));
  view->clipCut(ev, clip);
  // Only A and B: x from 100 to 160, centre (130, 15).
  EXPECT_EQ(clip->cX, (std::vector<Integer>{-30, 10}));
  EXPECT_EQ(clip->cY, (std::vector<Integer>{-15, 5}));
}

TEST_F(PageClipboard, OffsetsDropTheirFractionTowardZero) {
  auto a = card("A", -2.5, 7.9, 0, 0);
  view->contentObjectInsert(a, -1);
  view->selectAdd(a);
  view->clipCopy(ev, clip);  // a single point: it is its own centre
  EXPECT_EQ(clip->cX, std::vector<Integer>{0});
  auto b = card("B", 0, 0, 0, 0);
  view->contentObjectInsert(b, -1);
  view->selectAdd(b);
  view->clipCopy(ev, clip);  // centre (-1.25, 3.95)
  // Across, A is at -2.5 + 1.25 = -1.25 and B at 1.25, stored as -1 and 1. Rounding down would
  // give -2 for A.
  EXPECT_EQ(clip->cX, (std::vector<Integer>{-1, 1}));
  // Down, the offsets are 3.95 and -3.95, stored as 3 and -3, where rounding to the nearest would
  // give 4 and -4.
  EXPECT_EQ(clip->cY, (std::vector<Integer>{3, -3}));
}

TEST_F(PageClipboard, PastingPutsTheGroupAroundTheAnchorOfTheFreeArea) {
  auto a = card("A", 0, 0, 20, 10);
  auto b = card("B", 60, 30, 20, 10);
  view->contentObjectInsert(a, -1);
  view->contentObjectInsert(b, -1);
  selectAll({a, b});
  view->clipCopy(ev, clip);  // centre (40, 20): offsets (-40, -20) and (20, 10)
  // With a view of 400 x 300 these margins leave 400 - 40 - 60 = 300 across and 300 - 30 - 0 = 270
  // down. The anchor lies half way across this area and a third of the way down, hence 150 and 90.
  view->interfaceLeftWidth = 40;
  view->interfaceTopHeight = 30;
  view->interfaceRightWidth = 60;
  view->interfaceBotHeight = 0;
  view->ctx->sx = 100;
  view->ctx->sy = 0;
  // Free area 300 x 270: anchor ((150 - 100 + 40) / 1, (90 - 0 + 30) / 1) = (90, 120).
  EXPECT_TRUE(view->clipPaste(ev, clip));
  ASSERT_EQ(view->content().objects()->uBound(), 3);
  auto first = cast<Card>(view->content().objects()->getObj(2));
  auto second = cast<Card>(view->content().objects()->getObj(3));
  // Anchor plus stored offset: (90 - 40, 120 - 20) for A and (90 + 20, 120 + 10) for B.
  EXPECT_EQ(first->loc->toStr(), make<bPoint>(50, 100)->toStr());
  EXPECT_EQ(second->loc->toStr(), make<bPoint>(110, 130)->toStr());
  EXPECT_TRUE(first->privID && first->privID->belongsTo(doc->depot.get()));
  EXPECT_EQ(undoText(), "Paste 2 Object(s)");
  // Pasting clones the clipboard's clones once more, hence two apostrophes. That is what lets the
  // same clipboard be pasted again.
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"A''", "B''"}));
  EXPECT_EQ(clip->cObj.size(), 2u) << "the clipboard keeps its clones";

  // A second paste at a scroll 100 pixels lower lands 100 world units further right, on its own.
  view->ctx->sx = 0;
  view->clipPaste(ev, clip);
  // Without the scroll the anchor is 150 + 40 = 190 across, so A lands at 190 - 40 = 150.
  EXPECT_EQ(view->content().objects()->getObj(4)->loc->toStr(), make<bPoint>(150, 100)->toStr());
  EXPECT_EQ(namesOf(view->content().selection).size(), 2u);
  EXPECT_EQ(undos()->undoQuantity(), 1);
  undo();
  EXPECT_EQ(view->content().objects()->uBound(), 3) << "undo removes exactly the last pasted clones";
}

TEST_F(PageClipboard, APasteFromAnotherKindOfPageGoesToTheSpecialPasteOrBeeps) {
  auto diagram = card("box");
  // The clipboard is filled by hand, as a copy from another page kind would leave it; cObj, cX and
  // cY run in parallel, one entry in each per object.
  clip->open();
  clip->cViewCode = "dlDG";
  clip->cObj.push_back(Variant(Ref<qelObject>(diagram)));
  clip->cX.push_back(0);
  clip->cY.push_back(0);
  auto page = qelView::createKind<cardView>(doc->depot->asIDsystem());
  page->setCodeOfView("dIRC");
  canvas->theWorld = page;
  const Integer beeps = Beep::count();
  EXPECT_FALSE(page->clipPaste(ev, clip));
  EXPECT_EQ(page->specialAsked, 1);
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_FALSE(page->isSomethingThere());
  EXPECT_FALSE(undos()->undoPossible());
  page->specialTakes = true;
  EXPECT_TRUE(page->clipPaste(ev, clip));
  EXPECT_EQ(Beep::count(), beeps + 1);
  // No clipboard at all, or one without objects of the code: refused.
  page->specialTakes = false;
  EXPECT_FALSE(page->clipPaste(ev, nullptr));
  // Now the code matches, but the list of objects is empty, so there is still nothing to paste and
  // the call beeps.
  clip->cViewCode = "dIRC";
  clip->cObj.clear();
  EXPECT_FALSE(page->clipPaste(ev, clip));
  // One beep each for the foreign page, the null clipboard and the empty one; the accepted special
  // paste added none.
  EXPECT_EQ(Beep::count(), beeps + 3);
}

TEST_F(PageClipboard, DuplicatingShiftsBy32PixelsAtTheZoom) {
  struct Case {
    double z;
    double shift;
  };
  // The shift is 32 / z world units, so it looks the same on screen at any zoom: about 42.67 at
  // 0.75 and 24 at 4/3.
  for (Case c : {Case{0.75, 32 / 0.75}, Case{4.0 / 3.0, 24}, Case{1, 32}}) {
    view->content().objects()->removeAll();
    view->selectClear(ev);
    auto a = card("A", 10.7, -3.2);
    view->contentObjectInsert(a, -1);
    view->selectAdd(a);
    view->ctx->z = c.z;
    view->clipDuplicate(ev);
    ASSERT_EQ(view->content().objects()->uBound(), 1) << c.z;
    auto copy = view->content().objects()->getObj(1);
    // The original's location loses its fraction toward zero before the shift is added, 10.7 to 10
    // and -3.2 to -3, while the shift keeps its own. At zoom 4/3 the copy is at 34, 21.
    EXPECT_DOUBLE_EQ(copy->loc->x, 10 + c.shift) << c.z;
    EXPECT_DOUBLE_EQ(copy->loc->y, -3 + c.shift) << c.z;
    EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"A'"});
    EXPECT_EQ(undoText(), "Duplicate 1 Object(s)");
  }
  // Again: made from the first duplicate, now selected.
  view->clipDuplicate(ev);
  // The last zoom of the loop was 1, so the first duplicate stands at 10 + 32 = 42 and its own
  // duplicate at 74.
  EXPECT_DOUBLE_EQ(view->content().objects()->getObj(2)->loc->x, 42 + 32);
  EXPECT_TRUE(clip->cObj.empty()) << "the application clipboard is not involved";
}

TEST_F(PageClipboard, ClearingRemovesWithOneRecordAndUndoRestoresPlaceAndSelection) {
  auto cards = fill({"A", "B", "C"});
  // C is selected before A on purpose: undo must give back the page order A, B, C and, separately,
  // the selection order C, A.
  view->selectAdd(cards[2]);
  view->selectAdd(cards[0]);
  view->clipClear(ev);
  EXPECT_EQ(names(), std::vector<String>{"B"});
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_EQ(undoText(), "Delete 2 Object(s)");
  // The label is put together from translated pieces around the number. The language may stay
  // changed here, as the constructor of Pages sets it back to 0 for each test.
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(generalUtils::MU("undoObCle") + "2" + generalUtils::MU("undoObj?"), "Effacer 2 objet(s)");
  undo();
  EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C"}));
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"C", "A"}));
}

TEST_F(PageClipboard, EachPastedObjectIsBoundToARecordOfItsOwn) {
  // Styled objects pasted twice: every clone takes a new identifier of the page's store, found again by
  // number, with its class, style and flags stored, and a style whose colours no other object holds.
  auto a = card("A", 0, 0);
  a->paintInfo = make<paintStyle>();
  a->paintInfo->set(Color(0x102030), Color(0x405060), 2, false, false);
  a->dontDrag = true;
  auto b = card("B", 40, 20);
  b->paintInfo = make<paintStyle>();
  b->paintInfo->set(Color(0x000000), Color(0xFFFFFF), 1, true, false);
  view->contentObjectInsert(a, -1);
  view->contentObjectInsert(b, -1);
  selectAll({a, b});
  view->clipCopy(ev, clip);
  ASSERT_TRUE(view->clipPaste(ev, clip));
  ASSERT_TRUE(view->clipPaste(ev, clip));
  ASSERT_EQ(view->content().objects()->uBound(), 5);
  const Ref<ddDepot>& store = doc->depot;
  std::set<Integer> numbers;
  // Objects 0 and 1 are the originals, 2 and 3 the first paste, 4 and 5 the second, so even
  // numbers come from a and odd ones from b.
  for (Integer i = 0; i <= 5; ++i) {
    auto o = cast<Card>(view->content().objects()->getObj(i));
    ASSERT_TRUE(o && o->privID && o->stuff) << i;
    EXPECT_TRUE(numbers.insert(o->privID->no).second) << "a number of its own: " << i;
    EXPECT_EQ(store->toID(o->privID->no), o->privID) << i;
    EXPECT_EQ(o->stuff->owner, o->privID) << i;
    EXPECT_EQ(o->stuff->count(), 3) << i;
    auto stored = o->stuff->at("PAINTSTYLE").objectAs<pPaintStyle>();
    ASSERT_TRUE(stored) << i;
    // The same object is meant, not an equal one: the style the card draws with is the very one
    // held in its record.
    EXPECT_EQ(stored.get(), static_cast<paintStyle*>(o->paintInfo.get())) << i;
    EXPECT_TRUE(o->stuff->at("CLASS").objectAs<pClassID>()) << i;
    EXPECT_TRUE(o->stuff->at("OBJECTrestrictions").objectAs<ddArray>()) << i;
    const Ref<paintStyle>& source = i % 2 == 0 ? a->paintInfo : b->paintInfo;
    EXPECT_EQ(o->paintInfo->toStr(), source->toStr()) << i;
    if (i >= 2) {
      // The styles read the same as text but must not share a colour object, neither with the
      // original nor with the clipboard's clones; otherwise recolouring one object would recolour
      // another.
      EXPECT_NE(o->paintInfo->fillColor.get(), source->fillColor.get()) << i;
      for (const Variant& v : clip->cObj)
        EXPECT_NE(o->paintInfo->fillColor.get(), v.objectAs<Card>()->paintInfo->fillColor.get()) << i;
    }
  }
  EXPECT_TRUE(cast<Card>(view->content().objects()->getObj(4))->dontDrag);
  EXPECT_TRUE(store->indexMatchesRows());

  // Undone and redone, the second paste's objects come back bound to the same records.
  auto last = cast<Card>(view->content().objects()->getObj(5));
  const Ref<ddID> id = last->privID;
  undo();
  EXPECT_EQ(view->content().objects()->uBound(), 3);
  redo();
  ASSERT_EQ(view->content().objects()->uBound(), 5);
  // Redo puts back the very object that undo took out, not a fresh clone, so its identifier and
  // stored style must still be the same.
  EXPECT_EQ(view->content().objects()->getObj(5), Ref<qelObject>(last));
  EXPECT_EQ(last->privID, id);
  EXPECT_EQ(last->stuff->at("PAINTSTYLE").objectAs<pPaintStyle>().get(),
            static_cast<paintStyle*>(last->paintInfo.get()));
}
