// The keys of a page view: Return toggles editing, Escape ends editing or clears the selection, Delete
// and Backspace clear the selection with one undo entry, digits and other keys go to the current tool,
// Page Up and Page Down scroll while Home and End do not, space is taken, the developer dumps act only
// while tracing, and the order in which Tab visits the page's objects.

#include "canvas/scrollMetrics.h"
#include "foundation/trace.h"
#include "framework/view/pageSupport.h"
#include "platform/ListBox.h"
#include "platform/Wait.h"

using namespace pageTest;

namespace {
// A page object with a text editor of its own.
class KeyedEditable : public Card {
 public:
  using Card::Card;
  Ref<uiTextEditor> editor;
  Ref<uiEditor> hasEditor() override { return editor; }
};

// A tool that takes the keys it is given and writes them down.
class KeyTool : public uiSprite {
 public:
  bool takes = true;
  std::vector<String> keys;
  bool keyDown(const Ref<uiEvent>&, const String& key) override {
    keys.push_back(key);
    return takes;
  }
};

class PageKeys : public Pages {
 protected:
  Ref<uiSprite> select = make<uiSprite>();
  Ref<uiSprite> text = make<uiSprite>();
  Ref<KeyTool> keyTool = make<KeyTool>();
  std::vector<Ref<KeyedEditable>> editables;

  PageKeys() {
    theTools::theToolSelecting = select;
    theTools::theToolEditing = text;
  }
  void SetUp() override {
    Pages::SetUp();
    for (const Ref<uiSprite>& tool : {select, text, Ref<uiSprite>(keyTool)}) theTools::registerTool(tool, "");
    theTools::setTool(select);
  }
  void TearDown() override {
    canvas->activateEditor(ev, nullptr, false);
    Pages::TearDown();
  }
  Ref<KeyedEditable> editable(const String& name, double x = 0) {
    auto e = make<KeyedEditable>(name, x, 0);
    e->editor = textEditor(name);
    e->editor->resp = e;
    editables.push_back(e);
    view->contentObjectInsert(e, -1);
    return e;
  }
  bool key(Integer code) { return view->keyDown(ev, Chr(code)); }
};

struct Tracing {
  Ref<ListBox> list = make<ListBox>();
  testSupport::Restore<Ref<ListBox>> keep{trace::putplace, list};
  testSupport::Restore<bool> on{trace::PUTTRACEOFF, false};
};
}  // namespace

TEST_F(PageKeys, ReturnTogglesEditingOfTheOneSelectedObject) {
  auto a = editable("A");
  view->selectAdd(a);
  for (Integer code : {13, 10}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(key(code));
    EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(a->editor.get()));
    EXPECT_EQ(theTools::curTool().get(), text.get());
    EXPECT_TRUE(key(code));
    EXPECT_FALSE(canvas->theEditor);
    EXPECT_EQ(theTools::curTool().get(), select.get());
    EXPECT_EQ(view->content().selection->has(a), 0) << "the object stays selected";
  }
}

TEST_F(PageKeys, ReturnIsRefusedWithoutExactlyOneObjectThatHasAnEditor) {
  auto a = editable("A");
  auto b = editable("B", 30);
  auto plain = card("C", 60);
  view->contentObjectInsert(plain, -1);
  struct Case {
    const char* what;
    std::vector<Ref<qelObject>> selected;
  };
  const std::vector<Case> cases = {
      {"nothing selected", {}},
      {"two selected", {a, b}},
      {"one without an editor", {plain}},
  };
  for (const Case& c : cases) {
    view->selectClear(ev);
    for (const auto& o : c.selected) view->selectAdd(o);
    EXPECT_FALSE(key(13)) << c.what;
    EXPECT_FALSE(canvas->theEditor) << c.what;
    EXPECT_EQ(theTools::curTool().get(), select.get()) << c.what;
  }
}

TEST_F(PageKeys, EscapeEndsTheEditingOrClearsTheSelection) {
  auto a = editable("A");
  view->selectAdd(a);
  canvas->activateEditor(ev, a->editor, false);
  theTools::setTool(text);
  EXPECT_TRUE(key(27));
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_EQ(view->content().selection->has(a), 0) << "editing ended, the selection kept";
  EXPECT_EQ(theTools::curTool().get(), select.get());
  theTools::setTool(text);
  EXPECT_TRUE(key(27));
  EXPECT_EQ(view->content().selection->uBound(), -1);
  EXPECT_FALSE(a->isSelected);
  EXPECT_EQ(theTools::curTool().get(), select.get());
}

TEST_F(PageKeys, DeleteAndBackspaceClearTheSelectionWithOneUndoEntry) {
  for (Integer code : {8, 127}) {
    SCOPED_TRACE(code);
    auto cards = fill({"A", "B", "C"});
    view->selectAdd(cards[0]);
    view->selectAdd(cards[2]);
    const size_t before = undos()->undoHistory.size();
    EXPECT_TRUE(key(code));
    EXPECT_EQ(names(), std::vector<String>{"B"});
    EXPECT_EQ(undos()->undoHistory.size(), before + 1);
    EXPECT_EQ(undoText(), "Delete 2 Object(s)");
    // Nothing selected: refused, nothing recorded.
    EXPECT_FALSE(key(code));
    EXPECT_EQ(undos()->undoHistory.size(), before + 1);
    undo();
    EXPECT_EQ(names(), (std::vector<String>{"A", "B", "C"}));
    view->contentObjectRemoveMany({cards.begin(), cards.end()});
  }
}

