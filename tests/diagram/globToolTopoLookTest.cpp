// A look at a small concept map drawn with the diagram tools on a new page, as a pupil draws it: five
// boxes of three shapes, a curved link and two right-angled ones with relation words. One picture while a
// box is dragged over a free link end (the end is ringed), one at rest once the drop has taken the end.
// Both are written as PNGs (also into $ZIB_LOOK_DIR when it is set).

#include <vector>

#include "canvas/uiCanvas.h"
#include "diagram/toolLinkSupport.h"
#include "diagram/trovBox.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Picture.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"
#include "text/textPresenter.h"

using namespace toolTest;

namespace {

class ConceptMapLook : public DiagramTools {
 protected:
  testSupport::Restore<Ref<menuAnchor>> mapLookWords{globTROV::PRIVrelationWordMenu, nullptr};

  void SetUp() override {
    DiagramTools::SetUp();
    topo->backgroundColor = Color(0xFFFFFF);
  }
  // A click with the box tool on empty space, the text typed into the box it opens, Escape to close.
  Ref<trovBox> addBox(Integer x, Integer y, const String& text) {
    use(globToolTopo::theBoxItemCreator());
    const size_t before = boxes().size();
    EXPECT_TRUE(driver->click(x, y));
    EXPECT_EQ(boxes().size(), before + 1);
    if (boxes().size() != before + 1) return nullptr;
    driver->type(text);
    driver->key("Escape");
    return boxes().back();
  }
  // A drag with the link tool from the box to the point.
  Ref<trovLink> drawLink(const Ref<trovBox>& from, Integer toX, Integer toY) {
    use(globToolTopo::theLinkItemCreator());
    const size_t before = links().size();
    auto [x, y] = centreOf(from);
    EXPECT_TRUE(driver->drag(x, y, toX, toY));
    EXPECT_EQ(links().size(), before + 1);
    return links().size() == before + 1 ? links().back() : nullptr;
  }
  void restyle(const Ref<qelObject>& o, const String& key, const String& value) {
    auto p = make<someParams>();
    p->setValue(key, value);
    o->styleApply(ev, p);
  }
  // The relation word the link's menu lists under that number, chosen as from the menu.
  void chooseWord(const Ref<trovLink>& l, const String& number) {
    ASSERT_TRUE(l->menuButton()->menu);
    for (const Ref<uiSprite>& s : l->menuButton()->menu->items->spList)
      if (Ref<menuPopupText> t = cast<menuPopupText>(s); t && t->myKey == number) {
        l->popupSelect(ev, nullptr, t);
        return;
      }
    ADD_FAILURE() << "no relation word " << number;
  }
  static String textOf(const Ref<trovLink>& l) { return l->myEditor->src->xtractData("\r"); }
};

}  // namespace

TEST_F(ConceptMapLook, ABoxDraggedOverAFreeEndAndTheMapAtRest) {
  Ref<trovBox> water = addBox(150, 110, "Water");
  Ref<trovBox> sun = addBox(470, 110, "Sun");
  Ref<trovBox> clouds = addBox(470, 300, "Clouds");
  Ref<trovBox> rain = addBox(150, 300, "Rain");
  Ref<trovBox> rivers = addBox(760, 480, "Rivers");
  ASSERT_TRUE(water && sun && clouds && rain && rivers);
  restyle(sun, "boxStyleName", "ellipse");
  restyle(clouds, "boxStyleName", "ellipse");
  restyle(rain, "boxStyleName", "decision");

  // Sun to Water, curved; Water to Clouds and Clouds to Rain, right-angled; one more from Rain left free
  // in empty space, for the box dragged next.
  Ref<trovLink> heats = drawLink(sun, Integer(water->loc->x), Integer(water->loc->y));
  Ref<trovLink> rises = drawLink(water, Integer(clouds->loc->x), Integer(clouds->loc->y));
  Ref<trovLink> falls = drawLink(clouds, Integer(rain->loc->x), Integer(rain->loc->y));
  Ref<trovLink> feeds = drawLink(rain, 470, 480);
  ASSERT_TRUE(heats && rises && falls && feeds);
  ASSERT_FALSE(feeds->linkedObjectRef[1]);
  restyle(heats, "linkStyleName", "curve");
  restyle(rises, "linkStyleName", "ortho");
  restyle(falls, "linkStyleName", "ortho");
  chooseWord(heats, "2");
  chooseWord(rises, "6");
  chooseWord(falls, "7");
  chooseWord(feeds, "5");
  EXPECT_EQ(textOf(heats), generalUtils::MU("trovRW_2"));
  EXPECT_EQ(textOf(falls), generalUtils::MU("trovRW_7"));

  // The select tool drags Rivers left until its top edge lies on the free end, so that the ring shows
  // above it; the picture is taken with the button held.
  use(theTools::theToolSelecting);
  auto [rx, ry] = centreOf(rivers);
  ASSERT_TRUE(driver->press(rx, ry));
  for (Integer step = 1; step <= 10; ++step) driver->moveTo(rx - step * 26, ry + step);
  driver->redraw();
  EXPECT_TRUE(feeds->footFlewOverByBox[1]) << "the free end under the dragged box is ringed";
  testSupport::saveLook(canvas->bufferView, "concept_map_mid_drag.png");

  driver->release(rx - 260, ry + 10);
  driver->redraw();
  EXPECT_EQ(feeds->linkedObjectRef[1], rivers) << "the drop takes the end";
  EXPECT_FALSE(feeds->footFlewOverByBox[1]);
  EXPECT_EQ(heats->linkStyleName->text, "curve");
  EXPECT_EQ(rises->linkStyleName->text, "ortho");
  EXPECT_EQ(boxes().size(), 5u);
  EXPECT_EQ(links().size(), 4u);
  testSupport::saveLook(canvas->bufferView, "concept_map_at_rest.png");
}
