// The page's object factory, sticky notes placed by the note tool, the default place of a new object, and
// the copying of a page's objects into another list or page.

#include "canvas/ui.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "store/pClassID.h"
#include "store/storedValueSupport.h"

using namespace pageTest;

namespace {

// A page that shows what the copying passes do: the clone table as the pass ends, what content is during
// the pass, and what it is told after absorbing.
class copyingView : public qelView {
 public:
  std::vector<std::pair<String, String>> replaced;  // source name -> clone name, seen at the update
  Ref<qelList> contentDuringUpdate;
  Integer absorbedCalls = 0;
  std::vector<String> absorbed;
  std::vector<Ref<Card>> sources;

  void contentCloneUpdate() override {
    contentDuringUpdate = content().objects();
    for (const Ref<Card>& s : sources) {
      auto c = cast<Card>(content().contentCloneReplace(s));
      replaced.push_back({s->name, c ? c->name : String("-")});
    }
    qelView::contentCloneUpdate();
  }
  void contentPostAbsorbing(const std::vector<Ref<qelObject>>& clones) override {
    ++absorbedCalls;
    for (const auto& c : clones)
      if (auto k = cast<Card>(c)) absorbed.push_back(k->name);
  }
};

class Factory : public Pages {
 protected:
  storedValues::Factories factories;

  void SetUp() override {
    Pages::SetUp();
    globNotes::initGlobNotes();
  }
  void TearDown() override {
    canvas->activateEditor(ev, nullptr, false);
    Pages::TearDown();
  }
  static Ref<qelNote> asNote(const Ref<qelObject>& o) { return cast<qelNote>(o); }
  // A page at zoom 2 scrolled to (-100, -50) whose visible area is 400 x 300 pixels.
  void scrolledAndZoomed() {
    view->ctx->sx = -100;
    view->ctx->sy = -50;
    view->ctx->z = 2;
    view->ctx->wh = make<bPoint>(400, 300);
  }
};

}  // namespace

TEST_F(Factory, TheBaseFactoryKnowsOnlyTheNoteCode) {
  struct Case {
    const char* code;
    bool note;
  };
  for (const Case& c : {Case{"vNOT", true}, Case{"vnot", true}, Case{"dIRC", false}, Case{"mSTK", false}}) {
    SCOPED_TRACE(c.code);
    Ref<qelObject> o = view->newAnyObject(make<pClassID>(c.code));
    Ref<qelNote> n = asNote(o);
    EXPECT_EQ(bool(o), c.note);
    if (n) {
      EXPECT_EQ(n->myView.lock(), view);
      // Made only: neither bound to a record nor on the page.
      EXPECT_FALSE(n->privID);
    }
  }
  EXPECT_FALSE(view->newAnyObject(nullptr));
  EXPECT_EQ(view->content().objects()->uBound(), -1);
}

TEST_F(Factory, TheDefaultPlaceIsTheCentreOfTheVisibleArea) {
  scrolledAndZoomed();
  Ref<bPoint> p = view->getDefaultLocationForObject(ev);
  EXPECT_DOUBLE_EQ(p->x, 150);
  EXPECT_DOUBLE_EQ(p->y, 100);
  // An odd pixel size drops its half pixel before the conversion.
  view->ctx->wh = make<bPoint>(401, 301);
  p = view->getDefaultLocationForObject(ev);
  EXPECT_DOUBLE_EQ(p->x, 150);
  EXPECT_DOUBLE_EQ(p->y, 100);
  // Without a context: half the layer, in whole units, not converted.
  auto bare = make<qelView>();
  bare->width = 401;
  bare->height = 301;
  p = bare->getDefaultLocationForObject(nullptr);
  EXPECT_DOUBLE_EQ(p->x, 200);
  EXPECT_DOUBLE_EQ(p->y, 150);
}

TEST_F(Factory, ANewNoteGoesToTheDefaultPlaceWithOneUndoStep) {
  scrolledAndZoomed();
  Ref<bPoint> p = view->getDefaultLocationForObject(ev);
  Ref<qelNote> note = asNote(view->noteApplyingThere(ev, p->x, p->y));
  ASSERT_TRUE(note);
  EXPECT_DOUBLE_EQ(note->noteLoc->x, 150);
  EXPECT_DOUBLE_EQ(note->noteLoc->y, 100);
  EXPECT_DOUBLE_EQ(note->miniLoc->x, 150);
  EXPECT_DOUBLE_EQ(note->miniLoc->y, 100);
  EXPECT_TRUE(note->maximized);
  EXPECT_TRUE(note->privID) << "an identifier of the page's store";
  // On the page, the only selected object, in front, open for typing with the text tool.
  ASSERT_EQ(view->content().objects()->uBound(), 0);
  EXPECT_EQ(view->content().objects()->getObj(0), Ref<qelObject>(note));
  ASSERT_EQ(view->content().selection->uBound(), 0);
  EXPECT_EQ(view->content().selection->getObj(0), Ref<qelObject>(note));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(note->myEditor));
  EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);
  ASSERT_EQ(undos()->undoHistory.size(), 1u);
  EXPECT_EQ(undoText(), "New Note");

  undo();
  EXPECT_EQ(view->content().objects()->uBound(), -1);
  redo();
  EXPECT_EQ(view->content().objects()->uBound(), 0);
}

