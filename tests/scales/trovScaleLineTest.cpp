// Scale lines: which part each line gives the quiz, and the tab order through its parts.

#include <gtest/gtest.h>

#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "scales/scaleObjectsSupport.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleLine.h"
#include "scales/trovTimeline.h"

namespace {

// The title comes last in all three walks, so only the plain line, whose walk holds nothing else,
// answers hasEditor with it.
TEST(ScaleLine, EachLineGivesItsFirstPartAndWalksItsPartsInOrder) {
  auto plain = trovScaleLine::create();
  auto timeline = trovTimeline::create();
  auto numeric = trovNumericLine::create();
  struct Case {
    const char* what;
    Ref<qelObject> line;
    Ref<uiEditor> editor;
    // Compared as a whole vector, so a missing, extra or swapped part fails the case.
    std::vector<Ref<uiEditor>> order;
  } cases[] = {
      {"scale line", plain, plain->titlePart, {plain->titlePart}},
      {"timeline",
       timeline,
       timeline->firstDatePart,
       {timeline->firstDatePart, timeline->lastDatePart, timeline->titlePart}},
      {"numerical line",
       numeric,
       numeric->firstNumberPart,
       {numeric->firstNumberPart, numeric->lastNumberPart, numeric->unitPart, numeric->titlePart}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.line->hasEditor(), c.editor);
    EXPECT_EQ(scaleTest::editorWalk(c.line), c.order);
    // The link back to the line has to be locked first; a part whose line was never set, or is
    // gone, would fail here.
    for (const Ref<uiEditor>& e : c.order) EXPECT_EQ(e->resp.lock(), Ref<uiSprite>(c.line));
  }
  // The date part reads its date from its text.
  timeline->firstDatePart->changeDateString("1789/7/14");
  // No layout or recalc comes in between, so the date must be valid as soon as the string is set.
  EXPECT_TRUE(timeline->firstDatePart->isValidDate());
  // The text stays as typed: month 7 is not padded to 07.
  EXPECT_EQ(timeline->firstDatePart->text(), "1789/7/14");
}

}  // namespace
