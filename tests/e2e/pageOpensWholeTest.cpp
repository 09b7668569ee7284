// A page opens on its content: a question page shows its question and answer cards whole in a window of
// the default size, and in a window too narrow for both it opens on the question card's left edge, not
// cut at both sides; the quiz shows the question page it asks from in the same way, and the other page
// kinds open whole or from their left edge.
#include <gtest/gtest.h>

#include <QWidget>

#include "canvas/uiCanvas.h"
#include "diagram/trovTopoView.h"
#include "e2e/e2eSupport.h"
#include "foundation/bRect.h"
#include "framework/objects/qelList.h"
#include "framework/view/qelView.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PageOpensWhole : public ::testing::TestWithParam<Edition> {};

Ref<qelView> frontPage(Session& s) {
  return s.canvas() ? cast<qelView>(s.canvas()->theWorld) : nullptr;
}

// The free area of the page: the canvas less the chrome's bands.
uiDriver::Box freeArea(const Ref<qelView>& page) {
  return {page->interfaceLeftWidth, page->interfaceTopHeight,
          page->width - page->interfaceLeftWidth - page->interfaceRightWidth,
          page->height - page->interfaceTopHeight - page->interfaceBotHeight};
}

// A world rectangle in canvas pixels.
uiDriver::Box onCanvas(const Ref<qelView>& page, const Ref<bRect>& r) {
  const double z = page->ctx->z;
  const auto px = [&](double v, Integer offset) { return Integer(std::floor(v * z)) + offset; };
  return {px(r->x(), page->ctx->sx), px(r->y(), page->ctx->sy), Integer(r->w() * z), Integer(r->h() * z)};
}

// The card of the page's question ("Q") or of its first answer.
uiDriver::Box cardOf(const Ref<qelView>& page, bool question) {
  for (const Ref<uiSprite>& s : page->content().objects()->spList)
    if (auto f = cast<qelField>(s); f && f->cardZone && (f->label() == "Q") == question)
      return onCanvas(page, f->cardZone);
  return {};
}

// The card's outline shows at its left and right edges, halfway down, inside the free area: a few
// pixels across each edge hold the ground, the outline and the card.
void expectWhole(uiDriver::Driver& d, const Ref<qelView>& page, const uiDriver::Box& card, const char* what) {
  const uiDriver::Box free = freeArea(page);
  ASSERT_FALSE(card.empty()) << what;
  EXPECT_GE(card.x, free.x) << what << " cut at the left: " << card << " in " << free;
  EXPECT_LE(card.right(), free.right()) << what << " cut at the right: " << card << " in " << free;
  for (Integer edge : {card.x, card.right() - 1}) {
    const uiDriver::Box across{edge - 3, card.centreY() - 2, 7, 5};
    if (!free.contains(across.x, across.y) || !free.contains(across.right() - 1, across.bottom() - 1))
      continue;
    EXPECT_GE(d.probe(across).colours.size(), 2u) << what << ": no edge drawn at " << across;
  }
}

// The content, in canvas pixels, shows whole in the free area, or, wider or taller than it, from its
// margin at the free area's left or top edge.
void expectOpenedOnContent(const Ref<qelView>& page, const char* what) {
  ASSERT_TRUE(page && page->bounds && !page->bounds->undefined()) << what;
  const uiDriver::Box free = freeArea(page);
  const uiDriver::Box content = onCanvas(page, page->bounds);
  if (content.w <= free.w) {
    EXPECT_GE(content.x, free.x) << what << " " << content << " in " << free;
    EXPECT_LE(content.right(), free.right()) << what << " " << content << " in " << free;
  } else {
    EXPECT_EQ(content.x, free.x + 40) << what << " " << content << " in " << free;
  }
  if (content.h <= free.h) {
    EXPECT_GE(content.y, free.y) << what << " " << content << " in " << free;
    EXPECT_LE(content.bottom(), free.bottom()) << what << " " << content << " in " << free;
  } else {
    EXPECT_EQ(content.y, free.y + 40) << what << " " << content << " in " << free;
  }
}

// The index row of the page of that kind, found by its page.
template <class T>
uiDriver::Found rowOf(uiDriver::Driver& d) {
  return d.find(
      [](const Ref<uiSprite>& s) {
        auto row = cast<trovViewObject>(s);
        return row && cast<T>(row->cocoonedView) && !cast<trovQAview>(row->cocoonedView);
      },
      "an index row of the page kind");
}

// A new question page from the content index's quick button: its row's title.
String addQuestionPage(Session& s, uiDriver::Driver& d, Integer number) {
  d.click(d.byCommand("dIQA"));
  s.runUntilIdle();
  return "Q 00" + Str(number);
}

void openRow(Session& s, uiDriver::Driver& d, const String& title) {
  d.doubleClick(d.byText(title));
  s.runUntilIdle();
}

// The window made narrower, as the pupil drags its edge; its height stays.
void narrowWindow(Session& s, int width) {
  QWidget* window = s.canvasWidget()->window();
  window->resize(width, window->height());
  s.runUntilIdle();
}
}  // namespace

