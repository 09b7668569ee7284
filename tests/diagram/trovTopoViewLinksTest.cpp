// The diagram page's links: loading them and finding their boxes by number (against the plain comparison
// of every link with every object), copies, the undo of link ends and of box drags, and hostile records.

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoViewSupport.h"
#include "diagram/undoLink.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddArray.h"
#include "store/pPaintStyle.h"
#include "store/pPoint.h"

namespace {

// The last three objects of a paste of two boxes and their link, in the order copied.
struct Pasted {
  // Null members mean that the paste gave too few objects or objects of another type; the tests
  // check them before use.
  Ref<trovBox> a, b;
  Ref<trovLink> l;
};
// Relies on the paste appending to the page in the order copied: box, box, link. The clipboard
// must hold exactly these three, or the members would be filled from other objects.
Pasted pasteBoxesAndLink(const Ref<trovTopoView>& topo, const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  EXPECT_TRUE(topo->clipPaste(ev, clip));
  const std::vector<Ref<uiSprite>>& objects = topo->content().objects()->spList;
  // With fewer than three objects k - 3 would wrap round, as the sizes are unsigned.
  if (objects.size() < 3) return {};
  const size_t k = objects.size();
  return Pasted{cast<trovBox>(objects[k - 3]), cast<trovBox>(objects[k - 2]), cast<trovLink>(objects[k - 1])};
}

Ref<ddArray> topoLinksArray(const std::vector<Integer>& values) {
  auto list = make<ddArray>();
  for (Integer v : values) list->append(v);
  return list;
}

// The re-attachment as plainly stated: every link against every object, re-placed after each one.
class plainReattachTopo : public trovTopoView {
 public:
  // The slow reference that the page's own method is compared with. It does not stop at the first
  // match, so among several objects with one number the last decides.
  void reasignTopoLinkObj() override {
    for (const Ref<uiSprite>& s : content().objects()->spList) {
      Ref<trovLink> link = cast<trovLink>(s);
      if (!link) continue;
      for (const Ref<uiSprite>& t : content().objects()->spList) {
        auto o = cast<qelObject>(t);
        // Both ends are tried against each object, as a link may have its two ends on the same
        // box.
        for (size_t e = 0; e < 2; ++e)
          if (o && o->privID && o->privID->no == link->linkedObjectRefID[e]) {
            // A number that belongs to a note or a link is set to 0 and the end is free. A number
            // that no object has is not touched here and stays in the link.
            if (Ref<trovBox> box = cast<trovBox>(o)) {
              link->linkedObjectRef[e] = box;
            } else {
              link->linkedObjectRefID[e] = 0;
              link->linkedObjectRef[e] = nullptr;
            }
          }
        // Runs after each object, matched or not, so a link is also placed while one end is still
        // unattached. The page's own method must arrive at the same final geometry.
        link->recalcIntern(true);
      }
    }
  }
};

struct XYpair {
  double x, y;
};

// Fixture that builds links directly on the page, with no tool or mouse involved, and checks where
// their ends lie. The helpers work on the member topo, so a test that assigns another page to it
// builds there.
class DiagramLinks : public topoTest::Diagrams {
 protected:
  // A free link from (x0, y0) to (x1, y1) on the page.
  Ref<trovLink> freeLink(double x0, double y0, double x1, double y1, const String& style = "straight") {
    Ref<trovLink> l = trovLink::create(topo, make<bPoint>(x0, y0));
    // The name alone changes nothing in the drawing; updateLineStyle makes the link's style follow
    // it.
    l->linkStyleName->text = style;
    l->updateLineStyle();
    l->foot[1]->moveTo(x1, y1);
    topo->newIDforObject(l);
    l->foot[0]->moveTo(x0, y0);
    l->foot[1]->moveTo(x1, y1);
    // Comes after both ends are in their places, since the other positions are worked out from
    // them.
    l->recalcAllOtherPositions();
    topo->contentObjectInsert(l, -1);
    return l;
  }
  // A link joining the two boxes in the mode, as the link tool leaves it.
  Ref<trovLink> join(const Ref<trovBox>& a, const Ref<trovBox>& b, Integer mode = 0) {
    Ref<trovLink> l = freeLink(a->loc->x, a->loc->y, b->loc->x, b->loc->y);
    // Set before the ends are attached, so that attaching and placing already work in the wanted
    // mode.
    l->automaticShortDistMode = mode;
    l->footAttach(0, a);
    l->footAttach(1, b);
    // Placed once both ends have their boxes, so that the hooks are chosen with both known.
    l->recalcIntern(true);
    return l;
  }
  // Gives 0 for a missing box, the same value a link stores for a free end, so the two can be
  // compared directly.
  static Integer numberOf(const Ref<trovBox>& b) { return b && b->privID ? b->privID->no : 0; }
  // The link of a reopened page that has the number.
  static Ref<trovLink> linkNumbered(const Ref<trovTopoView>& page, Integer number) {
    // A reopened page holds new objects, so a link cannot be found there by its reference; its
    // number is what survives the file.
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (auto l = cast<trovLink>(s))
        if (l->privID && l->privID->no == number) return l;
    return nullptr;
  }
  void selectOnly(const std::vector<Ref<qelObject>>& objs) {
    // The old selection has to go first. The objects are then added in the order given, which is
    // also the order in which a copy holds them.
    topo->selectClear(ev);
    for (const Ref<qelObject>& o : objs) topo->selectAdd(o);
  }
  // The end sits on the box's hook.
  static void expectOnHook(const Ref<trovLink>& l, size_t end, const Ref<trovBox>& b) {
    // Stops this helper alone when the box is wrong; the calling test goes on.
    ASSERT_EQ(l->linkedObjectRef[end].get(), b.get());
    const Integer hook = l->foot[end]->hookIndex;
    // Hooks are counted from 1, so a smaller index would mean that the end sits on none of them.
    ASSERT_GE(hook, 1);
    EXPECT_DOUBLE_EQ(l->foot[end]->loc->x, b->hooks(hook)->x);
    EXPECT_DOUBLE_EQ(l->foot[end]->loc->y, b->hooks(hook)->y);
  }
};

}  // namespace

