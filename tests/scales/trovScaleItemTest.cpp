// Scale items: the title is their editor, the tab order runs through title, begin and end, description
// and picture, and their picture's scaling is a style like a diagram box's.

#include <gtest/gtest.h>

#include "foundation/bBitmap.h"
#include "foundation/someParams.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Picture.h"
#include "scales/scaleObjectsSupport.h"
#include "scales/trovTimeItem.h"

namespace {

TEST(ScaleItem, TheTitleIsTheEditorAndTheTabOrderSkipsMissingParts) {
  auto item = trovScaleItem::create();
  EXPECT_EQ(item->hasEditor(), Ref<uiEditor>(item->titlePart));
  EXPECT_EQ(item->titlePart->resp.lock(), Ref<uiSprite>(item));
  // No begin, no end, no picture yet.
  EXPECT_EQ(scaleTest::editorWalk(item),
            (std::vector<Ref<uiEditor>>{item->titlePart, item->descriptionPart}));
  item->picturePart->bitmap = make<bBitmap>();
  item->picturePart->bitmap->pic = Picture::create(20, 10, 32);
  EXPECT_EQ(scaleTest::editorWalk(item),
            (std::vector<Ref<uiEditor>>{item->titlePart, item->descriptionPart, item->picturePart}));
  // An editor that is not the item's ends the walk.
  EXPECT_FALSE(item->hasNextEditor(make<qelTextObjectPart>(), false));

  auto event = trovTimeItem::create();
  EXPECT_EQ(event->hasEditor(), Ref<uiEditor>(event->titlePart));
  EXPECT_EQ(scaleTest::editorWalk(event),
            (std::vector<Ref<uiEditor>>{event->titlePart, event->beginPart, event->endPart,
                                        event->descriptionPart}));
}

TEST(ScaleItem, ThePictureScalingIsAppliedAndExtractedAsAStyle) {
  auto item = trovTimeItem::create();
  Ref<someParams> before = item->styleExtract(nullptr, nullptr);
  EXPECT_EQ(before->Value("scaleMode").integerValue(), 4);
  EXPECT_EQ(before->Value("scaleValue").doubleValue(), 10000);
  auto style = make<someParams>();
  style->setValue("scaleMode", Integer(1));
  style->setValue("scaleValue", 120.0);
  item->styleApply(nullptr, style);
  EXPECT_EQ(item->modeAndScale->x, 1);
  EXPECT_EQ(item->modeAndScale->y, 120);
  Ref<someParams> after = item->styleExtract(nullptr, make<someParams>());
  EXPECT_EQ(after->Value("scaleMode").integerValue(), 1);
  EXPECT_EQ(after->Value("scaleValue").doubleValue(), 120);
  // A bag without the keys changes nothing.
  item->styleApply(nullptr, make<someParams>());
  EXPECT_EQ(item->modeAndScale->x, 1);
  item->styleApply(nullptr, nullptr);
}

}  // namespace
