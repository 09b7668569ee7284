// A picture to look at: picture boxes stretched, centred and cropped, and with the focus frame, drawn at
// zoom 1 and at zoom 2.

#include <gtest/gtest.h>

#include "canvas/canvasSupport.h"
#include "framework/objects/uiBitmapEditor.h"
#include "graphics/bGraphics.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"

namespace {
// Sky, sun and ground, so that a stretch or a crop shows.
Ref<Picture> sunset() {
  Ref<Picture> p = Picture::create(120, 80, 32);
  Ref<Graphics> g = p->Graphics();
  g->setForeColor(Color(0x3366CC));
  g->FillRect(0, 0, 120, 50);
  g->setForeColor(Color(0xFFCC00));
  g->FillOval(45, 25, 30, 30);
  g->setForeColor(Color(0x338833));
  g->FillRect(0, 50, 120, 30);
  return p;
}

Ref<uiBitmapEditor> box(double x, double y, double w, double h, bool squeezed) {
  Ref<uiBitmapEditor> ed = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(x, y));
  ed->bitmap->pic = sunset();
  ed->viewerDim->becomes(w, h);
  ed->squeezed = squeezed;
  ed->recalcIntern();
  return ed;
}
}  // namespace

TEST(BitmapLook, StretchedCroppedAndFocusedPictureBoxes) {
  // Stretched to a wide box; at natural size in a smaller box (cropped) and in a larger one (centred);
  // scaled to a fixed width with the focus frame; and an empty box.
  Ref<uiBitmapEditor> stretched = box(10, 10, 160, 50, true);
  Ref<uiBitmapEditor> cropped = box(190, 10, 60, 50, false);
  Ref<uiBitmapEditor> centred = box(10, 80, 160, 100, false);
  centred->backColor = Color(0xFFF4D8);
  Ref<uiBitmapEditor> focused = box(190, 80, 1, 1, true);
  focused->automaticScaling(1, 90);
  focused->inEdition = true;
  focused->blinkVisible = true;
  Ref<uiBitmapEditor> empty = make<uiBitmapEditor>(make<bBitmap>(), make<bPoint>(300, 80));
  empty->automaticScaling(3, 100);

  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    // The boxes on a page layer of a canvas, drawn through the layer's zoom.
    canvasTest::Stage stage(Integer(380 * zoom), Integer(200 * zoom));
    canvasTest::Log log;
    auto page = make<canvasTest::Root>("page", &log);
    page->ctx = make<bGContext>();
    page->ctx->z = zoom;
    auto list = make<uiList>();
    for (const Ref<uiBitmapEditor>& ed : {stretched, cropped, centred, focused, empty}) list->add(ed);
    page->setSpriteVisible(list);
    stage.canvas->theWorld = page;
    uiDriver::Driver d(stage.canvas);
    testSupport::saveLook(stage.canvas->bufferView,
                          zoom == 1 ? "picture_boxes_zoom1.png" : "picture_boxes_zoom2.png");
    auto shown = [&](const Ref<uiBitmapEditor>& ed, Integer grow = 0) {
      uiDriver::Found f = d.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(ed); }, "the box");
      return d.probe(f.bounds.inset(-grow));
    };
    // The focus frame round the focused box, the back colour round the centred picture, and the ground
    // of the sunset in each box that shows it.
    EXPECT_GT(shown(focused, Integer(6 * zoom)).count(Color(0x99BBFF)), Integer(4 * 60 * zoom));
    EXPECT_GT(shown(centred).count(Color(0xFFF4D8)), Integer(1000 * zoom * zoom));
    Integer ground = 0;
    for (const Ref<uiBitmapEditor>& ed : {stretched, cropped, centred}) {
      const Integer here = shown(ed).count(Color(0x338833));
      EXPECT_GT(here, 0);
      ground += here;
    }
    EXPECT_GT(ground, Integer(3000 * zoom * zoom));
    stage.canvas->theWorld = nullptr;
  }
}
