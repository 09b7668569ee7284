// The index page: its construction and loading, the page it shows, its lookups through the tree of
// indexes, its titles, and files that list an index inside itself.

#include <gtest/gtest.h>

#include "foundation/bStringArray.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddArray.h"
#include "study/pages/studyPagesSupport.h"

using studyPagesTest::StudyPages;

namespace {
// An index that notes the sort column each time its catalog is recalculated.
class catalogProbe : public trovGroupView {
 public:
  std::vector<Integer> sortedWhich;
  void recalcCatalog() override { sortedWhich.push_back(indexColumnSortedWhich); }
};

class IndexPage : public StudyPages {
 protected:
  // top holds P1, an index A holding P2 and an index B holding P3 ("Cible").
  void buildTree() {
    top = newTop();
    p1 = addPage(top, "dlDG");
    a = addPage(top, "anyv");
    p2 = addPage(indexOf(a), "dIRC");
    b = addPage(indexOf(a), "anyv");
    p3 = addPage(indexOf(b), "dlSH");
    p3->cocoonedView->myDefaultTitle->text = "Cible";
  }
  Ref<trovGroupView> top;
  Ref<trovViewObject> p1, a, p2, b, p3;
};
}  // namespace

TEST_F(IndexPage, LoadingRecalculatesTheCatalogBeforeTheColumnsAreSetAndEnteringAfter) {
  Ref<trovGroupView> first = newTop();
  addPage(first, "dlDG");
  addPage(first, "dIRC");
  contentOf(first);
  auto probe = trovGroupView::create<catalogProbe>(first->privID, make<pClassID>("anyv"));
  EXPECT_EQ(probe->sortedWhich, std::vector<Integer>{0});
  EXPECT_EQ(probe->content->uBound(), 1);
  EXPECT_EQ(probe->indexColumnSortedWhich, 1);
  EXPECT_EQ(probe->indexColumnWidths, (std::vector<Integer>{38, 0, 210, 32}));
  EXPECT_EQ(probe->indexLineHeight, 34);
  EXPECT_EQ(probe->funky.size(), 4u);
  EXPECT_TRUE(probe->autoCentered);
  canvas->theWorld = probe;
  probe->viewEntering(ev);
  EXPECT_EQ(probe->sortedWhich, (std::vector<Integer>{0, 1}));
  // An empty index recalculates nothing while it loads.
  auto empty = trovGroupView::create<catalogProbe>(store()->asIDsystem(), make<pClassID>("anyv"));
  EXPECT_TRUE(empty->sortedWhich.empty());
}

TEST_F(IndexPage, ThePageShownOnEnteringIsTheRememberedOneOrTheLast) {
  Ref<trovGroupView> index = newTop();
  EXPECT_FALSE(index->getSubViewToActivate());
  index->contentObjectInsert(index->noteCreate(ev, 0, 0), -1);
  EXPECT_FALSE(index->getSubViewToActivate());
  Ref<trovViewObject> first = addPage(index, "dlDG");
  addPage(index, "dIRC");
  Ref<trovViewObject> third = addPage(index, "dIQA");
  index->currentlyViewed = nullptr;
  EXPECT_EQ(index->getSubViewToActivate(), third);
  EXPECT_EQ(index->currentlyViewed, third);
  index->currentlyViewed = first;
  EXPECT_EQ(index->getSubViewToActivate(), first);
  // After a removal the index remembers its last object, or nothing once empty.
  index->contentObjectRemove(third);
  index->contentPostProcessing({third}, false);
  EXPECT_EQ(index->currentlyViewed, index->content->getObj(index->content->uBound()));
}

