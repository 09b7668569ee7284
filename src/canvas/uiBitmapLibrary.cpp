#include "canvas/uiBitmapLibrary.h"

#include "foundation/generalUtils.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "graphics/textMetrics.h"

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

Ref<textMetrics> buttonLabel(const String& text) {
  Ref<textMetrics> label = make<textMetrics>();
  if (btnWtxtMetrics)
    label->becomes(Ref<textStyle>(btnWtxtMetrics));
  else
    label->set(text, generalUtils::theFontSystem, 12, true, false);
  label->tData = text;
  label->recalc();
  return label;
}

}  // namespace uiBitmapLibrary