TEST_F(DiagramLinks, TheFactoryMakesLinksWhateverTheLetterCase) {
  // The class code is tried in capitals, small letters and a mixture, as all must lead to the same
  // class.
  for (const char* code : {"LINK", "link", "Link"}) {
    Ref<trovLink> l = cast<trovLink>(topo->newAnyObject(make<pClassID>(code)));
    ASSERT_TRUE(l) << code;
    // The factory gives no number; the link gets one when it is placed on the page, as checked
    // below.
    EXPECT_FALSE(l->pID());
    EXPECT_EQ(l->linkStyleName->text, "straight");
  }
  Ref<trovLink> placed = trovLink::create(topo, make<bPoint>(10, 10));
  topo->placeNewObject(ev, placed);
  EXPECT_EQ(undoText(), "Add a connector");
  EXPECT_TRUE(placed->pID());
  EXPECT_DOUBLE_EQ(placed->xyFoot[0]->x, 10) << "a link keeps its geometry";
}

TEST_F(DiagramLinks, AReopenedPageAttachesTheEndsByNumberBeforeFindingTheTitleBox) {
  Ref<trovBox> a = box(100, 100, "Sun");
  Ref<trovBox> b = box(400, 100, "Earth");
  Ref<qelNote> note = topo->noteCreate(ev, 250, 300);
  topo->contentObjectInsert(note, -1);
  Ref<trovBox> gone = box(250, 400, "Gone");
  Ref<trovLink> both = join(a, b);
  Ref<trovLink> toNote = freeLink(120, 120, 250, 300);
  // Writes the numbers without attaching anything, to get a file in which the second end names a
  // note.
  toNote->linkedObjectRefID = {numberOf(a), note->privID->no};
  Ref<trovLink> toGone = join(a, gone);
  topo->boxTitleDefine(b);
  // [12, 15]: only the two box numbers, as an older page stores them.
  Ref<trovLink> shortList = freeLink(110, 100, 390, 100);
  // Numbers alone again, with no references. The stored list is cut down to these two entries once
  // the store has been read back.
  shortList->linkedObjectRefID = {numberOf(a), numberOf(b)};
  // Taken before the box leaves the page, to compare with what the link still names afterwards.
  const Integer goneNumber = numberOf(gone);
  // A bare removal that leaves the link's number as it is. Delete, Cut and Clear go another way
  // and free the ends, as a later test shows.
  topo->contentObjectRemove(gone);

  Ref<ddDepot> store = reopenedStore();
  ASSERT_TRUE(store);
  // The record is changed in the store after reading and before the page is built from it, so the
  // page meets the short list as if it came from the file.
  topoTest::Diagrams::recordOf(store, shortList->privID->no)
      ->setAt("LINKEDOBJREFID", Variant(topoLinksArray(std::vector<Integer>{numberOf(a), numberOf(b)})));
  Ref<trovTopoView> page = pageOf(store, topo->privID->no);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->currentTitleBox);
  // The title is also stored as a number, and the reopened page must have turned it into the right
  // box.
  EXPECT_EQ(numberOf(page->currentTitleBox), numberOf(b));

  Ref<trovLink> l = linkNumbered(page, both->privID->no);
  ASSERT_TRUE(l);
  EXPECT_EQ(numberOf(l->linkedObjectRef[0]), numberOf(a));
  EXPECT_EQ(numberOf(l->linkedObjectRef[1]), numberOf(b));
  expectOnHook(l, 0, l->linkedObjectRef[0]);
  expectOnHook(l, 1, l->linkedObjectRef[1]);

  Ref<trovLink> n = linkNumbered(page, toNote->privID->no);
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->linkedObjectRef[0]);
  EXPECT_FALSE(n->linkedObjectRef[1]) << "a note holds no link end";
  // The end's number is cleared and not just left unattached, so the note is forgotten at the next
  // save.
  EXPECT_EQ(n->linkedObjectRefID[1], 0);

  Ref<trovLink> g = linkNumbered(page, toGone->privID->no);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->linkedObjectRef[1]);
  EXPECT_EQ(g->linkedObjectRefID[1], goneNumber) << "a missing box keeps its number";

  Ref<trovLink> s = linkNumbered(page, shortList->privID->no);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->linkedObjectRef[0] && s->linkedObjectRef[1]);
  EXPECT_EQ(s->automaticShortDistMode, 0) << "manual placement";
  EXPECT_EQ(s->spatialSensibility, 0) << "the horizontal test first";

  // The next save writes 0 for the note and the same number for the missing box.
  Ref<ddDepot> again = storedValues::storeOf(storedValues::fileOf(store));
  // Second trip through a file: the store the page has worked on is written and read back, to see
  // what loading has changed in the records.
  ASSERT_TRUE(again);
  auto ids = [&](const Ref<trovLink>& link) {
    return topoTest::Diagrams::recordOf(again, link->privID->no)->at("LINKEDOBJREFID").objectAs<ddArray>();
  };
  EXPECT_EQ(ids(n)->a(1, -1), 0);
  EXPECT_EQ(ids(g)->a(1, -1), goneNumber);
  EXPECT_EQ(ids(l)->a(0, -1), numberOf(a));
}

