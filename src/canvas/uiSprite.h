#pragma once
// The base of everything drawn on a canvas. A sprite draws itself into the view picture and, when it can
// be clicked, fills its clickable area into the finder picture in its identifier colour; the canvas finds
// the sprite under the mouse by reading one finder pixel. The base draws nothing and takes no event.

#include "canvas/ActionnABLE.h"
#include "foundation/CLKIDactivable.h"
#include "foundation/bRect.h"
#include "platform/Color.h"

class bGraphics;
class uiEvent;

class uiSprite : public Object, public ActionnABLE, public CLKIDactivable {
 public:
  ~uiSprite() override;

  // The identifier colour; black means none assigned yet.
  Color CLKcolor{0};
  // The sprite defers to the current tool: a press on it goes to the world's tool (when no dialog or
  // pop-up is shown), the sprite staying the event's sprite.
  bool toolSheep = false;

  virtual void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The colour is taken on the first call for good; renew takes a fresh one.
  Color activeColor(bool renew) override;
  // True takes the press: the sprite then receives the drags and the release.
  virtual bool mouseDown(const Ref<uiEvent>& ev);
  virtual void mouseEnter(const Ref<uiEvent>& ev);
  virtual void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow);
  virtual void mouseLeave(const Ref<uiEvent>& ev);
  virtual void mouseMove(const Ref<uiEvent>& ev);
  virtual void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow);
  virtual bool keyDown(const Ref<uiEvent>& ev, const String& key);
  virtual void nextFrame(const Ref<uiEvent>& ev);
  // Asks the event's canvas to redraw on each of the next n + 1 frames.
  virtual void mustRedraw(const Ref<uiEvent>& ev, Integer n);
  virtual void mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow);
  virtual void mouseUpTriple(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow);
  virtual void internalChange(const Ref<uiEvent>& ev, const Variant& what);
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual bool mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY);
  // Nil: no known bounds.
  virtual Ref<bRect> getBounds();
};
