// The quiz's questions: the offered index pages, which objects of their pages ask a question, the counts
// per index, and the shuffle that asks one question of every page per pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/objects/qelDateObjectPart.h"
#include "platform/Strings.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovTimeline.h"
#include "study/cards/globGame.h"
#include "study/cards/questionList.h"
#include "study/cards/quizSupport.h"
#include "study/cards/storedObjects.h"
#include "study/cards/storedPagesSupport.h"
#include "study/records/qelFldImage.h"
#include "support/pageBuilt.h"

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
  card->content().objects()->add(picture);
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
  scale->content().objects()->add(item);
  scale->content().objects()->add(line);
  scale->content().objects()->add(untitled);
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

TEST_F(QuizQuestions, TheListMakesAQuestionOnlyWhenItIsAskedForAndKeepsIt) {
  // Cards of five fields: listing and shuffling make no question object at any size; each question
  // asked for is made once, stays the same object, and tells its page, index, object and answer.
  Ref<trovGroupView> index = newIndex();
  questionList listed;
  Integer cards = 0;
  for (Integer size : {10, 40}) {
    SCOPED_TRACE(size);
    for (; cards < size; ++cards) newCard(index, {"a", "b", "c", "d", "e"});
    testSupport::Restore<Integer> made{questContext::made, 0};
    globGame::listOfQuestions({index}, pages, counts, listed);
    globGame::shakeTheListWithStyle(listed);
    ASSERT_EQ(listed.size(), size_t(5 * size));
    EXPECT_EQ(counts, std::vector<Integer>{5 * size});
    EXPECT_EQ(questContext::made, 0);
    const Ref<questContext> first = listed[0];
    EXPECT_EQ(listed.at(0), first);
    EXPECT_EQ(listed.front(), first);
    const Ref<questContext> last = listed.back();
    EXPECT_EQ(questContext::made, 2);
    for (const Ref<questContext>& q : {first, last}) {
      EXPECT_EQ(q->group, index);
      ASSERT_TRUE(q->obj && q->ed);
      EXPECT_EQ(Ref<uiEditor>(q->ed), q->obj->hasEditor());
      const std::vector<Ref<uiSprite>>& objects = q->view->content().objects()->spList;
      EXPECT_NE(std::find(objects.begin(), objects.end(), Ref<uiSprite>(q->obj)), objects.end());
      EXPECT_EQ(q->answer().size(), 1u);
    }
    EXPECT_THROW(listed.at(listed.size()), std::out_of_range);
  }
  listed.clear();
  EXPECT_TRUE(listed.empty());
  EXPECT_EQ(listed.begin(), listed.end());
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

namespace {

// The quiz's list over pages opened from a file and never built: read from their records, it asks what
// the built pages ask, in the same order, and builds a page only when its question comes.
class QuizStoredPages : public quizTest::StoredPages {
 protected:
  std::vector<Integer> pages, counts;
  // Each question as its page's place in the page list and its object's number.
  static std::vector<String> asked(const std::vector<Ref<questContext>>& qs,
                                   const std::vector<Ref<qelView>>& all) {
    std::vector<String> out;
    for (const Ref<questContext>& q : qs) {
      const Integer number = q->obj ? q->obj->privID->no : q->storedObject;
      out.push_back(std::to_string(std::find(all.begin(), all.end(), Ref<qelView>(q->view)) - all.begin()) +
                    " <" + std::to_string(number) + ">");
    }
    return out;
  }
  std::vector<Ref<trovGroupView>> indexesOf(const Ref<trovDocument>& doc) {
    std::vector<Ref<trovGroupView>> out;
    for (const Ref<uiSprite>& s : doc->AllGroupView->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s))
        if (auto index = cast<trovGroupView>(o->cocoonedView)) out.push_back(index);
    return out;
  }
};

TEST_F(QuizStoredPages, PagesNeverBuiltAskWhatTheirBuiltObjectsAskAndStayUnbuilt) {
  Ref<FolderItem> file = savedEveryKind("quiz.vyx", 2);
  Ref<trovDocument> stored = openDocument(file);
  Ref<trovDocument> built = openDocument(file);
  ASSERT_TRUE(stored && built);
  const std::vector<Ref<qelView>> storedPages = pagesOf(stored), builtPages = pagesOf(built);
  for (const Ref<qelView>& page : builtPages) page->content().objects();
  const Integer neverBuilt = pending(storedPages);
  ASSERT_EQ(neverBuilt, 12);

  std::vector<Ref<questContext>> fromRecords, fromObjects;
  std::vector<Integer> builtPagesCount, builtCounts;
  globGame::listOfQuestions(indexesOf(stored), pages, counts, fromRecords);
  globGame::listOfQuestions(indexesOf(built), builtPagesCount, builtCounts, fromObjects);
  EXPECT_EQ(pending(storedPages), neverBuilt);
  EXPECT_EQ(pages, builtPagesCount);
  EXPECT_EQ(counts, builtCounts);
  ASSERT_FALSE(fromRecords.empty());
  EXPECT_EQ(asked(fromRecords, storedPages), asked(fromObjects, builtPages));
  for (const Ref<questContext>& q : fromRecords) EXPECT_FALSE(q->obj);

  // The answer of a question read from records is its object's text, its page built then and no other.
  const Ref<questContext> first = fromRecords.front();
  const String answer = first->answer();
  EXPECT_EQ(answer, fromObjects.front()->answer());
  EXPECT_FALSE(::neverBuilt(*first->view));
  EXPECT_EQ(pending(storedPages), neverBuilt - 1);
  ASSERT_TRUE(first->obj && first->ed);
  EXPECT_EQ(first->ed->text(), answer);
  for (size_t i = 0; i < fromRecords.size(); ++i)
    EXPECT_EQ(fromRecords[i]->answer(), fromObjects[i]->answer()) << i;
}

TEST_F(QuizStoredPages, EachPageKindAsksTheSameAnswersInTheSameOrderBuiltOrReadFromRecords) {
  // Each page of the two indexes, in order, with the answers it asks (the segment page's three zones all
  // carry the name given); built pages and pages read from their records alike.
  const std::vector<std::vector<String>> expected = {
      {"kiwi card 1", "two\rkiwi lines, kiwi twice"},
      {"The kiwi lives in forests 1"},
      {"kiwi box 1", "Kiwi, KIWI", "no bird", "kiwi link 1"},
      {"1900", "kiwi item 1"},
      {"-10", "kiwi item 1"},
      {"kiwi zone 1", "kiwi zone 1", "kiwi zone 1", "kiwi years 1", "kiwi item 1"},
      {"kiwi card 2", "two\rkiwi lines, kiwi twice"},
      {"The kiwi lives in forests 2"},
      {"kiwi box 2", "Kiwi, KIWI", "no bird", "kiwi link 2"},
      {"1900", "kiwi item 2"},
      {"-10", "kiwi item 2"},
      {"kiwi zone 2", "kiwi zone 2", "kiwi zone 2", "kiwi years 2", "kiwi item 2"}};
  Ref<FolderItem> file = savedEveryKind("kinds.vyx", 2);
  for (bool build : {false, true}) {
    SCOPED_TRACE(build ? "built" : "read from records");
    Ref<trovDocument> doc = openDocument(file);
    ASSERT_TRUE(doc);
    const std::vector<Ref<qelView>> all = pagesOf(doc);
    if (build)
      for (const Ref<qelView>& page : all) page->content().objects();
    std::vector<Ref<questContext>> qs;
    globGame::listOfQuestions(indexesOf(doc), pages, counts, qs);
    EXPECT_EQ(pages, (std::vector<Integer>{6, 6}));
    EXPECT_EQ(counts, (std::vector<Integer>{16, 16}));
    std::vector<std::vector<String>> byPage;
    const Ref<trovView>* last = nullptr;
    for (const Ref<questContext>& q : qs) {
      if (!last || *last != q->view) byPage.emplace_back();
      last = &q->view;
      byPage.back().push_back(q->answer());
    }
    EXPECT_EQ(byPage, expected);
  }
}

TEST_F(QuizStoredPages, ManyPagesAskTheirFilledFieldsOnTheirOwnPageBuiltOrReadFromRecords) {
  // Enough pages for their texts to be looked at in several runs: cards asking two questions, none (every
  // fifth) or, once, a hundred.
  Ref<trovGroupView> index = newIndex("A");
  std::vector<String> expected;
  for (int k = 0; k < 60; ++k) {
    const String n = std::to_string(k);
    std::vector<String> texts = {n + ".a", "", n + ".c"};
    if (k % 5 == 4) texts = {"", ""};
    if (k == 31)
      for (int f = 0; f < 100; ++f) texts.push_back(n + "." + std::to_string(f));
    newCard(index, texts);
    for (const String& t : texts)
      if (!t.empty()) expected.push_back(t);
  }
  Ref<FolderItem> file = saveAs(d, "many.vyx");
  for (bool build : {false, true}) {
    SCOPED_TRACE(build ? "built" : "read from records");
    Ref<trovDocument> doc = openDocument(file);
    ASSERT_TRUE(doc);
    if (build)
      for (const Ref<qelView>& page : pagesOf(doc)) page->content().objects();
    questionList qs;
    globGame::listOfQuestions(indexesOf(doc), pages, counts, qs);
    EXPECT_EQ(pages, std::vector<Integer>{60});
    EXPECT_EQ(counts, std::vector<Integer>{Integer(expected.size())});
    // Each card's questions are on its own page, and that page is one number to the shuffle.
    const std::vector<uint32_t> numbers = qs.pageNumbers();
    std::vector<String> answers;
    std::map<String, std::pair<const trovView*, uint32_t>> pageOfCard;
    for (size_t i = 0; i < qs.size(); ++i) {
      const String answer = qs[i]->answer();
      answers.push_back(answer);
      const std::pair<const trovView*, uint32_t> page(qs[i]->view.get(), numbers.at(i));
      const auto [at, first] = pageOfCard.try_emplace(NthField(answer, ".", 1), page);
      EXPECT_EQ(at->second, page) << answer;
    }
    EXPECT_EQ(answers, expected);
    std::set<const trovView*> distinct;
    for (const auto& [card, page] : pageOfCard) distinct.insert(page.first);
    EXPECT_EQ(distinct.size(), pageOfCard.size());
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()) + 1, uint32_t(pageOfCard.size()));
  }
}

