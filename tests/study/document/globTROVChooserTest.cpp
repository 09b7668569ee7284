// The new-page dialog's contents: the recent pages of the document, the library's templates, the
// project's preselection, the blank pages of the index's kinds, and the answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "foundation/bDate.h"
#include "platform/Strings.h"
#include "study/pages/studyPagesSupport.h"
#include "study/records/plixLiDBView.h"

namespace {
using testSupport::Restore;
using choiceList = globTROV::newPageDialogABLE::entries;

// A work-management page whose "PRESELECTION" field holds a given text.
class preselectingPage : public plixLiDBView {
 public:
  String preselection;
  String findFieldValue(const String& name) override {
    return sameText(name, "PRESELECTION") ? preselection : "";
  }
};

// A new-page dialog that keeps its lists and answers what the test scripts.
class scriptedNewPageDialog : public Object, public globTROV::newPageDialogABLE {
 public:
  std::map<String, choiceList> lists;
  Integer shown = 0;
  // The entry of that list confirmed at the next showing; an empty name cancels.
  String confirmList;
  // Counted from zero. A row beyond the end of the list writes no answer, which then looks like a
  // cancel.
  size_t confirmRow = 0;
  Variant oddAnswer;
  choiceList choiceEntries(const String& list) override { return lists[list]; }
  void setChoiceEntries(const String& list, const choiceList& choices) override { lists[list] = choices; }
  void askNewPage(const Ref<uiEvent>&) override {
    ++shown;
    // The answer goes out through the global chosenViewKind rather than a return value. On a
    // cancel nothing is written here, so the caller must not take an answer left by an earlier
    // showing for a new one.
    if (!oddAnswer.isNil()) globTROV::chosenViewKind = oddAnswer;
    if (!confirmList.empty() && confirmRow < lists[confirmList].size())
      globTROV::chosenViewKind = lists[confirmList][confirmRow].first;
  }
};

// The study document keeps its dialog.
class holdingDocument : public studyPagesTest::testStudyDocument, public globTROV::newPageDialogHolderABLE {
 public:
  Ref<Object> dialog;
  Ref<Object> studyNewPageDialog() override { return dialog; }
  void setStudyNewPageDialog(const Ref<Object>& d) override { dialog = d; }
};

// Puts a document that can hold a dialog in place of the base fixture's, and a scripted dialog
// behind the maker hook. Tests fill the holder's index with put, call the chooser, then read the
// dialog's lists or the returned answer.
class NewPageChoices : public studyPagesTest::StudyPages {
 protected:
  Restore<Ref<trovGroupView>> catalog{globTROV::variousViewLibrary, nullptr};
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  Ref<holdingDocument> holder;
  Ref<scriptedNewPageDialog> dialog;

