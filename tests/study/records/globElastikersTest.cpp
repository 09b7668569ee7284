// The elasticker constants and the base text style of diagram boxes and links.

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "study/records/globElastikers.h"
#include "text/textUtils_parag.h"

TEST(GlobElastikers, SizesAreTheFloorsAndTheBaseStyleOverridesTheParagraphAlignment) {
  // The default paragraph style brings an alignment of its own.
  auto defaults = make<someParams>();
  textUtils::getDefaultParagStyle()->intoSomeParams(defaults);
  ASSERT_TRUE(defaults->HasKey("align"));

  globElastikers::initGlobElastickers();
  EXPECT_EQ(globElastikers::fontSize, 10);
  EXPECT_EQ(globElastikers::distanceFromPage, 59);
  const Ref<someParams>& sty = globElastikers::sty;
  EXPECT_EQ(sty->Value("align").integerValue(), 1);
  EXPECT_EQ(sty->Value("size").integerValue(), 10);
  EXPECT_EQ(sty->Value("font").stringValue(), globElastikers::fontName);
  for (const char* key : {"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "name"})
    EXPECT_TRUE(sty->HasKey(key)) << key;
  EXPECT_EQ(globElastikers::borderColor, mathAndGraphics::HSB(44, 70, 15));
  EXPECT_EQ(globElastikers::paperColorLighter, mathAndGraphics::HSB(40, 8, 92));
}
