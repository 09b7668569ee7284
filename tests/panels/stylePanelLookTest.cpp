// A look: a study window with the style panel open beside a diagram with a box and a link selected, then
// beside a card page with a field selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "menus/btnPanelStyles.h"
#include "menus/menuServices.h"
#include "panels/trovImageStylePanel.h"
#include "panels/trovPaintStylePanel.h"
#include "panels/trovRecordStylePanel.h"
#include "panels/trovStylePanel.h"
#include "panels/trovTextStylePanel.h"
#include "panels/trovTopoStylePanel.h"
#include "platform/Picture.h"
#include "study/cards/trovRecordView.h"
#include "study/chrome/trovInterface.h"
#include "study/document/studyDocumentSupport.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "study/records/qelField.h"
#include "stylePanelsSupport.h"
#include "text/textPresenter.h"

namespace {

// Opens one document, fills pages of it, opens the style panel through its button and reads
// colours back from the window's drawing. The colour counts look at the last drawing, so a test
// has to call shoot after changing the page or the selection and before calling coloursOf.
class StylePanelLook : public studyDocumentTest::StudyDocuments {
 protected:
  // This and the next member are constructed before SetUp runs, so they are in place before the
  // start-up calls there touch the shared style settings.
  stylePanelsTest::styleHooksKept hooks;
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};
  Ref<trovDocument> d;

  // Runs ahead of SetUp, so the colour is set before the document and its pages are made.
  StylePanelLook() {
    // The pages' background as the program's start-up sets it.
    globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
  }
  void SetUp() override {
    StudyDocuments::SetUp();
    globElastikers::initGlobElastickers();
    // The panel is wired before the document is created, so the window is built with it in place.
    trovStylePanel::wire();
    d = newDocument();
  }
  // A new page of the kind in the first index, shown in the window.
  template <class V>
  Ref<V> shownPage(const String& kind) {
    // The first object in the top index stands for an index page. If it is missing or is of
    // another kind the result is null, which the test checks before going on.
    auto first = cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0));
    Ref<trovGroupView> index = first ? cast<trovGroupView>(first->cocoonedView) : nullptr;
    if (!index) return nullptr;
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    Ref<V> page = cast<V>(d->viewChange(eventOf(d), o->cocoonedView->pID()));
    // Also catches a page of the wrong type: the cast would then give null, which is not what the
    // canvas shows.
    EXPECT_EQ(d->theCanvas()->theWorld, Ref<uiLayer>(page)) << kind;
    return page;
  }
  Ref<trovBox> boxOf(const Ref<trovTopoView>& page, const String& words, double x, double y,
                     const String& shape) {
    Ref<trovBox> b = trovBox::create(page, "rect");
    page->newIDforObject(b);
    // The box is created as "rect", so only another shape needs a change of style.
    if (shape != "rect") b->changeBoxStyle(shape);
    Ref<textPresenter> text = b->myEditor->src;
    // Pasting over everything from position 1 to the text's length replaces whatever the new box
    // contained.
    text->paste(1, text->length(), words, nullptr);
    b->myEditor->recalcIntern();
    b->moveTo(x, y);
    page->contentObjectInsert(b, -1);
    b->recalcIntern();
    return b;
  }
  // The distinct colours the window's last drawing shows in the sub-panel's rows.
  size_t coloursOf(const Ref<trovStylePanel>& panel, const Ref<qelSubPanel>& sub) {
    Ref<Graphics> g = d->theCanvas()->bufferView->Graphics();
    const Ref<bRect> slot = cast<trovInterface>(d->chrome())->optionalPanels[3]->bounds;
    // The rows begin inside the panel's slot, moved in by the margins of the panel and then of the
    // sub-panel. The scan runs from there to the slot's right edge and down the sub-panel's
    // height.
    const int left = int(slot->x()) + int(panel->outMargeX + sub->outMargeX);
    const int top = int(slot->y()) + int(panel->outMargeY + sub->outMargeY);
    std::set<uint32_t> seen;
    // Both ranges are cut to the picture, so no pixel outside it is read. A sub-panel wholly
    // outside the picture gives 0 colours and fails the test's minimum.
    for (int y = std::max(0, top); y < std::min(g->Height(), top + int(sub->height())); ++y)
      for (int x = std::max(0, left); x < std::min(g->Width(), int(slot->x() + slot->w())); ++x)
        seen.insert(g->Pixel(x, y).value);
    return seen.size();
  }
  // Goes through the button's action, as a click would, and only then reads the panel the button
  // holds.
  Ref<trovStylePanel> opened() {
    Ref<btnPanelStyles> button = cast<trovInterface>(d->chrome())->btnOfStylePanel;
    Ref<uiEvent> ev = eventOf(d);
    button->action(ev, button, Variant());
    return cast<trovStylePanel>(button->stylesPanel);
  }
  // The window drawn and saved under the name.
  void shoot(const String& name) {
    // Delivers the pending painting, asks for a redraw and runs one frame, so the saved picture
    // shows the current page and selection. The function returns void because ASSERT_TRUE cannot
    // be used in one that returns a value.
    Ref<uiCanvas> canvas = d->theCanvas();
    canvas->deliverPaint();
    canvas->pleaseRedraw(0);
    canvas->nextFrame();
    ASSERT_TRUE(d->theCanvas()->bufferView);
    testSupport::saveLook(d->theCanvas()->bufferView, name);
  }
};

