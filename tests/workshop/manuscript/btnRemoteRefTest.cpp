// The saved-place button: its size, its empty place, and where a click takes the place.

#include <gtest/gtest.h>

#include "editing/bEContext.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/globNotes.h"
#include "framework/view/bVContext.h"
#include "study/records/qelFldText.h"
#include "support/testSupport.h"
#include "workshop/manuscript/btnRemoteRef.h"
#include "workshop/manuscript/editSupport.h"
#include "workshop/manuscript/sectionsSupport.h"
#include "workshop/workshopWiring.h"

namespace {

// An owner that keeps what it is handed.
class placeOwner : public uiSprite {
 public:
  Ref<uiSprite> from;
  Ref<rrContext> handed;
  // The place travels as the object inside the command, so the owner unwraps it from there.
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    from = sender;
    handed = command.objectAs<rrContext>();
  }
};

using SavedPlaces = sectionsTest::Window;

TEST_F(SavedPlaces, AButtonIsARoundTWithAnEmptyPlace) {
  // A side of 0 asks for the default, margeHead - 3, which is 14; any other side given here, such
  // as 20, is taken as it is.
  const struct { double side, expected; } cases[] = {{0, double(globNotes::margeHead - 3)}, {20, 20}};
  EXPECT_EQ(globNotes::margeHead - 3, 14);
  for (const auto& c : cases) {
    auto b = make<btnRemoteRef>(nullptr, c.side);
    EXPECT_EQ(b->diametre, c.expected);
    EXPECT_TRUE(b->isRound);
    EXPECT_EQ(b->letter, "t");
    // The place object exists from the start but holds neither a page nor an editor, so callers
    // can fill it without creating it.
    ASSERT_TRUE(b->labas);
    EXPECT_FALSE(b->labas->viewInfo);
    EXPECT_FALSE(b->labas->editCtx);
  }
}

TEST_F(SavedPlaces, WithoutOwnerTheButtonJumpsAndWithOneItHandsThePlaceOver) {
  auto alone = make<btnRemoteRef>(nullptr, 0);
  alone->labas->viewInfo = make<bVContext>(42, 3);
  alone->labas->editCtx = make<bEContext>();
  alone->action(ev, alone, Variant());
  EXPECT_EQ(shower->shown, std::vector<Integer>{42});

  auto owner = make<placeOwner>();
  auto owned = make<btnRemoteRef>(owner, 0);
  owned->labas->viewInfo = make<bVContext>(43, 3);
  owned->labas->editCtx = make<bEContext>();
  owned->action(ev, owned, Variant());
  EXPECT_EQ(owner->handed, owned->labas);
  EXPECT_EQ(owner->from, owned);
  // The list still holds only 42: with an owner the button hands the place over and doesn't jump
  // to page 43 itself.
  EXPECT_EQ(shower->shown, std::vector<Integer>{42});
}

TEST_F(SavedPlaces, APlaceWithoutItsPageOrEditorGoesNowhere) {
  auto b = make<btnRemoteRef>(nullptr, 0);
  // Three incomplete places are tried in turn: one with nothing in it, one with a page but no
  // editor, and no place object at all.
  b->action(ev, b, Variant());
  b->labas->viewInfo = make<bVContext>(42, 3);
  b->action(ev, b, Variant());
  b->labas = nullptr;
  b->action(ev, b, Variant());
  EXPECT_TRUE(shower->shown.empty());
}

TEST_F(SavedPlaces, TheFieldSearchMakesItsButtonsThroughTheWorkshopsMaker) {
  // The field makes its buttons through a replaceable maker, and wiring the workshop is what sets
  // it.
  workshopWiring::wire();
  ASSERT_TRUE(qelFldText::foundPlaceButton);
  Ref<qelFldText> field = qelFldText::create();
  Ref<btnLiCircle> made = qelFldText::foundPlaceButton(ev, field, nullptr, 1, 3);
  Ref<btnRemoteRef> button = cast<btnRemoteRef>(made);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->resp.lock(), field);
  EXPECT_FALSE(button->ownerless);
  // The maker uses the default size, the same 14 as a button made with side 0.
  EXPECT_EQ(button->diametre, 14);
}

