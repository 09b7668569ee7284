#pragma once
// A zone of a segmented timeline: a named band ("NAME", centred) of its own size ("ZONESIZE", 200 x 36
// for a new one, never narrower than 30) and paint style ("PAINTSTYLE": the colour the page gave it, or
// the one the pupil chose). The page sets the zones end to end in the line's order; a zone's handle gives
// it a new width, and the zones after it follow.

#include "framework/objects/qelObject.h"

class qelTextObjectPart;
class pPoint;
class trovHandle;

class trovSegmentZone : public qelObject {
 public:
  static Ref<trovSegmentZone> create();

  Ref<qelTextObjectPart> namePart;
  // x the width, y the height; once bound the stored point.
  Ref<bPoint> zoneSize = make<bPoint>(200, 36);
  Ref<bRect> bounds = make<bRect>(0, 0, 200, 36);
  // The invisible handle at the right edge.
  Ref<trovHandle> sizeHandle;
  // Its record held no paint style (a file of an older program): the page gives it its colour by order.
  bool colourByOrder = false;
  // The width the handle proposes while it is dragged; 0 otherwise.
  double draggedWidth = 0;

  static double saneWidth(double v);
  // The fill the zone takes from the page's palette, with the frame of every new zone.
  void takeColour(Color fill);

  // The name; the base's walk then gives the name alone.
  Ref<uiEditor> hasEditor() override;
  Ref<pClassID> myKind() override;
  void linkStuff() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override { return bounds; }
  void moveTo(double x, double y) override;
  // Where the page sets it; the name is placed again.
  virtual void placeAt(double x, double y);
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<qelObject> clone() override;
  using qelObject::becomes;
  void becomes(const Ref<qelObject>& other) override;
};