TEST_F(DiagramLinks, FindingBoxesByNumberGivesWhatComparingEveryLinkWithEveryObjectGives) {
  // A fixed seed gives the same random numbers on each run, so a failing round can be repeated.
  // The remainder is taken directly because the standard's distributions may differ between
  // libraries.
  std::mt19937 random(20261217);
  for (Integer mode : {0, 1}) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(std::to_string(mode) + " round " + std::to_string(round));
      Ref<trovTopoView> page = newPage();
      // box and freeLink build on topo, so it must point to the new page before anything is made.
      topo = page;
      const std::vector<String> styles = {"rect", "ellipse", "decision", "underline", "flower"};
      std::vector<Integer> numbers;
      for (int i = 0; i < 12; ++i) {
        Ref<trovBox> b = box(double(random() % 800), double(random() % 600), "B", styles[random() % 5]);
        // About one box in four has no hooks, so that ends placed at a fraction of the box are
        // compared as well as ends on hooks.
        if (random() % 4 == 0) b->surfaceHook = true;
        numbers.push_back(numberOf(b));
      }
      Ref<qelNote> note = page->noteCreate(ev, 50, 50);
      page->contentObjectInsert(note, -1);
      // The pool of numbers holds more than boxes: the note's number, 0 for a free end and 99999
      // for a box that is not there.
      numbers.push_back(note->privID->no);
      numbers.push_back(0);
      numbers.push_back(99999);
      for (int i = 0; i < 15; ++i) {
        Ref<trovLink> l = freeLink(double(random() % 800), double(random() % 600), double(random() % 800),
                                   double(random() % 600), random() % 2 ? "straight" : "curve");
        l->automaticShortDistMode = mode;
        l->spatialSensibility = Integer(random() % 2);
        // Each end draws its number by itself, so both may fall on the same box.
        l->linkedObjectRefID = {numbers[random() % numbers.size()], numbers[random() % numbers.size()]};
        // Link 3 names itself as the holder of its first end, which must not attach.
        if (i == 3) l->linkedObjectRefID[0] = l->privID->no;
      }
      // Two stores read from the same file: a page works on the very points its store holds.
      Ref<ddDepot> store = reopenedStore();
      Ref<ddDepot> twin = reopenedStore();
      ASSERT_TRUE(store && twin);
      Ref<trovTopoView> fast = trovTopoView::create(store->toID(Variant(page->privID->no)));
      // The same page read by the plain class: the two differ in the re-attachment method alone,
      // so any difference below comes from there.
      Ref<trovTopoView> plain =
          trovTopoView::create<plainReattachTopo>(twin->toID(Variant(page->privID->no)));
      ASSERT_EQ(fast->content().objects()->spList.size(), plain->content().objects()->spList.size());
      for (size_t i = 0; i < fast->content().objects()->spList.size(); ++i) {
        auto a = cast<trovLink>(fast->content().objects()->spList[i]);
        auto b = cast<trovLink>(plain->content().objects()->spList[i]);
        // Boxes and the note are skipped, since the re-attachment places links.
        if (!a) continue;
        ASSERT_TRUE(b);
        for (size_t e = 0; e < 2; ++e) {
          // The two pages hold separate objects, so the boxes are compared by number and not by
          // reference.
          EXPECT_EQ(numberOf(a->linkedObjectRef[e]), numberOf(b->linkedObjectRef[e])) << i;
          EXPECT_EQ(a->linkedObjectRefID[e], b->linkedObjectRefID[e]) << i;
          EXPECT_EQ(a->foot[e]->hookIndex, b->foot[e]->hookIndex) << i;
          EXPECT_DOUBLE_EQ(a->foot[e]->loc->x, b->foot[e]->loc->x) << i;
          EXPECT_DOUBLE_EQ(a->foot[e]->loc->y, b->foot[e]->loc->y) << i;
          EXPECT_DOUBLE_EQ(a->pCentLoc[e]->x, b->pCentLoc[e]->x) << i;
          EXPECT_EQ(a->fleche[e]->polygon, b->fleche[e]->polygon) << i;
          // Only curves make their handles.
          ASSERT_EQ(bool(a->hPointHandle[e]), bool(b->hPointHandle[e])) << i;
          if (a->hPointHandle[e]) {
            EXPECT_DOUBLE_EQ(a->hPointHandle[e]->loc->x, b->hPointHandle[e]->loc->x) << i;
            EXPECT_DOUBLE_EQ(a->hPointHandle[e]->loc->y, b->hPointHandle[e]->loc->y) << i;
          }
        }
        EXPECT_EQ(a->spatialConfig, b->spatialConfig) << i;
        // What is drawn from the ends: the line, the heads, the label and the bounds.
        EXPECT_EQ(a->linkLine->polygon, b->linkLine->polygon) << i;
        EXPECT_DOUBLE_EQ(a->loc->x, b->loc->x) << i;
        EXPECT_DOUBLE_EQ(a->loc->y, b->loc->y) << i;
        EXPECT_DOUBLE_EQ(a->myEditor->loc->x, b->myEditor->loc->x) << i;
        EXPECT_DOUBLE_EQ(a->myEditor->loc->y, b->myEditor->loc->y) << i;
        // Runs through the four accessors of the bounds as member pointers, to compare place and
        // size alike.
        for (auto side : {&bRect::x, &bRect::y, &bRect::w, &bRect::h})
          EXPECT_DOUBLE_EQ(((*a->bounds).*side)(), ((*b->bounds).*side)()) << i;
      }
    }
  }
}

TEST_F(DiagramLinks, CopiesGoOntoTheCopiesOfTheirBoxesAndEndsLeftBehindAreFree) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 200, "B");
  Ref<trovLink> l = join(a, b);
  auto clip = make<bClipboard>();

  // Both boxes and the link, copied and pasted.
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);
  ASSERT_TRUE(topo->clipPaste(ev, clip));
  // uBound is the last index, not the count: the originals are at 0 to 2 and the copies at 3 to 5,
  // in the order selected.
  ASSERT_EQ(topo->content().objects()->uBound(), 5);
  auto pa = cast<trovBox>(topo->content().objects()->spList[3]);
  auto pb = cast<trovBox>(topo->content().objects()->spList[4]);
  auto pl = cast<trovLink>(topo->content().objects()->spList[5]);
  ASSERT_TRUE(pa && pb && pl);
  expectOnHook(pl, 0, pa);
  expectOnHook(pl, 1, pb);
  EXPECT_EQ(l->linkedObjectRef[0].get(), a.get()) << "the original keeps its boxes";

  // The link alone: both ends free where the copy lands.
  selectOnly({l});
  // Copying onto the same clipboard replaces the three objects held before.
  topo->clipCopy(ev, clip);
  ASSERT_TRUE(topo->clipPaste(ev, clip));
  auto alone = cast<trovLink>(topo->content().objects()->spList.back());
  ASSERT_TRUE(alone);
  // Boxes A and B are still on the page, and yet the pasted link must not attach to them: its ends
  // go to copies or stay free.
  EXPECT_FALSE(alone->linkedObjectRef[0]);
  EXPECT_FALSE(alone->linkedObjectRef[1]);

  // A box and the link duplicated without the other box.
  selectOnly({a, l});
  ASSERT_TRUE(topo->clipDuplicate(ev));
  // The box and the link are the two newest objects, with the link last.
  auto da = cast<trovBox>(topo->content().objects()->spList[topo->content().objects()->spList.size() - 2]);
  auto dl = cast<trovLink>(topo->content().objects()->spList.back());
  ASSERT_TRUE(da && dl);
  EXPECT_EQ(dl->linkedObjectRef[0].get(), da.get());
  // B was not duplicated, so this end is free and does not go to the original B.
  EXPECT_FALSE(dl->linkedObjectRef[1]);
}

