// A scale page exported as text: after the page's heading, the line's range (and unit), then an item a line
// in value order with its comments, an item whose beginning does not read last; a segmented timeline gives
// its segments in the band's order, each followed by its items.

#include <gtest/gtest.h>

#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "scaleDocumentSupport.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeline.h"
#include "store/pClassID.h"
#include "study/pages/trovViewObject.h"

namespace {

using namespace studyDocumentTest;

class ScaleExport : public scaleTest::ScaleDocument {
 protected:
  // The export after the page's heading.
  String body(const Ref<trovScaleView>& page) {
    // The heading is made on its own and must stand at offset 0 of the export: rfind with position
    // 0 looks nowhere else. The min in the last line keeps substr from throwing when the export is
    // shorter than the heading, so the mismatch is still reported as a failed comparison.
    const String heading = page->makeExportTXTHeader(eventOf(d));
    const String text = page->exportAsTXT(eventOf(d));
    EXPECT_EQ(text.rfind(heading, 0), 0u) << text;
    return text.substr(std::min(text.size(), heading.size()));
  }
};

TEST_F(ScaleExport, EachKindGivesItsRangeThenItsItemsInOrder) {
  const String& eol = EndOfLine();
  struct Case {
    const char* kind;
    std::function<void(const Ref<trovScaleView>&)> make;
    std::vector<String> lines;
  };
  // Items are added out of value order, so the expected order cannot come from the order of
  // adding. An empty string among the lines is the blank line between the range and the items.
  const std::vector<Case> cases{
      {"dlSH",
       [&](const Ref<trovScaleView>& page) {
         auto line = cast<trovTimeline>(page->line());
         line->firstDatePart->changeDateString("1789");
         line->lastDatePart->changeDateString("1799");
         // The carriage return splits the comment: its second part goes on a line of its own after
         // two tabs, under the comment column.
         item(page, "Terror", "1793/9/5", "1794/7/28", "two\rlines");
         // No date can be read from this beginning, so the item goes last though it is added
         // second.
         item(page, "Unknown", "soon");
         item(page, "Bastille", "1789-07-14");
         item(page, "Varennes", "1791/6/20");
       },
       {"1789 - 1799", "", "1789-07-14\tBastille", "1791/6/20\tVarennes", "1793/9/5 - 1794/7/28\tTerror\ttwo",
        "\t\tlines", "soon\tUnknown"}},
      {"dlSN",
       [&](const Ref<trovScaleView>& page) {
         auto line = cast<trovNumericLine>(page->line());
         line->firstNumberPart->changeSrcData("-5");
         line->lastNumberPart->changeSrcData("5");
         line->unitPart->changeSrcData("cm");
         item(page, "half", "0,5");
         item(page, "minus", "-0.75", "", "left of zero");
       },
       {"-5 - 5 cm", "", "-0.75\tminus\tleft of zero", "0,5\thalf"}},
      {"dlSZ",
       [&](const Ref<trovScaleView>& page) {
         auto segments = cast<trovSegmentView>(page);
         std::vector<Ref<trovSegmentZone>> zones = segments->zones();
         const char* names[] = {"new", "full", "last"};
         // names has three entries, so the page must start with no more than three zones.
         for (size_t k = 0; k < zones.size(); ++k) zones[k]->namePart->changeSrcData(names[k]);
         Ref<trovScaleItem> flag = item(page, "day 15", "");
         segments->layoutScale();
         // The item has no value of its own; its place decides its segment. At 10 past the start
         // of zones[1], read after the layout, it is exported with a tab under "full".
         segments->anchorNewItem(flag, zones[1]->bounds->x() + 10);
       },
       {"new", "full", "\tday 15", "last"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Ref<trovScaleView> page = addPage(c.kind);
    ASSERT_TRUE(page);
    c.make(page);
    String expected;
    for (const String& l : c.lines) expected += l + eol;
    EXPECT_EQ(body(page), expected);
  }
}

}  // namespace
