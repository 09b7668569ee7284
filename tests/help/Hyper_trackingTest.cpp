// Page links kept right while an index page copies pages: a link between copied pages points at the
// copies, a link to a page left behind keeps its destination, a copy held by the clipboard waits for the
// page pasted from it, and nothing is gathered outside an index page's copying.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "editing/bClipboard.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "help/Hyper.h"
#include "hyperSupport.h"
#include "platform/Strings.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/textObj.h"

using namespace studyDocumentTest;

namespace {

class LinkTracking : public StudyDocuments {
 protected:
  hyperTest::LinkLayer links;
  Ref<trovDocument> d;
  Ref<trovGroupView> top;
  Ref<trovGroupView> sub;
  Ref<uiEvent> ev;

  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    top = d->AllGroupView;
    sub = cast<trovGroupView>(cast<trovViewObject>(top->content().objects()->getObjBlindly(0))->cocoonedView);
    ev = eventOf(d);
  }
  Ref<trovViewObject> page(const Ref<trovGroupView>& index, const String& kind = "dIRC") {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    return o;
  }
  // A note on the page holding one link of that mode.
  static void link(const Ref<trovViewObject>& from, const String& dest, Integer mode = 1) {
    Ref<trovView> view = from->cocoonedView;
    Ref<qelNote> note = view->noteCreate(nullptr, 10, 10);
    auto t = make<textObj>();
    t->addQuickTxt(t->addPrep(nullptr), make<hyperString>(mode, dest, "see", nullptr));
    note->myEditor->src->becomesWith(t);
    view->contentObjectInsert(note, -1);
  }
  // The destinations of the page's links, in order.
  static std::vector<String> destinations(const Ref<trovViewObject>& o) {
    std::vector<String> out;
    if (!o || !o->cocoonedView) return out;
    for (const Ref<uiSprite>& s : o->cocoonedView->content().objects()->spList)
      if (auto note = cast<qelNote>(s))
        for (const Ref<paragObj>& p : note->myEditor->src->chops)
          for (const Ref<textString>& r : p->tString)
            if (auto l = cast<hyperString>(r)) out.push_back(l->dest);
    return out;
  }
  static Ref<trovViewObject> row(const Ref<trovGroupView>& index, Integer i) {
    return cast<trovViewObject>(index->content().objects()->getObjBlindly(i));
  }
  void show(const Ref<qelView>& v) { d->viewActivate(v->pID(), nullptr, nullptr, nullptr); }
  static String id(const Ref<trovViewObject>& o) { return Str(o->cocoonedView->pID()); }
  void select(const Ref<trovGroupView>& index, const std::vector<Ref<trovViewObject>>& pages) {
    index->selectClear(ev);
    for (const auto& p : pages) index->selectAdd(p);
  }
  // The rows of the index that are not among the given ones (the index sorts its rows by title).
  static std::vector<Ref<trovViewObject>> rowsBut(const Ref<trovGroupView>& index,
                                                  const std::vector<Ref<trovViewObject>>& known) {
    std::vector<Ref<trovViewObject>> out;
    for (Integer i = 0; i <= index->content().objects()->uBound(); ++i)
      if (auto o = row(index, i); std::find(known.begin(), known.end(), o) == known.end()) out.push_back(o);
    return out;
  }
  static std::vector<Ref<trovViewObject>> rows(const Ref<trovGroupView>& index) { return rowsBut(index, {}); }
  // The new row that holds a link (the copy of the linking page) and the one that holds none.
  static std::pair<Ref<trovViewObject>, Ref<trovViewObject>> linkingAndLinked(
      const std::vector<Ref<trovViewObject>>& two) {
    if (two.size() != 2) return {};
    return destinations(two[0]).empty() ? std::pair{two[1], two[0]} : std::pair{two[0], two[1]};
  }
};

}  // namespace

TEST(LinkDestinations, TheFirstElementIsReadAndReplacedWhole) {
  struct Case {
    String dest;
    Integer id;
    String with7;
  } cases[] = {
      {"-57#2;20,-140,1.5;-9", -57, "7;20,-140,1.5;-9"},
      {"-57", -57, "7"},
      {"-57;", -57, "7;"},
      {"Révision/Chapitre", 0, "7"},
      {";0,0,1", 0, "7;0,0,1"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hyper::hyperStringExtractID(c.dest), c.id) << c.dest;
    EXPECT_EQ(Hyper::hyperStringIncrustID(7, c.dest), c.with7) << c.dest;
  }
}

TEST_F(LinkTracking, NothingIsGatheredWhileNoIndexCopies) {
  auto a = page(sub), b = page(sub);
  link(a, id(b));
  Ref<qelObject> copy = a->clone();
  auto run = make<hyperString>(1, id(b), "see", nullptr);
  run->clone();
  EXPECT_TRUE(Hyper::linkClones.empty());
  EXPECT_EQ(Hyper::viewClones->Count(), 0);
  // Under tracking only page links are gathered.
  Hyper::hyperTrackingBegin();
  make<hyperString>(3, id(b), "web", nullptr)->clone();
  make<hyperString>(1, id(b), "page", nullptr)->clone();
  EXPECT_EQ(Hyper::linkClones.size(), 1u);
  Hyper::hyperTrackingResolve();
  EXPECT_TRUE(Hyper::linkClones.empty());
  EXPECT_FALSE(Hyper::trackCloningActive);
}

