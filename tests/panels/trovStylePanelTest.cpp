// The style side panel: which sub-panels each page shows, the working view, object, editor and style it
// takes from the canvas, the change cycle's undo step, and its start-up hooks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editing/uiEditor.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bGContext.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "menus/btnColor.h"
#include "menus/menuAnchor.h"
#include "menus/menuMatrix.h"
#include "menus/menuServices.h"
#include "panels/trovImageStylePanel.h"
#include "panels/trovPaintStylePanel.h"
#include "panels/trovRecordStylePanel.h"
#include "panels/trovStylePanel.h"
#include "panels/trovTextStylePanel.h"
#include "panels/trovTopoStylePanel.h"
#include "planner/trovAgendaInterface.h"
#include "platform/FontList.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "scales/trovScaleView.h"
#include "study/cards/trovGameMasterView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/studyDocumentSupport.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovProjectView.h"
#include "stylePanelsSupport.h"
#include "support/pixelSupport.h"

namespace {

using stylePanelsTest::StylePanels;

// Puts a page and a selection on the canvas, lets the panel read them, then checks which working
// objects it took and what its actions changed. The available flags and working fields are
// compared only after refresh() or select() has run. steps() is read before an action and again
// after it, so a change is judged by its undo steps as well as by the values left in the objects.
class StyleSide : public StylePanels {
 protected:
  // The shown sub-panels as letters: t text, p paint, i image, d diagram, r record.
  String shown() {
    // The callers only swap the page, so the flags must be brought up to date here before they are
    // read. Letters are added in a fixed order, so an expected string has to follow it: "tr",
    // never "rt".
    refresh();
    String out;
    if (panel->textPanel->available) out += "t";
    if (panel->paintPanel->available) out += "p";
    if (panel->imagePanel->available) out += "i";
    if (panel->topoPanel->available) out += "d";
    if (panel->recordPanel->available) out += "r";
    return out;
  }
};

TEST_F(StyleSide, BuildsFiveSubPanelsInOneColumnWithTheRecordOverThePaint) {
  ASSERT_EQ(panel->subPanels.size(), 5u);
  const std::vector<Ref<qelSubPanel>> order = {panel->textPanel, panel->paintPanel, panel->imagePanel,
                                               panel->topoPanel, panel->recordPanel};
  EXPECT_EQ(panel->subPanels, order);
  EXPECT_EQ(panel->margeX, 4);
  EXPECT_EQ(panel->margeY, 4);
  EXPECT_EQ(panel->outMargeX, 13);
  EXPECT_EQ(panel->outMargeY, 13);
  for (const auto& sub : order) {
    EXPECT_EQ(sub->outMargeX, 0);
    EXPECT_EQ(sub->myPanelHost.lock(), Ref<qelStylePanel>(panel));
  }
  // Record and paint may share one vertical place because they are not shown together: in the page
  // table of the next test no expected string holds both p and r.
  EXPECT_EQ(panel->recordPanel->outMargeY, panel->paintPanel->outMargeY);
  EXPECT_LT(panel->paintPanel->outMargeY, panel->imagePanel->outMargeY);
  EXPECT_LT(panel->imagePanel->outMargeY, panel->topoPanel->outMargeY);
}

TEST_F(StyleSide, ShowsTheSubPanelsThatFitThePageInFront) {
  struct Case {
    const char* what;
    // A function rather than a ready page, so each page is built only when its own case runs. The
    // first case returns a null reference, which stands for an empty canvas.
    std::function<Ref<uiLayer>()> page;
    const char* expected;
  };
  const Case cases[] = {
      {"no page", [] { return Ref<uiLayer>(); }, "tp"},
      {"question-and-answer card", [this] { return Ref<uiLayer>(newPage<trovQAview>("dIQA")); }, "t"},
      {"card", [this] { return Ref<uiLayer>(newPage<trovRecordView>("dIRC")); }, "tr"},
      {"work-management page",
       [this] { return Ref<uiLayer>(trovProjectView::create(store()->asIDsystem(), doc, "trov1", "Work")); },
       "tr"},
      {"diagram", [this] { return Ref<uiLayer>(diagram()); }, "tpid"},
      {"numerical scale", [this] { return Ref<uiLayer>(newPage<trovScaleView>("dlSN")); }, "tpi"},
      {"historic timeline", [this] { return Ref<uiLayer>(newPage<trovScaleView>("dlSH")); }, "tpi"},
      {"segmented timeline", [this] { return Ref<uiLayer>(newPage<trovScaleView>("dlSZ")); }, "tpi"},
      {"index page", [this] { return Ref<uiLayer>(top); }, "tp"},
      {"quiz", [this] { return Ref<uiLayer>(trovGameMasterView::create(store()->asIDsystem())); }, "tp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas->theWorld = c.page();
    EXPECT_EQ(shown(), c.expected);
  }
}

TEST_F(StyleSide, AnEditorOnThePageWinsOverTheSelectionAndTheLastSelectedOverTheFirst) {
  Ref<trovTopoView> page = diagram();
  Ref<trovBox> first = box(page, 0, 0, "rect");
  Ref<trovBox> second = box(page, 200, 0, "decision");
  Ref<stylePanelsTest::linkStandIn> line = link(page);

  select(page, {first, line});
  // The style merges the whole selection: the box brings its key and the link brings its own. The
  // working object, by contrast, is a single one, the last selected.
  EXPECT_TRUE(panel->workingStyle->itHas("boxStyleName"));
  EXPECT_TRUE(panel->workingStyle->itHas("linkStyleName"));
  EXPECT_EQ(panel->workingView, Ref<qelView>(page));
  EXPECT_EQ(panel->workingObject, Ref<qelObject>(line));

  select(page, {first, second});
  EXPECT_EQ(panel->workingObject, Ref<qelObject>(second));
  EXPECT_EQ(panel->workingEditor, second->hasEditor());
  EXPECT_EQ(panel->topoPanel->mtxBox->selected, 2);
  // The same two boxes in reverse order. The matrix now shows 0 for the rect instead of 2 for the
  // decision, so it is the order of selection that counts, not the order of creation.
  select(page, {second, first});
  EXPECT_EQ(panel->topoPanel->mtxBox->selected, 0);

  // The first box's text is being edited while the second is selected: the paint shows the edited box.
  first->paintInfo->fillColor = make<bColor>(Color(0x00FF00));
  second->paintInfo->fillColor = make<bColor>(Color(0x0000FF));
  // The selection holds only the second box while the editor belongs to the first. The two sources
  // now disagree, and the different fill colours tell which one the panel followed.
  page->content().selection->removeAll();
  page->content().selection->add(second);
  canvas->activateEditor(ev, first->hasEditor(), false);
  refresh();
  EXPECT_EQ(panel->workingObject, Ref<qelObject>(first));
  EXPECT_EQ(panel->workingEditor, first->hasEditor());
  ASSERT_TRUE(panel->paintPanel->btnBackColor->curColor);
  EXPECT_EQ(panel->paintPanel->btnBackColor->curColor->c, Color(0x00FF00));

  // A field of the panel takes the focus: the page's editor waits on hold and stays the working one.
  Ref<uiFieldWithMenu> size = panel->textPanel->fieldSize;
  canvas->activateEditor(ev, size, true);
  // The checks below depend on the page's editor being on hold. If it were not, the panel would
  // have nothing but the selection to go by, and that names the other box.
  ASSERT_EQ(canvas->theEditorOnHold, Ref<focusABLE>(first->hasEditor()));
  refresh();
  EXPECT_EQ(panel->workingEditor, first->hasEditor());
  EXPECT_EQ(panel->workingObject, Ref<qelObject>(first));
  // Return applies and gives the focus back to the page's editor.
  size->changeSrcData("20");
  // Counted after the new text is in the field, so the one step measured comes from Return alone.
  const Integer before = steps();
  size->keyDown(ev, Chr(13));
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(first->hasEditor()));
  EXPECT_EQ(canvas->theEditorOnHold, nullptr);
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(StyleSide, WithNoPageEverythingIsNilAndNothingApplies) {
  canvas->theWorld = nullptr;
  refresh();
  EXPECT_FALSE(panel->workingView);
  EXPECT_FALSE(panel->workingObject);
  EXPECT_FALSE(panel->workingEditor);
  // Unlike the three references above, the style is not null without a page: it is a real but
  // empty bag, so its keys can be looked up without a null check.
  ASSERT_TRUE(panel->workingStyle);
  EXPECT_EQ(panel->workingStyle->Count(), 0);
  EXPECT_TRUE(panel->paintPanel->btnForeColor->inactif);
  EXPECT_TRUE(panel->paintPanel->linesizeMatrix->inactif);
  const Integer before = steps();
  // The action is called directly, not through a click, so the inactive buttons are not what stops
  // it: the panel itself must find nothing to apply.
  panel->paintPanel->action(ev, panel->paintPanel->btnNoFill, Variant());
  EXPECT_EQ(steps(), before);
}

TEST_F(StyleSide, AColourForThreeObjectsIsOneStepThatUndoesAllThree) {
  for (Integer language : {0, 1}) {
    SCOPED_TRACE(language);
    generalUtils::theApplicationLanguage = language;
    Ref<trovTopoView> page = diagram();
    std::vector<Ref<qelObject>> objects = {link(page), link(page), link(page)};
    // Three different colours, so an undo that gave all three objects the same old colour would be
    // noticed.
    const Color kept[] = {Color(0x112233), Color(0x445566), Color(0x778899)};
    for (size_t i = 0; i < 3; ++i) objects[i]->paintInfo->drawColor = make<bColor>(kept[i]);
    select(page, {objects[0], objects[1], objects[2]});
    ScriptedDialogs dialogs;
    // The answer to the colour dialog is queued before the button is pressed, one answer for one
    // press.
    dialogs->colors.push_back({true, Color(0xFF0000)});
    const Integer before = steps();
    panel->paintPanel->btnForeColor->action(ev, nullptr, Variant());
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), language == 0 ? "Modify style" : "Modifier le style");
    for (const auto& o : objects) EXPECT_EQ(o->paintInfo->drawColor->c, Color(0xFF0000));
    undo();
    // The count drops back after the undo, so steps() measures what can still be undone, not every
    // change ever made.
    EXPECT_EQ(steps(), before);
    for (size_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(objects[i]->paintInfo->drawColor);
      EXPECT_EQ(objects[i]->paintInfo->drawColor->c, kept[i]);
    }
  }
  // Boxes restyle their texts as well: still one step, and one undo gives every box its line back.
  generalUtils::theApplicationLanguage = 0;
  Ref<trovTopoView> page = diagram();
  std::vector<Ref<trovBox>> boxes = {box(page, 0, 0), box(page, 150, 0), box(page, 300, 0)};
  select(page, {boxes[0], boxes[1], boxes[2]});
  ScriptedDialogs dialogs;
  dialogs->colors.push_back({true, Color(0x00FF00)});
  const Integer before = steps();
  panel->paintPanel->btnForeColor->action(ev, nullptr, Variant());
  EXPECT_EQ(steps(), before + 1);
  undo();
  EXPECT_EQ(steps(), before);
  // The boxes' first colour is not recorded here, so this checks only that the green is gone.
  for (const auto& b : boxes) EXPECT_NE(b->paintInfo->drawColor->c, Color(0x00FF00));
  // The undone step must remain available for redo rather than being dropped.
  EXPECT_TRUE(doc->undoMem->redoPossible());
}

