// A zone of a segmented timeline gives its name to the quiz and to the tab walk.

#include <gtest/gtest.h>

#include "framework/objects/qelTextObjectPart.h"
#include "scales/trovSegmentZone.h"

TEST(SegmentZone, TheNameIsItsOnlyEditor) {
  auto zone = trovSegmentZone::create();
  EXPECT_EQ(zone->hasEditor(), Ref<uiEditor>(zone->namePart));
  EXPECT_EQ(zone->hasNextEditor(nullptr, false), Ref<uiEditor>(zone->namePart));
  EXPECT_FALSE(zone->hasNextEditor(zone->namePart, false));
  EXPECT_EQ(zone->namePart->resp.lock(), Ref<uiSprite>(zone));
}