TEST_F(PageKeys, PageUpAndDownScrollAPageStepWhileHomeAndEndStay) {
  view->width = 600;
  view->height = 1000;
  auto m = make<scrollMetrics>();
  m->scrollerChanged(2000);
  m->worldChanged(-5000, 10000, 0, 100);
  view->viewScrollHelper[1] = m;
  view->ctx->sy = 0;
  for (Integer code : {1, 4}) {
    EXPECT_TRUE(key(code)) << code;
    EXPECT_EQ(view->ctx->sy, 0) << code;
    EXPECT_EQ(view->ctx->sx, 0) << code;
  }
  EXPECT_TRUE(key(12));
  const Integer down = view->ctx->sy;
  EXPECT_LT(down, 0) << "the page moves up: the lower part comes into view";
  EXPECT_TRUE(key(11));
  EXPECT_EQ(view->ctx->sy, 0);
  EXPECT_TRUE(key(11));
  EXPECT_EQ(view->ctx->sy, -down);
}

TEST_F(PageKeys, SpaceIsTakenAndChangesNothing) {
  auto a = editable("A");
  view->selectAdd(a);
  theTools::setTool(keyTool);
  EXPECT_TRUE(key(32));
  EXPECT_TRUE(keyTool->keys.empty());
  EXPECT_EQ(view->content().selection->has(a), 0);
  EXPECT_FALSE(canvas->theEditor);
}

TEST_F(PageKeys, DigitsAndOtherKeysGoToTheCurrentTool) {
  // Digits, arrows, Enter and letters.
  const std::vector<String> keys = {"0", "7", "9", Chr(28), Chr(31), Chr(3), "a", "Z"};
  for (const String& k : keys) {
    theTools::setTool(keyTool);
    keyTool->keys.clear();
    keyTool->takes = true;
    EXPECT_TRUE(view->keyDown(ev, k)) << Asc(k);
    EXPECT_EQ(keyTool->keys, std::vector<String>{k});
    keyTool->takes = false;
    EXPECT_FALSE(view->keyDown(ev, k)) << Asc(k);
    // The standard tools take none of them; nor does the page with no tool at all.
    theTools::setTool(select);
    EXPECT_FALSE(view->keyDown(ev, k)) << Asc(k);
    theTools::privSetTool(0);
    EXPECT_FALSE(view->keyDown(ev, k)) << Asc(k);
  }
}

TEST_F(PageKeys, TheDumpKeysActOnlyWhileTracing) {
  auto cards = fill({"A", "B"});
  view->selectAdd(cards[1]);
  theTools::setTool(keyTool);
  for (const char* k : {".", ":", ";"}) {
    // Tracing off: still taken by the page, and nothing is dumped.
    keyTool->keys.clear();
    keyTool->takes = false;
    {
      Tracing silent;
      trace::PUTTRACEOFF = true;
      const Integer linesBefore = silent.list->RowCount();
      EXPECT_TRUE(view->keyDown(ev, k)) << k;
      EXPECT_EQ(silent.list->RowCount(), linesBefore) << k;
    }
    EXPECT_TRUE(view->keyDown(ev, k)) << "no trace list at all: " << k;
    EXPECT_TRUE(keyTool->keys.empty()) << k;
    Tracing tracing;
    keyTool->keys.clear();
    const Integer linesBefore = tracing.list->RowCount();
    EXPECT_TRUE(view->keyDown(ev, k)) << k;
    EXPECT_TRUE(keyTool->keys.empty()) << k;
    EXPECT_GT(tracing.list->RowCount(), linesBefore) << "the dump goes to the trace: " << k;
  }
  EXPECT_EQ(names(), (std::vector<String>{"A", "B"}));
  EXPECT_EQ(view->content().selection->has(cards[1]), 0);
  EXPECT_TRUE(undos()->undoHistory.empty());
}

TEST_F(PageKeys, TheNextObjectFollowsTheDrawingOrderAndWraps) {
  EXPECT_FALSE(view->getNextObject(ev, nullptr)) << "an empty page";
  auto a = card("A");
  view->contentObjectInsert(a, -1);
  EXPECT_EQ(view->getNextObject(ev, nullptr).get(), a.get());
  EXPECT_FALSE(view->getNextObject(ev, a)) << "the only object of the page";
  auto stranger = card("X");
  EXPECT_EQ(view->getNextObject(ev, stranger).get(), a.get());
  auto more = fill({"B", "C"});
  EXPECT_EQ(view->getNextObject(ev, a).get(), more[0].get());
  EXPECT_EQ(view->getNextObject(ev, more[0]).get(), more[1].get());
  EXPECT_EQ(view->getNextObject(ev, more[1]).get(), a.get()) << "the last wraps to the first";
  EXPECT_EQ(view->getNextObject(ev, stranger).get(), a.get()) << "one not on the page: the first";
  // A change of the order between two calls is followed.
  view->contentObjectReorder(a, 2);
  EXPECT_EQ(view->getNextObject(ev, more[1]).get(), a.get());
  EXPECT_EQ(view->getNextObject(ev, a).get(), more[0].get());
}

TEST_F(PageKeys, KeysReachThePageThroughTheCanvas) {
  auto cards = fill({"A", "B"});
  view->selectAdd(cards[0]);
  // Opening the canvas empties its roots: the page goes back in.
  canvas->deliverOpen();
  canvas->theWorld = view;
  EXPECT_TRUE(canvas->deliverKey(Chr(127)));
  EXPECT_EQ(names(), std::vector<String>{"B"});
  view->selectAdd(cards[1]);
  canvas->deliverKey(Chr(27));
  EXPECT_EQ(view->content().selection->uBound(), -1);
}
