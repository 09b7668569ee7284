// The page-view layer: the page's own buttons in the window toolbar, the header of its text export and the
// walk from note to note.
#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "foundation/traceCapture.h"
#include "framework/documents/chromeSupport.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/plixView.h"
#include "platform/FileType.h"
#include "platform/Strings.h"

using namespace chromeTest;

namespace {
// A page kind that makes its button list from given entries, or answers as told.
class buttonedPage : public plixView {
 public:
  std::vector<Ref<uiSprite>> entries;
  bool answer = true;
  bool leaveNil = false;
  Integer made = 0;
  bool createMyButtons(const Ref<uiEvent>&) override {
    ++made;
    if (!answer) return false;
    if (leaveNil) return true;
    myButtons = make<uiList>();
    for (const auto& e : entries) myButtons->addBlindly(e);
    return true;
  }
};

class storyDocument : public qelDocument {};

Ref<btnTool> button(const String& picture) {
  return make<btnTool>(nullptr, "tool", picture, true, false, nullptr);
}

// The left edge of a button, in its group.
Integer leftOf(const Ref<btnTool>& b) {
  return b->loc->xi() - b->width / 2;
}

class PageLayer : public Chrome {
 protected:
  PageLayer() {
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    plixView::storyInfo = nullptr;
  }

  template <class V = plixView>
  Ref<V> page() {
    return qelView::createKind<V>(depot->asIDsystem());
  }
  // The members of the toolbar's tool group after its fixed part.
  std::vector<Ref<uiSprite>> installed() const {
    std::vector<Ref<uiSprite>> out;
    const auto& g = chrome->toolboxGroup;
    for (Integer i = g->fixedPartTot + 1; i <= g->uBound(); ++i) out.push_back(g->get(i));
    return out;
  }
};
}  // namespace

TEST_F(PageLayer, EnteringAPageTwiceKeepsOneSetOfItsButtons) {
  auto p = page<buttonedPage>();
  auto a = button("mode TEXT"), b = button("mode PAN");
  // Anything that is not a tool button stands for a gap between groups.
  p->entries = {a, make<uiSprite>(), b};
  canvas->theWorld = p;
  const Integer fixedEnd = chrome->toolboxGroup->fixedPartX;
  p->viewEntering(ev);
  p->viewEntering(ev);
  EXPECT_EQ(p->made, 1);
  EXPECT_EQ(installed(), (std::vector<Ref<uiSprite>>{a, b}));
  EXPECT_EQ(leftOf(a), fixedEnd);
  // -2 after a, the 16-pixel gap and its -2.
  EXPECT_EQ(leftOf(b), fixedEnd + a->width - 2 + winFactory::spaceBetweenTools - 2);
  EXPECT_TRUE(canvas->redrawNeeded || p->redrawNeeded);

  // Another page's buttons take their place; the chrome's own stay.
  auto q = page<buttonedPage>();
  auto c = button("mode SELECT");
  q->entries = {c};
  canvas->theWorld = q;
  q->viewEntering(ev);
  EXPECT_EQ(installed(), (std::vector<Ref<uiSprite>>{c}));
  EXPECT_EQ(leftOf(c), fixedEnd);
  EXPECT_EQ(chrome->toolboxGroup->fixedPartTot, 1);
  // And back: the first page's same objects again.
  canvas->theWorld = p;
  p->viewEntering(ev);
  EXPECT_EQ(installed(), (std::vector<Ref<uiSprite>>{a, b}));
}

