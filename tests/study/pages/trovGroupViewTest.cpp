// The index page: its construction and loading, the page it shows, its lookups through the tree of
// indexes, its titles, and files that list an index inside itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "canvas/uiButton.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "foundation/bStringArray.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "platform/Collation.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddArray.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/rowCountingIndex.h"
#include "study/pages/studyPagesSupport.h"
#include "study/records/qelFldText.h"
#include "support/testSupport.h"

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
  EXPECT_EQ(probe->content().objects()->uBound(), 1);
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
  EXPECT_EQ(index->currentlyViewed, index->content().objects()->getObj(index->content().objects()->uBound()));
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
  ASSERT_EQ(index->content().objects()->uBound(), 0);
  auto folder = cast<trovViewObject>(index->content().objects()->getObj(0));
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
  Ref<ddArray> inner = indexOf(a)->content().contentID;
  contentOf(indexOf(a));
  inner->append(a->privID);
  inner->append(top->privID);
  inner->append(odd);
  Ref<ddArray> outer = top->content().contentID;
  outer->append(top->privID);
  // Written as a damaged file would hold it: nothing rewrites the lists before this save.
  inner->oups.reset();
  outer->oups.reset();
  auto file = rootItem()->Child("loop.vyx");
  studyPagesTest::saveStore(store(), file);

  Ref<ddDepot> opened = studyPagesTest::openStore(file);
  auto again = trovGroupView::create(opened->toID(top->pID()), make<pClassID>("anyv"));
  ASSERT_EQ(again->content().objects()->uBound(), 0);
  auto sub = cast<trovViewObject>(again->content().objects()->getObj(0));
  ASSERT_TRUE(sub && indexOf(sub));
  ASSERT_EQ(indexOf(sub)->content().objects()->uBound(), 0);
  EXPECT_EQ(cast<trovViewObject>(indexOf(sub)->content().objects()->getObj(0))->insideID(), page->insideID());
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

// ===== The catalog: order, layout, drawing, counter and printing =====

