/*
 * Hands out one shared palette per name and makes empty record fields from their stored class
 * code.
 */
#include "study/records/LiDB.h"

#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/qelFldChoice.h"
#include "study/records/qelFldImage.h"

namespace LiDB {

namespace {
// Palettes are never released: every view and field of a name holds the same one.
Ref<Dictionary> dictPalette;
}  // namespace

Ref<LiDBcolorPalette> newLiDBcolorPalette(const String& name) {
  if (!dictPalette) dictPalette = make<Dictionary>();
  // Later requests get the same object, so a colour changed through one holder changes for the
  // others too.
  if (dictPalette->HasKey(name))
    if (auto found = dictPalette->Value(name).objectAs<LiDBcolorPalette>()) return found;
  auto palette = make<LiDBcolorPalette>(name);
  // Stored before it is returned; otherwise the next request for the name would make a second,
  // separate palette.
  dictPalette->setValue(name, Variant(palette));
  return palette;
}

Ref<qelObject> newField(const Ref<pClassID>& code) {
  if (!code) return nullptr;
  const String& k = code->k4;
  if (sameText(k, "mFDT") || sameText(k, "mFLD")) return qelFldText::createToRead();
  if (sameText(k, "mFDI")) return qelFldImage::create();
  if (sameText(k, "mFDC")) return qelFldChoice::create();
  return nullptr;
}

}  // namespace LiDB
