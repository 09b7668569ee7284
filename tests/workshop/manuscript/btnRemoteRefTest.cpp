// The saved-place button: its size, its empty place, and where a click takes the place.

#include <gtest/gtest.h>

#include "editing/bEContext.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/globNotes.h"
#include "framework/view/bVContext.h"
#include "study/records/qelFldText.h"
#include "support/testSupport.h"
#include "workshop/manuscript/btnRemoteRef.h"
#include "workshop/manuscript/sectionsSupport.h"

namespace {

// An owner that keeps what it is handed.
class placeOwner : public uiSprite {
 public:
  Ref<uiSprite> from;
  Ref<rrContext> handed;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    from = sender;
    handed = command.objectAs<rrContext>();
  }
};

using SavedPlaces = sectionsTest::Window;

TEST_F(SavedPlaces, AButtonIsARoundTWithAnEmptyPlace) {
  const struct { double side, expected; } cases[] = {{0, double(globNotes::margeHead - 3)}, {20, 20}};
  EXPECT_EQ(globNotes::margeHead - 3, 14);
  for (const auto& c : cases) {
    auto b = make<btnRemoteRef>(nullptr, c.side);
    EXPECT_EQ(b->diametre, c.expected);
    EXPECT_TRUE(b->isRound);
    EXPECT_EQ(b->letter, "t");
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
  EXPECT_EQ(shower->shown, std::vector<Integer>{42});
}

TEST_F(SavedPlaces, APlaceWithoutItsPageOrEditorGoesNowhere) {
  auto b = make<btnRemoteRef>(nullptr, 0);
  b->action(ev, b, Variant());
  b->labas->viewInfo = make<bVContext>(42, 3);
  b->action(ev, b, Variant());
  b->labas = nullptr;
  b->action(ev, b, Variant());
  EXPECT_TRUE(shower->shown.empty());
}

TEST_F(SavedPlaces, TheFieldSearchMakesItsButtonsThroughTheWorkshopsMaker) {
  testSupport::Restore<decltype(qelFldText::foundPlaceButton)> keep{qelFldText::foundPlaceButton};
  btnRemoteRef::initMaker();
  ASSERT_TRUE(qelFldText::foundPlaceButton);
  Ref<qelFldText> field = qelFldText::create();
  Ref<btnLiCircle> made = qelFldText::foundPlaceButton(ev, field, nullptr, 1, 3);
  Ref<btnRemoteRef> button = cast<btnRemoteRef>(made);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->resp.lock(), field);
  EXPECT_FALSE(button->ownerless);
  EXPECT_EQ(button->diametre, 14);
}

}  // namespace