namespace {
// A surface that notes each text drawn with the size and styles it was drawn in.
struct drawnText {
  String text;
  double x, y, size;
  bool bold, italic;
};
class textNotingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<drawnText> texts;
  double size = 12;
  bool bold = false, italic = false;
  void textSettings(const String& font, double s, bool b, bool i, bool u) override {
    size = s;
    bold = b;
    italic = i;
    bGraphics::textSettings(font, s, b, i, u);
  }
  void setTextSize(double s) override {
    size = s;
    bGraphics::setTextSize(s);
  }
  void drawString(const String& text, double x, double y, double wrap) override {
    texts.push_back({text, x, y, size, bold, italic});
    bGraphics::drawString(text, x, y, wrap);
  }
  const drawnText* find(const String& text) const {
    for (const auto& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
};

class IndexCatalog : public StudyPages {
 protected:
  void SetUp() override {
    StudyPages::SetUp();
    globTROV::initTROVStyles();
  }
  // The index drawn on a W x H surface centred on the world's origin, with its finder.
  void drawOn(const Ref<trovGroupView>& index, Integer w, Integer h) {
    viewPic = Picture::create(w, h, 32);
    finderPic = Picture::create(w, h, 32);
    auto ctx = make<bGContext>();
    ctx->sx = w / 2;
    ctx->sy = h / 2;
    view = make<textNotingSurface>(viewPic->Graphics(), ctx);
    finder = make<bGraphics>();
    finder->initIDALL();
    finder->use(finderPic, ctx, finder);
    index->width = w;
    index->height = h;
    canvas->theWorld = index;
    index->drawVisible(ev, view, finder);
  }
  Color viewAt(double x, double y) const {
    return viewPic->Graphics()->Pixel(Integer(x) + ox(), Integer(y) + oy());
  }
  Ref<CLKIDactivable> finderAt(double x, double y) const {
    return finder->findColor(finderPic->Graphics()->Pixel(Integer(x) + ox(), Integer(y) + oy()));
  }
  Integer ox() const { return view->Context()->sx; }
  Integer oy() const { return view->Context()->sy; }
  // The page counter as the navigator draws it: position "/" count.
  String counterOf(const Ref<trovGroupView>& index) {
    auto spacer = make<uiButton>();
    spacer->loc = make<bPoint>(100, 20);
    auto pic = Picture::create(200, 40, 32);
    auto g = make<textNotingSurface>(pic->Graphics());
    index->drawNavigator(ev, spacer, 0, g, nullptr);
    return g->texts.size() == 2 ? g->texts[0].text + "/" + g->texts[1].text : String("?");
  }
  Ref<trovGroupView> subIndex(Integer pages) {
    Ref<trovGroupView> top = newTop();
    Ref<trovGroupView> sub = indexOf(addPage(top, "anyv"));
    for (Integer i = 0; i < pages; ++i) addPage(sub, "dIRC");
    return sub;
  }
  Ref<Picture> viewPic, finderPic;
  Ref<textNotingSurface> view;
  Ref<bGraphics> finder;
};
}  // namespace

TEST_F(IndexCatalog, TheTableFollowsTheViewSize) {
  struct Case {
    Integer w, h, pages, table, titleColumn, body;
  };
  const Case cases[] = {
      {1000, 700, 0, 600, 320, 380},
      {1000, 700, 11, 600, 320, 380},
      {1000, 700, 12, 600, 320, 12 * 34},
      // Too narrow for the table and the quick buttons beside it: the title column gives up width, down
      // to 100.
      {600, 700, 3, 380, 100, 380},
      {200, 100, 2, 380, 100, 68},
  };
  for (const Case& c : cases) {
    Ref<trovGroupView> sub = subIndex(c.pages);
    drawOn(sub, c.w, c.h);
    const Integer B = 17 + Integer(sub->myTitleEditor->topH) + 12;
    EXPECT_EQ(sub->bounds->w(), c.table) << c.w;
    EXPECT_EQ(sub->indexColumnWidths[1], c.titleColumn) << c.w;
    EXPECT_EQ(sub->bounds->h(), B + c.body) << c.pages;
    EXPECT_EQ(sub->bounds->x(), -c.table / 2);
    EXPECT_TRUE(sub->paperZone->isSameAs(sub->bounds));
    // Every row is one row height, one under the other, as wide as the table.
    Integer y = Integer(sub->bounds->y()) + B;
    for (Integer i = 0; i <= sub->content().objects()->uBound(); ++i) {
      auto row = cast<trovViewObject>(sub->content().objects()->getObj(i))->bounds;
      EXPECT_EQ(row->y(), y);
      EXPECT_EQ(row->w(), c.table);
      EXPECT_EQ(row->h(), 34);
      y += 34;
    }
  }
}

// Every column is named in its header cell, in the edition's language, whole and left of its sort icon:
// the narrow kind and check columns in small letters and with a tick.
TEST_F(IndexCatalog, EveryColumnIsNamedInItsHeader) {
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  globTROV::initTROVtranslationDict();
  struct Edition {
    Integer language;
    std::array<const char*, 4> names;
  };
  const Integer sizes[4] = {8, 10, 10, 10};
  for (const Edition& e : {Edition{0, {"Kind", "Page Title", "Created", "\u2713"}},
                           Edition{1, {"Type", "Titre de la page", "Date de création", "\u2713"}}}) {
    SCOPED_TRACE(e.names[1]);
    generalUtils::theApplicationLanguage = e.language;
    Ref<trovGroupView> sub = subIndex(2);
    drawOn(sub, 1000, 700);
    ASSERT_EQ(sub->indexColumnWidths[0], 38) << "the narrow columns keep their widths";
    ASSERT_EQ(sub->indexColumnWidths[3], 32);
    const Integer B = 17 + Integer(sub->myTitleEditor->topH) + 12;
    const double bandTop = sub->bounds->y() + B - 17, bandBottom = sub->bounds->y() + B;
    double left = sub->bounds->x();
    for (size_t c = 0; c < 4; ++c) {
      const char* name = e.names[c];
      SCOPED_TRACE(name);
      const double width = double(sub->indexColumnWidths[c]);
      view->textSettings(generalUtils::theFontSystem, sizes[c], false, false, false);
      const drawnText* t = view->find(name);
      ASSERT_TRUE(t) << "the name is drawn whole";
      EXPECT_GT(t->y, bandTop);
      EXPECT_LE(t->y, bandBottom);
      EXPECT_GE(t->x, left);
      EXPECT_LE(t->x + view->stringWidth(name, false), left + width - 14) << "clear of the sort icon";
      left += width;
    }
    // Nothing else is written in the header band.
    Integer inBand = 0;
    for (const auto& t : view->texts)
      if (t.y > bandTop && t.y <= bandBottom) ++inBand;
    EXPECT_EQ(inBand, 4);
  }
}

// The picture is saved as index_catalog.png.
TEST_F(IndexCatalog, RowsAreStripedByContentPositionAndASelectedRowStandsOut) {
  Ref<trovGroupView> sub = subIndex(4);
  sub->myTitleEditor->src->becomesWith("Histoire", nullptr);
  sub->selectAddAlone(sub->content().objects()->getObj(2));
  drawOn(sub, 1000, 700);
  testSupport::saveLook(viewPic, "index_catalog.png");
  const Integer titleRight = Integer(sub->bounds->x()) + 38 + sub->indexColumnWidths[1] - 4;
  for (Integer i = 0; i <= 3; ++i) {
    auto row = cast<trovViewObject>(sub->content().objects()->getObj(i))->bounds;
    const Color expected = globTROV::trovStyleIndexColors->colour(i == 2 ? 3 : i % 2);
    EXPECT_EQ(viewAt(titleRight, row->y() + 2), expected) << i;
    // The selected row is one unit shorter: its last line shows the page background.
    if (i == 2) {
      EXPECT_NE(viewAt(titleRight, row->y() + 33), expected);
    }
  }
  // Descending order reverses the rows drawn, the stripes stay with the pages.
  sub->indexColumnSortedWay = -1;
  drawOn(sub, 1000, 700);
  auto first = cast<trovViewObject>(sub->content().objects()->getObj(0))->bounds;
  auto last = cast<trovViewObject>(sub->content().objects()->getObj(3))->bounds;
  EXPECT_GT(first->y(), last->y());
  EXPECT_EQ(viewAt(titleRight, first->y() + 2), globTROV::trovStyleIndexColors->colour(0));
}

TEST_F(IndexCatalog, AClickFindsTheRowTheCheckCellOrTheColumnHeader) {
  Ref<trovGroupView> sub = subIndex(3);
  drawOn(sub, 1000, 700);
  auto second = cast<trovViewObject>(sub->content().objects()->getObj(1));
  const double L = sub->bounds->x(), y = second->bounds->y() + 10;
  EXPECT_EQ(finderAt(L + 10, y), Ref<CLKIDactivable>(second));
  EXPECT_EQ(finderAt(L + 300, y), Ref<CLKIDactivable>(second));
  EXPECT_EQ(finderAt(L + 600 - 10, y), Ref<CLKIDactivable>(Ref<uiSprite>(second->funkyCheck)));
  const double header = cast<trovViewObject>(sub->content().objects()->getObj(0))->bounds->y() - 8;
  EXPECT_EQ(finderAt(L + 10, header), Ref<CLKIDactivable>(Ref<uiSprite>(sub->funky[0])));
  EXPECT_EQ(finderAt(L + 38 + 100, header), Ref<CLKIDactivable>(Ref<uiSprite>(sub->funky[1])));
  EXPECT_EQ(finderAt(L + 600 - 40, header), Ref<CLKIDactivable>(Ref<uiSprite>(sub->funky[2])));
  // The title field edits on a click in its grown rectangle.
  EXPECT_EQ(finderAt(sub->myTitleEditor->loc->x + 2, sub->bounds->y() + 10),
            Ref<CLKIDactivable>(sub->myTitleEditor));
}

TEST_F(IndexCatalog, TheTitleBandOfTheTopIndexAndOfASubIndexAndTheirQuickButtons) {
  Ref<trovGroupView> top = newTop();
  Ref<trovGroupView> sub = indexOf(addPage(top, "anyv"));
  drawOn(top, 1000, 700);
  const drawnText* all = view->find("All Indexes");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size, 24);
  EXPECT_TRUE(all->italic);
  EXPECT_FALSE(all->bold);
  const double right = top->bounds->x() + top->bounds->w();
  const double header = top->bounds->y() + 17 + Integer(top->myTitleEditor->topH) + 12;
  EXPECT_EQ(top->bigNewButtons[0]->loc->x, right + 17);
  EXPECT_EQ(top->bigNewButtons[0]->loc->y, header - 7);
  for (size_t i = 1; i < top->bigNewButtons.size(); ++i) EXPECT_EQ(top->bigNewButtons[i]->loc->y, 0) << i;

