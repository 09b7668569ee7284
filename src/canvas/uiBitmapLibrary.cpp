/*
 * Builds the table of named interface pictures and answers lookups in it. libraryOf reads two
 * objects from the store and joins them, while getAppBmpPicture goes through getAppBmp, which
 * reads the shared generalUtils::appLibrary and so finds nothing until that is set. buttonLabel
 * stands apart and makes a measured text label.
 */
#include "canvas/uiBitmapLibrary.h"

#include "foundation/generalUtils.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/textMetrics.h"
#include "platform/Dictionary.h"
#include "store/ddDepot.h"

namespace uiBitmapLibrary {

String denseObjectName(const String& objectName) {
  return objectName + "@2x";
}

Ref<Dictionary> libraryOf(const Ref<ddDepot>& store, const String& objectName) {
  Ref<Dictionary> library = store->extractObjectsIntoDictionary(objectName);
  Ref<Dictionary> dense = store->extractObjectsIntoDictionary(denseObjectName(objectName));
  for (Integer i = 0; i < dense->Count(); ++i) {
    const Variant key = dense->Key(i);
    Ref<bBitmap> big = dense->valueAt(i).objectAs<bBitmap>();
    Ref<bBitmap> entry = library->HasKey(key) ? library->Value(key).objectAs<bBitmap>() : nullptr;
    // A large picture without a normal one of the same name is passed over, not added to the
    // library.
    if (!big || !big->pic || !entry || !entry->pic) continue;
    Ref<Picture> sharp = Picture::fromDevicePixels(big->pic, 2.0);
    if (sharp && sharp->Width() == entry->pic->Width() && sharp->Height() == entry->pic->Height())
      entry->pic->setDense(sharp);
    else
      trace::put("image [" + key.stringValue() + "] at 2x is not twice its size");
  }
  return library;
}

Ref<bBitmap> getAppBmp(const String& name) {
  const Ref<Dictionary>& library = generalUtils::appLibrary;
  if (!library || name.empty()) return nullptr;
  String key = name;
  // The bulleted form is tried only after the plain name fails, so the plain entry wins when both
  // exist.
  if (!library->HasKey(key)) key = "\xE2\x80\xA2" + key;
  if (!library->HasKey(key)) {
    trace::put("image [" + key + "] is not in the appLibrary file");
    return nullptr;
  }
  Ref<bBitmap> entry = library->Value(key).objectAs<bBitmap>();
  if (!entry) trace::put("image is not a bBitmap ?? " + key);
  return entry;
}

Ref<Picture> getAppBmpPicture(const String& name) {
  Ref<bBitmap> entry = getAppBmp(name);
  return entry ? entry->pic : nullptr;
}

Ref<textMetrics> buttonLabel(const String& text) {
  Ref<textMetrics> label = make<textMetrics>();
  // The shared style is copied into a new object, so changing the label leaves the style as it
  // was.
  if (btnWtxtMetrics)
    label->becomes(Ref<textStyle>(btnWtxtMetrics));
  else
    label->set(text, generalUtils::theFontSystem, 12, true, false);
  label->tData = text;
  label->recalc();
  return label;
}

}  // namespace uiBitmapLibrary