TEST_F(QuizStoredPages, TheListReadsRecordsInProportionToThePagesAndBuildsNone) {
  expectLinear([&](const Ref<trovDocument>& doc, const std::vector<Ref<qelView>>&) {
    std::vector<Ref<questContext>> qs;
    globGame::listOfQuestions(indexesOf(doc), pages, counts, qs);
    return qs.size();
  });
}

TEST_F(QuizStoredPages, TheSmallListAsksWhatTheFullListAsksInTheSameOrder) {
  // Built pages and pages read from records; an index given twice lists its pages twice, which stay one
  // page each to the shuffle.
  Ref<FolderItem> file = savedEveryKind("same.vyx", 3);
  Ref<trovDocument> stored = openDocument(file);
  Ref<trovDocument> built = openDocument(file);
  ASSERT_TRUE(stored && built);
  for (const Ref<qelView>& page : pagesOf(built)) page->content().objects();
  for (const Ref<trovDocument>& doc : {stored, built}) {
    const std::vector<Ref<qelView>> all = pagesOf(doc);
    std::vector<Ref<trovGroupView>> indexes = indexesOf(doc);
    ASSERT_EQ(indexes.size(), 2u);
    const std::vector<std::vector<Ref<trovGroupView>>> choices = {
        indexes, {indexes[0], indexes[1], indexes[0]}, {indexes[1]}};
    for (const std::vector<Ref<trovGroupView>>& chosen : choices) {
      for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::vector<Integer> fullPages, fullCounts;
        std::vector<Ref<questContext>> full;
        Random::seed(seed);
        globGame::listOfQuestions(chosen, fullPages, fullCounts, full);
        globGame::shakeTheListWithStyle(full);
        questionList small;
        Random::seed(seed);
        globGame::listOfQuestions(chosen, pages, counts, small);
        globGame::shakeTheListWithStyle(small);
        EXPECT_EQ(pages, fullPages);
        EXPECT_EQ(counts, fullCounts);
        ASSERT_FALSE(full.empty());
        std::vector<Ref<questContext>> made(small.begin(), small.end());
        EXPECT_EQ(asked(made, all), asked(full, all));
        for (size_t i = 0; i < full.size(); ++i) EXPECT_EQ(made[i]->group, full[i]->group) << i;
      }
    }
  }
}