  drawOn(sub, 1000, 700);
  EXPECT_FALSE(view->find("All Indexes"));
  const drawnText* glyph = view->find(sub->myChar);
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->size, 31);
  EXPECT_TRUE(glyph->bold);
  EXPECT_EQ(sub->myTitleEditor->loc->x, sub->bounds->x() + 38 + 4);
  const double subHeader = sub->bounds->y() + 17 + Integer(sub->myTitleEditor->topH) + 12;
  EXPECT_EQ(sub->bigNewButtons[0]->loc->y, 0);
  // Diagram, card, timeline and question stacked 69 apart, the chooser a gap further down.
  const double expectedY[] = {0,
                              subHeader - 7,
                              subHeader - 7 + 69,
                              subHeader - 7 + 138,
                              subHeader - 7 + 207,
                              subHeader - 7 + 276 + 17};
  ASSERT_EQ(sub->bigNewButtons.size(), std::size(expectedY));
  for (size_t i = 1; i < std::size(expectedY); ++i) {
    EXPECT_EQ(sub->bigNewButtons[i]->loc->y, expectedY[i]) << i;
    EXPECT_EQ(sub->bigNewButtons[i]->loc->x, sub->bounds->x() + sub->bounds->w() + 17) << i;
  }
}

TEST_F(IndexCatalog, TheSortIconWidensWhenAscendingAndNarrowsWhenDescending) {
  Ref<trovGroupView> sub = subIndex(0);
  auto pic = Picture::create(40, 40, 32);
  auto g = make<bGraphics>(pic->Graphics());
  auto widthAt = [&](Integer y) {
    Integer n = 0;
    for (Integer x = 0; x < 40; ++x) n += pic->Graphics()->Pixel(x, y) == Color(0x000000);
    return n;
  };
  sub->indexColumnSortedWay = 1;
  sub->drawIconSorted(g, 30, 20, Color(0x000000));
  EXPECT_EQ((std::vector<Integer>{widthAt(15), widthAt(19), widthAt(23)}), (std::vector<Integer>{3, 6, 9}));
  g->setForeColor(Color(0xFFFFFF));
  g->fillRect(0, 0, 40, 40, 0, false);
  sub->indexColumnSortedWay = -1;
  sub->drawIconSorted(g, 30, 20, Color(0x000000));
  EXPECT_EQ((std::vector<Integer>{widthAt(15), widthAt(19), widthAt(23)}), (std::vector<Integer>{9, 6, 3}));
}

