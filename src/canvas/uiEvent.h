#pragma once
// The record a canvas hands to every sprite call. A canvas owns a few records and refills them in place
// for each platform event, frame and redraw (snap), so a position converted to world units by one reader
// stays converted for the later readers of the same dispatch. The press record alone counts multiple
// clicks.

#include "platform/Object.h"

class uiCanvas;
class uiSprite;

class uiEvent : public Object {
 public:
  uiEvent() = default;
  explicit uiEvent(const Ref<uiCanvas>& canvas);
  uiEvent(const Ref<uiCanvas>& canvas, const String& kind);

  // The sprite found under the mouse; nil when none.
  Ref<uiSprite> sp;
  // The canvas the record belongs to. The canvas keeps its records, so this is a back reference.
  WeakRef<uiCanvas> stage;
  // Canvas pixels after snap; world units after ui::mouse2world.
  double mousex = 0;
  double mousey = 0;
  bool commandDown = false;
  bool shiftDown = false;
  bool optionDown = false;
  bool controlDown = false;
  bool spacebarDown = false;
  bool rightMouse = false;
  bool mousedown = false;
  // No target: from snap until snapTargets names one; also once a gesture ended or found no taker.
  bool isBAD = false;
  // During a gesture: the pointer did not move between the last two fillings.
  bool still = false;
  // The sprite the event is meant for: the current tool when the sprite defers to it, else the sprite.
  Ref<uiSprite> target;
  bool isMultipleClickAware = false;
  // Clock at the last press of the current click series (multiple-click-aware records).
  double chrono = 0;
  // 0 single, 1 double, 2 triple.
  Integer multipleClick = 0;
  Integer privMx = 0;
  Integer privMy = 0;
  String kind;
  Integer winCorrx = 0;
  Integer winCorry = 0;
  bool toleranceForDblClick = false;
  // The press record: the first press of the current series; other records: the previous snap.
  Integer privOldMx = 0;
  Integer privOldMy = 0;

  // Reads the modifier keys, the space bar and the contextual-click test now.
  virtual void keygrab();
  // Copies the canvas, sprite, target, position, isBAD, modifiers and chrono of other.
  virtual void becomes(const Ref<uiEvent>& other);
  virtual void snapTargets(const Ref<uiSprite>& sprite, const Ref<uiSprite>& tool);
  // Refills the record for the canvas pixel (x, y). A record built without a canvas raises.
  virtual void snap(const Ref<uiCanvas>& canvas, Integer x, Integer y);
  // On the press record, at every drag and at the release: confirms or cancels the multiple click and
  // sets still on both records.
  virtual void possibleMultiple(const Ref<uiEvent>& evNow);
  // The position back in canvas pixels.
  virtual void priv2Mouse();
  // Both distances from other's privOld position to this record's position are below tolerance.
  virtual bool notMovedEnough(const Ref<uiEvent>& other, Integer tolerance) const;
};
