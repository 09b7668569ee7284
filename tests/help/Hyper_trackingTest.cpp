// Page links kept right while an index page copies pages: a link between copied pages points at the
// copies, a link to a page left behind keeps its destination, a copy held by the clipboard waits for the
// page pasted from it, and nothing is gathered outside an index page's copying.

#include <gtest/gtest.h>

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
    sub = cast<trovGroupView>(cast<trovViewObject>(top->content->getObjBlindly(0))->cocoonedView);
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
    for (const Ref<uiSprite>& s : o->cocoonedView->content->spList)
      if (auto note = cast<qelNote>(s))
        for (const Ref<paragObj>& p : note->myEditor->src->chops)
          for (const Ref<textString>& r : p->tString)
            if (auto l = cast<hyperString>(r)) out.push_back(l->dest);
    return out;
  }
  static Ref<trovViewObject> row(const Ref<trovGroupView>& index, Integer i) {
    return cast<trovViewObject>(index->content->getObjBlindly(i));
  }
  void show(const Ref<qelView>& v) { d->viewActivate(v->pID(), nullptr, nullptr, nullptr); }
  static String id(const Ref<trovViewObject>& o) { return Str(o->cocoonedView->pID()); }
  void select(const Ref<trovGroupView>& index, const std::vector<Ref<trovViewObject>>& pages) {
    index->selectClear(ev);
    for (const auto& p : pages) index->selectAdd(p);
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