TEST_F(StyleSide, HostileStylesRefreshAndApplyWithoutHarm) {
  Ref<trovTopoView> page = diagram();
  Ref<trovBox> odd = box(page);
  // NaN compares false with everything, itself included, so an ordinary range test can let it
  // through. 1e300 is still finite, but a factor of 1e9 takes it past the double limit of about
  // 1.8e308, to infinity.
  odd->modeAndScale->becomes(std::numeric_limits<double>::quiet_NaN(), 1e300);
  Ref<stylePanelsTest::linkStandIn> bare = link(page);
  bare->paintInfo = nullptr;
  // Both orders are run because the last selected object becomes the working one: first the box
  // with the odd scale, then the link that has no paint at all.
  for (const auto& order : {std::vector<Ref<qelObject>>{bare, odd}, std::vector<Ref<qelObject>>{odd, bare}}) {
    page->content().selection->removeAll();
    for (const auto& o : order) page->content().selection->add(o);
    refresh();
    panel->paintPanel->action(ev, panel->paintPanel->btnNoFill, Variant());
    panel->imagePanel->fieldScale->changeSrcData("50");
    panel->imagePanel->action(ev, panel->imagePanel->fieldScale, Variant("ENTER"));
    // Some number parsers, strtod among them, read "nan" as a real NaN instead of rejecting it,
    // which makes it a harder input than plain letters.
    panel->textPanel->fieldSize->changeSrcData("nan");
    panel->textPanel->action(ev, panel->textPanel->fieldSize, Variant("ENTER"));
    // The panel reads the objects once more, so values that were just applied must also survive
    // being shown.
    refresh();
  }
  EXPECT_TRUE(std::isfinite(odd->modeAndScale->y));
}

