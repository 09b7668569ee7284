#include "framework/objects/qelBitmapObjectPart.h"

#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "store/pBitmap.h"

Ref<uiBitmapEditor> qelBitmapObjectPart::clone() {
  Ref<qelBitmapObjectPart> copy = make<qelBitmapObjectPart>();
  copy->becomes(selfRef(this));
  return copy;
}

void qelBitmapObjectPart::linkStuff(const String& property, const Ref<bPoint>& corner) {
  createdAtLinkStuff = false;
  if (corner) loc->becomes(corner);
  Ref<qelObject> owner = cast<qelObject>(resp.lock());
  Ref<ddStuff> stuff = owner ? owner->stuff : nullptr;
  if (!stuff) {
    trace::put("qelBitmapObjectPart: no record to bind " + property + " to");
    recalcIntern();
    return;
  }
  Variant stored = stuff->at(property);
  Ref<pBitmap> value = stored.objectAs<pBitmap>();
  // A damaged file: what stands under the key is no picture. The part then starts as over an empty
  // record, so that a picture given to it later is stored and saved.
  if (!value && !stored.isNil())
    trace::put("qelBitmapObjectPart: \"" + property + "\" holds no stored picture");
  if (!value) {
    value = make<pBitmap>();
    if (bitmap) {
      value->pic = bitmap->pic;
      value->hasMask = bitmap->hasMask;
    }
    stuff->setAt(property, Variant(value));
    createdAtLinkStuff = true;
  }
  bitmap = value;
  recalcIntern();
}
