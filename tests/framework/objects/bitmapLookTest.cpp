// A picture to look at: picture boxes stretched, centred and cropped, and with the focus frame, drawn at
// zoom 1 and at zoom 2.

#include <gtest/gtest.h>

#include "foundation/mathAndGraphics.h"
#include "framework/objects/uiBitmapEditor.h"
#include "graphics/bGraphics.h"
#include "support/testSupport.h"

namespace {
Integer countColour(const Ref<Picture>& pic, Color c) {
  Integer n = 0;
  for (Integer y = 0; y < pic->Height(); ++y)
    for (Integer x = 0; x < pic->Width(); ++x)
      if (pic->Graphics()->Pixel(x, y) == c) ++n;
  return n;
}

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
    Ref<Picture> pic = Picture::create(Integer(380 * zoom), Integer(200 * zoom), 32);
    mathAndGraphics::fillWithColor(pic, Color(0xF4F1EA));
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = zoom;
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), ctx);
    for (const Ref<uiBitmapEditor>& ed : {stretched, cropped, centred, focused, empty})
      ed->draw(nullptr, g, nullptr);
    testSupport::saveLook(pic, zoom == 1 ? "picture_boxes_zoom1.png" : "picture_boxes_zoom2.png");
    EXPECT_GT(countColour(pic, Color(0x99BBFF)), Integer(4 * 60 * zoom));
    EXPECT_GT(countColour(pic, Color(0xFFF4D8)), Integer(1000 * zoom * zoom));
    EXPECT_GT(countColour(pic, Color(0x338833)), Integer(3000 * zoom * zoom));
  }
}
