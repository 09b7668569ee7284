// A box dragged with the select tool on a diagram page's window: each frame, painted again only where the
// drag changed the page, shows exactly what painting the whole page again shows.

#include <vector>

#include "canvas/uiCanvas.h"
#include "diagram/toolLinkSupport.h"
#include "diagram/trovBox.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"

using namespace toolTest;

namespace {

class WindowRedraw : public DiagramTools {
 protected:
  // Pixels where the window as drawn differs from the same frame drawn again with nothing kept.
  Integer differsFromWholeRedraw() {
    Ref<Picture> drawn = Picture::create(W, H, 32);
    drawn->Graphics()->DrawPicture(canvas->bufferView, 0, 0);
    topo->keptDrawing().forget();
    driver->redraw();
    Integer n = 0;
    for (Integer y = 0; y < H; ++y)
      for (Integer x = 0; x < W; ++x)
        if (drawn->Graphics()->Pixel(x, y) != canvas->bufferView->Graphics()->Pixel(x, y)) ++n;
    return n;
  }
};

TEST_F(WindowRedraw, ADraggedBoxShowsAsARedrawOfEverythingShowsIt) {
  std::vector<Ref<trovBox>> placed;
  for (int i = 0; i < 12; ++i) placed.push_back(box(90.0 + 150 * (i % 5), 80.0 + 140 * (i / 5), "Box"));
  // Each box joined to its neighbours on the right and below, so that no line crosses a box.
  for (size_t i = 0; i < 12; ++i) {
    if (i % 5 != 4 && i + 1 < 12) joinedLink(topo, placed[i], placed[i + 1]);
    if (i + 5 < 12) joinedLink(topo, placed[i], placed[i + 5]);
  }
  use(theTools::theToolSelecting);
  driver->redraw();
  driver->redraw();
  EXPECT_FALSE(topo->keptDrawing().lastWhole()) << "a frame with nothing changed is copied";
  EXPECT_EQ(topo->keptDrawing().lastPainted(), 0);

  auto [x, y] = centreOf(placed[6]);
  ASSERT_TRUE(driver->press(x, y));
  Integer partly = 0;
  for (Integer step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    driver->moveTo(x + step * 17, y + step * 7);
    driver->redraw();
    if (!topo->keptDrawing().lastWhole()) ++partly;
    EXPECT_EQ(differsFromWholeRedraw(), 0);
  }
  EXPECT_GT(partly, 0) << "the drag's frames paint only where the page changed";
  driver->release(x + 68, y + 28);
  driver->redraw();
  EXPECT_EQ(differsFromWholeRedraw(), 0);
  EXPECT_GT(placed[6]->loc->x, double(x)) << "the drop moved the box";
}

}  // namespace
