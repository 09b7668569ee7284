/*
 * Compares the page's plain text export with the lines expected of it. The header is taken off
 * first, and what remains is one block for each of the five zones: heading, section text, items,
 * with an empty line between blocks. Items appear in plan order, so the sorting on the page
 * decides under which heading a line stands.
 */
#include "workshop/lists/plixPlanView.h"

#include <gtest/gtest.h>

#include "platform/Strings.h"
#include "workshop/lists/planSupport.h"

namespace {

class PlanExport : public planTest::Plan {
 protected:
  String header() { return page->makeExportTXTHeader(ev); }
  // The export less its header.
  String body() {
    const String all = page->exportAsTXT(ev);
    const String head = header();
    // Checked before the cut, since the body begins where the header ends.
    EXPECT_EQ(all.substr(0, head.size()), head);
    return all.substr(head.size());
  }
  static String lines(const std::vector<String>& ls) {
    String out;
    for (const String& l : ls) out += l + EndOfLine();
    return out;
  }
};

// Nine lines are five headings and four separators; a blank name still takes up its line.
TEST_F(PlanExport, ANewPageWithBlankNamesGivesNineEmptyLines) {
  globPlan::sectionName = {"", "", "", "", ""};
  EXPECT_EQ(body(), lines({"", "", "", "", "", "", "", "", ""}));
}

TEST_F(PlanExport, ANewPageGivesTheFiveZoneHeadings) {
  EXPECT_EQ(body(), lines({"Opening", "", "Trigger", "", "Events", "", "Resolution", "", "Ending"}));
}

TEST_F(PlanExport, ItemsAndSectionTextsFollowThePlanOrder) {
  page->thePlan->myEditor[0]->src->becomesWith("Once upon\ra time", nullptr);
  item(-100, -60, "");
  item(-240, -60, "Red hood\rwalks");
  item(120, -60, "The wolf");
  // Notes never appear.
  page->contentObjectInsert(page->noteCreate(ev, 0, -300), -1);
  page->sortElastiPlan();
  const String cr(1, '\r');
  // A return in a section text starts a new indented line, while in an item it stays inside the
  // line. An item without text keeps its number and the space after it.
  EXPECT_EQ(body(),
            lines({"Opening", "\tOnce upon", "\ta time", "\t1.1 Red hood" + cr + "walks", "", "Trigger",
                   "\t2.1 ", "", "Events", "", "Resolution", "\t4.1 The wolf", "", "Ending"}));
}

TEST_F(PlanExport, AnItemOfALowerZoneOnTheBoundaryIsWrittenWhereTheOrderPutsIt) {
  item(90.5, -60, "late");
  // Its label says zone 3, yet it is written under the fourth heading, after the quiet item that
  // opens that block.
  item(90.0, -60, "early");
  // Both have the whole x 90, as the fourth zone's quiet item has, and come after it by content index.
  EXPECT_EQ(body(), lines({"Opening", "", "Trigger", "", "Events", "", "Resolution", "\t4.1 late",
                           "\t3.1 early", "", "Ending"}));
}

}  // namespace
