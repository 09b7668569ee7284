// Saved places: filling a place from a view, from given values or from another place, and jumping back to it
// through the document's view activation.

#include <gtest/gtest.h>

#include "editing/bEContext.h"
#include "framework/documents/rrContext.h"
#include "framework/view/pageSupport.h"
#include "text/textLocator.h"

using namespace pageTest;

namespace {
// A document of two page views, found by their identifier numbers.
class twoPageDocument : public qelDocument {
 public:
  // SetUp fills this with both test views; an id that is not in here makes viewSelect answer null.
  std::vector<Ref<qelView>> views;
  Ref<qelView> viewSelect(Integer viewID) override {
    for (const auto& v : views)
      if (v->pID() == viewID) return v;
    return nullptr;
  }
};

// Each test starts with the first view current and the three cards on the second, so a jump to the
// second view is visible as a change of currentView and theWorld.
class SavedPlace : public ::testing::Test {
 protected:
  Ref<twoPageDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<qelView> first, second;
  Ref<uiEvent> ev;
  Ref<uiTextEditor> editor;
  std::vector<Ref<Card>> cards;

  // The window and the document are linked both ways before the canvas is taken from the window,
  // and the event is made on that canvas, so a jump given ev can get from the event to this
  // document.
  void SetUp() override {
    doc = qelDocument::createWindowless<twoPageDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = doc;
    doc->setTheWindow(window);
    // The document reaches its window's own canvas.
    canvas = window->theCanvas();
    first = qelView::create(doc->depot->asIDsystem("FIRST"));
    second = qelView::create(doc->depot->asIDsystem("SECOND"));
    doc->views = {first, second};
    doc->currentView = first;
    // The canvas and the document must agree on the shown view from the start, because the tests
    // check both after a jump.
    canvas->theWorld = first;
    ev = make<uiEvent>(canvas);
    for (const char* n : {"a", "b", "c"}) {
      cards.push_back(card(n));
      second->contentObjectInsert(cards.back(), -1);
    }
    editor = textEditor("une phrase");
  }
  void TearDown() override {
    canvas->theWorld = nullptr;
    doc->hasChanged = false;
    window->CloseForQuit();
    winFactory::releaseAll();
  }
  // Only the character position is set; passing null instead of a locator for the end is how the
  // tests ask for a caret.
  static Ref<textLocator> at(Integer ch) {
    auto l = make<textLocator>();
    l->ch = ch;
    return l;
  }
  // Every call makes a new object, so tests can tell a copied context from a shared one by
  // comparing references.
  static Ref<bGContext> zoom(double z, Integer sx, Integer sy) {
    auto c = make<bGContext>();
    c->z = z;
    c->sx = sx;
    c->sy = sy;
    return c;
  }
  // Names come in the order of the selection list, and entries that are not cards are skipped.
  static std::vector<String> selectedNames(const Ref<qelView>& v) {
    std::vector<String> out;
    for (const auto& s : v->content().selection->spList)
      if (auto c = cast<Card>(s)) out.push_back(c->name);
    return out;
  }
};
}  // namespace

TEST_F(SavedPlace, SnappingAViewTakesItsPlaceSelectionAndFocusedEditor) {
  rrContext place;
  place.snapAllViewState(ev, nullptr);
  EXPECT_FALSE(place.viewInfo || place.ctx || place.sel || place.editCtx);

  second->ctx = zoom(1.5, 12, -40);
  // Starting from an empty list makes cards[1] the only selected object.
  second->selectReplace(make<qelList>());
  second->selectAdd(cards[1]);
  place.snapAllViewState(ev, second);
  ASSERT_TRUE(place.viewInfo && place.ctx && place.sel);
  EXPECT_EQ(place.viewInfo->viewID, second->pID());
  EXPECT_EQ(place.viewInfo->pageID, -1);
  EXPECT_DOUBLE_EQ(place.ctx->z, 1.5);
  EXPECT_NE(place.ctx, second->ctx);
  EXPECT_NE(place.sel, second->content().selection);
  // The list object is the place's own, but its entries are the same card references as in the
  // view's selection.
  EXPECT_EQ(place.sel->spList, second->content().selection->spList);
  EXPECT_FALSE(place.editCtx);  // no text editor has the focus

  canvas->activateEditor(ev, editor, false);
  editor->chBegin->setCH(3);
  editor->chEnd->setCH(5);
  // Snapping again into the same place refreshes it; the editor part appears now because the
  // canvas has an active editor, with its range 3 to 5.
  place.snapAllViewState(ev, second);
  ASSERT_TRUE(place.editCtx);
  EXPECT_EQ(place.editCtx->ed, editor);
  EXPECT_EQ(place.editCtx->chBegin->ch, 3);
  EXPECT_EQ(place.editCtx->chEnd->ch, 5);
  // Later changes of the view do not reach the place.
  second->ctx->z = 1;
  EXPECT_DOUBLE_EQ(place.ctx->z, 1.5);
}

TEST_F(SavedPlace, BecomingAnotherPlaceCopiesOnlyItsPresentParts) {
  rrContext mine;
  mine.snapThese(first, zoom(2, 1, 1), make<qelList>(), nullptr);
  // This has to follow snapThese, whose null last argument would clear the text part again.
  mine.snapThisTextLocations(editor, at(4), nullptr);
  auto onlyPair = make<rrContext>();
  onlyPair->snapThese(second, nullptr, nullptr, nullptr);
  // An empty place has no parts to hand over, so the view pair of the first view stays.
  mine.becomes(make<rrContext>());
  EXPECT_EQ(mine.viewInfo->viewID, first->pID());
  auto keptCtx = mine.ctx;
  mine.becomes(onlyPair);
  EXPECT_EQ(mine.viewInfo->viewID, second->pID());
  EXPECT_NE(mine.viewInfo, onlyPair->viewInfo);
  // The source has no zoom, so the very same context object is kept, not a fresh copy of it.
  EXPECT_EQ(mine.ctx, keptCtx);
  EXPECT_DOUBLE_EQ(mine.ctx->z, 2);
  ASSERT_TRUE(mine.sel && mine.editCtx);
  EXPECT_EQ(mine.editCtx->chBegin->ch, 4);
  mine.becomes(nullptr);
  EXPECT_EQ(mine.viewInfo->viewID, second->pID());
}

