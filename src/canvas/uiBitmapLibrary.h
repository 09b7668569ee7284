#pragma once
// The interface pictures by name, from the picture library read at start-up (generalUtils.appLibrary).
// An entry may be stored under its name or under "•" followed by its name; both are looked up.

#include "foundation/bBitmap.h"

class textMetrics;

namespace uiBitmapLibrary {
// The text style of labelled buttons (the interface font, 12 points, bold), set once at start-up; users
// copy it and never change it.
inline Ref<textMetrics> btnWtxtMetrics;

// Nil when the library is not loaded, the name is empty, no entry has the name, or the entry is not a
// picture (the last two are traced).
Ref<bBitmap> getAppBmp(const String& name);
// The picture of getAppBmp's entry, nil when it answers nil.
Ref<Picture> getAppBmpPicture(const String& name);
// A new label in the labelled buttons' style (its default when start-up has not set it yet), measured.
Ref<textMetrics> buttonLabel(const String& text);
}  // namespace uiBitmapLibrary
