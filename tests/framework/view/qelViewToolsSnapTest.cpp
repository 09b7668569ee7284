// Dragged objects snap to the other objects of the page by the guides every object gives of itself: the
// edges of its bounds, or the middle and the location of its editor.

#include "framework/view/pageSupport.h"
#include "platform/Input.h"
#include "platform/testing/platformTesting.h"

using namespace pageTest;

namespace {
// A page object of its own kind that leaves its guides to the base object: a rectangle, with an editor
// when it is given one.
class Plate : public qelObject {
 public:
  Plate(double x, double y, double w, double h) : w(w), h(h) { loc = make<bPoint>(x, y); }
  double w;
  double h;
  Ref<uiEditor> editor;
  Ref<bRect> getBounds() override { return make<bRect>(loc->x, loc->y, w, h); }
  Ref<uiEditor> hasEditor() override { return editor; }
};

// An editor whose box starts at x with width w and whose location lies at (x, baseline).
Ref<uiEditor> editorAt(double x, double w, double baseline) {
  auto e = make<uiEditor>();
  e->topX = x;
  e->topW = w;
  e->loc = make<bPoint>(x, baseline);
  return e;
}

class DragSnap : public Pages {
 protected:
  testSupport::Restore<Ref<gridSystem>> snap{winFactory::theSnapSystem, nullptr};

  void SetUp() override {
    Pages::SetUp();
    platformTesting::setInputState(InputState());
    qelView::snapGridSwitch = true;
  }
  void TearDown() override {
    platformTesting::useRealInputState();
    Pages::TearDown();
  }
  Ref<Plate> plate(double x, double y, double w, double h) {
    auto p = make<Plate>(x, y, w, h);
    view->contentObjectInsert(p, -1);
    return p;
  }
  // The selection dragged by the pointer's distance, held at the end.
  void dragBy(const Ref<qelObject>& grabbed, double dx, double dy) {
    view->selectClear(ev);
    view->selectAdd(grabbed);
    view->toolSelectDragBegin(ev, grabbed);
    view->toolSelectDragDuring(ev, make<bPoint>(0, 0), make<bPoint>(dx, dy), dx, dy, grabbed);
  }
};
}  // namespace

TEST_F(DragSnap, AnObjectDraggedNearAnotherSnapsToItsEdges) {
  // The fixed plate's edges are x 100 and 160, y 40 and 70; the dragged plate is 30 by 20.
  plate(100, 40, 60, 30);
  auto moving = plate(0, 0, 30, 20);
  struct Case {
    const char* what;
    double dx, dy;
    double x, y;
  };
  for (const Case& c :
       {Case{"left edges and top edges", 96, 44, 100, 40},
        Case{"its right edge on the other's left, its bottom on the other's top", 67, 18, 70, 20},
        Case{"its left edge on the other's right, y free", 163, 300, 160, 300},
        Case{"too far on both axes", 300, 300, 300, 300}}) {
    SCOPED_TRACE(c.what);
    dragBy(moving, c.dx, c.dy);
    EXPECT_DOUBLE_EQ(moving->loc->x, c.x);
    EXPECT_DOUBLE_EQ(moving->loc->y, c.y);
    view->toolSelectDragEnd(ev);
    undo();
    ASSERT_DOUBLE_EQ(moving->loc->x, 0);
  }
}

TEST_F(DragSnap, AnObjectWithAnEditorSnapsByTheMiddleAndTheLocationOfItsEditor) {
  // The fixed plate's editor: middle at x 150, location at y 80. Its own bounds give no guide.
  auto fixed = plate(100, 60, 100, 40);
  fixed->editor = editorAt(110, 80, 80);
  auto moving = plate(0, 0, 30, 20);
  dragBy(moving, 117, 4);
  Ref<gridSystem> shared = view->theSnapSystem();
  EXPECT_EQ(shared->gridX, (std::vector<double>{150}));
  EXPECT_EQ(shared->gridY, (std::vector<double>{80}));
  EXPECT_DOUBLE_EQ(moving->loc->x, 120) << "its right edge on the editor's middle";
  EXPECT_DOUBLE_EQ(moving->loc->y, 4) << "no guide within reach";
  view->toolSelectDragEnd(ev);

  // Dragged itself, an object with an editor lines up by the editor: middle x 15, location y 212.
  auto label = plate(0, 200, 30, 20);
  label->editor = editorAt(5, 20, 212);
  dragBy(label, 133, -134);
  ASSERT_TRUE(view->pickGrid);
  EXPECT_EQ(view->pickGrid->gridX, (std::vector<double>{15}));
  EXPECT_EQ(view->pickGrid->gridY, (std::vector<double>{212}));
  EXPECT_DOUBLE_EQ(label->loc->x, 135) << "the two editors' middles line up at 150";
  EXPECT_DOUBLE_EQ(label->loc->y, 68) << "the two locations line up at 80";
  view->toolSelectDragEnd(ev);
}