  NewPageChoices() { globTROV::makeNewPageDialog = nullptr; }
  void SetUp() override {
    StudyPages::SetUp();
    globTROV::initTROVStyles();
    holder = qelDocument::createWindowless<holdingDocument>(Integer(1));
    // TPLIBdialogChooserShow is given an event and an index but no document, so the window is made
    // to name the holder before a test shows the dialog.
    window->theDocument = holder;
    dialog = make<scriptedNewPageDialog>();
    globTROV::makeNewPageDialog = [this] { return Ref<Object>(dialog); };
    holder->top = newTop(holder->depot);
  }
  void TearDown() override {
    // The base fixture's own document goes back into the window before the base cleans up, undoing
    // the exchange made in SetUp.
    window->theDocument = doc;
    StudyPages::TearDown();
  }
  // Makes a page of that kind inside the given index; indexOf turns the returned object of an
  // "anyv" page into the index it holds. Without a title the page takes the holder's next number
  // for its kind; with one it only gets a template name, as a library entry.
  Ref<trovViewObject> put(const Ref<trovGroupView>& index, const String& kind, const String& title = "") {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    if (title.empty())
      o->prepareCreation(holder->studyNextNumber(kind));
    else
      o->templateName = title;
    index->contentObjectInsert(o, -1);
    return o;
  }
  // A library of two categories (three cards and a numerical scale; two diagrams, a timeline and an index
  // holding a further template) and a template directly in the catalog.
  void buildLibrary() {
    auto lib = make<ddDepot>();
    Ref<trovGroupView> top = trovGroupView::create(lib->asIDsystem(), make<pClassID>("anyv"));
    Ref<trovGroupView> cards = indexOf(put(top, "anyv", "Fiches"));
    for (const char* t : {"Personnage", "Lieu", "Objet"}) put(cards, "dIRC", t);
    put(cards, "dlSN", "Règle graduée");
    Ref<trovGroupView> diagrams = indexOf(put(top, "anyv", "Schémas"));
    put(diagrams, "dlDG", "Carte mentale");
    put(diagrams, "dlSH", "Frise chronologique");
    put(diagrams, "dlDG", "Organigramme");
    put(indexOf(put(diagrams, "anyv", "Plus")), "dIQA", "Quiz");
    put(top, "dlSH", "Frise");
    library = top;
    globTROV::variousViewLibrary = top;
  }
  // Works for lists whose entries carry page objects. An entry that carries a kind code as text
  // has no such object to ask, so the blank pages are compared by stringValue instead.
  static std::vector<Integer> idsOf(const choiceList& list) {
    std::vector<Integer> ids;
    for (const auto& e : list) ids.push_back(e.first.objectAs<trovViewObject>()->insideID());
    return ids;
  }
  static std::vector<String> descriptionsOf(const choiceList& list) {
    std::vector<String> out;
    for (const auto& e : list) out.push_back(e.second);
    return out;
  }
  Ref<trovGroupView> library;
};
}  // namespace

TEST_F(NewPageChoices, RecentPagesAreTheTenLatestOfTheSubIndexesNewestFirst) {
  Ref<trovGroupView> top = holder->top;
  Ref<trovGroupView> a = indexOf(put(top, "anyv")), b = indexOf(put(top, "anyv"));
  std::vector<Integer> ids;
  // Even turns go to b and odd ones to a, so b gets seven pages and a six, and the ten latest
  // cannot be had from one index alone.
  for (Integer i = 0; i < 13; ++i) ids.push_back(put(i % 2 ? a : b, "dIRC")->insideID());
  // Made after the thirteen others but directly in the top index: if such pages counted, it would
  // head the list.
  Ref<trovViewObject> direct = put(top, "dlDG");
  a->recalcCatalog();
  b->recalcCatalog();
  // All made today: the ten made last, the last first (the store numbers pages away from zero).
  std::sort(ids.begin(), ids.end(), [](Integer x, Integer y) { return std::abs(x) > std::abs(y); });
  ids.resize(10);
  choiceList recent = globTROV::TPLIBdialogChooserInitTenLastViews(holder);
  EXPECT_EQ(idsOf(recent), ids);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), direct->insideID()), 0);
  EXPECT_EQ(recent[0].second, recent[0].first.objectAs<trovViewObject>()->cocoonedView->myOfficialTitle());
}

TEST_F(NewPageChoices, RecentPagesFollowTheCreationDatesAcrossSubIndexes) {
  Ref<trovGroupView> top = holder->top;
  std::vector<std::pair<Integer, Integer>> made;  // (day, identifier)
  Integer day = 1;
  // Fifteen pages in three indexes. As 7 and 15 have no common divisor, the formula below gives
  // each day from 1 to 15 once, so no two dates tie: the first page gets 8, the second 15, the
  // third 7.
  for (Integer pages : {4, 6, 5}) {
    Ref<trovGroupView> sub = indexOf(put(top, "anyv"));
    for (Integer i = 0; i < pages; ++i) {
      Ref<trovViewObject> o = put(sub, "dIRC");
      // Days shuffled between the sub-indexes, months of one and two digits.
      const Integer d = (day * 7) % 15 + 1;
      // Odd days fall in September and even days in October. A comparison of months as text would
      // put "10" before "9", and one by day alone would mix the months.
      o->cocoonedView->myDate->setDate(d, d % 2 ? 9 : 10, 2008);
      // The key is the month times 100 plus the day, so 8 October becomes 1008 and 15 September
      // 915. The year is the same throughout and can be left out.
      made.emplace_back((d % 2 ? 900 : 1000) + d, o->insideID());
      ++day;
    }
    sub->recalcCatalog();
  }
  // Sorting through reverse iterators puts the largest key first. The ten expected are then the
  // seven October days from 14 down to 2, followed by 15, 13 and 11 September.
  std::sort(made.rbegin(), made.rend());
  std::vector<Integer> expected;
  for (size_t i = 0; i < 10; ++i) expected.push_back(made[i].second);
  EXPECT_EQ(idsOf(globTROV::TPLIBdialogChooserInitTenLastViews(holder)), expected);
}

