// The study layer's card decorators: rows with side labels, hidden fields skipped unless authoring, the
// paper that only grows, the tabs on its top edge and the big step numbers.

#include <gtest/gtest.h>

#include "foundation/textStyle.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "study/cards/cardPagesSupport.h"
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

// The plain decorator on a card page: the title across the paper, text and picture columns, the label
// column of side labels and the paper fitted to the fields, never below its height when made.
namespace {

class CardDecorator : public cardPagesTest::CardPages {
 protected:
  Ref<trovRecordView> card;
  Ref<qelFldText> title, field;
  void SetUp() override {
    CardPages::SetUp();
    card = newPage<trovRecordView>("dIRC");
    title = cast<qelFldText>(card->content().objects()->getBlindly(0));
    field = cast<qelFldText>(card->content().objects()->getBlindly(1));
  }
  void arrange() {
    card->needDecoration = true;
    card->recalcBounds();
  }
};

TEST_F(CardDecorator, TheCardDecoratorTakesThePaperAndItsMargins) {
  Ref<trovDecoratorPlain> deco = card->decorator;
  EXPECT_EQ(deco->roomRect, card->paperZone);
  EXPECT_EQ(deco->margins->xi(), 20);
  EXPECT_EQ(deco->margins->yi(), 20);
  EXPECT_EQ(deco->firstFieldNeedMarginH, 40);
  EXPECT_DOUBLE_EQ(deco->minHeight, 480);
  EXPECT_EQ(card->spriteVisible(0), Ref<uiSprite>(deco));
  auto qa = newPage<trovQAview>("dIQA");
  Ref<trovDecoratorPlain> qaDeco = qa->decorator;
  ASSERT_TRUE(cast<trovQAdecorator>(qaDeco));
  EXPECT_EQ(qaDeco->margins->yi(), 30);
  EXPECT_DOUBLE_EQ(qaDeco->minHeight, 80);
}

TEST_F(CardDecorator, ColumnsLabelWidthsAndThePaperHeightByCase) {
  const double x0 = -270, w = 540, g = 10;
  struct Case {
    const char* name;
    bool noFields, hideTexts, hiddenPicture, visiblePicture;
    double fieldWidth;   // of the ordinary field's value; 0 when not laid out
    double paperHeight;  // 0: more than the minimum
  } cases[] = {
      {"no field", true, false, false, false, 0, 480},
      {"hidden fields, authoring off", false, true, false, false, 0, 480},
      {"a hidden picture field", false, false, true, false, w * 5 / 7, 480},
      {"pictures without visible text field", false, true, false, true, 0, 480},
  };
  for (const Case& c : cases) {
    card = newPage<trovRecordView>("dIRC");
    title = cast<qelFldText>(card->content().objects()->getBlindly(0));
    field = cast<qelFldText>(card->content().objects()->getBlindly(1));
    if (c.noFields) card->content().objects()->removeAll();
    if (c.hideTexts) title->hidden = field->hidden = true;
    Ref<qelFldImage> picture;
    if (c.hiddenPicture || c.visiblePicture) {
      picture = card->addCreateNewImgField();
      picture->hidden = c.hiddenPicture;
      card->content().objects()->add(picture);
    }
    arrange();
    EXPECT_DOUBLE_EQ(card->paperZone->h(), c.paperHeight) << c.name;
    if (c.fieldWidth > 0) {
      EXPECT_NEAR(field->myValue->src->width, c.fieldWidth, 0.01) << c.name;
    }
    // Pictures with no visible text field stand at the top of the picture column.
    if (c.visiblePicture) {
      EXPECT_NEAR(picture->loc->x, x0 + w * 5 / 7 + g, 0.01) << c.name;
    }
  }
}

TEST_F(CardDecorator, ASideLabelOfWidthZeroCountsAHundredAndTheTitleSpansThePaper) {
  title->setLabel("");
  Ref<qelFldImage> picture = card->addCreateNewImgField();
  card->content().objects()->add(picture);
  arrange();
  // Label column 100, then the gap of 10; the title's value runs to the paper's right margin.
  EXPECT_DOUBLE_EQ(title->myValue->loc->x, -270 + 100 + 10);
  EXPECT_NEAR(title->myValue->src->width, 540 - 100 - 10, 0.01);
  // Both columns start 40 below the title's row.
  EXPECT_GT(field->myValue->loc->y, title->myValue->loc->y + 40);
  EXPECT_NEAR(picture->loc->y, field->loc->y, 30);
}

TEST_F(CardDecorator, ASideLabelWiderThanThePaperLeavesItsValueNoWidthAndNeverLess) {
  // A label of tabs and mixed scripts measures past the paper's 540: the value beside it has no room.
  title->setLabel(
      "Titre\t"
      "\xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0\t"
      "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2\t"
      "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA\t\t"
      "and a long name in Latin letters to end it");
  title->myValue->changeSrcData(
      "Valeur\tvalue\t"
      "\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5");
  arrange();
  ASSERT_GT(title->myLabel->src->biggestWidth, 540);
  EXPECT_EQ(title->myValue->src->width, 0);
  EXPECT_EQ(title->myValue->src->widthMinimum, 0);
  // Laid out again as the card shows it, the value keeps that width.
  arrange();
  title->myValue->src->recalcAfter(true);
  EXPECT_EQ(title->myValue->src->width, 0);
  // Its lines are those a width below none gave: neither cuts them.
  const Ref<textPresenter> text = title->myValue->src;
  const std::vector<double> laidOut{text->height, text->biggestWidth};
  text->widthMinimum = -191;
  text->setWrapAndWidth(-191, true);
  ASSERT_EQ(text->width, -191);
  EXPECT_EQ((std::vector<double>{text->height, text->biggestWidth}), laidOut);
}

TEST_F(StudyDecorators, AListPageWithoutTabsMovesNothingAndItsPaperNeverShrinks) {
  Ref<trovDecoratorPlain> deco = trovDecoratorPlain::create(page, page->paperZone, 10);
  page->navigators = nullptr;
  deco->arrange();
  const double h = page->paperZone->h();
  page->navigators = make<qelList>();
  fields[0]->hidden = fields[1]->hidden = fields[2]->hidden = true;
  deco->arrange();
  EXPECT_DOUBLE_EQ(page->paperZone->h(), h);
}

}  // namespace
