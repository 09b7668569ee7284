// Which editor of a page has the focus: Tab walking from editor to editor in content order, the editor
// given back on returning to a page, the select tool closing the open editor, the object that answers for
// a part, and the gate of copy, duplicate and clear.

#include <functional>

#include "framework/view/pageSupport.h"

using namespace pageTest;

namespace {
// A page object with a text editor of its own, or none.
class Editable : public Card {
 public:
  using Card::Card;
  Ref<uiTextEditor> editor;
  std::function<void()> onAsked;
  Ref<uiEditor> hasEditor() override {
    if (onAsked) onAsked();
    return editor;
  }
};

class PageFocus : public Pages {
 protected:
  Ref<uiSprite> select = make<uiSprite>();
  Ref<uiSprite> text = make<uiSprite>();
  std::vector<Ref<uiTextEditor>> editors;

  PageFocus() {
    theTools::theToolSelecting = select;
    theTools::theToolEditing = text;
  }
  void SetUp() override {
    Pages::SetUp();
    for (const Ref<uiSprite>& tool : {select, text}) theTools::registerTool(tool, "");
    theTools::setTool(select);
    Beep::resetCount();
  }
  void TearDown() override {
    canvas->activateEditor(ev, nullptr, false);
    Pages::TearDown();
  }
  // Objects in content order: names in capitals have an editor, the others none.
  std::vector<Ref<Editable>> page(const std::vector<String>& names) {
    std::vector<Ref<Editable>> out;
    double x = 0;
    for (const String& n : names) {
      auto e = make<Editable>(n, x, 0);
      x += 30;
      if (Uppercase(n) == n) {
        e->editor = textEditor(n);
        e->editor->resp = e;
        editors.push_back(e->editor);
      }
      view->contentObjectInsert(e, -1);
      out.push_back(e);
    }
    return out;
  }
  bool tab() { return view->keyDown(ev, Chr(9)); }
  // The name of the object whose editor has the focus; "" when none.
  String focused() const {
    auto editor = cast<uiTextEditor>(canvas->theEditor);
    if (!editor) return "";
    auto owner = cast<Card>(editor->resp.lock());
    return owner ? owner->name : "?";
  }
};
}  // namespace

TEST_F(PageFocus, TabWalksTheEditorsInOrderAndWraps) {
  page({"p", "A", "q", "B", "r"});
  std::vector<String> seen;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(tab());
    seen.push_back(focused());
    ASSERT_EQ(view->content().selection->uBound(), 0);
    EXPECT_EQ(cast<Card>(view->content().selection->getBlindly(0))->name, seen.back())
        << "its object alone selected";
    EXPECT_EQ(names().back(), seen.back()) << "and brought to the front";
    EXPECT_EQ(theTools::curTool().get(), text.get());
  }
  // From no editor and no selection the walk starts at the first object.
  EXPECT_EQ(seen, (std::vector<String>{"A", "B", "A", "B", "A"}));
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PageFocus, ShiftTabWalksBackAndWraps) {
  page({"A", "p", "B", "C", "q"});
  ev->shiftDown = true;
  // From no editor the walk starts at the last one; each object Tab opens comes to the front, so the
  // order the walk goes back through changes as Tab's does.
  std::vector<String> seen;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(tab());
    seen.push_back(focused());
    ASSERT_EQ(view->content().selection->uBound(), 0);
    EXPECT_EQ(cast<Card>(view->content().selection->getBlindly(0))->name, seen.back())
        << "its object alone selected";
  }
  EXPECT_EQ(seen, (std::vector<String>{"C", "B"}));
  // Shift+Tab takes back what Tab did.
  for (int i = 0; i < 4; ++i) {
    const String before = focused();
    ev->shiftDown = false;
    tab();
    EXPECT_NE(focused(), before);
    ev->shiftDown = true;
    tab();
    EXPECT_EQ(focused(), before);
  }
  EXPECT_EQ(Beep::count(), 0);
  // A page with one editor: Shift+Tab beeps and stays on it, as Tab does.
  canvas->activateEditor(ev, nullptr, false);
  view->selectClear(ev);
  view->content().objects()->removeAll();
  page({"r", "D"});
  ev->shiftDown = true;
  tab();
  EXPECT_EQ(focused(), "D");
  tab();
  EXPECT_EQ(focused(), "D");
  EXPECT_EQ(Beep::count(), 1);
}

TEST_F(PageFocus, TabWithASelectionOpensThatObjectsOwnEditor) {
  auto objs = page({"A", "B", "C"});
  view->selectAdd(objs[1]);
  EXPECT_TRUE(tab());
  EXPECT_EQ(focused(), "B");
  // A selected object without an editor: its next one with an editor.
  canvas->activateEditor(ev, nullptr, false);
  auto plain = page({"d", "E"});
  view->selectClear(ev);
  view->selectAdd(plain[0]);
  EXPECT_TRUE(tab());
  EXPECT_EQ(focused(), "E");
}

