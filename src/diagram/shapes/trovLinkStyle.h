#pragma once
// How a diagram link's line runs between its two ends. One instance serves every link of its name, so a
// line style keeps nothing of any link: every call gets the link it works on.

#include "platform/Object.h"
#include "platform/Variant.h"

class bPoint;
class trovLink;
class uiEvent;
class uiSprite;

class trovLinkStyle : public Object {
 public:
  // Straight segments per bezier span when a curved line is flattened.
  Integer resol = 30;

  virtual void calcLineShape(const Ref<trovLink>&) {}
  virtual String getStyleName() { return ""; }
  virtual void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&, const Ref<bPoint>&,
                      const Ref<trovLink>&) {}
  virtual void calcLineBounds(const Ref<trovLink>&) {}
};

class trovLinkStraight : public trovLinkStyle {
 public:
  String getStyleName() override { return "straight"; }
};

class trovLinkCurve : public trovLinkStyle {
 public:
  String getStyleName() override { return "curve"; }
};

class trovLinkOrtho : public trovLinkStyle {
 public:
  String getStyleName() override { return "ortho"; }
};
