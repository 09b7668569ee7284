// The resize frame: where its four handles sit, what a drag of each one does to the framed object (the
// opposite corner fixed, the minimal size, the square lock, whole units measured from the press), snapping
// to the page's guide lines, and the one undo entry of a drag.

#include <algorithm>

#include "foundation/mathAndGraphics.h"
#include "framework/undo/undoSupport.h"
#include "framework/view/resizer.h"
#include "framework/view/undoResize.h"
#include "graphics/bGraphics.h"
#include "graphics/gridSystem.h"
#include "platform/Picture.h"

using namespace undoTest;

namespace {
// A resizable object: it takes the proposed bounds, never below its minimal size, and shows its frame.
class ResizedBox : public qelObject, public resizABLE {
 public:
  Ref<bRect> r;
  Ref<bPoint> least = make<bPoint>(20, 10);
  bool square = false;
  Ref<resizer> frame;
  Integer adjusted = 0;

  static Ref<ResizedBox> create(const Ref<qelView>& view, double x, double y, double w, double h) {
    auto b = make<ResizedBox>();
    b->r = make<bRect>(x, y, w, h);
    b->loc = make<bPoint>(x, y);
    b->frame = resizer::create(b, view);
    return b;
  }
  Ref<bRect> getBounds() override { return r; }
  void adjustDimensions(const Ref<uiEvent>&, const Ref<bRect>& b) override {
    ++adjusted;
    r->becomes(b->x(), b->y(), std::max(b->w(), least->x), std::max(b->h(), least->y));
    loc->becomes(r->x(), r->y());
    frame->placeHandles();
  }
  Ref<bPoint> getMinimalDimensions() override { return least; }
  bool isSquare() override { return square; }
  void addSnapPoints(const Ref<gridSystem>& grid) override {
    if (grid) grid->addBounds(r);
  }
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    if (view) {
      view->setForeColor(Color(0x808080));
      view->fillRect(r, 0, false);
    }
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(r, 0, false);
    }
    frame->draw(ev, view, finder);
  }
};

class Resizing : public Desk {
 protected:
  testSupport::Restore<bool> snapSwitch{qelView::snapGridSwitch, false};
  Ref<uiEvent> click;
  Ref<uiEvent> now;

  void SetUp() override {
    Desk::SetUp();
    click = make<uiEvent>(canvas);
    now = make<uiEvent>(canvas);
  }
  void TearDown() override {
    if (Ref<gridSystem> guides = view->theSnapSystem()) {
      guides->isActive = false;
      guides->clear();
    }
    click = now = nullptr;
    Desk::TearDown();
  }

  Ref<ResizedBox> box(double x, double y, double w, double h) {
    auto b = ResizedBox::create(view, x, y, w, h);
    view->contentObjectInsert(b, -1);
    return b;
  }
  // A whole drag of handle i: pressed at the canvas point (px, py), then moved by each step (canvas
  // pixels from the press), then released.
  void drag(const Ref<ResizedBox>& b, Integer i, const std::vector<std::pair<double, double>>& steps,
            double px = 300, double py = 200) {
    Ref<trovHandle> h = b->frame->defHandles[size_t(i)];
    click->mousex = px;
    click->mousey = py;
    ASSERT_TRUE(h->mouseDown(click));
    for (auto [dx, dy] : steps) {
      now->mousex = px + dx;
      now->mousey = py + dy;
      now->still = false;
      h->mouseDrag(click, now);
    }
    h->mouseUp(click, now);
  }
  static String rect(double x, double y, double w, double h) { return make<bRect>(x, y, w, h)->toStr(); }
};
}  // namespace

TEST_F(Resizing, TheHandlesSitOutsideTheFourCorners) {
  auto b = box(100, 50, 60, 40);
  EXPECT_FALSE(b->frame->handlesArePositionned) << "nothing placed before the first drawing";
  b->frame->placeHandles();
  EXPECT_TRUE(b->frame->handlesArePositionned);
  const std::vector<String> expected = {rect(88, 38, 8, 8), rect(164, 38, 8, 8), rect(164, 94, 8, 8),
                                        rect(88, 94, 8, 8)};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b->frame->defHandles[i]->bounds->toStr(), expected[i]) << i;
    EXPECT_EQ(b->frame->defHandles[i]->myLook, 1);
    EXPECT_FALSE(b->frame->defHandles[i]->isCentered);
  }
  // The bottom-right handle of (x, y, w, h) at (x + w + 4, y + h + 4), wherever the box is.
  auto other = box(-30, 7, 11, 3);
  other->frame->placeHandles();
  EXPECT_EQ(other->frame->defHandles[2]->loc->toStr(), make<bPoint>(-30 + 11 + 4, 7 + 3 + 4)->toStr());
}