TEST_F(QuizStoredPages, StartingAQuizMakesOnlyItsQuestionsAndReadsRecordsInProportionToThePages) {
  // The quiz entered and started for three questions over pages never built: the question objects made
  // are the three asked, whatever the size, and the records read grow with the pages.
  std::vector<Integer> made;
  auto start = [&](const Ref<trovDocument>& doc, const std::vector<Ref<qelView>>&) {
    auto game = cast<trovGameMasterView>(doc->gameGroupView);
    if (!game) return size_t(0);
    testSupport::Restore<Integer> counted{questContext::made, 0};
    game->initChoices(eventOf(doc));
    game->askedMaxQ = 3;
    game->initQuestions();
    for (Integer i = 0; i <= game->maxQuestion; ++i) EXPECT_TRUE(game->questions[size_t(i)]);
    made.push_back(questContext::made);
    return game->questions.size();
  };
  expectLinear(start);
  EXPECT_EQ(made, (std::vector<Integer>{3, 3}));
}

TEST_F(QuizStoredPages, AQuestionComingFromRecordsIsShownOnItsPageBuiltThen) {
  Ref<trovDocument> doc = openDocument(savedEveryKind("shown.vyx", 1));
  ASSERT_TRUE(doc);
  auto game = cast<trovGameMasterView>(doc->gameGroupView);
  ASSERT_TRUE(game);
  globGame::listOfQuestions(indexesOf(doc), pages, counts, game->questions);
  ASSERT_FALSE(game->questions.empty());
  const Ref<questContext> q = game->questions.back();
  ASSERT_TRUE(::neverBuilt(*q->view));
  game->installQuestion(eventOf(doc), q);
  EXPECT_EQ(game->laQuestion, q);
  EXPECT_FALSE(::neverBuilt(*q->view));
  ASSERT_TRUE(q->obj && q->ed);
  EXPECT_EQ(Ref<uiEditor>(q->ed), q->obj->hasEditor());
  const std::vector<Ref<uiSprite>>& objects = q->view->content().objects()->spList;
  EXPECT_NE(std::find(objects.begin(), objects.end(), Ref<uiSprite>(q->obj)), objects.end());
}

}  // namespace