TEST_F(StyleSide, StartUpMakesTheStyleTabShowThisPanelAndTheDiagramAndMarksKnowIt) {
  // The hooks are static and outlast a single test, so their keeper is created before wire()
  // changes them.
  stylePanelsTest::styleHooksKept hooks;
  trovStylePanel::wire();
  Ref<optionalPanel> made = menuServices::makeStylePanel();
  EXPECT_TRUE(isA<trovStylePanel>(made));
  // Calling an empty hook would end the test badly, so it stops here if either one was not set.
  ASSERT_TRUE(trovTopoView::isStylePanel && globTROV::isStylePanel);
  EXPECT_TRUE(trovTopoView::isStylePanel(made));
  EXPECT_TRUE(globTROV::isStylePanel(made));
  // A plain panel of the base class must be refused: being some style panel is not enough for the
  // diagram or the marks.
  Ref<optionalPanel> other = qelStylePanel::create();
  EXPECT_FALSE(trovTopoView::isStylePanel(other));
  EXPECT_FALSE(globTROV::isStylePanel(other));
  EXPECT_FALSE(globTROV::isStylePanel(nullptr));
}

}  // namespace

// --- The style tab of a study window and the quiz marks that look for the panel

namespace {

// Runs the panel inside a whole document window, where the tab button opens it, and paints the
// quiz marks on a blank picture so that their presence, place and size can be read from pixels.
// SetUp leaves two flagged boxes on the page but selects neither.
class StyleTab : public studyDocumentTest::StudyDocuments {
 protected:
  stylePanelsTest::styleHooksKept hooks;
  // Members are built before SetUp runs, so the value held here is the one from before
  // initGlobElastickers().
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};
  Ref<trovDocument> d;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
  Ref<trovTopoView> page;
  Ref<trovBox> flagged, other;

