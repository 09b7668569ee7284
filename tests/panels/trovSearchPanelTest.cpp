/*
 * Exercises the search panel in a document window, from its tab button to the page, object and
 * characters that a result row leads to. The tests build pages with known texts, choose one of
 * four search scopes, start the search and compare the hits kept by the panel's search engine with
 * those texts. The list, the jump and the icons all work from that one set of hits, which is why
 * several tests check what a refused search leaves in it. Others draw the panel to check its rows,
 * colours and size. Beeps are counted throughout, as they signal a refused or fruitless search.
 */
#include "panels/trovSearchPanel.h"

#include <gtest/gtest.h>

#include <set>

#include "../foundation/traceCapture.h"
#include "app/actionCommands.h"
#include "canvas/uiBitmapLibrary.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "editing/uiField.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "menus/optionalPanel.h"
#include "menus/resultListBox.h"
#include "panels/btnSearch.h"
#include "panels/panelsSupport.h"
#include "panels/trovStylePanel.h"
#include "platform/MenuBar.h"
#include "platform/Picture.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentZone.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

namespace {

using panelsTest::shown;

// Uses the panel that the window's own tab holds, so opening, drawing and searching go through the
// same objects as in the running window.
class SearchPanelTest : public panelsTest::SearchDocument {
 protected:
  Ref<trovInterface> chrome;
  Ref<btnToolOfPanel> tab;
  Ref<trovSearchPanel> panel;

  void SetUp() override {
    // Comes before the base set-up, which provides the document and its window, so that the style
    // panel is wired by the time the window's tabs are looked up. The first test needs that tab
    // beside the search one.
    trovStylePanel::wire();
    SearchDocument::SetUp();
    chrome = cast<trovInterface>(d->winInterface);
    ASSERT_TRUE(chrome);
    tab = chrome->searchPanelTab();
    ASSERT_TRUE(cast<btnSearch>(tab));
    panel = cast<trovSearchPanel>(tab->stylesPanel);
    ASSERT_TRUE(panel);
    // Made last, when the canvas it drives exists.
    drv = std::make_unique<uiDriver::Driver>(canvas());
  }
  bool panelShown() { return tab->panelShown(ev()); }
  void openPanel() {
    // The tab's button toggles, so clicking it while the panel is shown would hide it; hence the
    // check first.
    if (!panelShown()) drv->click(drv->byTip("Find"));
    drv->redraw();
    ASSERT_TRUE(panelShown());
  }
  // Opens the panel, chooses the mode through its menu's effect and types the text into the field.
  void prepare(const String& text, Integer mode) {
    openPanel();
    choose(text, mode);
  }
  // The same with the panel as it is.
  void choose(const String& text, Integer mode) {
    // The mode is an index into nameModes: 0 the entire document, 1 the current index, 2 the
    // current page, 3 the active editor or object. The name is put in the field first, and the
    // MENU message then makes the panel take it up as its current mode.
    panel->fieldMode->forceData(ev(), panel->nameModes[size_t(mode)], false);
    panel->action(ev(), panel->fieldMode, Variant(String("MENU")));
    ASSERT_EQ(panel->currentMode, mode);
    panel->searchFld->changeSrcData(text);
  }
  void go() { panel->action(ev(), panel->btnGo, Variant()); }
  Ref<SearchEngine> engine() { return panel->theSearchEngine; }
  // This is the last row's index, not a count: -1 for an empty list, 0 for one hit, 2 for three.
  Integer rows() { return panel->totalItems(panel->mtxResults); }
  // Clicks the row of that index in the result list; false when no click reaches it.
  bool clickRow(Integer row) {
    drv->redraw();
    const uiDriver::Box list = drv->boundsOf(panel->mtxResults);
    if (list.empty()) return false;
    // Aims at the middle of the row, so row 2 is two and a half line heights below the top of the
    // list. The loop then tries up to 10 pixels lower, in steps of 2, until the list reports that
    // row as selected. It reckons from the top of the list, so the list must not be scrolled.
    const Integer y = list.y + row * panel->lineHeight + panel->lineHeight / 2;
    for (Integer dy = 0; dy < 12; dy += 2) {
      drv->click(list.x + 60, y + dy);
      if (panel->mtxResults->selected == row) return true;
    }
    return false;
  }
};

TEST_F(SearchPanelTest, TheTabShowsAndHidesThePanelAndFindKeepsItWithTheFieldSelected) {
  EXPECT_EQ(tab->rollOverText, "Find");
  EXPECT_EQ(tab->panelWidth, 225);
  EXPECT_EQ(tab->whichOptPanel, 3);
  ASSERT_TRUE(drv->click(drv->byTip("Find")));
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(panel->searchFld));
  drv->click(drv->byTip("Find"));
  EXPECT_FALSE(panelShown());

