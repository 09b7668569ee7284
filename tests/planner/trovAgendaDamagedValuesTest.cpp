// Planners whose stored values lie out of range, as damaged files hold them: record numbers at the top of
// their range, and a school work whose least text size is not a number. Each opens, draws, keeps the works
// the pupil adds and saves the mended value.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/objects/qelTextObjectPart.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovSchoolwork.h"
#include "platform/FolderItem.h"
#include "store/pPoint.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

// Only the path is built here, with no check that the file exists. The tests read these kept bytes
// and write them to a new file under rootItem(), so opening and saving work on that copy.
Ref<FolderItem> keptPlanner(const String& name) {
  return make<FolderItem>(String(ZIB_FUZZ_INPUTS) + "/plannerFuzz/" + name);
}

// The works come back in the order the page holds them. Objects that are not school works fail the
// cast and are skipped, and an empty page gives an empty list, since uBound() is the last index
// rather than a count.
std::vector<Ref<trovSchoolwork>> worksOf(const Ref<trovAgendaDocument>& d) {
  std::vector<Ref<trovSchoolwork>> out;
  for (Integer i = 0; i <= d->agendaView->content().objects()->uBound(); ++i)
    if (auto w = cast<trovSchoolwork>(d->agendaView->content().objects()->getObj(i))) out.push_back(w);
  return out;
}

TEST_F(PlannerDocuments, RecordNumbersAtTheTopOfTheirRangeLeaveRoomForTheWorksThePupilAdds) {
  Ref<FolderItem> file = rootItem()->Child("high.agda");
  testSupport::writeBytes(file, testSupport::readBytes(keptPlanner("recordNumberAtTop-overflow.agda")));
  auto d = openPlanner(file);
  ASSERT_TRUE(d && !d->errorReadingDoc && d->theWindow());
  // Checked before a work is added, so a failure here points at the opening and not at the
  // additions.
  EXPECT_LT(d->depot->nextNO, ddDepot::highestRoomyNO);
  const size_t before = worksOf(d).size();
  Ref<uiEvent> ev = eventOf(d);
  // The dates move one day per work: i = 0 gives 1 to 5 October 2008, i = 9 gives 10 to 14
  // October.
  for (Integer i = 0; i < 10; ++i) {
    d->agendaView->placeNewProject(ev, make<bDate>(1 + i, 10, 2008), make<bDate>(5 + i, 10, 2008), nullptr,
                                   "Essay " + Str(i) + "|A|a;b;c|0", 0);
  }
  ASSERT_EQ(worksOf(d).size(), before + 10);
  d->theCanvas()->drawRemote();
  d->setChanged(true);
  ASSERT_TRUE(d->save());
  d->theWindow()->CloseForQuit();

  // Counted again from the file, because works present in memory could still be lost in writing or
  // reading.
  auto again = openPlanner(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  EXPECT_EQ(worksOf(again).size(), before + 10);
}

TEST_F(PlannerDocuments, AWorksLeastTextSizeThatIsNotANumberOpensAsNone) {
  Ref<FolderItem> file = rootItem()->Child("nan.agda");
  testSupport::writeBytes(file,
                          testSupport::readBytes(keptPlanner("schoolworkMinDimNaN-heightMinimum.agda")));
  auto d = openPlanner(file);
  ASSERT_TRUE(d && !d->errorReadingDoc);
  d->theCanvas()->drawRemote();
  ASSERT_FALSE(worksOf(d).empty());
  for (const Ref<trovSchoolwork>& w : worksOf(d)) {
    for (const Ref<qelTextObjectPart>& part : {w->theTitle, w->theDescription}) {
      ASSERT_TRUE(part && part->minDim);
      EXPECT_FALSE(std::isnan(part->minDim->y));
      EXPECT_GE(part->heightMinimum(), 0);
    }
  }
  d->setChanged(true);
  ASSERT_TRUE(d->save());
  // Rows run from 1 to rowCount() inclusive. Each point in the store is checked, not just those of
  // the works, and rows holding something else give null and are passed over.
  for (Integer r = 1; r <= d->depot->rowCount(); ++r) {
    if (auto p = d->depot->getV(r).objectAs<pPoint>()) {
      EXPECT_FALSE(std::isnan(p->x) || std::isnan(p->y)) << r;
    }
  }
}

}  // namespace
