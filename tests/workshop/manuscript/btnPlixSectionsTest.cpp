// The workshop's section tabs: inactive with their halo while a dialog is shown or while their page is on
// screen, the group tabs following the member shown last.

#include <gtest/gtest.h>

#include "framework/view/bVContext.h"
#include "framework/view/qelView.h"
#include "workshop/manuscript/btnPlixSections.h"
#include "workshop/manuscript/sectionsSupport.h"

namespace {

// A list page whose identifier is 0, as a page without a record has.
class noIdListView : public plixLiDBView {
 public:
  Integer pID() const override { return 0; }
};

class SectionTabs : public sectionsTest::Window {
 protected:
  Ref<plixLiDBView> process, project, chars, props, places, voca, hints, plan, edit, layout;
  std::vector<Ref<btnPlixSections>> tabs;

  void SetUp() override {
    Window::SetUp();
    for (Ref<plixLiDBView>* v :
         {&process, &project, &chars, &props, &places, &voca, &hints, &plan, &edit, &layout})
      *v = listView("Name");
    auto id = [](const Ref<plixLiDBView>& v) { return v->pID(); };
    tabs = {make<btnPlixSections>(shower, "PROCESS", id(process), "zon6"),
            make<btnPlixSections>(shower, "PROJECT", id(project), "zon1"),
            make<btnPlixSectionsGRP>(shower, "CHAR", "LIDB", id(chars), id(props), id(places), "zon3"),
            make<btnPlixSectionsGRP>(shower, "VOCA", "LIDB", id(voca), id(hints), 0, "zon4"),
            make<btnPlixSections>(shower, "PLAN", id(plan), "zon2"),
            make<btnPlixSections>(shower, "EDIT", id(edit), "zon5"),
            make<btnPlixSections>(shower, "LAYOUT3", id(layout), "zon9")};
  }
  // The inactive flags after a drawing, as the zone bar draws its tabs.
  std::vector<bool> inactiveAfterDrawing() {
    workshopTest::Surface s;
    std::vector<bool> flags;
    for (const Ref<btnPlixSections>& t : tabs) {
      t->draw(ev, s.g, s.finder);
      EXPECT_EQ(t->state, t->inactif ? 1 : 0);
      flags.push_back(t->inactif);
    }
    return flags;
  }
  Ref<btnPlixSectionsGRP> group(Integer i) { return cast<btnPlixSectionsGRP>(tabs[size_t(i)]); }
};

TEST_F(SectionTabs, TabsKeepTheirPicturesTipAndPage) {
  EXPECT_EQ(tabs[0]->viewRepresented->viewID, process->pID());
  EXPECT_EQ(tabs[0]->viewRepresented->pageID, -999);
  EXPECT_EQ(tabs[0]->rollOverText, "zon6");
  ASSERT_TRUE(tabs[0]->icon[0] && tabs[0]->icon[0]->pic);
  EXPECT_GT(tabs[0]->width, 0);
  EXPECT_EQ(group(2)->viewRepresented, group(2)->grpViews[0]);
  EXPECT_EQ(group(3)->grpViews[2]->viewID, 0);
  EXPECT_EQ(group(3)->grpViews[1]->pageID, -999);
  // A tab made before its page exists names no page.
  EXPECT_FALSE(make<btnPlixSections>(shower, "EDIT", 0, "zon5")->viewInfo());
}

TEST_F(SectionTabs, ADialogMakesEveryTabInactiveAndClosingItLeavesOnlyThePageOnScreen) {
  canvas->theWorld = plan;
  canvas->theDialog = make<uiSprite>();
  EXPECT_EQ(inactiveAfterDrawing(), std::vector<bool>(7, true));
  canvas->theDialog = nullptr;
  EXPECT_EQ(inactiveAfterDrawing(), (std::vector<bool>{false, false, false, false, true, false, false}));
  canvas->theWorld = props;
  EXPECT_EQ(inactiveAfterDrawing(), (std::vector<bool>{false, false, true, false, false, false, false}));
  canvas->theWorld = hints;
  EXPECT_EQ(inactiveAfterDrawing(), (std::vector<bool>{false, false, false, true, false, false, false}));
}

TEST_F(SectionTabs, TheVocabularyGroupsEmptyThirdMemberNeverMatches) {
  canvas->theWorld = plixLiDBView::createLiDB<noIdListView>(doc->depot->asIDsystem(), "", "", "zon4", "");
  const std::vector<bool> flags = inactiveAfterDrawing();
  EXPECT_FALSE(flags[3]);
  EXPECT_EQ(group(3)->vCUR, 0);
}

TEST_F(SectionTabs, AGroupTabReopensTheMemberShownLast) {
  canvas->theWorld = process;
  inactiveAfterDrawing();
  ASSERT_TRUE(tabs[2]->mouseDown(ev));
  tabs[2]->action(ev, tabs[2], Variant());
  // Props shown, then another section: the tab now opens props, and so does a jump by section number.
  canvas->theWorld = props;
  inactiveAfterDrawing();
  canvas->theWorld = plan;
  inactiveAfterDrawing();
  tabs[2]->action(ev, tabs[2], Variant());
  EXPECT_EQ(shower->shown, (std::vector<Integer>{chars->pID(), props->pID()}));
  EXPECT_EQ(group(2)->vCUR, 1);
  EXPECT_EQ(group(2)->viewInfo()->viewID, props->pID());
}

TEST_F(SectionTabs, TheTabOfThePageOnScreenRefusesTheClick) {
  canvas->theWorld = edit;
  inactiveAfterDrawing();
  EXPECT_FALSE(tabs[5]->mouseDown(ev));
  EXPECT_TRUE(tabs[4]->mouseDown(ev));
  EXPECT_TRUE(shower->shown.empty());
}

}  // namespace