TEST_P(PageOpensWhole, QuestionPageShowsBothCardsOrItsLeftEdge) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  const String edition = e2e::editionName(GetParam());
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  const String first = addQuestionPage(s, d, 1);
  const String second = addQuestionPage(s, d, 2);

  // In a window of the default size both cards show whole, centred.
  openRow(s, d, first);
  Ref<qelView> page = frontPage(s);
  ASSERT_TRUE(cast<trovQAview>(page)) << e2e::describe(d);
  s.look("whole-question-" + edition);
  expectWhole(d, page, cardOf(page, true), "the question card");
  expectWhole(d, page, cardOf(page, false), "the answer card");

  // Too narrow for both: the page opens on the question card, whole, from the page's left margin.
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  narrowWindow(s, 800);
  openRow(s, d, second);
  page = frontPage(s);
  ASSERT_TRUE(cast<trovQAview>(page)) << e2e::describe(d);
  ASSERT_EQ(page->width, 800);
  s.look("whole-question-narrow-" + edition);
  const uiDriver::Box question = cardOf(page, true);
  expectWhole(d, page, question, "the question card in a narrow window");
  EXPECT_EQ(question.x, freeArea(page).x + 40);
  // The answer card starts inside the window, its end a scroll away.
  const uiDriver::Box answer = cardOf(page, false);
  EXPECT_LT(answer.x, freeArea(page).right());

  // The quiz asks this page's answer: it shows the page from its left edge too, the question card whole.
  for (const Ref<uiSprite>& sp : page->content().objects()->spList)
    if (auto f = cast<qelFldText>(sp); f && f->label() != "Q") {
      const uiDriver::Box value = onCanvas(page, f->bounds);
      d.click(value.x + 40, value.centreY());
      d.type(s.say("Magma", "Lave"));
      s.runUntilIdle();
      ASSERT_EQ(f->value(), s.say("Magma", "Lave")) << e2e::describe(d);
    }
  d.click(d.byTip(s.say("Testing", "Test sur le contenu")));
  s.runUntilIdle();
  auto quiz = cast<trovGameMasterView>(frontPage(s));
  ASSERT_TRUE(quiz) << e2e::describe(d);
  ASSERT_TRUE(e2e::framesUntil(
      d, [&] { return quiz->userIsFree && quiz->currentShow == "choix"; }, 40));
  d.wait(double(uiCanvas::framePeriod));
  d.key("Return");
  ASSERT_TRUE(e2e::framesUntil(
      d, [&] { return quiz->userIsFree && quiz->currentShow == "question"; }, 40))
      << quiz->currentShow;
  s.runUntilIdle();
  s.look("whole-question-quiz-" + edition);
  ASSERT_TRUE(quiz->laQuestion && quiz->laQuestion->view == page);
  Ref<qelField> asked;
  for (const Ref<uiSprite>& sp : page->content().objects()->spList)
    if (auto f = cast<qelField>(sp); f && f->label() == "Q") asked = f;
  ASSERT_TRUE(asked && asked->cardZone);
  const double z = quiz->ctx->z;
  const uiDriver::Box shown{Integer(asked->cardZone->x() * z) + quiz->ctx->sx,
                            Integer(asked->cardZone->y() * z) + quiz->ctx->sy,
                            Integer(asked->cardZone->w() * z), Integer(asked->cardZone->h() * z)};
  EXPECT_EQ(shown.x, 40) << shown;
  const uiDriver::Box edge{shown.x - 3, shown.centreY() - 2, 7, 5};
  EXPECT_GE(d.probe(edge).colours.size(), 2u) << "no edge drawn at " << edge;
}

TEST_P(PageOpensWhole, EveryPageKindOpensOnItsContent) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  const String edition = e2e::editionName(GetParam());
  // The work-management page the document opens on.
  ASSERT_TRUE(cast<trovProjectView>(frontPage(s)));
  expectOpenedOnContent(frontPage(s), "the work-management page");
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  ASSERT_TRUE(cast<trovGroupView>(frontPage(s)));
  expectOpenedOnContent(frontPage(s), "the content index");
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  d.click(d.byCommand("dlDG"));
  s.runUntilIdle();
  // Opened in a window too narrow for the question page's cards.
  narrowWindow(s, 800);
  d.doubleClick(rowOf<trovRecordView>(d));
  s.runUntilIdle();
  ASSERT_TRUE(cast<trovRecordView>(frontPage(s))) << e2e::describe(d);
  s.look("whole-card-" + edition);
  expectOpenedOnContent(frontPage(s), "the record card");
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  d.doubleClick(rowOf<trovTopoView>(d));
  s.runUntilIdle();
  ASSERT_TRUE(cast<trovTopoView>(frontPage(s))) << e2e::describe(d);
  // A diagram without boxes keeps its origin in the middle of the free area.
  const Ref<qelView> diagram = frontPage(s);
  const uiDriver::Box free = freeArea(diagram);
  EXPECT_EQ(diagram->ctx->sx, free.x + free.w / 2);
  EXPECT_EQ(diagram->ctx->sy, free.y + free.h / 2);
  // A new index, opened narrow: its list from its left margin when wider than the window.
  d.click(d.byTip(s.say("New index", "Nouvel index")));
  s.runUntilIdle();
  ASSERT_TRUE(cast<trovGroupView>(frontPage(s))) << e2e::describe(d);
  s.look("whole-index-" + edition);
  expectOpenedOnContent(frontPage(s), "a new index");
}

INSTANTIATE_TEST_SUITE_P(Pupil, PageOpensWhole, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
