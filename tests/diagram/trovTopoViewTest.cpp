// The diagram page: a new page, the object factory, placing boxes, the title box and its upkeep, the
// title as a view property with undo, reopening, the halo and the page's buttons.

#include <vector>

#include "diagram/trovTopoViewSupport.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelListLayered.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "menus/optionalPanel.h"
#include "platform/Picture.h"
#include "store/ddArray.h"
#include "study/chrome/trovInterface.h"

namespace {

// Adds nothing to Diagrams, whose SetUp has already made topo, named it and put it in the canvas.
// A test therefore starts on a page without boxes, and with isStylePanel set to nullptr by the
// constructor.
class DiagramPage : public topoTest::Diagrams {};

// A page whose style-panel test the test answers.
class topoPageShowingPanel : public trovTopoView {
 public:
  // Read at each call of stylePanelShown, so a test can switch the panel between two drawings of
  // the same page.
  bool shown = false;
  bool stylePanelShown(const Ref<uiEvent>&) override { return shown; }
};

}  // namespace

TEST_F(DiagramPage, ANewBlankPageIsEmptyStoresNoTitleBoxAndShowsTheDefaultTitle) {
  topo->loadDefaultContent();
  EXPECT_EQ(topo->content().objects()->uBound(), -1);
  EXPECT_TRUE(cast<qelListLayered>(topo->content().objects()));
  EXPECT_TRUE(topo->autoCentered);
  // titleStored answers -1 when the record holds no identifier under the key. A 0 thus means that
  // the identifier is there and names no box.
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), 0);
  // The page works on the very identifier it stores.
  EXPECT_EQ(topo->stuff->at("TITLEBOX-ID").objectAs<ddID>().get(), topo->currentTitleBoxID.get());
  EXPECT_FALSE(topo->currentTitleBox);
  EXPECT_EQ(topo->myTitle(), "My diagram");
  EXPECT_FALSE(topo->cleanUpFlewed);
}

TEST_F(DiagramPage, TheFactoryMakesBoxesAndNotesWhateverTheLetterCaseAndNothingForOtherCodes) {
  for (const char* code : {"TBOX", "tbox", "TBox"}) {
    Ref<trovBox> b = cast<trovBox>(topo->newAnyObject(make<pClassID>(code)));
    ASSERT_TRUE(b) << code;
    EXPECT_EQ(b->boxStyleName->text, "rect");
    EXPECT_EQ(b->myView.lock().get(), static_cast<qelView*>(topo.get()));
    // Binding is left to the caller: the fixture's box() does it with newIDforObject, and
    // placeNewObject does it for a box that is still unbound.
    EXPECT_FALSE(b->pID()) << "returned unbound";
  }
  EXPECT_TRUE(cast<qelNote>(topo->newAnyObject(make<pClassID>("vNOT"))));
  EXPECT_FALSE(topo->newAnyObject(make<pClassID>("ZZZZ")));
  EXPECT_FALSE(topo->newAnyObject(nullptr));
}

TEST_F(DiagramPage, APlacedBoxGoesToThePointerInPageUnitsWithItsUndoNameAndItsEditorOpen) {
  // The pointer is turned into page units by taking off the scroll and dividing by the zoom: (210
  // - 10) / 2 = 100 across and (120 - 20) / 2 = 50 down.
  topo->ctx->z = 2;
  topo->ctx->sx = 10;
  topo->ctx->sy = 20;
  ev->mousex = 210;
  ev->mousey = 120;
  Ref<trovBox> b = trovBox::create(topo, "rect");
  topo->placeNewObject(ev, b);
  ASSERT_EQ(topo->content().objects()->uBound(), 0);
  EXPECT_EQ(topo->content().objects()->spList[0].get(), static_cast<uiSprite*>(b.get()));
  ASSERT_TRUE(b->pID());
  EXPECT_DOUBLE_EQ(b->loc->x, 100);
  EXPECT_DOUBLE_EQ(b->loc->y, 50);
  EXPECT_EQ(undoText(), "Add a box");
  EXPECT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(b->myEditor.get()));
  // Nothing for nil.
  topo->placeNewObject(ev, nullptr);
  EXPECT_EQ(topo->content().objects()->uBound(), 0);
}