TEST_F(IndexCatalog, SortingByDateOrdersDatesAsDatesAndKeepsEqualDatesInOrder) {
  Ref<trovGroupView> sub = subIndex(4);
  const Integer days[][3] = {{1, 10, 2008}, {30, 9, 2008}, {1, 10, 2008}, {5, 1, 2009}};
  std::vector<Ref<trovViewObject>> pages;
  for (Integer i = 0; i < 4; ++i) {
    pages.push_back(cast<trovViewObject>(sub->content().objects()->getObj(i)));
    pages.back()->cocoonedView->myDate->setDate(days[i][0], days[i][1], days[i][2]);
  }
  const String stored = pages[1]->cocoonedView->myDate->compactDate("/");
  sub->indexColumnSortedWhich = 2;
  sub->recalcCatalog();
  std::vector<Ref<qelObject>> order;
  for (Integer i = 0; i < 4; ++i) order.push_back(sub->content().objects()->getObj(i));
  EXPECT_EQ(order, (std::vector<Ref<qelObject>>{pages[1], pages[0], pages[2], pages[3]}));
  EXPECT_EQ(pages[1]->cocoonedView->myDate->compactDate("/"), stored);
  // The recent pages: the latest date first, on one day the page made last first.
  EXPECT_EQ(sub->tenLastViewObj[0], pages[3]);
  EXPECT_EQ(sub->tenLastViewObj[1], pages[2]);
  EXPECT_EQ(sub->tenLastViewObj[2], pages[0]);
  EXPECT_EQ(sub->tenLastViewObj[3], pages[1]);
  EXPECT_FALSE(sub->tenLastViewObj[4]);
  EXPECT_EQ(sub->tenLastViewDate[3], "2008/9/30" + Str(100000 + pages[1]->insideID()));
}

TEST_F(IndexCatalog, AnOpenedIndexListsInTheOrderItWasStoredInUntilEnteredThenByTitle) {
  Ref<trovGroupView> top = newTop();
  Ref<trovGroupView> sub = indexOf(addPage(top, "anyv"));
  const char* kinds[] = {"dIRC", "dlDG", "dIQA", "dlSH"};
  const char* titles[] = {"Beta", "Delta", "Alpha", "Gamma"};
  for (Integer i = 0; i < 4; ++i) addPage(sub, kinds[i])->cocoonedView->myDefaultTitle->text = titles[i];
  auto column = [](const Ref<trovGroupView>& index, bool glyphs) {
    std::vector<String> keys;
    for (const auto& s : index->content().objects()->spList) {
      auto o = cast<trovViewObject>(s);
      keys.push_back(glyphs ? o->rowGlyph() : o->rowTitle());
    }
    return keys;
  };
  const std::vector<String> byTitle{"Alpha", "Beta", "Delta", "Gamma"};
  // Stored sorted by title, and stored sorted by kind glyph (the pupil's last sort): each is read as it
  // was stored, and a save before the index is entered writes that order again.
  for (Integer sortedBy : {1, 0}) {
    SCOPED_TRACE(sortedBy);
    sub->indexColumnSortedWhich = sortedBy;
    sub->recalcCatalog();
    const std::vector<String> stored = column(sub, false);
    if (sortedBy == 0) {
      const std::vector<String> glyphs = column(sub, true);
      ASSERT_TRUE(std::is_sorted(glyphs.begin(), glyphs.end()));
      ASSERT_NE(stored, byTitle);
    }
    contentOf(sub);
    auto opened = trovGroupView::create(sub->privID, make<pClassID>("anyv"));
    EXPECT_EQ(column(opened, false), stored);
    contentOf(opened);
    EXPECT_EQ(column(trovGroupView::create(sub->privID, make<pClassID>("anyv")), false), stored);
    // Entered, it is sorted by title.
    canvas->theWorld = opened;
    opened->viewEntering(ev);
    EXPECT_EQ(column(opened, false), byTitle);
  }
}

