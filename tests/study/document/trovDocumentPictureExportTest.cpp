// A page left unbuilt by the opening and exported as a picture before it was ever drawn shows what it shows
// once drawn: the export measures the page, built for it, instead of the bounds of a drawing that never
// happened.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/objects/qelNote.h"
#include "platform/Picture.h"
#include "store/pClassID.h"
#include "study/pages/trovViewObject.h"
#include "studyDocumentSupport.h"
#include "support/pixelSupport.h"
#include "support/uiDriver.h"

namespace {

class PictureOfAPageNeverDrawn : public studyDocumentTest::StudyDocuments {
 protected:
  struct madePage {
    String kind;
    Integer id;
  };
  // A document with one page of each kind in its first index, each holding a note far from the page's
  // origin, saved and opened again: no page of it is drawn yet.
  Ref<trovDocument> reopenedKinds(std::vector<madePage>& made) {
    auto d = newDocument();
    auto index =
        cast<trovGroupView>(cast<trovViewObject>(d->AllGroupView->content()->getObjBlindly(0))->cocoonedView);
    EXPECT_TRUE(index);
    if (!index) return nullptr;
    for (const char* kind : {"dIRC", "dIQA", "dlDG", "dlSH", "dlSN", "dlSZ"}) {
      auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
      o->prepareCreation(d->nextNumber(kind));
      index->contentObjectInsert(o, -1);
      index->contentPostProcessing({o}, true);
      Ref<qelView> page = o->cocoonedView;
      EXPECT_TRUE(page) << kind;
      if (!page) continue;
      page->contentObjectInsert(page->noteCreate(eventOf(d), 520, 410), -1);
      made.push_back({kind, page->pID()});
    }
    return openDocument(saveAs(d, "kinds.vyx"));
  }
  static Ref<qelView> pageNumbered(const Ref<trovDocument>& d, Integer id) {
    std::vector<Ref<qelView>> pages;
    globTROV::fillViewList(d, nullptr, pages, true, false);
    for (const Ref<qelView>& page : pages)
      if (page->pID() == id) return page;
    return nullptr;
  }
};

TEST_F(PictureOfAPageNeverDrawn, EachPageKindReopenedFromItsFileGivesThePictureItGivesOnceDrawn) {
  std::vector<madePage> made;
  Ref<trovDocument> d = reopenedKinds(made);
  ASSERT_TRUE(d);
  ASSERT_EQ(made.size(), 6u);
  uiDriver::Driver pupil(d->theCanvas());
  for (const madePage& m : made) {
    Ref<qelView> page = pageNumbered(d, m.id);
    ASSERT_TRUE(page) << m.kind;
    Ref<Picture> never = page->exportAsPNG(eventOf(d));
    d->viewActivate(m.id, nullptr, nullptr, nullptr);
    pupil.redraw();
    Ref<Picture> drawn = page->exportAsPNG(eventOf(d));
    ASSERT_TRUE(never && drawn) << m.kind;
    // More than the 80 units of margin a page of no measure gives.
    EXPECT_GT(drawn->Width(), 80) << m.kind;
    EXPECT_GT(drawn->Height(), 80) << m.kind;
    ASSERT_EQ(never->Width(), drawn->Width()) << m.kind;
    ASSERT_EQ(never->Height(), drawn->Height()) << m.kind;
    EXPECT_EQ(differingPixels(never, drawn), 0) << m.kind;
  }
}

}  // namespace