  drv->click(drv->byTip("Find"));
  panel->searchFld->changeSrcData("typed");
  canvas()->activateEditor(ev(), nullptr, false);
  // The Edit menu's find command, the panel already shown.
  ASSERT_TRUE(actionCentral::actionEdit(d->theWindow(), make<MenuItem>("Find", "editSearchText")));
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(panel->searchFld));
  // Positions count from 1 and the end lies one past the last character, so the five letters of
  // "typed" are selected as 1 to 6.
  EXPECT_EQ(panel->searchFld->chBegin->ch, 1);
  EXPECT_EQ(panel->searchFld->chEnd->ch, 6);

  // The style panel and the search panel take each other's place in the slot.
  Ref<btnToolOfPanel> style = chrome->stylePanelTab();
  ASSERT_TRUE(style);
  // Both tabs use one slot: opening either panel must close the other, and this is tried in both
  // directions.
  style->action(ev(), style, Variant());
  EXPECT_TRUE(style->panelShown(ev()));
  EXPECT_FALSE(panelShown());
  tab->action(ev(), tab, Variant());
  EXPECT_TRUE(panelShown());
  EXPECT_FALSE(style->panelShown(ev()));
}

TEST_F(SearchPanelTest, ReturnAndTheGoButtonStartTheSameSearch) {
  Ref<trovGroupView> a = newIndex("A");
  newCard(a, {"apple pie", "green apple"});
  openPanel();
  drv->click(drv->boundsOf(panel->searchFld).centreX(), drv->boundsOf(panel->searchFld).centreY());
  // Typed in capitals to show that case is ignored in matching, while the hits keep the letters as
  // the page has them.
  drv->type("APPLE");
  drv->key("Return");
  ASSERT_TRUE(engine());
  const std::vector<String> byReturn = shown(engine());
  // The found text stands in brackets, with at most five characters before it: "green " is cut to
  // "reen ", blank included.
  EXPECT_EQ(byReturn, (std::vector<String>{"[apple] pie", "reen [apple]"}));
  // Emptied so that the button has to search again; otherwise the hits left by Return would
  // satisfy the comparison.
  engine()->foundItems.clear();
  ASSERT_TRUE(drv->click(drv->boundsOf(panel->btnGo).centreX(), drv->boundsOf(panel->btnGo).centreY()));
  EXPECT_EQ(shown(engine()), byReturn);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(SearchPanelTest, RefusalsBeepAndKeepThePreviousHitsListed) {
  TraceCapture trace;
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> card = newCard(a, {"melon"});
  prepare("", 0);
  go();
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_TRUE(trace.has("SEARCH TEXT is EMPTY..."));
  // An empty text is refused before any search engine is made, so the list has nothing to count
  // and gives -1.
  EXPECT_FALSE(engine());
  EXPECT_EQ(rows(), -1);

  prepare("melon", 0);
  go();
  ASSERT_EQ(rows(), 0);
  // Another mode, and a refused request, leave the hits listed.
  d->viewActivate(d->gameGroupView->pID(), nullptr, nullptr, nullptr);
  // The game group page is now the current view, and the current page mode cannot search it.
  // Choosing the mode alone changes nothing in the list; only go() is refused, with the second
  // beep.
  choose("melon", 2);
  EXPECT_EQ(rows(), 0);
  go();
  EXPECT_EQ(Beep::count(), 2);
  EXPECT_TRUE(trace.has("WIERD ERROR!! searching in a view that is not trov!!"));
  EXPECT_EQ(rows(), 0);
  // ... and still lead to their page.
  panel->focusOnResult(ev(), 0);
  EXPECT_EQ(d->currentView, Ref<qelView>(card));
  // Jumping to a kept hit is no search and adds no beep.
  EXPECT_EQ(Beep::count(), 2);

  // A search that finds nothing beeps and empties the list.
  choose("nowhere", 0);
  go();
  EXPECT_EQ(Beep::count(), 3);
  // Unlike a refusal, a search that ran and found nothing does replace the earlier hits.
  EXPECT_EQ(rows(), -1);
  EXPECT_TRUE(cast<optionalPanel>(panel));
}

TEST_F(SearchPanelTest, ActiveEditorModeSearchesTheFocusedTextOrTheSelectionInItsOrder) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovTopoView> page = newDiagram(a, {"rose one", "rose two", "rose three"});
  d->viewActivate(page->pID(), nullptr, nullptr, nullptr);
  std::vector<Ref<trovBox>> boxes = boxesOf(page);
  prepare("rose", 3);
  // With a box's editor active only that text is searched, although the two other boxes contain
  // the word as well.
  canvas()->activateEditor(ev(), boxes[1]->myEditor, false);
  go();
  EXPECT_EQ(shown(engine()), std::vector<String>{"[rose] two"});

  page->selectClear(ev());
  // Selected in the reverse of their page order, so the result shows that the hits follow the
  // selection.
  page->content().selection->add(boxes[2]);
  page->content().selection->add(boxes[0]);
  // The panel's own field now has the focus, as it does when a user types there. It must not be
  // taken for the text to search, so the selection is used instead.
  canvas()->activateEditor(ev(), panel->searchFld, true);
  go();
  EXPECT_EQ(shown(engine()), (std::vector<String>{"[rose] three", "[rose] one"}));

  // No editor and nothing selected: refused.
  canvas()->activateEditor(ev(), nullptr, false);
  page->content().selection->removeAll();
  const int before = Beep::count();
  go();
  EXPECT_EQ(Beep::count(), before + 1);
  // The two hits of the previous search are still there after the refusal.
  EXPECT_EQ(engine()->foundItems.size(), 2u);
}