  void SetUp() override {
    StudyDocuments::SetUp();
    globElastikers::initGlobElastickers();
    // The hooks are in place before the document and its window are built. The test below expects
    // the button to hold a trovStylePanel before it has been pressed.
    trovStylePanel::wire();
    d = newDocument();
    canvas = d->theCanvas();
    ev = eventOf(d);
    page = trovTopoView::create(d->depot->asIDsystem());
    canvas->theWorld = page;
    flagged = placed(100, 100);
    flagged->dontQuestion = true;
    other = placed(300, 100);
    // Flagged like the first box, so when both are selected and no mark appears, the number
    // selected is the reason and not a missing flag.
    other->dontQuestion = true;
  }
  Ref<trovBox> placed(double x, double y) {
    Ref<trovBox> b = trovBox::create(page, "rect");
    page->newIDforObject(b);
    b->moveTo(x, y);
    page->contentObjectInsert(b, -1);
    b->recalcIntern();
    return b;
  }
  Ref<optionalInternalPanel> slot() { return cast<trovInterface>(d->chrome())->optionalPanels[3]; }
  // The pixels the marks inked on white at the zoom.
  PixelSet mark(double zoom = 1) {
    auto pic = Picture::create(800, 600, 32);
    auto ctx = make<bGContext>();
    ctx->z = zoom;
    auto g = make<bGraphics>(pic->Graphics(), ctx);
    g->setForeColor(kWhiteInk);
    // The context scales the drawing, so the size is divided by the zoom: at 2, a rectangle of 400
    // by 300 units covers the full 800 by 600 pixels.
    g->fillRect(0, 0, 800 / zoom, 600 / zoom, 0, false);
    globTROV::drawTheDontQuestionMarks(ev, page, g);
    return inkedPixels(*pic->Graphics());
  }
};