TEST_F(Resizing, EachHandleMovesItsCornerAndKeepsTheOppositeOne) {
  struct Case {
    const char* what;
    Integer handle;
    double x, y, w, h;  // the box before
    bool square;
    std::vector<std::pair<double, double>> steps;
    String expected;
  };
  const std::vector<Case> cases = {
      {"top-left in", 0, 100, 50, 60, 40, false, {{10, 5}}, rect(110, 55, 50, 35)},
      {"top-right out", 1, 100, 50, 60, 40, false, {{10, -5}}, rect(100, 45, 70, 45)},
      {"bottom-right out", 2, 100, 50, 60, 40, false, {{15, 5}}, rect(100, 50, 75, 45)},
      {"bottom-left out", 3, 100, 50, 60, 40, false, {{-10, 5}}, rect(90, 50, 70, 45)},
      {"steps measure from the press",
       2,
       100,
       50,
       60,
       40,
       false,
       {{5, 0}, {10, 2}, {3, 1}},
       rect(100, 50, 63, 41)},
      {"a move of -0.5 is a delta of -1", 2, 100, 50, 60, 40, false, {{-0.5, -0.5}}, rect(100, 50, 59, 39)},
      {"bottom-right far up-left: the minimum, top-left fixed",
       2,
       100,
       50,
       60,
       40,
       false,
       {{-500, -500}},
       rect(100, 50, 20, 10)},
      {"top-left far down-right: the minimum, bottom-right fixed",
       0,
       100,
       50,
       60,
       40,
       false,
       {{500, 500}},
       rect(140, 80, 20, 10)},
      {"square: both grow by the smaller growth", 2, 100, 50, 60, 40, true, {{10, 4}}, rect(100, 50, 64, 44)},
      {"square: a shrink is the smaller growth",
       2,
       100,
       50,
       60,
       40,
       true,
       {{-10, -4}},
       rect(100, 50, 50, 30)},
      {"square, top-left: growths turn with the corner",
       0,
       100,
       50,
       60,
       40,
       true,
       {{-10, -4}},
       rect(96, 46, 64, 44)},
      {"below its minimum the box grows away from the fixed corner",
       0,
       100,
       50,
       10,
       5,
       false,
       {{1, 0}},
       rect(90, 45, 20, 10)},
  };
  for (const Case& c : cases) {
    auto b = box(c.x, c.y, c.w, c.h);
    b->square = c.square;
    drag(b, c.handle, c.steps);
    EXPECT_EQ(b->r->toStr(), c.expected) << c.what;
  }
}

TEST_F(Resizing, TheSquareLockGivesWayToOneSidesMinimum) {
  // Width and height would both shrink by 10, but the height may lose only 5: the width keeps its growth.
  auto b = box(100, 50, 60, 40);
  b->square = true;
  b->least = make<bPoint>(20, 35);
  drag(b, 2, {{-10, -10}});
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 50, 35));
}

TEST_F(Resizing, AtZoomFourThirdsOnePixelIsLessThanAUnit) {
  view->ctx->z = 4.0 / 3.0;
  view->ctx->sx = 17;
  view->ctx->sy = -9;
  struct Case {
    double dx, dy;
    String expected;
  };
  // 0.75 unit: 0 to the right or down, -1 to the left or up.
  const std::vector<Case> cases = {
      {1, 1, rect(100, 50, 60, 40)}, {-1, -1, rect(100, 50, 59, 39)}, {3, 0, rect(100, 50, 62, 40)}};
  for (const Case& c : cases) {
    auto b = box(100, 50, 60, 40);
    drag(b, 2, {{c.dx, c.dy}});
    EXPECT_EQ(b->r->toStr(), c.expected) << c.dx << ", " << c.dy;
  }
}

