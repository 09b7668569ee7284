// The study layer's card decorators: rows with side labels, hidden fields skipped unless authoring, the
// paper that only grows, the tabs on its top edge and the big step numbers.

#include <gtest/gtest.h>

#include "foundation/textStyle.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "study/pages/trovDecoratorPlain.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globLiDB.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workPageSupport.h"

namespace {

class StudyDecorators : public workPageTest::WorkPages {
 protected:
  Ref<trovLiDBview> page;
  std::vector<Ref<qelFldText>> fields;

  void SetUp() override {
    WorkPages::SetUp();
    page = trovLiDBview::create(work->depot->asIDsystem(), work, "trov1", "");
    view = page;
    canvas->theWorld = page;
    auto rec = make<qelRecord>();
    for (const char* label : {"A", "B", "C"}) {
      Ref<qelFldText> f = newField("", "");
      f->setLabel(label);
      rec->content->add(f);
      fields.push_back(f);
    }
    page->newIDforObject(rec);
    page->stack->content->add(rec);
    page->showRecord(rec);
    for (Integer i = 0; i < 2; ++i)
      page->navigators->add(plixLiDBnavigator::create(Ref<plixLiDBViewABLE>(page), "  Tab  ", i));
  }
  static double top(const Ref<qelFldText>& f) { return f->getBounds()->y(); }
  static double bottom(const Ref<qelFldText>& f) { return f->getBounds()->y() + f->getBounds()->h(); }
};

TEST_F(StudyDecorators, RowsStackEightApartAndASideLabelSharesItsRow) {
  Ref<trovDecoratorPlain> deco = trovDecoratorPlain::create(page, page->paperZone, 10);
  EXPECT_EQ(deco->roomRect, page->paperZone);
  EXPECT_EQ(deco->margins->xi(), 20);
  EXPECT_EQ(deco->margins->yi(), 20);
  fields[1]->sideLabel = true;
  deco->arrange();
  const Ref<bRect> room = page->paperZone;
  EXPECT_DOUBLE_EQ(fields[0]->getBounds()->x(), room->x() + 20);
  // B's label stands left of its value, on the row's top.
  Ref<bRect> label = fields[1]->myLabel->getBounds();
  EXPECT_TRUE(fields[1]->checkLabelAlso);
  EXPECT_LT(label->x() + label->w(), fields[1]->getBounds()->x() + 1);
  EXPECT_NEAR(label->y(), top(fields[1]), 20);
  // C's label starts 8 below the taller of B's label and value.
  const double rowEnd = std::max(bottom(fields[1]), label->y() + label->h());
  EXPECT_NEAR(fields[2]->myLabel->getBounds()->y(), rowEnd + 8, 2);
  // The tabs on the paper's top edge, from its left + 12, 12 apart.
  Ref<bRect> t0 = page->navigators->getBlindly(0)->getBounds();
  Ref<bRect> t1 = page->navigators->getBlindly(1)->getBounds();
  EXPECT_DOUBLE_EQ(t0->x(), room->x() + 12);
  EXPECT_DOUBLE_EQ(t1->x(), t0->x() + t0->w() + 12);
  EXPECT_DOUBLE_EQ(t0->y(), room->y() - globLiDB::navigHeight);
}

TEST_F(StudyDecorators, HiddenFieldsTakeNoPlaceUnlessAuthoringAndThePaperOnlyGrows) {
  Ref<trovDecoratorPlain> deco = trovDecoratorPlain::create(page, page->paperZone, 10);
  page->paperZone->setH(10);
  for (Integer i = 0; i < 6; ++i) fields[0]->setValue(fields[0]->value() + "line\r");
  deco->arrange();
  const double grown = page->paperZone->h();
  EXPECT_GT(grown, 10);
  EXPECT_GE(page->paperZone->y() + grown, bottom(fields[2]) + 20 - 1);
  fields[0]->setValue("");
  fields[1]->hidden = true;
  const double cBefore = top(fields[2]);
  deco->arrange();
  EXPECT_DOUBLE_EQ(page->paperZone->h(), grown);  // never shrinks
  EXPECT_LT(top(fields[2]), cBefore);
  // C now follows A directly; with authoring on B takes its place again.
  const double cHidden = top(fields[2]);
  testSupport::Restore<bool> on{generalUtils::APPfullUnlockEdit, true};
  deco->arrange();
  EXPECT_GT(top(fields[2]), cHidden);
}

TEST_F(StudyDecorators, BigTextsNumberTheVisibleFieldsInTheHeaderColour) {
  testSupport::Restore<Ref<textStyle>> style{globTROV::trovWPBigTextDecoStyle, make<textStyle>()};
  globTROV::trovWPBigTextDecoStyle->set("Georgia", 60, true, false, false, Color(0x010203));
  Ref<trovBigTextsDecoratorPlain> deco = trovBigTextsDecoratorPlain::create(page, page->paperZone, 10);
  EXPECT_EQ(deco->margins->xi(), 50);
  fields[1]->hidden = true;
  deco->arrange();
  EXPECT_EQ(fields[0]->bigTextDecoMess, "1");
  EXPECT_EQ(fields[2]->bigTextDecoMess, "2");
  ASSERT_TRUE(fields[2]->bigTextDecoLoc && fields[2]->bigTextDecoStyle);
  EXPECT_DOUBLE_EQ(fields[2]->bigTextDecoLoc->x, fields[2]->selectBounds->x() - 30);
  EXPECT_DOUBLE_EQ(fields[2]->bigTextDecoLoc->y, fields[2]->selectBounds->y() + 40);
  EXPECT_EQ(fields[2]->bigTextDecoStyle->tSize, 60);
  EXPECT_TRUE(fields[2]->bigTextDecoStyle->tBold);
  EXPECT_EQ(fields[2]->bigTextDecoStyle->tColor, page->palette()->headerColor);
  // The shared style itself keeps its colour.
  EXPECT_EQ(globTROV::trovWPBigTextDecoStyle->tColor, Color(0x010203));
}

}  // namespace
