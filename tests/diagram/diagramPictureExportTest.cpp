// A diagram page exported as a picture shows its boxes and links wherever the window stood on the page:
// zoomed, scrolled or centred, the picture is the one of the page at zoom 1 unscrolled.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "diagram/trovTopoViewSupport.h"
#include "foundation/bColor.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/pixelSupport.h"
#include "support/uiDriver.h"

namespace {

// Builds a small diagram of three filled boxes joined by two links, then checks its exported
// picture pixel by pixel. The plain export, at zoom 1 with no scroll and nothing selected, is the
// baseline for both tests. One test exports again under other scroll and zoom values, the other
// with objects selected, and both expect an identical picture. Setup must run first, because the
// helpers use the page, canvas and boxes it leaves in the fixture.
class DiagramPicture : public topoTest::Diagrams {
 protected:
  std::vector<Ref<trovBox>> three;
  std::unique_ptr<uiDriver::Driver> pupil;
  // Three different colours, so a box drawn in another box's place fails the check as surely as a
  // missing one.
  const Color fills[3] = {Color(0xE03020), Color(0x20A040), Color(0x3050D0)};

  void TearDown() override {
    // The driver was built on the fixture's canvas, so it goes before the base class tears down.
    pupil.reset();
    Diagrams::TearDown();
  }
  void SetUp() override {
    Diagrams::SetUp();
    const double places[3][2] = {{150, 120}, {420, 160}, {300, 380}};
    for (size_t i = 0; i < 3; ++i) {
      Ref<trovBox> b = box(places[i][0], places[i][1]);
      b->paintInfo->fillColor = make<bColor>(fills[i]);
      three.push_back(b);
    }
    // The links go in after the boxes, and the selection test relies on this order when it takes
    // the last object of the page as its link.
    topo->contentObjectInsert(join(three[0], three[1]), -1);
    topo->contentObjectInsert(join(three[1], three[2]), -1);
  }
  // The link starts at the centre of a, and its second foot is moved to b before both feet are
  // attached. The route is recalculated last, once both ends are known. The caller still has to
  // insert the link into the page.
  Ref<trovLink> join(const Ref<trovBox>& a, const Ref<trovBox>& b) {
    Ref<trovLink> l = trovLink::create(topo, a->getCenter());
    topo->newIDforObject(l);
    l->foot[1]->moveTo(b->loc->x, b->loc->y);
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->recalcIntern(true);
    return l;
  }
  // The page drawn in its window with that scroll and zoom, as the screen draws it, then exported.
  Ref<Picture> exportedAt(Integer sx, Integer sy, double z) {
    topo->ctx->sx = sx;
    topo->ctx->sy = sy;
    topo->ctx->z = z;
    // Created on first use and kept, so later calls and the selection test redraw through the same
    // driver.
    if (!pupil) pupil = std::make_unique<uiDriver::Driver>(canvas);
    pupil->redraw();
    return topo->exportAsPNG(ev);
  }
  // The colour the picture shows at the middle of the box.
  Color middleOf(const Ref<Picture>& pic, const Ref<trovBox>& b) {
    // The picture begins 40 units left of and above the page bounds. With bounds starting at x
    // 100, a box centred at x 150 is read at pixel 150 - 60 = 90.
    const double left = topo->bounds->x() - 40, top = topo->bounds->y() - 40;
    Ref<bRect> r = b->getBounds();
    return pic->Graphics()->Pixel(Integer(r->x() + r->w() / 2 - left), Integer(r->y() + r->h() / 2 - top));
  }
};

TEST_F(DiagramPicture, ThePictureShowsEveryBoxWhereverTheWindowStood) {
  Ref<Picture> plain = exportedAt(0, 0, 1);
  ASSERT_TRUE(plain);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(middleOf(plain, three[i]), fills[i]) << "box " << i;
  struct Case {
    const char* what;
    Integer sx, sy;
    double z;
  };
  const Case cases[] = {{"centred in a wide window", 900, 600, 1},
                        {"scrolled down and right", -700, -500, 1},
                        {"zoomed in and scrolled", -260, -180, 4.0 / 3.0},
                        {"zoomed out and centred", 500, 300, 0.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<Picture> pic = exportedAt(c.sx, c.sy, c.z);
    ASSERT_TRUE(pic);
    // Equal sizes are required before comparing, since the loops below use the size of one picture
    // to read pixels from both.
    ASSERT_EQ(pic->Width(), plain->Width());
    ASSERT_EQ(pic->Height(), plain->Height());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(middleOf(pic, three[i]), fills[i]) << "box " << i;
    Integer differing = 0;
    // Samples every third pixel both ways, about one in nine, which keeps four full comparisons
    // cheap.
    for (Integer y = 0; y < pic->Height(); y += 3)
      for (Integer x = 0; x < pic->Width(); x += 3)
        if (pic->Graphics()->Pixel(x, y) != plain->Graphics()->Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the same picture as at zoom 1 unscrolled";
  }
}

TEST_F(DiagramPicture, APictureOrAPrintShowsNoSelectionAndTheSelectionStays) {
  // The page printed into a sheet picture, as a print draws each page.
  const auto printed = [&] {
    Ref<Picture> sheet = Picture::create(700, 600, 32);
    auto g = make<bGraphics>(sheet->Graphics(), make<bGContext>());
    g->forPrinting = true;
    g->setForeColor(Color(0xFFFFFF));
    // The sheet is painted white first, so whatever the print leaves untouched compares equal
    // between two sheets.
    g->fillRect(0, 0, 700, 600, 0, false);
    topo->printScaledIntoArea(ev, g, make<bRect>(10, 10, 680, 580), 2, 2);
    return sheet;
  };
  // Both baselines are taken before anything is selected. The export also creates the driver used
  // in the loop and leaves the view unscrolled at zoom 1.
  const Ref<Picture> plain = exportedAt(0, 0, 1), plainPrint = printed();
  ASSERT_TRUE(plain && plainPrint);
  struct Case {
    const char* what;
    std::vector<Ref<qelObject>> selected;
  };
  const Case cases[] = {{"one box", {three[0]}},
                        {"two boxes", {three[0], three[2]}},
                        {"a link", {cast<qelObject>(topo->content().objects()->spList.back())}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    topo->selectAddAlone(c.selected[0]);
    for (size_t i = 1; i < c.selected.size(); ++i) topo->selectAdd(c.selected[i]);
    // On the screen the selection shows.
    pupil->redraw();
    Ref<Picture> pic = topo->exportAsPNG(ev);
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->Width(), plain->Width());
    ASSERT_EQ(pic->Height(), plain->Height());
    EXPECT_EQ(differingPixels(pic, plain), 0) << "the picture is the one of the page with nothing selected";
    EXPECT_EQ(differingPixels(printed(), plainPrint), 0) << "so is the print";
    for (const Ref<qelObject>& o : c.selected) EXPECT_TRUE(o->selected());
    // uBound is the last index, so two boxes give 1 + 1 = 2. The count also shows that each case
    // replaced the previous selection: the link after two boxes must give 1.
    EXPECT_EQ(topo->content().selection->uBound() + 1, Integer(c.selected.size()));
  }
}

}  // namespace
