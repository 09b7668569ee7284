// qelView.cpp with a layered content (qelListLayered) on a real canvas: the object of the higher layer is
// drawn over the other and is the one a click on their overlap reaches, whatever the order in which they
// were added.

#include <gtest/gtest.h>

#include "canvas/canvasSupport.h"
#include "framework/objects/objectSupport.h"
#include "framework/objects/qelListLayered.h"
#include "framework/view/qelView.h"

namespace {
// A page object drawn as a filled box, that records the presses it takes.
class BoxObject : public qelObject {
 public:
  BoxObject(String n, Integer cat, Color c, double x, double y) : name(std::move(n)), colour(c), x(x), y(y) {
    category = cat;
  }
  String name;
  Color colour;
  double x, y;
  std::vector<String>* presses = nullptr;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    view->setForeColor(colour);
    view->fillRect(x, y, 40, 40, 0, false);
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, 40, 40, 0, false);
    }
  }
  bool mouseDown(const Ref<uiEvent>&) override {
    if (presses) presses->push_back(name);
    return true;
  }
};
}  // namespace

TEST(LayeredPage, TheHigherLayerIsDrawnInFrontAndTakesTheClick) {
  canvasTest::Stage stage;
  auto view = make<qelView>();
  auto content = make<qelListLayered>();
  view->content().setObjects(content);
  view->setSpriteVisible(content);
  std::vector<String> presses;
  auto note = make<BoxObject>("note", 5, Color(0xEECC00), 20, 20);
  auto box = make<BoxObject>("box", 2, Color(0x2255AA), 40, 40);
  note->presses = box->presses = &presses;
  content->add(note);
  content->add(box);
  stage.canvas->theWorld = view;
  stage.redraw();

  // The overlap (40..60) shows the note; each box alone shows itself.
  EXPECT_EQ(stage.viewPixel(50, 50), Color(0xEECC00));
  EXPECT_EQ(stage.viewPixel(25, 25), Color(0xEECC00));
  EXPECT_EQ(stage.viewPixel(75, 75), Color(0x2255AA));
  stage.click(50, 50);
  stage.click(75, 75);
  EXPECT_EQ(presses, (std::vector<String>{"note", "box"}));

  // Brought to the front, the box still stays behind the note.
  content->orderToFrontInList(box);
  stage.redraw();
  EXPECT_EQ(stage.viewPixel(50, 50), Color(0xEECC00));
  stage.canvas->theWorld = nullptr;
}