TEST_F(DiagramLinks, EachPasteGivesTheObjectsAsCopiedLaidOutWhereTheyLandAndIsUndoneAlone) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 200, "B", "ellipse");
  Ref<trovLink> l = join(a, b);
  l->linkStyleName->text = "curve";
  l->updateLineStyle();
  l->recalcIntern(true);
  // Without at least one arrow head, the checks on the heads of the pasted links would have
  // nothing to test.
  ASSERT_TRUE(l->arrowStyle[0] || l->arrowStyle[1]);
  auto clip = make<bClipboard>();
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);
  // What the sources become after the copy is not on the clipboard.
  write(a, "Changed");
  // Moved far off after the copy. A paste that read the source instead of the clipboard would show
  // up by the text, the place or the link style.
  a->moveTo(700, 600);
  l->linkStyleName->text = "straight";
  l->updateLineStyle();

  auto paste = [&] { return pasteBoxesAndLink(topo, ev, clip); };
  // A box laid out where it is: as a copy of it laid out at every step and moved there.
  auto expectLaidOut = [](const Ref<trovBox>& pasted) {
    // The copy is moved to where the pasted box already is, so its layout is worked out afresh
    // there. A pasted box whose layout had been put off or left stale would differ from it.
    Ref<trovBox> eager = cast<trovBox>(pasted->clone());
    ASSERT_TRUE(eager);
    eager->moveTo(pasted->loc->x, pasted->loc->y);
    EXPECT_EQ(pasted->bounds->x(), eager->bounds->x());
    EXPECT_EQ(pasted->bounds->y(), eager->bounds->y());
    EXPECT_EQ(pasted->bounds->w(), eager->bounds->w());
    EXPECT_EQ(pasted->bounds->h(), eager->bounds->h());
    EXPECT_EQ(pasted->boxShape->polygon, eager->boxShape->polygon);
    // Equal counts are required before the loop indexes both lists.
    ASSERT_EQ(pasted->PRIVhooks.size(), eager->PRIVhooks.size());
    // Starts at 1, the number of the first hook.
    for (size_t k = 1; k < pasted->PRIVhooks.size(); ++k) {
      EXPECT_EQ(pasted->PRIVhooks[k]->x, eager->PRIVhooks[k]->x);
      EXPECT_EQ(pasted->PRIVhooks[k]->y, eager->PRIVhooks[k]->y);
    }
  };
  // Both pastes come from the one clipboard with nothing in between, the first being finished
  // before the second begins.
  const Pasted first = paste(), second = paste();
  for (const Pasted* p : {&first, &second}) {
    ASSERT_TRUE(p->a && p->b && p->l);
    EXPECT_EQ(p->a->myEditor->text(), "A");
    EXPECT_EQ(p->b->myEditor->text(), "B");
    EXPECT_EQ(p->l->linkStyleName->text, "curve");
    // The style itself must be the curve, not just its name.
    EXPECT_EQ(p->l->linkStyle, globTopoStyle::getLinkStyle("curve"));
    EXPECT_NE(p->a->loc->x, 700.0);
    expectLaidOut(p->a);
    expectLaidOut(p->b);
    expectOnHook(p->l, 0, p->a);
    expectOnHook(p->l, 1, p->b);
    // The link drawn where it lies, its heads included.
    EXPECT_GT(p->l->linkLine->polygon.size(), 5u);
    EXPECT_DOUBLE_EQ(p->l->xyFoot[1]->x, p->l->foot[1]->loc->x);
    for (size_t e = 0; e < 2; ++e) {
      EXPECT_EQ(p->l->arrowStyle[e], l->arrowStyle[e]);
      if (p->l->arrowStyle[e]) {
        EXPECT_FALSE(p->l->fleche[e]->line.empty());
      }
    }
  }
  // Two pastes, two sets of objects of their own.
  EXPECT_NE(first.a, second.a);
  // The texts need their own sources too, or editing one pasted box would change the other.
  EXPECT_NE(first.a->myEditor->src, second.a->myEditor->src);
  EXPECT_NE(first.l->foot[0], second.l->foot[0]);
  write(first.a, "Edited");
  EXPECT_EQ(second.a->myEditor->text(), "A");

  // Undoing the second paste takes its objects alone away; a paste after it is again the copy as made.
  undos::doUndo(ev);
  // Three originals and three pastes had given nine objects; with the second paste undone six are
  // left, the last at index 5 being the first paste's link.
  ASSERT_EQ(topo->content().objects()->uBound(), 5);
  EXPECT_EQ(topo->content().objects()->spList.back(), Ref<uiSprite>(first.l));
  // Undo takes away the second paste and leaves the later edit in the first one alone.
  EXPECT_EQ(first.a->myEditor->text(), "Edited");
  expectOnHook(first.l, 0, first.a);
  const Pasted third = paste();
  ASSERT_TRUE(third.a);
  EXPECT_EQ(third.a->myEditor->text(), "A");
  expectLaidOut(third.a);
  expectOnHook(third.l, 1, third.b);
}

// A pasted object's paint style is the one its record stores, so that a colour chosen for it is saved; the
// source's, the clipboard's and the pasted one's are three styles with colours of their own.
TEST_F(DiagramLinks, APastedObjectsPaintStyleIsTheOneItsRecordStores) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 200, "B");
  Ref<trovLink> l = join(a, b);
  // A colour and a line size set on purpose, so that a paste falling back to default styles would
  // be noticed.
  a->paintInfo->fillColor->c = Color(0x336699);
  l->paintInfo->lineSize = 3;
  auto clip = make<bClipboard>();
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);
  const Pasted p = pasteBoxesAndLink(topo, ev, clip);
  ASSERT_TRUE(p.a && p.l);
  // The clipboard holds the objects in the order selected, so index 0 is its own copy of box A.
  const Ref<qelObject> kept = clip->cObj[0].objectAs<qelObject>();
  ASSERT_TRUE(kept);
  for (const Ref<qelObject>& o : std::vector<Ref<qelObject>>{p.a, p.l}) {
    const Ref<pPaintStyle> stored = o->stuff->at("PAINTSTYLE").objectAs<pPaintStyle>();
    ASSERT_TRUE(stored);
    // The same object and not an equal one: a colour set on the live style then reaches the record
    // without any copying.
    EXPECT_EQ(stored.get(), o->paintInfo.get());
  }
  EXPECT_EQ(p.a->paintInfo->fillColor->c, Color(0x336699));
  EXPECT_EQ(p.l->paintInfo->lineSize, 3);
  EXPECT_NE(p.a->paintInfo.get(), a->paintInfo.get());
  EXPECT_NE(p.a->paintInfo.get(), kept->paintInfo.get());
  // The colour is an object of its own inside the style. Two separate styles sharing one colour
  // would still change together.
  EXPECT_NE(p.a->paintInfo->fillColor.get(), kept->paintInfo->fillColor.get());
  // Writes through the pasted box and then reads the other two, which must keep the old colour.
  p.a->paintInfo->fillColor->c = Color(0xFF0000);
  EXPECT_EQ(kept->paintInfo->fillColor->c, Color(0x336699));
  EXPECT_EQ(a->paintInfo->fillColor->c, Color(0x336699));
}