// Titles in the order of the edition's language, both editions: an accented letter with its letter and
// case aside ("Échelle" before "Ligne", "é" between "e" and "f"); titles told apart by case alone go
// case-blind, then as they are (the capital first), and equal titles keep their order. A page retitled
// goes to its new place, and the pages shuffled come back to the same order.
TEST_F(IndexCatalog, TitlesGoInTheOrderOfTheEditionsLanguageAccentsWithTheirLettersCaseAside) {
  const std::vector<String> titles = {"Zèbre", "ligne",   "échelle", "f", "Ligne",
                                      "abc",   "Échelle", "é",       "e", "ligne"};
  const std::vector<String> ordered = {"abc", "e",     "é",     "Échelle", "échelle",
                                       "f",   "Ligne", "ligne", "ligne",   "Zèbre"};
  testSupport::Restore<Integer> language(generalUtils::theApplicationLanguage);
  for (Integer edition : {0, 1}) {
    SCOPED_TRACE(edition);
    generalUtils::theApplicationLanguage = edition;
    Ref<trovGroupView> sub = subIndex(Integer(titles.size()));
    std::vector<Ref<trovViewObject>> pages;
    for (size_t i = 0; i < titles.size(); ++i) {
      pages.push_back(cast<trovViewObject>(sub->content().objects()->getObj(Integer(i))));
      pages.back()->cocoonedView->myDefaultTitle->text = titles[i];
    }
    auto shown = [&] {
      std::vector<String> rows;
      for (const Ref<trovViewObject>& o : sub->shownPages()) rows.push_back(o->rowTitle());
      return rows;
    };
    sub->recalcCatalog();
    EXPECT_EQ(shown(), ordered);
    const auto& list = sub->content().objects()->spList;
    const auto at = [&](const Ref<trovViewObject>& o) {
      return std::find(list.begin(), list.end(), o) - list.begin();
    };
    EXPECT_LT(at(pages[1]), at(pages[9])) << "equal titles keep their order";

    pages[5]->cocoonedView->myDefaultTitle->text = "Zoé";
    sub->recalcCatalog();
    std::vector<String> retitled(ordered.begin() + 1, ordered.end());
    retitled.push_back("Zoé");
    EXPECT_EQ(shown(), retitled);
    std::mt19937 random(3);
    std::shuffle(sub->content().objects()->spList.begin(), sub->content().objects()->spList.end(), random);
    sub->recalcCatalog();
    EXPECT_EQ(shown(), retitled);
  }
}

// A title of many marks in a row, as a damaged or hostile file holds, is ordered by what a pupil sees of it,
// and the page counter that orders the pages hands the collator no more of a title four times as long.
// Titles that agree over a long beginning go by the rest.
TEST_F(IndexCatalog, TitlesOfLongRunsOfMarksGoByTheirLettersAndCostNoMoreForFourTimesTheMarks) {
  const String alef = "\u05D0", bet = "\u05D1", tav = "\u05EA";
  auto accents = [](size_t n) {
    const String all[] = {"\u0591", "\u0594", "\u0596", "\u05A3"};
    String s;
    for (size_t i = 0; i < n; ++i) s += all[i % 4];
    return s;
  };
  const String ladder = testSupport::repeated("\u00E9chelle ", 1000);
  testSupport::Restore<Integer> language(generalUtils::theApplicationLanguage);
  for (Integer edition : {0, 1}) {
    SCOPED_TRACE(edition);
    generalUtils::theApplicationLanguage = edition;
    auto weighed = [&](size_t marks) {
      const std::vector<String> titles = {alef + accents(marks) + tav, ladder + "b", ladder + "A",
                                          alef + accents(marks) + bet,
                                          testSupport::repeated(bet, 200) + accents(marks)};
      const std::vector<String> ordered = {titles[2], titles[1], titles[3], titles[0], titles[4]};
      Ref<trovGroupView> sub = subIndex(Integer(titles.size()));
      for (size_t i = 0; i < titles.size(); ++i)
        cast<trovViewObject>(sub->content().objects()->getObj(Integer(i)))
            ->cocoonedView->myDefaultTitle->text = titles[i];
      sub->currentlyViewed = cast<trovViewObject>(sub->content().objects()->getObj(1));
      const uint64_t before = CollationKey::UnitsCollated();
      EXPECT_EQ(counterOf(sub), "2/5");
      const uint64_t units = CollationKey::UnitsCollated() - before;
      std::vector<String> shown;
      for (const Ref<trovViewObject>& o : sub->shownPages()) shown.push_back(o->rowTitle());
      EXPECT_TRUE(shown == ordered) << marks;
      return units;
    };
    const uint64_t n = weighed(20000), n4 = weighed(80000);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(n4, n);
  }
}

