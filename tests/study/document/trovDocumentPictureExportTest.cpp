// A page left unbuilt by the opening and exported as a picture before it was ever drawn shows what it shows
// once drawn: the export measures the page, built for it, instead of the bounds of a drawing that never
// happened.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/documents/docManagement.h"
#include "framework/objects/qelNote.h"
#include "platform/BinaryStream.h"
#include "platform/PNG.h"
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
    auto index = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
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

// The index pages lay their catalog out for the page's size: reopened and never drawn, or exported through
// the export command right after going to them (the command has no key), they give the drawn picture.
TEST_F(PictureOfAPageNeverDrawn, EachIndexPageGivesThePictureItGivesOnceDrawnAlsoRightAfterGoingToIt) {
  std::vector<madePage> made;
  Ref<trovDocument> d = reopenedKinds(made);
  ASSERT_TRUE(d && d->AllGroupView);
  auto chapter = cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0));
  Ref<trovGroupView> first = chapter ? cast<trovGroupView>(chapter->cocoonedView) : nullptr;
  ASSERT_TRUE(first && first != d->AllGroupView);
  uiDriver::Driver pupil(d->theCanvas());
  struct Case {
    const char* name;
    Ref<trovGroupView> index;
  };
  for (const Case& c : {Case{"the document's index", d->AllGroupView}, Case{"a chapter's index", first}}) {
    SCOPED_TRACE(c.name);
    Ref<Picture> never = c.index->exportAsPNG(eventOf(d));
    // Gone to, not drawn yet, and exported as the File menu's command does.
    d->viewActivate(c.index->pID(), nullptr, nullptr, nullptr);
    Ref<FolderItem> file = rootItem()->Child(Str(c.index->pID()) + ".png");
    dialogs->files = {file};
    ASSERT_TRUE(docManagement::ExportIntoFilePNG(eventOf(d), c.index, false));
    auto in = BinaryStream::Open(file, false);
    ASSERT_TRUE(in);
    Ref<Picture> command = PNGu::GetPicture(in->Read(file->Length()), 0);
    in->Close();
    pupil.redraw();
    Ref<Picture> drawn = c.index->exportAsPNG(eventOf(d));
    ASSERT_TRUE(never && command && drawn);
    // More than the 80 units of margin a page of no measure gives.
    EXPECT_GT(drawn->Width(), 80);
    EXPECT_GT(drawn->Height(), 80);
    for (const Ref<Picture>& early : {never, command}) {
      ASSERT_EQ(early->Width(), drawn->Width());
      ASSERT_EQ(early->Height(), drawn->Height());
      EXPECT_EQ(differingPixels(early, drawn), 0);
    }
  }
}

}  // namespace