TEST_F(DiagramPage, TheTitleBoxGivesTheTitleFollowsItsTextAndOtherBoxesChangeNothing) {
  Ref<trovBox> first = box(100, 100);
  topo->boxTitleDefine(first);
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), first->pID()->no);
  EXPECT_EQ(topo->myTitle(), "My diagram") << "an empty text keeps the default title";
  // write() ends with internalChange on the box, as an edit of its text part does. The title is
  // expected to follow without another call of boxTitleDefine.
  write(first, "Water cycle");
  EXPECT_EQ(topo->myTitle(), "Water cycle");
  write(first, "The water cycle");
  EXPECT_EQ(topo->myTitle(), "The water cycle");

  // This box goes in through actionInsert, unlike those of box(), which reach the content
  // directly. With a title box already chosen, neither the insertion nor the text written
  // afterwards may move the title.
  Ref<trovBox> other = trovBox::create(topo, "rect");
  topo->newIDforObject(other);
  topo->actionInsert(ev, other, "insert");
  write(other, "Rain");
  EXPECT_EQ(topo->currentTitleBox.get(), first.get());
  EXPECT_EQ(topo->myTitle(), "The water cycle");

  // Nil: no title box.
  topo->boxTitleDefine(nullptr);
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), 0);
  EXPECT_EQ(topo->myTitle(), "My diagram");
}

TEST_F(DiagramPage, ABoxNotStoredYetTakesItsNumberOnceItIsStored) {
  Ref<trovBox> b = trovBox::create(topo, "rect");
  // The box has no identifier yet, so the page can hold only the object itself, and the stored
  // number stays 0.
  topo->boxTitleDefine(b);
  EXPECT_EQ(topo->currentTitleBox.get(), b.get());
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), 0);
  topo->newIDforObject(b);
  topo->contentObjectInsert(b, -1);
  write(b, "Late");
  // Title and number are looked at only after binding, insertion and writing, so the test does not
  // fix which of these steps stores the number.
  EXPECT_EQ(topo->myTitle(), "Late");
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), b->pID()->no);
}

TEST_F(DiagramPage, DeletingTheTitleBoxGivesTheDefaultTitleAndUndoMakesItTheTitleAgain) {
  Ref<trovBox> title = box(100, 100, "Volcano");
  // A second box stays behind, so the default title after the deletion also shows that the title
  // does not pass on to a remaining box.
  box(300, 100, "Lava");
  topo->boxTitleDefine(title);
  const Integer number = title->pID()->no;
  topo->actionRemove(ev, title, "Delete");
  EXPECT_FALSE(topo->currentTitleBox);
  // The record goes on naming the deleted box while currentTitleBox is already null. Undo then
  // brings the title back without a new choice, so code that clears the number on deletion would
  // change what is kept here.
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), number) << "the number stays";
  EXPECT_EQ(topo->myTitle(), "My diagram");
  undo();
  EXPECT_EQ(topo->currentTitleBox.get(), title.get());
  EXPECT_EQ(topo->myTitle(), "Volcano");
  redo();
  EXPECT_EQ(topo->myTitle(), "My diagram");
}

TEST_F(DiagramPage, TheTitleSetAsAViewPropertyIsOneUndoableStepInBothLanguages) {
  Ref<trovBox> a = box(100, 100, "Alpha");
  Ref<trovBox> b = box(300, 100, "Beta");
  struct Case {
    // Null stands for a page without title box; undo must then lead back to null and to the
    // default title, not to another box.
    Ref<trovBox> before;
    Integer language;
    String undoName;
  };
  const std::vector<Case> cases = {
      {nullptr, 0, "Modify settings"}, {a, 0, "Modify settings"}, {a, 1, "Modifier des paramètres"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undoName + (c.before ? " from a box" : " from none"));
    // Set before the property is applied, because the name of the undo step is expected in the
    // language current at that moment.
    generalUtils::theApplicationLanguage = c.language;
    // Each round ends with a redo that leaves b as the title box, so the starting state has to be
    // set again here.
    topo->boxTitleDefine(c.before);
    const String before = topo->myTitle();
    auto props = make<someParams>();
    // The property carries the box's number, not the box; propExtract gives the same number back
    // under the same key.
    props->setValue(Variant("BoxMadeTitle"), Variant(b->pID()->no));
    topo->propViewApply(ev, props);
    EXPECT_EQ(topo->currentTitleBox.get(), b.get());
    EXPECT_EQ(topo->myTitle(), "Beta");
    EXPECT_EQ(topo->propExtract(ev, nullptr)->Value(Variant("BoxMadeTitle")).integerValue(), b->pID()->no);
    EXPECT_EQ(undoText(), c.undoName);
    undo();
    EXPECT_EQ(topo->currentTitleBox.get(), c.before.get());
    EXPECT_EQ(topo->myTitle(), before);
    redo();
    EXPECT_EQ(topo->myTitle(), "Beta");
  }
  // The language is shared by the whole program and the last case left it at 1.
  generalUtils::theApplicationLanguage = 0;
  // A bag without the key changes nothing; a number of no box leaves the page without title box.
  topo->propApply(ev, make<someParams>());
  EXPECT_EQ(topo->currentTitleBox.get(), b.get());
  topo->propApply(ev, nullptr);
  auto none = make<someParams>();
  none->setValue(Variant("BoxMadeTitle"), Variant(Integer(987654)));
  topo->propApply(ev, none);
  EXPECT_FALSE(topo->currentTitleBox);
  // The page keeps a number even when no box answers to it: currentTitleBox is null, yet the
  // record says 987654 and not 0.
  EXPECT_EQ(topoTest::Diagrams::titleStored(topo), 987654);
  // Another number never renumbers the box it named before.
  EXPECT_NE(b->pID()->no, 987654);
}

