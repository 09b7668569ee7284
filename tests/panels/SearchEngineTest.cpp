/*
 * Searches single editors, live documents and documents reopened from a file, then jumps to the
 * hits. A search fills the engine's foundItems with text pointers that carry the page, the owning
 * object, the two character positions and some surrounding text; focusOn takes an index into that
 * list and shows, selects and highlights the match. Each jump therefore depends on the search run
 * before it on the same engine. The last group of tests compares hits read from stored records
 * with those read from built objects, and checks which pages a search or a jump builds.
 */
#include "panels/SearchEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../foundation/traceCapture.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "panels/panelsSupport.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentZone.h"
#include "study/cards/storedObjects.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/records/qelField.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldText.h"
#include "support/pageBuilt.h"
#include "text/textPresenter.h"

namespace {

using panelsTest::beginOf;
using panelsTest::endOf;
using panelsTest::SearchDocument;
using panelsTest::shown;

// An editor of its own holding the text (paragraphs at each CR).
Ref<uiTextEditor> engineTestEditor(const String& s) {
  auto t = make<textPresenter>();
  // The text is loaded with no style passed along, so the presenter is given its default style
  // first.
  t->defaultTextStyle = make<textStyle>();
  t->becomesWith(s, nullptr);
  return make<uiTextEditor>(t, make<bPoint>(0, 0), 0);
}

// One expected hit: at is the position of its first character, counted from 1, and before and
// after are the context kept on each side. The cases show that context cut to 5 characters before
// the match and 25 after it.
struct engineTestHit {
  Integer at;
  const char* before;
  const char* what;
  const char* after;
};

TEST(SearchEngineScan, HitsKeepPositionsAndContextOfTheText) {
  struct Case {
    const char* text;
    const char* find;
    std::vector<engineTestHit> hits;
  };
  // Matching ignores case, accented letters included, but what keeps the spelling of the text. A
  // scan goes on after the end of a match, so "aa" in "aaaa" is found at 1 and 3, not at 2.
  // Positions count characters and not bytes: in "ééab" the match is at 3.
  const Case cases[] = {
      {"xAbyz", "ab", {{2, "x", "Ab", "yz"}}},
      {"aaaa", "aa", {{1, "", "aa", "aa"}, {3, "aa", "aa", ""}}},
      {"aa", "a", {{1, "", "a", "a"}, {2, "a", "a", ""}}},
      {"abcdefgh", "d", {{4, "abc", "d", "efgh"}}},
      {"zzzzzzzfind", "FIND", {{8, "zzzzz", "find", ""}}},
      {"A", "a", {{1, "", "A", ""}}},
      {"xÉy", "é", {{2, "x", "É", "y"}}},
      {"ééab", "AB", {{3, "éé", "ab", ""}}},
      {"one\rtwo three", "two", {{5, "one\r", "two", " three"}}},
      {"0123456789abcdefghijklmnopqrstuvwxyz", "0", {{1, "", "0", "123456789abcdefghijklmnop"}}},
      {"match then 10 chars", "match", {{1, "", "match", " then 10 chars"}}},
      {"ab0123456789", "AB", {{1, "", "ab", "0123456789"}}},
      {"abc", "x", {}},
      {"ab", "abc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.text) + " / " + c.find);
    auto engine = make<SearchEngine>(nullptr);
    auto page = make<qelView>();
    // With an editor passed in, that editor's text is what gets searched, so neither a document
    // nor an event is needed. The page and the 7 are only carried into the hits.
    engine->search(nullptr, c.find, {page}, nullptr, engineTestEditor(c.text), 7);
    ASSERT_EQ(engine->foundItems.size(), c.hits.size());
    EXPECT_EQ(engine->foundSomething(), !c.hits.empty());
    for (size_t i = 0; i < c.hits.size(); ++i) {
      const Ref<textPointer>& hit = engine->foundItems[i];
      EXPECT_EQ(beginOf(hit), c.hits[i].at);
      // The end is the position just past the match: "ab" found at 2 ends at 4.
      EXPECT_EQ(endOf(hit), c.hits[i].at + Len(c.find));
      EXPECT_EQ(hit->sBefore, c.hits[i].before);
      EXPECT_EQ(hit->sWhat, c.hits[i].what);
      EXPECT_EQ(hit->sAfter, c.hits[i].after);
      EXPECT_EQ(hit->recPage, 7);
      EXPECT_EQ(hit->view, page);
    }
  }
}

TEST(SearchEngineScan, TracesEachHitAndFindsNothingForAnEmptyText) {
  TraceCapture trace;
  auto engine = make<SearchEngine>(nullptr);
  auto page = make<qelView>();
  Ref<uiTextEditor> editor = engineTestEditor("so, so");
  engine->search(nullptr, "So", {page}, nullptr, editor, 0);
  // Hits are numbered from 0 in the trace, so found-1 is the second one, at character 5 of "so,
  // so". The quoted word is the one searched for, not the spelling found in the text.
  EXPECT_TRUE(trace.has(" found-1 'So' at position :5"));
  // The two hits of the previous search must also be gone, since the same engine is used again.
  engine->search(nullptr, "", {page}, nullptr, editor, 0);
  EXPECT_FALSE(engine->foundSomething());
}

class SearchEngineWalk : public SearchDocument {};

TEST_F(SearchEngineWalk, WholeDocumentGoesWorkPageFirstThenTheIndexTreeDepthFirst) {
  Ref<trovProjectView> work = d->projectView;
  work->fieldNameOfProject->setValue("kiwi name");
  work->fieldDueDateOfProject->setValue("kiwi due");
  firstTextField(workRecord(1))->setValue("kiwi record");
  d->AllGroupView->myTitleEditor->changeSrcData("kiwi top");
  Ref<trovGroupView> a = newIndex("A");
  a->myTitleEditor->changeSrcData("kiwi A");
  newCard(a, {"kiwi card one", "more kiwi"});
  // Nested in A after the card, so a depth-first walk reaches its diagram before anything in B. A
  // walk level by level would give "last kiwi" ahead of "kiwi box".
  Ref<trovGroupView> inner = subIndex(a, "inner");
  newDiagram(inner, {"kiwi box"});
  Ref<trovGroupView> b = newIndex("B");
  newCard(b, {"last kiwi"});

  auto engine = make<SearchEngine>(d);
  engine->search(ev(), "KIWI", allPages(), nullptr, nullptr, 0);
  EXPECT_EQ(shown(engine),
            (std::vector<String>{"[kiwi] name", "[kiwi] due", "[kiwi] record", "[kiwi] top", "[kiwi] A",
                                 "[kiwi] card one", "more [kiwi]", "[kiwi] box", "last [kiwi]"}));
  ASSERT_EQ(engine->foundItems.size(), 9u);
  // The project fields and the index titles have no owner; the record's field is its owner.
  for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_FALSE(engine->foundItems[i]->resp) << i;
  EXPECT_TRUE(cast<qelFldText>(engine->foundItems[2]->resp));
  // Records are counted from 0, so this is the record that workRecord(1) filled above.
  EXPECT_EQ(engine->foundItems[2]->recPage, 1);
  EXPECT_TRUE(cast<trovBox>(engine->foundItems[7]->resp));
  EXPECT_EQ(engine->foundItems[4]->view, Ref<qelView>(a));
}

TEST_F(SearchEngineWalk, ListedTitlesAndHiddenFieldsOfferNothing) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> card = newCard(a, {"plum", "hidden plum"});
  std::vector<Ref<qelField>> fields = fieldsIn(card);
  ASSERT_GE(fields.size(), 2u);
  fields[1]->hidden = true;
  auto engine = make<SearchEngine>(d);
  // Only the index is in the page list. Its card is not followed from there, and the text the
  // index shows for the card gives no hit either.
  engine->search(ev(), "plum", {Ref<qelView>(a)}, nullptr, nullptr, 0);
  EXPECT_FALSE(engine->foundSomething());
  engine->search(ev(), "plum", {Ref<qelView>(a), Ref<qelView>(card)}, nullptr, nullptr, 0);
  // With the card listed too, its first field answers and the hidden one stays out, although both
  // contain the word.
  ASSERT_EQ(shown(engine), std::vector<String>{"[plum]"});
  EXPECT_EQ(engine->foundItems[0]->view, Ref<qelView>(card));
}

TEST_F(SearchEngineWalk, AShownLabelIsSearchedBeforeItsValue) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> card = newCard(a, {"a date", "other"});
  std::vector<Ref<qelField>> fields = fieldsIn(card);
  ASSERT_GE(fields.size(), 2u);
  fields[0]->setLabel("my date");
  fields[0]->dontShowLabel = false;
  fields[1]->setLabel("no date here");
  fields[1]->dontShowLabel = true;
  auto engine = make<SearchEngine>(d);
  engine->search(ev(), "date", {Ref<qelView>(card)}, nullptr, nullptr, 0);
  // The second field's label also contains the word, but it is not shown and so gives no hit. For
  // the first field the label comes before the value.
  EXPECT_EQ(shown(engine), (std::vector<String>{"my [date]", "a [date]"}));
  ASSERT_EQ(engine->foundItems.size(), 2u);
  // A hit in a label points to the label's own editor, while its owner is the field, so a jump can
  // mark the characters in one and select the other.
  EXPECT_EQ(engine->foundItems[0]->editor, Ref<uiTextEditor>(fields[0]->myLabel));
  EXPECT_EQ(engine->foundItems[0]->resp, Ref<uiSprite>(fields[0]));
}

