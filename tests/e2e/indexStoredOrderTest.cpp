// An index renamed while the index holding it was not entered leaves that index stored out of its order by
// title. Opened again in a new run, the pupil sees it by title, and once another page and the index itself
// were shown a save writes the very bytes the file held; once the pupil changes the document, the order
// written is the one the index shows.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "framework/objects/qelTextObjectPart.h"
#include "store/ddArray.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

// A named namespace: the test files of a folder are compiled together.
namespace indexStoredOrder {
class IndexStoredOrder : public ::testing::TestWithParam<Edition> {};

const String fileName = "renamed.vyx";

void openFile(Session& s, const String& bytes) {
  testSupport::writeBytes(s.inHome(fileName), bytes);
  s.dialogs().files.push_back(s.inHome(fileName));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open", "Ouvrir")}));
  ASSERT_TRUE(e2e::studyOf(s));
}

// The titles of the top index's rows in the order it lists them, and the pages' identifiers in that order.
std::vector<String> topTitles(Session& s) {
  std::vector<String> titles;
  for (const Ref<trovViewObject>& o : e2e::studyOf(s)->AllGroupView->shownPages())
    titles.push_back(o->rowTitle());
  return titles;
}
std::vector<Integer> topIdentifiers(Session& s) {
  std::vector<Integer> ids;
  for (const Ref<trovViewObject>& o : e2e::studyOf(s)->AllGroupView->shownPages())
    ids.push_back(o->privID->no);
  return ids;
}

void click(Session& s, const String& english, const String& french) {
  auto& d = s.driver();
  ASSERT_TRUE(d.click(d.byTip(s.say(english, french))));
  s.runUntilIdle();
}

TEST_P(IndexStoredOrder, AnIndexLeftOutOfItsOrderIsShownByTitleAndSavedUnchangedAsItWasRead) {
  std::vector<String> byTitle;
  String first;
  {
    // A new index, named from inside it: the index of indexes, never entered since, keeps its order.
    Session s(GetParam());
    click(s, "Content Pages", "Pages de contenu");
    click(s, "New index", "Nouvel index");
    auto added = cast<trovGroupView>(s.canvas()->theWorld);
    ASSERT_TRUE(added);
    auto& d = s.driver();
    // A double click on the index's name edits it.
    ASSERT_TRUE(d.doubleClick(e2e::spriteOf(d, added->myTitleEditor)));
    s.runUntilIdle();
    d.type("Abeille");
    s.runUntilIdle();
    ASSERT_EQ(added->myInsideTitle(), "Abeille");
    // Saved on the work page, where the document opens again.
    click(s, "Work Management", "Gestion du travail");
    first = e2e::saveAsInHome(s, fileName);
    ASSERT_FALSE(first.empty());
    // The content pages' index ("Index 001") was listed first, and stays first.
    const std::vector<String> stored = topTitles(s);
    ASSERT_EQ(stored.size(), 2u);
    ASSERT_EQ(stored[1], "Abeille") << "stored out of its order by title";
    byTitle = {stored[1], stored[0]};
  }
  String changed;
  std::vector<Integer> shown;
  {
    Session s(GetParam());
    openFile(s, first);
    if (HasFatalFailure()) return;
    // It opens on the work page. The renamed index, then up to the index of indexes, and back to the work
    // page, where it was saved.
    click(s, "Content Pages", "Pages de contenu");
    click(s, "Up to index", "Monter à l'index");
    Ref<trovDocument> doc = e2e::studyOf(s);
    ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(doc->AllGroupView));
    EXPECT_EQ(topTitles(s), byTitle);
    s.look("index-stored-order-" + e2e::editionName(GetParam()));
    click(s, "Work Management", "Gestion du travail");
    EXPECT_TRUE(first == e2e::saveAsInHome(s, fileName)) << "saved unchanged after the index was shown";
    click(s, "Content Pages", "Pages de contenu");
    ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(doc->AllGroupView));

    // The pupil ticks a row: the document changed, and the index is written in the order it shows.
    Ref<trovViewObject> row = doc->AllGroupView->shownPages().back();
    ASSERT_TRUE(s.driver().click(e2e::spriteOf(s.driver(), row->funkyCheck)));
    s.runUntilIdle();
    ASSERT_TRUE(doc->changed());
    changed = e2e::saveAsInHome(s, fileName);
    EXPECT_FALSE(first == changed);
    shown = topIdentifiers(s);
    EXPECT_EQ(doc->AllGroupView->content().contentID->aPRIV, shown) << "the order written";
  }
  {
    Session s(GetParam());
    openFile(s, changed);
    if (HasFatalFailure()) return;
    EXPECT_EQ(e2e::studyOf(s)->AllGroupView->content().contentID->aPRIV, shown) << "the order read";
    EXPECT_EQ(topTitles(s), byTitle);
    EXPECT_TRUE(changed == e2e::saveAsInHome(s, fileName)) << "saved unchanged in a third run";
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, IndexStoredOrder, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
}  // namespace indexStoredOrder