// The index shows its pages by title once entered, but a write of an unchanged document lists them in the
// order its file holds (a page renamed while the index was not entered left them so); once the document
// changed, the order they show in is written, and the file holds that from then on. A failed save leaves
// the file's order as it was, and a file order that no longer lists the index's pages is not used.
TEST_F(IndexCatalog, AnUnchangedWriteListsThePagesInTheFilesOrderAndAChangedOneInTheOrderShown) {
  Ref<trovGroupView> sub = subIndex(4);
  const char* titles[] = {"Delta", "Beta", "Gamma", "Alpha"};
  std::vector<Integer> ids;
  for (Integer i = 0; i < 4; ++i) {
    auto o = cast<trovViewObject>(sub->content().objects()->getObj(i));
    o->cocoonedView->myDefaultTitle->text = titles[i];
    ids.push_back(o->privID->no);
  }
  ASSERT_EQ(contentOf(sub), ids);
  const std::vector<Integer> byTitle = {ids[3], ids[1], ids[0], ids[2]};

  auto opened = trovGroupView::create(sub->privID, make<pClassID>("anyv"));
  canvas->theWorld = opened;
  opened->viewEntering(ev);
  std::vector<String> rows;
  for (const Ref<trovViewObject>& o : opened->shownPages()) rows.push_back(o->rowTitle());
  ASSERT_EQ(rows, (std::vector<String>{"Alpha", "Beta", "Delta", "Gamma"}));

  auto write = [&](bool unchanged, bool written) {
    trovGroupView::fileOrderWriting(unchanged);
    const std::vector<Integer> list = contentOf(opened);
    trovGroupView::fileOrderWritten(written);
    return list;
  };
  EXPECT_EQ(write(true, true), ids) << "unchanged";
  EXPECT_EQ(write(true, true), ids) << "unchanged, again";
  // Outside a save (a recovery copy): the order the pages stand in.
  EXPECT_EQ(contentOf(opened), byTitle);
  EXPECT_EQ(write(false, false), byTitle) << "changed, the save failed";
  EXPECT_EQ(write(true, true), ids) << "undone back to the file's content";
  EXPECT_EQ(write(false, true), byTitle) << "changed";
  EXPECT_EQ(write(true, true), byTitle) << "unchanged after that save";

  // The file's order lists a page no longer there: the order shown.
  auto gone = cast<trovViewObject>(opened->content().objects()->getObj(0));
  opened->contentObjectRemove(gone);
  const std::vector<Integer> left(byTitle.begin() + 1, byTitle.end());
  EXPECT_EQ(write(true, true), left);
}

TEST_F(IndexCatalog, ThePageCounterReadsPositionOverCountAndShrinksAsTheIndexGrows) {
  struct Size {
    Integer count, points;
  };
  for (const Size& s : {Size{0, 14}, Size{1, 14}, Size{2, 13}, Size{4, 13}, Size{5, 12}, Size{12, 12},
                        Size{13, 11}, Size{34, 10}, Size{91, 9}, Size{245, 8}, Size{665, 8}})
    EXPECT_EQ(trovGroupView::navigatorTextSize(s.count), s.points) << s.count;

  Ref<trovGroupView> sub = subIndex(7);
  auto spacer = make<uiButton>();
  spacer->loc = make<bPoint>(100, 20);
  auto pic = Picture::create(200, 40, 32);
  auto g = make<textNotingSurface>(pic->Graphics());
  sub->currentlyViewed = nullptr;
  sub->drawNavigator(ev, spacer, 0, g, nullptr);
  ASSERT_EQ(g->texts.size(), 2u);
  EXPECT_EQ(g->texts[0].text, "0");
  EXPECT_EQ(g->texts[1].text, "7");
  EXPECT_EQ(g->texts[0].size, 12);
  EXPECT_LT(g->texts[0].x, 100);
  EXPECT_GT(g->texts[1].x, 100);
  EXPECT_LT(g->texts[0].y, g->texts[1].y);
  g->texts.clear();
  sub->currentlyViewed = cast<trovViewObject>(sub->content().objects()->getObj(2));
  sub->drawNavigator(ev, spacer, 0, g, nullptr);
  EXPECT_EQ(g->texts[0].text, "3");
  EXPECT_EQ(g->texts[1].text, "7");
}

