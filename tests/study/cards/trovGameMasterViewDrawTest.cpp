// The quiz page's drawing: its texts in both languages, the score and its percentage, the index list's
// place and totals, the slide of a question, the verdict buttons' hit areas, the panel on a resized
// window, the cursor over an index line, the missing pictures, and a look at the four shows.

#include <gtest/gtest.h>

#include "canvas/btnFantom.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "graphics/lowASCII.h"
#include "graphics/textMetrics.h"
#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "study/cards/quizFlowSupport.h"
#include "study/cards/trovGamePanel.h"
#include "tools/buttons/btnPlainText.h"

namespace {

using quizTest::QuizFlow;

// A surface that keeps every text drawn on it with its place.
class quizRecordingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  struct Text {
    String text;
    double x, y;
  };
  std::vector<Text> texts;
  void drawString(const String& text, double x, double y, double wrapWidth) override {
    texts.push_back({text, x, y});
    bGraphics::drawString(text, x, y, wrapWidth);
  }
  std::vector<String> strings() const {
    std::vector<String> out;
    for (const Text& t : texts) out.push_back(t.text);
    return out;
  }
};

class QuizDrawing : public QuizFlow {
 protected:
  Ref<Picture> pic = Picture::create(1000, 700, 32);
  Ref<quizRecordingSurface> surface(const Ref<bGContext>& ctx = make<bGContext>()) {
    return make<quizRecordingSurface>(pic->Graphics(), ctx);
  }
  // The canvas as the pupil sees it now.
  Ref<Picture> screen() {
    drv->redraw();
    return canvas()->bufferView;
  }
};

TEST_F(QuizDrawing, TheTextsComeInTheLanguageOfTheRun) {
  struct Case {
    Integer language;
    const char *howMany, *myAnswer, *pages, *questions, *correct, *almost, *missed, *finished;
  } cases[] = {
      {0, "How many questions?", "My answer", "Total pages.......: ", "Total questions...: ", "CORRECT",
       "ALMOST", "MISSED", "Finished"},
      {1, "Combien de questions\u00A0?", "Ma réponse", "Total de pages.......\u00A0: ",
       "Total de questions...\u00A0: ", "PARFAIT", "PRESQUE", "MANQUÉ", "Terminé"},
  };
  newCard(newIndex("A"), {"Volcano", "Magma"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    generalUtils::theApplicationLanguage = c.language;
    // The page's widgets take the texts of the language when they are made.
    auto page = trovGameMasterView::create(d->depot->asIDsystem());
    EXPECT_EQ(page->verdicts[1]->text->tData, c.correct);
    EXPECT_EQ(page->verdicts[2]->text->tData, c.almost);
    EXPECT_EQ(page->verdicts[3]->text->tData, c.missed);
    EXPECT_EQ(page->troisBtns[0]->tMet->tData, c.finished);
    EXPECT_EQ(page->troisBtns[1]->tMet->tData, "OK");
    // Keys with accents are found without regard to case.
    EXPECT_EQ(generalUtils::MU("manqué"), c.missed);

    drv.reset();
    enter();
    waitFor(2);
    EXPECT_EQ(quiz->panelMessage, c.howMany);
    EXPECT_EQ(quiz->indexMessPg, std::vector<String>{String(c.pages) + "1"});
    EXPECT_EQ(quiz->indexMessQu, std::vector<String>{String(c.questions) + "2"});
    ask("1");
    waitFor(4);
    EXPECT_EQ(quiz->panelMessage, c.myAnswer);
    leave();
  }
}

TEST_F(QuizDrawing, TheScoreCountsTwoForCorrectAndOneForAlmostOverAllTheQuestions) {
  struct Case {
    std::array<Integer, 3> totals;
    Integer n;
    Integer percent;
  } cases[] = {
      {{3, 0, 0}, 10, 30}, {{0, 1, 0}, 4, 13}, {{2, 0, 1}, 3, 67}, {{1, 0, 2}, 3, 33},
      {{4, 0, 0}, 4, 100}, {{0, 0, 4}, 4, 0},  {{0, 0, 0}, 0, 0},  {{1, 0, 0}, -3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trovGameMasterView::scorePercent(c.totals, c.n), c.percent) << c.n << " " << c.totals[0];

  // Ten questions stopped after three correct verdicts.
  quiz->evalTotal = {3, 0, 0};
  quiz->maxQuestion = 9;
  auto g = surface();
  quiz->drawScore(ev(), g);
  EXPECT_EQ(g->strings(),
            (std::vector<String>{"CORRECT", "3 / 10", "ALMOST", "0 / 10", "MISSED", "0 / 10", "30 %"}));
  // Rows right-aligned on 230, the percentage centred.
  g->textSettings(generalUtils::theFontWriting, 34, false, false, false);
  EXPECT_EQ(Integer(g->texts[1].x), Integer(230 - g->stringWidth("3 / 10", false)));
  g->textSettings(generalUtils::theFontWriting, 54, false, true, false);
  EXPECT_EQ(Integer(g->texts[6].x), Integer(-(g->stringWidth("30 %", false) / 2)));
}

TEST_F(QuizDrawing, TheIndexListStartsHigherForMoreIndexesAndTotalsTheTickedOnes) {
  struct Case {
    Integer indexes;
    Integer top;
  } cases[] = {{1, -55}, {2, -110}, {3, -110}, {4, -165}, {5, -165}, {6, -220}, {8, -275}, {12, -275}};
  for (const Case& c : cases) {
    quiz->pagesByIndex.assign(size_t(c.indexes), 1);
    quiz->questByIndex.assign(size_t(c.indexes), 2);
    quiz->indexChosen.assign(size_t(c.indexes), true);
    quiz->indexTitle.assign(size_t(c.indexes), " Index");
    auto g = surface();
    quiz->drawChoices(ev(), g, nullptr);
    EXPECT_EQ(quiz->bounds->y(), c.top) << c.indexes;
    EXPECT_EQ(quiz->actualMaxQ, 2 * c.indexes);
  }
  // An unticked line shows the empty box and leaves the total.
  quiz->pagesByIndex = {1, 1};
  quiz->questByIndex = {3, 4};
  quiz->indexChosen = {true, false};
  quiz->indexTitle = {" A", " B"};
  auto g = surface();
  quiz->drawChoices(ev(), g, nullptr);
  EXPECT_EQ(quiz->actualMaxQ, 3);
  const std::vector<String> drawn = g->strings();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], Chr(29) + " A");
  EXPECT_EQ(drawn[1], Chr(28) + " B");
  EXPECT_EQ(drawn[2], "Total available questions: 3");
}

