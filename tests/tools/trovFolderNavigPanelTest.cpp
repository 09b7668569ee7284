// The folder navigation panel of a study window: the rows of its three lists and which one is
// highlighted, the order of an index sorted downwards, what a pressed row shows, and the page list
// fitted to the panel's height; a look at the panel written to a PNG.
#include "tools/trovFolderNavigPanel.h"

#include "foundation/bRect.h"
#include "menus/resultListBox.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "store/pPlainString.h"
#include "study/pages/navigationSupport.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"
#include "tools/buttons/btnPanelFolders.h"

using namespace navigationTest;

namespace {
// A surface that keeps the texts drawn and where rows were highlighted.
class rowRecorder : public bGraphics {
 public:
  rowRecorder() : pic(Picture::create(170, 600, 32)) { useGraphics(pic->Graphics(), nullptr); }
  Ref<Picture> pic;
  std::vector<String> texts;
  Integer fills = 0;
  void drawString(const String& text, double x, double y, double wrap) override {
    texts.push_back(text);
    bGraphics::drawString(text, x, y, wrap);
  }
  void fillRect(double x, double y, double w, double h, double radius, bool oval) override {
    ++fills;
    bGraphics::fillRect(x, y, w, h, radius, oval);
  }
};

struct Row {
  String text;
  bool lit;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << '"' << r.text << '"' << (r.lit ? " lit" : "");
}

class FolderPanel : public Navigation {
 protected:
  Ref<btnPanelFolders> tab;
  Ref<trovFolderNavigPanel> panel;

  void SetUp() override {
    Navigation::SetUp();
    tab = btnPanelFolders::create(nullptr);
    panel = tab->folderPanel();
    ASSERT_TRUE(panel);
    panel->myDoc = nav;
  }
  // The rows as the list has them drawn: the count, the preparation, then each row.
  std::vector<Row> rows(const Ref<resultListBox>& list) {
    auto g = make<rowRecorder>();
    const Integer last = panel->totalItems(list);
    panel->drawPrepare(list, last, ev, g);
    std::vector<Row> out;
    for (Integer i = 0; i <= last; ++i) {
      g->texts.clear();
      const Integer fills = g->fills;
      panel->drawItem(list, i, last, 0, i * 28.0, ev, g, nullptr);
      out.push_back({g->texts.empty() ? "" : g->texts.back(), g->fills > fills});
    }
    return out;
  }
  // A press on a row of the list, as the list reports it.
  void press(const Ref<resultListBox>& list, Integer row) {
    panel->totalItems(list);
    list->selected = row;
    panel->action(ev, list, Variant("mDown"));
  }
  static String title(const Ref<trovViewObject>& o) { return o->cocoonedView->myKindTitle(); }
};
}  // namespace

TEST_F(FolderPanel, TheTabOpensThePanelInTheLeftSlot) {
  EXPECT_EQ(tab->rollOverText, "Browse Content Pages");
  EXPECT_EQ(tab->panelWidth, 170);
  EXPECT_EQ(tab->whichOptPanel, 2);
  EXPECT_TRUE(tab->canBeToggled);
  ASSERT_TRUE(tab->icon[0]);
  EXPECT_TRUE(tab->icon[1]);
  // Three lists 170 wide of 28-pixel rows, stacked from 9 pixels down.
  EXPECT_EQ(panel->hLine, 28);
  for (const auto& list : {panel->listOfTop, panel->listOfDeep, panel->listOfView}) {
    EXPECT_EQ(list->viewRect->w(), 170);
    EXPECT_EQ(list->cellPort->y, 28);
  }
  EXPECT_EQ(panel->listOfTop->viewRect->y(), 9);
  EXPECT_EQ(panel->listOfDeep->viewRect->y(), 9 + panel->listOfTop->height());
  EXPECT_EQ(panel->listOfView->viewRect->y(), panel->listOfDeep->viewRect->y() + panel->listOfDeep->height());
  EXPECT_TRUE(panel->listOfTop->auDessusAussi);
}

TEST_F(FolderPanel, ANewDocumentShowsTheTopRowLitOneIndexAndNoPage) {
  Ref<trovGroupView> first = firstIndex();
  EXPECT_EQ(rows(panel->listOfTop), (std::vector<Row>{{"All Indexes (1)", true}}));
  ASSERT_FALSE(first->myChar.empty());
  EXPECT_EQ(first->myKindTitle(), first->myChar + "Index 001");
  EXPECT_EQ(rows(panel->listOfDeep), (std::vector<Row>{{first->myChar + "Index 001 (0)", false}}));
  EXPECT_TRUE(rows(panel->listOfView).empty());
  // The sub-index removed: nothing under the top row.
  nav->top->content().objects()->removeAll();
  nav->top->currentlyViewed = nullptr;
  EXPECT_EQ(rows(panel->listOfTop), (std::vector<Row>{{"All Indexes (0)", true}}));
  EXPECT_TRUE(rows(panel->listOfDeep).empty());
  EXPECT_TRUE(rows(panel->listOfView).empty());
  // No document: no rows at all.
  panel->myDoc.reset();
  EXPECT_TRUE(rows(panel->listOfTop).empty());
}