TEST_F(PageFocus, TabWithNowhereToGoBeepsOrClearsTheSelection) {
  struct Case {
    const char* what;
    std::vector<String> objects;
    int beeps;
  };
  const std::vector<Case> cases = {
      {"an empty page", {}, 0},
      {"no object has an editor", {"a", "b", "c"}, 1},
      {"a single object without an editor", {"a"}, 1},
  };
  for (const Case& c : cases) {
    view->contentObjectRemoveMany([&] {
      std::vector<Ref<qelObject>> all;
      for (auto& sp : view->content().objects()->spList) all.push_back(cast<qelObject>(sp));
      return all;
    }());
    auto objs = page(c.objects);
    if (!objs.empty()) view->selectAdd(objs[0]);
    Beep::resetCount();
    EXPECT_FALSE(tab()) << c.what;
    EXPECT_EQ(Beep::count(), c.beeps) << c.what;
    EXPECT_EQ(view->content().selection->uBound(), -1) << c.what;
    EXPECT_FALSE(canvas->theEditor) << c.what;
  }
}

TEST_F(PageFocus, TheOnlyEditableObjectBeepsAndKeepsItsEditor) {
  auto objs = page({"a", "B", "c"});
  view->selectAdd(objs[1]);
  ASSERT_TRUE(tab());
  ASSERT_EQ(focused(), "B");
  Beep::resetCount();
  EXPECT_TRUE(tab());
  EXPECT_EQ(Beep::count(), 1) << "the walk came back to where it started";
  EXPECT_EQ(focused(), "B");
  // The same on a page of that one object.
  view->contentObjectRemove(objs[0]);
  view->contentObjectRemove(objs[2]);
  Beep::resetCount();
  EXPECT_TRUE(tab());
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(focused(), "B");
}

TEST_F(PageFocus, AnEditorOutsideThePageStartsTheWalkOver) {
  page({"a", "B", "C"});
  // Its owner is an object of no page: the walk starts at the first object.
  auto stranger = make<Editable>("X");
  stranger->editor = textEditor("X");
  stranger->editor->resp = stranger;
  stranger->myView = view;
  editors.push_back(stranger->editor);
  canvas->activateEditor(ev, stranger->editor, false);
  ASSERT_EQ(focused(), "X");
  EXPECT_TRUE(tab());
  EXPECT_EQ(focused(), "B");
  // An editor that belongs to no page object: nowhere to go.
  auto loose = textEditor("loose");
  canvas->activateEditor(ev, loose, false);
  EXPECT_FALSE(tab());
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_EQ(view->content().selection->uBound(), -1);
}

TEST_F(PageFocus, TheNextEditorOfTheStartObjectGetsItsOpeningCaret) {
  auto objs = page({"A", "B"});
  Ref<uiEditor> next = view->getNextEditor(ev, nullptr);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.get(), objs[0]->editor.get());
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(objs[0]->editor.get()))
      << "the start object's editor is activated";
  // One found by the walk is handed back without being activated.
  Ref<uiEditor> after = view->getNextEditor(ev, objs[0]->editor);
  EXPECT_EQ(after.get(), objs[1]->editor.get());
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(objs[0]->editor.get()));
}

TEST_F(PageFocus, TheWalkCostsWhatThePageHolds) {
  // A page of plain objects ending with one editable object, Tab from the first: one walk over the page,
  // each object asked once and the page never searched for the object the walk stands on. Counted, not
  // timed.
  struct SearchCounting : qelList {
    mutable Integer searches = 0;
    Integer has(const Ref<uiSprite>& s) const override {
      ++searches;
      return qelList::has(s);
    }
  };
  for (int n : {500, 2000}) {
    SCOPED_TRACE(n);
    canvas->activateEditor(ev, nullptr, false);
    view->selectClear(ev);
    auto counting = make<SearchCounting>();
    view->content().setObjects(counting);
    std::vector<String> names(size_t(n), "p");
    names.push_back("E");
    auto objs = page(names);
    Integer asked = 0;
    for (auto& o : objs) o->onAsked = [&] { ++asked; };
    counting->searches = 0;
    EXPECT_EQ(view->getNextEditor(ev, nullptr).get(), objs.back()->editor.get());
    EXPECT_EQ(asked, n + 1);
    EXPECT_EQ(counting->searches, 0);
    for (auto& o : objs) o->onAsked = nullptr;
  }
}

