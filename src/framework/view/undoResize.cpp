#include "framework/view/undoResize.h"

#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "framework/view/resizABLE.h"

undoResize::undoResize(const Ref<undoABLE>& resp, const Ref<resizABLE>& object, const Ref<bRect>& bounds)
    : undoQEL(resp), lastBounds(make<bRect>()), beenResized(object) {
  if (bounds) lastBounds->becomes(bounds);
}

Ref<undoResize> qelView::undoRSZ(const Ref<uiEvent>& ev, const Ref<undoResize>& record) {
  if (!record) return nullptr;
  Ref<resizABLE> object = record->beenResized;
  if (!object) {
    trace::put("qelView.undoRSZ: the record names no object");
    return nullptr;
  }
  auto reverse = make<undoResize>(Ref<undoABLE>(selfRef(this)), object, object->getBounds());
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  object->adjustDimensions(ev, record->lastBounds);
  return reverse;
}