// The counter goes by the list as it is shown: the first row of the content is the last shown while the
// sort runs downwards.
TEST_F(IndexCatalog, ThePageCounterCountsThePagesInTheOrderTheListShowsThem) {
  Ref<trovGroupView> sub = subIndex(4);
  sub->recalcCatalog();
  sub->currentlyViewed = cast<trovViewObject>(sub->content().objects()->getObj(0));
  auto counter = [&] { return counterOf(sub); };
  EXPECT_EQ(counter(), "1/4");
  sub->actionColumn(ev, sub->indexColumnSortedWhich);
  ASSERT_LT(sub->indexColumnSortedWay, 0);
  EXPECT_EQ(sub->shownPages().front(), cast<trovViewObject>(sub->content().objects()->getObj(3)));
  EXPECT_EQ(counter(), "4/4");
  sub->actionColumn(ev, sub->indexColumnSortedWhich);
  EXPECT_EQ(counter(), "1/4");
}

// The page counter, drawn at every frame, orders the pages again only once a page, a title, the sort or the
// language changed since they were last ordered: pages of equal long titles are not compared at each frame.
TEST_F(IndexCatalog, ThePageCounterOrdersThePagesAgainOnlyOnceSomethingTheOrderGoesByChanged) {
  Ref<trovGroupView> top = newTop();
  Ref<trovViewObject> holder = addPage(top, "anyv");
  auto sub = trovGroupView::create<rowCountingIndex>(holder->cocoonedView->privID, make<pClassID>("anyv"));
  std::vector<Ref<qelFldText>> firstFields;
  for (Integer i = 0; i < 7; ++i) {
    auto card = cast<trovRecordView>(addPage(sub, "dIRC")->cocoonedView);
    ASSERT_TRUE(card);
    for (const Ref<uiSprite>& s : card->content().objects()->spList)
      if (auto f = cast<qelFldText>(s)) {
        firstFields.push_back(f);
        break;
      }
    ASSERT_EQ(firstFields.size(), size_t(i + 1));
    firstFields.back()->setValue(testSupport::repeated("kiwi ", 2000));
  }
  sub->recalcCatalog();
  sub->currentlyViewed = cast<trovViewObject>(sub->content().objects()->getObj(2));
  auto counter = [&] {
    rowCountingIndex::rowsOrdered = 0;
    return counterOf(sub);
  };
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(counter(), "3/7");
    EXPECT_EQ(rowCountingIndex::rowsOrdered, 0);
  }
  // Retitled, the page goes last, and the counter and the rows follow it.
  firstFields[2]->setValue("zèbre");
  EXPECT_EQ(counter(), "7/7");
  EXPECT_GT(rowCountingIndex::rowsOrdered, 0);
  EXPECT_EQ(counter(), "7/7");
  EXPECT_EQ(rowCountingIndex::rowsOrdered, 0);
  drawOn(sub, 800, 600);
  const drawnText* last = view->find("zèbre");
  ASSERT_TRUE(last);
  Integer kiwis = 0;
  for (const auto& t : view->texts)
    if (t.text.rfind("kiwi kiwi", 0) == 0) {
      ++kiwis;
      EXPECT_LT(t.y, last->y);
    }
  EXPECT_EQ(kiwis, 6);
  // Another sort, another language, a page taken away: ordered again.
  sub->indexColumnSortedWhich = 2;
  counter();
  EXPECT_GT(rowCountingIndex::rowsOrdered, 0);
  testSupport::Restore<Integer> language(generalUtils::theApplicationLanguage, 1);
  counter();
  EXPECT_GT(rowCountingIndex::rowsOrdered, 0);
  sub->content().objects()->spList.pop_back();
  counter();
  EXPECT_GT(rowCountingIndex::rowsOrdered, 0);
}

