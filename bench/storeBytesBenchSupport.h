#pragma once
// A store written to bytes in memory and read back from them, as a file would hold it, for the benchmarks
// that time opening and saving without the disk.
#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

namespace bench {
inline String storeBytes(const Ref<ddDepot>& store) {
  auto file = make<BinaryFile>();
  auto out = BinaryStream::fromBytes(String());
  file->bs = out;
  file->opened = 2;
  store->fileWriteBin(file);
  return out->bytes();
}

inline Ref<ddDepot> storeFromBytes(const String& bytes) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(bytes, false);
  file->opened = 1;
  auto store = make<ddDepot>();
  store->fileReadBin(file);
  return store;
}
}  // namespace bench