TEST_F(SearchPanelTest, CurrentIndexAndCurrentPageNarrowTheSearch) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovRecordView> inA = newCard(a, {"lime in a"});
  Ref<trovGroupView> b = newIndex("B");
  newCard(b, {"lime in b"});
  // The scopes are reckoned from the page shown. This card belongs to index A, so page and index
  // modes both find one hit, and only the entire document reaches the card in B.
  d->viewActivate(inA->pID(), nullptr, nullptr, nullptr);
  prepare("lime", 2);
  go();
  EXPECT_EQ(shown(engine()), std::vector<String>{"[lime] in a"});
  prepare("lime", 1);
  go();
  EXPECT_EQ(shown(engine()), std::vector<String>{"[lime] in a"});
  prepare("lime", 0);
  go();
  EXPECT_EQ(engine()->foundItems.size(), 2u);
}

TEST_F(SearchPanelTest, OnAListPageThePageModeTakesEveryRecordAndTheEditorModeTheShownOne) {
  Ref<trovProjectView> work = d->projectView;
  // Each record gets its own number in the text, so a hit tells which record it came from.
  for (Integer i : {0, 1, 2}) firstTextField(workRecord(i))->setValue("pea " + Str(i));
  d->viewActivate(work->pID(), nullptr, nullptr, nullptr);
  // Pages count from 0 here, so this shows the third record, the one workRecord(2) gives.
  work->setCurrentPage(2);
  ASSERT_EQ(work->currentPage(), 2);
  prepare("pea", 2);
  go();
  ASSERT_EQ(shown(engine()), (std::vector<String>{"[pea] 0", "[pea] 1", "[pea] 2"}));
  // The hits all lie on one view, so recPage is what tells them apart and says which record to
  // show.
  for (Integer i : {0, 1, 2}) EXPECT_EQ(engine()->foundItems[size_t(i)]->recPage, i);

  choose("pea", 3);
  // The same field serves as the starting point in editor mode, and the hit must carry record 2
  // and not the first one, or a jump would land on the wrong record.
  Ref<qelFldText> shownField = firstTextField(workRecord(2));
  canvas()->activateEditor(ev(), shownField->valueEditor(), false);
  go();
  ASSERT_EQ(shown(engine()), std::vector<String>{"[pea] 2"});
  EXPECT_EQ(engine()->foundItems[0]->recPage, 2);
  EXPECT_EQ(engine()->foundItems[0]->view, Ref<qelView>(work));
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(SearchPanelTest, ModeNamesFollowTheLanguage) {
  struct Case {
    Integer language;
    std::vector<String> names;
  };
  const Case cases[] = {
      {0, {"Entire Document", "Current Index", "Current Page", "Active Editor or Object"}},
      {1,
       {"Dans tout le document", "Dans l'index courant", "Dans la page courante",
        "Dans l'éditeur ou l'objet"}},
  };
  for (const Case& c : cases) {
    // Puts the former language back at the end of each turn, even when a check has failed. The
    // panel and the tab are made anew inside the loop, after the language is set.
    testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage, c.language};
    Ref<trovSearchPanel> made = qelStylePanel::create<trovSearchPanel>();
    EXPECT_EQ(made->nameModes, c.names);
    EXPECT_EQ(made->fieldMode->text(), c.names[0]);
    EXPECT_EQ(made->currentMode, 0);
    Ref<btnSearch> madeTab = btnSearch::create(nullptr);
    EXPECT_EQ(madeTab->rollOverText, c.language == 0 ? "Find" : "Chercher");
  }
}