// A pasted text's least size is the one its record stores, with the height of its source's; the source's,
// the clipboard's and the pasted one's are three points, so that a least height set on the pasted text is
// saved with it and reaches neither the clipboard nor the source.
TEST_F(DiagramLinks, APastedTextsLeastSizeIsTheOneItsRecordStoresAndItsOwn) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 200, "B");
  Ref<trovLink> l = join(a, b);
  // Different heights for box and link, so that one mistaken for the other shows.
  a->myEditor->setHeightMinimum(30);
  l->myEditor->setHeightMinimum(18);
  auto clip = make<bClipboard>();
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);
  const Pasted p = pasteBoxesAndLink(topo, ev, clip);
  ASSERT_TRUE(p.a && p.l);
  const Ref<trovBox> keptBox = clip->cObj[0].objectAs<trovBox>();
  const Ref<trovLink> keptLink = clip->cObj[2].objectAs<trovLink>();
  ASSERT_TRUE(keptBox && keptLink);
  // Puts the box and the link through the same checks: the pasted text, the clipboard's copy of it
  // and the source it was copied from.
  struct Case {
    const char* name;
    Ref<qelObject> pasted;
    Ref<qelTextObjectPart> text, kept, source;
    Integer height;
  };
  const std::vector<Case> cases = {{"box", p.a, p.a->myEditor, keptBox->myEditor, a->myEditor, 30},
                                   {"link", p.l, p.l->myEditor, keptLink->myEditor, l->myEditor, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<pPoint> stored = c.pasted->stuff->at("TEXT_MINDIM").objectAs<pPoint>();
    ASSERT_TRUE(stored);
    // Again the same object in the record and in the text, here the point that holds the least
    // size.
    EXPECT_EQ(stored.get(), c.text->minDim.get());
    EXPECT_EQ(c.text->heightMinimum(), c.height);
    EXPECT_NE(c.text->minDim.get(), c.kept->minDim.get());
    EXPECT_NE(c.text->minDim.get(), c.source->minDim.get());
    // The box goes from 30 to 70 and the link from 18 to 58. The stored point shows the new height
    // at once, while the clipboard and the source keep the old one.
    c.text->setHeightMinimum(c.height + 40);
    EXPECT_EQ(stored->y, c.height + 40);
    EXPECT_EQ(c.kept->heightMinimum(), c.height);
    EXPECT_EQ(c.source->heightMinimum(), c.height);
  }
  // The next paste again takes the heights as they were copied.
  const Pasted next = pasteBoxesAndLink(topo, ev, clip);
  ASSERT_TRUE(next.a && next.l);
  EXPECT_EQ(next.a->myEditor->heightMinimum(), 30);
  EXPECT_EQ(next.l->myEditor->heightMinimum(), 18);
}

TEST_F(DiagramLinks, ChangingPastedObjectsNeverChangesWhatTheClipboardHolds) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 200, "B");
  Ref<trovLink> l = join(a, b);
  l->linkStyleName->text = "curve";
  l->updateLineStyle();
  l->recalcIntern(true);
  auto clip = make<bClipboard>();
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);

  auto paste = [&] { return pasteBoxesAndLink(topo, ev, clip); };
  // What a paste gives, to compare the next pastes with: texts, styles, sizes and where the link's end
  // lies on its box.
  struct Look {
    // Holds plain values, not references to the pasted objects, so that it stays as it was when
    // those are changed. The link's end is kept as a distance from box A, because pastes need not
    // land in the same place.
    String textA, textB, linkStyle;
    double lineA, lineL, widthA, footX, footY;
  };
  auto lookOf = [](const Pasted& p) {
    return Look{p.a->myEditor->text(),
                p.b->myEditor->text(),
                p.l->linkStyleName->text,
                p.a->paintInfo->lineSize,
                p.l->paintInfo->lineSize,
                p.a->bounds->w(),
                p.l->foot[0]->loc->x - p.a->loc->x,
                p.l->foot[0]->loc->y - p.a->loc->y};
  };
  auto expectSame = [](const Look& got, const Look& want) {
    EXPECT_EQ(got.textA, want.textA);
    EXPECT_EQ(got.textB, want.textB);
    EXPECT_EQ(got.linkStyle, want.linkStyle);
    EXPECT_EQ(got.lineA, want.lineA);
    EXPECT_EQ(got.lineL, want.lineL);
    // Distances are compared with a small tolerance, since they are differences of coordinates
    // that vary from paste to paste.
    EXPECT_NEAR(got.widthA, want.widthA, 1e-9);
    EXPECT_NEAR(got.footX, want.footX, 1e-9);
    EXPECT_NEAR(got.footY, want.footY, 1e-9);
  };
  // Each change made to the objects of a paste, which the clipboard must not see.
  const std::vector<std::pair<const char*, std::function<void(const Pasted&)>>> changes = {
      {"text", [&](const Pasted& p) { write(p.a, "A much longer text than before"); }},
      {"place",
       [&](const Pasted& p) {
         p.a->moveTo(900, 700);
         // Moving the box does not by itself settle its links here, so they are put back on it by
         // this call.
         topo->adjustBoxLinkPos(p.a, true);
       }},
      {"line size",
       [&](const Pasted& p) {
         p.a->paintInfo->lineSize = 7;
         p.l->paintInfo->lineSize = 5;
       }},
      {"link style",
       [&](const Pasted& p) {
         p.l->linkStyleName->text = "straight";
         p.l->updateLineStyle();
         p.l->recalcIntern(true);
       }},
      {"link end",
       [&](const Pasted& p) {
         p.l->foot[0]->moveTo(p.a->loc->x + 3, p.a->loc->y + 40);
         // The end is moved and then let go, so the change touches both the place of the end and
         // its tie to the box.
         p.l->footDetach(0);
       }},
  };
  // The look of an untouched paste is the measure for all later ones.
  const Pasted first = paste();
  ASSERT_TRUE(first.a && first.b && first.l);
  const Look asCopied = lookOf(first);
  EXPECT_EQ(asCopied.textA, "A");
  // Each change is made on a fresh paste, and a further paste is then compared, so a leak into the
  // clipboard shows in the very round that caused it.
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const Pasted changed = paste();
    ASSERT_TRUE(changed.a && changed.b && changed.l);
    expectSame(lookOf(changed), asCopied);
    change(changed);
    // The next paste is again the objects as they were copied, on boxes of their own.
    const Pasted next = paste();
    ASSERT_TRUE(next.a && next.l);
    expectSame(lookOf(next), asCopied);
    EXPECT_EQ(next.l->linkedObjectRef[0].get(), next.a.get());
    EXPECT_EQ(next.l->linkedObjectRef[1].get(), next.b.get());
    // The clipboard's copies share no part with what was pasted from them.
    for (const Variant& held : clip->cObj) {
      // The looks might agree by chance, so the parts are also compared by identity: style, place,
      // text source, bounds, link ends and style name.
      auto o = held.objectAs<qelObject>();
      ASSERT_TRUE(o);
      // Both the paste that was changed and the one after it are checked against what is held.
      for (const Pasted* p : {&changed, &next}) {
        EXPECT_NE(o.get(), static_cast<qelObject*>(p->a.get()));
        EXPECT_NE(o->paintInfo, p->a->paintInfo);
        EXPECT_NE(o->paintInfo, p->l->paintInfo);
        EXPECT_NE(o->loc, p->a->loc);
        if (auto heldBox = cast<trovBox>(o)) {
          EXPECT_NE(heldBox->myEditor->src, p->a->myEditor->src);
          EXPECT_NE(heldBox->bounds, p->a->bounds);
        }
        if (auto heldLink = cast<trovLink>(o)) {
          EXPECT_NE(heldLink->foot[0], p->l->foot[0]);
          EXPECT_NE(heldLink->foot[0]->loc, p->l->foot[0]->loc);
          EXPECT_NE(heldLink->linkStyleName, p->l->linkStyleName);
        }
      }
    }
  }
}