TEST_F(StylePanelLook, BesideADiagramAndBesideACard) {
  Ref<trovTopoView> diagram = shownPage<trovTopoView>("dlDG");
  ASSERT_TRUE(diagram);
  Ref<trovBox> from = boxOf(diagram, "Evaporation", 120, 140, "decision");
  Ref<trovBox> to = boxOf(diagram, "Clouds", 420, 260, "rect");
  Ref<trovLink> link = trovLink::create(diagram, from->loc);
  diagram->newIDforObject(link);
  // The link is created at the first box's place, so only its other foot has to be moved. Both are
  // then attached, and the link is recalculated with its two ends known.
  link->foot[1]->moveTo(to->loc->x, to->loc->y);
  link->footAttach(0, from);
  link->footAttach(1, to);
  link->recalcIntern(true);
  diagram->contentObjectInsert(link, -1);
  diagram->content().selection->add(from);
  // A box and a link are selected together before the panel opens, and four sub-panels have to be
  // available for that mixed selection.
  diagram->content().selection->add(link);
  Ref<trovStylePanel> panel = opened();
  ASSERT_TRUE(panel);
  shoot("style-panel-diagram.png");
  for (const Ref<qelSubPanel>& shown :
       {Ref<qelSubPanel>(panel->textPanel), Ref<qelSubPanel>(panel->paintPanel),
        Ref<qelSubPanel>(panel->imagePanel), Ref<qelSubPanel>(panel->topoPanel)}) {
    EXPECT_TRUE(shown->available);
    // More than three distinct colours shows that the rows were really drawn; an empty area would
    // have fewer.
    EXPECT_GT(coloursOf(panel, shown), 3u);
  }
  EXPECT_FALSE(panel->recordPanel->available);

  // The panel stays open while the page changes, and the same panel object is checked again for
  // the card.
  Ref<trovRecordView> card = shownPage<trovRecordView>("dIRC");
  ASSERT_TRUE(card);
  for (const Ref<uiSprite>& s : card->content().objects()->spList)
    if (Ref<qelField> f = cast<qelField>(s)) {
      card->content().selection->add(f);
      // Only the first field is selected, which is enough to bring up the record sub-panel.
      break;
    }
  shoot("style-panel-card.png");
  EXPECT_TRUE(panel->textPanel->available);
  EXPECT_TRUE(panel->recordPanel->available);
  EXPECT_GT(coloursOf(panel, panel->recordPanel), 3u);
  // These two were available for the diagram, so this shows that the panel followed the change of
  // page and selection.
  EXPECT_FALSE(panel->paintPanel->available);
  EXPECT_FALSE(panel->topoPanel->available);
}

}  // namespace