TEST_F(FolderPanel, TheOpenIndexAndThePageShownAreLit) {
  Ref<trovGroupView> first = firstIndex();
  std::vector<Ref<trovViewObject>> pages;
  for (const char* kind : {"dIRC", "dlDG", "dIQA"}) pages.push_back(addPage(first, kind));
  Ref<trovViewObject> second = addIndex();
  show(pages[1]->cocoonedView);
  EXPECT_EQ(rows(panel->listOfTop), (std::vector<Row>{{"All Indexes (2)", true}}));
  EXPECT_EQ(rows(panel->listOfDeep),
            (std::vector<Row>{{first->myKindTitle() + " (3)", true},
                              {second->cocoonedView->myKindTitle() + " (0)", false}}));
  EXPECT_EQ(rows(panel->listOfView),
            (std::vector<Row>{{title(pages[0]), false}, {title(pages[1]), true}, {title(pages[2]), false}}));
  EXPECT_EQ(panel->listOfView->selected, 1);
  // The index itself shown: its row lit, no page lit.
  show(first);
  EXPECT_EQ(rows(panel->listOfDeep)[0], (Row{first->myKindTitle() + " (3)", true}));
  for (const Row& r : rows(panel->listOfView)) EXPECT_FALSE(r.lit) << r;
  // The work-management page leaves the index open; the quiz empties the index path: the top index is the
  // open one, the page list empty and no index lit.
  show(nav->project);
  EXPECT_TRUE(rows(panel->listOfDeep)[0].lit);
  show(nav->quiz);
  for (const Row& r : rows(panel->listOfDeep)) EXPECT_FALSE(r.lit) << r;
  EXPECT_TRUE(rows(panel->listOfView).empty());
  EXPECT_EQ(rows(panel->listOfTop), (std::vector<Row>{{"All Indexes (2)", true}}));
}