TEST_F(DiagramLinks, APastedEndOnABoxWithoutHooksKeepsItsPlaceOnTheBox) {
  Ref<trovBox> a = box(200, 200, "Surface");
  a->surfaceHook = true;
  Ref<trovBox> b = box(600, 400, "Other");
  // The first end begins at (180, 195) on a box placed at (200, 200), so it lies off the middle
  // both across and down.
  Ref<trovLink> l = freeLink(180, 195, 600, 400);
  l->footAttach(0, a);
  l->footAttach(1, b);
  l->recalcIntern(true);
  // With surfaceHook set the box has no hooks, and the end is kept as a fraction of the box
  // instead.
  ASSERT_FALSE(a->hasHooks());
  const double fx = l->pCentLoc[0]->x, fy = l->pCentLoc[0]->y;
  // A lost fraction that fell back to the middle could not be told from a kept one if the end lay
  // there from the start.
  ASSERT_FALSE(fx == 0.5 && fy == 0.5) << "the end lies off the middle of its box";

  auto clip = make<bClipboard>();
  selectOnly({a, b, l});
  topo->clipCopy(ev, clip);
  const Pasted pasted = pasteBoxesAndLink(topo, ev, clip);
  const Ref<trovBox>& pa = pasted.a;
  const Ref<trovLink>& pl = pasted.l;
  ASSERT_TRUE(pa && pl);
  ASSERT_EQ(pl->linkedObjectRef[0].get(), pa.get());
  EXPECT_NEAR(pl->pCentLoc[0]->x, fx, 1e-9);
  EXPECT_NEAR(pl->pCentLoc[0]->y, fy, 1e-9);
  // Where the end lies on the box follows the box when it moves without a new snap.
  pa->moveTo(pa->loc->x + 50, pa->loc->y + 30);
  // With false the end must keep its fraction. If the fraction across were 0.25 and the box 80
  // wide, the end would lie 20 from the left side, wherever the box goes.
  topo->adjustBoxLinkPos(pa, false);
  const Ref<bRect> r = pa->getBounds();
  EXPECT_NEAR(pl->foot[0]->loc->x, r->x() + fx * r->w(), 1e-6);
  EXPECT_NEAR(pl->foot[0]->loc->y, r->y() + fy * r->h(), 1e-6);
}

TEST_F(DiagramLinks, ACopiedPageTakesTheCopyOfTheTitleBoxButAPastedTitleBoxIsNoTitle) {
  // Made first, so that the title is the second object; a copy that just took the first box as
  // title would fail.
  box(100, 100, "Other");
  Ref<trovBox> title = box(300, 100, "Title");
  topo->boxTitleDefine(title);

  auto extracted = make<qelList>();
  // Content leaves one page through a list and enters the next from it. This is the way of a whole
  // page copied, and unlike a paste it carries the title along.
  topo->cloneExtractContent(extracted);
  Ref<trovTopoView> copy = newPage();
  copy->cloneAbsorbContent(extracted);
  ASSERT_EQ(copy->content().objects()->uBound(), 1);
  ASSERT_TRUE(copy->currentTitleBox);
  EXPECT_EQ(copy->currentTitleBox.get(), copy->content().objects()->spList[1].get());
  EXPECT_EQ(copy->myTitle(), "Title");
  // The number stored must be that of the copy's own box, the one the new page refers to.
  EXPECT_EQ(topoTest::Diagrams::titleStored(copy), numberOf(copy->currentTitleBox));

  auto clip = make<bClipboard>();
  selectOnly({title});
  topo->clipCopy(ev, clip);
  ASSERT_TRUE(topo->clipPaste(ev, clip));
  // The pasted box is a copy of the title, but the page keeps the title it had.
  EXPECT_EQ(topo->currentTitleBox.get(), title.get());
}