TEST_F(PageLayer, APageWithoutAButtonListInstallsNothing) {
  auto first = page<buttonedPage>();
  auto a = button("mode TEXT");
  first->entries = {a};
  first->viewEntering(ev);
  TraceCapture trace;
  struct Case {
    bool answer;
    bool leaveNil;
    bool traced;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, true, true}}) {
    auto p = page<buttonedPage>();
    p->answer = c.answer;
    p->leaveNil = c.leaveNil;
    p->setCodeOfView("qIDX");
    p->viewEntering(ev);
    EXPECT_EQ(installed(), (std::vector<Ref<uiSprite>>{a})) << c.answer;
    EXPECT_FALSE(p->myButtons);
    EXPECT_EQ(trace.has("THIS VIEW DOESN'T HAVE A MYBUTTONS LIST!! (qIDX)"), c.traced) << c.answer;
  }
  // The layer's own list is empty: the variable part is cleared.
  auto plain = page();
  plain->viewEntering(ev);
  ASSERT_TRUE(plain->myButtons);
  EXPECT_TRUE(installed().empty());
  // A window without chrome: nothing to install into, nothing breaks.
  canvas->theInterface = nullptr;
  auto more = page<buttonedPage>();
  more->entries = {button("mode PAN")};
  more->viewEntering(ev);
  EXPECT_EQ(more->made, 1);
}

TEST_F(PageLayer, TheTextExportHeaderHasTheStoryTitleAuthorAndPageName) {
  auto doc = qelDocument::createWindowless<storyDocument>(Integer(1));
  window->theDocument = doc;
  auto p = page();
  p->PRIVnameOfView = "Photosynthesis";
  const String& n = EndOfLine();
  std::vector<String> asked;
  struct Case {
    const char* what;
    std::function<Variant(const String& tag)> answer;
    String title, author;
  };
  const std::vector<Case> cases = {
      {"a story",
       [](const String& tag) { return Variant(sameText(tag, "tplTit") ? "The Tide" : "Ana Lima"); },
       "The Tide", "Ana Lima"},
      // A document without a project card answers the tags themselves: they never show.
      {"no project card", [](const String& tag) { return Variant(tag); }, "", ""},
      {"no story", [](const String&) { return Variant(); }, "", ""},
  };
  for (const Case& c : cases) {
    plixView::storyInfo = [&](const Ref<qelDocument>& d, const String& tag, bool placeholder) {
      EXPECT_EQ(d, Ref<qelDocument>(doc));
      EXPECT_TRUE(placeholder);
      asked.push_back(tag);
      return c.answer(tag);
    };
    const String story = c.title.empty() && c.author.empty() ? String() : c.title + n + c.author + "\t" + n;
    EXPECT_EQ(p->makeExportTXTHeader(ev), story + "Photosynthesis" + n + n) << c.what;
  }
  EXPECT_EQ(asked, (std::vector<String>{"tplTit", "tplNom", "tplTit", "tplNom", "tplTit", "tplNom"}));
  // Nobody gives stories, or the canvas is in no document window: the text starts with the page's name.
  plixView::storyInfo = nullptr;
  EXPECT_EQ(p->makeExportTXTHeader(ev), "Photosynthesis" + n + n);
  plixView::storyInfo = [](const Ref<qelDocument>&, const String&, bool) { return Variant("X"); };
  auto loose = make<uiCanvas>();
  EXPECT_EQ(p->makeExportTXTHeader(make<uiEvent>(loose)), "Photosynthesis" + n + n);
  loose->cleanUpAfterClose();
}

TEST_F(PageLayer, TheNextNoteFollowsContentOrderWithoutWrappingAround) {
  auto p = page();
  auto other = make<qelObject>();
  auto n1 = qelNote::create(p), n3 = qelNote::create(p), n4 = qelNote::create(p);
  auto elsewhere = qelNote::create(p);
  for (const Ref<qelObject>& o : std::vector<Ref<qelObject>>{make<qelObject>(), n1, other, n3, n4})
    p->contentObjectInsert(o, -1);
  struct Case {
    const char* what;
    Ref<qelObject> after, next;
  };
  const Case cases[] = {
      {"none", nullptr, n1},      {"first note", n1, n3},    {"middle note", n3, n4},
      {"last note", n4, nullptr}, {"not a note", other, n1}, {"a note of no page", elsewhere, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(p->getNextNote(ev, c.after), c.next) << c.what;

  auto bare = page();
  bare->contentObjectInsert(make<qelObject>(), -1);
  for (const Ref<qelObject>& after : {Ref<qelObject>(), other, Ref<qelObject>(n1)})
    EXPECT_FALSE(bare->getNextNote(ev, after));
  EXPECT_FALSE(p->toolWhileModSpecific(ev, theTools::theToolPanning));
}
