#pragma once
// Card pages of the tests: the study pages' document and window with the record fields' start-up values,
// card and question pages made as the page factory makes them (through an index of the document), and
// their store saved and read back.

#include <gtest/gtest.h>

#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/studyPagesSupport.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"

namespace cardPagesTest {

class CardPages : public studyPagesTest::StudyPages {
 protected:
  testSupport::Restore<Ref<someParams>> label{globPlix::styLabel, nullptr};
  testSupport::Restore<bool> unlock{generalUtils::APPfullUnlockEdit, false};
  Ref<trovGroupView> top;

  void SetUp() override {
    StudyPages::SetUp();
    globChars::initGlobChars();
    globLiDB::initGlobLiDB();
    globPlix::initGlobPlixStyles();
    top = newTop();
    doc->top = top;
  }
  // A new blank page of the kind, made by the page factory as the index makes it.
  template <class V>
  Ref<V> newPage(const String& kind) {
    Ref<trovViewObject> o = addPage(top, kind);
    Ref<V> page = cast<V>(o->cocoonedView);
    EXPECT_TRUE(page) << kind;
    if (page) canvas->theWorld = page;
    return page;
  }
  // The page as the canvas draws it (its sprite slots, then its content), 900 x 640 around the origin.
  Ref<Picture> picture(const Ref<qelView>& page) {
    page->recalcBounds();
    Ref<Picture> pic = Picture::create(900, 640, 32);
    mathAndGraphics::fillWithColor(pic, page->backgroundColor);
    auto ctx = make<bGContext>();
    ctx->sx = 450;
    ctx->sy = 320;
    auto g = make<bGraphics>(pic->Graphics(), ctx);
    Ref<Picture> found = Picture::create(900, 640, 32);
    auto finder = make<bGraphics>(found->Graphics(), ctx);
    for (Integer slot = 0; slot < 3; ++slot)
      if (Ref<uiSprite> sprite = page->spriteVisible(slot)) sprite->draw(ev, g, finder);
    page->content().objects()->draw(ev, g, finder);
    return pic;
  }
  // The page's fields in content order.
  static std::vector<Ref<qelField>> fieldsOf(const Ref<qelView>& page) {
    std::vector<Ref<qelField>> out;
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (Ref<qelField> f = cast<qelField>(s)) out.push_back(f);
    return out;
  }
};

}  // namespace cardPagesTest