TEST_F(NewPageChoices, RecentPagesIncludeTheScalePages) {
  Ref<trovGroupView> sub = indexOf(put(holder->top, "anyv"));
  Ref<trovViewObject> card = put(sub, "dIRC");
  std::vector<Integer> scales;
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) scales.push_back(put(sub, kind)->insideID());
  Ref<trovViewObject> question = put(sub, "dIQA");
  sub->recalcCatalog();
  // Made on the same day, the pages come in reverse order of making, so the scales appear from
  // last to first between the question and the card.
  EXPECT_EQ(idsOf(globTROV::TPLIBdialogChooserInitTenLastViews(holder)),
            (std::vector<Integer>{question->insideID(), scales[2], scales[1], scales[0], card->insideID()}));
}

TEST_F(NewPageChoices, TheLibraryOffersThePagesOfItsCategoriesOnly) {
  EXPECT_TRUE(globTROV::TPLIBdialogChooserInitAllTemplates().empty());
  buildLibrary();
  // Four pages come from "Fiches" and three from "Schémas". The nested index "Plus", the "Quiz"
  // inside it and "Frise", which lies directly in the catalog, are not offered.
  EXPECT_EQ(descriptionsOf(globTROV::TPLIBdialogChooserInitAllTemplates()).size(), 7u);
  std::vector<String> titles;
  for (const auto& e : globTROV::TPLIBdialogChooserInitAllTemplates())
    titles.push_back(e.first.objectAs<trovViewObject>()->rowTitle());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<String>{"Carte mentale", "Frise chronologique", "Lieu", "Objet",
                                         "Organigramme", "Personnage", "Règle graduée"}));
}

TEST_F(NewPageChoices, ThePreselectionNamesTemplatesByCodedTitleThenKinds) {
  auto project = make<preselectingPage>();
  holder->project = project;
  project->preselection = "dIRC";
  Ref<trovGroupView> sub = indexOf(put(holder->top, "anyv"));
  // Without a library nothing is preselected, not even a kind.
  globTROV::TPLIBdialogChooserShow(ev, sub);
  EXPECT_TRUE(dialog->lists["PrivilegedTemplates"].empty());

  buildLibrary();
  choiceList all = globTROV::TPLIBdialogChooserInitAllTemplates();
  Ref<trovViewObject> lieu;
  for (const auto& e : all)
    if (e.first.objectAs<trovViewObject>()->rowTitle() == "Lieu") lieu = e.first.objectAs<trovViewObject>();
  ASSERT_TRUE(lieu);
  lieu->cocoonedView->setCodedTitle("TplLieu");
  // A scale template or kind named there is offered as the others.
  for (const auto& category : library->content().objects()->spList)
    if (Ref<trovGroupView> inner = indexOf(cast<trovViewObject>(category)))
      for (const auto& sprite : inner->content().objects()->spList)
        if (auto o = cast<trovViewObject>(sprite); o && o->myKind()->k4 == "dlSN")
          o->cocoonedView->setCodedTitle("TplRegle");
  // Names are parted at commas, with blanks around them ignored and case disregarded, as "tPLlIEU"
  // finds "TplLieu". Of the six, "nothing at all" matches no template or kind and is dropped,
  // while the repeated "dIRC" is kept both times, which leaves five.
  project->preselection = "tPLlIEU, TplRegle, dIRC , dlSH, nothing at all,dIRC";
  dialog->lists.clear();
  globTROV::TPLIBdialogChooserShow(ev, sub);
  choiceList listed = dialog->lists["PrivilegedTemplates"];
  ASSERT_EQ(listed.size(), 5u);
  // A template is listed as its page object and a kind as its code in text; the order is that of
  // the names in the field.
  EXPECT_EQ(listed[0].first.objectAs<trovViewObject>(), lieu);
  ASSERT_TRUE(listed[1].first.objectAs<trovViewObject>());
  EXPECT_EQ(listed[1].first.objectAs<trovViewObject>()->myKind()->k4, "dlSN");
  EXPECT_EQ(listed[2].first.stringValue(), "dIRC");
  EXPECT_EQ(listed[2].second, globTROV::kindChoiceDescription("dIRC"));
  EXPECT_EQ(listed[3].first.stringValue(), "dlSH");
  EXPECT_EQ(listed[4].first.stringValue(), "dIRC");
}