TEST_F(Resizing, StillOrRepeatedStepsDoNotAdjustTheObjectAgain) {
  auto b = box(100, 50, 60, 40);
  Ref<trovHandle> h = b->frame->defHandles[2];
  click->mousex = 300;
  click->mousey = 200;
  h->mouseDown(click);
  now->mousex = 310;
  now->mousey = 200;
  h->mouseDrag(click, now);
  EXPECT_EQ(b->adjusted, 1);
  EXPECT_FALSE(b->frame->handlesArePositionned) << "placed again at the next drawing";
  now->still = true;
  h->mouseDrag(click, now);
  b->frame->handleDrag(now, h);
  EXPECT_EQ(b->adjusted, 1) << "a still event";
  now->still = false;
  now->mousex = 310.4;
  h->mouseDrag(click, now);
  EXPECT_EQ(b->adjusted, 1) << "the same whole deltas";
  h->mouseUp(click, now);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 70, 40));
}

TEST_F(Resizing, ADragIsOneUndoEntryThatUndoesAndRedoes) {
  auto b = box(100, 50, 60, 40);
  view->selectAdd(b);
  const String zoomThen = view->ctx->toStr();
  drag(b, 2, {{5, 5}, {20, 10}, {30, 15}});
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 90, 55));
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(undoItem(), "Undo Resize");
  EXPECT_TRUE(doc->changed());
  auto record = cast<undoResize>(doc->undoMem->undoHistory.back());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->lastBounds->toStr(), rect(100, 50, 60, 40)) << "a copy of the bounds at the press";

  // Elsewhere on the page by now: the undo brings back the zoom, the scroll and the selection of then.
  view->ctx->z = 0.75;
  view->ctx->sx = 40;
  view->selectClear(ev);
  undos::doUndo(ev);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 60, 40));
  EXPECT_EQ(view->ctx->toStr(), zoomThen);
  EXPECT_EQ(view->content().selection->has(b), 0);
  EXPECT_EQ(redoItem(), "Redo Resize");
  undos::doRedo(ev);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 90, 55));
  undos::doUndo(ev);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 60, 40));
}

TEST_F(Resizing, TheUndoTextIsTranslated) {
  generalUtils::theApplicationLanguage = 1;
  auto b = box(100, 50, 60, 40);
  drag(b, 1, {{4, 4}});
  EXPECT_EQ(doc->undoMem->undoHistory.back()->undoDescription, "Redimensionnement");
}

TEST_F(Resizing, ADragThatChangesNothingLeavesTheHistoryAlone) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> steps;
  };
  const std::vector<Case> cases = {
      {"pressed and released", {}},
      {"less than one unit right and down", {{0.4, 0.9}, {0.9, 0.2}}},
  };
  for (const Case& c : cases) {
    auto b = box(100, 50, 60, 40);
    drag(b, 2, c.steps);
    EXPECT_EQ(b->r->toStr(), rect(100, 50, 60, 40)) << c.what;
    EXPECT_EQ(undoCount(), 0) << c.what;
    EXPECT_FALSE(doc->changed()) << c.what;
  }
}

TEST_F(Resizing, TheDraggedCornerSnapsToTheGuidesOfThePage) {
  qelView::snapGridSwitch = true;
  auto b = box(100, 50, 60, 40);
  box(200, 50, 30, 30);
  struct Case {
    const char* what;
    double dx;
    bool shift;
    double width;
  };
  const std::vector<Case> cases = {
      {"193 is 7 from the other box's left edge", 33, false, 100},
      {"163 is 3 from its own right edge at the press", 3, false, 60},
      {"nothing within 10", 18, false, 78},
      {"Shift: no snapping", 33, true, 93},
  };
  for (const Case& c : cases) {
    b->r->becomes(100, 50, 60, 40);
    click->shiftDown = now->shiftDown = c.shift;
    Ref<trovHandle> h = b->frame->defHandles[2];
    click->mousex = 300;
    click->mousey = 200;
    h->mouseDown(click);
    now->mousex = 300 + c.dx;
    now->mousey = 200;
    h->mouseDrag(click, now);
    EXPECT_TRUE(view->theSnapSystem()->isActive) << "the guide lines show during the drag: " << c.what;
    h->mouseUp(click, now);
    EXPECT_FALSE(view->theSnapSystem()->isActive) << c.what;
    EXPECT_EQ(b->r->w(), c.width) << c.what;
    EXPECT_EQ(b->r->h(), 40) << c.what;
  }
}

