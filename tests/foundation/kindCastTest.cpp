#include "foundation/kindCast.h"

#include <gtest/gtest.h>

namespace {

// A small tree of kinds: a pet, a cat that is one, a kitten that is a cat, and a stone that is none.
struct castPet : Object {};
struct castCat : castPet {};
struct castKitten : castCat {};
struct castStone : Object {};

TEST(KindCast, AnswersAsTheCastThroughTheTreeEachTimeAKindComesBack) {
  const Ref<castPet> cat = make<castCat>(), kitten = make<castKitten>(), pet = make<castPet>();
  // Each kind twice in turn: the second answer comes from the kind already met.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(kindCast<castCat>(cat).get(), static_cast<castCat*>(cat.get()));
    EXPECT_EQ(kindCast<castCat>(kitten).get(), static_cast<castCat*>(kitten.get()));
    EXPECT_FALSE(kindCast<castCat>(pet));
    EXPECT_FALSE(kindCast<castKitten>(cat));
    EXPECT_TRUE(kindCast<castKitten>(kitten));
    EXPECT_FALSE(kindCast<castPet>(Ref<Object>(make<castStone>())));
    EXPECT_TRUE(kindCast<castPet>(Ref<Object>(kitten)));
    EXPECT_FALSE(kindCast<castCat>(Ref<castPet>()));
    EXPECT_EQ(kindCast<castCat>(static_cast<castPet*>(nullptr)), nullptr);
  }
  // The reference answered shares the object's ownership.
  Ref<castCat> held = kindCast<castCat>(cat);
  EXPECT_EQ(held.shared().use_count(), cat.shared().use_count());
}

}  // namespace
