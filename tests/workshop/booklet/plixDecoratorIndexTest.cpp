// The index decorator of a list-database view: one opener for every record, one row per record, each row
// drawn into the finder with its record's click identifier.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelRecordOpener.h"
#include "study/records/qelStack.h"
#include "support/testSupport.h"
#include "workshop/booklet/plixDecoratorIndex.h"

namespace {

class indexDocument : public qelDocument {};

class IndexDecorator : public ::testing::Test {
 protected:
  Ref<indexDocument> doc;
  Ref<plixLiDBView> v;

  void SetUp() override {
    globQEL::init();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    plixDecoratorIndex::initMaker();
    doc = qelDocument::createWindowless<indexDocument>(Integer(1));
    v = plixLiDBView::create(doc->depot->asIDsystem(), "Name", "", "zon1", "");
    for (const char* n : {"Ann", "Bob", "Cy"}) {
      auto r = make<qelRecord>();
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew("", globPlix::styLabel, n, globPlix::styOthers, 20, false);
      f->setLabel("Name");
      r->content->add(f);
      v->newIDforObject(r);
      v->stack->content->add(r);
    }
    v->showIndex();
  }
  void TearDown() override { winFactory::releaseAll(); }
  Ref<qelRecord> rec(Integer i) { return cast<qelRecord>(v->stack->content->getBlindly(i)); }
};

TEST_F(IndexDecorator, TheViewsIndexPageIsLaidOutOneRecordALine) {
  Ref<plixDecoratorIndex> index = cast<plixDecoratorIndex>(v->stkDecorator);
  ASSERT_TRUE(index);
  EXPECT_EQ(v->decorator, index);
  EXPECT_EQ(index->margins->xi(), 30);
  EXPECT_EQ(index->margins->yi(), 46);
  EXPECT_TRUE(index->noLabels);
  EXPECT_EQ(index->heads, (std::vector<String>{"Name", ""}));
  EXPECT_EQ(index->cols, (std::vector<Integer>{200, 1}));
  v->redecorateNow();
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(rec(i)->indexEditor, index->opener) << i;
    EXPECT_DOUBLE_EQ(rec(i)->bounds->x(), v->paperZone->x() + 30) << i;
    if (i > 0) {
      EXPECT_DOUBLE_EQ(rec(i)->bounds->y(), rec(i - 1)->bounds->y() + rec(i - 1)->bounds->h()) << i;
    }
  }
}

TEST_F(IndexDecorator, EachRowIsFoundAsItsRecordInTheFinder) {
  v->redecorateNow();
  Ref<Picture> shown = Picture::create(800, 800, 32);
  Ref<Picture> found = Picture::create(800, 800, 32);
  auto ctx = make<bGContext>();
  ctx->z = 1;
  ctx->sx = 400;
  ctx->sy = 400;
  auto g = make<bGraphics>(shown->Graphics(), ctx);
  auto finder = make<bGraphics>(found->Graphics(), ctx);
  v->stkDecorator->draw(nullptr, g, finder);
  for (Integer i = 0; i < 3; ++i) {
    Ref<bRect> b = rec(i)->bounds;
    // Inside the row and in the 2 units grown round it.
    for (double y : {b->y() + b->h() / 2, b->y() - 1}) {
      const Color c = found->Graphics()->Pixel(Integer(b->x() + 10 + 400), Integer(y + 400));
      EXPECT_EQ(finder->findColor(c).get(), static_cast<CLKIDactivable*>(rec(i).get())) << i << " " << y;
    }
  }
  mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
  v->stkDecorator->draw(nullptr, g, finder);
  v->navigators->draw(nullptr, g, finder);
  testSupport::saveLook(shown, "card_view_index_rows.png");
}

}  // namespace