TEST_F(SearchEngineWalk, AnEmptyPageListKeepsTheHitsAndAMissEmptiesThem) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> card = newCard(a, {"pear"});
  auto engine = make<SearchEngine>(d);
  engine->search(ev(), "pear", {Ref<qelView>(card)}, nullptr, nullptr, 0);
  ASSERT_TRUE(engine->foundSomething());
  engine->search(ev(), "nothing", {}, nullptr, nullptr, 0);
  // With no page to go through, the earlier result is left as it was, even though the word
  // differs. One page without a match is enough to clear it.
  EXPECT_EQ(engine->foundItems.size(), 1u);
  engine->search(ev(), "nothing", {Ref<qelView>(card)}, nullptr, nullptr, 0);
  EXPECT_FALSE(engine->foundSomething());
}

TEST_F(SearchEngineWalk, ASelectionIsSearchedInItsOrderWithTheGivenRecordPage) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovTopoView> page = newDiagram(a, {"fig one", "no", "fig two"});
  std::vector<Ref<trovBox>> boxes = boxesOf(page);
  auto selection = make<qelList>();
  // Added in reverse of their order on the page, so the expected result can only come from the
  // order of the selection. The box left out has no match anyway.
  selection->add(boxes[2]);
  selection->add(boxes[0]);
  auto engine = make<SearchEngine>(d);
  engine->search(ev(), "fig", {Ref<qelView>(page)}, selection, nullptr, 4);
  EXPECT_EQ(shown(engine), (std::vector<String>{"[fig] two", "[fig] one"}));
  // The last argument of the search is copied into hits that do not come from the work page's
  // records.
  EXPECT_EQ(engine->foundItems[0]->recPage, 4);
}

