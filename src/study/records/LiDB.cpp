#include "study/records/LiDB.h"

#include "platform/Dictionary.h"
#include "study/records/LiDBcolorPalette.h"

namespace LiDB {

namespace {
// Palettes are never released: every view and field of a name holds the same one.
Ref<Dictionary> dictPalette;
}  // namespace

Ref<LiDBcolorPalette> newLiDBcolorPalette(const String& name) {
  if (!dictPalette) dictPalette = make<Dictionary>();
  if (dictPalette->HasKey(name))
    if (auto found = dictPalette->Value(name).objectAs<LiDBcolorPalette>()) return found;
  auto palette = make<LiDBcolorPalette>(name);
  dictPalette->setValue(name, Variant(palette));
  return palette;
}

}  // namespace LiDB