TEST_F(IndexPage, TheNestedSearchByIdentifierLeavesThePathOfIndexes) {
  buildTree();
  std::vector<Ref<trovGroupView>> path;
  EXPECT_EQ(top->selectActiveCocooned(path, p3->insideID()), Ref<qelView>(p3->cocoonedView));
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[0], top);
  EXPECT_EQ(path[1], indexOf(a));
  EXPECT_EQ(path[2], indexOf(b));
  EXPECT_EQ(top->currentlyViewed, a);
  EXPECT_EQ(indexOf(a)->currentlyViewed, b);
  EXPECT_EQ(indexOf(b)->currentlyViewed, p3);

  // Two levels down from A: a path of the two indexes.
  path.clear();
  EXPECT_EQ(indexOf(a)->selectActiveCocooned(path, p3->insideID()), Ref<qelView>(p3->cocoonedView));
  EXPECT_EQ(path, (std::vector<Ref<trovGroupView>>{indexOf(a), indexOf(b)}));

  // The sub-index itself: the path ends with it and it forgets its page.
  path.clear();
  EXPECT_EQ(top->selectActiveCocooned(path, b->insideID()), Ref<qelView>(indexOf(b)));
  EXPECT_EQ(path.back(), indexOf(b));
  EXPECT_FALSE(indexOf(b)->currentlyViewed);
  EXPECT_EQ(indexOf(a)->currentlyViewed, b);

  // Unknown: the path as it was, nil.
  path = {top};
  EXPECT_FALSE(top->selectActiveCocooned(path, 987654));
  EXPECT_EQ(path, std::vector<Ref<trovGroupView>>{top});
}

TEST_F(IndexPage, LookupsByNameAndByPath) {
  buildTree();
  EXPECT_EQ(top->findThisView("cible"), p3);
  EXPECT_EQ(top->findThisView(Str(p2->insideID())), p2);
  // Indexes are searched, never found by name.
  indexOf(a)->myTitleEditor->src->becomesWith("Chapitre", nullptr);
  EXPECT_FALSE(top->findThisView("Chapitre"));
  EXPECT_FALSE(top->findThisView("nothing"));

  // The top index answers to "All Indexes" in English while its title field is empty.
  EXPECT_EQ(top->myTitle(), "All Indexes");
  EXPECT_EQ(top->myKindTitle(), "All Indexes");
  EXPECT_EQ(top->viewIDfromName(bStringArray("All Indexes", "/")), top->pID());
  EXPECT_EQ(top->viewIDfromName(bStringArray("all indexes/chapitre/" + Str(b->insideID()) + "/cible", "/")),
            p3->insideID());
  EXPECT_EQ(top->viewIDfromName(bStringArray("All Indexes/001", "/")), p1->insideID());
  // A page found by its name ends the walk, whatever follows.
  EXPECT_EQ(top->viewIDfromName(bStringArray("All Indexes/001/more", "/")), p1->insideID());
  EXPECT_EQ(top->viewIDfromName(bStringArray("Autre/001", "/")), 0);
  EXPECT_EQ(top->viewIDfromName(bStringArray("All Indexes/absent", "/")), 0);
  EXPECT_EQ(top->viewIDfromName(bStringArray()), 0);

  // Positions.
  EXPECT_EQ(top->indexOf(top), -1);
  EXPECT_EQ(top->indexOf(a->cocoonedView), 1);
  EXPECT_EQ(top->indexOf(p3->cocoonedView), -999);
  EXPECT_EQ(indexOf(b)->indexOf(p1->cocoonedView), -999);
}

TEST_F(IndexPage, TitlesOfTheTopIndexAndOfOtherIndexes) {
  generalUtils::theApplicationLanguage = 1;
  Ref<trovGroupView> top = newTop();
  top->myDefaultTitle->text = "Ancien";
  top->ConstructName(generalUtils::MU("allindex"));
  EXPECT_EQ(top->myDefaultTitle->text, "Tous les index");
  top->myTitleEditor->src->becomesWith("Mes pages", nullptr);
  EXPECT_EQ(top->myInsideTitle(), "Mes pages");
  EXPECT_EQ(top->myKindTitle(), "Mes pages");
  Ref<trovViewObject> sub = addPage(top, "anyv");
  EXPECT_EQ(indexOf(sub)->myKindTitle(), Chr(5) + "Index 001");
  EXPECT_EQ(indexOf(sub)->nameOfView(), "Index");
}

TEST_F(IndexPage, AcceptedKindsFollowTheRestrictionCode) {
  auto restricted = trovGroupView::create(store()->asIDsystem(), make<pClassID>("tslg"));
  EXPECT_FALSE(restricted->newAnyObject(make<pClassID>("dIRC")));
  EXPECT_TRUE(cast<qelNote>(restricted->newAnyObject(make<pClassID>("vNOT"))));
  EXPECT_TRUE(cast<trovViewObject>(restricted->newAnyObject(make<pClassID>("DLSH"))));
  auto open = trovGroupView::create(store()->asIDsystem(), make<pClassID>("qqqq"));
  EXPECT_TRUE(open->viewAcceptable.empty());
  EXPECT_TRUE(cast<trovViewObject>(open->newAnyObject(make<pClassID>("dIRC"))));
  EXPECT_TRUE(cast<trovViewObject>(open->newAnyObject(make<pClassID>("vNOT"))));
}

