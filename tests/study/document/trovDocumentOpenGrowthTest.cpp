// Opening a big study document as the program saved it: the progress box over the open draws what shows,
// not a box a page, so that its drawing does not grow with the pages.

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/DrawnTexts.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"

namespace studyDocumentTest {
namespace {

// A document of that many card pages in four indexes, saved through its own save, then opened with the
// clock standing still (every page's step then falls within one frame); the progress box's draws.
class StudyDocumentOpens : public StudyDocuments {
 protected:
  Integer progressDrawsOfOpening(int pages);
};

Integer StudyDocumentOpens::progressDrawsOfOpening(int pages) {
  auto d = newDocument();
  std::vector<Ref<trovGroupView>> indexes;
  for (int i = 0; i < 4; ++i) {
    auto o = trovViewObject::create(make<pClassID>("anyv"), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber("anyv"));
    d->AllGroupView->contentObjectInsert(o, -1);
    indexes.push_back(cast<trovGroupView>(o->cocoonedView));
  }
  for (int p = 0; p < pages; ++p) {
    auto o = trovViewObject::create(make<pClassID>("dIRC"), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber("dIRC"));
    indexes[size_t(p % 4)]->contentObjectInsert(o, -1);
  }
  Ref<FolderItem> file = saveAs(d, "pages" + std::to_string(pages) + ".vyx");
  // The texts the progress box draws: its title and each line of progress it shows.
  Integer drawn = 0;
  drawnTexts::Watcher kept = drawnTexts::watch([&drawn](const DrawnText& t) {
    // The window of the document shows once it is open: what draws before is the box.
    if (!t.text.empty()) ++drawn;
  });
  testSupport::ManualClock still(Clock::Microseconds());
  auto opened = openDocument(file);
  drawnTexts::watch(kept);
  if (!opened || !opened->AllGroupView) return -1;
  return drawn;
}

TEST_F(StudyDocumentOpens, TheProgressBoxOfAnOpenDrawsNoMoreForMorePages) {
  const Integer few = progressDrawsOfOpening(40);
  const Integer many = progressDrawsOfOpening(160);
  ASSERT_GT(few, 0);
  // The messages of the open and of each index, and the first step after each: the same for four times
  // the pages.
  EXPECT_EQ(many, few);
}

}  // namespace
}  // namespace studyDocumentTest
