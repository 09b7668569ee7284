// Record groups: the records a table shows together, their shared palette and their two rectangles.

#include <gtest/gtest.h>

#include "foundation/bRect.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/qelRecord.h"
#include "support/testSupport.h"
#include "workshop/booklet/plixDecoGrouper.h"

namespace {

// Sends trace output to a list of its own while the object lives. The list is declared first
// because keep is initialised from it, and members are built in order of declaration. Create it
// before the dump whose rows are to be read.
struct grouperTraces {
  grouperTraces() : list(make<ListBox>()), keep(trace::putplace, list), on(trace::PUTTRACEOFF, false) {}
  Ref<ListBox> list;
  testSupport::Restore<Ref<ListBox>> keep;
  testSupport::Restore<bool> on;
};

TEST(PlixDecoGrouper, ANewGroupIsEmptyWithBandAndRuleAtNothing) {
  auto pal = make<LiDBcolorPalette>("zon6");
  Ref<plixDecoGrouper> g = plixDecoGrouper::create(pal);
  // ubound is the index of the last record, so -1 means none.
  EXPECT_EQ(g->ubound(), -1);
  EXPECT_EQ(g->palette, pal);
  for (const Ref<bRect>& r : {g->bounds, g->headBounds}) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x(), 0);
    EXPECT_EQ(r->y(), 0);
    EXPECT_EQ(r->w(), 0);
    EXPECT_EQ(r->h(), 0);
  }
  // The two must be separate objects, or moving the band would move the rule as well.
  EXPECT_NE(g->bounds, g->headBounds);
}

TEST(PlixDecoGrouper, AppendKeepsOrderAndDuplicatesAndEmptyStartsAgainAtZero) {
  Ref<plixDecoGrouper> g = plixDecoGrouper::create(make<LiDBcolorPalette>());
  auto a = make<qelRecord>(), b = make<qelRecord>();
  g->append(a);
  g->append(b);
  g->append(a);
  ASSERT_EQ(g->ubound(), 2);
  EXPECT_EQ(g->getBlindly(0), a);
  EXPECT_EQ(g->getBlindly(1), b);
  EXPECT_EQ(g->getBlindly(2), a);
  // Holds the same rectangle as the group, so the check after empty() shows that the object was
  // kept, with its width of 3, and not replaced by an equal one.
  const Ref<bRect> band = g->bounds;
  band->becomes(1, 2, 3, 4);
  g->empty();
  EXPECT_EQ(g->ubound(), -1);
  EXPECT_EQ(g->bounds, band);
  EXPECT_EQ(g->bounds->w(), 3);
  g->append(b);
  EXPECT_EQ(g->ubound(), 0);
  EXPECT_EQ(g->getBlindly(0), b);
}

TEST(PlixDecoGrouper, DumpOfAnEmptyGroupWritesOneLine) {
  grouperTraces traces;
  // The argument is only the number written in the header line; it need not match anything in the
  // group.
  plixDecoGrouper::create(make<LiDBcolorPalette>())->dump(3);
  ASSERT_EQ(traces.list->RowCount(), 1);
  EXPECT_EQ(traces.list->List(0), "=====================GROUP:3");
}

TEST(PlixDecoGrouper, DumpWritesItsRecordsAfterTheHeaderLine) {
  grouperTraces traces;
  Ref<plixDecoGrouper> g = plixDecoGrouper::create(make<LiDBcolorPalette>());
  g->append(make<qelRecord>());
  g->dump(12);
  // At least two rows: the header and whatever the record writes, whose number of lines is left
  // open here.
  ASSERT_GE(traces.list->RowCount(), 2);
  EXPECT_EQ(traces.list->List(0), "=====================GROUP:12");
}

}  // namespace