// Starts its tests with two hits already found in one diagram: index 0 in the first box and index
// 1 in the second. SetUp stops the test if that number differs, because the jumps below use these
// indices directly.
class SearchEngineJump : public SearchDocument {
 protected:
  Ref<trovGroupView> a;
  Ref<trovTopoView> page;
  Ref<SearchEngine> engine;
  void SetUp() override {
    SearchDocument::SetUp();
    a = newIndex("A");
    page = newDiagram(a, {"first word", "a longer text with the word"});
    engine = make<SearchEngine>(d);
    engine->search(ev(), "word", allPages(), nullptr, nullptr, 0);
    ASSERT_EQ(engine->foundItems.size(), 2u);
  }
};

TEST_F(SearchEngineJump, ShowsThePageSelectsTheObjectAndTheCharacters) {
  engine->focusOn(ev(), 1);
  EXPECT_EQ(d->currentView, Ref<qelView>(page));
  std::vector<Ref<trovBox>> boxes = boxesOf(page);
  // uBound is the last index of the list, so 0 means exactly one object is selected and -1 means
  // none.
  ASSERT_EQ(page->content().selection->uBound(), 0);
  EXPECT_EQ(page->content().selection->get(0), Ref<uiSprite>(boxes[1]));
  Ref<uiTextEditor> editor = engine->foundItems[1]->editor;
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(editor));
  // In "a longer text with the word" the match begins at character 24 and ends at 27, so the end
  // position is 28.
  EXPECT_EQ(editor->chBegin->ch, 24);
  EXPECT_EQ(editor->chEnd->ch, 28);
  EXPECT_FALSE(editor->chEnd->inactive);
  // Both ends are placed in the laid-out text, so the selection is drawn over the word.
  EXPECT_LT(editor->chBegin->x, editor->chEnd->x);
  EXPECT_EQ(editor->chBegin->src.lock(), editor->src);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(SearchEngineJump, RefusesAnIndexOutsideTheHits) {
  TraceCapture trace;
  // Moves to another page than the one holding the hits, so that an unwanted page change would
  // show in the last check.
  d->viewActivate(a->pID(), nullptr, nullptr, nullptr);
  // The valid indices are 0 and 1, which makes 2 the first one past the end.
  engine->focusOn(ev(), 2);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_TRUE(trace.has("asked for a result outside range!!  foundItemIndex=2"));
  EXPECT_EQ(d->currentView, Ref<qelView>(a));
}