TEST_F(PageFocus, ReturningToAPageGivesItsEditorBackOnce) {
  auto objs = page({"A"});
  canvas->activateEditor(ev, objs[0]->editor, false);
  view->viewLeaving(ev);
  EXPECT_FALSE(canvas->theEditor);
  EXPECT_TRUE(view->patchLostFocusEditor);
  view->viewEntering(ev);
  EXPECT_EQ(focused(), "A");
  EXPECT_FALSE(view->patchLostFocusEditor);
  canvas->activateEditor(ev, nullptr, false);
  view->gotFocusLostEditor(ev);
  EXPECT_FALSE(canvas->theEditor) << "given back once";
}

TEST_F(PageFocus, ChoosingTheSelectToolClosesTheOpenEditor) {
  auto objs = page({"A"});
  canvas->activateEditor(ev, objs[0]->editor, false);
  view->toolJustChangedByUser(ev, text);
  EXPECT_EQ(focused(), "A") << "the text tool leaves it open";
  view->toolJustChangedByUser(ev, make<uiSprite>());
  EXPECT_EQ(focused(), "A");
  view->toolJustChangedByUser(ev, select);
  EXPECT_FALSE(canvas->theEditor);
}

TEST_F(PageFocus, TheObjectThatAnswersForAPartIsItsNearestContainerOnThePage) {
  auto box = card("box");
  view->contentObjectInsert(box, -1);
  auto part = card("part");
  part->setContainer(box);
  auto inner = card("inner");
  inner->setContainer(part);
  auto loose = card("loose");
  auto looseInner = card("looseInner");
  looseInner->setContainer(loose);
  struct Case {
    const char* what;
    Ref<qelObject> asked;
    Ref<qelObject> expected;
  };
  const std::vector<Case> cases = {
      {"an object of the page", box, box},
      {"its part", part, box},
      {"a part of its part", inner, box},
      {"an object of no page", loose, nullptr},
      {"whose container is on no page", looseInner, nullptr},
      {"nil", nullptr, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(view->respConcerned(c.asked).get(), c.expected.get()) << c.what;
  // Containers that loop back on themselves end the climb.
  auto a = card("a");
  auto b = card("b");
  a->setContainer(b);
  b->setContainer(a);
  EXPECT_FALSE(view->respConcerned(a));
}

TEST_F(PageFocus, CopyDuplicateAndClearPassOnlyWhatMayGoToTheClipboard) {
  auto cards = fill({"A", "B", "C"});
  cards[0]->dontClip = true;
  cards[2]->dontClip = true;
  struct Case {
    const char* what;
    std::vector<size_t> selected;
    Integer expected;
    int beeps;
  };
  const std::vector<Case> cases = {
      {"nothing selected", {}, -1, 0},
      {"one of two refuses: the other answers", {0, 1}, 1, 0},
      {"one that may go", {1}, 0, 0},
      {"only refusing objects", {0, 2}, -1, 1},
  };
  for (const Case& c : cases) {
    view->selectClear(ev);
    for (size_t i : c.selected) view->selectAdd(cards[i]);
    Beep::resetCount();
    EXPECT_EQ(view->clipOK(), c.expected) << c.what;
    EXPECT_EQ(Beep::count(), c.beeps) << c.what;
  }
}

TEST_F(PageFocus, OpeningAnEditorCanLeaveTheToolAlone) {
  auto objs = page({"A", "B"});
  view->openEditor(ev, objs[1], true, false);
  EXPECT_EQ(focused(), "B");
  EXPECT_EQ(theTools::curTool().get(), select.get());
  view->openEditor(ev, objs[0], true, true);
  EXPECT_EQ(focused(), "A");
  EXPECT_EQ(theTools::curTool().get(), text.get());
  // An object without an editor: nothing happens.
  auto plain = card("plain");
  view->contentObjectInsert(plain, -1);
  view->openEditor(ev, plain, true, true);
  EXPECT_EQ(focused(), "A");
}

TEST_F(PageFocus, TabTypedInAnEditorReachesThePageThroughTheCanvas) {
  // Opening the canvas empties its roots: the page goes back in.
  canvas->deliverOpen();
  canvas->theWorld = view;
  page({"A", "b", "C"});
  EXPECT_TRUE(canvas->deliverKey(Chr(9)));
  EXPECT_EQ(focused(), "A");
  canvas->deliverKey(Chr(9));
  EXPECT_EQ(focused(), "C");
  EXPECT_EQ(cast<uiTextEditor>(canvas->theEditor)->src->xtractData("\r"), "C")
      << "no tab typed into the text";
  canvas->deliverKey(Chr(9));
  EXPECT_EQ(focused(), "A");
}