TEST_F(DiagramPage, AReopenedPageFindsItsTitleBoxAndNotesAndSkipsUnknownCodes) {
  Ref<trovBox> a = box(100, 100, "Planets");
  Ref<trovBox> b = box(300, 100, "Moons");
  Ref<qelNote> note = topo->noteCreate(ev, 200, 220);
  topo->contentObjectInsert(note, -1);
  Ref<trovBox> c = box(500, 100, "Comets");
  topo->boxTitleDefine(b);

  // This store is a second one, read back from the written bytes, so changing its records leaves
  // topo and its document alone. The class codes must be changed before pageOf, which builds the
  // objects from them.
  Ref<ddDepot> store = reopenedStore();
  ASSERT_TRUE(store);
  // Class codes in another letter case still load; a code no factory knows is skipped.
  topoTest::Diagrams::recordOf(store, a->pID()->no)->setAt("CLASS", Variant(make<pClassID>("tbox")));
  topoTest::Diagrams::recordOf(store, c->pID()->no)->setAt("CLASS", Variant(make<pClassID>("ZZZZ")));
  Ref<trovTopoView> page = pageOf(store, topo->privID->no);
  ASSERT_TRUE(page);
  // Four objects were written in the order a, b, note, c. The code of c is now unknown, so three
  // are built, and uBound, the last index, is 2. The others keep their order, with no gap for c.
  ASSERT_EQ(page->content().objects()->uBound(), 2);
  EXPECT_TRUE(cast<trovBox>(page->content().objects()->spList[0]));
  EXPECT_TRUE(cast<trovBox>(page->content().objects()->spList[1]));
  Ref<qelNote> back = cast<qelNote>(page->content().objects()->spList[2]);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->loc->x, note->loc->x);
  ASSERT_TRUE(page->currentTitleBox);
  // Compared by number, since the reopened page has built box objects of its own and pointers
  // would differ.
  EXPECT_EQ(page->currentTitleBox->pID()->no, b->pID()->no);
  EXPECT_EQ(page->myTitle(), "Moons");
  // The stored number is the page's own identifier object, not the box's.
  EXPECT_NE(page->currentTitleBoxID.get(), page->currentTitleBox->pID().get());
}

TEST_F(DiagramPage, APageSavedWithoutTitleBoxOrWithAMissingOneOpensWithoutOne) {
  Ref<trovBox> a = box(100, 100, "Left alone");
  // The page has a box but no choice was made; opening it must not pick that box as the title.
  Ref<trovTopoView> none = reopen(topo);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->currentTitleBox);
  EXPECT_EQ(topoTest::Diagrams::titleStored(none), 0);

  topo->boxTitleDefine(a);
  const Integer number = a->pID()->no;
  // Taken out this way, the box is missing from the written file while TITLEBOX-ID still names it,
  // and the reopened page has to cope with that mismatch.
  topo->contentObjectRemove(a);
  topo->contentPostProcessing({a}, false);
  Ref<trovTopoView> missing = reopen(topo);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->currentTitleBox);
  EXPECT_EQ(topoTest::Diagrams::titleStored(missing), number);
}