// A box leaving the page by Delete, Cut or Clear frees the ends of its links where they are, in the same
// undo step: the links no longer name it, alive or saved; undoing brings the box back with its ends.
TEST_F(DiagramLinks, RemovingABoxFreesItsLinkEndsAndUndoingAttachesThemAgain) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovBox> c = box(250, 350, "C");
  // B holds the second end of one link and the first end of the other, so both sides are tested.
  Ref<trovLink> ab = join(a, b);
  Ref<trovLink> bc = join(b, c);
  // Remembered because undo has to bring back the same hooks, not just any hook of the box.
  const Integer hookAB = ab->foot[1]->hookIndex, hookBC = bc->foot[0]->hookIndex;
  const XYpair endAB{ab->foot[1]->loc->x, ab->foot[1]->loc->y},
      endBC{bc->foot[0]->loc->x, bc->foot[0]->loc->y};
  // Saves and reopens the page and reads the two numbers from the link found there. The pair of -1
  // stands for a link not found and equals none of the expected pairs, as a free end is 0.
  auto storedEnds = [&](const Ref<trovLink>& l) {
    Ref<trovTopoView> saved = reopen(topo);
    Ref<trovLink> again = saved ? linkNumbered(saved, l->privID->no) : nullptr;
    return again ? std::pair<Integer, Integer>{again->linkedObjectRefID[0], again->linkedObjectRefID[1]}
                 : std::pair<Integer, Integer>{-1, -1};
  };
  auto expectFree = [&] {
    EXPECT_FALSE(ab->linkedObjectRef[1]);
    EXPECT_FALSE(bc->linkedObjectRef[0]);
    EXPECT_EQ(ab->linkedObjectRef[0], a);
    EXPECT_EQ(bc->linkedObjectRef[1], c);
    // Free where they were.
    EXPECT_DOUBLE_EQ(ab->foot[1]->loc->x, endAB.x);
    // The end does not jump when its box goes; it keeps the coordinates of the hook it sat on.
    EXPECT_DOUBLE_EQ(ab->foot[1]->loc->y, endAB.y);
    EXPECT_DOUBLE_EQ(bc->foot[0]->loc->x, endBC.x);
    EXPECT_DOUBLE_EQ(bc->foot[0]->loc->y, endBC.y);
    EXPECT_EQ(storedEnds(ab), (std::pair<Integer, Integer>{numberOf(a), 0}));
    EXPECT_EQ(storedEnds(bc), (std::pair<Integer, Integer>{0, numberOf(c)}));
  };
  auto expectAttached = [&] {
    // Checks the place as well as the tie: both ends must lie on their hooks again.
    expectOnHook(ab, 1, b);
    expectOnHook(bc, 0, b);
    EXPECT_EQ(ab->foot[1]->hookIndex, hookAB);
    EXPECT_EQ(bc->foot[0]->hookIndex, hookBC);
    EXPECT_EQ(storedEnds(ab), (std::pair<Integer, Integer>{numberOf(a), numberOf(b)}));
    EXPECT_EQ(storedEnds(bc), (std::pair<Integer, Integer>{numberOf(b), numberOf(c)}));
  };
  struct Case {
    const char* what;
    std::function<void()> remove;
  };
  // Character 8 is the backspace. The three ways must all free the ends within the step that
  // removes the box.
  const Case cases[] = {
      {"Delete", [&] { topo->keyDown(ev, String(1, char(8))); }},
      {"Clear", [&] { topo->clipClear(ev); }},
      {"Cut", [&] { topo->clipCut(ev, make<bClipboard>()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const size_t before = undos()->undoHistory.size();
    selectOnly({b});
    k.remove();
    // has answers with the index of an object, or -1 when it is not on the page.
    ASSERT_EQ(topo->content().objects()->has(b), -1);
    EXPECT_EQ(undos()->undoHistory.size(), before + 1) << "one step";
    expectFree();
    undo();
    ASSERT_GE(topo->content().objects()->has(b), 0);
    expectAttached();
    // Redo must free the ends again by itself, as no command runs this time.
    redo();
    expectFree();
    // Also prepares the next case, which expects the box on the page with both links attached.
    undo();
    expectAttached();
  }

  // Removed with one of its links, the box frees the other link alone; both come back together.
  selectOnly({b, ab});
  topo->clipClear(ev);
  // bc stays on the page and must not name a box that has gone, so its end is freed. ab leaves
  // together with the box and may go on naming it.
  EXPECT_FALSE(bc->linkedObjectRef[0]);
  EXPECT_EQ(ab->linkedObjectRef[1], b) << "a link removed with the box keeps its ends";
  undo();
  expectAttached();
}

TEST_F(DiagramLinks, UndoingAnEndMovedFromOneBoxToAnotherPutsItBackAndRedoAgain) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovBox> c = box(250, 350, "C");
  Ref<trovLink> l = join(c, a);
  // C and B both lie away from A, so returning the end to A is not enough: it must also take the
  // hook it had.
  const Integer hookOnA = l->foot[1]->hookIndex;

  auto record = make<undoLink>(Ref<undoABLE>(topo));
  // The snapshot must be taken before the end moves, since it is the state that undo returns to.
  record->snapThis(l);
  // Added while the link is still unchanged, so the state for redo cannot come from this moment;
  // it has to be taken when the step is undone.
  undos::doAdd(ev, record);
  l->foot[1]->moveTo(b->loc->x, b->loc->y);
  l->footAttach(1, b);
  // Settles the end on a hook of B; until then it lies at the box's own location.
  l->recalcIntern(true);
  expectOnHook(l, 1, b);
  EXPECT_EQ(undoText(), "") << "the record has no name";

  undo();
  expectOnHook(l, 1, a);
  EXPECT_EQ(l->foot[1]->hookIndex, hookOnA);
  redo();
  expectOnHook(l, 1, b);

  // A style applied to the link afterwards leaves the end where it is.
  selectOnly({l});
  auto colour = make<someParams>();
  // A style that leaves the outline of the boxes alone, applied after undo and redo. The link must
  // be placed from its present box, not from one remembered earlier.
  colour->setValue(Variant("drawColor"), Variant(Color(0xCC2200)));
  topo->styleApply(ev, colour);
  expectOnHook(l, 1, b);
}

TEST_F(DiagramLinks, UndoingAnEndOnAHooklessBoxPutsItBackWhereItWasAndLeavesTheEditorOpen) {
  Ref<trovBox> a = box(200, 200, "Surface");
  a->surfaceHook = true;
  Ref<trovBox> other = box(500, 200, "Editing");
  Ref<trovLink> l = freeLink(180, 195, 450, 400);
  l->footAttach(0, a);
  l->recalcIntern(true);
  const double x = l->foot[0]->loc->x, y = l->foot[0]->loc->y;

  // Opens the text of another box, which has nothing to do with the link; undoing the link must
  // not close it.
  topo->openEditor(ev, other, true, false);
  ASSERT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(other->myEditor.get()));
  auto record = make<undoLink>(Ref<undoABLE>(topo));
  record->snapThis(l);
  undos::doAdd(ev, record);
  // The end moves from (180, 195) to (215, 205) and stays attached to the same box, so undo has
  // the place on the box to restore and not the tie.
  l->foot[0]->moveTo(215, 205);
  l->recalcIntern(true);
  // The move must have had an effect, or the undo checks would pass without any undo.
  ASSERT_NE(l->foot[0]->loc->x, x);

  undo();
  EXPECT_NEAR(l->foot[0]->loc->x, x, 1e-9);
  EXPECT_NEAR(l->foot[0]->loc->y, y, 1e-9);
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(other->myEditor.get()))
      << "the editor stays open";
}

