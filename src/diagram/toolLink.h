#pragma once
// The link tool of diagram pages: a press on a box and a drag to another box draws a new link between
// them; end 0 takes the box under the press, end 1 follows the pointer and snaps onto the box under it.
// Released elsewhere, that end stays free there. A press released without a drag adds nothing and hands
// over to the select tool. The tool stays current after a link, so links can be drawn one after another.

#include "canvas/uiTool.h"
#include "foundation/bPoint.h"

class qelObject;
class qelView;
class trovFoot;
class trovLink;

class toolLink : public uiTool {
 public:
  toolLink();

  // The page under the pointer; not kept alive by the tool, which outlives every page.
  WeakRef<qelView> curView;
  bool dragOnce = false;
  // The press point: canvas pixels, then page units once the drag begins.
  Ref<bPoint> xy;
  // The pointer during the drag, in page units.
  Ref<bPoint> xy2;
  // The link being drawn and its end 1, which follows the pointer.
  Ref<trovLink> newLink;
  Ref<trovFoot> draggedFoot;
  // The object last marked as hovered.
  WeakRef<qelObject> flyingOver;
  // The hook mode written into a hovered box.
  Integer currentLinkAutoMode = 1;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;

  // The page object a sprite under the pointer stands for: itself, or the owner of a text editor.
  virtual Ref<qelObject> giveMeAGoodObject(const Ref<uiSprite>& sprite);
  // Follows the canvas's page view; false when the canvas shows none.
  virtual bool goodView(const Ref<uiEvent>& ev);
};
