// Study documents whose stored values lie far out of range, as damaged files hold them: record numbers at
// the top of their range, styled texts wider than any page, paragraph spaces of a trillion points, field
// labels of an absurd least height and places at the Integer range's edges and beyond. Each opens, draws its
// pages, keeps what the pupil adds and saves the mended value.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/FolderItem.h"
#include "store/pClassID.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelField.h"

using namespace studyDocumentTest;

namespace {

Ref<FolderItem> keptInput(const String& name) {
  return make<FolderItem>(String(ZIB_FUZZ_INPUTS) + "/studyDocumentFuzz/" + name);
}

// Every page of the index and of the indexes below it shown and drawn.
void drawEveryPage(const Ref<trovDocument>& d) {
  for (const Ref<qelView>& page :
       {Ref<qelView>(d->projectView), Ref<qelView>(d->AllGroupView), d->gameGroupView}) {
    if (!page) continue;
    d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
    d->theCanvas()->deliverPaint();
  }
}

// The page the document opens on, then every page, indexes included, shown and drawn by the frame as
// the frame timer draws it, then scrolled by the wheel and drawn again.
void drawAndScrollEveryPage(const Ref<trovDocument>& d) {
  std::vector<Ref<qelView>> pages{nullptr};
  globTROV::fillViewList(d, nullptr, pages, true, false);
  Ref<uiCanvas> canvas = d->theCanvas();
  for (const Ref<qelView>& page : pages) {
    if (page) d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
    canvas->deliverPaint();
    canvas->pleaseRedraw(0);
    canvas->nextFrame();
    canvas->deliverMouseWheel(700, 500, 3, -5);
    canvas->nextFrame();
  }
}

// The stored places of a store (every point under POSITION), each set to (x, y).
void placeEverything(const Ref<ddDepot>& store, double x, double y) {
  for (Integer r = 1; r <= store->rowCount(); ++r) {
    auto p = store->getV(r).objectAs<pPoint>();
    if (p && store->getP(r) && sameText(store->getP(r)->nm, "POSITION")) p->becomes(x, y);
  }
}

// The farthest stored place of a store from 0, on either axis; NaN when one is not a number.
double farthestPlace(const Ref<ddDepot>& store) {
  double most = 0;
  for (Integer r = 1; r <= store->rowCount(); ++r) {
    auto p = store->getV(r).objectAs<pPoint>();
    if (!p || !store->getP(r) || !sameText(store->getP(r)->nm, "POSITION")) continue;
    for (double v : {p->x, p->y}) most = std::isnan(v) ? v : std::max(most, std::fabs(v));
  }
  return most;
}

Integer pagesOf(const Ref<trovGroupView>& index) {
  Integer n = 0;
  for (Integer i = 0; i <= index->content().objects()->uBound(); ++i)
    if (cast<trovViewObject>(index->content().objects()->getObjBlindly(i))) ++n;
  return n;
}

// The largest of the stored styled texts' widths and paragraph measures of a store.
double largestMeasure(const Ref<ddDepot>& store) {
  double most = 0;
  for (Integer r = 1; r <= store->rowCount(); ++r) {
    auto text = store->getV(r).objectAs<pTextPresenter>();
    if (!text) continue;
    most = std::max(most, std::fabs(text->width));
    for (const Ref<paragObj>& p : text->chops) {
      if (!p || !p->pStyle) continue;
      for (double v : {p->pStyle->dyBefore, p->pStyle->dyAfter, p->pStyle->dyLine, p->pStyle->dxLeft})
        most = std::max(most, std::fabs(v));
    }
  }
  return most;
}

}  // namespace

