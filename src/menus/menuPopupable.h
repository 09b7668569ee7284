#pragma once
// What a pop-up menu asks of its entries: their rectangle in content coordinates, to draw themselves at
// the menu's place, which menu they belong to, whether the pointer may select them and their command key.

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Color.h"

class bGraphics;
class menuPopup;
class uiEvent;

class menuPopupable {
 public:
  virtual ~menuPopupable() = default;
  // x from 0 at the content's left edge, y from 0 at its top.
  virtual Ref<bRect> getBounds() = 0;
  // content: the menu's content rectangle on the canvas; margins: the gap between frame and content.
  virtual void deltaDraw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                         const Ref<bRect>& content, const Ref<bPoint>& margins, Color highlight,
                         bool selected) = 0;
  // Told before the entry is measured.
  virtual void answersTo(const Ref<menuPopup>& menu) = 0;
  // True for an entry the pointer cannot select.
  virtual bool isDeactivated() = 0;
  virtual bool byKeydown(const String& key) = 0;
};