TEST_F(NewPageChoices, AnIndexOffersItsKindsAsBlankPagesEachAfterItsGlyph) {
  Ref<trovGroupView> sub = indexOf(put(holder->top, "anyv"));
  globTROV::TPLIBdialogChooserShow(ev, sub);
  // In the order the page kinds are offered: diagram, card, the three scales, question.
  const std::vector<std::pair<String, String>> expected = {{"dlDG", "Diagram"},
                                                           {"dIRC", "Card"},
                                                           {"dlSH", "Historic Timeline"},
                                                           {"dlSN", "Numerical Scale"},
                                                           {"dlSZ", "Segmented Timeline"},
                                                           {"dIQA", "Question & Answer"}};
  choiceList blank = dialog->lists["EmptyTemplates"];
  ASSERT_EQ(blank.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(blank[i].first.stringValue(), expected[i].first);
    EXPECT_EQ(blank[i].second, globTROV::viewkind2ascii(expected[i].first) + expected[i].second);
  }
  // The document keeps its one dialog; only the recent pages are refilled.
  globTROV::TPLIBdialogChooserShow(ev, sub);
  EXPECT_EQ(holder->dialog, Ref<Object>(dialog));
  EXPECT_EQ(dialog->shown, 2);
  EXPECT_EQ(dialog->lists["EmptyTemplates"].size(), expected.size());
}

TEST_F(NewPageChoices, AnIndexOfTheScaleKindsOffersTheThreeBlankScales) {
  auto scales = trovGroupView::create(holder->depot->asIDsystem(), make<pClassID>("tslg"));
  ASSERT_EQ(scales->viewAcceptable, (std::vector<String>{"dlSH", "dlSN", "dlSZ"}));
  globTROV::TPLIBdialogChooserShow(ev, scales);
  ASSERT_EQ(dialog->lists["EmptyTemplates"].size(), 3u);
  EXPECT_EQ(dialog->lists["EmptyTemplates"][0].first.stringValue(), "dlSH");
}

TEST_F(NewPageChoices, TheAnswerIsAKindOrAPageAndCancelAnswersNothing) {
  Ref<trovGroupView> sub = indexOf(put(holder->top, "anyv"));
  dialog->confirmList = "EmptyTemplates";
  dialog->confirmRow = 1;
  Variant answer = globTROV::TPLIBdialogChooserShow(ev, sub);
  EXPECT_EQ(answer.stringValue(), "dIRC");
  dialog->confirmList.clear();
  // The dialog writes nothing this time, so the "dIRC" answered just before must not come back.
  EXPECT_TRUE(globTROV::TPLIBdialogChooserShow(ev, sub).isNil());
  // An answer of another kind is dropped.
  dialog->oddAnswer = Integer(42);
  EXPECT_TRUE(globTROV::TPLIBdialogChooserShow(ev, sub).isNil());
  // No dialog to show: nothing.
  holder->dialog = nullptr;
  // Both have to go: with the maker still in place, the chooser could have the same dialog made
  // again once the document no longer holds one.
  globTROV::makeNewPageDialog = nullptr;
  EXPECT_TRUE(globTROV::TPLIBdialogChooserShow(ev, sub).isNil());
}