TEST_F(SearchPanelTest, KindIconsFollowTheObjectHoldingTheHit) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovTopoView> page = newDiagram(a, {"x", "y"});
  std::vector<Ref<trovBox>> boxes = boxesOf(page);
  Ref<trovLink> link = newLink(page, boxes[0], boxes[1], "lbl");
  Ref<trovRecordView> card = newCard(a, {"f"});
  Ref<qelField> field = fieldsIn(card)[0];
  struct Case {
    Ref<uiSprite> owner;
    const char* icon;
  };
  auto qa = qelFldText::create();
  // Of the same class as an ordinary text field; this flag alone earns it the question card icon
  // instead of the field one.
  qa->asACard = true;
  const Case cases[] = {
      {make<qelNote>(), "sic NOTE"},
      {link, "sic LINK"},
      {boxes[0], "sic BOX"},
      {trovScaleItem::create(), "sic SCALE"},
      {trovScaleLine::create(), "sic ZONE"},
      {trovSegmentZone::create(), "sic ZONE"},
      {qa, "sic Q&R"},
      {field, "sic FIELD"},
      {a, "sic INDEX"},
      {nullptr, nullptr},
      {Ref<uiSprite>(page), nullptr},
  };
  for (const Case& c : cases) {
    Ref<Picture> icon = panel->objectType2Icon(c.owner);
    // A missing object and a diagram page have no icon of their own, so a null picture is the
    // right answer for them.
    if (!c.icon) {
      EXPECT_FALSE(icon);
      continue;
    }
    ASSERT_TRUE(icon) << c.icon;
    // Compares the picture objects themselves: the panel must hand out the library's own picture,
    // not a copy of it.
    EXPECT_EQ(icon, uiBitmapLibrary::getAppBmpPicture(c.icon)) << c.icon;
  }
  // The list's grid background is in the library too.
  EXPECT_TRUE(uiBitmapLibrary::getAppBmpPicture("fond panelgrilleLT v"));
  EXPECT_TRUE(panel->mtxResults->bgImage);
}

TEST_F(SearchPanelTest, HitsOfPagesNeverBuiltShowTheIconOfTheObjectTheyFindOnceBuilt) {
  Ref<trovDocument> doc = openDocument(savedEveryKind("icons.vyx", 1));
  ASSERT_TRUE(doc);
  std::vector<Ref<qelView>> pages;
  // Lists the opened document's pages for the search, which then reads their texts from the saved
  // records.
  globTROV::fillViewList(doc, nullptr, pages, true, false);
  auto engine = make<SearchEngine>(doc);
  engine->search(eventOf(doc), "kiwi", pages, nullptr, nullptr, 0);
  ASSERT_TRUE(engine->foundSomething());
  std::set<const Picture*> seen;
  for (const Ref<textPointer>& hit : engine->foundItems) {
    SCOPED_TRACE(hit->sWhat + hit->sAfter);
    // A nonzero value means the hit refers to a stored record, from which its icon has to be
    // found.
    ASSERT_NE(hit->storedObject, 0);
    // Must be asked before bind(), which ties the hit to the real object; afterwards the icon
    // could come from that object and the stored record would go untested.
    Ref<Picture> fromRecord = panel->hitIcon(hit);
    ASSERT_TRUE(fromRecord);
    ASSERT_TRUE(hit->bind());
    EXPECT_EQ(fromRecord, panel->objectType2Icon(hit->resp));
    // Asked again once bound, as a row is drawn both before and after its page is built, and its
    // icon must not change.
    EXPECT_EQ(panel->hitIcon(hit), fromRecord);
    seen.insert(fromRecord.get());
  }
  // Note, link, box, scale item, line or zone, question card and field.
  EXPECT_EQ(seen.size(), 7u);
}

