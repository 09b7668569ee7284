/*
 * Builds the record of a resize; given nil bounds, it keeps a freshly made rectangle.
 */
#include "framework/view/undoResize.h"

#include "framework/view/resizABLE.h"

undoResize::undoResize(const Ref<undoABLE>& resp, const Ref<resizABLE>& object, const Ref<bRect>& bounds)
    : undoQEL(resp), lastBounds(make<bRect>()), beenResized(object) {
  if (bounds) lastBounds->becomes(bounds);
}