TEST_F(DiagramPage, TheHaloRingsTheTitleBoxTenUnitsOutFiveWideAndDarkerThanThePage) {
  Ref<topoPageShowingPanel> page = trovTopoView::create<topoPageShowingPanel>(doc->depot->asIDsystem());
  page->ConstructName("Halo");
  canvas->theWorld = page;
  Ref<trovBox> b = trovBox::create(page, "rect");
  page->newIDforObject(b);
  b->moveTo(100, 60);
  page->contentObjectInsert(b, -1);
  page->boxTitleDefine(b);
  page->backgroundColor = Color(0xE0E0F0);
  const Color ring = mathAndGraphics::HSB(page->backgroundColor, 0, 0, -8);
  // Guards the checks below: if the shift in brightness had no effect, finding this colour would
  // not show that the halo is darker than the page.
  ASSERT_NE(ring, page->backgroundColor);
  Ref<bRect> r = b->getBounds();

  auto ringPixels = [&](bool shown, bool printing) {
    page->shown = shown;
    Ref<Picture> pic = Picture::create(300, 200, 32);
    // White differs from the ring colour, so the pixels counted below come from the halo alone.
    // The new bGContext is taken to draw one page unit on one pixel, which lets the box's bounds
    // serve as pixel positions.
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    g->forPrinting = printing;
    page->drawTitleHalo(ev, g);
    Integer n = 0;
    for (Integer y = 0; y < 200; ++y)
      for (Integer x = 0; x < 300; ++x)
        if (pic->Graphics()->Pixel(x, y) == ring) ++n;
    // The picture is handed back with the count, because the position checks need to read single
    // pixels of it.
    return std::make_pair(n, pic);
  };
  auto [count, pic] = ringPixels(true, false);
  EXPECT_GT(count, 0);
  // On the outline 10 units out, not inside the box.
  const Integer left = Integer(r->x() - 10), top = Integer(r->y() - 10);
  EXPECT_EQ(pic->Graphics()->Pixel(left, Integer(r->y() + r->h() / 2)), ring);
  EXPECT_EQ(pic->Graphics()->Pixel(Integer(r->x() + r->w() / 2), top), ring);
  EXPECT_EQ(pic->Graphics()->Pixel(left + 6, Integer(r->y() + r->h() / 2)), Color(0xFFFFFF)) << "5 wide";
  EXPECT_EQ(pic->Graphics()->Pixel(Integer(r->x() + r->w() / 2), Integer(r->y() + r->h() / 2)),
            Color(0xFFFFFF));
  EXPECT_EQ(ringPixels(false, false).first, 0) << "panel closed";
  EXPECT_EQ(ringPixels(true, true).first, 0) << "printing";
  page->actionRemove(ev, b, "Delete");
  // The panel counts as shown and nothing is printed, so only the missing title box can keep the
  // halo away.
  EXPECT_EQ(ringPixels(true, false).first, 0) << "title box deleted";
}

TEST_F(DiagramPage, TheStylePanelCountsOnlyInTheFourthBandOfAStudyWindowWhileShown) {
  auto chrome = make<trovInterface>();
  canvas->theInterface = chrome;
  // The bands are filled first because the reset in the loop below uses each of them without a
  // null test.
  for (Integer i = 0; i < 4; ++i)
    chrome->optionalPanels[size_t(i)] = make<optionalInternalPanel>(1, 1, 200, "");
  auto stylePanel = make<optionalPanel>(0, 0, 0, 0);
  auto otherPanel = make<optionalPanel>(0, 0, 0, 0);
  // The hook is static and so shared by all pages. The fixture's constructor sets it to nullptr,
  // which keeps an answer left here from reaching the next test of this fixture.
  trovTopoView::isStylePanel = [stylePanel](const Ref<optionalPanel>& p) { return p == stylePanel; };
  struct Case {
    Integer band;
    Ref<optionalPanel> shows;
    bool visible;
    bool expected;
  };
  // The first row meets all the conditions; each later row breaks just one: visibility, which
  // panel, which band, or having a panel at all.
  const std::vector<Case> cases = {{3, stylePanel, true, true},
                                   {3, stylePanel, false, false},
                                   {3, otherPanel, true, false},
                                   {2, stylePanel, true, false},
                                   {3, nullptr, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    // Without this reset, a panel put in band 3 by an earlier row would still be there while the
    // row for band 2 is checked.
    for (auto& band : chrome->optionalPanels) {
      band->panelDisplayed = nullptr;
      band->visible = false;
    }
    chrome->optionalPanels[size_t(c.band)]->panelDisplayed = c.shows;
    chrome->optionalPanels[size_t(c.band)]->visible = c.visible;
    EXPECT_EQ(topo->stylePanelShown(ev), c.expected);
  }
  // Without the style panels, or outside a study window, never.
  chrome->optionalPanels[3]->panelDisplayed = stylePanel;
  // Band 3 is back in the state that gave true in the first row, so the missing hook alone
  // accounts for the false that follows.
  chrome->optionalPanels[3]->visible = true;
  trovTopoView::isStylePanel = nullptr;
  EXPECT_FALSE(topo->stylePanelShown(ev));
  // The hook now says yes to whatever panel it gets, so a false answer can come only from the
  // interface, which is no longer a trovInterface.
  trovTopoView::isStylePanel = [](const Ref<optionalPanel>&) { return true; };
  canvas->theInterface = make<qelInterface>();
  EXPECT_FALSE(topo->stylePanelShown(ev));
  canvas->theInterface = nullptr;
}
