#pragma once
// The interface pictures by name, from the picture library read at start-up (generalUtils.appLibrary).
// An entry may be stored under its name or under "•" followed by its name; both are looked up.

#include "foundation/bBitmap.h"

class Dictionary;
class ddDepot;
class textMetrics;

namespace uiBitmapLibrary {
// The text style of labelled buttons (the interface font, 12 points, bold), set once at start-up; users
// copy it and never change it.
inline Ref<textMetrics> btnWtxtMetrics;

// The object of a library store that holds its pictures at twice the size, under the same names: the
// sharper forms for high-density screens.
String denseObjectName(const String& objectName);
// The pictures of a library store's object by name, each given its sharper form (Picture::setDense) from
// the object denseObjectName(objectName) where that holds one twice its size; a library without them
// draws as before.
Ref<Dictionary> libraryOf(const Ref<ddDepot>& store, const String& objectName);

// Nil when the library is not loaded, the name is empty, no entry has the name, or the entry is not a
// picture (the last two are traced).
Ref<bBitmap> getAppBmp(const String& name);
// The picture of getAppBmp's entry, nil when it answers nil.
Ref<Picture> getAppBmpPicture(const String& name);
// A new label in the labelled buttons' style (its default when start-up has not set it yet), measured.
Ref<textMetrics> buttonLabel(const String& text);
}  // namespace uiBitmapLibrary
