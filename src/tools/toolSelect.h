#pragma once
// The select tool: a press on an object selects it (with shift it is added or removed), a drag moves the
// selected objects as one undoable change, a press on empty space starts a frame that selects every
// object it touches, and a double click opens the object's text with the text tool.

#include "canvas/uiTool.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class qelObject;
class qelView;
class uiEditor;

class toolSelect : public uiTool {
 public:
  toolSelect();

  // The press point in canvas pixels; a move turns it into world units at its first step.
  Ref<bPoint> xy;
  // The pointer at the latest step: canvas pixels while framing, world units while moving.
  Ref<bPoint> xy2;
  // The press fell on empty space: it draws a frame.
  bool onNothing = false;
  // Shift was held at the press.
  bool addSelect = false;
  // The page of the last accepted press; not kept alive by the tool, which outlives every page.
  WeakRef<qelView> curView;
  // The frame in world units, normalised.
  Ref<bRect> selRect;
  bool dragOnce = false;
  // The object that leads a move; nil when the press picked nothing movable.
  Ref<qelObject> pickObj;
  Ref<uiEditor> onEditor;
  // World corner of the frame's start, fixed at its first step.
  double startx = 0;
  double starty = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& click) override;
  void mouseEnter(const Ref<uiEvent>& over) override;
  void mouseDrag(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void mouseMove(const Ref<uiEvent>& over) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void mouseUpDouble(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;

 private:
  void frameStep(const Ref<qelView>& page, const Ref<uiEvent>& over);
  void moveStep(const Ref<qelView>& page, const Ref<uiEvent>& over);
};
