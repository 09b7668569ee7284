// The question page's cards: the card rectangle, the rounded outline, the frame colour, the letter in
// each language, the halo and click area of a dragged card, and a look at a question with two answers.

#include <gtest/gtest.h>

#include "foundation/bColor.h"
#include "foundation/bShape.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "study/document/globTROV.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/recordsSupport.h"

namespace {

// A surface that notes the texts drawn and the halos.
class CardSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<String> texts;
  Integer halos = 0;
  void drawString(const String& text, double x, double y, double wrapWidth) override {
    texts.push_back(text);
    bGraphics::drawString(text, x, y, wrapWidth);
  }
  void drawHaloPolygon(const std::vector<double>& pts, Color c1, Color c2) override {
    ++halos;
    bGraphics::drawHaloPolygon(pts, c1, c2);
  }
};

class QuestionCards : public recordsTest::Fields {
 protected:
  Ref<LiDBcolorPalette> colours = LiDB::newLiDBcolorPalette("dIQA");

  QuestionCards() { qelField::QAdrawFieldAsCard = globTROV::QAdrawFieldAsCard; }
  void SetUp() override {
    Fields::SetUp();
    globTROV::initTROVtranslationDict();
  }
  // A card field labelled so, its value box at (x, y) 100 wide, painted from the question palette.
  Ref<qelFldText> card(const String& label, double x, double y, const String& value = "Text") {
    Ref<qelFldText> field = newField("", value);
    field->setLabel(label);
    field->asACard = true;
    field->dontShowLabel = true;
    // The question page decorates its cards by the card alone.
    field->decorationCode = 0;
    field->paintInfo = nullptr;
    globTROV::QAsetPaint(field, colours);
    field->moveAndResize(x, y, 100, 40);
    field->bounds->becomes(x, y, 100, 40);
    globTROV::QArecalcCard(field);
    return field;
  }
  Ref<CardSurface> surface(Ref<Picture>& pic, Integer w = 400, Integer h = 300) {
    pic = filled(w, h, Color(0xFFFFFF));
    return make<CardSurface>(pic->Graphics(), make<bGContext>());
  }
};

}  // namespace

TEST_F(QuestionCards, TheCardReachesFurtherOnTheLetterSide) {
  struct Case {
    String label;
    String zone;
  };
  const std::vector<Case> cases = {
      {"Q", make<bRect>(-50, -50, 170, 110)->toStr()},
      {"q", make<bRect>(-50, -50, 170, 110)->toStr()},
      {"R", make<bRect>(-20, -20, 170, 110)->toStr()},
      {"Qu", make<bRect>(-20, -20, 170, 110)->toStr()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Ref<qelFldText> field = card(c.label, 0, 0);
    ASSERT_TRUE(field->cardZone);
    EXPECT_EQ(field->cardZone->toStr(), c.zone);
    EXPECT_EQ(field->selectBounds->toStr(), c.zone);
    EXPECT_NE(field->selectBounds.get(), field->cardZone.get());
    // Recomputed in place after the box moved.
    Ref<bRect> zone = field->cardZone;
    field->bounds->becomes(10, 10, 100, 40);
    globTROV::QArecalcCard(field);
    EXPECT_EQ(field->cardZone.get(), zone.get());
    EXPECT_DOUBLE_EQ(field->cardZone->x(), field->selectBounds->x());
  }
}

TEST_F(QuestionCards, TheOutlineHasRoundedCornersAndStraightEdges) {
  globTROV::QAdynaShape(make<bRect>(0, 0, 200, 100));
  Ref<bShape> shape = globTROV::cardShape;
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->line.size(), 9u);
  EXPECT_EQ(shape->line[8].get(), shape->line[0].get());
  EXPECT_EQ(shape->line[0]->toStr(), "[0,24 / nil / 0,12] ");
  EXPECT_EQ(shape->line[1]->toStr(), "[24,0 / 12,0 / nil] ");
  EXPECT_EQ(shape->line[2]->toStr(), "[176,0 / nil / 188,0] ");
  const std::vector<double>& poly = shape->polygon;
  ASSERT_GT(poly.size(), 6u);
  EXPECT_DOUBLE_EQ(poly[1], 0);
  EXPECT_DOUBLE_EQ(poly[2], 24);
  // The corner's 30 steps end at (24, 0), from where the top edge runs straight to (176, 0).
  EXPECT_NEAR(poly[2 * 30 + 1], 24, 1e-9);
  EXPECT_NEAR(poly[2 * 30 + 2], 0, 1e-9);
  EXPECT_DOUBLE_EQ(poly[2 * 31 + 1], 176);
  EXPECT_DOUBLE_EQ(poly[2 * 31 + 2], 0);
  // Halfway round the corner the curve is pulled in from the square corner.
  EXPECT_NEAR(poly[2 * 15 + 1], 7.5, 0.6);
  // The same outline serves the next card.
  globTROV::QAdynaShape(make<bRect>(10, 10, 60, 60));
  EXPECT_EQ(globTROV::cardShape.get(), shape.get());
  EXPECT_EQ(shape->line[0]->toStr(), "[10,34 / nil / 10,22] ");
}

