#pragma once
// The base of the panels a window's side slot hosts: a button row drawn into whatever rectangle its slot
// gives it. Its whole area is its own hit area under its widgets; a press on that background takes the
// focus from the field being edited and goes no further.

#include "canvas/btnGroup.h"

class resultListBox;

class optionalPanel : public btnGroup {
 public:
  using btnGroup::btnGroup;

  // The rectangle being drawn into; set only while drawIntoBounds runs.
  Ref<bRect> drawFrame;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  // Lays the row out within drawFrame and binds the panel's surfaces to it.
  void drawPrepare(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // area: the slot's inner rectangle.
  virtual void drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder, const Ref<bRect>& area);
  // Told when a panel tab has just put the panel into its slot; nothing here.
  virtual void justBeenOpened(const Ref<uiEvent>& ev);

  // Whether the area has another size than the kept one (or none is kept yet).
  static bool resizedSince(const Ref<bRect>& kept, const Ref<bRect>& area);
  // A side panel's list follows the panel's area: a copy of the area is kept, and the list stretches down
  // to 9 pixels above the area's bottom, keeping its width, never shorter than minHeight. Nothing without
  // an area; the list is left alone while there is none.
  static void refitList(Ref<bRect>& kept, const Ref<bRect>& area, const Ref<resultListBox>& list,
                        Integer minHeight);
};
