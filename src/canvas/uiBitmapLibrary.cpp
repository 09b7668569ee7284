#include "canvas/uiBitmapLibrary.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"

namespace uiBitmapLibrary {

Ref<bBitmap> getAppBmp(const String& name) {
  const Ref<Dictionary>& library = generalUtils::appLibrary;
  if (!library || name.empty()) return nullptr;
  String key = name;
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

}  // namespace uiBitmapLibrary
