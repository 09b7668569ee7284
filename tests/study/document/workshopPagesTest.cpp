// The workshop registers its pages' makers; the workshop document's linking asks for them by view code.

#include "study/document/workshopPages.h"

#include <gtest/gtest.h>

#include "framework/view/qelView.h"
#include "store/ddID.h"

TEST(WorkshopPages, ARegisteredMakerMakesThePageAndAnUnknownCodeGivesNil) {
  std::vector<Ref<ddID>> asked;
  Ref<qelView> made;
  workshopPages::registerPage("tsZ5", [&](const Ref<ddID>& id) {
    asked.push_back(id);
    made = make<qelView>();
    return made;
  });
  auto id = make<ddID>(Ref<ddDepot>(), 12);

  Ref<qelView> page = workshopPages::newPage("TSz5", id);
  ASSERT_TRUE(page);
  EXPECT_EQ(page, made);
  EXPECT_EQ(asked, std::vector<Ref<ddID>>{id});

  EXPECT_FALSE(workshopPages::newPage("tsZ6", id));
  EXPECT_FALSE(workshopPages::newPage("", id));
  EXPECT_EQ(asked.size(), 1u);
}
