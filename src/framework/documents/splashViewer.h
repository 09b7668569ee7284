#pragma once
// What a splash, credits or progress box shows: one picture with the progress message, a small title and
// the version text drawn over it. It is the installed progress display of the box's task, and draws each
// text at once, since the task keeps the event loop busy.

#include <array>

#include "canvas/uiSprite.h"
#include "foundation/progress.h"
#include "platform/Picture.h"

class uiCanvas;

class splashViewer : public uiSprite, public progressShowable {
 public:
  splashViewer(const Ref<uiCanvas>& canvas, const Ref<Picture>& picture, Integer x, Integer y);

  Ref<Picture> bgpic;
  String info;
  String versionInfo;
  WeakRef<uiCanvas> cvs;  // the box's canvas, which holds the viewer in its world layer
  String littleTitle;
  Integer yProgress = 0;  // from the bottom edge to the message's baseline
  Integer xProgress = 0;
  std::array<Color, 3> textColor;  // message, version text, small title
  bool isDoneWith = false;         // the box may be closed
  // A task that the pupil may stop offers it (the box's Cancel button and Escape); the task asks, between
  // two of its steps, whether the pupil did.
  bool cancelOffered = false;
  bool cancelAsked = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  // The Cancel button's click.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // The progress text: drawn and shown now, except dots that would not show (setText says which).
  void setText(const String& text) override;
  void clean();

 private:
  static constexpr double frameMicroseconds = 1e6 / 60;
  // The message as last drawn, and whether it reached the box's right edge; whether that draw showed a
  // step's dot, and when.
  String drawnInfo_;
  bool drawnInfoReachesEdge_ = false;
  bool drawnByStep_ = false;
  double stepDrawnAt_ = 0;
};