TEST_F(IndexPage, ActivationAndTheDefaultFirstIndex) {
  Ref<trovGroupView> index = newTop();
  doc->counters["anyv"] = 4;
  index->loadDefaultFolder(index->nextNumber(ev, "anyv"), "anyv");
  ASSERT_EQ(index->content->uBound(), 0);
  auto folder = cast<trovViewObject>(index->content->getObj(0));
  ASSERT_TRUE(folder && indexOf(folder));
  EXPECT_EQ(index->currentlyViewed, folder);
  EXPECT_EQ(indexOf(folder)->myDefaultTitle->text, "005");
  EXPECT_TRUE(folder->isSelected);
  // Activation remembers the page object; one without page view is left alone.
  index->currentlyViewed = nullptr;
  index->tryToActivateView(ev, Integer(0));
  EXPECT_EQ(index->currentlyViewed, folder);
  auto lone = trovViewObject::create(make<pClassID>("dlRC"), index->groupClassID);
  index->tryToActivateViewBlindly(ev, lone);
  EXPECT_EQ(index->currentlyViewed, folder);
  // A page object of another index is not activated through membership.
  Ref<trovViewObject> elsewhere = addPage(newTop(), "dlDG");
  index->tryToActivateView(ev, elsewhere);
  EXPECT_EQ(index->currentlyViewed, folder);
  // The tab order starts at the title field.
  EXPECT_EQ(index->getNextEditor(ev, nullptr), Ref<uiEditor>(index->myTitleEditor));
}

TEST_F(IndexPage, AnIndexListingItselfOrAnAncestorOpensDrawsAndSavesSoundly) {
  Ref<trovGroupView> top = newTop();
  Ref<trovViewObject> a = addPage(top, "anyv");
  Ref<trovViewObject> page = addPage(indexOf(a), "dlDG");
  // The inner index lists itself and the top index; a page object's "CLASS" holds a number.
  Ref<ddID> odd = store()->asIDsystem();
  auto oddBag = make<ddStuff>();
  oddBag->setGather(odd);
  oddBag->setAt("CLASS", Integer(1234));
  contentOf(top);
  Ref<ddArray> inner = indexOf(a)->contentID;
  contentOf(indexOf(a));
  inner->append(a->privID);
  inner->append(top->privID);
  inner->append(odd);
  Ref<ddArray> outer = top->contentID;
  outer->append(top->privID);
  // Written as a damaged file would hold it: nothing rewrites the lists before this save.
  inner->oups.reset();
  outer->oups.reset();
  auto file = rootItem()->Child("loop.vyx");
  studyPagesTest::saveStore(store(), file);

  Ref<ddDepot> opened = studyPagesTest::openStore(file);
  auto again = trovGroupView::create(opened->toID(top->pID()), make<pClassID>("anyv"));
  ASSERT_EQ(again->content->uBound(), 0);
  auto sub = cast<trovViewObject>(again->content->getObj(0));
  ASSERT_TRUE(sub && indexOf(sub));
  ASSERT_EQ(indexOf(sub)->content->uBound(), 0);
  EXPECT_EQ(cast<trovViewObject>(indexOf(sub)->content->getObj(0))->insideID(), page->insideID());
  std::vector<Ref<qelView>> listed;
  globTROV::fillViewList(nullptr, again, listed, true, false);
  EXPECT_EQ(listed.size(), 3u);
  std::vector<Ref<trovGroupView>> path;
  EXPECT_FALSE(again->selectActiveCocooned(path, 424242));
  EXPECT_FALSE(again->findThisView("nothing"));

  // It draws, and its next save lists each page once.
  auto pic = Picture::create(200, 100);
  auto g = make<bGraphics>(pic->Graphics());
  canvas->theWorld = again;
  again->drawVisible(ev, g, nullptr);
  EXPECT_EQ(contentOf(again), std::vector<Integer>{a->privID->no});
  EXPECT_EQ(contentOf(indexOf(sub)), std::vector<Integer>{page->privID->no});
}
