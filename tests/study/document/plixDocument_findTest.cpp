// Find-next on the current page of a workshop document: hits shown in place, the walk from object to
// object, the end back at the first result, and the ways a find gives up.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "editing/uiTextEditor.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/pageSupport.h"
#include "framework/view/qelView.h"
#include "platform/Beep.h"
#include "platform/FileType.h"
#include "platform/Wait.h"
#include "study/document/SearchLocator.h"
#include "study/document/plixDocument.h"
#include "support/testSupport.h"

namespace {

// A page object holding a text editor, or none.
class findBox : public qelObject {
 public:
  Ref<uiTextEditor> ed;
  Ref<uiEditor> hasEditor() override { return ed; }
  Ref<bRect> getBounds() override { return make<bRect>(0, 0, 50, 20); }
};

class findDocument : public plixDocument {
 public:
  Ref<qelView> page;
  void linkStuffCustom() override {
    page = qelView::create(getMeThisID("FIND_PAGE"));
    viewRegister(page, "zfind");
  }
};

class PageFind : public ::testing::Test {
 protected:
  Ref<findDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
  Ref<SearchLocator> cursor = make<SearchLocator>();
  Ref<SearchLocator> end = make<SearchLocator>();

  PageFind() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }
  void SetUp() override {
    doc = qelDocument::createWindowless<findDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = doc;
    doc->privWin = window;
    canvas = window->theCanvas();
    canvas->setBounds(0, 0, 400, 300);
    ev = make<uiEvent>(canvas);
    doc->viewOnlyActivate(ev, 1, -999);
    Wait::setUserCancelled(false);
    Beep::resetCount();
  }
  void TearDown() override {
    Wait::setUserCancelled(false);
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    doc->privWin = nullptr;
    window->CloseForQuit();
    winFactory::releaseAll();
  }
  // One page object per text; an empty text gives an object without editor.
  std::vector<Ref<findBox>> fill(const std::vector<String>& texts) {
    std::vector<Ref<findBox>> out;
    for (const String& t : texts) {
      auto box = make<findBox>();
      if (!t.empty()) {
        box->ed = pageTest::textEditor(t);
        box->ed->resp = box;
      }
      doc->page->contentObjectInsert(box, -1);
      out.push_back(box);
    }
    return out;
  }
  void begin(Integer from) {
    cursor->ch = from;
    doc->findTextBegin(ev, cursor, end);
  }
  bool next(const String& s) { return doc->findTextSearch(ev, s, cursor, end); }
  struct Shown {
    Integer from, to;
    Ref<qelObject> selected;
    bool operator==(const Shown&) const = default;
  };
  // The selection of the editor open on the canvas and the page's only selected object.
  Shown shown() const {
    auto ed = cast<uiTextEditor>(canvas->theEditor);
    Ref<qelObject> sel =
        doc->page->content().selection->uBound() == 0 ? doc->page->content().selection->getObj(0) : nullptr;
    if (!ed) return {0, 0, sel};
    return {ed->chBegin->ch, ed->chEnd->ch, sel};
  }
};

TEST_F(PageFind, HitsFollowEachOtherCaseBlindAndTheFindEndsBackAtItsFirstResult) {
  auto boxes = fill({"abcabc", ""});
  begin(1);
  ASSERT_FALSE(next("ABC"));
  EXPECT_EQ(shown(), (Shown{1, 4, boxes[0]}));
  ASSERT_FALSE(next("ABC"));
  EXPECT_EQ(shown(), (Shown{4, 7, boxes[0]}));
  // Back at the first hit: begun without an editor, it ends with nothing selected and no editor open.
  EXPECT_TRUE(next("ABC"));
  EXPECT_EQ(shown(), (Shown{0, 0, nullptr}));
  EXPECT_EQ(doc->page->content().selection->uBound(), -1);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PageFind, AnObjectAloneOnItsPageHasNoNextObjectSoTheFindBeepsWithoutPuttingTheCaretBack) {
  auto boxes = fill({"abcabc"});
  begin(1);
  ASSERT_FALSE(next("abc"));
  ASSERT_FALSE(next("abc"));
  EXPECT_TRUE(next("abc"));
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(shown(), (Shown{4, 7, boxes[0]}));
}

