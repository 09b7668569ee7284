// Boxes and links far from the page's window are not drawn, unless the page is printed.

#include <gtest/gtest.h>

#include <vector>

#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "diagram/trovLinkSupport.h"
#include "foundation/bGContext.h"
#include "foundation/bShape.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/Picture.h"

namespace {

// Counts the paint settings taken and the outlines drawn on it: every box and link that draws takes its paint
// first, and a link always draws its line.
class windowDrawingCounter : public bGraphics {
 public:
  using bGraphics::bGraphics;
  Integer drawn = 0;
  void paintSettings(const Ref<paintStyle>& s) override {
    ++drawn;
    bGraphics::paintSettings(s);
  }
  void drawShape(const Ref<bShape>& s) override {
    ++drawn;
    bGraphics::drawShape(s);
  }
};

class WindowDrawing : public linkTest::Links {};

TEST_F(WindowDrawing, ObjectsOutsideTheWindowAreSkippedButPrinted) {
  Ref<Picture> pic = Picture::create(800, 600, 32);
  auto surface = make<windowDrawingCounter>(pic->Graphics());
  topo->ctx->sx = 0;
  topo->ctx->sy = 0;
  topo->ctx->z = 1;
  struct Case {
    const char* label;
    double x, y;
    bool drawn;
  };
  const Case cases[] = {{"inside", 200, 150, true},
                        {"just beyond the right edge, its outline reaching in", 830, 150, true},
                        {"far right", 5000, 150, false},
                        {"far above", 200, -4000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Ref<trovBox> b = place(c.x, c.y, "ellipse");
    Ref<trovLink> l = link(c.x - 60, c.y + 80, c.x + 60, c.y + 80, "curve");
    for (const Ref<qelObject>& o : {Ref<qelObject>(b), Ref<qelObject>(l)}) {
      surface->drawn = 0;
      surface->forPrinting = false;
      o->draw(ev, surface, nullptr);
      EXPECT_EQ(surface->drawn > 0, c.drawn);
      surface->drawn = 0;
      surface->forPrinting = true;
      o->draw(ev, surface, nullptr);
      EXPECT_GT(surface->drawn, 0) << "printing draws everything";
    }
  }
  // Scrolled there, the far box is drawn.
  Ref<trovBox> far = place(5000, 150);
  topo->ctx->sx = -4800;
  surface->forPrinting = false;
  surface->drawn = 0;
  far->draw(ev, surface, nullptr);
  EXPECT_GT(surface->drawn, 0);
}

}  // namespace
