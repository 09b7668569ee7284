// A study document opened from its file builds a page's objects when the page is first used, not at the
// opening: a pupil who opens a year of cards sees the first page at once, and every other page, found,
// printed or saved, holds what it held.

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "editing/uiTextEditor.h"
#include "foundation/progress.h"
#include "foundation/someParams.h"
#include "framework/documents/printManager.h"
#include "framework/objects/qelNote.h"
#include "panels/SearchEngine.h"
#include "platform/DrawnTexts.h"
#include "platform/Printer.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"
#include "studyDocumentSupport.h"
#include "support/pageBuilt.h"
#include "support/uiDriver.h"

namespace {

// Fixture for documents that are written, saved and opened again, so that their cards start out
// unbuilt. The tests compare neverBuilt before and after a page is touched, and compare the fields
// read back with allFields, which is computed apart from the document. Reading a field builds its
// card, so a test has to check neverBuilt before it calls firstField.
class PagesOnDemand : public studyDocumentTest::StudyDocuments {
 protected:
  // Shared by savedCards and allFields, which must agree. The search for "card 4" needs at least 5
  // cards, and from 41 on "Kiwi card 40" would contain that text too.
  static constexpr int pages = 6;

  // A document of card pages in one index, each card's first field "Kiwi card N", saved to its file.
  Ref<FolderItem> savedCards(const String& name) {
    auto d = newDocument();
    // Relies on a new document already holding an index as the first object of its top index.
    auto index = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
    // ASSERT_TRUE returns without a value, so it can't be used in a function that returns a Ref;
    // the null return below stops the work instead.
    EXPECT_TRUE(index);
    if (!index) return nullptr;
    for (int i = 0; i < pages; ++i) {
      auto o = trovViewObject::create(make<pClassID>("dIRC"), index->groupClassID);
      o->prepareCreation(d->nextNumber("dIRC"));
      index->contentObjectInsert(o, -1);
      index->contentPostProcessing({o}, true);
      cast<trovRecordView>(o->cocoonedView)->findFirstField()->setValue("Kiwi card " + std::to_string(i));
    }
    return saveAs(d, name);
  }
  // Adds 1 for each unbuilt card: 6 right after an open, 5 once one card's field has been reached.
  static Integer pending(const std::vector<Ref<trovRecordView>>& cards) {
    Integer n = 0;
    for (const Ref<trovRecordView>& c : cards) n += neverBuilt(*c);
    return n;
  }
  // A set, so the order of the pages doesn't matter, while a lost card or two cards with the same
  // text still make a comparison fail.
  static std::set<String> allFields() {
    std::set<String> all;
    for (int i = 0; i < pages; ++i) all.insert("Kiwi card " + std::to_string(i));
    return all;
  }
  // Goes through findFirstField, which builds an unbuilt card in order to return its field. The
  // marker for a missing field is in no expected set, so the comparison fails rather than a null
  // being followed.
  static String firstField(const Ref<trovRecordView>& card) {
    Ref<qelFldText> f = card->findFirstField();
    return f ? f->value() : String("<no field>");
  }
};

TEST_F(PagesOnDemand, EachPageIsBuiltWhenThePupilGoesToItAndShowsItsObjects) {
  Ref<trovDocument> d = openDocument(savedCards("cards.vyx"));
  ASSERT_TRUE(d);
  const std::vector<Ref<trovRecordView>> cards = cardsOf(d);
  ASSERT_EQ(cards.size(), size_t(pages));
  // Opened on an index: no card is built yet.
  EXPECT_EQ(pending(cards), pages);

  uiDriver::Driver pupil(d->theCanvas());
  std::set<String> drawn;
  // The watcher holds a reference to the local set, so the former one must be put back before the
  // test ends.
  drawnTexts::Watcher kept = drawnTexts::watch([&drawn](const DrawnText& t) { drawn.insert(t.text); });
  std::set<String> fields;
  for (const Ref<trovRecordView>& card : cards) {
    d->viewActivate(card->pID(), nullptr, nullptr, nullptr);
    // Drops what earlier pages or the activation drew, so that only the redraw below can satisfy
    // the check.
    drawn.clear();
    pupil.redraw();
    // Asked before firstField, which would build the card itself and hide a redraw that had not.
    EXPECT_FALSE(neverBuilt(*card));
    const String field = firstField(card);
    EXPECT_TRUE(drawn.count(field)) << field;
    fields.insert(field);
  }
  drawnTexts::watch(kept);
  EXPECT_EQ(fields, allFields());
}

TEST_F(PagesOnDemand, ASaveRightAfterTheOpenKeepsThePagesNeverBuilt) {
  Ref<trovDocument> d = openDocument(savedCards("cards.vyx"));
  ASSERT_TRUE(d);
  // One card changed, the others never built, then the document saved under a new name.
  std::vector<Ref<trovRecordView>> cards = cardsOf(d);
  ASSERT_EQ(cards.size(), size_t(pages));
  std::set<String> expected = allFields();
  // The old text is read from the card, not assumed from its position in the list. This also
  // builds the card, the only one built before the save.
  expected.erase(firstField(cards[2]));
  expected.insert("Changed card");
  cards[2]->findFirstField()->setValue("Changed card");
  d->hasChanged = true;
  // Counted before the save, to prove that five cards reach it unbuilt.
  EXPECT_EQ(pending(cards), pages - 1);
  Ref<trovDocument> again = openDocument(saveAs(d, "again.vyx"));
  ASSERT_TRUE(again);
  std::set<String> fields;
  for (const Ref<trovRecordView>& card : cardsOf(again)) fields.insert(firstField(card));
  EXPECT_EQ(fields, expected);
}

TEST_F(PagesOnDemand, SearchFindsTheWordOnPagesNeverShownAndGoesToIt) {
  Ref<trovDocument> d = openDocument(savedCards("cards.vyx"));
  ASSERT_TRUE(d);
  std::vector<Ref<qelView>> all;
  globTROV::fillViewList(d, nullptr, all, true, false);
  auto engine = make<SearchEngine>(d);
  auto ev = make<uiEvent>(d->theCanvas());
  // The lower-case word must match "Kiwi", once on each card.
  engine->search(ev, "kiwi", all, nullptr, nullptr, 0);
  ASSERT_EQ(engine->foundItems.size(), size_t(pages));
  // A search without a match must also clear the six results of the one before.
  engine->search(ev, "zebra", all, nullptr, nullptr, 0);
  EXPECT_TRUE(engine->foundItems.empty());

  engine->search(ev, "card 4", all, nullptr, nullptr, 0);
  ASSERT_EQ(engine->foundItems.size(), 1u);
  engine->focusOn(ev, 0);
  Ref<trovRecordView> shown = cast<trovRecordView>(d->currentView);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstField(shown), "Kiwi card 4");
  Ref<uiTextEditor> editor = engine->foundItems[0]->editor;
  ASSERT_TRUE(editor);
  // Positions count from 1: in "Kiwi card 4" the "c" is character 6, and the six characters of
  // "card 4" end just before 12.
  EXPECT_EQ(editor->chBegin->ch, 6);
  EXPECT_EQ(editor->chEnd->ch, 12);
}