TEST_F(SavedPlace, SnappingPiecesClearsWhatIsNotGiven) {
  rrContext place;
  auto list = make<qelList>();
  list->add(cards[0]);
  place.snapThese(second, zoom(1, 0, 0), list, make<bEContext>(editor));
  ASSERT_TRUE(place.sel && place.editCtx);
  EXPECT_NE(place.sel, list);
  // Unlike becomes, where a missing part leaves the old one alone, a null here erases the list and
  // editor part stored just before.
  place.snapThese(second, zoom(0.75, 5, 6), nullptr, nullptr);
  EXPECT_DOUBLE_EQ(place.ctx->z, 0.75);
  EXPECT_FALSE(place.sel);
  EXPECT_FALSE(place.editCtx);
  place.snapThese(nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(place.viewInfo || place.ctx);
}

TEST_F(SavedPlace, JumpingToACaretShowsTheViewFocusesTheEditorAndLeavesTheSelection) {
  second->ctx = zoom(1.25, 30, 40);
  second->selectAdd(cards[2]);
  rrContext place;
  // With neither zoom nor selection stored, the jump has to leave the view's own 1.25 and its
  // selected card "c" as they are.
  place.snapThese(second, nullptr, nullptr, nullptr);
  place.snapThisTextLocations(editor, at(4), nullptr);
  // A null end locator yields an inactive end, which marks a caret and not a range.
  EXPECT_TRUE(place.editCtx->chEnd->inactive);
  // The second round proves that a jump does not use up the place: it starts from the first view
  // again and must give the same result.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    doc->viewChange(ev, first->pID());
    place.jumpNow(ev);
    EXPECT_EQ(doc->currentView, second);
    EXPECT_EQ(canvas->theWorld, second);
    EXPECT_DOUBLE_EQ(second->ctx->z, 1.25);  // its own zoom
    EXPECT_EQ(canvas->theEditor, editor);
    EXPECT_EQ(editor->chBegin->ch, 4);
    EXPECT_TRUE(editor->chEnd->inactive);
    EXPECT_EQ(selectedNames(second), (std::vector<String>{"c"}));
  }
  // Jumping changed nothing of the place.
  EXPECT_EQ(place.editCtx->chBegin->ch, 4);
  EXPECT_FALSE(place.sel);
}

TEST_F(SavedPlace, JumpingToASelectionPutsBackZoomSelectionAndText) {
  rrContext place;
  auto list = make<qelList>();
  list->add(cards[0]);
  list->add(cards[1]);
  place.snapThese(second, zoom(0.875, 7, 8), list, nullptr);
  place.snapThisTextLocations(editor, at(2), at(6));
  // An object that left the page since is not selected again.
  second->contentObjectRemove(cards[1]);
  place.jumpNow(ev);
  EXPECT_EQ(doc->currentView, second);
  EXPECT_DOUBLE_EQ(second->ctx->z, 0.875);
  EXPECT_EQ(selectedNames(second), (std::vector<String>{"a"}));
  EXPECT_EQ(editor->chBegin->ch, 2);
  EXPECT_EQ(editor->chEnd->ch, 6);
  EXPECT_FALSE(editor->chEnd->inactive);
  // The place still lists both cards although only "a" could be selected, so the jump filters what
  // it applies and leaves the stored list whole.
  EXPECT_EQ(place.sel->spList.size(), 2u);
}

TEST_F(SavedPlace, AJumpThatCannotBeMadeChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(rrContext&)> fill;
    bool documentWindow;
  };
  // All cases run on one fixture, so a jump that wrongly succeeded would also disturb the cases
  // after it. Where a zoom is stored it is 3, a value the second view never has otherwise.
  const std::vector<Case> cases = {
      {"no text context", [&](rrContext& p) { p.snapThese(second, zoom(3, 0, 0), nullptr, nullptr); }, true},
      {"no view pair", [&](rrContext& p) { p.snapThisTextLocations(editor, at(1), nullptr); }, true},
      {"a view the document lacks",
       [&](rrContext& p) {
         p.snapThese(second, zoom(3, 0, 0), nullptr, nullptr);
         p.viewInfo->viewID = 999999;
         // The text part is supplied so that the unknown view id is the only thing that stops this
         // jump.
         p.snapThisTextLocations(editor, at(1), nullptr);
       },
       true},
      {"not a document window",
       [&](rrContext& p) {
         p.snapThese(second, zoom(3, 0, 0), nullptr, nullptr);
         p.snapThisTextLocations(editor, at(1), nullptr);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rrContext place;
    c.fill(place);
    Ref<uiEvent> where = ev;
    // This canvas is made on its own and not taken from the document's window, so the event leads
    // to no document.
    if (!c.documentWindow) where = make<uiEvent>(make<uiCanvas>());
    place.jumpNow(where);
    EXPECT_EQ(doc->currentView, first);
    EXPECT_FALSE(canvas->theEditor);
    // The second view may have no context at all; 0.0 then stands for its zoom, which also passes
    // as "not 3".
    EXPECT_NE(second->ctx ? second->ctx->z : 0.0, 3.0);
  }
  // An empty place must return from a null event without touching it.
  rrContext().jumpNow(nullptr);
}