TEST_F(SearchEngineJump, ADeletedPageBeepsAndTheCurrentPageStays) {
  d->viewActivate(d->AllGroupView->pID(), nullptr, nullptr, nullptr);
  // Emptying the top index takes A, and the diagram inside it, out of the document. The engine's
  // hits still refer to that page, so the jump has to notice that it is gone.
  d->AllGroupView->content().objects()->spList.clear();
  engine->focusOn(ev(), 0);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(d->currentView, Ref<qelView>(d->AllGroupView));
}

TEST_F(SearchEngineJump, ADeletedObjectBeepsOnceItsPageIsShown) {
  std::vector<Ref<trovBox>> boxes = boxesOf(page);
  // Only the box is removed and its page stays in the document. The jump therefore gets as far as
  // showing the page, then beeps and selects nothing.
  page->content().objects()->remove(boxes[0]);
  engine->focusOn(ev(), 0);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(d->currentView, Ref<qelView>(page));
  EXPECT_EQ(page->content().selection->uBound(), -1);
}

TEST_F(SearchEngineJump, AShortenedTextIsSelectedWithinItsLength) {
  Ref<uiTextEditor> editor = engine->foundItems[1]->editor;
  editor->changeSrcData("short");
  engine->focusOn(ev(), 1);
  EXPECT_EQ(Beep::count(), 0);
  // The hit was recorded at 24 to 28, but "short" has 5 characters, so the furthest position left
  // is 6, just past the last one. The jump brings both ends back within the text and does not
  // count as a failure.
  EXPECT_LE(editor->chBegin->ch, 6);
  EXPECT_LE(editor->chEnd->ch, 6);
  EXPECT_GE(editor->chBegin->ch, 1);
}

