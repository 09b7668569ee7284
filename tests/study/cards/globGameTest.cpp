// The quiz's questions: the offered index pages, which objects of their pages ask a question, the counts
// per index, and the shuffle that asks one question of every page per pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "framework/objects/qelDateObjectPart.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "study/cards/globGame.h"
#include "study/cards/quizSupport.h"
#include "study/records/qelFldImage.h"

namespace {

class QuizQuestions : public quizTest::Quiz {
 protected:
  std::vector<Ref<trovGroupView>> offered;
  std::vector<Integer> pages, counts;
  std::vector<Ref<questContext>> questions;

  void list(const std::vector<Ref<trovGroupView>>& indexes) {
    globGame::listOfQuestions(indexes, pages, counts, questions);
  }
  static std::vector<String> answers(const std::vector<Ref<questContext>>& qs) {
    std::vector<String> out;
    for (const auto& q : qs) out.push_back(q->answer());
    return out;
  }
};

TEST_F(QuizQuestions, OnlyTheIndexPagesStandingInTheContentIndexAreOffered) {
  Ref<trovGroupView> a = newIndex("A");
  newCard(top, {"A card of the content index", "Its field"});
  Ref<trovGroupView> b = newIndex("B");
  Ref<trovGroupView> c = newIndex("C");
  // An index inside B is not offered by itself.
  indexOf(addPage(b, "anyv"));
  globGame::listOfIndexes(ev, offered);
  EXPECT_EQ(offered, (std::vector<Ref<trovGroupView>>{a, b, c}));
  list(offered);
  EXPECT_EQ(pages, (std::vector<Integer>{0, 1, 0}));
  EXPECT_EQ(counts, (std::vector<Integer>{0, 0, 0}));
  EXPECT_TRUE(questions.empty());

  // An event that leads to no study document offers nothing, and the list is emptied.
  auto lone = make<uiEvent>(make<uiCanvas>());
  globGame::listOfIndexes(lone, offered);
  EXPECT_TRUE(offered.empty());
  list({});
  EXPECT_TRUE(pages.empty() && counts.empty() && questions.empty());
}

TEST_F(QuizQuestions, ACardCountsItsFilledShownTextFieldsAndASpaceIsAText) {
  Ref<trovGroupView> index = newIndex();
  Ref<trovRecordView> card = newCard(index, {"Volcano", "Magma", "Ash", "Lava", "", " "});
  std::vector<Ref<qelField>> fields = fieldsOf(card);
  ASSERT_EQ(fields.size(), 6u);
  fields[3]->hidden = true;
  // A picture field never asks.
  auto picture = make<qelFldImage>();
  card->content()->add(picture);
  list({index});
  EXPECT_EQ(pages, std::vector<Integer>{1});
  EXPECT_EQ(counts, std::vector<Integer>{4});
  EXPECT_EQ(answers(questions), (std::vector<String>{"Volcano", "Magma", "Ash", " "}));
  for (const auto& q : questions) {
    EXPECT_EQ(q->view, Ref<trovView>(card));
    EXPECT_EQ(q->group, index);
    EXPECT_EQ(q->score, 0);
    EXPECT_EQ(Ref<uiEditor>(q->ed), q->obj->hasEditor());
  }
}

TEST_F(QuizQuestions, DiagramBoxesAndLabelledLinksAskUnlessKeptOutAndSubIndexesAskNothing) {
  Ref<trovGroupView> index = newIndex();
  Ref<trovTopoView> diagram = newDiagram(index, {"Sun", "Moon", ""});
  const std::vector<Ref<trovBox>> boxes = boxesOf(diagram);
  Ref<trovLink> labelled = newLink(diagram, boxes[0], boxes[1], "lights");
  newLink(diagram, boxes[1], boxes[2], "");
  Ref<trovGroupView> sub = indexOf(addPage(index, "anyv"));
  newCard(sub, {"Inside the sub-index"});
  list({index});
  EXPECT_EQ(pages, std::vector<Integer>{2});
  EXPECT_EQ(counts, std::vector<Integer>{3});
  EXPECT_EQ(answers(questions), (std::vector<String>{"Sun", "Moon", "lights"}));
  EXPECT_EQ(questions[2]->obj, Ref<qelObject>(labelled));
  EXPECT_EQ(Ref<uiEditor>(questions[2]->ed), labelled->hasEditor());
  boxes[0]->dontQuestion = true;
  list({index});
  EXPECT_EQ(answers(questions), (std::vector<String>{"Moon", "lights"}));
}

TEST_F(QuizQuestions, ScaleObjectsAskThroughTheirEditors) {
  Ref<trovGroupView> index = newIndex();
  Ref<trovScaleView> scale = cast<trovScaleView>(addPage(index, "dlSH")->cocoonedView);
  ASSERT_TRUE(scale);
  auto item = trovScaleItem::create();
  item->titlePart->changeSrcData("Battle of Hastings");
  auto line = trovTimeline::create();
  line->firstDatePart->changeDateString("1066/10/14");
  line->titlePart->changeSrcData("Not asked: the line asks its first date");
  auto untitled = trovScaleItem::create();
  scale->content()->add(item);
  scale->content()->add(line);
  scale->content()->add(untitled);
  list({index});
  // The page's own line, made with the page, asks its first date too.
  EXPECT_EQ(counts, std::vector<Integer>{3});
  EXPECT_EQ(answers(questions), (std::vector<String>{"1900", "Battle of Hastings", "1066/10/14"}));
}

TEST_F(QuizQuestions, HostilePagesNeitherCrashNorHang) {
  Ref<trovGroupView> index = newIndex();
  // A page object that lost its page is no page.
  Ref<trovViewObject> empty = addPage(index, "dIRC");
  empty->cocoonedView = nullptr;
  // A megabyte of text is one question.
  newCard(index, {String(1 << 20, 'x')});
  list({index, nullptr});
  EXPECT_EQ(pages, (std::vector<Integer>{1, 0}));
  EXPECT_EQ(counts, (std::vector<Integer>{1, 0}));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0]->answer().size(), size_t(1) << 20);
}

