#pragma once
// The interface picture library the build wrote, read as start-up reads it: the object "BMP" of the store
// file, with the sharper forms of its pictures. For the test programs built with the library (ZIB_FACELIB
// names its file).

#include "canvas/uiBitmapLibrary.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

namespace testSupport {
// Nil when the file cannot be read or holds no object.
inline Ref<Dictionary> builtFaceLibrary() {
  auto file = make<BinaryFile>();
  if (!file->openRead(make<FolderItem>(String(ZIB_FACELIB)))) return nullptr;
  auto store = make<ddDepot>();
  if (store->fileReadBin(file) <= 1) return nullptr;
  return uiBitmapLibrary::libraryOf(store, "BMP");
}
}  // namespace testSupport