TEST_F(DiagramLinks, UndoingABoxDragBringsItsEndsBackAndFreesTheEndItsDropTook) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovLink> l = join(a, b);
  Ref<trovLink> loose = freeLink(600, 300, 700, 400);
  // The loose end lies at (600, 300), exactly where box A will be dropped.
  const double looseX = loose->foot[0]->loc->x, looseY = loose->foot[0]->loc->y;
  const double endX = l->foot[0]->loc->x, endY = l->foot[0]->loc->y;

  selectOnly({a});
  topo->toolSelectDragBegin(ev, a);
  // The distance from the start is 500 across and 200 down, which takes A from (100, 100) to (600,
  // 300).
  topo->toolSelectDragDuring(ev, make<bPoint>(100, 100), make<bPoint>(600, 300), 500, 200, a);
  topo->adjustBoxLinkPos(a, false);
  // The drop takes the free end it covers.
  loose->footAttach(0, a);
  // Done before the drag ends, so that the loose end's new tie becomes part of the same step as
  // the move.
  loose->recalcIntern(true);
  topo->toolSelectDragEnd(ev);
  ASSERT_DOUBLE_EQ(a->loc->x, 600);
  expectOnHook(l, 0, a);

  undo();
  EXPECT_DOUBLE_EQ(a->loc->x, 100);
  EXPECT_NEAR(l->foot[0]->loc->x, endX, 1e-9);
  EXPECT_NEAR(l->foot[0]->loc->y, endY, 1e-9);
  // One undo has to move the box back, bring its own link along and let go of the end taken by the
  // drop, which then lies where it was before.
  EXPECT_FALSE(loose->linkedObjectRef[0]) << "freed again";
  EXPECT_DOUBLE_EQ(loose->foot[0]->loc->x, looseX);
  EXPECT_DOUBLE_EQ(loose->foot[0]->loc->y, looseY);
  redo();
  EXPECT_DOUBLE_EQ(a->loc->x, 600);
  // After redo both links are on A: the one it had and the one its drop took.
  expectOnHook(loose, 0, a);
  expectOnHook(l, 0, a);
}

TEST_F(DiagramLinks, HostileLinkRecordsOpenDrawAndSaveWithoutHarm) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> twin = box(300, 100, "Twin");
  Ref<trovLink> one = join(a, twin);
  Ref<trovLink> many = join(a, twin);
  Ref<trovLink> self = freeLink(10, 10, 50, 50);
  Ref<trovLink> far = freeLink(10, 10, 50, 50);
  Ref<trovLink> noCurve = freeLink(10, 10, 50, 50, "curve");
  Ref<ddDepot> store = reopenedStore();
  ASSERT_TRUE(store);
  // Gives an object's record in the store that was read back, so that the damage is done to the
  // data and the live page stays as it was.
  auto rec = [&](const Ref<qelObject>& o) { return topoTest::Diagrams::recordOf(store, o->privID->no); };
  rec(one)->setAt("LINKEDOBJREFID", Variant(topoLinksArray(std::vector<Integer>{numberOf(a)})));
  // A list of 100,000 numbers where two ends are expected; the next line instead gives a link its
  // own number as holder.
  rec(many)->setAt("LINKEDOBJREFID", Variant(topoLinksArray(std::vector<Integer>(100000, numberOf(a)))));
  rec(self)->setAt("LINKEDOBJREFID", Variant(topoLinksArray(std::vector<Integer>{self->privID->no, 0})));
  // One coordinate is huge and the other is not a number, which is equal to nothing, not even
  // itself, so plain comparisons with it are false.
  rec(far)->setAt("POSFOOT0", Variant(make<pPoint>(1e300, std::numeric_limits<double>::quiet_NaN())));
  // An empty value takes the place of the curve's handle point, though the link's style is a
  // curve.
  rec(noCurve)->setAt("POSCURVE0", Variant());
  // A second box under the number of the first.
  Ref<ddStuff> page = topoTest::Diagrams::recordOf(store, topo->privID->no);
  Ref<ddArray> list = page->at("CONTENT").objectAs<ddArray>();
  ASSERT_TRUE(list);
  // The content list now names box A twice.
  list->append(numberOf(a));

  Ref<trovTopoView> opened = pageOf(store, topo->privID->no);
  ASSERT_TRUE(opened);
  Ref<trovLink> s = linkNumbered(opened, self->privID->no);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->linkedObjectRef[0]) << "a link holds no link end";
  Ref<Picture> pic = Picture::create(400, 300, 32);
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  // Drawing uses the positions worked out from the damaged records, so opening the page alone
  // would not be enough of a test.
  opened->drawVisible(ev, g, nullptr);
  // The damaged page must still give a file.
  EXPECT_FALSE(storedValues::fileOf(store).empty());
}

TEST_F(DiagramLinks, AStyleOnSeveralBoxesPutsEachOfTheirLinksBackOnItsHooksAndItsUndoToo) {
  Ref<trovBox> a = box(100, 100, "A");
  Ref<trovBox> b = box(400, 100, "B");
  Ref<trovBox> c = box(250, 350, "C");
  Ref<trovBox> d = box(600, 350, "D");
  // A chain of links from A to D. With A and B selected, ab has both boxes restyled, bc one of
  // them and cd neither.
  Ref<trovLink> ab = join(a, b);
  Ref<trovLink> bc = join(b, c);
  Ref<trovLink> cd = join(c, d);
  const double cdx = cd->foot[0]->loc->x, cdy = cd->foot[0]->loc->y;
  const double abx = ab->foot[0]->loc->x, aby = ab->foot[0]->loc->y;

  struct Case {
    const char* key;
    Variant value;
  };
  // A text size of 40 and an ellipse for a box style both change the outline, and with it the
  // places of the hooks.
  for (const Case& k : {Case{"size", Variant(Integer(40))}, Case{"boxStyleName", Variant("ellipse")}}) {
    SCOPED_TRACE(k.key);
    selectOnly({a, b});
    auto style = make<someParams>();
    style->setValue(Variant(k.key), k.value);
    topo->styleApply(ev, style);
    // The end must have moved in x or in y. Had the outline stayed the same, finding the end on
    // its hook would say nothing about re-placing it.
    EXPECT_FALSE(ab->foot[0]->loc->x == abx && ab->foot[0]->loc->y == aby) << "the box changed its outline";
    expectOnHook(ab, 0, a);
    expectOnHook(ab, 1, b);
    expectOnHook(bc, 0, b);
    expectOnHook(bc, 1, c);
    // Compared exactly, as a link with no restyled box should not be touched at all.
    EXPECT_EQ(cd->foot[0]->loc->x, cdx);
    EXPECT_EQ(cd->foot[0]->loc->y, cdy);

    undo();
    expectOnHook(ab, 0, a);
    expectOnHook(ab, 1, b);
    expectOnHook(bc, 0, b);
    // Being on a hook is not enough after undo: the end must be where it was at first, which is
    // also where the next case starts.
    EXPECT_DOUBLE_EQ(ab->foot[0]->loc->x, abx);
    EXPECT_DOUBLE_EQ(ab->foot[0]->loc->y, aby);
  }
}
