#include "foundation/bVeil.h"

#include <algorithm>

#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

bVeil::bVeil(Color c, Integer op) {
  takeColour(c, op);
  pH = Picture::create(8, 8, 32);
  if (!pH) trace::put("ERROR:PIC_HELPER=nil");
  mode = 0;
  paintTile();
}

bVeil::bVeil(const Ref<Picture>& tile, bool stretchToWidth, bool stretchToHeight) {
  mode = 1;
  if (stretchToWidth) mode = 2;
  if (stretchToHeight) mode = 3;
  if (stretchToWidth && stretchToHeight) mode = 4;
  pH = tile;
  if (!tile) trace::put("ERREUR?? tuile = NIL ??");
}

void bVeil::change(Color c, Integer op) {
  takeColour(c, op);
}

void bVeil::takeColour(Color c, Integer op) {
  foreColor = c;
  opacity = std::clamp<Integer>(op, 0, 100);
}

void bVeil::prepare() {
  paintTile();
}

void bVeil::paintTile() {
  if (!pH) {
    trace::put("PH = nil ???");
    return;
  }
  Integer grey = toInteger(255 - double(opacity * 255) / 100);
  Ref<Picture> mask = pH->Mask();
  if (mask) mask->Graphics()->ClearRect(0, 0, 8, 8);
  Ref<Graphics> g = pH->Graphics();
  g->setForeColor(foreColor);
  g->FillRect(0, 0, 8, 8);
  if (mask) {
    mask->Graphics()->setForeColor(RGB(grey, grey, grey));
    mask->Graphics()->FillRect(0, 0, 8, 8);
  }
}

void bVeil::prepare(Color c, Integer op) {
  change(c, op);
  prepare();
}

void bVeil::draw(const Ref<bGraphics>& g, const Ref<bRect>& r) {
  draw(g, r->x(), r->y(), r->w(), r->h());
}

void bVeil::draw(const Ref<bGraphics>& g, const Ref<bPoint>& corner, const Ref<bPoint>& size) {
  draw(g, corner->x, corner->y, size->w(), size->h());
}

void bVeil::draw(const Ref<bGraphics>& g, double x, double y, double w, double h) {
  if (!pH) return;
  switch (mode) {
    case 0:
      g->drawPicture(pH, x, y, w, h, 0, 0, 8, 8);
      break;
    case 1:
    case 2:
    case 3:
      drawMany(g, x, y, w, h);
      break;
    case 4:
      g->drawPicture(pH, x, y, w, h, 0, 0, pH->Width(), pH->Height());
      break;
    default:
      break;
  }
}

void bVeil::drawMany(const Ref<bGraphics>& g, double x, double y, double w, double h) {
  if (!pH) return;
  Integer pw = pH->Width(), ph = pH->Height();
  // Whole tiles and the part of a tile left over, across and downwards; a stretched direction has one
  // tile the size of the area and nothing left over.
  Integer tw, nx, rx, th, ny, ry;
  if (mode == 2) {
    tw = toInteger(w);
    nx = 1;
    rx = 0;
  } else {
    tw = pw;
    nx = toInteger(w / pw);
    rx = toInteger(w - double(pw) * nx);
  }
  if (mode == 3) {
    th = toInteger(h);
    ny = 1;
    ry = 0;
  } else {
    th = ph;
    ny = toInteger(h / ph);
    ry = toInteger(h - double(ph) * ny);
  }
  // A partial tile is cut from the picture's top-left corner, never shrunk. Positions are Doubles: a tile
  // count times a tile size can leave the Integer range.
  auto at = [](double origin, Integer i, Integer size) { return origin + double(i) * size; };
  auto tile = [&](double px, double py, double sw, double sh, Integer srcW, Integer srcH) {
    g->drawPicture(pH, px, py, sw, sh, 0, 0, srcW, srcH);
    Wait::backgroundYield();
  };
  if (mode == 1) {
    for (Integer j = 0; j < ny; ++j) {
      for (Integer i = 0; i < nx; ++i) tile(at(x, i, tw), at(y, j, th), tw, th, pw, ph);
      if (rx > 0) tile(at(x, nx, tw), at(y, j, th), rx, th, rx, ph);
      Wait::backgroundYield();
    }
    if (ry > 0) {
      for (Integer i = 0; i < nx; ++i) tile(at(x, i, tw), at(y, ny, th), tw, ry, pw, ry);
      if (rx > 0) tile(at(x, nx, tw), at(y, ny, th), rx, ry, rx, ry);
    }
  } else if (mode == 2) {
    for (Integer j = 0; j < ny; ++j) tile(x, at(y, j, th), tw, th, pw, ph);
    if (ry > 0) tile(x, at(y, ny, th), tw, ry, pw, ry);
  } else if (mode == 3) {
    for (Integer i = 0; i < nx; ++i) tile(at(x, i, tw), y, tw, th, pw, ph);
    if (rx > 0) tile(at(x, nx, tw), y, rx, th, rx, ph);
  }
}
