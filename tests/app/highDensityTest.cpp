// The program on a high-density screen (a scale factor of 2, run in a child process) and on an ordinary
// one: the toolbar's pictures land on the canvas as the library's form for that density, so that at twice
// the density their edges are as sharp as the screen allows, and at one nothing changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "canvas/btnTool.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/appSession.h"
#include "support/scaledChild.h"

namespace {

// Where a picture lies on the canvas's view, in logical pixels, and how many of its opaque device pixels
// the view shows unchanged there.
struct Placed {
  Integer x = 0, y = 0;
  Integer opaque = 0, same = 0;
};

// The place round the middle of the box where the view shows the most of the picture's opaque pixels
// unchanged. The picture is the form drawn at the view's density: its pixels map one to one onto the
// view's.
Placed bestPlace(const Ref<Picture>& view, const Ref<Picture>& form, const uiDriver::Box& box) {
  const Integer r = Integer(view->DevicePixelRatio());
  Ref<Picture> px = form->DevicePixels();
  Ref<Graphics> f = px->Graphics(), m = px->Mask()->Graphics(), v = view->Graphics();
  struct Opaque {
    Integer i, j;
    Color c;
  };
  std::vector<Opaque> opaque;
  for (Integer j = 0; j < px->Height(); ++j)
    for (Integer i = 0; i < px->Width(); ++i)
      if (m->Pixel(i, j).Red() == 0) opaque.push_back({i, j, f->Pixel(i, j)});
  const Integer x0 = box.x + box.w / 2 - form->Width() / 2, y0 = box.y + box.h / 2 - form->Height() / 2;
  Placed best;
  for (Integer y = y0 - 3; y <= y0 + 3; ++y)
    for (Integer x = x0 - 3; x <= x0 + 3; ++x) {
      Placed here{x, y, Integer(opaque.size()), 0};
      for (const Opaque& o : opaque)
        if (v->Pixel(x * r + o.i, y * r + o.j) == o.c) ++here.same;
      if (here.same > best.same) best = here;
    }
  return best;
}

// Hard steps between neighbouring device pixels, across and down, inside the logical box: more than 160
// of the 255 levels of a colour at once. A picture of one device pixel a logical pixel, made twice as large
// with smoothing, blends every edge over two device pixels and never steps more than half the range.
Integer hardSteps(const Ref<Picture>& view, Integer x0, Integer y0, Integer w, Integer h) {
  const Integer r = Integer(view->DevicePixelRatio());
  Ref<Graphics> v = view->Graphics();
  auto step = [](Color a, Color b) {
    return std::abs(a.Red() - b.Red()) > 160 || std::abs(a.Green() - b.Green()) > 160 ||
           std::abs(a.Blue() - b.Blue()) > 160;
  };
  Integer steps = 0;
  for (Integer y = r * y0; y + 1 < r * (y0 + h); ++y)
    for (Integer x = r * x0; x + 1 < r * (x0 + w); ++x) {
      if (step(v->Pixel(x, y), v->Pixel(x + 1, y))) ++steps;
      if (step(v->Pixel(x, y), v->Pixel(x, y + 1))) ++steps;
    }
  return steps;
}

}  // namespace

// The same test runs at the ordinary density here and at twice the density in the child.
TEST(HighDensityScreen, TheToolbarsPicturesAreDrawnAtTheScreensDensity) {
  const bool dense = testSupport::inScaledChild();
  if (!dense) testSupport::runScaled();
  appSession::Session s;
  s.runUntilIdle();
  Ref<uiCanvas> canvas = s.canvas();
  ASSERT_TRUE(canvas && canvas->bufferView);
  const Ref<Picture> view = canvas->bufferView;
  ASSERT_EQ(view->DevicePixelRatio(), dense ? 2.0 : 1.0);
  s.look(dense ? "toolbar-at-2x" : "toolbar-at-1x");

  Integer active = 0;
  for (const auto& f : s.driver().sprites()) {
    auto button = cast<btnTool>(f.sprite);
    if (!button || !button->icon[0] || !button->icon[0]->pic) continue;
    // An inactive button shows its faded copy, which has a sharper form of its own.
    const bool faded = button->inactif && button->icon[1];
    const Ref<uiBitmap> shown = faded ? button->icon[1] : button->icon[0];
    const Ref<Picture> pic = shown->pic;
    ASSERT_TRUE(pic->Dense()) << shown->debugRememberName;
    // The toolbars' icons; the zone tabs and the zoom slider have their labels and knob over them.
    if (faded || pic->Width() > 24 || pic->Height() > 24) continue;
    const Placed at = bestPlace(view, dense ? pic->Dense() : pic, f.bounds);
    if (at.opaque == 0) continue;
    ++active;
    // Every opaque pixel of the form for the screen's density shows unchanged, with its hard edges.
    EXPECT_EQ(at.same, at.opaque) << shown->debugRememberName;
    const Integer steps = hardSteps(view, at.x, at.y, pic->Width(), pic->Height());
    EXPECT_GT(steps, 0) << shown->debugRememberName;
  }
  EXPECT_GE(active, 5);
}