TEST_F(SearchPanelTest, RowsShowTheFoundTextInBoldAsWrittenAndAClickJumps) {
  Ref<trovGroupView> a = newIndex("A");
  Ref<trovTopoView> page = newDiagram(a, {"one Plum", "two plum", "three PLUM"});
  prepare("plum", 0);
  go();
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(engine()->foundItems[2]->sWhat, "PLUM");
  drv->redraw();
  const uiDriver::Box list = drv->boundsOf(panel->mtxResults);
  ASSERT_FALSE(list.empty());
  // The found text's green on ordinary rows.
  const Integer green = drv->probe({list.x, list.y, list.w, 3 * panel->lineHeight + 8})
                            .count(mathAndGraphics::HSB(102, 90, 80));
  // The exact number of pixels depends on how the letters are drawn, so only a modest minimum is
  // required.
  EXPECT_GT(green, 10);
  // The third row clicked: its page, its box and its characters.
  ASSERT_TRUE(clickRow(2));
  EXPECT_EQ(d->currentView, Ref<qelView>(page));
  Ref<uiTextEditor> editor = engine()->foundItems[2]->editor;
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(editor));
  // In "three PLUM" the word follows six characters, so it starts at 7 and ends before 11.
  EXPECT_EQ(editor->chBegin->ch, 7);
  EXPECT_EQ(editor->chEnd->ch, 11);
  // The next search keeps the selected row number.
  go();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(panel->mtxResults->selected, 2);
}

TEST_F(SearchPanelTest, ALargerWindowLengthensTheList) {
  openPanel();
  // A reference to the panel's own member, so the checks after the resize read the rectangle of
  // that moment.
  const Ref<bRect>& r = panel->mtxResults->viewRect;
  // Needs the drawing done by openPanel(), after which the panel knows its bounds.
  ASSERT_TRUE(panel->oldBounds);
  const Integer before = Integer(r->h());
  EXPECT_EQ(Integer(r->y() + r->h()), Integer(panel->oldBounds->h()) - 9);
  Ref<qelDocWindow> window = d->theWindow();
  window->setSize(window->Width(), window->Height() + 120);
  // The document is told of the new size directly, and the redraw then lays the panel out in it.
  // All 120 added pixels must go to the list, with the gap of 9 below it unchanged.
  d->winMovedOrResized(window, 1);
  drv->redraw();
  EXPECT_EQ(Integer(r->h()), before + 120);
  EXPECT_EQ(Integer(r->y() + r->h()), Integer(panel->oldBounds->h()) - 9);
}