TEST_F(SearchEngineWalk, WorkPageHitsCarryTheirRecordPageAndShowItOnTheJump) {
  Ref<trovProjectView> work = d->projectView;
  work->fieldNameOfProject->setValue("fig project");
  // The work page starts with records 0 to 2, so asking for 3 makes the helper add a copy first.
  firstTextField(workRecord(3))->setValue("ripe fig");
  auto engine = make<SearchEngine>(d);
  engine->search(ev(), "fig", {Ref<qelView>(work)}, nullptr, nullptr, 0);
  ASSERT_EQ(shown(engine), (std::vector<String>{"[fig] project", "ripe [fig]"}));
  EXPECT_EQ(engine->foundItems[1]->recPage, 3);

  engine->focusOn(ev(), 1);
  EXPECT_EQ(d->currentView, Ref<qelView>(work));
  EXPECT_EQ(work->currentPage(), 3);
  Ref<uiTextEditor> editor = engine->foundItems[1]->editor;
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(editor));
  // "ripe fig" has the match at characters 6 to 8, hence the end position 9.
  EXPECT_EQ(editor->chBegin->ch, 6);
  EXPECT_EQ(editor->chEnd->ch, 9);

  // The project name has no owner: nothing is selected and the first record is shown.
  engine->focusOn(ev(), 0);
  EXPECT_EQ(work->currentPage(), 0);
  EXPECT_EQ(work->content().selection->uBound(), -1);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(SearchEngineWalk, HostileInputNeitherCrashesNorHangs) {
  Ref<trovGroupView> a = newIndex("A");
  String big;
  // Makes a text of 1,000,000 characters with the only match at its very end.
  for (Integer i = 0; i < 100000; ++i) big += "some text ";
  big += "needle";
  Ref<trovRecordView> card = newCard(a, {big, "\rline"});
  auto engine = make<SearchEngine>(d);
  engine->search(ev(), String(10000, 'x'), allPages(), nullptr, nullptr, 0);
  EXPECT_FALSE(engine->foundSomething());
  // Unlike the run of x, this one matches its first character in each "some text " and fails on
  // the second, so the scan has to start over 100,000 times.
  engine->search(ev(), String(10000, 's'), allPages(), nullptr, nullptr, 0);
  EXPECT_FALSE(engine->foundSomething());
  // A paragraph end is searched like an ordinary character; the second field starts with one.
  engine->search(ev(), "\r", allPages(), nullptr, nullptr, 0);
  EXPECT_TRUE(engine->foundSomething());
  engine->search(ev(), "needle", allPages(), nullptr, nullptr, 0);
  ASSERT_EQ(engine->foundItems.size(), 1u);
  EXPECT_EQ(engine->foundItems[0]->sBefore, "text ");
  // A page that left the document is still searched; the jump to it is refused.
  std::vector<Ref<qelView>> pages = allPages();
  a->content().objects()->spList.clear();
  engine->search(ev(), "needle", pages, nullptr, nullptr, 0);
  ASSERT_EQ(engine->foundItems.size(), 1u);
  engine->focusOn(ev(), 0);
  EXPECT_EQ(Beep::count(), 1);
}

}  // namespace