// The field's search over a real manuscript page of a workshop document.
class FoundPlaces : public editTest::Edit {
 protected:
  void SetUp() override {
    Edit::SetUp();
    workshopWiring::wire();
    // The jump shows the page in the document's own window.
    workshop->setTheWindow(window);
    // The page must be among the document's views and current, since the search reads its text and
    // a jump must find it by identifier.
    workshop->views.push_back(edit);
    workshop->currentView = edit;
    write("Le loup court. La forêt est sombre. Un Loup hurle.");
  }
  void TearDown() override {
    // The window is detached before the base fixture takes down what SetUp joined to it.
    workshop->setTheWindow(nullptr);
    Edit::TearDown();
  }
  Ref<qelFldText> field(const String& value) {
    Ref<qelFldText> f = qelFldText::create();
    f->linkStuff();
    f->setValue(value);
    return f;
  }
  // The 0-based character positions the saved place selects.
  static std::pair<Integer, Integer> placeOf(const Ref<btnLiCircle>& b) {
    Ref<btnRemoteRef> button = cast<btnRemoteRef>(b);
    // No real selection starts at -1, so an incomplete place fails the comparison instead of being
    // dereferenced.
    if (!button || !button->labas || !button->labas->editCtx) return {-1, -1};
    return {button->labas->editCtx->chBegin->ch, button->labas->editCtx->chEnd->ch};
  }
};

TEST_F(FoundPlaces, EachPlaceFoundLeavesAButtonOwnedByTheFieldThatJumpsThere) {
  Ref<qelFldText> f = field("loup, forêt");
  f->startAutoSearch(ev);
  ASSERT_EQ(f->btnLittle.size(), 3u);
  // Places come word by word, then in text order: both "loup" before "forêt", although "forêt"
  // stands between them. Ends are exclusive, so "loup" at 3 to 6 gives {3, 7}. The capital in
  // "Loup" doesn't matter, and ê counts as one character, which puts "forêt" at {18, 23}.
  const std::pair<Integer, Integer> places[] = {{3, 7}, {39, 43}, {18, 23}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Ref<btnRemoteRef> b = cast<btnRemoteRef>(f->btnLittle[i]);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->resp.lock(), f);
    EXPECT_FALSE(b->ownerless);
    EXPECT_EQ(placeOf(b), places[i]);
    ASSERT_TRUE(b->labas->viewInfo);
    EXPECT_EQ(b->labas->viewInfo->viewID, edit->pID());
    EXPECT_EQ(b->labas->editCtx->ed, part());
  }

  // The second jumps to the second "loup" with it selected, and alone stands underlined.
  select(1, 1);
  f->btnLittle[1]->action(ev, f->btnLittle[1], Variant());
  EXPECT_EQ(part()->chBegin->ch, 39);
  EXPECT_EQ(part()->chEnd->ch, 43);
  EXPECT_FALSE(part()->chEnd->inactive);
  EXPECT_EQ(canvas->theWorld, edit);
  const bool underlined[] = {false, true, false};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(f->btnLittle[i]->underlined, underlined[i]) << i;
}

TEST_F(FoundPlaces, EmptyItemsAndOtherDocumentsFindNothing) {
  const struct {
    const char* value;
    // An empty item ends the search. ",loup" finds nothing although the word occurs twice, and
    // "forêt,,loup" stops after its first word with one button.
    size_t buttons;
  } cases[] = {{"", 0}, {",loup", 0}, {"forêt,,loup", 1}, {"LOUP", 2}, {"ours", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Ref<qelFldText> f = field(c.value);
    f->startAutoSearch(ev);
    EXPECT_EQ(f->btnLittle.size(), c.buttons);
  }
  // A document that is no workshop has no manuscript: the search leaves the row as it was.
  trace::PUTTRACEOFF = true;
  window->theDocument = doc;
  Ref<qelFldText> f = field("loup");
  // This null entry marks the row: a count of 1 after the search shows that it was neither cleared
  // nor added to.
  f->btnLittle.push_back(nullptr);
  f->startAutoSearch(ev);
  EXPECT_EQ(f->btnLittle.size(), 1u);
}

}  // namespace
