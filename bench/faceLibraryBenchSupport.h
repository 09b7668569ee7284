#pragma once
// The interface picture library the build wrote, as the program's picture library, for the benchmarks
// that draw the program's pictures.
#include "foundation/generalUtils.h"
#include "platform/FolderItem.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

namespace bench {

inline void loadFaceLibrary() {
#ifdef ZIB_FACELIB
  auto file = make<BinaryFile>();
  if (file->openRead(make<FolderItem>(String(ZIB_FACELIB)))) {
    auto store = make<ddDepot>();
    if (store->fileReadBin(file) > 1) generalUtils::appLibrary = store->extractObjectsIntoDictionary("BMP");
  }
#endif
}

}  // namespace bench
