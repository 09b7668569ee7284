#pragma once
// A stored picture (type code 11). A marker byte: 255 no picture; 14 or 15 a PNG image without or with
// its mask (Int32 length, then the PNG bytes); 0 or 1 raw pixels without or with a mask (Int32 width and
// height, red, green, blue per pixel column by column, then one grey byte per pixel for the mask). The
// raw form is read, and written only when saveAsPng is cleared.

#include "foundation/bBitmap.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pBitmap : public bBitmap, public ddSerializable, public ddReadChecked {
 public:
  pBitmap() = default;

  bool saveAsPng = true;

  String serializeDUMP() override;
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializTYP() override { return 11; }
  bool readWhole() const override { return whole_; }

 private:
  void readRaw(const Ref<BinaryStream>& stream);
  bool whole_ = true;
};
