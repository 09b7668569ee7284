// Feeds arbitrary bytes to the store-file reader, then writes what it read and reads that again: nothing
// may crash, hang or allocate without bound, and whatever was read must be writable and readable. The
// payloads of every stored value kind are read too (fuzz/seeds/storeReaderFuzz/valueKinds.dd holds one of
// each).

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/objects/globQEL.h"
#include "platform/Application.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"

namespace {
// A token stream over bytes in memory, open for reading.
Ref<BinaryFile> readerOver(String bytes) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(std::move(bytes), false);
  file->opened = 1;
  return file;
}
}  // namespace

// The stored values are read as the program reads them: with their factories registered, and the
// application there for the fonts that laying out a styled text measures with.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static Application app(*argc, *argv);
  bSerialFactory::create();
  globQEL::initPaintPersistent();
  // The process ends without the ends of the shared values: an application kept in a static ends after
  // the toolkit's per-thread storage, and the font caches held there would stay behind as a leak at exit.
  // A run that failed never gets here.
  std::atexit([] {
    std::fflush(nullptr);
    std::_Exit(0);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = make<ddDepot>();
  Integer answer = store->fileReadBin(readerOver(String(reinterpret_cast<const char*>(data), size)));
  if (answer == 1) return 0;

  auto writer = make<BinaryFile>();
  auto out = BinaryStream::fromBytes(String());
  writer->bs = out;
  writer->opened = 2;
  if (store->fileWriteBin(writer) <= 0) std::abort();

  auto again = make<ddDepot>();
  if (again->fileReadBin(readerOver(out->bytes())) <= 1) std::abort();
  // Every row is written again except those whose number marks a deleted record.
  Integer kept = 0;
  for (Integer i = 1; i <= store->rowCount(); ++i) kept += store->getN(i) > ddDepot::deletedNO ? 1 : 0;
  if (again->rowCount() != kept) std::abort();
  return 0;
}
