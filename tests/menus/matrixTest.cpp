// Choice grids: sizing, the palette and drawing, locating the pointer, the press and release reports,
// the wheel, the scroll limits and bringing the selection into view.
#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "menuSupport.h"
#include "menus/menuMatrix.h"
#include "menus/pseudoListable.h"

using namespace menusTest;

namespace {
// Records the commands it is told, with the grid's selection at that moment.
class Responder : public uiSprite {
 public:
  std::vector<String> told;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    Ref<menuMatrix> grid = cast<menuMatrix>(sender);
    told.push_back(command.stringValue() + " " + Str(grid ? grid->selected : -99));
  }
};

// A responder that draws its items: each one a filled box of its own colour.
class Drawer : public Responder, public pseudoListable {
 public:
  Integer count = 0;
  Integer prepares = 0;
  std::vector<Integer> drawn;
  Integer totalItems(const Ref<menuMatrix>&) override { return count - 1; }
  void drawItem(const Ref<menuMatrix>& grid, Integer index, Integer, double x, double y, const Ref<uiEvent>&,
                const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    drawn.push_back(index);
    view->setForeColor(Color(0x100000 * (index % 8) + 0x20));
    view->fillRect(x, y, grid->cellPort->x, grid->cellPort->y, 0, false);
  }
  void drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&, const Ref<bGraphics>&) override {
    ++prepares;
    drawn.clear();
  }
  bool willUseTheFinder(const Ref<uiSprite>&) override { return false; }
};

// A cell sprite: a square of one colour.
class Cell : public uiSprite {
 public:
  explicit Cell(Color c) : colour(c) {}
  Color colour;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    view->setForeColor(colour);
    view->fillRect(0, 0, 8, 8, 0, false);
  }
  Ref<bRect> getBounds() override { return make<bRect>(0, 0, 8, 8); }
};

// A grid on the page with its frame's top-left corner at (100, 50).
struct GridStage : public MenuStage {
  void place(const Ref<menuMatrix>& g) {
    grid = g;
    grid->moveTo(100 + grid->inset, 50 + grid->inset);
    world->setSpriteVisible(grid);
    redraw();
  }
  void addCells(Integer n) {
    for (Integer i = 0; i < n; ++i) grid->addBlindly(make<Cell>(Color(0x00AA00)));
  }
  Ref<menuMatrix> grid;
};
}  // namespace

TEST(MenuMatrix, SizesItsCellsFrameAndScrollBars) {
  struct Case {
    Integer columns, viewW, viewH, cellW, cellH, inset, gap;
    double cw, ch, frameW, horizontalBar;
  };
  const std::vector<Case> cases = {
      {3, 60, 40, 0, 0, 2, 2, 18, 18, 64, 0},     // shared width: floor((60 - 2 * 2) / 3), square
      {1, 50, 40, 0, 12, 0, 5, 50, 12, 50, 0},    // one column as wide as the view
      {2, 60, 40, 40, 10, 3, 4, 40, 10, 66, 66},  // a row wider than the view: the bar spans the frame
  };
  for (const Case& c : cases) {
    auto g = menuMatrix::create(nullptr, c.viewW, c.viewH, c.columns, c.cellW, c.cellH, c.inset, c.gap);
    EXPECT_EQ(g->cellPort->x, c.cw) << c.columns;
    EXPECT_EQ(g->cellPort->y, c.ch) << c.columns;
    EXPECT_EQ(g->width(), c.frameW);
    EXPECT_EQ(g->height(), c.viewH + 2 * c.inset);
    EXPECT_EQ(g->scrollers[0]->wh->x, c.horizontalBar);
    EXPECT_EQ(g->scrollers[1]->wh->x, 10);
    EXPECT_EQ(g->scrollers[1]->wh->y, c.viewH + 2 * c.inset);
    EXPECT_EQ(g->cellCache->width, c.cw);
  }
}

