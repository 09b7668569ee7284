// A look: an open pop-up menu with a section line and a selected entry, beside a choice grid of
// colours, over a page.
#include <gtest/gtest.h>

#include "../canvas/builtLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "menuSupport.h"
#include "menus/menuAnchor.h"
#include "menus/menuMatrix.h"
#include "support/testSupport.h"

using namespace menusTest;

namespace {
// A sheet of paper with a title and ruled lines.
class Page : public uiSprite {
 public:
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    view->setForeColor(Color(0xD8DCE4));
    view->fillRect(0, 0, 800, 600, 0, false);
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(60, 30, 680, 560, 0, false);
    view->setForeColor(Color(0xB8C8E0));
    for (int y = 120; y < 580; y += 24) view->fillRect(90, y, 620, 1, 0, false);
    view->textSettings("Verdana", 22, true, false, false);
    view->setForeColor(Color(0x203050));
    view->drawString("The water cycle", 90, 90, -999);
    view->textSettings("Verdana", 13, false, false, false);
    view->drawString("Evaporation, condensation, precipitation and collection.", 90, 140, -999);
  }
};

// A colour swatch cell.
class Swatch : public uiSprite {
 public:
  explicit Swatch(Color c) : colour(c) {}
  Color colour;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    view->setForeColor(colour);
    view->fillRect(0, 0, 16, 16, 0, false);
  }
  Ref<bRect> getBounds() override { return make<bRect>(0, 0, 16, 16); }
};

class LookClient : public uiSprite, public menuPopupTriggable {
 public:
  void popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>&) override {}
  bool popupShow(const Ref<uiEvent>&, double, double) override { return false; }
};

class MenuLook : public canvasTest::BuiltLibrary {};
}  // namespace

TEST_F(MenuLook, APopupMenuWithASectionBesideAColourGridOverAPage) {
  MenuStage s;
  auto page = make<Page>();
  s.world->setSpriteVisible(0, page);
  auto grid = menuMatrix::create(nullptr, 6 * 20 + 5 * 2, 4 * 20 + 3 * 2, 6, 20, 20, 3, 2);
  for (Integer i = 0; i < 24; ++i)
    grid->addBlindly(make<Swatch>(mathAndGraphics::HSB(i * 15, 70 - (i % 2) * 20, 95 - (i / 6) * 12)));
  grid->selected = 8;
  grid->moveTo(520, 200);
  s.world->setSpriteVisible(2, grid);

  auto client = make<LookClient>();
  auto anchor = make<menuAnchor>(client);
  anchor->addStart(nullptr, true);
  anchor->addSimple("Copy", "C");
  anchor->addSimple("Paste", "V");
  auto off = anchor->addSimple("Paste style", "S");
  off->inactif = true;
  anchor->addSeparator();
  auto chosen = anchor->addSimple("Line colour...", "L");
  anchor->addSimple("Fill colour...", "F");
  auto previous = anchor->addSimple("No colour", "N");
  previous->wasSelected = true;
  s.opener->onPress = [&](const Ref<uiEvent>& ev) { return anchor->popupShow(ev, 300, 180); };
  s.open();
  ASSERT_EQ(s.canvas->thePopup, Ref<uiSprite>(anchor->menu));
  anchor->menu->currentSelected = chosen;
  s.redraw();
  testSupport::saveLook(s.canvas->bufferView, "menus-popup-over-page.png");
  // The menu lies over the page, the grid beside it.
  EXPECT_EQ(s.viewPixel(Integer(anchor->menu->outBounds->x()), Integer(anchor->menu->outBounds->y())),
            mathAndGraphics::HSB(anchor->menu->backSelectColor, 0, 0, -15));
  EXPECT_EQ(s.viewPixel(517, 197), grid->colors[0]);
}