TEST_F(QuizDrawing, TheQuestionSlidesInFromOnePageWidthLeftAndEndsCentred) {
  Ref<trovRecordView> card = newCard(newIndex("A"), {"Volcano"});
  enter();
  ask("1");
  std::vector<Integer> offsets;
  for (Integer i = 0; i < 12 && !(quiz->phase == 3 && quiz->stepPhase == 2); ++i) {
    frames(1);
    if (quiz->phase == 3 && quiz->animStartLoc) offsets.push_back(quiz->ctx->sx - quiz->animStartLoc->sx);
  }
  const Integer w = quiz->width;
  ASSERT_GT(w, 0);
  std::vector<Integer> expected;
  for (Integer k = 6; k >= 0; --k) expected.push_back(Integer(-(double(w) * k / 6)));
  // The last frame of the slide draws the page in place.
  expected.push_back(0);
  EXPECT_EQ(offsets, expected);
  EXPECT_EQ(quiz->bounds->x(), card->bounds->x());
  EXPECT_EQ(quiz->bounds->w(), card->bounds->w());
  // Centred: the card's bounds in the middle of the page.
  EXPECT_EQ(quiz->animStartLoc->sx,
            Integer(Integer((w - card->getBounds()->w()) / 2) - card->getBounds()->x()));
}

TEST_F(QuizDrawing, TheVerdictButtonsHaveNoHitAreaOutsideTheVerdict) {
  auto finderPic = Picture::create(1000, 700, 32);
  for (Integer phase = 0; phase <= 8; ++phase) {
    quiz->phase = phase;
    auto g = surface();
    auto finder = make<bGraphics>(finderPic->Graphics(), make<bGContext>());
    finder->initIDALL();
    quiz->drawPanel(ev(), g, finder);
    for (Integer k = 1; k <= 3; ++k) {
      Ref<btnPlainText> b = quiz->verdicts[size_t(k)];
      const Color c = finderPic->Graphics()->Pixel(b->loc->xi() + 45, b->loc->yi() + 16);
      EXPECT_EQ(finder->findColor(c) == Ref<CLKIDactivable>(b), phase == 6) << phase << " " << k;
    }
    // The stop button is inactive in the introduction only, OK waits for a number, an answer or the end.
    EXPECT_EQ(quiz->troisBtns[0]->inactif, phase == 0);
    EXPECT_EQ(quiz->troisBtns[1]->inactif, !(phase == 2 || phase == 4 || phase == 8));
  }
}