TEST_F(PagesOnDemand, PrintingEveryPageJustAfterTheOpenPrintsTheObjectsOfEach) {
  Ref<trovDocument> d = openDocument(savedCards("cards.vyx"));
  ASSERT_TRUE(d);
  auto views = make<viewArray>();
  for (const Ref<trovRecordView>& card : cardsOf(d)) views->views.push_back(card);
  ASSERT_EQ(views->views.size(), size_t(pages));
  auto choices = make<someParams>();
  choices->setValue("views", Ref<Object>(views));
  choices->setValue("nCols", 1);
  choices->setValue("nLines", 1);
  d->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
  std::set<String> drawn;
  drawnTexts::Watcher kept = drawnTexts::watch([&drawn](const DrawnText& t) { drawn.insert(t.text); });
  Printer::usePdfPrinter(root + "/cards.pdf");
  dialogs->printAnswers = {true, true};
  // Each page takes a second: the progress box shows, and its count is what it says after each page.
  testSupport::ManualClock clock(1e9);
  double now = 1e9;
  std::vector<String> counts;
  // The hook is static and refers to locals of this test, so it is reset to null after the print.
  // It notes the message before moving the clock on by 1e6 microseconds.
  printManager::pagePrintedHook = [&](Integer) {
    if (progress::theProgressDisplay) counts.push_back(progress::theProgressMess);
    clock.set(now += 1e6);
  };
  auto job = make<printManager>();
  job->paperSetupOnce(nullptr, d);
  job->print(nullptr, d, choices);
  printManager::pagePrintedHook = nullptr;
  Printer::usePdfPrinter("");
  drawnTexts::watch(kept);
  for (const String& field : allFields()) EXPECT_TRUE(drawn.count(field)) << field;
  // The pages built as they print add nothing to the box's count.
  ASSERT_FALSE(counts.empty());
  // A message other than the count, put there while a page is built, would not end in a digit. An
  // empty list would pass this loop unnoticed, hence the assertion before it.
  for (const String& count : counts) EXPECT_TRUE(!count.empty() && std::isdigit(count.back())) << count;
}

