// A page's name, kind and shown page, the page as a picture, its own page setup, and the page drawn
// scaled into an area of a printed sheet.

#include "canvas/printUtils.h"
#include "framework/view/bVContext.h"
#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "store/pPlainString.h"
#include "store/storedValueSupport.h"
#include "support/scriptedResponder.h"

using namespace pageTest;

namespace {

// A filled rectangle of one colour.
class Block : public Card {
 public:
  Block(double x, double y, double w, double h, Color c) : Card("block", x, y, w, h), colour(c) {}
  Color colour;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    view->setForeColor(colour);
    view->fillRect(getBounds(), 0, false);
  }
};

// A page that notes the order of its drawing steps and the context of each.
class notedView : public qelView {
 public:
  std::vector<String> steps;
  Ref<bGContext> seen;
  bool printing = false;
  bool scaledGlyphs = false;
  void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      bool fill) override {
    steps.push_back(fill ? "background filled" : "background");
    qelView::drawBackground(ev, view, finder, fill);
  }
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                   const Ref<bGraphics>& finder) override {
    steps.push_back(finder ? "visible with finder" : "visible");
    seen = make<bGContext>();
    seen->becomes(view->c);
    printing = view->forPrinting;
    scaledGlyphs = view->forceScaleLowAscii;
    qelView::drawVisible(ev, view, finder);
  }
  void drawOverlay(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                   const Ref<bGraphics>& finder) override {
    steps.push_back("overlay");
    qelView::drawOverlay(ev, view, finder);
  }
};

class ViewExport : public Pages {
 protected:
  testSupport::Restore<String> lastSetup{printUtils::LastPrintSettingsText, ""};
  ScriptedDialogs dialogs;

  // Draws the page on screen at its own zoom and scroll, as the canvas does, so that its bounds are those
  // of that drawing.
  void drawOnScreen(const Ref<qelView>& page) {
    auto pic = Picture::create(400, 300);
    auto g = make<bGraphics>();
    g->use(pic, make<bGContext>(), nullptr);
    page->draw(ev, g, nullptr);
  }
  static Ref<bGraphics> sheet(bool printing) {
    auto g = make<bGraphics>();
    g->use(Picture::create(300, 300), make<bGContext>(), nullptr);
    g->forPrinting = printing;
    return g;
  }
};

}  // namespace

TEST_F(ViewExport, ThePageNamesItselfAndItsKindWithoutRegardToCase) {
  view->setNameOfView("Cours de biologie");
  EXPECT_EQ(view->nameOfView(), "Cours de biologie");
  view->setCodeOfView("dIQA");
  struct Case {
    const char* code;
    bool in;
  };
  for (Case c : {Case{"dIQA", true}, Case{"diqa", true}, Case{"DIQA", true}, Case{"dIRC", false},
                 Case{"", false}, Case{"dIQA ", false}})
    EXPECT_EQ(view->isInGroup(c.code), c.in) << c.code;
  EXPECT_EQ(view->currentPage(), -1);
  view->setCurrentPage(4);
  EXPECT_EQ(view->currentPage(), -1) << "the base has no inner pages";
  Ref<bVContext> info = view->viewInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->viewID, view->pID());
  EXPECT_NE(info->viewID, 0);
  EXPECT_EQ(info->pageID, -1);
  EXPECT_EQ(view->exportAsTXT(ev), "");
  EXPECT_EQ(view->exportAsHTML(ev, nullptr), "");
}

TEST_F(ViewExport, AnEmptyPageExportsAsEightyByEighty) {
  Ref<Picture> pic = view->exportAsPNG(ev);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 80);
  EXPECT_EQ(pic->Height(), 80);
  EXPECT_EQ(pic->Depth(), 32);
  drawOnScreen(view);
  pic = view->exportAsPNG(ev);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 80);
}