TEST(MenuMatrix, ThePaletteComesFromTheHueAndReachesTheScrollBars) {
  auto g = menuMatrix::create(nullptr, 60, 60, 3, 0, 0, 2, 2);
  EXPECT_EQ(g->colors[0], mathAndGraphics::HSB(210, 20, 50));
  EXPECT_EQ(g->colors[2], mathAndGraphics::HSB(210, 3, 95));
  EXPECT_EQ(g->colors[4], mathAndGraphics::HSB(54, 80, 100));
  g->setHue(30);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(g->scrollers[1]->colors[i], g->colors[i]);
  EXPECT_EQ(g->colors[3], mathAndGraphics::HSB(30, 20, 20));
  EXPECT_EQ(g->colors[4], mathAndGraphics::HSB(54, 80, 100));
}

TEST(MenuMatrix, DrawsItsFrameCellsAndSelectionAndIsOneHitArea) {
  GridStage s;
  s.place(menuMatrix::create(nullptr, 60, 40, 3, 0, 0, 2, 2));
  s.addCells(4);
  s.grid->selected = 1;
  s.redraw();
  Ref<menuMatrix> g = s.grid;
  EXPECT_EQ(s.viewPixel(100, 50), g->colors[0]);
  EXPECT_EQ(s.viewPixel(101, 51), g->colors[1]);
  EXPECT_EQ(s.viewPixel(163, 70), g->colors[1]);
  // Cell 0 on white, the selected cell 1 on the highlight, the gap in the background colour.
  EXPECT_EQ(s.viewPixel(102 + 1, 52 + 1), Color(0xFFFFFF));
  EXPECT_EQ(s.viewPixel(102 + 20 + 1, 52 + 1), g->colors[4]);
  EXPECT_EQ(s.viewPixel(102 + 18, 52 + 5), g->colors[2]);
  // The centred cell content.
  EXPECT_EQ(s.viewPixel(102 + 9, 52 + 9), Color(0x00AA00));
  for (auto [x, y] : {std::pair{100, 50}, std::pair{130, 60}, std::pair{163, 93}})
    EXPECT_EQ(s.canvas->locateInFinder(x, y), Ref<uiSprite>(g));
  EXPECT_EQ(g->worldPort->x, 58);
  EXPECT_EQ(g->worldPort->y, 38);
  // Inactive: the veil, no selection and no hit area.
  g->setActivate(false);
  EXPECT_EQ(g->selected, -1);
  s.redraw();
  EXPECT_FALSE(s.canvas->locateInFinder(130, 60));
  EXPECT_NE(s.viewPixel(102 + 1, 52 + 1), Color(0xFFFFFF));
}

TEST(MenuMatrix, AnEmptyGridShowsItsBackgroundAndOneCellOfContent) {
  GridStage s;
  s.place(menuMatrix::create(nullptr, 60, 40, 3, 0, 0, 2, 2));
  EXPECT_EQ(s.viewPixel(130, 70), s.grid->colors[2]);
  EXPECT_EQ(s.grid->worldPort->x, 18);
  EXPECT_EQ(s.grid->worldPort->y, 18);
}

TEST(MenuMatrix, LocatesOnlyCellsOfTheGrid) {
  GridStage s;
  s.place(menuMatrix::create(nullptr, 60, 100, 2, 20, 20, 2, 4));
  s.addCells(5);
  s.redraw();
  struct Case {
    double dx, dy;  // from the frame's top-left corner
    Integer index;
  };
  const std::vector<Case> cases = {
      {25, 5, 0},       // 23 into the cell area: column 0
      {28, 5, 1},       // 26 into it: column 1
      {23, 23, 0},      // the gap after cell 0, across and down, belongs to it
      {0, 0, 0},        // the top-left margin
      {2 + 48, 5, -1},  // right of the last column
      {5, 2 + 24 * 2 + 5, 4},
      {28, 2 + 24 * 2 + 5, -1},  // the row of cell 4 has no second cell
      {5, 2 + 24 * 3 + 5, -1},   // below the last row
  };
  Ref<uiEvent> ev = s.canvas->eventOver;
  for (const Case& c : cases) {
    ev->mousex = 100 + c.dx;
    ev->mousey = 50 + c.dy;
    EXPECT_EQ(s.grid->locateMouse(ev), c.index) << c.dx << "," << c.dy;
  }
}

