#pragma once
// The margin tab of an elasticker: beside the manuscript it shows the first words at the anchor, or the
// header and text of the plan item it is tied to; a click puts the caret at the anchor. The handle is the
// invisible sprite that takes the clicks of the small tab on the page and picks the elasticker up.

#include "canvas/uiSprite.h"
#include "platform/Color.h"

class plixElasticker;

class plixElastiSider : public uiSprite {
 public:
  explicit plixElastiSider(const Ref<plixElasticker>& owner);

  WeakRef<plixElasticker> resp;
  Ref<bPoint> dimension;
  Ref<bPoint> loc;
  Color myColor{0xFFFFFF};
  String extract;
  Color myDarkColor{0};

  virtual void reset(double x, double y, double w, double h);
  // A free elasticker's first 50 characters at the anchor, to the end of their paragraph.
  virtual void recalcExtract();
  // Nothing at all without a story plan page in the window's document.
  virtual void drawAt(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      double x, double y, bool inMenu);
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
};

class plixElastiSP : public uiSprite {
 public:
  WeakRef<plixElasticker> realElasticker;
  // Takes the elasticker off the page, with undo, and hands it to the elasticker tool.
  bool mouseDown(const Ref<uiEvent>& ev) override;
};