TEST_F(Resizing, AnUnselectedBoxShowsNoHandles) {
  auto b = box(40, 40, 60, 40);
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    if (selected) view->selectAdd(b);
    Ref<Picture> pic = Picture::create(200, 150);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    auto finder = make<bGraphics>(pic->Graphics(), make<bGContext>());
    finder->initIDALL();
    b->frame->draw(ev, nullptr, finder);
    EXPECT_TRUE(b->frame->handlesArePositionned);
    // The top-left handle's hit area around (28..36, 28..36).
    Color id = pic->Graphics()->Pixel(30, 30);
    auto found = finder->findColor(id);
    EXPECT_EQ(found.get() == static_cast<CLKIDactivable*>(b->frame->defHandles[0].get()), selected);
  }
}

TEST_F(Resizing, TheFrameServesOnlyItsHandlesWhateverTheCaseOfTheCommand) {
  auto b = box(100, 50, 60, 40);
  Ref<trovHandle> h = b->frame->defHandles[2];
  click->mousex = 300;
  click->mousey = 200;
  now->mousex = 320;
  now->mousey = 210;
  // A sprite that is not a handle is not served.
  b->frame->action(click, make<uiSprite>(), "mDown");
  b->frame->action(now, make<uiSprite>(), "mDrag");
  EXPECT_EQ(b->adjusted, 0);
  b->frame->action(click, h, "MDOWN");
  b->frame->action(now, h, "mdrag");
  b->frame->action(now, h, "something else");
  EXPECT_EQ(b->adjusted, 1);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 80, 50));
  b->frame->action(now, h, "MuP");
  EXPECT_FALSE(view->theSnapSystem()->isActive);
}

TEST_F(Resizing, AHandleOnTheCanvasIsGrabbedBeforeTheObjectUnderIt) {
  // The page drawn on the window's canvas: a press on the bottom-right handle, a drag and a release.
  auto b = box(100, 50, 60, 40);
  view->selectAdd(b);
  view->backgroundColor = Color(0xFFFFFF);
  // The first frame lets the window's chrome lay the page out; the second draws it there.
  canvas->pleaseRedraw(0);
  canvas->nextFrame();
  canvas->pleaseRedraw(0);
  canvas->nextFrame();
  auto at = [&](double x, double y) {
    return std::pair<Integer, Integer>(Integer(x * view->ctx->z + view->ctx->sx),
                                       Integer(y * view->ctx->z + view->ctx->sy));
  };
  // The handle spans 164..172 across and 94..102 down; its hit area reaches the corner (160, 90).
  auto [px, py] = at(161, 91);
  auto [qx, qy] = at(181, 101);
  ASSERT_TRUE(canvas->deliverMouseDown(px, py));
  canvas->deliverMouseMove(qx, qy);
  canvas->deliverMouseUp(qx, qy);
  EXPECT_EQ(b->r->toStr(), rect(100, 50, 80, 50));
  EXPECT_EQ(undoCount(), 1);
  // Drawn again, the handles sit round the new corners: the bottom-right one's outline at (184, 104).
  canvas->pleaseRedraw(0);
  canvas->nextFrame();
  ASSERT_TRUE(canvas->bufferView);
  const double k = canvas->viewRatio();
  // The window's chrome lays the page out in its free area, so world points go through the page's context.
  auto viewPixel = [&](Integer x, Integer y) {
    const double px = x * view->ctx->z + view->ctx->sx, py = y * view->ctx->z + view->ctx->sy;
    return canvas->bufferView->Graphics()->Pixel(Integer(px * k), Integer(py * k));
  };
  const Color handleColour = b->frame->defHandles[2]->myColor;
  EXPECT_EQ(viewPixel(184, 108), handleColour);
  EXPECT_EQ(viewPixel(88, 42), handleColour) << "the top-left one at (88, 38)";
  EXPECT_NE(viewPixel(188, 108), handleColour) << "only outlined";
  testSupport::saveLook(canvas->bufferView, "resize_frame.png");
}
