// The table decorator of the workshop's lists, in the writing-process page's geometry: column widths and
// places, group bands, row tints over the whole table, the header line and printing.

#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "study/records/LiDBcolorPalette.h"
#include "workshop/booklet/plixDecoGrouper.h"
#include "workshop/booklet/plixWPdecorator.h"
#include "workshop/workshopSupport.h"

namespace {

class ColumnTable : public workshopTest::Lists {
 protected:
  Ref<plixLiDBView> view;
  Ref<plixWPdecorator> deco;

  void SetUp() override {
    Lists::SetUp();
    view = listView("", "zon6");
    view->paperZone->becomes(-350, -232, 700, 400);
    view->headerSpace = 64;
    view->decoCorrX = 110;
    view->decoCorrY = 6;
    build({320, 130, 28});
  }
  void build(const std::vector<Integer>& widths) {
    deco = plixWPdecorator::create(view, view->paperZone, {"z6 tache", "z6 date", "z6 fait"}, widths, 0,
                                   "z6 phase");
    deco->margins = make<bPoint>(30, 32);
    deco->noLabels = true;
    view->stkDecorator = deco;
    view->showIndex();
  }
  Ref<qelRecord> task(const String& step, const String& text) {
    return addRecord(view, {{"z6 phase", step}, {"z6 tache", text}, {"z6 date", "mai"}, {"z6 fait", ""}});
  }
};

TEST_F(ColumnTable, TheWritingProcessGeometryGivesItsWidthsPlacesAndBands) {
  task("1", "Lire");
  task("2", "Noter");
  for (Integer pass = 0; pass < 2; ++pass) {
    deco->arrange();
    EXPECT_EQ(deco->colWidths, (std::vector<Integer>{360, 130, 28})) << pass;
    ASSERT_EQ(deco->colX.size(), 3u);
    EXPECT_EQ(deco->colX[0], -210);
    EXPECT_EQ(deco->colX[1], 156);
    EXPECT_EQ(deco->colX[2], 292);
    EXPECT_EQ(deco->colX[2] + deco->colWidths[2], 320);
    EXPECT_EQ(deco->steps[1]->bounds->x(), -320);
    EXPECT_EQ(deco->steps[1]->bounds->w(), 104);
    EXPECT_EQ(deco->steps[1]->headBounds->w(), 641);
    EXPECT_EQ(deco->steps[1]->headBounds->h(), 2);
  }
  // Each row spans the table from the first column; a group's band runs from half a gap above its first
  // row to the bottom of its last.
  Ref<qelRecord> first = recordAt(view, 0);
  EXPECT_EQ(first->bounds->x(), -210);
  EXPECT_EQ(first->bounds->w(), 530);
  EXPECT_EQ(deco->steps[1]->bounds->y(), first->bounds->y() - 3);
  EXPECT_EQ(deco->steps[1]->bounds->h(), first->bounds->h() + 3);
  EXPECT_EQ(deco->colY, -232 + 32 + 64 + 6 - 12 - 6);
}

TEST_F(ColumnTable, RowTintsAlternateOverTheWholeTableAndEmptyGroupsTakeNoRoom) {
  for (const char* t : {"a", "b", "c"}) task("1", t);
  task("3", "d");
  deco->arrange();
  for (Integer i = 0; i < 4; ++i) {
    Ref<qelField> f = recordAt(view, i)->findField("z6 tache");
    EXPECT_EQ(f->palette(), deco->palettes[i % 2]) << i;
    EXPECT_TRUE(f->dontShowLabel);
    EXPECT_TRUE(f->doClearUnderneath);
  }
  EXPECT_EQ(deco->palettes[0]->cardColor, view->palette()->hiliteColors[0]);
  EXPECT_EQ(deco->palettes[1]->cardColor, view->palette()->hiliteColors[1]);
  EXPECT_EQ(deco->palettes[1]->cardColorLT, Color(0xFFFFFF));
  // Step 2 is empty: step 3 follows step 1 after one gap between groups.
  Ref<qelRecord> last = recordAt(view, 2), fourth = recordAt(view, 3);
  EXPECT_EQ(fourth->bounds->y(), last->bounds->y() + last->bounds->h() + 6 + 6);
  EXPECT_EQ(deco->steps[2]->bounds->w(), 0);
}

TEST_F(ColumnTable, AFlexibleColumnLeftNoRoomIsEmptyAndTheOthersKeepTheirPlaces) {
  build({320, 500, 28});
  task("1", "Lire");
  deco->arrange();
  EXPECT_EQ(deco->colWidths[0], 0);
  EXPECT_EQ(deco->colX[1], -210 + 6);
  EXPECT_EQ(deco->colX[2], -210 + 6 + 500 + 6);
  workshopTest::Surface s;
  deco->draw(nullptr, s.g, s.finder);
  // Nothing of the task text shows left of the date column.
  const Color card = s.at(-208, recordAt(view, 0)->bounds->y() + 30);
  for (double x = -210; x < -205; ++x)
    for (double y = recordAt(view, 0)->bounds->y(); y < recordAt(view, 0)->bounds->y() + 10; ++y)
      EXPECT_EQ(s.at(x, y), card) << x << " " << y;
}

TEST_F(ColumnTable, AHeaderAtMinus999IsNotWrittenAndTheOthersAre) {
  task("1", "Lire");
  deco->arrange();
  workshopTest::Surface all, hidden;
  deco->draw(nullptr, all.g, all.finder);
  deco->colX[1] = -999;
  deco->draw(nullptr, hidden.g, hidden.finder);
  EXPECT_GT(all.differences(hidden, 156, deco->colY, 60, 14), 0);
  EXPECT_EQ(all.differences(hidden, -210, deco->colY, 100, 14), 0);
  // The hidden header's place shows only the card.
  const Color card = hidden.at(150, deco->colY + 6);
  for (double x = 156; x < 216; x += 3) EXPECT_EQ(hidden.at(x, deco->colY + 6), card) << x;
}

TEST_F(ColumnTable, RowsAreClickableAndHaloedOnScreenButNotWhilePrinting) {
  Ref<qelRecord> r = task("1", "Lire");
  deco->arrange();
  const Ref<bRect> b = r->bounds;
  ASSERT_EQ(view->decorator, deco);
  const auto [plain, screen, printed] = drawnSelectedOrNot(view, r);
  // On screen the row and its cells take the clicks; on paper nothing is drawn into a finder.
  for (double x : {b->x() + 10, deco->colX[1] - 3, b->x() + b->w() - 2})
    EXPECT_TRUE(screen.objectAt(x, b->y() + 4)) << x;
  EXPECT_EQ(screen.objectAt(deco->colX[1] + 10, b->y() + 4),
            static_cast<CLKIDactivable*>(r->findField("z6 date")->valueEditor().get()));
  EXPECT_GT(screen.differences(plain, b->x() - 6, b->y() - 6, b->w() + 12, b->h() + 12), 0);
  EXPECT_EQ(printed.differences(plain, b->x() - 6, b->y() - 6, b->w() + 12, b->h() + 12), 0);
  // Nothing was drawn into the printing pass's (absent) finder: the finder picture stays white.
  EXPECT_EQ(printed.idAt(b->x() + 10, b->y() + 2), Color(0xFFFFFF));
}

TEST_F(ColumnTable, TheRoomGrowsWithALongTableAndNeverShrinks) {
  deco->arrange();
  EXPECT_EQ(view->paperZone->h(), 400);
  for (Integer i = 0; i < 30; ++i) task("2", "t" + Str(i));
  deco->arrange();
  const double grown = view->paperZone->h();
  EXPECT_GT(grown, 400);
  view->stack->content->removeAll();
  view->showIndex();
  deco->arrange();
  EXPECT_EQ(view->paperZone->h(), grown);
}

TEST_F(ColumnTable, RowsOutsideTheSurfaceAreNotDrawn) {
  for (Integer i = 0; i < 40; ++i) task("2", "t" + Str(i));
  deco->arrange();
  ASSERT_EQ(view->decorator, deco);
  expectOnlyRowsOnTheSurfaceDrawn(view, 40);
}

}  // namespace
