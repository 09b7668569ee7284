// The style menu button of the manuscript: active only while the manuscript's text is edited without a
// dialog, and opening the menu 4 left of and 10 below its place, pressed while the menu is open.

#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "workshop/manuscript/btnMenuStyles.h"
#include "workshop/manuscript/manuscriptSupport.h"

using namespace manuscriptTest;

namespace {

class StyleButton : public Manuscript {
 protected:
  std::vector<std::pair<double, double>> shown;
  Ref<btnMenuStyles> button;

  void SetUp() override {
    Manuscript::SetUp();
    // The callback stands in for the menu: it records where the menu would open and returns true,
    // after which the button is expected to stay pressed.
    button = make<btnMenuStyles>(
        page,
        [this](const Ref<uiEvent>&, double x, double y) {
          shown.emplace_back(x, y);
          return true;
        },
        nullptr);
    button->moveTo(100, 50);
  }
  void drawButton() {
    Ref<Picture> pic = Picture::create(200, 100, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    // The tests read inactif only after a drawing, so a change of editor or dialog must be
    // followed by a draw before the button is pressed.
    button->draw(ev, make<bGraphics>(pic->Graphics(), make<bGContext>()), nullptr);
  }
  bool press() {
    ev->sp = button;
    return button->mouseDown(ev);
  }
};

}  // namespace

TEST_F(StyleButton, ItIsActiveOnlyWhileTheManuscriptTextIsEditedWithoutADialog) {
  struct Case {
    String what;
    bool focused, dialog, active;
  };
  const std::vector<Case> cases = {{"nothing edited", false, false, false},
                                   {"the manuscript edited", true, false, true},
                                   {"a dialog shown", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Places recorded by an earlier case would spoil the count below.
    shown.clear();
    // An empty reference leaves the canvas without an editor, which is the case of nothing edited.
    canvas->activateEditor(ev, c.focused ? Ref<focusABLE>(part()) : Ref<focusABLE>(), false);
    canvas->theDialog = c.dialog ? Ref<uiSprite>(make<uiSprite>()) : nullptr;
    drawButton();
    EXPECT_EQ(button->inactif, !c.active);
    // The press must start from a released button, whatever state the drawing or an earlier case
    // left.
    button->state = 0;
    EXPECT_EQ(press(), c.active);
    EXPECT_EQ(shown.size(), c.active ? 1u : 0u);
    if (c.active) {
      // The button stands at (100, 50), so the menu opens at 100 - 4 = 96 and 50 + 10 = 60.
      EXPECT_DOUBLE_EQ(shown[0].first, 96);
      EXPECT_DOUBLE_EQ(shown[0].second, 60);
      EXPECT_EQ(button->state, 1);
    }
  }
  canvas->theDialog = nullptr;
}