namespace {

TEST(QuizTexts, TextsLookedAtTogetherHoldWhatEachHoldsAlone) {
  // Each text as its paragraphs of runs; a nil text holds nothing.
  struct textCase {
    const char* what;
    bool nil;
    std::vector<std::vector<String>> paragraphs;
    bool holds;
  };
  const std::vector<textCase> cases = {
      {"nil", true, {}, false},
      {"no paragraph", false, {}, false},
      {"a paragraph without runs", false, {{}}, false},
      {"one empty run", false, {{""}}, false},
      {"one run", false, {{"kiwi"}}, true},
      {"a space", false, {{" "}}, true},
      {"empty runs before a filled one", false, {{"", "", "", "", "", "k"}}, true},
      {"only empty runs", false, {{"", "", "", "", "", ""}}, false},
      {"two empty paragraphs", false, {{}, {}}, true},
      {"a filled second paragraph", false, {{""}, {"kiwi"}}, true},
  };
  std::vector<Ref<textObj>> made;
  std::vector<const textObj*> texts;
  // Enough texts for several passes' worth, every case many times over, in turn.
  for (int round = 0; round < 20; ++round)
    for (const textCase& c : cases) {
      if (c.nil) {
        texts.push_back(nullptr);
        continue;
      }
      auto t = make<textObj>();
      for (const std::vector<String>& runs : c.paragraphs) {
        const Integer p = t->addPrep(nullptr);
        for (const String& run : runs) t->addQuickStr(p, run, nullptr);
      }
      made.push_back(t);
      texts.push_back(t.get());
    }
  std::vector<bool> held = {true};
  storedObjects::holdsTexts({}, held);
  EXPECT_TRUE(held.empty());
  storedObjects::holdsTexts(texts, held);
  ASSERT_EQ(held.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const textCase& c = cases[i % cases.size()];
    EXPECT_EQ(held[i], c.holds) << c.what;
    if (texts[i]) {
      EXPECT_EQ(held[i], storedObjects::holdsText(*texts[i])) << c.what;
    }
  }
}

}  // namespace