TEST_F(StudyDocuments, RecordNumbersAtTheTopOfTheirRangeLeaveRoomForWhatThePupilAdds) {
  auto d = newDocument();
  Ref<FolderItem> file = saveAs(d, "high.vyx");
  d->theWindow()->CloseForQuit();
  // The same document with its records numbered up to the last number a store issues.
  Ref<ddDepot> store = readStore(file);
  const Integer rows = store->rowCount();
  for (Integer r = 1; r <= rows; ++r) store->_no[size_t(r)] = INT_MAX - 1 - rows + r;
  writeStore(store, file);

  auto opened = openDocument(file);
  ASSERT_TRUE(opened && !opened->errorReadingDoc);
  EXPECT_LE(opened->depot->nextNO, rows);
  const Integer before = pagesOf(opened->AllGroupView);
  for (Integer i = 0; i < 10; ++i) {
    auto o = trovViewObject::create(make<pClassID>("dlDG"), opened->AllGroupView->groupClassID);
    o->prepareCreation(opened->nextNumber("dlDG"));
    opened->AllGroupView->contentObjectInsert(o, -1);
  }
  drawEveryPage(opened);
  opened->setChanged(true);
  ASSERT_TRUE(opened->save());
  opened->theWindow()->CloseForQuit();

  auto again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  EXPECT_EQ(pagesOf(again->AllGroupView), before + 10);
}

TEST_F(StudyDocuments, MeasuresFarBeyondAnyPageAreKeptToThePagesRangeAndSavedSo) {
  const char* inputs[] = {"textWidth1e300-sliceWidth.vyx", "spaceBefore1e12-workPageArrange.vyx",
                          "labelMinDim1e200-heightMinimum.vyx", "labelMinDim-found.vyx"};
  Integer n = 0;
  for (const char* name : inputs) {
    SCOPED_TRACE(name);
    Ref<FolderItem> file = rootItem()->Child("copy" + Str(++n) + ".vyx");
    testSupport::writeBytes(file, testSupport::readBytes(keptInput(name)));
    auto d = openDocument(file);
    ASSERT_TRUE(d && !d->errorReadingDoc);
    drawEveryPage(d);
    EXPECT_LE(largestMeasure(d->depot), 100000);
    // Every text part's least size is a size a page can show.
    for (Integer r = 1; r <= d->depot->rowCount(); ++r) {
      auto p = d->depot->getV(r).objectAs<pPoint>();
      const String key = d->depot->getP(r) ? d->depot->getP(r)->nm : String();
      if (p && key.find("_MINDIM") != String::npos) {
        EXPECT_TRUE(p->y >= 0 && p->y <= 100000) << key << " " << p->y;
      }
    }
    d->setChanged(true);
    ASSERT_TRUE(d->save());
    d->theWindow()->CloseForQuit();
    EXPECT_LE(largestMeasure(readStore(file)), 100000);
    auto again = openDocument(file);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    drawEveryPage(again);
  }
}

TEST_F(StudyDocuments, EveryStoredPlaceOfTheRangesEdgesAndBeyondOpensDrawsScrollsAndSaves) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {
      0,     -1,     2147483648.0, -2147483648.0, 2147483647.0, 9223372036854775808.0, -9223372036854775808.0,
      1e300, -1e300, inf,          -inf,          std::nan("")};
  // A document the program saved with a page of each kind, opening on its index or on a diagram page.
  const char* documents[] = {"everyPositionMinus1e300.vyx", "diagramNoteY1e300-scrollSync.vyx"};
  Integer n = 0;
  for (const char* document : documents)
    for (double v : values) {
      SCOPED_TRACE(String(document) + " " + Str(v));
      // Every place in it set to the value.
      Ref<FolderItem> file = rootItem()->Child("places" + Str(++n) + ".vyx");
      Ref<ddDepot> store = readStore(keptInput(document));
      placeEverything(store, v, v);
      writeStore(store, file);

      auto d = openDocument(file);
      ASSERT_TRUE(d && !d->errorReadingDoc);
      EXPECT_LE(farthestPlace(d->depot), pPoint::farthest);
      drawAndScrollEveryPage(d);
      d->setChanged(true);
      ASSERT_TRUE(d->save());
      d->theWindow()->CloseForQuit();

      EXPECT_LE(farthestPlace(readStore(file)), pPoint::farthest);
      auto again = openDocument(file);
      ASSERT_TRUE(again && !again->errorReadingDoc);
      drawAndScrollEveryPage(again);
    }
}
