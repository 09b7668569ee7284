// The "Work in..." button opens the page's subjects menu below and left of itself, and nothing else.

#include <gtest/gtest.h>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/view/qelView.h"
#include "menus/menuPopupTriggable.h"
#include "planner/btnAddKBmenu.h"

namespace {

class MenuPage : public qelView, public menuPopupTriggable {
 public:
  std::vector<std::pair<double, double>> shown;
  void popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>&) override {}
  bool popupShow(const Ref<uiEvent>&, double x, double y) override {
    shown.push_back({x, y});
    return true;
  }
};

TEST(SubjectsMenuButton, OpensTheMenuOfAMenuPage) {
  auto canvas = make<uiCanvas>();
  auto page = make<MenuPage>();
  canvas->theWorld = page;
  auto ev = make<uiEvent>(canvas);
  auto button = make<btnAddKBmenu>(nullptr, "tool", "ico ADDMATWK", false, false, make<bPoint>(0, 0));
  button->moveTo(100, 30);
  ev->sp = button;
  EXPECT_TRUE(button->mouseDown(ev));
  ASSERT_EQ(page->shown.size(), 1u);
  EXPECT_EQ(page->shown[0].first, button->loc->x - 4);
  EXPECT_EQ(page->shown[0].second, button->loc->y + 10);
  EXPECT_EQ(button->state, 1);
  theTools::temporaryBack();

  // A page that is not a menu client opens nothing.
  canvas->theWorld = make<qelView>();
  button->state = 0;
  EXPECT_FALSE(button->mouseDown(ev));
  EXPECT_EQ(button->state, 0);
  canvas->theWorld = nullptr;
}

}  // namespace