TEST(MenuMatrix, ACellGridReportsMatrixAtTheReleaseWithTheSelection) {
  GridStage s;
  auto r = make<Responder>();
  s.place(menuMatrix::create(r, 60, 40, 3, 0, 0, 2, 2));
  s.addCells(4);
  s.redraw();
  s.canvas->redrawNeeded = false;
  s.canvas->deliverMouseDown(102 + 25, 55);
  EXPECT_TRUE(s.canvas->redrawNeeded);
  s.canvas->deliverMouseUp(102 + 25, 55);
  EXPECT_EQ(r->told, (std::vector<String>{"MATRIX 1"}));
  // A press on the selected cell asks for no redraw.
  s.redraw();
  s.canvas->redrawNeeded = false;
  s.canvas->deliverMouseDown(102 + 25, 55);
  EXPECT_FALSE(s.canvas->redrawNeeded);
  // Dragged away above the grid and released there: the selection before the press stays.
  s.canvas->deliverMouseMove(102 + 45, 55);
  EXPECT_EQ(s.grid->selected, 2);
  s.canvas->deliverMouseMove(102 + 45, 20);
  EXPECT_EQ(s.grid->selected, 1);
  s.canvas->deliverMouseUp(102 + 45, 20);
  EXPECT_EQ(r->told, (std::vector<String>{"MATRIX 1", "MATRIX 1"}));
}

TEST(MenuMatrix, NoReportForAReleaseOutsideTheCellsWithoutAPreviousChoice) {
  GridStage s;
  auto r = make<Responder>();
  s.place(menuMatrix::create(r, 60, 40, 3, 0, 0, 2, 2));
  s.addCells(2);
  s.redraw();
  // Over the frame, where cell 2 would be.
  s.canvas->deliverMouseDown(102 + 45, 55);
  s.canvas->deliverMouseUp(102 + 45, 55);
  EXPECT_EQ(s.grid->selected, -1);
  EXPECT_TRUE(r->told.empty());
}

TEST(MenuMatrix, AnOwnerDrawnGridReportsTheDownAndTheReleaseAndDrawsOnlyVisibleItems) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 30;
  s.place(menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2));
  EXPECT_EQ(d->drawn, (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  s.canvas->deliverMouseDown(102 + 5, 52 + 25);
  EXPECT_EQ(d->told, (std::vector<String>{"mDown 3"}));
  s.canvas->deliverMouseUp(102 + 5, 52 + 25);
  EXPECT_EQ(d->told, (std::vector<String>{"mDown 3", "MATRIX 3"}));
  // The owner's item shows in the visible area.
  s.redraw();
  EXPECT_EQ(s.viewPixel(102 + 25, 52 + 5), Color(0x100020));
  // No items: the owner is still prepared.
  d->count = 0;
  s.redraw();
  EXPECT_TRUE(d->drawn.empty());
}

TEST(MenuMatrix, TheWheelScrollsFourPixelsAStepWithinTheLimits) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 30;  // ten rows of 18 with gaps of 2: 198 high in a 40 high view
  s.place(menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2));
  EXPECT_EQ(s.grid->scrollMax->y, 40 - 198);
  EXPECT_TRUE(s.canvas->deliverMouseWheel(130, 70, 0, 3));
  EXPECT_EQ(s.grid->viewCache->ctx->sy, -12);
  for (int i = 0; i < 30; ++i) s.canvas->deliverMouseWheel(130, 70, 0, 3);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, 40 - 198);
  // The wheel over something else is declined.
  Ref<uiEvent> ev = s.canvas->eventOver;
  ev->sp = nullptr;
  EXPECT_FALSE(s.grid->mouseWheel(ev, 0, 3));
}