TEST_F(ViewExport, AZoomedAndScrolledPageExportsAsAtZoomOneUnscrolled) {
  auto build = [&](double z, Integer sx, Integer sy) {
    auto page = qelView::create(doc->depot->asIDsystem());
    page->contentObjectInsert(make<Block>(10, 20, 30, 15, Color(0xCC2200)), -1);
    page->contentObjectInsert(make<Block>(60, -10, 12, 40, Color(0x0044AA)), -1);
    page->ctx->z = z;
    page->ctx->sx = sx;
    page->ctx->sy = sy;
    drawOnScreen(page);
    return page->exportAsPNG(ev);
  };
  Ref<Picture> plain = build(1, 0, 0);
  Ref<Picture> zoomed = build(4.0 / 3.0, -37, 55);
  ASSERT_TRUE(plain);
  ASSERT_TRUE(zoomed);
  // Bounds (10, -10) to (72, 35), 40 of margin round them.
  EXPECT_EQ(plain->Width(), 62 + 80);
  EXPECT_EQ(plain->Height(), 45 + 80);
  ASSERT_EQ(zoomed->Width(), plain->Width());
  ASSERT_EQ(zoomed->Height(), plain->Height());
  Integer differing = 0;
  for (Integer y = 0; y < plain->Height(); ++y)
    for (Integer x = 0; x < plain->Width(); ++x)
      if (plain->Graphics()->Pixel(x, y) != zoomed->Graphics()->Pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  // The first block's corner at world (10, 20) is pixel (40, 70); the margin stays unpainted.
  EXPECT_EQ(plain->Graphics()->Pixel(41, 71), Color(0xCC2200));
  EXPECT_EQ(plain->Graphics()->Pixel(38, 71), Color(0xFFFFFF));
  testSupport::saveLook(zoomed, "viewExportZoomed.png");
}

TEST_F(ViewExport, APageFarOffTheIntegerRangeGivesNoPicture) {
  view->contentObjectInsert(card("far", 1e12, 0, 20, 10), -1);
  drawOnScreen(view);
  EXPECT_FALSE(view->exportAsPNG(ev));
}

TEST_F(ViewExport, PrintingIntoAnAreaScalesAndAlignsThePage) {
  auto page = qelView::createKind<notedView>(doc->depot->asIDsystem());
  page->contentObjectInsert(card("wide", 0, 0, 200, 100), -1);
  struct Case {
    Integer h, v;
    Integer sx, sy;
  };
  // Scale 0.5: the page takes 100 x 50 of the 100 x 100 area at (50, 50).
  for (Case c : {Case{2, 2, 50, 75}, Case{1, 1, 50, 50}, Case{3, 3, 50, 100}, Case{0, 7, 50, 75}}) {
    SCOPED_TRACE(testing::Message() << c.h << "," << c.v);
    page->steps.clear();
    page->printScaledIntoArea(ev, sheet(true), make<bRect>(50, 50, 100, 100), c.h, c.v);
    EXPECT_EQ(page->steps, (std::vector<String>{"background", "visible", "overlay"}));
    ASSERT_TRUE(page->seen);
    EXPECT_DOUBLE_EQ(page->seen->z, 0.5);
    EXPECT_EQ(page->seen->sx, c.sx);
    EXPECT_EQ(page->seen->sy, c.sy);
    EXPECT_TRUE(page->printing);
    EXPECT_TRUE(page->scaledGlyphs);
  }
  // A page off the origin, taller than wide, is enlarged to the area's height and centred across.
  page->content().objects()->getObj(0)->moveTo(-20, 10);
  cast<Card>(page->content().objects()->getObj(0))->w = 10;
  cast<Card>(page->content().objects()->getObj(0))->h = 40;
  page->recalcBounds();
  page->printScaledIntoArea(ev, sheet(false), make<bRect>(0, 0, 100, 200), 2, 2);
  EXPECT_DOUBLE_EQ(page->seen->z, 5);
  EXPECT_EQ(page->seen->sx, 25 + 100);
  EXPECT_EQ(page->seen->sy, -50);
  EXPECT_FALSE(page->printing) << "the sheet's own printing flag";
}

TEST_F(ViewExport, AnEmptyPagePrintsNothing) {
  auto page = qelView::createKind<notedView>(doc->depot->asIDsystem());
  page->printScaledIntoArea(ev, sheet(true), make<bRect>(50, 50, 100, 100), 2, 2);
  EXPECT_TRUE(page->steps.empty());
  // Bounds of no size (an object of no size) likewise.
  page->contentObjectInsert(card("dot", 5, 5, 0, 0), -1);
  page->recalcBounds();
  page->printScaledIntoArea(ev, sheet(true), make<bRect>(50, 50, 100, 100), 2, 2);
  EXPECT_TRUE(page->steps.empty());
  page->printScaledIntoArea(ev, nullptr, nullptr, 2, 2);
  EXPECT_TRUE(page->steps.empty());
}

TEST_F(ViewExport, APageSetupStartsFromTheLastOneAndIsKeptOnlyWhenConfirmed) {
  auto other = PrinterSetup::withValues(300, 300, 2400, 3300, 2550, 3600, -75, -150);
  printUtils::LastPrintSettingsText = other->SetupString();
  doc->setChanged(false);
  // Cancelled: the page stays without a setup, and the last setup of the run is unchanged.
  dialogs->printAnswers = {false};
  view->paperSetupInternal(ev);
  EXPECT_FALSE(view->printerSettings);
  EXPECT_EQ(view->printerSettingsSaved->text, "");
  // Confirmed: the page starts from the other page's setup and keeps it for its record.
  dialogs->printAnswers = {true};
  view->paperSetupInternal(ev);
  ASSERT_TRUE(view->printerSettings);
  EXPECT_EQ(view->printerSettings->SetupString(), other->SetupString());
  EXPECT_EQ(view->printerSettingsSaved->text, other->SetupString());
  EXPECT_EQ(printUtils::LastPrintSettingsText, other->SetupString());
  EXPECT_TRUE(doc->changed()) << "the page's record keeps the setup: Save must write it";
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[1].kind, "pageSetupDialog");

  // The page's own setup is used from then on, and a new page made on the same record reads it back.
  Ref<PrinterSetup> kept = view->printerSettings;
  doc->setChanged(false);
  dialogs->printAnswers = {true};
  view->paperSetupInternal(ev);
  EXPECT_EQ(view->printerSettings, kept);
  EXPECT_FALSE(doc->changed()) << "the same setup confirmed again changes nothing the file holds";
  auto again = qelView::create(view->privID);
  ASSERT_TRUE(again->printerSettings);
  EXPECT_EQ(again->printerSettings->SetupString(), other->SetupString());
}

TEST_F(ViewExport, AConfirmedPageSetupComesBackWithTheSavedAndReopenedDocument) {
  storedValues::Factories factories;
  auto chosen = PrinterSetup::withValues(600, 600, 4800, 6600, 5100, 7200, -150, -300);
  printUtils::LastPrintSettingsText = chosen->SetupString();
  dialogs->printAnswers = {true};
  view->paperSetupInternal(ev);
  ASSERT_TRUE(view->printerSettings);
  // Another page of the same document that was never set up stays without a setup.
  auto other = qelView::create(doc->depot->asIDsystem());

  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  ASSERT_TRUE(reopened);
  Ref<ddID> same = reopened->toID(Variant(view->pID()));
  ASSERT_TRUE(same);
  auto again = qelView::create(same);
  ASSERT_TRUE(again->printerSettings);
  EXPECT_EQ(again->printerSettings->SetupString(), chosen->SetupString());
  EXPECT_EQ(again->printerSettingsSaved->text, chosen->SetupString());
  Ref<ddID> otherID = reopened->toID(Variant(other->pID()));
  ASSERT_TRUE(otherID);
  EXPECT_FALSE(qelView::create(otherID)->printerSettings);
}