TEST_F(LinkTracking, ADuplicatedLinkPointsAtTheDuplicatedPageAndOnlyThere) {
  auto a = page(sub), b = page(sub), c = page(sub);
  // A links to B with a page part, context and object, and to C, which is not duplicated.
  link(a, id(b) + "#2;0,-40,1;17");
  link(a, id(c) + ";5,5,2");
  link(a, id(b), 3);
  show(sub);
  select(sub, {a, b});
  sub->clipDuplicate(ev);
  auto [a2, b2] = linkingAndLinked(rowsBut(sub, {a, b, c}));
  ASSERT_TRUE(a2 && b2 && a2->cocoonedView && b2->cocoonedView);
  EXPECT_NE(id(b2), id(b));
  // The page part is not carried over; the context and the object stay.
  EXPECT_EQ(destinations(a2), (std::vector<String>{id(b2) + ";0,-40,1;17", id(c) + ";5,5,2", id(b)}));
  EXPECT_EQ(destinations(a), (std::vector<String>{id(b) + "#2;0,-40,1;17", id(c) + ";5,5,2", id(b)}));
  EXPECT_FALSE(Hyper::trackCloningActive);
  EXPECT_EQ(Hyper::trackCloningDeep, 0);
}

TEST_F(LinkTracking, EachPasteOfCopiedPagesPointsAtItsOwnCopies) {
  auto a = page(sub), b = page(sub);
  link(a, id(b));
  show(sub);
  select(sub, {a, b});
  auto clip = make<bClipboard>();
  sub->clipCopy(ev, clip);
  // The clipboard's copy keeps its destination and waits for the page pasted from B's copy.
  ASSERT_EQ(clip->cObj.size(), 2u);
  Ref<hyperString> held;
  for (const Variant& v : clip->cObj)
    if (auto o = v.objectAs<trovViewObject>(); o && o->templateToCopy)
      for (const Ref<uiSprite>& s : o->templateToCopy->spList)
        if (auto note = cast<qelNote>(s))
          for (const Ref<paragObj>& p : note->myEditor->src->chops)
            for (const Ref<textString>& r : p->tString)
              if (auto l = cast<hyperString>(r)) held = l;
  ASSERT_TRUE(held);
  EXPECT_EQ(held->dest, id(b));
  EXPECT_TRUE(held->rememberTVO.lock());
  EXPECT_NE(held->rememberTVO.lock(), b);

  std::vector<Ref<trovViewObject>> known = rows(sub);
  for (int paste = 0; paste < 2; ++paste) {
    SCOPED_TRACE(paste);
    sub->clipPaste(ev, clip);
    auto [a2, b2] = linkingAndLinked(rowsBut(sub, known));
    ASSERT_TRUE(a2 && b2 && b2->cocoonedView);
    EXPECT_EQ(destinations(a2), std::vector<String>{id(b2)});
    known = rows(sub);
  }
  EXPECT_EQ(destinations(a), std::vector<String>{id(b)});
  EXPECT_FALSE(Hyper::trackCloningActive);
}

TEST_F(LinkTracking, AnIndexOfLinkedPagesCopiedIntoTheTopIndexKeepsItsLinksInside) {
  auto a = page(sub), b = page(sub);
  link(a, id(b));
  link(b, id(a));
  auto indexRow = row(top, 0);
  show(top);
  select(top, {indexRow});
  auto clip = make<bClipboard>();
  top->clipCopy(ev, clip);
  const std::vector<Ref<trovViewObject>> before = rows(top);
  top->clipPaste(ev, clip);
  const std::vector<Ref<trovViewObject>> added = rowsBut(top, before);
  ASSERT_EQ(added.size(), 1u);
  auto copy = cast<trovGroupView>(added[0]->cocoonedView);
  ASSERT_TRUE(copy);
  auto [a2, b2] = std::pair{row(copy, 0), row(copy, 1)};
  ASSERT_TRUE(a2 && b2 && a2->cocoonedView && b2->cocoonedView);
  EXPECT_NE(id(a2), id(a));
  // Each pasted page links to the other pasted page, whichever order the rows took.
  const bool aFirst = destinations(a2) == std::vector<String>{id(b2)};
  EXPECT_EQ(destinations(aFirst ? a2 : b2), std::vector<String>{id(aFirst ? b2 : a2)});
  EXPECT_EQ(destinations(aFirst ? b2 : a2), std::vector<String>{id(aFirst ? a2 : b2)});
  EXPECT_EQ(destinations(a), std::vector<String>{id(b)});
  EXPECT_EQ(destinations(b), std::vector<String>{id(a)});
  EXPECT_FALSE(Hyper::trackCloningActive);
  EXPECT_EQ(Hyper::trackCloningDeep, 0);
}
