/*
 * Checks the size and label position of a tool button that can carry text beside its icon. An
 * unlabelled button is compared with a plain btnTool built from the same arguments; labelled ones
 * go through makeItBig, and their geometry is worked out again from the icon width, the measured
 * text and the position. No font width is written down.
 */
#include "planner/btnToolBigLabel.h"

#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "graphics/textMetrics.h"

namespace {
Ref<btnToolBigLabel> labelButton() {
  return make<btnToolBigLabel>(nullptr, "tool", "ico CONFIGAGENDA", false, false, nullptr);
}

TEST(btnToolBigLabel, WithoutALabelItIsAPlainToolButton) {
  auto plain = make<btnTool>(nullptr, "tool", "ico CONFIGAGENDA", false, false, nullptr);
  auto big = labelButton();
  EXPECT_EQ(big->width, plain->width);
  EXPECT_EQ(big->height, plain->height);
  EXPECT_EQ(big->delta(0), plain->delta(0));
  EXPECT_EQ(big->delta(1), plain->delta(1));
}

TEST(btnToolBigLabel, LabelSideAndWidthFollowTheAlignment) {
  struct Case {
    Integer align;
    String text;
  };
  for (const Case& c : {Case{3, "PLANNER"}, Case{1, "Today's date: "}, Case{1, ""}}) {
    auto b = labelButton();
    // Taken before makeItBig, which widens the button by the text.
    const Integer icon = b->width;
    b->makeItBig(c.text, c.align, 32, c.align == 3, Color(0xD5FFC7), Color(0x193D19));
    EXPECT_EQ(b->btnWidth, icon);
    EXPECT_EQ(b->txtWidth, b->bigText->width + 5) << c.text;
    EXPECT_EQ(b->width, icon + b->txtWidth);
    b->loc = make<bPoint>(200, 30);
    // With an icon of 32 and txtWidth 65 at x 200, alignment 3 starts the label at 200 - 16 - 65 =
    // 119 and delta(0) is 81; otherwise it starts at 217.
    if (c.align == 3) {
      // From the button's left edge, ending 5 before the icon.
      EXPECT_EQ(b->labelLeft(), Integer(200 - icon / 2.0 - b->txtWidth));
      EXPECT_EQ(b->labelLeft() + b->bigText->width + 5, Integer(200 - icon / 2.0));
      EXPECT_EQ(b->delta(0), Integer(icon / 2.0 + b->txtWidth));
    } else {
      EXPECT_EQ(b->labelLeft(), Integer(200 + icon / 2.0 + 1));
      EXPECT_EQ(b->delta(0), Integer(icon / 2.0));
    }
  }
}
}  // namespace
