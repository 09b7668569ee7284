// The document below the study document: its registry of top pages, activation by position and by pair,
// the page to reopen, the zone numbers, the story values and the view pair.

#include <gtest/gtest.h>

#include "framework/view/bVContext.h"
#include "platform/Picture.h"
#include "store/ddArray.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"
#include "study/pages/trovViewObject.h"

using namespace studyDocumentTest;

TEST(ViewPair, BecomesCopiesBothFieldsAndRefusesNil) {
  auto a = make<bVContext>(0, -999);
  a->becomes(make<bVContext>(-12, 3));
  EXPECT_EQ(a->viewID, -12);
  EXPECT_EQ(a->pageID, 3);
  EXPECT_THROW(a->becomes(nullptr), NilObjectException);
}

TEST_F(StudyDocuments, TheRegistryFindsPagesByPositionIdentifierAndName) {
  auto d = newDocument();
  EXPECT_EQ(d->views.size(), 4u);
  EXPECT_FALSE(d->views[0]);
  EXPECT_EQ(d->viewByName("Z 07"), d->gameGroupView->pID());
  EXPECT_EQ(d->viewByName("WORK MANAGEMENT"), d->projectView->pID());
  EXPECT_EQ(d->viewByName("nothing"), -1);
  EXPECT_EQ(d->viewID2index(d->AllGroupView->pID()), 2);
  EXPECT_EQ(d->viewID2index(-999999), 0);
  EXPECT_EQ(d->gameGroupView->codeOfView(), "z 07");
  EXPECT_EQ(d->gameGroupView->nameOfView(), "Testing");
  // A second page under a name takes the name; the registry keeps both, the first position wins.
  d->viewRegister(d->projectView, "z 07");
  EXPECT_EQ(d->viewByName("z 07"), d->projectView->pID());
  EXPECT_EQ(d->viewID2index(d->projectView->pID()), 1);
  d->curViewNumber = 0;
  EXPECT_EQ(d->viewFindName(), "");
  EXPECT_FALSE(d->view());
}

TEST_F(StudyDocuments, ActivationByPositionChecksItsBoundsAndKeepsOrSetsThePage) {
  auto d = newDocument();
  Ref<uiEvent> ev = eventOf(d);
  for (Integer bad : {0, 4, -1}) {
    EXPECT_FALSE(d->viewOnlyActivate(ev, bad, -999)) << bad;
    EXPECT_EQ(d->currentView, Ref<qelView>(d->projectView));
  }
  EXPECT_EQ(d->viewOnlyActivate(ev, 3, -999), d->gameGroupView);
  EXPECT_EQ(d->theCanvas()->theWorld, Ref<uiSprite>(d->gameGroupView));
  d->projectView->setCurrentPage(2);
  EXPECT_EQ(d->viewOnlyActivate(ev, 1, -999), Ref<qelView>(d->projectView));
  EXPECT_EQ(d->projectView->currentPage(), 2);
  d->viewOnlyActivate(ev, 1, 1);
  EXPECT_EQ(d->projectView->currentPage(), 1);
  // A pair names a page and may set its page; a pair of no page does nothing.
  d->viewActivate(make<bVContext>(d->gameGroupView->pID(), -999), nullptr, nullptr, nullptr);
  EXPECT_EQ(d->currentView, d->gameGroupView);
  d->viewActivate(make<bVContext>(0, 2), nullptr, nullptr, nullptr);
  EXPECT_EQ(d->currentView, d->gameGroupView);
  EXPECT_EQ(d->viewFindName(), "z 07");
  // Out-of-range zones and gaps do nothing.
  for (Integer zone : {-1, 1, 3, 5}) {
    d->zoneGo(zone);
    EXPECT_EQ(d->currentView, d->gameGroupView) << zone;
  }
}

TEST_F(StudyDocuments, TheSavedPageIsShownAgainAndAVanishedOneGivesTheWorkManagementPage) {
  auto d = newDocument();
  EXPECT_EQ(d->permData->a(0, 0), d->projectView->pID());
  Ref<trovGroupView> sub = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  d->viewActivate(sub->pID(), nullptr, nullptr, nullptr);
  d->setChanged(true);
  Ref<FolderItem> file = saveAs(d, "reopen.vyx");
  auto opened = openDocument(file);
  // A content page is not registered, yet the study document's lookup finds it.
  EXPECT_EQ(opened->currentView->pID(), sub->pID());
  EXPECT_EQ(opened->deepViewing.size(), 2u);
  // A page that is no longer there.
  Ref<ddDepot> store = readStore(file);
  auto root = make<ddStuff>();
  root->setGather(store->asIDsystemNamed("TROV_DOCUMENT"));
  auto perm = root->at("PERM_DATA").objectAs<ddArray>();
  ASSERT_TRUE(perm);
  perm->setA(0, -777777);
  writeStore(store, file);
  opened->theWindow()->CloseForQuit();
  auto again = openDocument(file);
  EXPECT_EQ(again->currentView, Ref<qelView>(again->projectView));
}

TEST_F(StudyDocuments, AStudyDocumentHasNoStoryCard) {
  auto d = newDocument();
  EXPECT_EQ(d->storyTitle(true), "tplTit");
  EXPECT_EQ(d->storyAuthor(false), "tplNom");
  EXPECT_EQ(d->storyInfo("tplTypReci", true), "tplTypReci");
  EXPECT_FALSE(d->storyImage("tplIMA1"));
  // The text-export header holds no story values: it is the page's name alone.
  ASSERT_TRUE(plixView::storyInfo);
  EXPECT_EQ(plixView::storyInfo(d, "tplTit", true).stringValue(), "tplTit");
  const String header = d->projectView->makeExportTXTHeader(eventOf(d));
  EXPECT_EQ(header, d->projectView->exportTitle() + EndOfLine() + EndOfLine());
}