TEST_F(QuizDrawing, TheResizedPanelStaysCentredAtTheBottomAndTheFieldMovesAtTheNextDrawing) {
  quiz->phase = 2;
  const Integer h = quiz->myPanel->height;
  struct Size {
    Integer w, h;
  } sizes[] = {{1000, 700}, {640, 480}};
  Ref<bPoint> fieldBefore = make<bPoint>(quiz->panelField->loc->x, quiz->panelField->loc->y);
  for (const Size& s : sizes) {
    pic = Picture::create(s.w, s.h, 32);
    auto g = surface();
    quiz->drawPanel(ev(), g, nullptr);
    const Ref<btnJumbo>& stop = quiz->troisBtns[0];
    const Ref<btnJumbo>& ok = quiz->troisBtns[1];
    // The two buttons stand symmetrically about the middle, in the band above the bottom.
    EXPECT_NEAR((stop->loc->x + ok->loc->x) / 2, s.w / 2.0, 1.0);
    EXPECT_EQ(stop->loc->yi(), Integer((s.h - h - 32 + 1) + h / 2.0));
    EXPECT_NE(quiz->panelField->loc->x, fieldBefore->x);
    fieldBefore->becomes(quiz->panelField->loc->x, quiz->panelField->loc->y);
    // A drawing at the same size leaves the field where it stands.
    quiz->panelField->moveTo(3, 4);
    const double x = quiz->panelField->loc->x;
    quiz->drawPanel(ev(), g, nullptr);
    EXPECT_EQ(quiz->panelField->loc->x, x);
    quiz->oldBufW = 0;
  }
}

TEST_F(QuizDrawing, HoveringAnIndexLineShowsThePointingFinger) {
  auto finger = MouseCursor::create(Picture::create(16, 16, 32), 1, 1);
  testSupport::Restore<Ref<MouseCursor>> doigt{theCursorUTILS::cursDoigt, finger};
  newCard(newIndex("A"), {"Volcano"});
  enter();
  waitFor(2);
  drv->redraw();
  const uiDriver::Box line = drv->boundsOf(quiz->indexCheck[0]);
  ASSERT_FALSE(line.empty());
  drv->moveTo(line.centreX(), line.centreY());
  EXPECT_EQ(canvas()->lastCursor, finger);
  // Below the list there is only the page: the arrow.
  drv->moveTo(line.centreX(), line.bottom() + 150);
  EXPECT_NE(canvas()->lastCursor, finger);
}

TEST_F(QuizDrawing, MissingPicturesFallBackToAPlainPanelAndThePageColour) {
  generalUtils::appLibrary = make<Dictionary>();
  auto page = trovGameMasterView::create(d->depot->asIDsystem());
  EXPECT_FALSE(page->myPanel->fond);
  EXPECT_EQ(page->myPanel->height, 100);
  EXPECT_FALSE(page->backgroundImage);
  EXPECT_EQ(page->COUL("no such colour"), Color(0x000000));
  for (Integer phase = 0; phase <= 8; ++phase) {
    page->phase = phase;
    page->drawPanel(ev(), surface(), nullptr);
  }
  // Only the field is drawn, at the corner of the chrome.
  const double fx = page->panelField->loc->x, fy = page->panelField->loc->y;
  page->panelField->moveTo(0, 0);
  EXPECT_EQ(page->panelField->loc->x, fx);
  EXPECT_EQ(page->panelField->loc->y, fy);
  auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  page->width = pic->Width();
  page->height = pic->Height();
  page->drawBackground(ev(), g, nullptr, true);
  EXPECT_EQ(pic->Graphics()->Pixel(500, 350), mathAndGraphics::HSB(240, 26, 100));
}

TEST_F(QuizDrawing, LookAtTheChoiceAQuestionTheVerdictAndTheScore) {
  // The check box glyphs are looked up again in the library of this test.
  testSupport::Restore<bool> glyphsMade{lowASCII::lowASCIIinit, false};
  testSupport::Restore<std::vector<Ref<imageChar>>> glyphs{lowASCII::lowASCIItable,
                                                           std::vector<Ref<imageChar>>(32)};
  testSupport::Restore<std::vector<String>> glyphNames{lowASCII::lowASCIIicons, {}};
  Ref<trovGroupView> a = newIndex("Volcanoes");
  newCard(a, {"Etna", "Sicily", "Stratovolcano"});
  newCard(a, {"Kilauea", "Hawaii"});
  Ref<trovGroupView> b = newIndex("The sky");
  Ref<trovTopoView> sky = newDiagram(b, {"Sun", "Moon", "Earth"});
  newLink(sky, boxesOf(sky)[0], boxesOf(sky)[2], "lights");
  enter();
  waitFor(2);
  testSupport::saveLook(screen(), "quiz_choice.png");
  ask("3");
  waitFor(4);
  quiz->hiddenForBlink = false;
  testSupport::saveLook(screen(), "quiz_question.png");
  drv->type("Near Catania");
  drv->key("Return");
  waitFor(6);
  testSupport::saveLook(screen(), "quiz_verdict.png");
  drv->key("1");
  answer();
  drv->key("2");
  waitFor(4);
  clickOn(quiz->troisBtns[0]);
  waitFor(8);
  testSupport::saveLook(screen(), "quiz_score.png");
  EXPECT_EQ(quiz->evalTotal, (std::array<Integer, 3>{1, 1, 0}));
}

}  // namespace