TEST_F(StyleTab, TheTabOpensThisPanelAndTheMarkShowsOnlyWhileItIsOpen) {
  Ref<btnPanelStyles> button = cast<trovInterface>(d->chrome())->btnOfStylePanel;
  ASSERT_TRUE(button);
  ASSERT_TRUE(isA<trovStylePanel>(button->stylesPanel));
  page->content().selection->add(flagged);
  // The box is flagged and selected, but the panel is still closed, so nothing may be drawn yet.
  EXPECT_TRUE(mark().empty());
  // Every press reads the platform's fonts again into the text sub-panel's menu.
  platformTesting::setFonts({"Alpha", "Beta"});
  button->action(ev, button, Variant());
  // Put back before the checks, because a failing ASSERT leaves the test at once and would
  // otherwise skip this line.
  platformTesting::useInstalledFonts();
  // uBound() is the last index, not the count: two fonts give 1.
  EXPECT_EQ(cast<trovStylePanel>(button->stylesPanel)->textPanel->menuFont->items->uBound(), 1);
  ASSERT_TRUE(slot());
  EXPECT_EQ(slot()->panelDisplayed, button->stylesPanel);
  ASSERT_FALSE(mark().empty());

  // Centred on the top-right corner of the editor frame, as large as the zoom makes it.
  Ref<Picture> picture = globTROV::getDontQuestionPicture();
  ASSERT_TRUE(picture);
  Ref<uiEditor> frame = flagged->hasEditor();
  const double cornerX = frame->topX + frame->topW, cornerY = frame->topY;
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    const PixelSet inked = mark(zoom);
    ASSERT_FALSE(inked.empty());
    const Bounds ink = boundsOf(inked);
    // Ink on both sides of the corner, across and down, shows that the mark straddles it. The
    // exact centre is not measured.
    EXPECT_LT(ink.left, cornerX * zoom);
    EXPECT_GT(ink.right, cornerX * zoom);
    EXPECT_LT(ink.top, cornerY * zoom);
    EXPECT_GT(ink.bottom, cornerY * zoom);
    EXPECT_LE(ink.right - ink.left + 1, Integer(picture->Width() * zoom) + 2);
    // Right minus left plus one is the width in pixels. For a picture 16 wide at zoom 2, it must
    // lie between 32 - 4 - 2 = 26 and 32 + 2 = 34, which leaves room for a blank edge and for
    // rounding.
    EXPECT_GE(ink.right - ink.left + 1, Integer(picture->Width() * zoom) - 2 * Integer(zoom) - 2);
  }

  struct Case {
    const char* what;
    // Each pair changes one condition and puts it back, so every case starts from the open panel
    // with only the flagged box selected. A restore that left something behind would spoil the
    // cases after it.
    std::function<void()> arrange, restore;
  };
  auto note = qelNote::create(page);
  note->dontQuestion = true;
  page->content().objects()->add(note);
  Ref<optionalPanel> otherPanel = make<optionalPanel>(0, 0, 10, 10);
  // Kept because the planner case replaces the canvas's interface and has to put this one back.
  Ref<uiLayer> chrome = canvas->theInterface;
  const Case cases[] = {
      {"two selected", [&] { page->content().selection->add(other); },
       [&] { page->content().selection->remove(other); }},
      {"a flagged note",
       [&] { page->content().selection->removeAll(), page->content().selection->add(note); },
       [&] { page->content().selection->removeAll(), page->content().selection->add(flagged); }},
      {"another panel in the slot", [&] { slot()->panelDisplayed = otherPanel; },
       [&] { slot()->panelDisplayed = button->stylesPanel; }},
      {"the quiz page in front",
       [&] { canvas->theWorld = trovGameMasterView::create(d->depot->asIDsystem()); },
       [&] { canvas->theWorld = page; }},
      {"a planner window", [&] { canvas->theInterface = make<trovAgendaInterface>(); },
       [&] { canvas->theInterface = chrome; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_TRUE(mark().empty());
    c.restore();
    // The mark must return after the restore, which proves that the one change made by the case
    // was what hid it.
    EXPECT_FALSE(mark().empty());
  }
  // The tab pressed again closes the panel, and the mark goes.
  button->action(ev, button, Variant());
  // The same call that opened the panel now closes it. The flagged box is still the only one
  // selected, so the missing mark below is due to the closed panel alone.
  EXPECT_NE(slot()->panelDisplayed, button->stylesPanel);
  EXPECT_TRUE(mark().empty());
}

}  // namespace