TEST_F(FolderPanel, APressedRowShowsItsPageInTheListsOrder) {
  Ref<trovGroupView> first = firstIndex();
  std::vector<Ref<trovViewObject>> pages;
  for (int i = 0; i < 3; ++i) pages.push_back(addPage(first, "dIRC"));
  Ref<trovViewObject> second = addIndex();
  show(pages[0]->cocoonedView);
  struct Case {
    const char* name;
    Integer topWay, indexWay;
    Ref<resultListBox> list;
    Integer row;
    Ref<qelView> shows;
  };
  const Case cases[] = {
      {"page list, first row", 1, 1, panel->listOfView, 0, pages[0]->cocoonedView},
      {"page list, last row", 1, 1, panel->listOfView, 2, pages[2]->cocoonedView},
      {"page list sorted down, first row", 1, -1, panel->listOfView, 0, pages[2]->cocoonedView},
      {"index list, second row", 1, 1, panel->listOfDeep, 1, second->cocoonedView},
      {"index list sorted down, first row", -1, 1, panel->listOfDeep, 0, second->cocoonedView},
      {"top row", 1, 1, panel->listOfTop, 0, nav->top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nav->top->indexColumnSortedWay = c.topWay;
    first->indexColumnSortedWay = c.indexWay;
    show(pages[1]->cocoonedView);
    press(c.list, c.row);
    EXPECT_EQ(shown(), c.shows);
  }
  // Sorted down, the rows read last first.
  first->indexColumnSortedWay = -1;
  show(pages[0]->cocoonedView);
  EXPECT_EQ(rows(panel->listOfView),
            (std::vector<Row>{{title(pages[2]), false}, {title(pages[1]), false}, {title(pages[0]), true}}));
  EXPECT_EQ(panel->listOfView->selected, 2);
  // The top row stays lit whatever is shown.
  EXPECT_TRUE(rows(panel->listOfTop)[0].lit);
}

TEST_F(FolderPanel, PressesOutsideTheRowsShowNothing) {
  addPage(firstIndex(), "dIRC");
  show(nav->project);
  // The top index open: the page list has no rows.
  press(panel->listOfView, 0);
  EXPECT_EQ(shown(), nav->project);
  press(panel->listOfDeep, 1);
  press(panel->listOfDeep, -1);
  EXPECT_EQ(shown(), nav->project);
  panel->action(ev, make<uiSprite>(), Variant());
  EXPECT_EQ(shown(), nav->project);
  // An entry that is no page object is listed by its class code and opens nothing.
  auto stranger = make<qelObject>();
  nav->top->content().objects()->addBlindly(stranger);
  EXPECT_EQ(rows(panel->listOfDeep).back().text.rfind("?? =", 0), 0u);
  press(panel->listOfDeep, 1);
  EXPECT_EQ(shown(), nav->project);
}

TEST_F(FolderPanel, ThePageListEndsNinePixelsAboveThePanelsBottom) {
  Ref<Picture> pic = Picture::create(170, 1000, 32);
  auto view = make<bGraphics>(pic->Graphics());
  for (Integer h : {600, 900, 480}) {
    auto area = make<bRect>(0, 0, 170, h);
    panel->drawIntoBounds(ev, view, nullptr, area);
    const Ref<bRect>& r = panel->listOfView->viewRect;
    EXPECT_EQ(r->y() + r->h(), h - 9) << h;
    EXPECT_EQ(r->w(), 170) << h;
  }
}

TEST_F(FolderPanel, ALookAtThePanel) {
  Ref<trovGroupView> first = firstIndex();
  for (const char* kind : {"dIRC", "dlDG", "dIQA", "dlSH", "dlSN", "dlSZ"}) addPage(first, kind);
  for (int i = 0; i < 3; ++i) {
    Ref<trovViewObject> more = addIndex();
    addPage(cast<trovGroupView>(more->cocoonedView), "dIRC");
  }
  Ref<trovViewObject> shownPage = cast<trovViewObject>(first->content().objects()->get(2));
  show(shownPage->cocoonedView);
  Ref<Picture> pic = Picture::create(170, 700, 32);
  auto view = make<bGraphics>(pic->Graphics());
  view->setForeColor(Color(0xFFFFFF));
  view->fillRect(0, 0, 170, 700, 0, false);
  panel->drawIntoBounds(ev, view, nullptr, make<bRect>(0, 0, 170, 700));
  testSupport::saveLook(pic, "folder_panel.png");
  // The top row, the open index and the page shown are lit: three bands of the highlight colour.
  auto g = pic->Graphics();
  Integer bands = 0;
  bool inBand = false;
  for (Integer y = 0; y < 700; ++y) {
    const bool lit = g->Pixel(160, y) == globTROV::HilitePanelColor;
    if (lit && !inBand) ++bands;
    inBand = lit;
  }
  EXPECT_EQ(bands, 3);
}

TEST_F(FolderPanel, ARowCostsWhatThePanelShowsOfItsTitleAndLooksAsIfDrawnWhole) {
  Ref<trovViewObject> o = addPage(firstIndex(), "dIRC");
  show(o->cocoonedView);
  // The row on its own surface: that would draw each beginning of the label whole draws as the panel did
  // before it was cut.
  class wholeRecorder : public rowRecorder {
   public:
    String whole;
    void drawString(const String& text, double x, double y, double wrap) override {
      const bool part = !whole.empty() && !text.empty() && whole.compare(0, text.size(), text) == 0;
      rowRecorder::drawString(part ? whole : text, x, y, wrap);
    }
  };
  auto row = [&](const String& title, const String& widened) {
    o->cocoonedView->myDefaultTitle->text = title;
    auto g = make<wholeRecorder>();
    g->whole = widened;
    const Integer last = panel->totalItems(panel->listOfView);
    panel->drawPrepare(panel->listOfView, last, ev, g);
    const uint64_t before = Graphics::BytesMeasured();
    panel->drawItem(panel->listOfView, 0, last, 0, 0, ev, g, nullptr);
    uint64_t cost = Graphics::BytesMeasured() - before;
    for (const String& t : g->texts) cost += t.size();
    return std::make_pair(g->pic, cost);
  };
  // Titles wider than the panel, and one it shows whole.
  for (const String& title : {String("Sciences de la vie et de la Terre, classe de quatrième"),
                              testSupport::repeated("Cafe\xCC\x81 e\xCC\x81le\xCC\x80ve ", 8),
                              testSupport::repeated("\xE6\xBC\xA2\xE5\xAD\x97", 20),
                              String("WMWMWMWMWMWMWMWMWMWMWMWMWMWM"), String("Sciences")}) {
    SCOPED_TRACE(title);
    const Ref<Picture> cut = row(title, String()).first;
    const Ref<Picture> whole = row(title, o->cocoonedView->myKindTitle()).first;
    EXPECT_EQ(differingPixels(cut, whole), 0);
  }
  // A title of a million characters costs what one of a thousand does.
  EXPECT_EQ(row(testSupport::repeated("\xC3\xA9", 1000000), String()).second,
            row(testSupport::repeated("\xC3\xA9", 1000), String()).second);
}
