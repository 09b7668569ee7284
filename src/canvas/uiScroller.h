#pragma once
// A scroll bar for one axis: an arrow end at each extremity and a track with a thumb between them. A press
// on an arrow scrolls by lines, a press beside the thumb by pages, one step at once and then one every
// 0.1 s while the button stays down over the bar (the canvas repeats drags while the mouse is at rest);
// dragging the thumb scrolls continuously. Without a responder the bar scrolls the canvas's world root of
// the moment. The plain look is four colours; the picture bar replaces the drawing steps.

#include "canvas/scrollABLE.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class uiScroller : public uiSprite {
 public:
  uiScroller(const Ref<scrollABLE>& resp, Integer lessEnd, Integer moreEnd, Integer orientation);

  // 0 horizontal, 1 vertical.
  Integer orientation = 0;
  // Over loc and wh (shared points).
  Ref<bRect> bounds;
  Ref<bPoint> loc;
  Ref<bPoint> wh;
  // The lengths of the two arrow ends along the axis.
  Ref<bPoint> margeArrows[2];
  Ref<scrollMetrics> helper;
  // The part being drawn (an arrow end or the thumb).
  Ref<bPoint> btnWH;
  Ref<bPoint> btnXY;
  Ref<bRect> btnRect;
  // The scrolled object usually owns its bar.
  WeakRef<scrollABLE> resp;
  bool isOver = false;
  // From the last locate: 1 less arrow, 2 more arrow, 3 thumb, 4 page before, 5 page after.
  Integer zone = 0;
  // Along the axis, in pixels from the bar's start.
  Integer mouse = 0;
  Integer mouseStart = 0;
  bool waitForRedraw = false;
  // Neither drawn nor clickable while the thumb fills the track.
  bool hideWhenFull = false;
  Ref<bPoint> middle;
  // Microseconds before which no repeated step happens.
  double waitBetween = 0;
  // 0 track face, 1 shade line, 2 face of arrows and thumb, 3 outline.
  Color colors[4] = {Color(0x000000), Color(0x444444), Color(0xBBBBBB), Color(0x000000)};
  Integer keepCtxX = 0;
  Integer keepCtxY = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& down, const Ref<uiEvent>& now) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mustRedraw(const Ref<uiEvent>& ev, Integer n) override;

  virtual void setBounds(Integer x, Integer y, Integer w, Integer h);
  virtual void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder);
  virtual void drawBtnLess(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawBtnMore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void drawThumb(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void locate(const Ref<uiEvent>& ev);
  virtual void scrollDirect(const Ref<uiEvent>& ev, double viewStart);
  virtual Ref<scrollABLE> actualResp(const Ref<uiEvent>& ev);
  virtual void scrollRelative(const Ref<uiEvent>& ev, Integer direction);
  virtual void locateMouse(const Ref<uiEvent>& ev);
  virtual void drawAnyPlainButton(const Ref<bGraphics>& g);
  virtual void setColors(Color c0, Color c1, Color c2, Color c3);
  virtual void resize(Integer w, Integer h);
  // The state of the last drawing.
  virtual bool currentlyHidden();

 protected:
  // The arrow ends' lengths and the bar's length along the axis, fraction dropped.
  Integer m0() const;
  Integer m1() const;
  Integer length() const;
};
