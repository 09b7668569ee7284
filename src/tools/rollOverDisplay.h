#pragma once
// The roll-over tip: one line of text shown at the edge of the page area while the pointer rests on an
// icon button. It measures and places the text inside the window's page area, times its own phases on
// the canvas's frames and draws the text with a thin white halo. A few displays serve every button of
// every window for the whole run; at each entry a display becomes the roll-over sprite of that canvas.
//
// States: 0 hidden; 3 entering, until waitingTo; 2 holding, until waitingUntil; 1 lingering after the
// pointer left, until waitingUntil. 1, 2 and 3 are drawn.

#include <array>

#include "canvas/rollOverDisplayAble.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Color.h"

class textMetrics;

class rollOverDisplay : public uiSprite, public rollOverDisplayAble {
 public:
  // metrics is shared, not copied; place and align are kept within 0..2.
  rollOverDisplay(const Ref<textMetrics>& metrics, Integer place, Integer align, Integer cx, Integer cy);

  // The tip's style; it holds the text of the latest entry and its measures.
  Ref<textMetrics> metrics;
  // Canvas pixels whose edges the tip keeps within; recomputed at each entry.
  Ref<bRect> zone = make<bRect>();
  // The entering phase by hover index, in microseconds.
  std::array<double, 5> waitBefore{100000, 500000, 500000, 500000, 1500000};
  double waitingTo = 0;
  Integer mode = 0;
  // The left end of the text's baseline, canvas pixels.
  Ref<bPoint> loc = make<bPoint>(0, 0);
  double waitingUntil = 0;
  // The lingering phase by hover index; the holding phase lasts four times this.
  std::array<double, 5> waitAfter{1000000, 1000000, 1000000, 1000000, 1000000};
  Integer firstTime = 0;
  // 0 at the hovered point, 1 at the zone's top edge, 2 at its bottom edge.
  Integer place = 0;
  Ref<bPoint> there = make<bPoint>(0, 0);
  Color foreColor{0};
  // 0 centred on the hovered point, 1 starting at it, 2 ending at it.
  Integer align = 0;
  Integer cx = 0;
  Integer cy = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void nextFrame(const Ref<uiEvent>& ev) override;

  Integer enterSprite(const Ref<uiEvent>& ev, const String& text, Integer x, Integer y,
                      Integer count) override;
  void leaveSprite(const Ref<uiEvent>& ev, bool now) override;
  void prepareRoll(const Ref<uiEvent>& ev) override;
};
