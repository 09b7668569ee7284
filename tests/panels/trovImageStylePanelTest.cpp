// The image sub-panel: the sizing mode and value of a box's picture, the menus of each mode, and the
// limits the picture keeps.

#include <gtest/gtest.h>

#include <cmath>

#include "editing/uiFieldWithMenu.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "panels/trovImageStylePanel.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "stylePanelsSupport.h"

namespace {

// The sub-panel is taken from the style panel that the base fixture makes, so refresh() reaches it
// and its changes land in the undo steps counted by steps().
class ImageSub : public stylePanelsTest::StylePanels {
 protected:
  Ref<trovTopoView> page;
  Ref<trovImageStylePanel> image;
  void SetUp() override {
    StylePanels::SetUp();
    page = diagram();
    image = panel->imagePanel;
  }
  // A box showing a picture of its own size w x h, in mode 1.
  Ref<trovBox> pictured(double x, Integer w, Integer h) {
    Ref<trovBox> b = box(page, x, 0);
    b->boxPic->directInsertReplace(ev, Picture::create(w, h, 32));
    // Mode 1 sizes by width, so a value of w shows the picture at its natural size: 120 x 80
    // starts out as exactly 120 x 80.
    b->styleApply(ev, make<someParams>(
                          std::initializer_list<Variant>{"scaleMode", Integer(1), "scaleValue", double(w)}));
    return b;
  }
  static std::pair<double, double> shown(const Ref<trovBox>& b) {
    return {b->boxPic->viewerDim->x, b->boxPic->viewerDim->y};
  }
  // Picks the first item whose label matches exactly, leading blanks included, and passes over
  // entries that are not text items. A label that is not found marks the test as failed but does
  // not stop it.
  void choose(const Ref<uiFieldWithMenu>& field, const Ref<menuAnchor>& menu, const String& label) {
    for (Integer i = 0; i <= menu->items->uBound(); ++i)
      if (auto item = cast<menuPopupText>(menu->items->get(i)); item && item->myText == label) {
        field->popupSelect(ev, menu->menu, item);
        return;
      }
    ADD_FAILURE() << "no item " << label;
  }
  // Return is sent to the field while it has the focus; the focus is then dropped so that the next
  // entry starts from an inactive field.
  void type(const String& value) {
    canvas->activateEditor(ev, image->fieldScale, true);
    image->fieldScale->changeSrcData(value);
    image->fieldScale->keyDown(ev, Chr(13));
    canvas->activateEditor(ev, nullptr, true);
  }
  // Read anew at each call, because changing the mode swaps the menu on the button.
  Ref<menuAnchor> scaleMenu() const { return image->fieldScale->menuBtn->menu; }
};

TEST_F(ImageSub, ChangingTheModeKeepsThePictureAsLargeAsItWas) {
  Ref<trovBox> b = pictured(0, 120, 80);
  select(page, {b});
  EXPECT_EQ(image->fieldMode->text(), "Width");
  EXPECT_EQ(image->fieldScale->text(), "120");
  const Integer before = steps();
  choose(image->fieldMode, image->menuMode, "Fixed height");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(image->fieldMode->text(), "Height");
  EXPECT_EQ(b->modeAndScale->x, 2);
  // The value becomes the height the picture had, 80, not the former 120, which would have
  // enlarged it.
  EXPECT_EQ(b->modeAndScale->y, 80);
  EXPECT_EQ(shown(b), (std::pair<double, double>{120, 80}));
  // Fixed width and fixed height share the menu at index 1; percentage uses 3 and surface 4.
  EXPECT_EQ(scaleMenu(), image->menusScale[1]);
  EXPECT_EQ(image->fieldScale->text(), "80");
}

TEST_F(ImageSub, EachModeTakesItsMenuAndItsLimits) {
  Ref<trovBox> b = pictured(0, 120, 80);
  select(page, {b});
  choose(image->fieldMode, image->menuMode, "Percentage");
  EXPECT_EQ(scaleMenu(), image->menusScale[3]);
  choose(image->fieldScale, scaleMenu(), "  50 %");
  EXPECT_EQ(image->fieldScale->text(), "50");
  // Half of 120 x 80.
  EXPECT_EQ(shown(b), (std::pair<double, double>{60, 40}));
  type("1000");
  EXPECT_EQ(b->modeAndScale->y, 400);
  refresh();
  EXPECT_EQ(image->fieldScale->text(), "400");

  choose(image->fieldMode, image->menuMode, "Fixed surface");
  choose(image->fieldScale, scaleMenu(), "  60 x 60");
  EXPECT_EQ(b->modeAndScale->y, 3600);
  const auto [w, h] = shown(b);
  // With the proportions 120 / 80 = 1.5 kept, a surface of 3600 gives about 73.5 x 49; the
  // tolerances leave room for rounding.
  EXPECT_NEAR(w * h, 3600, 150);
  EXPECT_NEAR(w / h, 1.5, 0.05);

  choose(image->fieldMode, image->menuMode, "Fixed width");
  type("abc");
  // Text that is no number ends up as 32 in this mode.
  EXPECT_EQ(b->modeAndScale->y, 32);
  EXPECT_EQ(shown(b).first, 32);
}

TEST_F(ImageSub, AStoredModeOutsideTheFourShowsTheNearest) {
  Ref<trovBox> b = pictured(0, 120, 80);
  // Written straight into the box, past the panel. 9 then shows as the last mode and -3 as the
  // first.
  b->modeAndScale->x = 9;
  select(page, {b});
  EXPECT_EQ(image->fieldMode->text(), "Surf.");
  EXPECT_EQ(scaleMenu(), image->menusScale[4]);
  b->modeAndScale->x = -3;
  refresh();
  EXPECT_EQ(image->fieldMode->text(), "Width");
  EXPECT_EQ(scaleMenu(), image->menusScale[1]);
}

TEST_F(ImageSub, TwoBoxesChangeTogetherAndALinkAloneLeavesTheFieldsInactive) {
  Ref<trovBox> a = pictured(0, 120, 80), b = pictured(200, 60, 60);
  select(page, {a, b});
  // The fields show the last selected box, here b with 60 and not a with 120.
  EXPECT_EQ(image->fieldScale->text(), "60");
  const Integer before = steps();
  type("100");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(shown(a).first, 100);
  EXPECT_EQ(shown(b).first, 100);
  // One undo brings both boxes back, each to its own former width.
  undo();
  EXPECT_EQ(shown(a).first, 120);
  EXPECT_EQ(shown(b).first, 60);

  select(page, {link(page)});
  EXPECT_TRUE(image->fieldMode->inactif);
  EXPECT_TRUE(image->fieldScale->inactif);
  EXPECT_EQ(image->fieldMode->text(), "Width");
}

}  // namespace