TEST_F(PagesOnDemand, TitlesOfCardsNeverBuiltAreTheTitlesTheirFieldsGive) {
  auto d = newDocument();
  auto index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(index);
  auto page = [&](const char* kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    index->contentPostProcessing({o}, true);
    return cast<trovRecordView>(o->cocoonedView);
  };
  struct Case {
    const char* kind;
    const char* label;  // nil: the field's own
    const char* first;
    const char* question;  // a question card's "Q" field
    bool noteFirst;
  };
  // The rows cover a filled, an empty and a numeric text, for plain and question cards, plus a
  // changed label and a note ahead of the fields.
  const Case cases[] = {
      {"dIRC", nullptr, "Kiwi card", nullptr, false},
      {"dIRC", nullptr, "", nullptr, false},
      {"dIRC", "Year", "42", nullptr, false},
      {"dIRC", nullptr, "After a note", nullptr, true},
      {"dIQA", nullptr, nullptr, "What is a kiwi?", false},
      {"dIQA", nullptr, nullptr, "", false},
      {"dIQA", nullptr, nullptr, "2026", false},
  };
  for (const Case& c : cases) {
    Ref<trovRecordView> card = page(c.kind);
    ASSERT_TRUE(card);
    // Position 0 puts the note before the fields, where -1 would append it.
    if (c.noteFirst) card->contentObjectInsert(card->noteCreate(nullptr, 20, 20), 0);
    // Tests the pointer, not the text: the row with "" still takes this branch and writes an empty
    // question, while a null goes on to the first field.
    if (c.question) {
      auto q = cast<qelFldText>(card->findField("Q"));
      ASSERT_TRUE(q);
      q->setValue(c.question);
    } else {
      card->findFirstField()->setValue(c.first);
      if (c.label) card->findFirstField()->setLabel(c.label);
    }
  }
  Ref<trovDocument> opened = openDocument(saveAs(d, "titles.vyx"));
  ASSERT_TRUE(opened);
  const std::vector<Ref<trovRecordView>> cards = cardsOf(opened);
  ASSERT_EQ(cards.size(), std::size(cases));
  for (const Ref<trovRecordView>& card : cards) {
    ASSERT_TRUE(neverBuilt(*card));
    // Copies taken while the card is unbuilt, to compare with the answers given after building.
    const String title = card->myTitle(), better = card->myBetterTitle(), kind = card->myKindTitle();
    // Asked for its titles, the page stays unbuilt.
    EXPECT_TRUE(neverBuilt(*card)) << title;
    // Called only for its effect: asking for the objects builds the page. The three titles must
    // then come out the same from the real fields.
    card->content().objects();
    EXPECT_EQ(title, card->myTitle());
    EXPECT_EQ(better, card->myBetterTitle());
    EXPECT_EQ(kind, card->myKindTitle());
  }
}

}  // namespace