TEST_F(Factory, TheNoteToolTurnsTheClickIntoPageUnits) {
  struct Case {
    const char* what;
    bool context;
    double px, py;
    double wx, wy;
  };
  for (const Case& c : {Case{"scrolled and zoomed", true, 200, 150, 150, 100},
                        Case{"without a context", false, 37, 41, 37, 41}}) {
    SCOPED_TRACE(c.what);
    auto page = qelView::create(doc->depot->asIDsystem());
    if (c.context) {
      page->ctx->sx = -100;
      page->ctx->sy = -50;
      page->ctx->z = 2;
    } else {
      page->ctx = nullptr;
    }
    canvas->theWorld = page;
    ev->mousex = c.px;
    ev->mousey = c.py;
    page->noteApplying(ev);
    ASSERT_EQ(page->content().objects()->uBound(), 0);
    Ref<qelNote> note = asNote(page->content().objects()->getObj(0));
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(note->noteLoc->x, c.wx);
    EXPECT_DOUBLE_EQ(note->noteLoc->y, c.wy);
    EXPECT_EQ(undoText(), "New Note");
    canvas->activateEditor(ev, nullptr, false);
    canvas->theWorld = view;
  }
}

TEST_F(Factory, ExtractingClonesThePageIntoTheTargetInOrder) {
  auto page = qelView::createKind<copyingView>(doc->depot->asIDsystem());
  auto target = make<qelList>();
  auto earlier = card("kept");
  target->add(earlier);
  // An empty page leaves the target as it was.
  page->cloneExtractContent(target);
  EXPECT_EQ(namesOf(target), std::vector<String>{"kept"});
  EXPECT_FALSE(page->contentDuringUpdate);

  for (const char* n : {"A", "B", "C"}) {
    auto c = card(n);
    page->sources.push_back(c);
    page->contentObjectInsert(c, -1);
  }
  Ref<qelList> own = page->content().objects();
  page->cloneExtractContent(target);
  EXPECT_EQ(namesOf(target), (std::vector<String>{"kept", "A'", "B'", "C'"}));
  EXPECT_EQ(page->content().objects(), own) << "the page's own list is back";
  EXPECT_EQ(namesOf(own), (std::vector<String>{"A", "B", "C"}));
  EXPECT_EQ(page->contentDuringUpdate, target) << "during the pass the page's content is the target";
  EXPECT_EQ(page->replaced, (std::vector<std::pair<String, String>>{{"A", "A'"}, {"B", "B'"}, {"C", "C'"}}));
  // The clones are in no page's content, and the table is empty after the pass.
  for (Integer i = 1; i <= target->uBound(); ++i) EXPECT_LT(own->has(target->getObj(i)), 0);
  EXPECT_FALSE(page->content().contentCloneReplace(page->sources[0]));
  EXPECT_EQ(page->content().contentCloning->Count(), 0);
}

TEST_F(Factory, AbsorbingInsertsClonesWithoutUndoOrSelection) {
  auto page = qelView::createKind<copyingView>(doc->depot->asIDsystem());
  auto standing = card("S");
  page->contentObjectInsert(standing, -1);
  page->selectAdd(standing);
  const size_t history = undos()->undoHistory.size();

  page->cloneAbsorbContent(make<qelList>());
  EXPECT_EQ(page->absorbedCalls, 0) << "an empty list calls no hook";
  EXPECT_EQ(namesOf(page->content().objects()), std::vector<String>{"S"});

  auto source = make<qelList>();
  for (const char* n : {"A", "B"}) {
    auto c = card(n);
    page->sources.push_back(c);
    source->add(c);
  }
  page->cloneAbsorbContent(source);
  EXPECT_EQ(namesOf(page->content().objects()), (std::vector<String>{"S", "A'", "B'"}));
  EXPECT_EQ(namesOf(source), (std::vector<String>{"A", "B"})) << "the source keeps its objects";
  EXPECT_EQ(page->absorbedCalls, 1);
  EXPECT_EQ(page->absorbed, (std::vector<String>{"A'", "B'"}));
  EXPECT_EQ(page->replaced, (std::vector<std::pair<String, String>>{{"A", "A'"}, {"B", "B'"}}));
  for (Integer i = 1; i <= 2; ++i) {
    Ref<qelObject> clone = page->content().objects()->getObj(i);
    EXPECT_EQ(clone->myView.lock(), Ref<qelView>(page));
    ASSERT_TRUE(clone->privID);
    EXPECT_TRUE(clone->privID->belongsTo(doc->depot.get()));
  }
  EXPECT_EQ(undos()->undoHistory.size(), history);
  ASSERT_EQ(page->content().selection->uBound(), 0);
  EXPECT_EQ(page->content().selection->getObj(0), Ref<qelObject>(standing));
  EXPECT_EQ(page->content().contentCloning->Count(), 0);
}

TEST_F(Factory, ALaterRegistrationOfTheSameSourceReplacesTheEarlierOne) {
  auto a = card("A");
  auto a1 = card("A1");
  auto a2 = card("A2");
  view->contentClonePrepare();
  view->contentCloneRegister(a, a1);
  view->contentCloneRegister(a, a2);
  EXPECT_EQ(view->content().contentCloneReplace(a), Ref<qelObject>(a2));
  EXPECT_EQ(view->content().contentCloning->Count(), 1);
  EXPECT_FALSE(view->content().contentCloneReplace(nullptr));
}
