#pragma once
// Something laid over an area: a colour at an opacity (a translucent wash), or a picture tiled or stretched
// over it. The veil is drawn in world coordinates on any surface, so it follows the surface's scroll and
// zoom.

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Color.h"
#include "platform/Picture.h"

class bGraphics;

class bVeil : public Object {
 public:
  // A colour veil: an 8 x 8 tile of the colour whose mask gives the opacity (percent, kept within 0..100).
  bVeil(Color c, Integer opacity);
  // A picture veil over the caller's own picture (shared, never changed): tiled both ways, or stretched
  // to the width and tiled downwards, stretched to the height and tiled across, or stretched both ways.
  bVeil(const Ref<Picture>& tile, bool stretchToWidth, bool stretchToHeight);

  Color foreColor{0x000000};
  Integer opacity = 0;
  Ref<Picture> pH;
  // 0 colour; 1 tiled, 2 stretched across, 3 stretched downwards, 4 stretched over the whole area.
  Integer mode = 0;

  virtual void draw(const Ref<bGraphics>& g, const Ref<bRect>& r);
  // Rebuilds the colour tile; only for colour veils.
  virtual void prepare();
  virtual void prepare(Color c, Integer opacity);
  virtual void draw(const Ref<bGraphics>& g, const Ref<bPoint>& corner, const Ref<bPoint>& size);
  virtual void draw(const Ref<bGraphics>& g, double x, double y, double w, double h);
  // Takes the colour and opacity; what the veil draws changes only at the next prepare.
  virtual void change(Color c, Integer opacity);
  virtual void drawMany(const Ref<bGraphics>& g, double x, double y, double w, double h);

 private:
  // The constructor's steps, also what change and prepare do.
  void takeColour(Color c, Integer opacity);
  void paintTile();
};