TEST_F(PageFind, TheNextSearchStartsTwoAfterAHitAndParagraphBreaksCountAsOneCharacter) {
  struct Hit {
    Integer at;
    size_t box;
  };
  struct Case {
    std::vector<String> texts;
    String searched;
    std::vector<Hit> hits;  // then the find ends
  };
  const std::vector<Case> cases = {
      // The second a is not shown: the next search starts at 3.
      {{"aa", ""}, "a", {{1, 0}}},
      {{"ab\rcd", ""}, "cd", {{4, 0}}},
      // The object without editor is passed over; the next object's text is searched from its start.
      {{"xab", "", "ab zab"}, "AB", {{2, 0}, {1, 2}, {5, 2}}},
  };
  for (const Case& c : cases) {
    doc->page->content().objects()->removeAll();
    auto boxes = fill(c.texts);
    canvas->activateEditor(ev, nullptr, false);
    begin(1);
    for (const Hit& h : c.hits) {
      ASSERT_FALSE(next(c.searched)) << c.texts[0];
      EXPECT_EQ(shown(), (Shown{h.at, h.at + Len(c.searched), boxes[h.box]})) << c.texts[0] << " at " << h.at;
    }
    EXPECT_TRUE(next(c.searched)) << c.texts[0];
    EXPECT_EQ(Beep::count(), 0) << c.texts[0];
  }
}
TEST_F(PageFind, AFindBegunInAnOpenEditorPutsItsCaretBackAtTheEnd) {
  auto boxes = fill({"abc abc abc", ""});
  Ref<uiTextEditor> ed = boxes[0]->ed;
  canvas->activateEditor(ev, ed, false);
  ed->chBegin->setCH(5);
  ed->chEnd->setCH(5);
  begin(5);
  ASSERT_FALSE(next("abc"));
  EXPECT_EQ(shown(), (Shown{5, 8, boxes[0]}));
  ASSERT_FALSE(next("abc"));
  EXPECT_EQ(shown(), (Shown{9, 12, boxes[0]}));
  ASSERT_FALSE(next("abc"));
  EXPECT_EQ(shown(), (Shown{1, 4, boxes[0]}));
  EXPECT_TRUE(next("abc"));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(ed));
  EXPECT_EQ(ed->chBegin->ch, 5);
  EXPECT_EQ(ed->chEnd->ch, 5);
  EXPECT_TRUE(ed->chEnd->inactive);
}

TEST_F(PageFind, AFindWithNothingToSearchOrCancelledGivesUp) {
  // No object with a text editor: the begin leaves the places unbound, the search beeps.
  fill({"", ""});
  begin(1);
  EXPECT_FALSE(cursor->editor);
  EXPECT_TRUE(next("a"));
  EXPECT_EQ(Beep::count(), 1);
  // Cancelled: true at once, the selection left as it was, no beep.
  doc->page->content().objects()->removeAll();
  auto boxes = fill({"abc", "abc"});
  begin(1);
  ASSERT_FALSE(next("b"));
  Wait::setUserCancelled(true);
  EXPECT_TRUE(next("b"));
  EXPECT_EQ(shown(), (Shown{2, 3, boxes[0]}));
  EXPECT_EQ(Beep::count(), 1);
}

TEST_F(PageFind, AWalkWhoseEndObjectLeftThePageStopsAfterOneTurn) {
  auto boxes = fill({"abc", "xyz", "xyz"});
  begin(1);
  ASSERT_FALSE(next("abc"));
  doc->page->contentObjectRemove(boxes[0]);
  EXPECT_TRUE(next("abc"));
  EXPECT_EQ(Beep::count(), 1);
}

TEST(SearchLocators, SnapBindsTheEditorToTheObjectThatHandsItOut) {
  auto box = make<findBox>();
  box->ed = pageTest::textEditor("hello");
  box->ed->resp = box;
  box->ed->chBegin->setCH(3);
  auto at = make<SearchLocator>();
  at->pgiNo = 9;
  at->snap(box->ed, box->ed->chBegin);
  EXPECT_EQ(at->editor, box->ed);
  EXPECT_EQ(at->resp, Ref<qelObject>(box));
  EXPECT_EQ(at->ch, 3);
  at->ch = 7;
  at->snap(box->ed);
  EXPECT_EQ(at->ch, 7);
  EXPECT_EQ(at->pgiNo, 9);
}

}  // namespace