// A page retitled without a text edited nor a change recorded (a diagram's title box chosen with "t", a
// question card whose empty question comes to the front) takes its place in the counter, the rows and the
// next page as every other way a title changes does.
TEST_F(IndexCatalog, ThePageCounterAndTheRowsFollowEveryWayAPageIsRetitled) {
  Ref<trovGroupView> sub = subIndex(0);
  auto titled = [&](const String& kind, const String& title) {
    Ref<trovViewObject> o = addPage(sub, kind);
    o->cocoonedView->myDefaultTitle->text = title;
    return o;
  };
  for (const char* t :
       {"albatross", "gull", "heron", "ibis", "kite", "owl", "wren", "xenops", "yellowhammer"})
    titled("dlDG", t);
  Ref<trovViewObject> falconRow = titled("dlDG", "falcon");
  Ref<trovViewObject> swanRow = titled("dIQA", "swan");
  auto falcon = cast<trovTopoView>(falconRow->cocoonedView);
  auto swan = cast<trovRecordView>(swanRow->cocoonedView);
  ASSERT_TRUE(falcon && swan);
  auto boxOf = [&](const String& text) {
    Ref<trovBox> box = trovBox::create(falcon, "rect");
    falcon->newIDforObject(box);
    box->myEditor->changeSrcData(text);
    falcon->contentObjectInsert(box, -1);
    return box;
  };
  Ref<trovBox> vulture = boxOf("vulture"), osprey = boxOf("osprey");
  Ref<qelFldText> question = cast<qelFldText>(swan->content().objects()->getObj(0));
  ASSERT_TRUE(question && question->value().empty());
  cast<qelFldText>(swan->content().objects()->getObj(1))->setValue("crane");
  sub->recalcCatalog();

  auto counter = [&] { return counterOf(sub); };
  auto chooseTitle = [&](const Ref<trovBox>& box, const String& key) {
    falcon->selectClear(ev);
    falcon->selectAddAlone(box);
    falcon->keyDown(ev, key);
  };
  struct Step {
    const char* way;
    std::function<void()> change;
    Ref<trovViewObject> page;
    const char* title;
  };
  const Step steps[] = {
      {"the t key", [&] { chooseTitle(vulture, "t"); }, falconRow, "vulture"},
      {"the style panel's page title",
       [&] {
         auto bag = make<someParams>();
         bag->setValue("BoxMadeTitle", Variant(osprey->privID->no));
         falcon->propViewApply(ev, bag);
       },
       falconRow, "osprey"},
      {"the title box's text", [&] { osprey->myEditor->changeSrcData("jay"); }, falconRow, "jay"},
      {"the title box deleted", [&] { falcon->actionRemove(ev, osprey, String()); }, falconRow, "falcon"},
      {"its deletion undone", [&] { undos::doUndo(ev); }, falconRow, "jay"},
      {"the t key again", [&] { chooseTitle(vulture, "T"); }, falconRow, "vulture"},
      {"the empty question brought to the front",
       [&] {
         swan->selectClear(ev);
         swan->selectAddAlone(question);
         swan->selectionToFront(swan->content().selection);
       },
       swanRow, "crane"},
  };
  for (const Step& step : steps) {
    step.change();
    ASSERT_EQ(step.page->rowTitle(), step.title) << step.way;
    // The order the titles read now give, against the counter, the next page and the rows drawn.
    std::vector<String> titles;
    for (const Ref<trovViewObject>& o : sub->shownPages()) titles.push_back(o->rowTitle());
    std::sort(titles.begin(), titles.end());
    const size_t at = size_t(std::find(titles.begin(), titles.end(), step.title) - titles.begin());
    sub->currentlyViewed = step.page;
    EXPECT_EQ(counter(), Str(Integer(at + 1)) + "/11") << step.way;
    const std::vector<Ref<trovViewObject>> shown = sub->shownPages();
    const auto here = std::find(shown.begin(), shown.end(), step.page);
    ASSERT_NE(here, shown.end());
    const size_t next = (size_t(here - shown.begin()) + 1) % shown.size();
    EXPECT_EQ(shown[next]->rowTitle(), titles[(at + 1) % titles.size()]) << step.way;
    drawOn(sub, 800, 900);
    std::vector<const drawnText*> rows;
    for (const drawnText& t : view->texts)
      if (std::count(titles.begin(), titles.end(), t.text)) rows.push_back(&t);
    std::sort(rows.begin(), rows.end(), [](const drawnText* a, const drawnText* b) { return a->y < b->y; });
    std::vector<String> drawn;
    for (const drawnText* t : rows) drawn.push_back(t->text);
    EXPECT_EQ(drawn, titles) << step.way;
  }
}

TEST_F(IndexCatalog, AnIndexNeverShownPrintsALaidOutCatalogWithoutQuickButtons) {
  Ref<trovGroupView> sub = subIndex(3);
  EXPECT_TRUE(sub->bounds->undefined());
  auto sheetPic = Picture::create(400, 600, 32);
  auto sheet = make<bGraphics>(sheetPic->Graphics());
  sheet->forPrinting = true;
  sheet->setForeColor(Color(0xFFFFFF));
  sheet->fillRect(0, 0, 400, 600, 0, false);
  sub->printScaledIntoArea(ev, sheet, make<bRect>(0, 0, 400, 600), 2, 2);
  EXPECT_FALSE(sub->bounds->undefined());
  EXPECT_EQ(sub->bounds->w(), 480);
  for (const auto& b : sub->bigNewButtons) EXPECT_EQ(b->loc->x, 0);
  // The rows are on the sheet: the striped colours appear.
  Integer striped = 0;
  for (Integer y = 0; y < 600; y += 2)
    striped += sheetPic->Graphics()->Pixel(200, y) == globTROV::trovStyleIndexColors->colour(1);
  EXPECT_GT(striped, 0);
}