// Pages told by letter, each question of a page by its number: "A1", "B1"...
class QuizShuffle : public QuizQuestions {
 protected:
  std::map<String, Ref<trovView>> pagesByName;
  std::vector<Ref<questContext>> questionsOf(const std::vector<String>& names) {
    std::vector<Ref<questContext>> out;
    for (const String& n : names) {
      const String page = n.substr(0, 1);
      Ref<trovView>& v = pagesByName[page];
      if (!v) v = make<trovView>();
      auto ed = make<uiTextEditor>();
      ed->changeSrcData(n);
      out.push_back(make<questContext>(nullptr, v, nullptr, ed));
    }
    return out;
  }
  static std::vector<String> pagesOf(const std::vector<Ref<questContext>>& qs) {
    std::vector<String> out;
    for (const auto& q : qs) out.push_back(q->answer().substr(0, 1));
    return out;
  }
};

TEST_F(QuizShuffle, EachPassAsksOneQuestionOfEveryPageLeft) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    auto qs = questionsOf({"A1", "A2", "A3", "B1"});
    globGame::shakeTheListWithStyle(qs);
    ASSERT_EQ(qs.size(), 4u);
    const std::vector<String> order = pagesOf(qs);
    // One of each page first, then the two others of A.
    EXPECT_NE(order[0], order[1]);
    EXPECT_EQ(order[2], "A");
    EXPECT_EQ(order[3], "A");
    std::vector<String> all = answers(qs);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<String>{"A1", "A2", "A3", "B1"}));
  }
  // Three pages of two questions: two passes of three pages.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Random::seed(seed);
    auto qs = questionsOf({"A1", "A2", "B1", "B2", "C1", "C2"});
    globGame::shakeTheListWithStyle(qs);
    std::vector<String> order = pagesOf(qs);
    std::vector<String> first(order.begin(), order.begin() + 3);
    std::vector<String> second(order.begin() + 3, order.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, (std::vector<String>{"A", "B", "C"})) << seed;
    EXPECT_EQ(second, (std::vector<String>{"A", "B", "C"})) << seed;
  }
}

TEST_F(QuizShuffle, OnePageKeepsThePlainShuffleAndSmallListsComeOutWhole) {
  // With one page, the reordering leaves the framework's shuffle as it is: the same seed gives the
  // same order as a plain shuffle of the same list.
  Random::seed(11);
  auto qs = questionsOf({"A1", "A2", "A3", "A4", "A5"});
  globGame::shakeTheListWithStyle(qs);
  Random::seed(11);
  auto plain = questionsOf({"A1", "A2", "A3", "A4", "A5"});
  for (size_t k = plain.size(); k > 1; --k)
    std::swap(plain[k - 1], plain[size_t(Random::shared().InRange(0, Integer(k - 1)))]);
  EXPECT_EQ(answers(qs), answers(plain));

  std::vector<Ref<questContext>> none;
  globGame::shakeTheListWithStyle(none);
  EXPECT_TRUE(none.empty());
  auto one = questionsOf({"B1"});
  globGame::shakeTheListWithStyle(one);
  EXPECT_EQ(answers(one), std::vector<String>{"B1"});
}

TEST_F(QuizShuffle, TheSameSeedGivesTheSameOrder) {
  auto many = [&](Integer pagesCount, Integer perPage) {
    std::vector<String> names;
    for (Integer p = 0; p < pagesCount; ++p)
      for (Integer q = 0; q < perPage; ++q)
        names.push_back(String(1, char('A' + p % 26)) + Str(p) + "." + Str(q));
    return names;
  };
  Random::seed(3);
  auto first = questionsOf(many(20, 5));
  globGame::shakeTheListWithStyle(first);
  Random::seed(3);
  auto again = questionsOf(many(20, 5));
  globGame::shakeTheListWithStyle(again);
  EXPECT_EQ(answers(first), answers(again));
}

}  // namespace
