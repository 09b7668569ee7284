#pragma once
// A white picture with a drawing surface bound to it, for pixel tests of the surface.

#include "foundation/CLKIDactivable.h"
#include "foundation/bGContext.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "support/pixelSupport.h"

// Antialiasing off unless asked for.
struct Sheet {
  Ref<Picture> pic;
  Ref<bGraphics> surface;
  explicit Sheet(Integer w = 60, Integer h = 60, bool antialias = false)
      : pic(Picture::create(w, h, 24)), surface(make<bGraphics>(pic->Graphics())) {
    pic->Graphics()->setAntiAlias(antialias);
    surface->setForeColor(kInk);
  }
  void zoom(double z, Integer sx, Integer sy) {
    Ref<bGContext> c = make<bGContext>();
    c->z = z;
    c->sx = sx;
    c->sy = sy;
    surface->useContext(c);
  }
  Color at(int x, int y) const { return pic->Graphics()->Pixel(x, y); }
  PixelSet inked() const { return inkedPixels(*pic->Graphics()); }
  bool onlyInkAndWhite() const { return ::onlyInkAndWhite(*pic->Graphics()); }
};

// An object that the finder picture knows by its identifier colour.
struct Clickable : public Object, public CLKIDactivable {
  Color id;
  explicit Clickable(Color c) : id(c) {}
  Color activeColor(bool) override { return id; }
};