// Pictures of the list and of the page a row leads to, to look at (testSupport::saveLook).
TEST_F(SearchPanelTest, ALookAtTheRowsAndThePageTheThirdRowShows) {
  Ref<trovGroupView> a = newIndex("Rivers");
  newCard(a, {"The river Loire", "A long river of France"});
  Ref<trovTopoView> diagram = newDiagram(a, {"river bank", "the mill by the River"});
  std::vector<Ref<trovBox>> boxes = boxesOf(diagram);
  newLink(diagram, boxes[0], boxes[1], "down the river");
  newCard(a, {"RIVER Thames"});
  prepare("river", 0);
  go();
  // The hits come page by page in the order the pages were made; inside the diagram both boxes
  // come before the link.
  ASSERT_EQ(shown(engine()),
            (std::vector<String>{"The [river] Loire", "long [river] of France", "[river] bank",
                                 " the [River]", " the [river]", "[RIVER] Thames"}));
  drv->redraw();
  testSupport::saveLook(canvas()->bufferView, "search_rows.png");
  // Kind icons: two field rows, then box, box, link and field.
  const std::vector<const char*> icons = {"sic FIELD", "sic FIELD", "sic BOX",
                                          "sic BOX",   "sic LINK",  "sic FIELD"};
  for (size_t i = 0; i < icons.size(); ++i)
    EXPECT_EQ(panel->objectType2Icon(engine()->foundItems[i]->resp),
              uiBitmapLibrary::getAppBmpPicture(icons[i]))
        << i;

  ASSERT_TRUE(clickRow(2));
  drv->redraw();
  testSupport::saveLook(canvas()->bufferView, "search_third_row_shown.png");
  EXPECT_EQ(d->currentView, Ref<qelView>(diagram));
  // An upper bound of 0 means exactly one object is selected, the box that holds the hit.
  ASSERT_EQ(diagram->content().selection->uBound(), 0);
  EXPECT_EQ(diagram->content().selection->get(0), Ref<uiSprite>(boxes[0]));
  Ref<uiTextEditor> editor = engine()->foundItems[2]->editor;
  EXPECT_EQ(canvas()->theEditor, Ref<focusABLE>(editor));
  // "river" opens the text "river bank", so it runs from 1 to 6.
  EXPECT_EQ(editor->chBegin->ch, 1);
  EXPECT_EQ(editor->chEnd->ch, 6);
  // The selected row's band is drawn behind it.
  const uiDriver::Box list = drv->boundsOf(panel->mtxResults);
  // Probes just the third row's height, two line heights down, so a band behind another row would
  // not count.
  EXPECT_GT(drv->probe({list.x, list.y + 2 * panel->lineHeight, list.w, panel->lineHeight})
                .count(mathAndGraphics::HSB(60, 40, 100)),
            100);
  EXPECT_EQ(Beep::count(), 0);
}

// Counts the rows the list asks it to draw.
class searchPanelTestCountingPanel : public trovSearchPanel {
 public:
  Integer drawn = 0;
  void drawItem(const Ref<menuMatrix>& list, Integer index, Integer lastIndex, double x, double y,
                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    ++drawn;
    // Still draws the row as usual, so the count is taken under ordinary drawing.
    trovSearchPanel::drawItem(list, index, lastIndex, x, y, ev, view, finder);
  }
};

TEST_F(SearchPanelTest, OnlyTheRowsInViewAreDrawn) {
  Ref<searchPanelTestCountingPanel> counting = qelStylePanel::create<searchPanelTestCountingPanel>();
  // The engine is filled by hand below; the rows need only their text, so the 5000 hits have no
  // view, object or editor behind them.
  counting->theSearchEngine = make<SearchEngine>(d);
  for (Integer i = 0; i < 5000; ++i) {
    auto hit = make<textPointer>();
    hit->snap(nullptr, nullptr, nullptr, 1, 2, "ab", "c", "de " + Str(i), 0);
    counting->theSearchEngine->foundItems.push_back(hit);
  }
  Ref<Picture> viewPic = Picture::create(225, 800, 32);
  auto view = make<bGraphics>(viewPic->Graphics());
  // No finder: the list would keep it, and with it a way back to the list.
  counting->drawIntoBounds(ev(), view, nullptr, make<bRect>(0, 0, 225, 800));
  // Whole rows that fit in the height, plus two for rows cut off at the top and bottom edges.
  const Integer inView = 800 / counting->lineHeight + 2;
  // Guards the upper limit below, which a list that drew nothing would also meet.
  EXPECT_GT(counting->drawn, 10);
  EXPECT_LE(counting->drawn, inView);
}

TEST_F(SearchPanelTest, TheListEndsNinePixelsAboveThePanelBottom) {
  // The heights go up and then down again, so the list must shrink as well as grow: it ends at
  // 591, 891 and 691.
  for (Integer h : {600, 900, 700}) {
    auto frame = make<bRect>(0, 0, 225, h);
    // Called without anything to draw on, since only the list's place is wanted: it has to be
    // worked out even then.
    panel->drawIntoBounds(ev(), nullptr, nullptr, frame);
    const Ref<bRect>& r = panel->mtxResults->viewRect;
    EXPECT_EQ(Integer(r->y() + r->h()), h - 9) << h;
  }
}

}  // namespace