TEST_F(QuestionCards, TheFrameIsALittleDarkerOrLighterThanTheFill) {
  auto paintOf = [](Color fill) {
    auto p = make<paintStyle>();
    p->set(Color(0x000000), fill, 1, false, false);
    return p;
  };
  EXPECT_NEAR(globTROV::QAframeColor(paintOf(Color(0x000000))).Value(), 0.05, 0.005);
  EXPECT_NEAR(globTROV::QAframeColor(paintOf(Color(0xFFFFFF))).Value(), 0.95, 0.005);
  auto noFill = make<paintStyle>();
  noFill->set(Color(0x000000), Color(0xFFFFFF), 1, false, true);
  EXPECT_EQ(globTROV::QAframeColor(noFill), mathAndGraphics::HSB(106, 0, 5));
  EXPECT_EQ(globTROV::QAframeColor(nullptr), mathAndGraphics::HSB(106, 0, 5));

  // A field that has a paint keeps it.
  Ref<qelFldText> field = card("Q", 0, 0);
  ASSERT_TRUE(field->paintInfo);
  EXPECT_EQ(field->paintInfo->fillColor->c, colours->cardColor);
  field->paintInfo->set(Color(0x112233), Color(0x445566), 2, false, false);
  globTROV::QAsetPaint(field, colours);
  EXPECT_EQ(field->paintInfo->fillColor->c, Color(0x445566));
}

TEST_F(QuestionCards, TheLetterIsQForTheQuestionAndAOrRForAnAnswer) {
  struct Case {
    Integer language;
    String label;
    String letter;
  };
  const std::vector<Case> cases = {{0, "Q", "Q"}, {1, "Q", "Q"}, {0, "R", "A"}, {1, "R", "R"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label + " in language " + Str(c.language));
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, c.language};
    Ref<qelFldText> field = card(c.label, 60, 60);
    Ref<Picture> pic;
    Ref<CardSurface> view = surface(pic);
    field->draw(ev, view, nullptr);
    ASSERT_FALSE(view->texts.empty());
    EXPECT_EQ(view->texts.front(), c.letter);
  }
}

TEST_F(QuestionCards, ADraggedCardShowsNoHaloAndLeavesNoClickArea) {
  Ref<qelFldText> field = card("Q", 80, 80);
  field->isSelected = true;
  for (bool dragged : {false, true}) {
    SCOPED_TRACE(dragged ? "dragged" : "resting");
    field->flyAround = dragged;
    Ref<Picture> pic, finderPic;
    Ref<CardSurface> view = surface(pic);
    Ref<CardSurface> finder = surface(finderPic);
    finder->initIDALL();
    globTROV::QAdrawFieldAsCard(ev, field, view, finder);
    EXPECT_EQ(view->halos, dragged ? 0 : 1);
    // Inside the card, away from the field's box, the finder holds the card's click proxy or nothing.
    Ref<CLKIDactivable> hit = finder->findColor(finderPic->Graphics()->Pixel(45, 45));
    if (dragged) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(field->funkyForCards);
      EXPECT_EQ(dynamic_cast<uiSprite*>(hit.get()), field->funkyForCards.get());
    }
    // The card itself is painted either way, in the card colour.
    EXPECT_EQ(pic->Graphics()->Pixel(45, 45), colours->cardColor);
  }
}

TEST_F(QuestionCards, AFieldWithoutPaintOrCardRectangleIsStillDrawnAsACard) {
  Ref<qelFldText> field = newField("", "Text");
  field->setLabel("R");
  field->asACard = true;
  field->paintInfo = nullptr;
  field->moveAndResize(60, 60, 100, 40);
  Ref<Picture> pic;
  Ref<CardSurface> view = surface(pic);
  field->draw(ev, view, nullptr);
  ASSERT_TRUE(field->cardZone);
  EXPECT_DOUBLE_EQ(field->cardZone->x(), field->bounds->x() - 20);
  EXPECT_FALSE(field->paintInfo);
  EXPECT_FALSE(view->texts.empty());
}

TEST_F(QuestionCards, LookAQuestionAndTwoAnswers) {
  Ref<Picture> pic = filled(760, 300, mathAndGraphics::HSB(70, 10, 100));
  auto view = make<bGraphics>(pic->Graphics(), make<bGContext>());
  Ref<Picture> finderPic = filled(760, 300, Color(0xFFFFFF));
  auto finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
  finder->initIDALL();
  const std::vector<std::tuple<String, double, String>> cards = {
      {"Q", 70, "What is the capital of France?"}, {"R", 290, "Paris"}, {"R", 540, "Lyon"}};
  for (const auto& [label, x, text] : cards) {
    Ref<qelFldText> field = card(label, x, 90, text);
    field->isSelected = x == 290;
    field->draw(ev, view, finder);
  }
  testSupport::saveLook(pic, "question_cards_zoom1.png");
}
