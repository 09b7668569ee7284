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
// Nil when the file cannot be read or holds no object. The file is read and its pictures decoded once a
// program: many fixtures want the library, and reading it is most of their set-up. Each caller gets a
// dictionary of its own (a test may add or take out a picture); the pictures in it are shared, read only.
inline Ref<Dictionary> builtFaceLibrary() {
  static const Ref<Dictionary> read = [] {
    auto file = make<BinaryFile>();
    if (!file->openRead(make<FolderItem>(String(ZIB_FACELIB)))) return Ref<Dictionary>();
    auto store = make<ddDepot>();
    if (store->fileReadBin(file) <= 1) return Ref<Dictionary>();
    return uiBitmapLibrary::libraryOf(store, "BMP");
  }();
  if (!read) return nullptr;
  auto library = make<Dictionary>();
  for (Integer i = 0; i < read->Count(); ++i) library->setValue(read->Key(i), read->valueAt(i));
  return library;
}
}  // namespace testSupport