namespace {

// Pages of every kind saved and opened again: the search reads a page never built from its records, and
// must give what the page gives once built.
class SearchStoredPages : public panelsTest::SearchDocument {
 protected:
  // What the object holding a hit is, from the object when it is there, else from its record.
  static String kindOf(const Ref<textPointer>& hit) {
    // A hit read from a record has no object yet, only a stored identifier and kind. Once a jump
    // has built the page the object is there and is asked instead, so the same hit can be
    // described before and after and must give the same word. Without an object, an identifier of
    // 0 means that the text has no owner.
    if (!hit->resp) {
      if (hit->storedObject == 0) return "none";
      using storedObjects::objectKind;
      switch (hit->storedKind) {
        case objectKind::note:
          return "note";
        case objectKind::link:
          return "link";
        case objectKind::box:
          return "box";
        case objectKind::scaleItem:
          return "item";
        case objectKind::scaleLine:
          return "line";
        case objectKind::zone:
          return "zone";
        case objectKind::field:
          return hit->storedCard ? "card" : "field";
      }
    }
    const Ref<uiSprite>& o = hit->resp;
    if (isA<qelNote>(o)) return "note";
    if (isA<trovLink>(o)) return "link";
    if (isA<trovBox>(o)) return "box";
    if (isA<trovScaleItem>(o)) return "item";
    if (isA<trovScaleLine>(o)) return "line";
    if (isA<trovSegmentZone>(o)) return "zone";
    // The same split between card and plain field as storedCard makes for a hit read from a
    // record.
    if (auto f = cast<qelField>(o)) return f->asACard ? "card" : "field";
    return "other";
  }
  // Each hit as its page's place in the list, its text around the match, its two positions and its kind.
  static std::vector<String> hitsOf(const Ref<SearchEngine>& engine, const std::vector<Ref<qelView>>& pages) {
    std::vector<String> out;
    for (const Ref<textPointer>& hit : engine->foundItems) {
      // The two documents hold different page objects, so pages are compared by their place in the
      // list. A page that is not in the list would give the list's size.
      const auto at = std::find(pages.begin(), pages.end(), hit->view);
      out.push_back(std::to_string(at - pages.begin()) + " " + hit->sBefore + "[" + hit->sWhat + "]" +
                    hit->sAfter + " " + std::to_string(beginOf(hit)) + "-" + std::to_string(endOf(hit)) +
                    " " + kindOf(hit) + " " + std::to_string(hit->recPage));
    }
    return out;
  }
};

TEST_F(SearchStoredPages, PagesNeverBuiltGiveTheHitsTheirBuiltObjectsGiveAndStayUnbuilt) {
  // One file is opened twice: the first document keeps its pages unbuilt, the second has them
  // built, and both then get the same searches.
  Ref<FolderItem> file = savedEveryKind("every kind.vyx", 2);
  Ref<trovDocument> stored = openDocument(file);
  Ref<trovDocument> built = openDocument(file);
  ASSERT_TRUE(stored && built);
  const std::vector<Ref<qelView>> storedPages = pagesOf(stored), builtPages = pagesOf(built);
  ASSERT_EQ(storedPages.size(), builtPages.size());
  const Integer neverBuilt = pending(storedPages);
  // Twelve content pages, each read from its records.
  ASSERT_EQ(neverBuilt, 12);
  // Asking for the objects is what builds a page; the result itself is not needed.
  for (const Ref<qelView>& page : builtPages) page->content().objects();
  ASSERT_EQ(pending(builtPages), 0);

  // A word, letters and digits of the scale's date and number parts, a text across a paragraph end, a
  // miss, and one character found in nearly every text.
  for (const char* word : {"kiwi", "19", "-1", "o\rkiwi", "0-", "zebra", "e", "KIWI LIVES"}) {
    SCOPED_TRACE(word);
    auto fromRecords = make<SearchEngine>(stored);
    fromRecords->search(eventOf(stored), word, storedPages, nullptr, nullptr, 0);
    auto fromObjects = make<SearchEngine>(built);
    fromObjects->search(eventOf(built), word, builtPages, nullptr, nullptr, 0);
    EXPECT_EQ(hitsOf(fromRecords, storedPages), hitsOf(fromObjects, builtPages));
    // Checked after each word, so that a search that builds a page is caught at the word that
    // caused it.
    EXPECT_EQ(pending(storedPages), neverBuilt);
  }
  // Every kind holds the word, and what the search is not to show stays out of both.
  auto engine = make<SearchEngine>(stored);
  engine->search(eventOf(stored), "kiwi", storedPages, nullptr, nullptr, 0);
  std::set<String> kinds;
  for (const Ref<textPointer>& hit : engine->foundItems) kinds.insert(kindOf(hit));
  EXPECT_EQ(kinds, (std::set<String>{"field", "card", "note", "box", "link", "line", "item", "zone"}));
  // The first search found hits on the same engine, so these also show that a miss leaves none
  // behind.
  for (const char* absent : {"unseen", "hidden"}) {
    engine->search(eventOf(stored), absent, storedPages, nullptr, nullptr, 0);
    EXPECT_FALSE(engine->foundSomething()) << absent;
  }
}

TEST_F(SearchStoredPages, AHitOfAPageNeverBuiltBuildsThatPageAloneAndSelectsItsCharacters) {
  Ref<trovDocument> doc = openDocument(savedEveryKind("jump.vyx", 1));
  ASSERT_TRUE(doc);
  const std::vector<Ref<qelView>> pages = pagesOf(doc);
  auto engine = make<SearchEngine>(doc);
  engine->search(eventOf(doc), "kiwi", pages, nullptr, nullptr, 0);
  ASSERT_TRUE(engine->foundSomething());
  // The last hit of each page: each jump builds its page, and no other page besides.
  std::map<const qelView*, size_t> lastOfPage;
  // A later hit of the same page overwrites the earlier index, which leaves the last one for each
  // page.
  for (size_t i = 0; i < engine->foundItems.size(); ++i) lastOfPage[engine->foundItems[i]->view.get()] = i;
  std::set<String> pageKindsReached;
  // The map is ordered by page address, so the order of the jumps can differ between runs. Each
  // jump is compared only with the pages that were unbuilt just before it.
  for (auto [shown, i] : lastOfPage) {
    const Ref<textPointer> hit = engine->foundItems[i];
    const Ref<qelView> page = hit->view;
    // A page that is already built would show nothing about reaching a hit through its records.
    if (!neverBuilt(*page)) continue;
    // Taken before the jump, while the kind still comes from the record. The same question after
    // the jump is answered by the built object and must agree.
    const String kind = kindOf(hit);
    SCOPED_TRACE(kind + " " + hit->sWhat + hit->sAfter);
    std::vector<Ref<qelView>> unbuiltBefore;
    for (const Ref<qelView>& p : pages)
      if (neverBuilt(*p) && p != page) unbuiltBefore.push_back(p);
    engine->focusOn(eventOf(doc), Integer(i));
    EXPECT_EQ(Beep::count(), 0);
    EXPECT_EQ(doc->currentView, page);
    EXPECT_FALSE(neverBuilt(*page));
    for (const Ref<qelView>& other : unbuiltBefore) EXPECT_TRUE(neverBuilt(*other));
    ASSERT_TRUE(hit->editor);
    EXPECT_EQ(kindOf(hit), kind);
    pageKindsReached.insert(typeid(*page).name());
    EXPECT_EQ(doc->theCanvas()->theEditor, Ref<focusABLE>(hit->editor));
    const String whole = hit->editor->text();
    // The end position lies just past the match, so end minus begin is its length, 4 for "kiwi".
    // The characters marked in the built editor must be those the record gave.
    EXPECT_EQ(Mid(whole, hit->editor->chBegin->ch, hit->editor->chEnd->ch - hit->editor->chBegin->ch),
              hit->sWhat);
    // Only owners that are a qelObject are expected in the page's selection; for other hits the
    // marked characters are the whole check.
    if (cast<qelObject>(hit->resp)) {
      ASSERT_EQ(page->content().selection->uBound(), 0);
      EXPECT_EQ(page->content().selection->get(0), hit->resp);
    }
  }
  // Cards, question cards, diagrams and at least one scale page were reached through their records.
  EXPECT_GE(pageKindsReached.size(), 4u);
  // Holds because each unbuilt page has at least one hit and so was jumped to.
  EXPECT_EQ(pending(pages), 0);
}

TEST_F(SearchStoredPages, APageWhoseRecordsTheSearchCannotReadIsBuiltAndSearched) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> withBox = newCard(a, {"kiwi before the box"});
  // Puts a choice box with a visible label next to the card's text field. This is the content that
  // makes the search build the card instead of reading its records.
  Ref<qelFldChoice> box = qelFldChoice::create();
  box->myView = withBox;
  box->prepareNew("kiwi box", globPlix::styLabel, "x", globPlix::styOthers, 20, false);
  box->dontShowLabel = false;
  withBox->newIDforObject(box);
  withBox->content().objects()->add(box);
  newCard(a, {"plain kiwi"});
  Ref<trovDocument> doc = openDocument(saveAs(d, "choice.vyx"));
  ASSERT_TRUE(doc);
  const std::vector<Ref<qelView>> pages = pagesOf(doc);
  ASSERT_EQ(pending(pages), 2);
  auto engine = make<SearchEngine>(doc);
  engine->search(eventOf(doc), "kiwi", pages, nullptr, nullptr, 0);
  // The third hit begins with "lain" because only 5 characters are kept before a match, and the
  // space is one of them.
  EXPECT_EQ(shown(engine), (std::vector<String>{"[kiwi] before the box", "[kiwi] box", "lain [kiwi]"}));
  // The card with a check box is built; the plain one is read from its records.
  EXPECT_EQ(pending(pages), 1);
  EXPECT_TRUE(cast<qelFldChoice>(engine->foundItems[1]->resp));
  // No object belongs to this hit, since its card was read from records and has not been built.
  EXPECT_FALSE(engine->foundItems[2]->resp);
}

TEST_F(SearchStoredPages, TheFirstSearchAndTheNextReadRecordsInProportionToThePagesAndBuildNone) {
  expectLinear([](const Ref<trovDocument>& doc, const std::vector<Ref<qelView>>& pages) {
    // The same engine searches twice, and the hits of both runs are added up and returned, so a
    // second search that found nothing would change the total.
    auto engine = make<SearchEngine>(doc);
    engine->search(eventOf(doc), "kiwi", pages, nullptr, nullptr, 0);
    const size_t first = engine->foundItems.size();
    engine->search(eventOf(doc), "kiwi", pages, nullptr, nullptr, 0);
    return first + engine->foundItems.size();
  });
}

}  // namespace