TEST(MenuMatrix, ScrollByKeepsWithinTheLimitsAndScrollToReportsChange) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 30;
  s.place(menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2));
  s.grid->scrollMax->x = -50;
  struct Case {
    Integer fromX, dx, dy, toX;
    bool changed;
  };
  for (Case c : {Case{-30, 100, 0, 0, true}, Case{-30, -1000, 0, -50, true}, Case{-30, 0, 0, -30, false},
                 Case{-30, -10, 0, -40, true}}) {
    s.grid->scrollTo(c.fromX, 0);
    EXPECT_EQ(s.grid->scrollBy(c.dx, c.dy), c.changed) << c.dx;
    EXPECT_EQ(s.grid->viewCache->ctx->sx, c.toX) << c.dx;
  }
  EXPECT_FALSE(s.grid->scrollTo(-40, 0));
}

TEST(MenuMatrix, BringsTheSelectedCellJustIntoViewAndScrollsBackWhenTheContentFits) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 30;
  s.place(menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2));
  s.grid->selected = 10;  // row 3: 60 to 78
  EXPECT_TRUE(s.grid->checkScrollNeeded());
  EXPECT_EQ(s.grid->viewCache->ctx->sy, 40 - 78);
  EXPECT_FALSE(s.grid->checkScrollNeeded());
  s.grid->selected = 0;
  EXPECT_TRUE(s.grid->checkScrollNeeded());
  EXPECT_EQ(s.grid->viewCache->ctx->sy, 0);
  // Shrunk to fit while scrolled: back to the top-left, across too.
  s.grid->scrollTo(-5, -30);
  d->count = 3;
  s.redraw();
  s.canvas->deliverMouseDown(102 + 5, 52 + 5);
  s.canvas->deliverMouseUp(102 + 5, 52 + 5);
  EXPECT_EQ(s.grid->viewCache->ctx->sx, 0);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, 0);
}

TEST(MenuMatrix, TheFirstDrawScrollsTheSelectionIntoViewOnce) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 30;
  auto g = menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2);
  g->prepare(25);
  s.place(g);
  EXPECT_EQ(d->prepares, 2);
  // Row 8 runs from 160 to 178; the first row shown is row 6, touching the window's top.
  EXPECT_EQ(g->viewCache->ctx->sy, 40 - 178);
  EXPECT_EQ(d->drawn.front(), 18);
  s.redraw();
  EXPECT_EQ(d->prepares, 3);
}

TEST(MenuMatrix, ScrollBarStepsAreOneCellPitchAndFive) {
  GridStage s;
  auto d = make<Drawer>();
  d->count = 60;
  s.place(menuMatrix::create(d, 60, 40, 3, 0, 0, 2, 2));
  Ref<uiEvent> ev = s.canvas->eventOver;
  s.grid->scrollDeltaLine(ev, nullptr, 1, 1);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, -20);
  s.grid->scrollDeltaPage(ev, nullptr, 1, 1);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, -120);
  s.grid->scrollDeltaLine(ev, nullptr, -1, 1);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, -100);
  s.grid->scrollDirectThumb(ev, 44.6, 1);
  EXPECT_EQ(s.grid->viewCache->ctx->sy, -44);
  auto metrics = make<scrollMetrics>();
  s.grid->getScrollData(metrics, 1);
  EXPECT_EQ(metrics->wDim, s.grid->worldPort->y);
  EXPECT_EQ(metrics->vStart, 44);
  EXPECT_EQ(metrics->vDim, 40);
}

TEST(MenuMatrix, GetBoundsIsACopyOfTheFrame) {
  auto g = menuMatrix::create(nullptr, 60, 40, 3, 0, 0, 2, 2);
  g->moveTo(12, 22);
  Ref<bRect> b = g->getBounds();
  EXPECT_EQ(b->x(), 10);
  EXPECT_EQ(b->y(), 20);
  EXPECT_EQ(b->w(), 64);
  b->setX(500);
  EXPECT_EQ(g->viewRect->x(), 10);
  // The vertical bar lies inside the frame's right edge.
  EXPECT_EQ(g->scrollers[1]->loc->x, 10 + 64 - 10);
  EXPECT_EQ(g->scrollers[1]->loc->y, 20);
}
